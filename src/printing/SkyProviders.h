#pragma once
// The moon phases and the day's sun and moon texts of the printed calendars, from the
// astronomy library through the sky texts: what the program prints, and what the tests and
// benchmarks of the printed pages check against the built library.
#include <functional>

#include "astronomy/PlanetTable.h"
#include "calendar/CalendarRules.h"
#include "printing/PrintInputs.h"
#include "skytexts/RiseSetTexts.h"
#include "skytexts/SkyLibrary.h"

namespace printing {

// The library's principal phases of a month (at most six) in home standard time; weekdays
// of 1 January follow `mode`.
class SkyLibraryPhases final : public MoonPhaseProvider {
 public:
  SkyLibraryPhases(const skytexts::SkyLibrary& library, calendar::CalendarMode mode) : library_(library), mode_(mode) {}
  std::vector<MoonPhase> PhasesOfMonth(int month, int year, const HomeClock& home) const override;

 private:
  const skytexts::SkyLibrary& library_;
  calendar::CalendarMode mode_;
};

// A day's sunrise, transit and sunset in the printed column's layout, the moon's short
// rise-transit-set text on the 24-hour clock, and the lit fraction at the day's start. The
// texts update `dstStartDayFlag` as every rise-and-set text does.
class SkyLibraryDays final : public DaySkyProvider {
 public:
  SkyLibraryDays(const skytexts::SkyLibrary& library, const skytexts::THomeSky& home, int& dstStartDayFlag,
                 calendar::CalendarMode mode)
      : library_(library), home_(home), flag_(dstStartDayFlag), mode_(mode) {}
  DaySky OfDay(int day, int month, int year) const override;

 private:
  const skytexts::SkyLibrary& library_;
  skytexts::THomeSky home_;
  int& flag_;
  calendar::CalendarMode mode_;
};

// The planets' rise, transit and set of a day from the planet table of the Planets page, for
// the observer that `observerOf` gives for the day (the home, its zone and daylight saving).
class PlanetTableDays final : public DayPlanetsProvider {
 public:
  using ObserverOf = std::function<astronomy::TPlanetObserver(int day, int month, int year)>;
  explicit PlanetTableDays(ObserverOf observerOf) : observerOf_(std::move(observerOf)) {}
  std::vector<PlanetTimes> OfDay(int day, int month, int year) const override;

 private:
  ObserverOf observerOf_;
};

// The planets printed: Mercury to Neptune.
inline constexpr int kPrintedPlanets = 7;

}  // namespace printing
