#pragma once
// What the Calendar tab shows for a date, worked out without a window: the month grid with
// its colours and the month of every cell, the week numbers, the weekday headers, where the
// day markers stand and which controls follow the year. The show-date road of
// CalendarViewPart puts the result on the page.
#include <QString>
#include <array>

#include "calendar/JulianDay.h"
#include "calendar/MonthGrid.h"

namespace calendarview {

// Font colours of the chosen day's cell (the Windows RGB form, red in the low byte).
inline constexpr int kCellWhite = 0xFFFFFF;  // the chosen day
inline constexpr int kCellNavy = 0x800000;   // the chosen day when it is today

// The first and last dates the calendar shows.
inline constexpr calendar::TCalendarDate kFirstShownDate{1753, 1, 1};
inline constexpr calendar::TCalendarDate kLastShownDate{2150, 12, 31};

struct TShowDateInput {
  calendar::TCalendarDate Date;   // the date to show
  calendar::TCalendarDate Today;  // the system clock's date
  bool SundayFirst = false;       // weeks start on Sunday
  int CellMarkerOffset = 0;       // moves the day markers down (the calendar's font size)
  calendar::CalendarMode Mode;    // the calendar the view follows
};

// The left and top of a marker shape.
struct TMarkerPlace {
  int Left = 0;
  int Top = 0;
  bool operator==(const TMarkerPlace&) const = default;
};

struct TShownMonth {
  calendar::TMonthGrid MonthGrid;  // cells 1 to 42, all four fields
  calendar::TWeekNumbers WeekNumbers;
  int MonthFirstCell = 0;  // weekday of the 1st, 0 = Monday
  int ChosenWeekday = 0;   // weekday of the date, 0 = Monday
  // The weekday headers, left to right: the first two letters of the short day names.
  std::array<QString, 7> Headers;
  // The chosen-day markers of the main grid (Shape9) and of the compact page's grid (Shape46).
  TMarkerPlace MainMarker;
  TMarkerPlace SecondMarker;
  // The today markers (Shape10, Shape44) move onto the chosen day's cell when it is today; they
  // are shown while the month of today is shown, at today's cell from the last time it was chosen.
  bool TodayMarkersMove = false;
  bool TodayMarkersVisible = false;
  // The diary keeps the years 2000 to 2010: its day-page button works for those only.
  bool DiaryYear = false;
};

// The weekday header of grid column `column` (0 to 6): the first two letters of the locale's
// short day name, Sunday or Monday first.
QString WeekdayHeader(bool sundayFirst, int column);

// The month of `in.Date` laid out as the Calendar tab shows it. The date must be a real date.
TShownMonth ShowMonthOf(const TShowDateInput& in);

// The day of the shown month under day cell `cell` (0 to 41, row by row) of a grid whose
// month begins on weekday `monthFirstCell` (0 = Monday) and has `daysInMonth` days; 0 for a
// cell of the previous or the next month.
int DayOfCell(int cell, int monthFirstCell, bool sundayFirst, int daysInMonth);

// The week numbers a grid shows beside its rows: none when weeks start on Sunday, else the
// row's week number in plain digits.
QString WeekLabelText(bool sundayFirst, int weekNumber);

// The week numbers the old-style view shows for a Monday-first grid of `month` of `year`:
// fixed rows for the months around the calendar change (September to December 1752 under the
// 1752 reform; October 1582 to January 1583 under the 1582 reform), where the weeks count
// the real days of the year; `given` for every other month.
calendar::TWeekNumbers ChangeoverWeekRows(bool reform1752, int year, int month, const calendar::TWeekNumbers& given);

}  // namespace calendarview
