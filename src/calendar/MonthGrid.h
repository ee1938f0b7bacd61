#pragma once
// The 42-cell month grid shared by the calendar view, the old-style view and the printed
// calendars, and its builder for the old-style view: the month under the calendar of the chosen
// reform, with the days the reform dropped absent from the months around the change.
#include <array>
#include <string>

#include "calendar/CalendarRules.h"

namespace calendar {

// Cell colours in the Windows RGB form (red in the low byte).
inline constexpr int kCellBlack = 0;          // a working day of the month
inline constexpr int kCellRed = 255;          // a Saturday or Sunday of the month
inline constexpr int kCellSilver = 0xC0C0C0;  // a day of the previous or the next month

struct TDayCellRec {
  std::string Text;       // the day of the month, no leading zero
  int Colour = kCellBlack;
  std::string MonthName;  // the month and year of the cell's date: filled by the calendar view
  std::string YearText;
};

// Cells 1 to 42, six weeks row by row; the first column is Sunday for a Sunday-first grid,
// else Monday.
struct TMonthGrid {
  std::array<TDayCellRec, 42> Cells;
  TDayCellRec& operator[](int cell) { return Cells[cell - 1]; }
  const TDayCellRec& operator[](int cell) const { return Cells[cell - 1]; }
};

// Fills Text and Colour of all 42 cells (MonthName and YearText stay as they were) from a
// month's layout: the last days of the previous month, the month's days (red in the Saturday
// and Sunday columns) and the first days of the next month. A Sunday-first grid of a month
// that begins on a Sunday opens with a whole row of the previous month.
void FillMonthGridCells(const TMonthLayout& layout, bool sundayFirst, TMonthGrid& grid);

// Fills Text and Colour of all 42 cells (MonthName and YearText stay as they were) and the six
// week numbers of `month` of `year` under the old-style rules: the Julian calendar before the
// reform (September 1752 when `reform1752`, else October 1582), the Gregorian after it.
// The program's own calendar mode is neither read nor changed.
// Week numbers are those of the Monday-first rows, also for a Sunday-first grid; in a
// Monday-first grid of the months around the change they count the real days of the year.
// Returns the weekday of the 1st (0 = Monday) as the old-style rules give it; for the months
// after the change in the reform year it differs from the laid-out grid.
int BuildMonthGrid(bool sundayFirst, bool reform1752, int month, int year, TMonthGrid& grid, TWeekNumbers& weeks);

}  // namespace calendar
