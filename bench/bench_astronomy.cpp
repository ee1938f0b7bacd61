// The astronomy series as the searches use them (one Earth series evaluation, the apparent
// Sun and Moon), and the searches themselves: all phases of a year, the next eclipse.
#include <benchmark/benchmark.h>

#include "astronomy/MoonPhases.h"
#include "astronomy/SkyPosition.h"
#include "astronomy/SolarEvents.h"
#include "astronomy/Vsop87.h"

namespace {

// Every call takes a new instant, as a search makes them.
constexpr double kStep = 0.37;

void BM_EarthHeliocentric(benchmark::State& state) {
  double instant = 39000.25;
  for (auto _ : state) {
    long double L, B, R;
    astronomy::EarthHeliocentric(astronomy::DynamicalTime(instant), L, B, R);
    benchmark::DoNotOptimize(L);
    benchmark::DoNotOptimize(B);
    benchmark::DoNotOptimize(R);
    instant += kStep;
  }
}
BENCHMARK(BM_EarthHeliocentric)->Unit(benchmark::kMicrosecond);

void BM_Position(benchmark::State& state, void (*position)(astronomy::TSkyPositionRec&, astronomy::DynamicalTime)) {
  double instant = 39000.25;
  for (auto _ : state) {
    astronomy::TSkyPositionRec p;
    position(p, astronomy::DynamicalTime(instant));
    benchmark::DoNotOptimize(p);
    instant += kStep;
  }
}
BENCHMARK_CAPTURE(BM_Position, ApparentSun, &astronomy::ApparentSun)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Position, ApparentMoon, &astronomy::ApparentMoon)->Unit(benchmark::kMicrosecond);

// One solar-longitude event after another, as a year's season and sign-entry events ask for
// them: every twenty-fourth point of a few years.
void BM_SolarLongitudeTime(benchmark::State& state) {
  int year = 1990;
  int n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(astronomy::SolarLongitudeTime(year, static_cast<std::uint8_t>(n)));
    if (++n == 24) {
      n = 0;
      year = year == 2040 ? 1990 : year + 1;
    }
  }
}
BENCHMARK(BM_SolarLongitudeTime)->Unit(benchmark::kMicrosecond);

// Every instant of all eight phases in a year, as a year's moon calendar needs them.
void BM_AllPhasesOfAYear(benchmark::State& state) {
  for (auto _ : state) {
    int count = 0;
    for (astronomy::TMoonPhase n = 0; n < 8; ++n) {
      astronomy::UniversalTime t(44197.0);  // 1 January 2021
      while ((t = astronomy::MoonPhaseAfter(n, t).Value) < astronomy::UniversalTime(44562.0)) {
        ++count;
        t += 1.0;
      }
    }
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_AllPhasesOfAYear)->Unit(benchmark::kMillisecond);

// The next solar and the next lunar eclipse after a date, walking from syzygy to syzygy.
void BM_NextEclipses(benchmark::State& state) {
  double from = 44197.0;
  for (auto _ : state) {
    for (bool solar : {true, false}) {
      astronomy::TEclipseRec e{astronomy::TEclipseKind::None, astronomy::UniversalTime(from)};
      while ((e = astronomy::EclipseAfter(e.Instant, solar).Value).Kind == astronomy::TEclipseKind::None)
        e.Instant += 1.0;
      benchmark::DoNotOptimize(e);
    }
    from += 37.0;  // a different date each time
  }
}
BENCHMARK(BM_NextEclipses)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
