/*
 * Turns a date into the contents of the month grid and the places of its day markers, as plain
 * values with no window involved. ShowMonthOf gets the month's layout, fills the 42 cells from it,
 * then names each cell's month, colours the chosen day and derives both grids' markers from one
 * shared row and column. DayOfCell goes the other way, from a cell to its day. ChangeoverWeekRows
 * swaps in fixed week numbers around the calendar change. No state is kept between calls.
 */
#include "calendarview/ShownMonth.h"

#include <string>

#include "calendartexts/LocaleTexts.h"

namespace calendarview {
namespace {

// Where the markers of the two grids stand for row 1, column 0, and how far a row and a
// column move them.
constexpr TMarkerPlace kMainOrigin{297, 97};
// Rows are counted from 1, so the first row's marker stands at Top 97 + 19 = 116, not at the
// origin itself.
constexpr int kMainColumnStep = 32, kMainRowStep = 19;
constexpr TMarkerPlace kSecondOrigin{2, 2};
constexpr int kSecondColumnStep = 30, kSecondRowStep = 20;
// A month whose first row belongs wholly to the previous month has its markers this much lower.
constexpr int kFullLeadingRowShift = 20;

struct TMonthLabel {
  std::string Name;
  std::string Year;
};

TMonthLabel LabelOf(int month, int year) {
  return {calendar::LongMonthName(month).toStdString(), std::to_string(year)};
}

void Label(calendar::TDayCellRec& cell, const TMonthLabel& month) {
  cell.MonthName = month.Name;
  cell.YearText = month.Year;
}

}  // namespace

QString WeekdayHeader(bool sundayFirst, int column) {
  // With Sunday first, column 0 gives (0 + 6) % 7 = 6, Sunday, and column 1 gives 0, Monday.
  return calendar::DayNameTwoLetters(sundayFirst ? (column + 6) % 7 : column);
}

TShownMonth ShowMonthOf(const TShowDateInput& in) {
  const auto [y, m, d] = in.Date;
  TShownMonth out;
  const calendar::TMonthLayout layout = calendar::MonthGridLayout(in.Mode, m, y, in.SundayFirst);
  out.WeekNumbers = layout.WeekNumbers;
  out.MonthFirstCell = layout.WeekdayOfFirst;
  // If the 1st is a Thursday (3), the 15th gives (3 + 14) % 7 = 3, a Thursday again.
  out.ChosenWeekday = (layout.WeekdayOfFirst + d - 1) % 7;
  for (int column = 0; column < 7; ++column)
    out.Headers[static_cast<size_t>(column)] = WeekdayHeader(in.SundayFirst, column);
  out.DiaryYear = y >= 2000 && y <= 2010;

  // Text and Colour, then the month each cell belongs to and the chosen day's colour.
  calendar::FillMonthGridCells(layout, in.SundayFirst, out.MonthGrid);
  // Cells before the 1st. With Sunday first, a month beginning on Sunday (6) gets 7, a whole row
  // of the previous month.
  const int leading = in.SundayFirst ? layout.WeekdayOfFirst + 1 : layout.WeekdayOfFirst;
  const TMonthLabel previous = m == 1 ? LabelOf(12, y - 1) : LabelOf(m - 1, y);
  const TMonthLabel shown = LabelOf(m, y);
  const TMonthLabel next = m == 12 ? LabelOf(1, y + 1) : LabelOf(m + 1, y);
  for (int cell = 1; cell <= 42; ++cell) {
    // With 3 leading cells and 31 days, cells 4 to 34 are the shown month and 35 to 42 the next.
    const bool before = cell <= leading, after = cell > leading + layout.DaysInMonth;
    Label(out.MonthGrid[cell], before ? previous : after ? next : shown);
  }
  const bool todaysMonth = y == in.Today.Year && m == in.Today.Month;
  const bool isToday = todaysMonth && d == in.Today.Day;
  // Must follow FillMonthGridCells, which sets the colours; the index reaches at most 7 + 31 = 38.
  out.MonthGrid[leading + d].Colour = isToday ? kCellNavy : kCellWhite;

  // The markers: column of the weekday, row counted from the row that holds the 1st.
  const int column = in.SundayFirst ? (out.ChosenWeekday + 1) % 7 : out.ChosenWeekday;
  // With 3 leading cells the 15th is in row (3 + 14) / 7 + 1 = 3. Seven leading cells count as
  // none here; the shift below makes up for that row.
  const int row = (leading % 7 + d - 1) / 7 + 1;
  const int shift = (leading == 7 ? kFullLeadingRowShift : 0) + in.CellMarkerOffset;
  out.MainMarker = {kMainOrigin.Left + kMainColumnStep * column, kMainOrigin.Top + kMainRowStep * row + shift};
  out.SecondMarker = {kSecondOrigin.Left + kSecondColumnStep * column,
                      kSecondOrigin.Top + kSecondRowStep * row + shift};
  out.TodayMarkersMove = isToday;
  out.TodayMarkersVisible = todaysMonth;
  return out;
}

int DayOfCell(int cell, int monthFirstCell, bool sundayFirst, int daysInMonth) {
  // Cells count from 0 here, but from 1 in MonthGrid. For a 1st on Thursday (3), day 1 is cell 3
  // with Monday first and cell 4 with Sunday first.
  const int day = cell + 1 - monthFirstCell - (sundayFirst ? 1 : 0);
  return day >= 1 && day <= daysInMonth ? day : 0;
}

QString WeekLabelText(bool sundayFirst, int weekNumber) {
  return sundayFirst ? QString() : QString::number(weekNumber);
}

calendar::TWeekNumbers ChangeoverWeekRows(bool reform1752, int year, int month, const calendar::TWeekNumbers& given) {
  struct FixedRows {
    bool reform1752;
    int year, month;
    calendar::TWeekNumbers rows;
  };
  static constexpr std::array<FixedRows, 8> kFixed{{
      {true, 1752, 9, {{36, 37, 38, 39, 40, 41}}},
      {true, 1752, 10, {{38, 39, 40, 41, 42, 43}}},
      {true, 1752, 11, {{43, 44, 45, 46, 47, 48}}},
      {true, 1752, 12, {{47, 48, 49, 50, 51, 1}}},
      {false, 1582, 10, {{40, 41, 42, 43, 44, 45}}},
      {false, 1582, 11, {{43, 44, 45, 46, 47, 48}}},
      {false, 1582, 12, {{47, 48, 49, 50, 51, 1}}},
      {false, 1583, 1, {{51, 1, 2, 3, 4, 5}}},
  }};
  // The chosen reform must match as well as the month, so October 1582 under the 1752 reform keeps
  // the given rows.
  for (const FixedRows& f : kFixed)
    if (f.reform1752 == reform1752 && f.year == year && f.month == month) return f.rows;
  return given;
}

}  // namespace calendarview
