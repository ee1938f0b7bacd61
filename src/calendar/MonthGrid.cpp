#include "calendar/MonthGrid.h"

#include "calendar/JulianDay.h"

namespace calendar {
namespace {

bool WeekendColumn(int column, bool sundayFirst) {
  return sundayFirst ? column == 0 || column == 6 : column >= 5;
}

void SetCell(TMonthGrid& grid, int index, int day, bool ofTheMonth, bool sundayFirst) {
  TDayCellRec& cell = grid.Cells[index];
  cell.Text = std::to_string(day);
  cell.Colour = !ofTheMonth ? kCellSilver : WeekendColumn(index % 7, sundayFirst) ? kCellRed : kCellBlack;
}

// The months around the change that the plain layout cannot show: the true calendar's weekdays
// run on across the dropped days, which the old-style rules ignore.
bool IsChangeoverMonth(bool reform1752, bool sundayFirst, int month, int year) {
  if (reform1752) return (year == 1752 && month >= 8) || (year == 1753 && month == 1 && sundayFirst);
  return (year == 1582 && month >= 9) || (year == 1583 && month == 1);
}

int WeekdayOfJulianDay(long double julianDay) {
  return static_cast<int>(static_cast<long long>(julianDay + 0.5L) % 7);
}

// The ISO 8601 week of the week whose Thursday is `thursday`, counted over the real days of
// its year.
int TrueWeekNumber(long double thursday, long double change) {
  const TCalendarDate d = CalendarDateOfJulianDayWithChange(thursday, change);
  const long double jan1 = JulianDayWithChange(d.Year, 1, 1, change);
  return static_cast<int>((thursday - jan1) / 7) + 1;
}

void BuildChangeoverGrid(bool sundayFirst, bool reform1752, int month, int year, TMonthGrid& grid,
                         TWeekNumbers& weeks) {
  const long double change = reform1752 ? CalendarChangeDate1752 : CalendarChangeDate;
  const long double first = JulianDayWithChange(year, month, 1, change);
  const int F = WeekdayOfJulianDay(first);
  // A Sunday-first month that begins on a Sunday starts in the first row here.
  const int leading = sundayFirst ? (F + 1) % 7 : F;
  for (int i = 0; i < 42; ++i) {
    const TCalendarDate d = CalendarDateOfJulianDayWithChange(first + (i - leading), change);
    SetCell(grid, i, d.Day, d.Month == month && d.Year == year, sundayFirst);
  }
  if (!sundayFirst) {
    for (int row = 1; row <= 6; ++row) weeks[row] = TrueWeekNumber(first - F + 7 * (row - 1) + 3, change);
  }
}

}  // namespace

int BuildMonthGrid(bool sundayFirst, bool reform1752, int month, int year, TMonthGrid& grid, TWeekNumbers& weeks) {
  const TMonthLayout layout = MonthGridLayout(OldStyle(reform1752), month, year, sundayFirst);
  weeks = layout.WeekNumbers;
  if (IsChangeoverMonth(reform1752, sundayFirst, month, year)) {
    BuildChangeoverGrid(sundayFirst, reform1752, month, year, grid, weeks);
    return layout.WeekdayOfFirst;
  }
  FillMonthGridCells(layout, sundayFirst, grid);
  return layout.WeekdayOfFirst;
}

void FillMonthGridCells(const TMonthLayout& layout, bool sundayFirst, TMonthGrid& grid) {
  const int leading = sundayFirst ? layout.WeekdayOfFirst + 1 : layout.WeekdayOfFirst;
  int i = 0;
  for (int k = 0; k < leading; ++k, ++i) SetCell(grid, i, layout.FirstCellDay + k, false, sundayFirst);
  for (int day = 1; day <= layout.DaysInMonth; ++day, ++i) SetCell(grid, i, day, true, sundayFirst);
  for (int day = 1; i < 42; ++day, ++i) SetCell(grid, i, day, false, sundayFirst);
}

}  // namespace calendar
