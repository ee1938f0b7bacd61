#pragma once
// Apparent geocentric positions of the Sun and the Moon, with the nutation in longitude and the
// true obliquity of the ecliptic (IAU 1980, 31 rows). Instants are the astronomy time count read
// as dynamical time; nothing here converts between time scales.
#include "core/DateTimeBase.h"

namespace astronomy {

struct TSkyPositionRec {
  long double Longitude = 0.0L;       // apparent ecliptic longitude, degrees [0, 360)
  long double Latitude = 0.0L;        // ecliptic latitude, degrees
  long double Distance = 0.0L;        // from the Earth's centre, km
  long double RightAscension = 0.0L;  // apparent, degrees, in (-90, 270): not brought into [0, 360)
  long double Declination = 0.0L;     // apparent, degrees
};

inline constexpr long double kAstronomicalUnitKm = 149597869.0L;

// Nutation in longitude and in obliquity and the mean obliquity of the ecliptic, all in degrees.
void NutationComponents(long double& nutationInLongitude, long double& nutationInObliquity,
                        long double& meanObliquity, core::TDateTime instant);
// Both in degrees.
void NutationAndObliquity(long double& nutationInLongitude, long double& trueObliquity,
                          core::TDateTime instant);
// Adds the nutation to Longitude and fills RightAscension and Declination.
void EclipticToApparentEquatorial(TSkyPositionRec& position, core::TDateTime instant);
void ApparentSun(TSkyPositionRec& position, core::TDateTime instant);
void ApparentMoon(TSkyPositionRec& position, core::TDateTime instant);
// The same before the nutation is added: Longitude (not brought into [0, 360) for the Moon),
// Latitude and Distance; the equatorial fields stay zero. The nutation in longitude is the
// same for both bodies, so the Moon's elongation from the Sun needs neither.
void EclipticSun(TSkyPositionRec& position, core::TDateTime instant);
void EclipticMoon(TSkyPositionRec& position, core::TDateTime instant);

// The sizes of the coefficient tables, for their checks.
inline constexpr int kNutationRowCount = 31;
inline constexpr int kMoonRowCount = 60;

}  // namespace astronomy
