// The Chinese calendar as the organiser uses it: a few calls each time it builds the event list
// of a year. Every call runs new-moon and solar-term searches on the full Sun and Moon series.
#include <benchmark/benchmark.h>

#include "lunisolar/ChineseCalendar.h"
#include "core/DateTimeBase.h"

namespace {

// 21 September 2006 lies in a leap month late in its solstice year: the month walk back to the
// solstice is at its longest. 7 February 2008 is a New Year's Day in a common year.
void BM_ChineseDateOfDateTime(benchmark::State& state) {
  const core::TDateTime date = state.range(0) == 0 ? core::EncodeDate(2006, 9, 21) : core::EncodeDate(2008, 2, 7);
  calendar::TChineseDateRec rec;
  for (auto _ : state) {
    calendar::ChineseDateOfDateTime(rec, date);
    benchmark::DoNotOptimize(rec);
  }
}
BENCHMARK(BM_ChineseDateOfDateTime)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same dates with a cache, as a month grid or a year's event list keeps one: the first date
// of a year, with nothing known yet (a new cache each time) ...
void BM_ChineseDateFirstOfAYear(benchmark::State& state) {
  const core::TDateTime date = state.range(0) == 0 ? core::EncodeDate(2006, 9, 21) : core::EncodeDate(2008, 2, 7);
  calendar::TChineseDateRec rec;
  for (auto _ : state) {
    calendar::ChineseCalendarCache cache;
    calendar::ChineseDateOfDateTime(rec, date, cache);
    benchmark::DoNotOptimize(rec);
  }
}
BENCHMARK(BM_ChineseDateFirstOfAYear)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// ... and every further date of that year, one after another through the year.
void BM_ChineseDateOnceItsYearIsKnown(benchmark::State& state) {
  const core::TDateTime first = core::EncodeDate(state.range(0), 1, 1);
  calendar::ChineseCalendarCache cache;
  calendar::TChineseDateRec rec;
  for (int day = 0; day < 365; ++day) calendar::ChineseDateOfDateTime(rec, first + day, cache);
  int day = 0;
  for (auto _ : state) {
    calendar::ChineseDateOfDateTime(rec, first + day, cache);
    benchmark::DoNotOptimize(rec);
    day = (day + 1) % 365;
  }
}
BENCHMARK(BM_ChineseDateOnceItsYearIsKnown)->Arg(2006)->Arg(2033)->Unit(benchmark::kMicrosecond);

void BM_ChineseNewYear(benchmark::State& state) {
  const auto year = static_cast<std::uint16_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(calendar::ChineseNewYear(year));
}
BENCHMARK(BM_ChineseNewYear)->Arg(2008)->Arg(2034)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
