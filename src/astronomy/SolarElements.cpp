#include "astronomy/SolarElements.h"

#include <cmath>
#include <cstdio>

namespace astronomy {
namespace {

long double Sin(long double degrees) { return std::sin(degrees * kCalculatorDegree); }
long double Cos(long double degrees) { return std::cos(degrees * kCalculatorDegree); }


// Zenith distance of the Sun's centre at the end of twilight, degrees; 0 for an unknown type.
long double TwilightZenith(int twilightType) {
  switch (twilightType) {
    case kTwilightCivil: return 96.0L;
    case kTwilightNautical: return 102.0L;
    case kTwilightAstronomical: return 108.0L;
    default: return 0.0L;
  }
}

}  // namespace

void CenturiesSince1900(long double jd, long double& T, long double& T2, long double& T3) {
  T = (jd - 2415020.0L) / 36525.0L;
  T2 = T * T;
  T3 = T2 * T;
}

void MeanObliquity1900(long double T, long double T2, long double T3, long double& obliquity) {
  obliquity = 23.452294L - 0.0130125L * T - 0.00000164L * T2 + 0.000000503L * T3;
}

void SunMeanElements(long double T, long double T2, long double T3, long double& L, long double& omega,
                     long double& M) {
  L = 279.6967L + 36000.76892L * T + 0.0003025L * T2;
  omega = 259.1833L - 1934.142L * T + 0.002078L * T2;
  M = 358.4758L + 35999.0498L * T - 0.00015L * T2 - 0.0000033L * T3;
}

void SolarElements(long double jd, long double& T, long double& T2, long double& T3, long double& L,
                   long double& omega, long double& M, long double& obliquity) {
  CenturiesSince1900(jd, T, T2, T3);
  MeanObliquity1900(T, T2, T3, obliquity);
  SunMeanElements(T, T2, T3, L, omega, M);
}

void SunDistanceAndEquationOfTime(int status, int distanceUnit, int twilightType, long double jd,
                                  long double latitude, long double declination, long double hourAngleAtRise,
                                  long double& distance, long double& twilightHours,
                                  long double& equationOfTimeHours, std::string& twilightText) {
  long double T, T2, T3, L, omega, M, obliquity;
  SolarElements(jd, T, T2, T3, L, omega, M, obliquity);

  const long double r = 1.00014L - 0.01671L * Cos(M) - 0.00014L * Cos(2.0L * M);
  if (distanceUnit == kDistanceAstronomicalUnits) {
    distance = r;
  } else if (const std::optional<double> d = DistanceInUnit(static_cast<double>(r * kKilometresPerAU), distanceUnit)) {
    distance = *d;
  }

  const long double e = 0.01675104L - 0.0000418L * T - 0.000000126L * T2;
  const long double tanHalf = std::tan(obliquity / 2.0L * kCalculatorDegree);
  const long double y = tanHalf * tanHalf;
  const long double E = y * Sin(2.0L * L) - 2.0L * e * Sin(M) + 4.0L * e * y * Sin(M) * Cos(2.0L * L) -
                        0.5L * y * y * Sin(4.0L * L) - 1.25L * e * e * Sin(2.0L * M);
  equationOfTimeHours = E * kCalculatorRadian / 15.0L;

  twilightHours = 0.0L;
  if (status == kSunStatusAlwaysUp) return;
  const long double zenith = TwilightZenith(twilightType);
  if (zenith == 0.0L) return;
  const long double x =
      (Cos(zenith) - Sin(latitude) * Sin(declination)) / (Cos(latitude) * Cos(declination));
  // Beyond +-1 the Sun never reaches that depression; a pole gives no number at all.
  if (!(std::fabs(x) <= 1.0L)) return;
  const long double H = std::acos(x) * kCalculatorRadian;
  const long double length = (H - hourAngleAtRise) / 15.0L * 0.9973L;
  if (!std::isfinite(length)) return;
  twilightHours = length;
  long double hours = std::trunc(length);
  long double minutes = std::nearbyint((length - hours) * 60.0L);
  if (std::fabs(minutes) >= 60.0L) {
    hours += minutes > 0.0L ? 1.0L : -1.0L;
    minutes = 0.0L;
  }
  char text[64];
  std::snprintf(text, sizeof text, "(%lldh %lldm)", static_cast<long long>(hours), static_cast<long long>(minutes));
  twilightText = text;
}

std::optional<double> DistanceInUnit(double kilometres, int distanceUnit) {
  switch (distanceUnit) {
    case kDistanceMiles: return kilometres * kMilesPerKm;
    case kDistanceKilometres: return kilometres;
    case kDistanceEarthRadii: return kilometres / kEarthRadiusKm;
    case kDistanceAstronomicalUnits: return kilometres / kKilometresPerAU;
    default: return std::nullopt;
  }
}

}  // namespace astronomy
