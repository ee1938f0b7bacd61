#include "astronomy/SkyPosition.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "astronomy/AngleHelpers.h"
#include "astronomy/AstroTimeBase.h"
#include "astronomy/SeriesTrig.h"
#include "astronomy/Vsop87.h"

namespace astronomy {
namespace {

#include "astronomy/tables/MoonTerms.inc"
#include "astronomy/tables/NutationTerms.inc"

static_assert(std::size(kNutationMultipliers) == kNutationRowCount);
static_assert(std::size(kMoonLongitudeCoefficients) == kMoonRowCount);
static_assert(std::size(kMoonLatitudeCoefficients) == kMoonRowCount);

// An angle in degrees brought into [0, 360) in extended precision, then in half turns: the
// series' arguments are sums of small multiples of such angles, formed in double (exact to
// some 1e-15 half turn, far below the series' own truncation).
double HalfTurnsOfDegrees(long double degrees) { return static_cast<double>(ReduceDegrees(degrees) / 180.0L); }

// The argument of a row: its multipliers times the fundamental arguments (half turns).
template <std::size_t N>
double RowArgument(const std::int8_t (&multipliers)[N], const double (&args)[N]) {
  double a = 0.0;
  for (std::size_t j = 0; j < N; ++j) a += multipliers[j] * args[j];
  return a;
}

// The Sun's eccentricity factor for a row whose multiplier of M is m.
double EccentricityFactor(int m, double E) {
  switch (std::abs(m)) {
    case 1: return E;
    case 2: return E * E;
    default: return 1.0;
  }
}

}  // namespace

void NutationComponents(long double& nutationInLongitude, long double& nutationInObliquity,
                        long double& meanObliquity, DynamicalTime instant) {
  const long double T = detail::JulianCenturiesOf(instant.Days());
  const long double T2 = T * T;
  const long double T3 = T2 * T;
  const double args[5] = {
      HalfTurnsOfDegrees(297.85036L + 445267.11148L * T - 0.0019142L * T2 + T3 / 189474.0L),  // D
      HalfTurnsOfDegrees(357.52772L + 35999.05034L * T - 0.0001603L * T2 - T3 / 300000.0L),   // M
      HalfTurnsOfDegrees(134.96298L + 477198.867398L * T + 0.0086972L * T2 + T3 / 56250.0L),  // M'
      HalfTurnsOfDegrees(93.27191L + 483202.017538L * T - 0.0036825L * T2 + T3 / 327270.0L),  // F
      HalfTurnsOfDegrees(125.04452L - 1934.136261L * T + 0.0020708L * T2 + T3 / 450000.0L),   // Omega
  };
  const double t = static_cast<double>(T);
  double dPsi = 0.0;
  double dEps = 0.0;
  for (int row = 0; row < kNutationRowCount; ++row) {
    const double a = RowArgument(kNutationMultipliers[row], args);
    dPsi += detail::SinHalfTurns(a) * (kNutationLongitude[row][0] + 0.1 * kNutationLongitude[row][1] * t);
    dEps += detail::CosHalfTurns(a) * (kNutationObliquity[row][0] + 0.1 * kNutationObliquity[row][1] * t);
  }
  nutationInLongitude = static_cast<long double>(dPsi) * 0.0001L / 3600.0L;
  nutationInObliquity = static_cast<long double>(dEps) * 0.0001L / 3600.0L;
  meanObliquity = (84381.448L - 46.815L * T - 0.00059L * T2 + 0.001813L * T3) / 3600.0L;
}

void NutationAndObliquity(long double& nutationInLongitude, long double& trueObliquity,
                          DynamicalTime instant) {
  long double nutationInObliquity;
  long double meanObliquity;
  NutationComponents(nutationInLongitude, nutationInObliquity, meanObliquity, instant);
  trueObliquity = meanObliquity + nutationInObliquity;
}

void EclipticToApparentEquatorial(TSkyPositionRec& position, DynamicalTime instant) {
  long double dPsi;
  long double eps;
  NutationAndObliquity(dPsi, eps, instant);
  position.LongitudeDegrees = ReduceDegrees(position.LongitudeDegrees + dPsi);
  const long double lambda = position.LongitudeDegrees;
  const long double beta = position.LatitudeDegrees;
  position.RightAscensionDegrees = ArcTanQuadrantDegrees(
      SinDegrees(lambda) * CosDegrees(eps) - TanDegrees(beta) * SinDegrees(eps), CosDegrees(lambda));
  position.DeclinationDegrees = ArcSineDegrees(SinDegrees(beta) * CosDegrees(eps) +
                                        CosDegrees(beta) * SinDegrees(eps) * SinDegrees(lambda));
}

void ApparentSun(TSkyPositionRec& position, DynamicalTime instant) {
  EclipticSun(position, instant);
  EclipticToApparentEquatorial(position, instant);
}

void ApparentMoon(TSkyPositionRec& position, DynamicalTime instant) {
  EclipticMoon(position, instant);
  EclipticToApparentEquatorial(position, instant);
}

void EclipticSun(TSkyPositionRec& position, DynamicalTime instant) {
  position = TSkyPositionRec{};
  long double L;
  long double B;
  long double R;
  EarthHeliocentric(instant, L, B, R);
  long double lambda = L + 180.0L;
  long double beta = -B;
  const long double T = (detail::JulianDayOf(instant.Days()) - detail::kJ2000) / 365250.0L * 10.0L;
  const long double lambdaPrime = lambda - 1.397L * T - 0.00031L * T * T;
  // The geocentric FK5 step, on top of the heliocentric one inside EarthHeliocentric.
  lambda -= 0.09033L / 3600.0L;
  beta += 0.03916L / 3600.0L * (CosDegrees(lambdaPrime) - SinDegrees(lambdaPrime));
  lambda -= 20.4898L / 3600.0L / R;  // aberration
  position.LongitudeDegrees = ReduceDegrees(lambda);
  position.LatitudeDegrees = beta;
  position.DistanceKm = R * kAstronomicalUnitKm;
}

void EclipticMoon(TSkyPositionRec& position, DynamicalTime instant) {
  position = TSkyPositionRec{};
  const long double T = detail::JulianCenturiesOf(instant.Days());
  const long double T2 = T * T;
  const long double T3 = T2 * T;
  const long double T4 = T3 * T;
  const long double Lp = 218.3164591L + 481267.88134236L * T - 0.0013268L * T2 + T3 / 538841.0L - T4 / 65194000.0L;
  const long double D = 297.8502042L + 445267.1115168L * T - 0.00163L * T2 + T3 / 545868.0L - T4 / 113065000.0L;
  const long double M = 357.5291092L + 35999.0502909L * T - 0.0001536L * T2 + T3 / 24490000.0L;
  const long double Mp = 134.9634114L + 477198.8676313L * T + 0.008997L * T2 + T3 / 69699.0L - T4 / 14712000.0L;
  const long double F = 93.2720993L + 483202.0175273L * T - 0.0034029L * T2 - T3 / 3526000.0L + T4 / 863310000.0L;
  const long double A1 = 119.75L + 131.849L * T;
  const long double A2 = 53.09L + 479264.29L * T;
  const long double A3 = 313.45L + 481266.484L * T;
  const long double E = 1.0L - 0.002516L * T - 0.0000074L * T2;

  // The rows in double and half turns (see RowArgument); the sums in extended precision.
  const double args[4] = {HalfTurnsOfDegrees(D), HalfTurnsOfDegrees(M), HalfTurnsOfDegrees(Mp), HalfTurnsOfDegrees(F)};
  const double e = static_cast<double>(E);
  double rowsR = 0.0;
  double rowsL = 0.0;
  for (int row = 0; row < kMoonRowCount; ++row) {
    const double a = RowArgument(kMoonLongitudeDistanceMultipliers[row], args);
    const double factor = EccentricityFactor(kMoonLongitudeDistanceMultipliers[row][1], e);
    rowsR += kMoonDistanceCoefficients[row] * detail::CosHalfTurns(a) * factor;
    rowsL += kMoonLongitudeCoefficients[row] * detail::SinHalfTurns(a) * factor;
  }
  double rowsB = 0.0;
  for (int row = 0; row < kMoonRowCount; ++row) {
    const double a = RowArgument(kMoonLatitudeMultipliers[row], args);
    const double factor = EccentricityFactor(kMoonLatitudeMultipliers[row][1], e);
    rowsB += kMoonLatitudeCoefficients[row] * detail::SinHalfTurns(a) * factor;
  }
  long double sumR = rowsR;
  long double sumL = rowsL;
  long double sumB = rowsB;
  sumL += 3958.0L * SinDegrees(A1) + 1962.0L * SinDegrees(Lp - F) + 318.0L * SinDegrees(A2);
  sumB += -2235.0L * SinDegrees(Lp) + 382.0L * SinDegrees(A3) + 175.0L * SinDegrees(A1 - F) +
          175.0L * SinDegrees(A1 + F) + 127.0L * SinDegrees(Lp - Mp) - 115.0L * SinDegrees(Lp + Mp);

  position.LongitudeDegrees = Lp + sumL / 1000000.0L;
  position.LatitudeDegrees = sumB / 1000000.0L;
  position.DistanceKm = 385000.56L + sumR / 1000.0L;
}

}  // namespace astronomy
