// The calendar rules as the views use them: every grid, mini calendar and printed month starts
// from MonthGridLayout, and every clock time of the home location passes ApplyDaylightSaving.
#include <benchmark/benchmark.h>

#include "calendar/CalendarRules.h"
#include "calendar/ClockTexts.h"
#include "calendar/DaylightSaving.h"
#include "calendar/MonthGrid.h"

namespace {

void BM_MonthGridLayoutsOfAYear(benchmark::State& state) {
  const int year = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int m = 1; m <= 12; ++m) benchmark::DoNotOptimize(calendar::MonthGridLayout(calendar::kGregorianMode, m, year, false));
  }
}
BENCHMARK(BM_MonthGridLayoutsOfAYear)->Arg(2008)->Arg(1753)->Arg(2150);

void BM_OldStyleMonthGridLayoutsOfAYear(benchmark::State& state) {
  for (auto _ : state) {
    for (int m = 1; m <= 12; ++m)
      benchmark::DoNotOptimize(calendar::MonthGridLayout(calendar::OldStyle(true), m, 1700, true));
  }
}
BENCHMARK(BM_OldStyleMonthGridLayoutsOfAYear);

// One call per hour of every day of a year, as the astronomy calendars of a year do.
void BM_ApplyDaylightSavingForAYear(benchmark::State& state) {
  const calendar::TWeekdayDates march = calendar::WeekdayDatesOfMonth(calendar::kGregorianMode, 6, 3, 2008);
  const calendar::TWeekdayDates october = calendar::WeekdayDatesOfMonth(calendar::kGregorianMode, 6, 10, 2008);
  const int start = march.DayNumbers[4];
  const int end = october.DayNumbers[4];
  for (auto _ : state) {
    int rolled = 0;
    for (int n = 1; n <= 366; ++n) {
      const calendar::TDayMonth dm = calendar::DayOfYearToDate(true, n);
      for (int h = 0; h < 24; ++h) {
        int hour = h, day = dm.Day, month = dm.Month, year = 2008;
        rolled += calendar::ApplyDaylightSaving(calendar::kGregorianMode, start, end, 0, hour, day, month, year);
        benchmark::DoNotOptimize(hour);
      }
    }
    benchmark::DoNotOptimize(rolled);
  }
}
BENCHMARK(BM_ApplyDaylightSavingForAYear);

// The old-style view and the printed one-year calendar of the changeover year.
void BM_BuildMonthGridsOfAYear(benchmark::State& state) {
  const int year = static_cast<int>(state.range(0));
  calendar::TMonthGrid grid;
  calendar::TWeekNumbers weeks;
  for (auto _ : state) {
    for (int m = 1; m <= 12; ++m) {
      benchmark::DoNotOptimize(calendar::BuildMonthGrid(false, true, m, year, grid, weeks));
      benchmark::ClobberMemory();
    }
  }
}
BENCHMARK(BM_BuildMonthGridsOfAYear)->Arg(1752)->Arg(1700);

// The tick writes a few clock texts every second.
void BM_FormatClockTime(benchmark::State& state) {
  int minute = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(calendar::FormatClockTime(17, minute, false));
    minute = (minute + 1) % 60;
  }
}
BENCHMARK(BM_FormatClockTime);

}  // namespace

BENCHMARK_MAIN();
