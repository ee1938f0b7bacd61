// The world clocks: one refresh of the eight slots (the arithmetic alone, and the main
// window's UpdateWorldClocks with its labels, clocks and comparison data, when the texts stay
// and when they all change), the location refresh, and the analog clock's full paint at
// 150 x 150 beside a tick's redraw of the hands alone, and the desk clock's tick.
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimeZone>
#include <benchmark/benchmark.h>

#include "BenchPlatform.h"
#include "OffscreenMain.h"
#include "shell/TForm1.h"
#include "worldclock/AnalogClock.h"
#include "worldclock/DeskClockForm.h"
#include "worldclock/WorldClockRefresh.h"

namespace {

using namespace worldclock;

struct SlotSpec {
  const char* city;
  const char* zone;
  double offset;
  TDSTRule rule;
  bool hasRule;
};
const SlotSpec kSlots[8] = {
    {"Auckland", "+12.00", 12, {0, 6, 9, 1, 6, 4}, true}, {"Delhi", "+05.50", 5.5, {}, false},
    {"London", "+00.00", 0, {0, 6, 3, 0, 6, 10}, true},   {"Los Angeles", "-08.00", -8, {2, 6, 3, 1, 6, 11}, true},
    {"New York", "-05.00", -5, {2, 6, 3, 1, 6, 11}, true}, {"Paris", "+01.00", 1, {0, 6, 3, 0, 6, 10}, true},
    {"Sydney", "+10.00", 10, {1, 6, 10, 1, 6, 4}, true},   {"Tokyo", "+09.00", 9, {}, false},
};

void BM_SlotTimesOfEightSlots(benchmark::State& state) {
  TSlotDaylight rules[8];
  for (int i = 0; i < 8; ++i) rules[i] = {kSlots[i].hasRule, kSlots[i].rule, 0, 0, 0};
  const TClockReading clock = ReadClock(QDateTime(QDate(2026, 6, 15), QTime(14, 0), QTimeZone("Europe/London")));
  for (auto _ : state)
    for (int i = 0; i < 8; ++i) {
      const TSlotTime t = SlotTimeAt(clock, kSlots[i].offset, rules[i], 0);
      benchmark::DoNotOptimize(ClockTimeSpan(clock.LocalHour, clock.LocalMinute, t.Hour, t.Minute));
    }
}
BENCHMARK(BM_SlotTimesOfEightSlots);

// A main window with the eight favourites loaded, as start-up leaves it.
struct Window {
  Window() : form(platform.services) {
    TLocationState& loc = form.Locations;
    TSlotFile file;
    file.Count = 8;
    for (int i = 0; i < 8; ++i) {
      loc.TimeZones << QStringLiteral("(%1) Zone").arg(QLatin1String(kSlots[i].zone));
      TLocationRec& r = file.Slots[i + 1];
      const SlotSpec& s = kSlots[i];
      r.City = QString::fromLatin1(s.city), r.Country = QStringLiteral("Country");
      r.Latitude = QStringLiteral("40.00"), r.NorthSouth = QStringLiteral("N");
      r.Longitude = QStringLiteral("10.00"), r.WestEast = QStringLiteral("W");
      r.ZoneNumber = QString::number(i + 1);
      r.DSTRule = s.hasRule ? QStringLiteral("Yes") : QStringLiteral("No");
      r.DSTStartDay = QString::number(s.rule.StartDay), r.DSTStartWeekday = QString::number(s.rule.StartWeekday);
      r.DSTStartMonth = QString::number(s.rule.StartMonth), r.DSTEndDay = QString::number(s.rule.EndDay);
      r.DSTEndWeekday = QString::number(s.rule.EndWeekday), r.DSTEndMonth = QString::number(s.rule.EndMonth);
      r.Age = QString::number(i == 2 ? 8 : i < 2 ? i + 1 : i);
    }
    const QDateTime now = QDateTime::currentDateTime();
    LoadFavourites(loc, file, 3, 0, now);
    SetHomeFromFavourite(loc, 3, 0, false, now);
    form.UpdateWorldLocations();
    form.UpdateWorldClocks();
  }
  BenchPlatform platform;
  TForm1 form;
};

// range(0): 0 the minute's texts are already shown (the common case), 1 every text changes
// (the 12- and 24-hour forms take turns).
void BM_UpdateWorldClocks(benchmark::State& state) {
  Window w;
  const bool change = state.range(0) != 0;
  for (auto _ : state) {
    if (change) w.form.Settings.Lx600.Clock24Hour = !w.form.Settings.Lx600.Clock24Hour;
    w.form.UpdateWorldClocks();
  }
}
BENCHMARK(BM_UpdateWorldClocks)->ArgName("texts_change")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UpdateWorldLocations(benchmark::State& state) {
  Window w;
  for (auto _ : state) w.form.UpdateWorldLocations();
}
BENCHMARK(BM_UpdateWorldLocations)->Unit(benchmark::kMicrosecond);

// range(0): 1 with hour digits, 0 with tick marks.
void BM_AnalogClockFullPaint(benchmark::State& state) {
  TVeltAnalogClock clock;
  clock.Loaded();
  clock.SetShowDigitsOnClock(state.range(0) != 0);
  QImage image(clock.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    clock.Repaint();
    clock.render(&image);
  }
}
BENCHMARK(BM_AnalogClockFullPaint)->ArgName("digits")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_AnalogClockHandsOnly(benchmark::State& state) {
  TVeltAnalogClock clock;
  QImage image(clock.size(), QImage::Format_ARGB32_Premultiplied);
  clock.render(&image);  // the face is drawn once
  for (auto _ : state) clock.render(&image);
}
BENCHMARK(BM_AnalogClockHandsOnly)->Unit(benchmark::kMicrosecond);

// The desk clock's one-second tick in layout 5 (all eight world clocks copied from the main
// window, the time, the on-top check, the hint): target 0.3 ms, reading no file. The clock is
// opened on an empty program folder, so it starts from the shipped settings.
void BM_DeskClockTickLayout5(benchmark::State& state) {
  Window w;
  QTemporaryDir folder;
  w.form.ProgramFolder = folder.path() + u'/';
  w.form.Image3Click();
  TForm6& clock = *w.form.Form6;
  clock.LayoutClick(5);
  clock.Button4Click();
  clock.Timer1->stop();
  clock.Timer1Timer();
  for (auto _ : state) clock.Timer1Timer();
}
BENCHMARK(BM_DeskClockTickLayout5)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
