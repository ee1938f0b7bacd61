#pragma once
// The calendar rules every shown, printed or compared date stands on: leap years and month
// lengths under the chosen calendar reform, weekdays, day numbers and the layout of a month grid.
//
// Weekdays are 0 = Monday .. 6 = Sunday. A day number is the day of the year, 1 to 366.
// Every routine reads the two module switches at the moment of the call:
//   JulianMode  off: the Gregorian rule for every year (the normal views);
//               on:  the old-style calendar, Julian before the reform and Gregorian after it.
//   Reform1752  off: the reform of October 1582; on: the reform of September 1752.
// The switches belong to the one GUI thread. Code that needs other values for a while uses
// ScopedCalendarSwitches, which puts the old values back when it ends.
#include <array>

namespace calendar {

bool JulianMode();
bool Reform1752();
void SetJulianMode(bool on);
void SetReform1752(bool on);

class ScopedCalendarSwitches {
 public:
  // Keeps the present values and sets JulianMode (and Reform1752 when given).
  explicit ScopedCalendarSwitches(bool julianMode);
  ScopedCalendarSwitches(bool julianMode, bool reform1752);
  ~ScopedCalendarSwitches();
  ScopedCalendarSwitches(const ScopedCalendarSwitches&) = delete;
  ScopedCalendarSwitches& operator=(const ScopedCalendarSwitches&) = delete;

 private:
  bool julianMode_;
  bool reform1752_;
};

// The ISO 8601 week numbers of the six rows of a month grid, rows 1 to 6.
struct TWeekNumbers {
  std::array<int, 6> Rows{};
  int& operator[](int row) { return Rows[row - 1]; }
  int operator[](int row) const { return Rows[row - 1]; }
  bool operator==(const TWeekNumbers&) const = default;
};

bool LeapYearWithReform(int year);
int DaysInMonthWithReform(int month, int year);
int WeekdayOfJan1(int year);
int WeekdayOfFirstOfMonth(int month, int year, int weekdayOfJan1);
int DayNumberOfDate(int day, int month, int year);
int DaysLeftInYear(int dayNumber, int year);

// The day of the previous month shown in a grid's first cell, and that month's length L.
// A Monday-first grid of a month that begins on a Monday gives L + 1: no leading cells.
struct TGridStart {
  int FirstCellDay = 0;
  int PrevMonthLength = 0;
};
TGridStart PrevMonthGridStart(int month, int year, int weekdayOfFirst, bool sundayFirst);

// Week numbers of the rows of a Monday-first grid whose first row holds the 1st.
TWeekNumbers GridWeekNumbers(int year, int month, int weekdayOfJan1, int weekdayOfFirst, int daysInMonth);

// Everything a month grid starts from, computed in this order.
struct TMonthLayout {
  int WeekdayOfJan1 = 0;
  int WeekdayOfFirst = 0;
  int DaysInMonth = 0;
  int FirstCellDay = 0;
  int PrevMonthLength = 0;
  TWeekNumbers WeekNumbers;
};
TMonthLayout MonthGridLayout(int month, int year, bool sundayFirst);

}  // namespace calendar
