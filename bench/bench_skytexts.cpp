// The live sky texts over the astronomy library the build made: every sun and moon text of a
// minute tick, the refresh tick's further texts (with the four apsides searched again), and the
// moon picture. Dates early and late in the year: the eclipse walks start at 1 January.
#include <benchmark/benchmark.h>

#include <QLibrary>
#include <memory>

#include "OffscreenMain.h"
#include "shell/AstroLibLoader.h"
#include "skytexts/LiveMoonTexts.h"
#include "skytexts/LiveSunTexts.h"
#include "skytexts/MoonPhaseDisplays.h"
#include "skytexts/MoonTexts.h"
#include "skytexts/TestMoonSprites.h"

namespace {

using namespace skytexts;

const SkyLibrary& Library() {
  static AstroLibEntryPoints entries{};
  static std::unique_ptr<QLibrary> library =
      shell::LoadAstroLibrary(QStringLiteral(ORLENDA_FACTORY_DIR "/" ASTROLIB_FILE_NAME), entries);
  if (!library) std::abort();  // build the library (it is part of the program folder) first
  static const LoadedSkyLibrary sky(entries);
  return sky;
}

THomeSky Greenwich() {
  THomeSky home;
  home.Latitude = 51.48;
  home.DSTStartDay = 88;
  home.DSTEndDay = 298;
  home.Clock24Hour = true;
  home.DistanceUnit = 1;
  return home;
}

TClockMoment Moment(int month) { return {{22, month, 2026}, 15, 0, 0}; }

// The sky of a tick at 15:00 on the 22nd of a month of 2026 over Greenwich, with what the
// texts keep from one tick to the next.
struct TickSky {
  explicit TickSky(int month) : now(Moment(month)) {}

  astronomy::UniversalTime Universal() const {
    core::TDateTime clock = 0;
    (void)core::TryEncodeDate(now.Date.Year, now.Date.Month, now.Date.Day, clock);
    return UniversalTimeOf(clock + 15.0 / 24, home, home.DSTActive);
  }

  // The texts of a minute tick: today's Sun, the sky now, the Moon now, the distances, the
  // eclipses (kept while the day and the home stay), the day facts, the phase and the age.
  void MinuteTick() {
    const double jd = PresentJulianDate(lib, now);
    const TSunToday sun = SunToday(lib, home, flag, now, true, false, times);
    const TSkyNow sky = SkyNow(lib, home, jd);
    const TMoonNow moon = MoonNow(lib, home, jd, sky);
    const TDistances distances = Distances(Universal(), home.DistanceUnit);
    benchmark::DoNotOptimize(RealTimeAstronomyText(JulianDateText(jd), distances));
    benchmark::DoNotOptimize(EclipseLines(lib, home, now.Date, eclipses));
    benchmark::DoNotOptimize(DayFactsText(calendar::kGregorianMode, now.Date, false));
    benchmark::DoNotOptimize(NextMoonPhasesText(lib, home, flag, false, now));
    benchmark::DoNotOptimize(MoonAgeText(MoonAge(lib, home, flag, now)));
    benchmark::DoNotOptimize(sun);
    benchmark::DoNotOptimize(moon);
  }

  const SkyLibrary& lib = Library();
  const THomeSky home = Greenwich();
  const TClockMoment now;
  THomeSunTimes times;
  int flag = 0;
  TEclipseLines eclipses;
};

void BM_MinuteTickSkyTexts(benchmark::State& state) {
  TickSky sky(static_cast<int>(state.range(0)));
  for (auto _ : state) sky.MinuteTick();
}
BENCHMARK(BM_MinuteTickSkyTexts)->Arg(3)->Arg(12)->Unit(benchmark::kMicrosecond);

void BM_RefreshTickSkyTexts(benchmark::State& state) {
  TickSky sky(static_cast<int>(state.range(0)));
  const SkyLibrary& lib = sky.lib;
  const THomeSky& home = sky.home;
  const TClockMoment& now = sky.now;
  for (auto _ : state) {
    sky.eclipses.Valid = false;  // a refresh finds the eclipses again
    sky.MinuteTick();
    const double jd = PresentJulianDate(lib, now);
    const TSunToday sun = SunToday(lib, home, sky.flag, now, true, false, sky.times);
    benchmark::DoNotOptimize(SunDetails(lib, home, jd, now.Date, sun, sky.times));
    const TMoonRiseSetLines moon = MoonRiseSetLines(lib, home, sky.flag, now.Date, 6, sun.Flags);
    benchmark::DoNotOptimize(MoonTransitAltitudeText(lib, home, now.Date, moon));
    const astronomy::UniversalTime ut = sky.Universal();
    for (TApsis apsis : {TApsis::Perihelion, TApsis::Aphelion, TApsis::Perigee, TApsis::Apogee})
      benchmark::DoNotOptimize(ApsisText(apsis, NextApsis(apsis, ut), home));
  }
}
BENCHMARK(BM_RefreshTickSkyTexts)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_UpdateMoonImage(benchmark::State& state) {
  const TMoonSprites sprites = skytest::MoonSprites();
  double percent = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(UpdateMoonImage(sprites, true, percent, 27.5));
    percent = percent >= 100 ? 0 : percent + 7;
  }
}
BENCHMARK(BM_UpdateMoonImage)->Unit(benchmark::kMicrosecond);

// The Moon page's three-month display: three months of phases from the library, their
// clock times and texts, month by month through a year.
void BM_MoonPhaseDisplayB(benchmark::State& state) {
  const TMoonDisplayInputs in{Library(), Greenwich(), 0};
  int month = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MoonPhaseDisplayB(in, month, 2026));
    month = month % 12 + 1;
  }
}
BENCHMARK(BM_MoonPhaseDisplayB)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
