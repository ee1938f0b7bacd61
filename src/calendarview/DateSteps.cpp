/*
 * Works out where a date step leads, without touching any control. StepDate picks the move for the
 * control, the small helpers carry overflow into the next month or year and hold the range's ends,
 * and ClampDay then fits the day to the month reached. The result also names the roads to run and
 * the month spinner's position, with -1 for no change.
 */
#include "calendarview/DateSteps.h"

#include <algorithm>

namespace calendarview {
namespace {

constexpr int kFirstYear = 1753;
constexpr int kLastYear = 2150;

using calendar::TCalendarDate;

// The day is raised first and carried only when it passes the month's length: 31 December 2023
// becomes day 32, then month 13, then 1 January 2024. Past the last year it stays at 31 December
// 2150.
TCalendarDate NextDay(TCalendarDate d, calendar::CalendarMode mode) {
  if (++d.Day > calendar::DaysInMonthWithReform(mode, d.Month, d.Year)) {
    d.Day = 1;
    if (++d.Month > 12) {
      d.Month = 1;
      ++d.Year;
    }
  }
  return d.Year > kLastYear ? TCalendarDate{kLastYear, 12, 31} : d;
}

TCalendarDate PreviousDay(TCalendarDate d, calendar::CalendarMode mode) {
  if (--d.Day < 1) {
    if (--d.Month < 1) {
      d.Month = 12;
      --d.Year;
    }
    // The length is looked up after the month and year have moved, so 1 March 2024 goes back to 29
    // February.
    d.Day = calendar::DaysInMonthWithReform(mode, d.Month, d.Year);
  }
  return d.Year < kFirstYear ? TCalendarDate{kFirstYear, 1, 1} : d;
}

// The day is left as it was, so 31 January gives 31 February for a moment; callers must pass the
// result through ClampDay.
TCalendarDate NextMonth(TCalendarDate d) {
  if (++d.Month > 12) {
    d.Month = 1;
    ++d.Year;
  }
  if (d.Year > kLastYear) d = {kLastYear, 12, d.Day};
  return d;
}

TCalendarDate PreviousMonth(TCalendarDate d) {
  if (--d.Month < 1) {
    d.Month = 12;
    --d.Year;
  }
  if (d.Year < kFirstYear) d = {kFirstYear, 1, d.Day};
  return d;
}

// UpDown10 runs one step past the months at each end: 13 is January of the next year, 0
// December of the year before, both held at the ends of the range.
TCalendarDate MonthSpinnerDate(TCalendarDate d, int position) {
  // The clamp leaves 0 to 13: from May 2024, 13 gives January 2025 and 0 gives December 2023.
  position = std::clamp(position, 0, 13);
  if (position == 13) return d.Year < kLastYear ? TCalendarDate{d.Year + 1, 1, d.Day} : TCalendarDate{kLastYear, 12, d.Day};
  if (position == 0) return d.Year > kFirstYear ? TCalendarDate{d.Year - 1, 12, d.Day} : TCalendarDate{kFirstYear, 1, d.Day};
  return {d.Year, position, d.Day};
}

int ShownYear(int position) { return std::clamp(position, kFirstYear, kLastYear); }

}  // namespace

// Every page other than the Calendar and compact pages takes the On This Day road.
DateRoad RoadOfPage(int pageIndex) {
  if (pageIndex == kCalendarPageIndex) return DateRoad::ShowDate;
  if (pageIndex == kCompactPageIndex) return DateRoad::CompactPicker;
  return DateRoad::OnThisDay;
}

// Days are only ever lowered: 31 March moved to April becomes the 30th, and a further step to May
// keeps 30.
TCalendarDate ClampDay(TCalendarDate date, calendar::CalendarMode mode) {
  date.Day = std::min(date.Day, calendar::DaysInMonthWithReform(mode, date.Month, date.Year));
  return date;
}

TDateStep StepDate(const TDateStepInput& in) {
  const TCalendarDate d = in.Shown;
  const DateRoad pageRoad = RoadOfPage(in.Page);
  // The default result is the shown date, no spinner change and the page's own road; the cases
  // override what differs.
  TDateStep step{d, -1, {pageRoad}};
  switch (in.Control) {
    case DateControl::NextDay:
      step.Date = NextDay(d, in.Mode);
      break;
    case DateControl::PreviousDay:
      step.Date = PreviousDay(d, in.Mode);
      break;
    case DateControl::NextMonth:
      step.Date = ClampDay(NextMonth(d), in.Mode);
      step.MonthSpinner = step.Date.Month;
      break;
    case DateControl::PreviousMonth:
      step.Date = ClampDay(PreviousMonth(d), in.Mode);
      break;
    case DateControl::NextYear:
      // At the last year no road is returned, which tells the caller to do nothing. Previous year
      // instead holds at 1753 and still runs its road.
      if (d.Year >= kLastYear) return {d, -1, {}};
      step.Date = ClampDay({d.Year + 1, d.Month, d.Day}, in.Mode);
      break;
    case DateControl::PreviousYear:
      step.Date = ClampDay({std::max(d.Year - 1, kFirstYear), d.Month, d.Day}, in.Mode);
      break;
    case DateControl::YearSpinner:
      step.Date = ClampDay({ShownYear(in.Position), d.Month, d.Day}, in.Mode);
      break;
    case DateControl::MonthSpinner:
      step.Date = ClampDay(MonthSpinnerDate(d, in.Position), in.Mode);
      step.MonthSpinner = step.Date.Month;
      break;
    case DateControl::EventsYearSpinner: {
      // The date is built from the spinners' month, so the day is clamped against it too.
      const int month = std::clamp(in.SpinnerMonth, 1, 12);
      // A kept day of 0 is raised to 1 before the upper clamp.
      step.Date = ClampDay({ShownYear(in.Position), month, std::max(in.SpinnerDay, 1)}, in.Mode);
      step.Roads = {DateRoad::ShowDate};
      break;
    }
    case DateControl::MonthBox:
    case DateControl::MonthMenu:
      step.Date = ClampDay({d.Year, std::clamp(in.Position, 1, 12), d.Day}, in.Mode);
      step.MonthSpinner = step.Date.Month;
      step.Roads = {DateRoad::ShowDate};
      break;
    case DateControl::Today:
      step.Date = in.Today;
      // Today runs all three roads whatever page is up, with On This Day first and the compact
      // picker last.
      step.Roads = {DateRoad::OnThisDay, DateRoad::ShowDate, DateRoad::CompactPicker};
      break;
  }
  return step;
}

}  // namespace calendarview
