// The astronomy series as the searches use them: one Earth series evaluation, the apparent
// Sun and Moon.
#include <benchmark/benchmark.h>

#include "astronomy/SkyPosition.h"
#include "astronomy/Vsop87.h"

namespace {

// Every call takes a new instant, as a search makes them.
constexpr double kStep = 0.37;

void BM_EarthHeliocentric(benchmark::State& state) {
  double instant = 39000.25;
  for (auto _ : state) {
    long double L, B, R;
    astronomy::EarthHeliocentric(instant, L, B, R);
    benchmark::DoNotOptimize(L);
    benchmark::DoNotOptimize(B);
    benchmark::DoNotOptimize(R);
    instant += kStep;
  }
}
BENCHMARK(BM_EarthHeliocentric)->Unit(benchmark::kMicrosecond);

void BM_Position(benchmark::State& state, void (*position)(astronomy::TSkyPositionRec&, double)) {
  double instant = 39000.25;
  for (auto _ : state) {
    astronomy::TSkyPositionRec p;
    position(p, instant);
    benchmark::DoNotOptimize(p);
    instant += kStep;
  }
}
BENCHMARK_CAPTURE(BM_Position, ApparentSun, &astronomy::ApparentSun)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Position, ApparentMoon, &astronomy::ApparentMoon)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
