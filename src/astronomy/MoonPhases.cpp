#include "astronomy/MoonPhases.h"

#include <cmath>
#include <cstdint>
#include <iterator>

#include "astronomy/AngleHelpers.h"
#include "astronomy/AstroTimeBase.h"
#include "astronomy/DeltaT.h"
#include "astronomy/GoldenSection.h"
#include "astronomy/SkyPosition.h"
#include "astronomy/Vsop87.h"

namespace astronomy {
namespace {

#include "astronomy/tables/LunarApsisTerms.inc"

static_assert(std::size(kPerigeeCoefficients) == kPerigeeRowCount);
static_assert(std::size(kApogeeCoefficients) == kApogeeRowCount);

using core::TDateTime;

// Searches step from lunation to lunation (or year to year); none needs more than a handful of
// steps, so a search that has not ended after this many was given an impossible instant.
constexpr int kPhaseSearchStepCap = 16;
constexpr int kPhaseIterationCap = 60;

// Corrections of the principal phases: multipliers of M', M, F, Omega, the power of E, and the
// coefficients for the new moon, the full moon and the quarters (days).
struct PhaseTerm {
  std::int8_t mPrime, m, f, omega, ePower;
  double newMoon, fullMoon, quarter;
};
constexpr PhaseTerm kPhaseTerms[] = {
    {1, 0, 0, 0, 0, -0.40720, -0.40614, -0.62801},
    {0, 1, 0, 0, 1, +0.17241, +0.17302, +0.17172},
    {1, 1, 0, 0, 1, -0.00514, -0.00515, -0.01183},
    {2, 0, 0, 0, 0, +0.01608, +0.01614, +0.00862},
    {0, 0, 2, 0, 0, +0.01039, +0.01043, +0.00804},
    {1, -1, 0, 0, 1, +0.00739, +0.00734, +0.00454},
    {0, 2, 0, 0, 2, +0.00208, +0.00209, +0.00204},
    {1, 0, -2, 0, 0, -0.00111, -0.00111, -0.00180},
    {1, 0, 2, 0, 0, -0.00057, -0.00057, -0.00070},
    {3, 0, 0, 0, 0, -0.00042, -0.00042, -0.00040},
    {2, -1, 0, 0, 1, -0.00024, -0.00024, -0.00034},
    {0, 1, 2, 0, 1, +0.00042, +0.00042, +0.00032},
    {0, 1, -2, 0, 1, +0.00038, +0.00038, +0.00032},
    {1, 2, 0, 0, 0, -0.00007, -0.00007, 0.0},
    {1, 2, 0, 0, 2, 0.0, 0.0, -0.00028},
    {2, 1, 0, 0, 1, +0.00056, +0.00056, +0.00027},
    {0, 0, 0, 1, 0, -0.00017, -0.00017, -0.00017},
    {1, -1, -2, 0, 0, -0.00002, -0.00002, -0.00005},
    {2, 0, 2, 0, 0, +0.00003, +0.00003, +0.00004},
    {1, 1, 2, 0, 0, -0.00003, -0.00003, -0.00004},
    {1, -2, 0, 0, 0, 0.0, 0.0, +0.00004},
    {1, 1, -2, 0, 0, +0.00003, +0.00003, +0.00003},
    {0, 3, 0, 0, 0, +0.00004, +0.00004, +0.00003},
    {2, 0, -2, 0, 0, +0.00004, +0.00004, +0.00002},
    {1, -1, 2, 0, 0, +0.00003, +0.00003, +0.00002},
    {3, 1, 0, 0, 0, -0.00002, -0.00002, -0.00002},
    {4, 0, 0, 0, 0, +0.00002, +0.00002, 0.0},
};

// The planetary arguments of the principal phases: A = a0 + a1 k + a2 T^2, and the coefficient.
struct PlanetaryTerm {
  double a0, a1, a2, coefficient;
};
constexpr PlanetaryTerm kPlanetaryTerms[] = {
    {299.77, 0.107408, -0.009173, 0.000325}, {251.88, 0.016321, 0, 0.000165},
    {251.83, 26.651886, 0, 0.000164},        {349.42, 36.412478, 0, 0.000126},
    {84.66, 18.206239, 0, 0.000110},         {141.74, 53.303771, 0, 0.000062},
    {207.14, 2.453732, 0, 0.000060},         {154.84, 7.30686, 0, 0.000056},
    {34.52, 27.261239, 0, 0.000047},         {207.19, 0.121824, 0, 0.000042},
    {291.34, 1.844379, 0, 0.000040},         {161.72, 24.198154, 0, 0.000037},
    {239.56, 25.513099, 0, 0.000035},        {331.55, 3.592518, 0, 0.000023},
};

// The clock instant of a Julian Ephemeris Day.
UniversalTime ClockTimeOfJDE(long double jde) { return DynamicalToUniversal(detail::DynamicalTimeOfJDE(jde)); }

// An instant moved by a number of days given in extended precision, rounded once.
DynamicalTime Moved(DynamicalTime t, long double days) {
  return DynamicalTime(static_cast<TDateTime>(t.Days() + days));
}

// The Moon's age at an instant of dynamical time. The nutation in longitude, which both
// apparent longitudes add, drops out of their difference.
long double AgeAtDynamical(DynamicalTime dynamical) {
  TSkyPositionRec moon;
  TSkyPositionRec sun;
  EclipticMoon(moon, dynamical);
  EclipticSun(sun, dynamical);
  return ReduceDegrees(moon.LongitudeDegrees - ReduceDegrees(sun.LongitudeDegrees)) / 360.0L * kSynodicMonth;
}

// The Moon's age from the mean elongation and the largest periodic terms of the Moon's and the
// Sun's longitudes, with its rate (days of age per day). Against the full series the age is
// within 0.03 day and the rate within 0.4 per cent from 3000 BC to AD 5000 (checked in the tests
// through the searches that rely on it): cheap enough to pick and approach an occurrence, never
// the answer itself.
struct AgeModel {
  long double age;  // [0, kSynodicMonth)
  long double rate;
};
AgeModel ModelAgeAtDynamical(DynamicalTime dynamical) {
  // Coefficients (degrees) and multipliers of D, M, M', F: the Moon's terms of 0.02 degree and
  // more, the Sun's equation of centre folded into the terms of M and 2M.
  struct Term {
    double coefficient;
    int d, m, mPrime, f;
  };
  static constexpr Term kTerms[] = {
      {6.288774, 0, 0, 1, 0},   {1.274027, 2, 0, -1, 0},  {0.658314, 2, 0, 0, 0},   {0.213618, 0, 0, 2, 0},
      {-2.099718, 0, 1, 0, 0},  {-0.114332, 0, 0, 0, 2},  {0.058793, 2, 0, -2, 0},  {0.057066, 2, -1, -1, 0},
      {0.053322, 2, 0, 1, 0},   {0.045758, 2, -1, 0, 0},  {-0.040923, 0, 1, -1, 0}, {-0.034720, 1, 0, 0, 0},
      {-0.030383, 0, 1, 1, 0},  {-0.019993, 0, 2, 0, 0},
  };
  constexpr double kRadiansPerDegree = 0.017453292519943295;
  const double T = static_cast<double>(detail::JulianCenturiesOf(dynamical.Days()));
  const double T2 = T * T;
  const double T3 = T2 * T;
  const double T4 = T3 * T;
  // The mean arguments of the Moon's series (degrees) and their rates (degrees per day).
  const double args[4] = {
      297.8502042 + 445267.1115168 * T - 0.00163 * T2 + T3 / 545868.0 - T4 / 113065000.0,
      357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000.0,
      134.9634114 + 477198.8676313 * T + 0.008997 * T2 + T3 / 69699.0 - T4 / 14712000.0,
      93.2720993 + 483202.0175273 * T - 0.0034029 * T2 - T3 / 3526000.0 + T4 / 863310000.0,
  };
  constexpr double kRates[4] = {445267.1115168 / 36525.0, 35999.0502909 / 36525.0, 477198.8676313 / 36525.0,
                                483202.0175273 / 36525.0};
  double elongation = args[0];
  double rate = kRates[0];
  for (const Term& t : kTerms) {
    const double a = (t.d * args[0] + t.m * args[1] + t.mPrime * args[2] + t.f * args[3]) * kRadiansPerDegree;
    elongation += t.coefficient * std::sin(a);
    rate += t.coefficient * std::cos(a) * (t.d * kRates[0] + t.m * kRates[1] + t.mPrime * kRates[2] + t.f * kRates[3]) *
            kRadiansPerDegree;
  }
  return {ReduceDegrees(elongation) / 360.0L * kSynodicMonth, rate / 360.0L * kSynodicMonth};
}

// Probes from x - step on in steps of step until next(probe) lies at or beyond x: the first
// result at or after x for a positive step, the last at or before x for a negative one. The
// step must be shorter than the cycle, so that no occurrence is stepped over. A failure of
// next() ends the search with its status.
template <class Next>
SolverResult<UniversalTime> SearchFrom(UniversalTime x, double step, Next next) {
  if (!std::isfinite(x.Days())) return Failed<UniversalTime>(SolverStatus::InvalidInput);
  UniversalTime probe = x - step;
  UniversalTime candidate = x - step;
  for (int steps = 0; step > 0 ? candidate < x : candidate > x; ++steps) {
    if (steps == kPhaseSearchStepCap || std::isnan(candidate.Days()))
      return Failed<UniversalTime>(SolverStatus::NoConvergence);
    const SolverResult<UniversalTime> found = next(probe);
    if (!found.Ok()) return found;
    candidate = found.Value;
    probe += step;
  }
  return Solved(candidate);
}

// The sum of the periodic terms of the perigee or the apogee.
template <std::size_t N>
long double ApsisCorrection(const std::int8_t (&multipliers)[N][3], const std::int32_t (&coefficients)[N][2],
                            long double D, long double F, long double M, long double T) {
  long double S = 0.0L;
  for (std::size_t i = 0; i < N; ++i) {
    const auto& m = multipliers[i];
    S += SinDegrees(m[0] * D + m[1] * F + m[2] * M) * (coefficients[i][0] * 0.0001L + coefficients[i][1] * 0.00001L * T);
  }
  return S;
}

// The extreme of the Earth-Sun distance within a few days of an instant (dynamical time): the
// minimum, or the maximum when largest is set. The distance has a single extreme there (the
// yearly curvature outweighs the monthly wobble of the Earth about the Earth-Moon centre), so
// a golden-section search finds it.
DynamicalTime EarthDistanceExtreme(DynamicalTime centre, bool largest) {
  auto value = [largest](TDateTime t) {
    TVSOPEarth earth;
    earth.SetDate(DynamicalTime(t));
    const long double r = earth.Radius();
    return largest ? -r : r;
  };
  constexpr double kHalfWindow = 4.0;  // days; the mean orbit's instant is at most 1.6 days off
  // 45 steps shrink the window below a tenth of a second.
  return DynamicalTime(
      detail::GoldenSectionMinimum(centre.Days() - kHalfWindow, centre.Days() + kHalfWindow, 45, value));
}

// The mean phase of lunation k (k = 0 the new moon of 6 January 2000; phase n adds n / 8).
long double MeanPhaseJDE(long double k) {
  const long double T = k / 1236.85L;
  const long double T2 = T * T;
  const long double T3 = T2 * T;
  const long double T4 = T3 * T;
  return 2451550.09765L + 29.530588853L * k + 0.0001337L * T2 - 0.00000015L * T3 + 0.00000000073L * T4;
}

// Where an instant (dynamical time) lies among the mean phases n of the lunations: whole numbers
// at the mean phases; the nearest whole number, plus n / 8, is the lunation number.
long double MeanPhasePosition(int phase, DynamicalTime dynamical) {
  return (detail::JulianDayOf(dynamical.Days()) - 2451550.09765L) / 29.530588853L - phase / 8.0L;
}

// The difference of an age from `target`, the step of the age iteration: only a difference above
// half a month is folded, so a large negative one moves forward into the current lunation's
// occurrence.
long double AgeStep(long double age, long double target) {
  long double d = age - target;
  if (d > kHalfSynodicMonth) d -= kSynodicMonth;
  return d;
}
long double AgeStep(DynamicalTime dynamical, long double target) {
  return AgeStep(AgeAtDynamical(dynamical), target);
}

// The model's age, and the instant it gives for a phase, are this close to the full series'
// (days): the largest differences found are under 0.04 day.
constexpr long double kAgeModelMargin = 0.25L;

long double IntermediateTarget(TMoonPhase phase) { return phase * kSynodicMonth / 8.0L; }

// An occurrence of an intermediate phase: its lunation number (with the phase's eighths) and the
// instant (dynamical time) at which the model's age reaches the phase, within the model's
// margin of the true one.
struct IntermediateOccurrence {
  long double lunation;
  DynamicalTime modelInstant;
};

// The occurrence that the age iteration from an instant (universal time) moves to: one step of
// the iteration lands within a few days of it, and it is the lunation whose mean phase lies
// nearest there. The model's age takes that step unless it lies within the model's margin of
// a place where the step jumps by a month (the age's wrap from a full month to 0, the fold at
// half a month) or the landing point lies that near the middle between two mean phases; there
// the full series decide, so the occurrence is always the one the full series give.
IntermediateOccurrence IntermediateOccurrenceNear(TMoonPhase phase, UniversalTime universal) {
  const long double target = IntermediateTarget(phase);
  DynamicalTime t = UniversalToDynamical(universal);
  const long double modelAge = ModelAgeAtDynamical(t).age;
  const bool nearJump = modelAge < kAgeModelMargin || modelAge > kSynodicMonth - kAgeModelMargin ||
                        std::fabs(modelAge - target - kHalfSynodicMonth) < kAgeModelMargin;
  long double position = MeanPhasePosition(phase, Moved(t, -AgeStep(modelAge, target)));
  const long double fraction = position - std::floor(position);
  if (nearJump || std::fabs(fraction - 0.5L) < kAgeModelMargin / kSynodicMonth)
    position = MeanPhasePosition(phase, Moved(t, -AgeStep(t, target)));
  IntermediateOccurrence o;
  o.lunation = std::nearbyint(position) + phase / 8.0L;
  // Newton's steps on the model from the mean phase (at most a day off) to the model's instant.
  t = detail::DynamicalTimeOfJDE(MeanPhaseJDE(o.lunation));
  for (int i = 0; i < 3; ++i) {
    const AgeModel m = ModelAgeAtDynamical(t);
    t = Moved(t, -AgeStep(m.age, target) / m.rate);
  }
  o.modelInstant = t;
  return o;
}

// The instant (universal time) of an occurrence from the full series: Newton's steps from the
// model's instant with the model's rate. Each step leaves at most 0.4 per cent of the error, so
// after a step of under 1e-6 day the instant is within 1e-8 day (a millisecond). The steps start
// from the lunation's own model instant, so every probe of one lunation gives the same instant
// to the last bit (the searches accept an instant equal to the one asked from).
SolverResult<UniversalTime> IntermediatePhaseOfOccurrence(TMoonPhase phase, const IntermediateOccurrence& o) {
  const long double target = IntermediateTarget(phase);
  DynamicalTime t = o.modelInstant;
  for (int i = 0;; ++i) {
    if (i == kPhaseIterationCap || !std::isfinite(t.Days())) return Failed<UniversalTime>(SolverStatus::NoConvergence);
    const long double d = AgeStep(t, target);
    t = Moved(t, -d / ModelAgeAtDynamical(t).rate);
    if (std::fabs(d) < 1e-6L) break;
  }
  return Solved(DynamicalToUniversal(t));
}

// A candidate of the searches for an intermediate phase: the model's instant where that is so
// far on the probe's side of the searched instant x that the true one lies there as well (the
// search passes over it), else the true instant.
SolverResult<UniversalTime> IntermediateCandidate(TMoonPhase phase, UniversalTime probe, UniversalTime x,
                                                  bool forward) {
  const IntermediateOccurrence o = IntermediateOccurrenceNear(phase, probe);
  const UniversalTime estimate = DynamicalToUniversal(o.modelInstant);
  if (forward ? estimate.Days() < x.Days() - kAgeModelMargin : estimate.Days() > x.Days() + kAgeModelMargin)
    return Solved(estimate);
  return IntermediatePhaseOfOccurrence(phase, o);
}

}  // namespace

LunationArgumentsRec LunationArguments(int phase, UniversalTime instant) {
  LunationArgumentsRec r;
  const long double Td = (static_cast<long double>(instant.Days()) - detail::kEpoch2000) / 36525.0L;
  r.k = std::nearbyint(Td * 1236.85L) + phase / 8.0L;
  const long double k = r.k;
  const long double T = k / 1236.85L;
  const long double T2 = T * T;
  const long double T3 = T2 * T;
  const long double T4 = T3 * T;
  r.JDE = MeanPhaseJDE(k);
  r.M = 2.5534L + 29.10535669L * k - 0.0000218L * T2 - 0.00000011L * T3;
  r.MPrime = 201.5643L + 385.81693528L * k + 0.0107438L * T2 + 0.00001239L * T3 - 0.000000058L * T4;
  r.F = 160.7108L + 390.67050274L * k - 0.0016341L * T2 - 0.00000227L * T3 + 0.000000011L * T4;
  r.Omega = 124.7746L - 1.5637558L * k + 0.0020691L * T2 + 0.00000215L * T3;
  // The eccentricity factor from the lunation's own T, so that every probe of one lunation gives
  // bit for bit the same instant (the searches accept an instant equal to the one asked from).
  r.E = 1.0L - 0.002516L * T - 0.0000074L * T2;
  return r;
}

SolverResult<UniversalTime> PrincipalPhaseTime(TMoonPhase phase, UniversalTime instant) {
  if ((phase != 0 && phase != 2 && phase != 4 && phase != 6) || !std::isfinite(instant.Days()))
    return Failed<UniversalTime>(SolverStatus::InvalidInput);
  const LunationArgumentsRec a = LunationArguments(phase, instant);
  const long double E = a.E;
  long double C = 0.0L;
  for (const PhaseTerm& t : kPhaseTerms) {
    const double coefficient = phase == 0 ? t.newMoon : (phase == 4 ? t.fullMoon : t.quarter);
    if (coefficient == 0.0) continue;
    const long double e = t.ePower == 1 ? E : (t.ePower == 2 ? E * E : 1.0L);
    C += coefficient * e * SinDegrees(t.mPrime * a.MPrime + t.m * a.M + t.f * a.F + t.omega * a.Omega);
  }
  if (phase == 2 || phase == 6) {
    const long double W = 0.00306L - 0.00038L * E * CosDegrees(a.M) + 0.00026L * CosDegrees(a.MPrime) -
                          0.00002L * CosDegrees(a.MPrime - a.M) + 0.00002L * CosDegrees(a.MPrime + a.M) +
                          0.00002L * CosDegrees(2.0L * a.F);
    C += phase == 2 ? W : -W;
  }
  const long double T = a.k / 1236.85L;
  long double P = 0.0L;
  for (const PlanetaryTerm& t : kPlanetaryTerms) P += t.coefficient * SinDegrees(t.a0 + t.a1 * a.k + t.a2 * T * T);
  return Solved(ClockTimeOfJDE(a.JDE + C + P));
}

SolverResult<UniversalTime> IntermediatePhaseTime(TMoonPhase phase, UniversalTime instant) {
  if (!std::isfinite(instant.Days())) return Failed<UniversalTime>(SolverStatus::InvalidInput);
  return IntermediatePhaseOfOccurrence(phase, IntermediateOccurrenceNear(phase, instant));
}

SolverResult<UniversalTime> MoonPhaseTime(TMoonPhase phase, UniversalTime instant) {
  if (phase >= 8) return Failed<UniversalTime>(SolverStatus::InvalidInput);
  if (phase % 2 == 1) return IntermediatePhaseTime(phase, instant);
  return PrincipalPhaseTime(phase, instant);
}

namespace {

// The intermediate phases are dear to find exactly: the searches find exactly only the
// candidates that can be the answer.
SolverResult<UniversalTime> SearchPhase(TMoonPhase phase, UniversalTime instant, double step) {
  if (phase < 8 && phase % 2 == 1) {
    return SearchFrom(instant, step, [phase, instant, step](UniversalTime probe) {
      return IntermediateCandidate(phase, probe, instant, step > 0);
    });
  }
  return SearchFrom(instant, step, [phase](UniversalTime probe) { return MoonPhaseTime(phase, probe); });
}

}  // namespace

SolverResult<UniversalTime> MoonPhaseBefore(TMoonPhase phase, UniversalTime instant) {
  return SearchPhase(phase, instant, -28.0);
}

SolverResult<UniversalTime> MoonPhaseAfter(TMoonPhase phase, UniversalTime instant) {
  return SearchPhase(phase, instant, 28.0);
}

long double LunarAgeDays(UniversalTime instant) { return AgeAtDynamical(UniversalToDynamical(instant)); }

long double EarthSunDistanceAU(UniversalTime instant) {
  TSkyPositionRec sun;
  ApparentSun(sun, UniversalToDynamical(instant));
  return sun.DistanceKm / kAstronomicalUnitKm;
}

long double EarthMoonDistanceKm(UniversalTime instant) {
  TSkyPositionRec moon;
  ApparentMoon(moon, UniversalToDynamical(instant));
  return moon.DistanceKm;
}

UniversalTime LunarApsisTime(bool apogee, UniversalTime instant) {
  const long double days = instant.Days();
  long double k = std::nearbyint(((days - detail::kEpoch1999) / 365.25L - 0.97L) * 13.2555L);
  if (apogee) k += 0.5L;
  const long double T = k / 1325.55L;
  const long double T2 = T * T;
  const long double T3 = T2 * T;
  const long double T4 = T3 * T;
  const long double jde = 2451534.6698L + 27.55454988L * k - 0.0006886L * T2 - 0.000001098L * T3 + 0.0000000052L * T4;
  const long double D = 171.9179L + 335.9106046L * k - 0.010025L * T2 - 0.00001156L * T3 + 0.000000055L * T4;
  const long double M = 347.3477L + 27.1577721L * k - 0.0008323L * T2 - 0.000001L * T3;
  const long double F = 316.6109L + 364.5287911L * k - 0.0125131L * T2 - 0.0000148L * T3;
  const long double S = apogee ? ApsisCorrection(kApogeeMultipliers, kApogeeCoefficients, D, F, M, T)
                               : ApsisCorrection(kPerigeeMultipliers, kPerigeeCoefficients, D, F, M, T);
  return ClockTimeOfJDE(jde + S);
}

// The anomalistic month is 27.55 days: a probe step of 28 days could step over a perigee.
constexpr double kApsisProbeStep = 27.0;

SolverResult<UniversalTime> PerigeeAfter(UniversalTime instant) {
  return SearchFrom(instant, kApsisProbeStep, [](UniversalTime probe) { return Solved(LunarApsisTime(false, probe)); });
}

SolverResult<UniversalTime> ApogeeAfter(UniversalTime instant) {
  return SearchFrom(instant, kApsisProbeStep, [](UniversalTime probe) { return Solved(LunarApsisTime(true, probe)); });
}

UniversalTime EarthApsisTime(bool aphelion, UniversalTime instant) {
  const long double days = instant.Days();
  long double k = std::nearbyint(((days - detail::kEpoch2000) / 365.25L - 0.01L) * 0.99997L);
  if (aphelion) k += 0.5L;
  // The mean orbit's instant (of the Earth-Moon centre), then the Earth's own extreme near it.
  const long double meanJde = 2451547.507L + 365.2596358L * k + 0.0000000158L * k * k;
  return DynamicalToUniversal(EarthDistanceExtreme(detail::DynamicalTimeOfJDE(meanJde), aphelion));
}

SolverResult<UniversalTime> PerihelionAfter(UniversalTime instant) {
  return SearchFrom(instant, 365.25, [](UniversalTime probe) { return Solved(EarthApsisTime(false, probe)); });
}

SolverResult<UniversalTime> AphelionAfter(UniversalTime instant) {
  return SearchFrom(instant, 365.25, [](UniversalTime probe) { return Solved(EarthApsisTime(true, probe)); });
}

}  // namespace astronomy
