// The astronomy library through the program's loader: one day's rise, transit and set (the
// minute tick asks for the Sun and the Moon, a printed month for thirty-one days of each) and
// one month's moon phases (every moon page and printed calendar asks for a few).
#include <benchmark/benchmark.h>

#include <QLibrary>
#include <memory>

#include "shell/AstroLibLoader.h"

namespace {

const AstroLibEntryPoints& Library() {
  static AstroLibEntryPoints entries{};
  static std::unique_ptr<QLibrary> library =
      shell::LoadAstroLibrary(QStringLiteral(ORLENDA_FACTORY_DIR "/" ASTROLIB_FILE_NAME), entries);
  if (!library) std::abort();  // build the library (it is part of the program folder) first
  return entries;
}

void BM_RiseAndSetOneDay(benchmark::State& state) {
  const AstroLibEntryPoints& lib = Library();
  const int body = static_cast<int>(state.range(0));
  int day = 1;
  for (auto _ : state) {
    int32_t h1, m1, ht, mt, h2, m2, status;
    double extras[ASTROLIB_EXTRA_COUNT];
    char note[ASTROLIB_NOTE_CAPACITY];
    uint8_t above;
    lib.RiseAndSet(body, 0, 0, day, 6, 2026, 51.5074, 0.1278, 0.0, 0, 0, 1, 0, 0, 0, &h1, &m1, &ht, &mt, &h2, &m2,
                   &extras, &note, &status, &above);
    benchmark::DoNotOptimize(h1);
    day = day % 28 + 1;
  }
}
BENCHMARK(BM_RiseAndSetOneDay)->Arg(ASTROLIB_BODY_SUN)->Arg(ASTROLIB_BODY_MOON)->Unit(benchmark::kMicrosecond);

void BM_CalcNextMoonPhasesOneMonth(benchmark::State& state) {
  const AstroLibEntryPoints& lib = Library();
  int month = 1;
  for (auto _ : state) {
    int32_t days[6], kinds[6], hours[6], minutes[6], count;
    AstroLibDate next;
    char texts[ASTROLIB_PHASE_SLOTS][ASTROLIB_PHASE_TEXT_CAPACITY];
    lib.CalcNextMoonPhases(0, month, 2026, 3, 1.0, 0, 0, 1, &days, &kinds, &hours, &minutes, &count, &next, &texts);
    benchmark::DoNotOptimize(count);
    month = month % 12 + 1;
  }
}
BENCHMARK(BM_CalcNextMoonPhasesOneMonth)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
