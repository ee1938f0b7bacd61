#pragma once
// The calendar rules every shown, printed or compared date stands on: leap years and month
// lengths under the chosen calendar reform, weekdays, day numbers and the layout of a month grid.
//
// Weekdays are 0 = Monday .. 6 = Sunday. A day number is the day of the year, 1 to 366.
// Every routine that depends on the calendar in force takes it as a CalendarMode; nothing here
// keeps state between calls.
#include <array>

namespace calendar {

// The calendar the rules follow:
//   JulianMode  off: the Gregorian rule for every year (the normal views);
//               on:  the old-style calendar, Julian before the reform and Gregorian after it.
//   Reform1752  off: the reform of October 1582; on: the reform of September 1752.
// The program's current mode is part state; a routine that needs the old style for one layout
// passes OldStyle(...) without touching it.
struct CalendarMode {
  bool JulianMode = false;
  bool Reform1752 = false;
  bool operator==(const CalendarMode&) const = default;
};
// The Gregorian rule for every year, whatever reform is chosen.
inline constexpr CalendarMode kGregorianMode{};
constexpr CalendarMode OldStyle(bool reform1752) { return {true, reform1752}; }

// The ISO 8601 week numbers of the six rows of a month grid, rows 1 to 6.
struct TWeekNumbers {
  std::array<int, 6> Rows{};
  int& operator[](int row) { return Rows[row - 1]; }
  int operator[](int row) const { return Rows[row - 1]; }
  bool operator==(const TWeekNumbers&) const = default;
};

// In the header: the grids and day counts call these in their inner loops.
constexpr bool LeapYearWithReform(CalendarMode mode, int year) {
  const bool julianRule = year % 4 == 0;
  const bool gregorianRule = julianRule && (year % 100 != 0 || year % 400 == 0);
  if (!mode.JulianMode) return gregorianRule;
  return year <= (mode.Reform1752 ? 1752 : 1582) ? julianRule : gregorianRule;
}
constexpr int DaysInMonthWithReform(CalendarMode mode, int month, int year) {
  switch (month) {
    case 4: case 6: case 9: case 11:
      return 30;
    case 2:
      return LeapYearWithReform(mode, year) ? 29 : 28;
    default:
      return 31;
  }
}
int WeekdayOfJan1(CalendarMode mode, int year);
int WeekdayOfFirstOfMonth(CalendarMode mode, int month, int year, int weekdayOfJan1);
int DayNumberOfDate(CalendarMode mode, int day, int month, int year);
int DaysLeftInYear(CalendarMode mode, int dayNumber, int year);

// The day of the previous month shown in a grid's first cell, and that month's length L.
// A Monday-first grid of a month that begins on a Monday gives L + 1: no leading cells.
struct TGridStart {
  int FirstCellDay = 0;
  int PrevMonthLength = 0;
};
TGridStart PrevMonthGridStart(CalendarMode mode, int month, int year, int weekdayOfFirst, bool sundayFirst);

// Week numbers of the rows of a Monday-first grid whose first row holds the 1st.
TWeekNumbers GridWeekNumbers(CalendarMode mode, int year, int month, int weekdayOfJan1, int weekdayOfFirst,
                             int daysInMonth);

// Everything a month grid starts from, computed in this order.
struct TMonthLayout {
  int WeekdayOfJan1 = 0;
  int WeekdayOfFirst = 0;
  int DaysInMonth = 0;
  int FirstCellDay = 0;
  int PrevMonthLength = 0;
  TWeekNumbers WeekNumbers;
};
TMonthLayout MonthGridLayout(CalendarMode mode, int month, int year, bool sundayFirst);

}  // namespace calendar
