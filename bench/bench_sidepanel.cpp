// The lines the date road writes for a shown date and the side panel's mini calendars.
// Targets: the statistics, the sun line, the Moon and twilight lines and the key variant of a
// date (without the events between them) within 1.5 ms; both mini calendars with their labels
// within 0.5 ms. The astronomy library is the one the build made.
#include <QDate>
#include <benchmark/benchmark.h>

#include "BenchPlatform.h"
#include "OffscreenMain.h"
#include "calendarview/DayStatistics.h"
#include "skytexts/BuiltSkyLibrary.h"
#include "shell/TForm1.h"
#include "skytexts/ShownDateSun.h"
#include "widgets/TabSheets.h"

namespace {

using skytest::BuiltSkyLibrary;

// A user stepping through the days of 2012 to 2014.
QDate NthDay(int n) { return QDate(2012, 1, 1).addDays((n * 37) % 1096); }

void BM_ShownDateLines(benchmark::State& state) {
  const skytexts::SkyLibrary* library = BuiltSkyLibrary();
  if (!library) {
    state.SkipWithError("the build has not made the astronomy library");
    return;
  }
  skytexts::THomeSky home;
  home.Latitude = 51.5074;
  home.Longitude = 0.1278;
  home.DSTStartDay = 88;
  home.DSTEndDay = 298;
  home.Clock24Hour = true;
  int flag = 0, n = 0;
  const calendar::TCalendarDate today{2012, 3, 14};
  for (auto _ : state) {
    const QDate date = NthDay(++n);
    // The statistics lines.
    const int days = library->DateDifference({14, 3, 2012}, {date.day(), date.month(), date.year()});
    const calendar::TCalendarDate shown{date.year(), date.month(), date.day()};
    const auto counts = calendarview::CountWeekdaysBetween(days, date.dayOfWeek() - 1, today, shown);
    benchmark::DoNotOptimize(calendarview::StatisticsLineText(days, counts, {}, shown));
    // The Sun, the Moon and the twilight, then the line of the keys.
    skytexts::TShownDateSunInput in;
    in.Date = {date.day(), date.month(), date.year()};
    in.Today = {14, 3, 2012};
    in.TodayWeekday = 2;
    skytexts::TShownDateSun sun = skytexts::ShownDateSunLine(*library, home, flag, in);
    skytexts::ShownDateMoonAndTwilight(*library, home, flag, in, sun);
    skytexts::ShownDateKeyVariant(in, {}, sun);
    benchmark::DoNotOptimize(sun.SunLine);
  }
}
BENCHMARK(BM_ShownDateLines)->Unit(benchmark::kMicrosecond);

void BM_CalcMiniCalendar(benchmark::State& state) {
  BenchPlatform platform;
  TForm1 form{platform.services};
  form.PageControl1->setCurrentIndex(TForm1::kCalendarPage);
  form.resize(TForm1::kClientWidth, TForm1::kClientHeight);
  form.Settings.Lx2003.CalendarViewMode = 1;
  int n = 0;
  for (auto _ : state) {
    const QDate date = NthDay(++n);
    form.ChosenYear = date.year();
    form.ChosenMonth = date.month();
    form.CalcMiniCalendar();
  }
}
BENCHMARK(BM_CalcMiniCalendar)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
