/*
 * Turns the values gathered in PrintInputs into what a page prints: phase dates and times,
 * mini-calendar months, day-cell colours and diary texts. Phases run from the provider through
 * PhasesOnHomeClock, which drops unusable entries, moves the rest to the home clock and has
 * PhaseTimeText format them. Its two callers differ in the months they ask for and the results
 * they keep. No state is held between calls, but the two colouring functions change the grid
 * passed to them.
 */
#include "printing/PrintInputs.h"

#include "calendar/ClockTexts.h"
#include "calendar/DaylightSaving.h"

namespace printing {

QString PhaseTimeText(int hour, int minute, bool clock24Hour) {
  // The suffix is taken before the hour is formatted, and the order matters: no other line here
  // turns 19 into the 07 of "07:05 pm".
  const std::string suffix = calendar::AmPmSuffix(clock24Hour, hour);
  return QString::fromStdString(calendar::TwoDigitText(hour) + ':' + calendar::TwoDigitText(minute) + suffix);
}

std::vector<PrintedPhase> PhasesOnHomeClock(const std::vector<MoonPhase>& phases, int month, int year,
                                            const HomeClock& home, calendar::CalendarMode mode) {
  std::vector<PrintedPhase> printed;
  printed.reserve(phases.size());
  const int days = calendar::DaysInMonthWithReform(mode, month, year);
  for (const MoonPhase& phase : phases) {
    // A phase the source could not find (no day, no time) is left out.
    if (phase.Day < 1 || phase.Day > days || phase.Hour < 0 || phase.Hour > 23 || phase.Minute < 0 ||
        phase.Minute > 59)
      continue;
    PrintedPhase p{phase.Day, month, year, phase.Kind, {}};
    // A working copy, because the phase is const; the daylight-saving call moves this hour
    // together with the date fields of p.
    int hour = phase.Hour;
    // A phase that daylight saving moves past midnight belongs to the next day: the date moves
    // with the hour.
    (void)calendar::ApplyDaylightSaving(mode, home.DSTStartDay, home.DSTEndDay, home.DaylightType, hour, p.Day,
                                        p.Month, p.Year);
    p.TimeText = PhaseTimeText(hour, phase.Minute, home.Clock24Hour);
    printed.push_back(p);
  }
  return printed;
}

std::vector<PrintedPhase> ShownMonthPhases(const PrintInputs& inputs) {
  if (!inputs.Phases) return {};
  return PhasesOnHomeClock(inputs.Phases->PhasesOfMonth(inputs.ChosenMonth, inputs.ChosenYear, inputs.Home),
                           inputs.ChosenMonth, inputs.ChosenYear, inputs.Home, inputs.Calendar);
}

std::vector<PrintedPhase> PhasesFallingInShownMonth(const PrintInputs& inputs) {
  if (!inputs.Phases) return {};
  const MonthOfYear before = MonthAfter(inputs.ChosenMonth, inputs.ChosenYear, -1);
  std::vector<PrintedPhase> falling;
  // The earlier month goes first to keep time order. With an hour of daylight saving, 23:30 on 31
  // March becomes 00:30 on 1 April, so it is kept for April and dropped for March.
  for (const MonthOfYear asked : {before, MonthOfYear{inputs.ChosenMonth, inputs.ChosenYear}})
    for (const PrintedPhase& p : PhasesOnHomeClock(inputs.Phases->PhasesOfMonth(asked.Month, asked.Year, inputs.Home),
                                                   asked.Month, asked.Year, inputs.Home, inputs.Calendar))
      if (p.Month == inputs.ChosenMonth && p.Year == inputs.ChosenYear) falling.push_back(p);
  return falling;
}

MonthOfYear MonthAfter(int month, int year, int offset) {
  // Counts months from January of year 0. January 2000 with offset -1 gives 24000 + 0 - 1 = 23999,
  // which is year 1999, month 12.
  const int index = year * 12 + (month - 1) + offset;
  // Floor division: the months before January of year 0 stay in order.
  const int newYear = index >= 0 ? index / 12 : -((-index + 11) / 12);
  // For index -1 the year is -(12 / 12) = -1 and the month -1 + 12 + 1 = 12; truncating division
  // would give year 0 and month 0.
  return {index - newYear * 12 + 1, newYear};
}

std::array<MonthOfYear, 2> MiniCalendarMonths(int month, int year, int calendarViewMode) {
  if (calendarViewMode == kMiniBeforeAndAfter) return {MonthAfter(month, year, -1), MonthAfter(month, year, 1)};
  return {MonthAfter(month, year, 1), MonthAfter(month, year, 2)};
}

calendar::TMonthGrid ViewMonthGrid(int month, int year, bool sundayFirst, bool reform1752) {
  calendar::TMonthGrid grid;
  calendar::TWeekNumbers weeks;
  calendar::BuildMonthGrid(sundayFirst, reform1752, month, year, grid, weeks);
  return grid;
}

bool InWeekendColumn(int cell, bool sundayFirst) {
  // Cells 7, 14 and so on leave remainder 0 and belong to column 7.
  const int column = cell % 7 == 0 ? 7 : cell % 7;
  return sundayFirst ? column == 1 || column == 7 : column == 6 || column == 7;
}

void ReddenWeekendColumns(calendar::TMonthGrid& grid, bool sundayFirst) {
  for (int cell = 1; cell <= 42; ++cell)
    if (InWeekendColumn(cell, sundayFirst) && grid[cell].Colour != kSilver) grid[cell].Colour = kRed;
}

void NormaliseDayColours(calendar::TMonthGrid& grid, bool sundayFirst) {
  for (calendar::TDayCellRec& cell : grid.Cells)
    if (cell.Colour == kWhite || cell.Colour == kNavy) cell.Colour = kBlack;
  ReddenWeekendColumns(grid, sundayFirst);
}

TColor TableColour(const std::vector<TColor>& colourTable, int colourIndex) {
  if (colourIndex < 0 || colourIndex >= static_cast<int>(colourTable.size())) return kBlack;
  return colourTable[static_cast<size_t>(colourIndex)];
}

TColor ListColour(bool generateShift, const std::vector<TColor>& colourTable, int colourIndex) {
  return generateShift ? kNavy : TableColour(colourTable, colourIndex);
}

QString DiaryTextOf(const PrintInputs& inputs, int dayOfYear) {
  // An empty list has size 0, so each day is refused before the index is formed.
  if (dayOfYear < 1 || dayOfYear > static_cast<int>(inputs.DiaryTexts.size())) return {};
  return inputs.DiaryTexts[static_cast<size_t>(dayOfYear - 1)];
}

}  // namespace printing
