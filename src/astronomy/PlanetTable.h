#pragma once
// The Planets page's table: the eight planets seen from home at one moment of the local
// clock, with their places, distances, brightness and size, and the local clock times of
// their rising, transit and setting on that date.
#include <array>
#include <string>

#include "astronomy/TAstronomy.h"

namespace astronomy {

// Where and when the planets are seen from.
struct TPlanetObserver {
  double LatitudeDegrees = 0;       // north positive
  double LongitudeEastDegrees = 0;  // east positive
  double TimeZoneHours = 0;         // ahead of universal time, without daylight saving
  int DSTHours = 0;                 // 1 while daylight saving is in force
  core::TDateTime LocalMoment = 0;  // date and time of the local clock
};

// The observer model at the observer's place, zone and date, its clock at the start of the
// date (set a time before asking it for positions).
TAstronomy ObserverModel(const TPlanetObserver& observer);

struct TPlanetRow {
  Planet Which = Planet::Mercury;
  std::string Name;                        // "Mercury"
  long double RightAscensionHours = 0.0L;  // apparent, equinox of date
  long double DeclinationDegrees = 0.0L;
  long double EclipticLongitudeDegrees = 0.0L;  // geocentric, before nutation and aberration
  long double EclipticLatitudeDegrees = 0.0L;
  long double DistanceAU = 0.0L;        // from the Earth
  long double SunDistanceAU = 0.0L;     // from the Sun
  long double Magnitude = 0.0L;         // apparent visual magnitude
  long double DiameterArcSeconds = 0.0L;  // apparent
  RiseSetStatus Events = RiseSetStatus::RisesAndSets;
  // Local clock times as fractions of the day [0, 1); 0 unless Events is RisesAndSets.
  double Rise = 0, Transit = 0, Set = 0;
};

using TPlanetTable = std::array<TPlanetRow, kPlanetCount>;

// The table for the observer. Each rising, transit and setting is found as a first guess at
// noon, corrected twice by the planet's place at the time found.
TPlanetTable PlanetTable(const TPlanetObserver& observer);

// The apparent magnitude from the planet's magnitude at 1 AU from Sun and Earth, its distances
// and the phase angle (Sun-planet-Earth, degrees); Saturn's rings are not counted.
long double ApparentMagnitude(Planet planet, long double magnitudeAt1AU, long double sunDistanceAU,
                              long double earthDistanceAU, long double phaseAngleDegrees);

}  // namespace astronomy
