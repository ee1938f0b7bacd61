// The observer model as the Planets tab uses it: one day's sunrise and sunset (the Sun's place,
// RiseSet and the sidereal times turned into local time), and all eight planets at one instant.
#include <benchmark/benchmark.h>

#include <string>

#include "astronomy/PlanetTable.h"
#include "astronomy/TAstronomy.h"
#include "core/DateTimeBase.h"

namespace {

using astronomy::TAstronomy;

TAstronomy LondonObserver() {
  TAstronomy a([] { return core::EncodeDate(2026, 6, 21); });
  a.SetLocation({-0.1278L, 51.5074L});
  return a;
}

void BM_SunRiseSetOfADay(benchmark::State& state) {
  TAstronomy a = LondonObserver();
  double date = core::EncodeDate(2026, 1, 1);
  for (auto _ : state) {
    a.SetDate(date);
    a.SetLocalCivilTime(0.5);
    astronomy::TSunPositionRec sun;
    a.SunPosition(sun);
    std::string text;
    const astronomy::TRiseSetRec r = a.RiseSet(
        {sun.AppEquatorial.LonHours * 15, sun.AppEquatorial.LatDegrees, astronomy::CoordKind::Equatorial}, 8,
        50.0L / 60);
    double riseLocal, setLocal;
    astronomy::ConvertTimeKind(a, astronomy::TimeKind::LocalSidereal, astronomy::TimeKind::Local,
                               static_cast<double>(r.RiseLSTHours / 24), false, text, riseLocal);
    astronomy::ConvertTimeKind(a, astronomy::TimeKind::LocalSidereal, astronomy::TimeKind::Local,
                               static_cast<double>(r.SetLSTHours / 24), false, text, setLocal);
    benchmark::DoNotOptimize(riseLocal);
    benchmark::DoNotOptimize(setLocal);
    date += 1.0;
  }
}
BENCHMARK(BM_SunRiseSetOfADay)->Unit(benchmark::kMicrosecond);

void BM_AllPlanetsAtOneInstant(benchmark::State& state) {
  TAstronomy a = LondonObserver();
  a.SetDate(core::EncodeDate(2026, 6, 21));
  a.SetLocalCivilTime(0.9);
  for (auto _ : state) {
    for (int planet = 0; planet < astronomy::kPlanetCount; ++planet) {
      astronomy::TPlanetLocRec position;
      benchmark::DoNotOptimize(a.PlanetPosition(static_cast<astronomy::Planet>(planet), position));
      benchmark::DoNotOptimize(position.Equatorial.LonHours);
    }
  }
}
BENCHMARK(BM_AllPlanetsAtOneInstant)->Unit(benchmark::kMicrosecond);

// The Planets page's table for one moment: the eight places and each planet's rising, transit
// and setting, day by day through a year.
void BM_PlanetTable(benchmark::State& state) {
  astronomy::TPlanetObserver observer;
  observer.LatitudeDegrees = 51.5074;
  observer.LongitudeEastDegrees = -0.1278;
  observer.LocalMoment = core::EncodeDate(2026, 1, 1) + 14.0 / 24;
  for (auto _ : state) {
    benchmark::DoNotOptimize(astronomy::PlanetTable(observer));
    observer.LocalMoment += 1.0;
  }
}
BENCHMARK(BM_PlanetTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
