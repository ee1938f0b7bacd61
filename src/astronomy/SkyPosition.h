#pragma once
// Apparent geocentric positions of the Sun and the Moon, with the nutation in longitude and the
// true obliquity of the ecliptic (IAU 1980, 31 rows). Instants are dynamical time; nothing here
// converts between time scales.
#include "astronomy/AstroTime.h"

namespace astronomy {

struct TSkyPositionRec {
  long double LongitudeDegrees = 0.0L;       // apparent ecliptic longitude, [0, 360)
  long double LatitudeDegrees = 0.0L;        // ecliptic latitude
  long double DistanceKm = 0.0L;             // from the Earth's centre
  long double RightAscensionDegrees = 0.0L;  // apparent, in (-90, 270): not brought into [0, 360)
  long double DeclinationDegrees = 0.0L;     // apparent
};

inline constexpr long double kAstronomicalUnitKm = 149597869.0L;

// Nutation in longitude and in obliquity and the mean obliquity of the ecliptic, all in degrees.
void NutationComponents(long double& nutationInLongitude, long double& nutationInObliquity,
                        long double& meanObliquity, DynamicalTime instant);
// Both in degrees.
void NutationAndObliquity(long double& nutationInLongitude, long double& trueObliquity, DynamicalTime instant);
// Adds the nutation to the longitude and fills the right ascension and the declination.
void EclipticToApparentEquatorial(TSkyPositionRec& position, DynamicalTime instant);
void ApparentSun(TSkyPositionRec& position, DynamicalTime instant);
void ApparentMoon(TSkyPositionRec& position, DynamicalTime instant);
// The same before the nutation is added: the longitude (not brought into [0, 360) for the
// Moon), the latitude and the distance; the equatorial fields stay zero. The nutation in
// longitude is the same for both bodies, so the Moon's elongation from the Sun needs neither.
void EclipticSun(TSkyPositionRec& position, DynamicalTime instant);
void EclipticMoon(TSkyPositionRec& position, DynamicalTime instant);

// The sizes of the coefficient tables, for their checks.
inline constexpr int kNutationRowCount = 31;
inline constexpr int kMoonRowCount = 60;

}  // namespace astronomy
