#pragma once
#include <optional>
// Low-precision solar formulas reckoned in Julian centuries from JD 2415020.0 (1900 January
// 0.5): the Sun's mean elements, its distance in the user's unit, the equation of time and the
// length of twilight at a place. The live texts call them with the Sun's declination and its
// hour angle at rising from the rise-and-set routine.
//
// Angles are degrees, times hours. The degree factor is the calculator value 0.01745329252, not
// the full pi / 180, so the results match the published tables digit for digit.
#include <string>

namespace astronomy {

inline constexpr long double kCalculatorDegree = 0.01745329252L;
inline constexpr long double kCalculatorRadian = 57.295779511L;

// Distance units (the setting DistanceUnit) and twilight types (TwilightType).
inline constexpr int kDistanceMiles = 0;
inline constexpr int kDistanceKilometres = 1;
inline constexpr int kDistanceEarthRadii = 2;
inline constexpr int kDistanceAstronomicalUnits = 3;

// The factors every distance text of the program uses.
inline constexpr double kKilometresPerAU = 149600000.0;
inline constexpr double kEarthRadiusKm = 6378.14;
inline constexpr double kMilesPerKm = 0.6214;

// A distance in kilometres in a distance unit; nothing for any other unit.
std::optional<double> DistanceInUnit(double kilometres, int distanceUnit);
inline constexpr int kTwilightCivil = 0;
inline constexpr int kTwilightNautical = 1;
inline constexpr int kTwilightAstronomical = 2;

// The rise-and-set status for "the Sun is up all day".
inline constexpr int kSunStatusAlwaysUp = 1;

void CenturiesSince1900(long double jd, long double& T, long double& T2, long double& T3);
void MeanObliquity1900(long double T, long double T2, long double T3, long double& obliquity);
// L the Sun's mean longitude, omega the longitude of the Moon's ascending node, M the Sun's mean
// anomaly; none is reduced to 0..360.
void SunMeanElements(long double T, long double T2, long double T3, long double& L, long double& omega,
                     long double& M);
void SolarElements(long double jd, long double& T, long double& T2, long double& T3, long double& L,
                   long double& omega, long double& M, long double& obliquity);

// For the status of the rise-and-set call, the distance unit and the twilight type; at a Julian
// day, a latitude, the Sun's declination and its hour angle at rising (degrees):
// - distance: the Sun's distance in the unit (left as it is for an unknown unit);
// - twilightHours: the length of twilight, 0 when the Sun is up all day (status 1), when it
//   never gets as low as the twilight's depression, or for an unknown twilight type;
// - equationOfTimeHours: apparent minus mean solar time;
// - twilightText: "(<h>h <m>m)", left as it is whenever the length is 0 for one of those reasons.
void SunDistanceAndEquationOfTime(int status, int distanceUnit, int twilightType, long double jd,
                                  long double latitude, long double declination, long double hourAngleAtRise,
                                  long double& distance, long double& twilightHours,
                                  long double& equationOfTimeHours, std::string& twilightText);

}  // namespace astronomy
