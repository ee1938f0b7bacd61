/*
 * Turns results of the astronomy library and the planet table into the plain records that the
 * printed pages take. The phase and day providers reckon the weekday of 1 January in their own
 * calendar mode and pass it on, while the planet provider asks its callback for an observer on
 * each call.
 */
#include "printing/SkyProviders.h"

#include <algorithm>
#include <cmath>

#include "skytexts/PlanetTexts.h"

namespace printing {

std::vector<MoonPhase> SkyLibraryPhases::PhasesOfMonth(int month, int year, const HomeClock& home) const {
  const skytexts::TMonthPhases found =
      library_.CalcNextMoonPhases(home.DSTStartDayFlag, month, year, calendar::WeekdayOfJan1(mode_, year),
                                  home.TimeZone, home.DaylightType, home.Clock24Hour);
  std::vector<MoonPhase> phases;
  // The mask keeps the low 16 bits of Count and the clamp bounds the loop by the phase slots, so
  // 0x10003 gives 3 phases.
  const int count = std::clamp(found.Count & 0xFFFF, 0, skytexts::kPhaseSlots);
  for (size_t k = 0; k < static_cast<size_t>(count); ++k)
    phases.push_back({found.Days[k], found.Kinds[k], found.Hours[k], found.Minutes[k]});
  return phases;
}

DaySky SkyLibraryDays::OfDay(int day, int month, int year) const {
  const int w1 = calendar::WeekdayOfJan1(mode_, year);
  const skytexts::TSkyDate date{day, month, year};
  DaySky sky;
  sky.SunText = skytexts::SunRiseSetText(library_, home_, flag_, w1, date, 2).Text;
  sky.MoonText = skytexts::MoonRiseSetText(library_, home_, flag_, w1, date, true).Short;
  // The library's Julian date of the day's start; 0 for a date it cannot reckon.
  const double jd = library_.GregToJul(month, year, day);
  // A zero date or a fraction that is not finite leaves MoonFraction as DaySky initialises it.
  if (jd != 0) {
    const double fraction = library_.CalcMoonsFraction(jd);
    if (std::isfinite(fraction)) sky.MoonFraction = fraction;
  }
  return sky;
}

std::vector<PlanetTimes> PlanetTableDays::OfDay(int day, int month, int year) const {
  const astronomy::TPlanetTable table = astronomy::PlanetTable(observerOf_(day, month, year));
  std::vector<PlanetTimes> planets;
  for (size_t k = 0; k < static_cast<size_t>(kPrintedPlanets); ++k) {
    const skytexts::TPlanetRowTexts cells = skytexts::PlanetRowTexts(table[k], true);
    // Without both a rise and a set that day, the last two texts stay empty; cells 0 and 8 are
    // still given.
    const bool risesAndSets = table[k].Events == astronomy::RiseSetStatus::RisesAndSets;
    planets.push_back({cells[0], cells[8], risesAndSets ? cells[9] : QString(), risesAndSets ? cells[10] : QString()});
  }
  return planets;
}

}  // namespace printing
