/*
 * Builds the planets' table in two sweeps over one observer model: first the event times of the
 * date, then the places at the asked moment. PlanetTable splits the local moment into date and
 * time of day, ObserverModel fixes a model to that date, and EventTime steps its own copy through
 * successive guesses, so its search does not move the caller's clock. The second sweep sets the
 * shared model to the time of day, reads the Sun once for the Earth's distance from it, and
 * derives size and magnitude from each planet's distances.
 */
#include "astronomy/PlanetTable.h"

#include <algorithm>
#include <cmath>

#include "astronomy/AngleHelpers.h"

namespace astronomy {
namespace {

// The order must match the values of Planet, because PlanetTable uses one index for both.
constexpr std::array<const char*, kPlanetCount> kNames = {"Mercury", "Venus",  "Mars",    "Jupiter",
                                                          "Saturn",  "Uranus", "Neptune", "Pluto"};

enum class Event { Rise, Transit, Set };

long double LSTDaysOf(const TPlanetRec& planet, Event event) {
  switch (event) {
    case Event::Rise: return planet.RiseLSTDays;
    case Event::Transit: return planet.TransitLSTDays;
    case Event::Set: return planet.SetLSTDays;
  }
  return 0.0L;
}

// The local clock time of an event on the observer's date: the planet's place at a guess,
// the event's sidereal time as local time, twice corrected by the place at that time.
double EventTime(const TAstronomy& observer, Planet planet, Event event) {
  TAstronomy a = observer;
  double guess = 0.5;
  for (int pass = 0; pass < 3; ++pass) {
    a.SetLocalCivilTime(guess);
    TPlanetLocRec p;
    // This 0 also reads as midnight, so a caller must judge it by the rising and setting state.
    if (!a.PlanetPosition(planet, p) || p.RiseSetState != RiseSetStatus::RisesAndSets) return 0;
    std::string unusedText;
    ConvertTimeKind(a, TimeKind::LocalSidereal, TimeKind::Local, static_cast<double>(LSTDaysOf(p.Planet, event)),
                    false, unusedText, guess);
    // The converted time can fall on a neighbouring day; dropping whole days keeps the next guess
    // on the observer's date, so -0.1 becomes 0.9.
    guess -= std::floor(guess);
  }
  return guess;
}

}  // namespace

long double ApparentMagnitude(Planet planet, long double magnitudeAt1AU, long double sunDistanceAU,
                              long double earthDistanceAU, long double phaseAngleDegrees) {
  const long double i = phaseAngleDegrees;
  long double phase = 0.0L;
  // The phase laws of the classical magnitude formulae (J. Meeus, Astronomical Algorithms).
  switch (planet) {
    case Planet::Mercury: phase = 0.0380L * i - 0.000273L * i * i + 0.000002L * i * i * i; break;
    case Planet::Venus: phase = 0.0009L * i + 0.000239L * i * i - 0.00000065L * i * i * i; break;
    case Planet::Mars: phase = 0.016L * i; break;
    case Planet::Jupiter: phase = 0.005L * i; break;
    default: break;
  }
  // Mars at 1.5 AU from the Sun, 0.5 AU from the Earth and phase angle 0: -1.52 + 5 log10(0.75) =
  // -2.14.
  return magnitudeAt1AU + 5.0L * std::log10(sunDistanceAU * earthDistanceAU) + phase;
}

TAstronomy ObserverModel(const TPlanetObserver& observer) {
  const core::TDateTime date = std::floor(observer.LocalMoment);
  // The date is captured by value, so the clock stays valid after this function returns.
  TAstronomy a([date] { return date; });
  a.TimeZone = observer.TimeZoneHours;
  a.DSTHours = observer.DSTHours;
  TCoordRec location;
  MakeCoordPair(location, observer.LongitudeEastDegrees, observer.LatitudeDegrees);
  a.SetLocation(location);
  return a;
}

TPlanetTable PlanetTable(const TPlanetObserver& observer) {
  const core::TDateTime date = std::floor(observer.LocalMoment);
  TAstronomy a = ObserverModel(observer);

  // The events first: they move the object's time; the places are those of the moment.
  TPlanetTable table;
  for (int index = 0; index < kPlanetCount; ++index) {
    TPlanetRow& row = table[static_cast<std::size_t>(index)];
    row.Which = static_cast<Planet>(index);
    row.Name = kNames[static_cast<std::size_t>(index)];
    row.Rise = EventTime(a, row.Which, Event::Rise);
    row.Transit = EventTime(a, row.Which, Event::Transit);
    row.Set = EventTime(a, row.Which, Event::Set);
  }

  a.SetLocalCivilTime(observer.LocalMoment - date);
  TSunPositionRec sun;
  a.SunPosition(sun);
  for (TPlanetRow& row : table) {
    TPlanetLocRec p;
    if (!a.PlanetPosition(row.Which, p)) continue;
    row.RightAscensionHours = p.Equatorial.LonHours;
    row.DeclinationDegrees = p.Equatorial.LatDegrees;
    row.EclipticLongitudeDegrees = p.GeoLongitudeDegrees;
    row.EclipticLatitudeDegrees = p.GeoLatitudeDegrees;
    row.DistanceAU = p.DistanceAU;
    row.SunDistanceAU = p.RadiusVectorAU;
    row.DiameterArcSeconds = p.DistanceAU > 0 ? p.Planet.AngularDiameterDegrees * 3600.0L / p.DistanceAU : 0.0L;
    const long double r = p.RadiusVectorAU, d = p.DistanceAU, R = sun.RadiusVectorAU;
    // The cosine rule at the planet; r = 1.5, d = 0.5, R = 1 gives 1, an angle of 0. The clamp
    // stops rounding from pushing the cosine past 1, where acos returns NaN.
    const long double cosPhase = std::clamp((r * r + d * d - R * R) / (2.0L * r * d), -1.0L, 1.0L);
    row.Magnitude = ApparentMagnitude(row.Which, p.Planet.Magnitude, r, d, std::acos(cosPhase) * 180.0L / kPi);
    row.Events = p.RiseSetState;
    if (row.Events != RiseSetStatus::RisesAndSets) row.Rise = row.Transit = row.Set = 0;
  }
  return table;
}

}  // namespace astronomy
