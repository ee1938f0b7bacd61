#include "astronomy/SolarEvents.h"

#include <algorithm>
#include <cmath>

#include "astronomy/AngleHelpers.h"
#include "astronomy/AstroTimeBase.h"
#include "astronomy/DeltaT.h"
#include "astronomy/GoldenSection.h"
#include "astronomy/MoonPhases.h"
#include "astronomy/SkyPosition.h"

namespace astronomy {
namespace {

using core::TDateTime;

// The longitude search gains a factor of 1600 per step and the sign and eclipse walks
// move a month per step: these caps are far above what any real instant needs.
constexpr int kSolarIterationCap = 60;
constexpr int kSolarSearchStepCap = 16;

long double ApparentSunLongitude(DynamicalTime dynamical) {
  TSkyPositionRec sun;
  ApparentSun(sun, dynamical);
  return sun.LongitudeDegrees;
}

// The Sun's apparent longitude from its mean orbit and equation of centre (degrees, good to
// about 0.01 degree), and its rate (degrees per day, good to 6e-4 of itself: the monthly
// wobble of the Earth about the Earth-Moon centre is what it leaves out).
struct SunEstimate {
  double longitude;
  double rate;
};
SunEstimate EstimateSun(DynamicalTime dynamical) {
  constexpr double kRadiansPerDegree = 0.017453292519943295;
  const double T = static_cast<double>(detail::JulianCenturiesOf(dynamical.Days()));
  const double L0 = 280.46646 + 36000.76983 * T + 0.0003032 * T * T;
  const double M = (357.52911 + 35999.05029 * T - 0.0001537 * T * T) * kRadiansPerDegree;
  const double c1 = 1.914602 - 0.004817 * T - 0.000014 * T * T;
  const double c2 = 0.019993 - 0.000101 * T;
  constexpr double c3 = 0.000289;
  const double centre = c1 * std::sin(M) + c2 * std::sin(2 * M) + c3 * std::sin(3 * M);
  const double omega = (125.04 - 1934.136 * T) * kRadiansPerDegree;
  // Per Julian century: the mean motion, and the equation of centre's change with M.
  const double centreRate = (c1 * std::cos(M) + 2 * c2 * std::cos(2 * M) + 3 * c3 * std::cos(3 * M)) *
                            35999.05029 * kRadiansPerDegree;
  return {L0 + centre - 0.00569 - 0.00478 * std::sin(omega), (36000.76983 + centreRate) / 36525.0};
}

// Steps month by month from the month of x (forward, or backward when step is -1) until
// accept(t) holds for the month's sign entry t.
template <class Accept>
SolverResult<UniversalTime> WalkSignEntries(UniversalTime x, int step, Accept accept) {
  if (!std::isfinite(x.Days())) return Failed<UniversalTime>(SolverStatus::InvalidInput);
  int year;
  int month;
  detail::YearMonthOf(x.Days(), year, month);
  for (int steps = 0; steps < kSolarSearchStepCap; ++steps) {
    const SolverResult<UniversalTime> t = SolarLongitudeTime(year, SignEntryTermIndex(month));
    if (!t.Ok() || accept(t.Value)) return t;
    month += step;
    if (month > 12) {
      month = 1;
      ++year;
    } else if (month < 1) {
      month = 12;
      --year;
    }
  }
  return Failed<UniversalTime>(SolverStatus::NoConvergence);
}

// Umbral and penumbral magnitudes of a lunar eclipse at its greatest phase near an instant
// (dynamical time): the Moon's least distance from the shadow's axis, from the apparent Sun and
// Moon, against the radii of the Earth's shadow enlarged by Danjon's rule, as the published
// eclipse catalogues compute them. The mean-syzygy constants decide borderline eclipses wrongly
// (2015 April 4, umbral magnitude 1.0008, came out partial).
struct LunarMagnitudes {
  long double umbral;
  long double penumbral;
};

LunarMagnitudes LunarEclipseMagnitudes(DynamicalTime nearGreatest) {
  struct Geometry {
    long double separation, moonParallax, moonRadius, sunRadius, sunParallax;
  };
  auto geometry = [](DynamicalTime t) {
    TSkyPositionRec sun;
    TSkyPositionRec moon;
    ApparentSun(sun, t);
    ApparentMoon(moon, t);
    // The shadow's axis points away from the Sun.
    const long double axisLongitude = sun.LongitudeDegrees + 180.0L;
    const long double axisLatitude = -sun.LatitudeDegrees;
    const long double cosSeparation =
        SinDegrees(moon.LatitudeDegrees) * SinDegrees(axisLatitude) +
        CosDegrees(moon.LatitudeDegrees) * CosDegrees(axisLatitude) * CosDegrees(moon.LongitudeDegrees - axisLongitude);
    const long double au = sun.DistanceKm / kAstronomicalUnitKm;
    return Geometry{RadiansToDegrees(std::acos(std::clamp(cosSeparation, -1.0L, 1.0L))),
                    ArcSineDegrees(6378.14L / moon.DistanceKm), ArcSineDegrees(1737.4L / moon.DistanceKm),
                    959.63L / 3600.0L / au, 8.794L / 3600.0L / au};
  };
  // Greatest eclipse: the least separation within a few hours of the instant (it has a single
  // minimum there); 30 steps shrink the window of 0.3 day below a second.
  const double greatest =
      detail::GoldenSectionMinimum(nearGreatest.Days() - 0.15, nearGreatest.Days() + 0.15, 30,
                                   [&](double t) { return geometry(DynamicalTime(t)).separation; });
  const Geometry g = geometry(DynamicalTime(greatest));
  // Danjon: the Earth's radius enlarged by 1/85 (with its flattening, the factor 1.01).
  const long double umbraRadius = 1.01L * g.moonParallax - g.sunRadius + g.sunParallax;
  const long double penumbraRadius = 1.01L * g.moonParallax + g.sunRadius + g.sunParallax;
  return {(umbraRadius - g.separation + g.moonRadius) / (2.0L * g.moonRadius),
          (penumbraRadius - g.separation + g.moonRadius) / (2.0L * g.moonRadius)};
}

}  // namespace

long double SignedAngleDiff(long double a, long double b) {
  const long double c = ReduceDegrees(a - b);
  return c > 180.0L ? c - 360.0L : c;
}

SolverResult<UniversalTime> SolarLongitudeTime(int year, std::uint8_t n) {
  const long double target = 15.0L * n;
  // About 21 March for the 0-degree point, then n twenty-fourths of a year on; the points of
  // January to March (n from 19) are counted from the year before so they fall in this year.
  const double guess = 80.0 + 15.218424583333333 * n;
  DynamicalTime t(guess > 365.0 ? core::EncodeDate(year - 1, 1, 1) + guess : core::EncodeDate(year, 1, 1) + guess);
  // The estimate's own instant first (within a few minutes of the true one), then Newton's
  // steps on the full apparent Sun with the estimate's rate: each step leaves at most 6e-4 of
  // the error, so after a step of under 1e-5 degree the instant is within 1e-8 degree, a
  // millisecond, far inside what the series themselves can tell.
  for (int i = 0; i < 3; ++i) {
    const SunEstimate e = EstimateSun(t);
    t += static_cast<double>(SignedAngleDiff(target, e.longitude)) / e.rate;
  }
  constexpr long double kLastStep = 1e-5L;
  for (int i = 0;; ++i) {
    if (i == kSolarIterationCap || !std::isfinite(t.Days())) return Failed<UniversalTime>(SolverStatus::NoConvergence);
    const long double d = SignedAngleDiff(target, ApparentSunLongitude(t));
    t = DynamicalTime(static_cast<TDateTime>(t.Days() + d / EstimateSun(t).rate));
    if (std::fabs(d) < kLastStep) break;
  }
  return Solved(DynamicalToUniversal(t));
}

std::uint8_t SignEntryTermIndex(int month) { return static_cast<std::uint8_t>((2 * month + 18) % 24); }

SolverResult<UniversalTime> SignEntryAfter(UniversalTime instant) {
  return WalkSignEntries(instant, 1, [instant](UniversalTime t) { return t >= instant; });
}

SolverResult<UniversalTime> SignEntryBefore(UniversalTime instant) {
  return WalkSignEntries(instant, -1, [instant](UniversalTime t) { return t < instant; });
}

TEclipseRec EclipseAtSyzygy(UniversalTime instant, bool solar) {
  const LunationArgumentsRec a = LunationArguments(solar ? 0 : 4, instant);
  const long double k = a.k;
  const long double T = k / 1236.85L;
  const long double E = a.E;
  const long double M = a.M;
  const long double Mp = a.MPrime;
  const long double F = a.F;
  const long double Omega = a.Omega;
  if (std::fabs(SinDegrees(F)) > 0.36L)
    return {TEclipseKind::None, DynamicalToUniversal(detail::DynamicalTimeOfJDE(a.JDE))};
  const long double F1 = F - 0.02665L * SinDegrees(Omega);
  const long double A1 = 299.77L + 0.107408L * k - 0.009173L * T * T;

  long double jde = a.JDE;
  jde += solar ? -0.4075L * SinDegrees(Mp) + 0.1721L * E * SinDegrees(M)
               : -0.4065L * SinDegrees(Mp) + 0.1727L * E * SinDegrees(M);
  jde += 0.0161L * SinDegrees(2 * Mp) - 0.0097L * SinDegrees(2 * F1) + 0.0073L * E * SinDegrees(Mp - M) -
         0.0050L * E * SinDegrees(Mp + M) - 0.0023L * SinDegrees(Mp - 2 * F1) + 0.0021L * E * SinDegrees(2 * M) +
         0.0012L * SinDegrees(Mp + 2 * F1) + 0.0006L * E * SinDegrees(2 * Mp + M) - 0.0004L * SinDegrees(3 * Mp) -
         0.0003L * E * SinDegrees(M + 2 * F1) + 0.0003L * SinDegrees(A1) - 0.0002L * E * SinDegrees(M - 2 * F1) -
         0.0002L * E * SinDegrees(2 * Mp - M) - 0.0002L * SinDegrees(Omega);

  const long double P = 0.2070L * E * SinDegrees(M) + 0.0024L * E * SinDegrees(2 * M) - 0.0392L * SinDegrees(Mp) +
                        0.0116L * SinDegrees(2 * Mp) - 0.0073L * E * SinDegrees(Mp + M) +
                        0.0067L * E * SinDegrees(Mp - M) + 0.0118L * SinDegrees(2 * F1);
  const long double Q = 5.2207L - 0.0048L * E * CosDegrees(M) + 0.0020L * E * CosDegrees(2 * M) -
                        0.3299L * CosDegrees(Mp) - 0.0060L * E * CosDegrees(Mp + M) + 0.0041L * E * CosDegrees(Mp - M);
  const long double W = std::fabs(CosDegrees(F1));
  const long double gamma = (P * CosDegrees(F1) + Q * SinDegrees(F1)) * (1.0L - 0.0048L * W);
  const long double u = 0.0059L + 0.0046L * E * CosDegrees(M) - 0.0182L * CosDegrees(Mp) +
                        0.0004L * CosDegrees(2 * Mp) - 0.0005L * CosDegrees(M + Mp);
  const long double absGamma = std::fabs(gamma);

  const UniversalTime syzygy = DynamicalToUniversal(detail::DynamicalTimeOfJDE(jde));
  if (solar) {
    if (absGamma < 0.9972L) {
      if (u < 0.0L) return {TEclipseKind::Total, syzygy};
      if (u > 0.0047L) return {TEclipseKind::Annular, syzygy};
      return {u < 0.00464L * std::sqrt(1.0L - gamma * gamma) ? TEclipseKind::AnnularTotal : TEclipseKind::Annular,
              syzygy};
    }
    if (absGamma > 1.5433L + u) return {TEclipseKind::None, syzygy};
    if (absGamma < 0.9972L + std::fabs(u)) return {TEclipseKind::NonCentral, syzygy};
    return {TEclipseKind::Partial, syzygy};
  }
  const LunarMagnitudes magnitudes = LunarEclipseMagnitudes(detail::DynamicalTimeOfJDE(jde));
  if (magnitudes.umbral >= 1.0L) return {TEclipseKind::Total, syzygy};
  if (magnitudes.umbral > 0.0L) return {TEclipseKind::Partial, syzygy};
  if (magnitudes.penumbral > 0.0L) return {TEclipseKind::Penumbral, syzygy};
  return {TEclipseKind::None, syzygy};
}

SolverResult<TEclipseRec> EclipseAfter(UniversalTime instant, bool solar) {
  if (!std::isfinite(instant.Days())) return Failed<TEclipseRec>(SolverStatus::InvalidInput);
  // The probes advance by 28 days, less than a lunation, from 28 days back: each probe's
  // syzygy is the same as the last one's or the next, so none is stepped over. (Stepping on
  // from the syzygy found instead would skip a full moon: the full moon of the lunation "near"
  // an instant lies up to five weeks after it.)
  UniversalTime probe = instant - 28.0;
  TEclipseRec found{TEclipseKind::None, probe};
  for (int steps = 0; found.Instant < instant; ++steps) {
    if (steps == kSolarSearchStepCap) return Failed<TEclipseRec>(SolverStatus::NoConvergence);
    found = EclipseAtSyzygy(probe, solar);
    probe += 28.0;
  }
  return Solved(found);
}

}  // namespace astronomy
