#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "AstroTestSupport.h"
#include "astronomy/DeltaT.h"
#include "astronomy/AngleHelpers.h"
#include "astronomy/MoonPhases.h"
#include "astronomy/SkyPosition.h"

using namespace astronomy;
using namespace astrotest;

namespace {

// The distance of an age from 0 around the lunation.
double AgeFromConjunction(long double age) {
  const double a = static_cast<double>(age);
  return std::min(a, static_cast<double>(kSynodicMonth) - a);
}

}  // namespace

TEST(MoonPhases, PrincipalPhases2000To2030AgreeWithEphemWithinTwoMinutes) {
  const auto lines = FixtureLines("ephem_moon_phases.txt");
  ASSERT_GT(lines.size(), 1500u);
  double worst = 0;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    int phase;
    std::string text;
    double reference;
    in >> phase >> text >> reference;
    const UniversalTime ours = Found(MoonPhaseAfter(static_cast<TMoonPhase>(phase), UniversalTime(reference - 3.0)));
    worst = std::max(worst, std::fabs(ours.Days() - reference));
    ASSERT_NEAR(ours.Days(), reference, 2 * kMinute) << line << " ours " << DateTimeText(ours);
    // The search back finds the same instant.
    ASSERT_EQ(Found(MoonPhaseBefore(static_cast<TMoonPhase>(phase), UniversalTime(reference + 3.0))), ours) << line;
  }
  RecordProperty("worst_seconds", static_cast<int>(worst * 86400));
}

TEST(MoonPhases, EightPhasesFollowEachOtherAtTheirAges) {
  UniversalTime newMoon = Found(MoonPhaseAfter(0, At(2008, 1, 1)));
  for (int lunation = 0; lunation < 13; ++lunation) {
    UniversalTime previous = newMoon;
    for (TMoonPhase n = 1; n < 8; ++n) {
      const UniversalTime t = Found(MoonPhaseAfter(n, newMoon));
      EXPECT_GT(t, previous) << DateTimeText(newMoon) << " phase " << int(n);
      previous = t;
      if (n % 2 == 1) {  // the intermediate phases are where the age is n eighths
        EXPECT_NEAR(static_cast<double>(LunarAgeDays(t)), n * 29.530589 / 8, 1e-6) << int(n);
      }
    }
    const UniversalTime next = Found(MoonPhaseAfter(0, newMoon + 1));
    EXPECT_GT(next, previous);
    EXPECT_NEAR(next - newMoon, 29.53, 0.3);
    newMoon = next;
  }
}

TEST(MoonPhases, SearchesAcceptAnInstantEqualToThePhase) {
  const UniversalTime newMoon = Found(MoonPhaseAfter(0, At(2008, 2, 1)));
  EXPECT_EQ(DateTimeText(newMoon).substr(0, 16), DateTimeText(At(2008, 2, 7, 3, 44)).substr(0, 16));
  EXPECT_EQ(Found(MoonPhaseBefore(0, newMoon)), newMoon);
  EXPECT_EQ(Found(MoonPhaseAfter(0, newMoon)), newMoon);
  // Just after it: the same new moon before, the next one after.
  EXPECT_EQ(Found(MoonPhaseBefore(0, newMoon + kMinute)), newMoon);
  EXPECT_NEAR(Found(MoonPhaseAfter(0, newMoon + kMinute)) - newMoon, 29.5, 0.3);
  // Just before it: the previous one before.
  EXPECT_NEAR(newMoon - Found(MoonPhaseBefore(0, newMoon - kMinute)), 29.5, 0.3);
}

// Every phase, the iterated ones included: a search from the instant a search found gives that
// instant back, never the phase a lunation before or after it.
TEST(MoonPhases, EveryPhaseIsFoundAgainFromItsOwnInstant) {
  for (TMoonPhase n = 0; n < 8; ++n) {
    UniversalTime t = At(2021, 1, 1);
    for (int lunation = 0; lunation < 13; ++lunation) {
      t = Found(MoonPhaseAfter(n, t));
      ASSERT_EQ(Found(MoonPhaseAfter(n, t)), t) << int(n) << " " << DateTimeText(t);
      ASSERT_EQ(Found(MoonPhaseBefore(n, t)), t) << int(n) << " " << DateTimeText(t);
      // From anywhere in the days around it, the same instant to the last bit.
      ASSERT_EQ(Found(MoonPhaseAfter(n, t - 3.7)), t) << int(n) << " " << DateTimeText(t);
      ASSERT_EQ(Found(MoonPhaseBefore(n, t + 2.3)), t) << int(n) << " " << DateTimeText(t);
      t += 1.0;
    }
  }
}

TEST(MoonPhases, InvalidPhasesAndInstantsAreRefused) {
  const UniversalTime x = At(2008, 2, 1);
  EXPECT_EQ(PrincipalPhaseTime(3, x).Status, SolverStatus::InvalidInput);
  EXPECT_EQ(PrincipalPhaseTime(8, x).Status, SolverStatus::InvalidInput);
  EXPECT_EQ(MoonPhaseAfter(9, x).Status, SolverStatus::InvalidInput);
  EXPECT_EQ(MoonPhaseBefore(255, x).Status, SolverStatus::InvalidInput);
  EXPECT_EQ(MoonPhaseTime(8, x).Status, SolverStatus::InvalidInput);
  // An instant no search can work from is refused too, never an endless loop or a NaN.
  const UniversalTime notANumber(std::nan(""));
  for (TMoonPhase phase : {0, 1}) {
    EXPECT_EQ(MoonPhaseAfter(phase, notANumber).Status, SolverStatus::InvalidInput) << int(phase);
    EXPECT_EQ(MoonPhaseTime(phase, notANumber).Status, SolverStatus::InvalidInput) << int(phase);
  }
  // Where a failure must reach the user, it carries the program's message.
  try {
    (void)MoonPhaseAfter(9, x).ValueOrThrow();
    ADD_FAILURE() << "nothing raised";
  } catch (const core::E_OutOfAlgorithmRange& e) {
    EXPECT_STREQ(e.what(), "No TDateTime possible");
  }
}

namespace {

// The intermediate phases the plain way: the age from the apparent Moon and Sun, one step from
// the instant to pick the occurrence, then from its lunation's mean phase steps of the whole
// age difference until it is below 1e-7 day. Some ten positions of both bodies a phase.
long double PlainAge(double dynamical) {
  TSkyPositionRec moon, sun;
  ApparentMoon(moon, DynamicalTime(dynamical));
  ApparentSun(sun, DynamicalTime(dynamical));
  return ReduceDegrees(moon.LongitudeDegrees - sun.LongitudeDegrees) / 360.0L * kSynodicMonth;
}

long double PlainStep(double dynamical, long double target) {
  long double d = PlainAge(dynamical) - target;
  if (d > kHalfSynodicMonth) d -= kSynodicMonth;
  return d;
}

double PlainIntermediatePhaseTime(TMoonPhase n, double instant) {
  const long double target = n * kSynodicMonth / 8;
  double t = UniversalToDynamical(UniversalTime(instant)).Days();
  t = static_cast<double>(t - PlainStep(t, target));
  const long double k = std::nearbyint((t + 2415018.5L - 2451550.09765L) / 29.530588853L - n / 8.0L) + n / 8.0L;
  const long double T = k / 1236.85L;
  const long double jde = 2451550.09765L + 29.530588853L * k + 0.0001337L * T * T - 0.00000015L * T * T * T +
                          0.00000000073L * T * T * T * T;
  t = static_cast<double>(jde - 2415018.5L);
  for (int i = 0; i < 100; ++i) {
    const long double d = PlainStep(t, target);
    t = static_cast<double>(t - d);
    if (std::fabs(d) < 1e-7L) break;
  }
  return DynamicalToUniversal(DynamicalTime(t)).Days();
}

// The first phase at or after x: probes 28 days apart from x - 28 on.
double PlainIntermediatePhaseAfter(TMoonPhase n, double x) {
  double candidate = x - 28;
  for (double probe = x - 28; candidate < x; probe += 28) candidate = PlainIntermediatePhaseTime(n, probe);
  return candidate;
}

}  // namespace

// The searches for the phases between the principal ones take the occurrence the plain way
// picks from every instant (a day apart through a year, and a few instants over eight
// millennia), and its instant within a second.
TEST(MoonPhases, IntermediatePhasesAgreeWithThePlainIterationWithinASecond) {
  double worst = 0;
  auto check = [&worst](TMoonPhase n, double x) {
    const double plain = PlainIntermediatePhaseTime(n, x);
    const double ours = Found(MoonPhaseTime(n, UniversalTime(x))).Days();
    ASSERT_NEAR(ours, plain, kSecond) << int(n) << " from " << DateTimeText(x) << " ours " << DateTimeText(ours);
    const double plainAfter = PlainIntermediatePhaseAfter(n, x);
    const double after = Found(MoonPhaseAfter(n, UniversalTime(x))).Days();
    ASSERT_NEAR(after, plainAfter, kSecond) << int(n) << " from " << DateTimeText(x) << " ours " << DateTimeText(after);
    worst = std::max({worst, std::fabs(ours - plain), std::fabs(after - plainAfter)});
  };
  for (TMoonPhase n = 1; n < 8; n += 2) {
    for (double x = DaysAt(2023, 1, 1); x < DaysAt(2024, 1, 1); x += 1.0) check(n, x);
    // About 3000 BC to AD 5000.
    for (double x = -1800000; x < 1100000; x += 97531) check(n, x);
  }
  EXPECT_LT(worst, 0.01 * kSecond);
}

TEST(LunarAgeDays, ZeroAtConjunctionAndAFullLunationJustBefore) {
  const UniversalTime newMoon = Found(MoonPhaseAfter(0, At(2010, 6, 1)));
  // The mean-cycle formula and the series agree on the conjunction within a minute.
  EXPECT_LT(AgeFromConjunction(LunarAgeDays(newMoon)), 0.001);
  const UniversalTime next = Found(MoonPhaseAfter(0, newMoon + 1));
  EXPECT_GT(LunarAgeDays(next - 0.01), 29.5);
  EXPECT_LT(LunarAgeDays(next - 0.01), kSynodicMonth);
  EXPECT_LT(LunarAgeDays(next + 0.01), 0.05);
  for (UniversalTime t = At(2000, 1, 1); t < At(2030, 1, 1); t += 17.3) {
    const long double age = LunarAgeDays(t);
    ASSERT_GE(age, 0.0L);
    ASSERT_LT(age, kSynodicMonth);
  }
}

TEST(Distances, SunAndMoonAtKnownInstants) {
  EXPECT_NEAR(static_cast<double>(EarthSunDistanceAU(At(2008, 1, 3))), 0.98328, 0.00001);
  EXPECT_NEAR(static_cast<double>(EarthMoonDistanceKm(At(2008, 2, 1))), 404100, 10);
}

TEST(LunarApsides, ApogeeOfTheWorkedExampleOf1988October) {
  // Published: apogee at JDE 2447442.3543 (1988 October 7, 20:30 TD), 406 783 km.
  const double tt = 2447442.3543 - 2415018.5;
  EXPECT_NEAR(LunarApsisTime(true, At(1988, 10, 1)).Days(), DynamicalToUniversal(DynamicalTime(tt)).Days(), kMinute);
}

TEST(LunarApsides, AfterSearchesFindTheNearestExtremeOfTheDistance) {
  // Probing in steps of 28 days would step over this one (the anomalistic month is shorter).
  EXPECT_NEAR(Found(PerigeeAfter(At(2020, 1, 1))).Days(), DaysAt(2020, 1, 13, 20, 20), 15 * kMinute);
  UniversalTime t = At(2020, 1, 1);
  for (int i = 0; i < 14; ++i) {
    const UniversalTime perigee = Found(PerigeeAfter(t));
    const UniversalTime apogee = Found(ApogeeAfter(t));
    ASSERT_GE(perigee, t);
    ASSERT_GE(apogee, t);
    EXPECT_LT(perigee - t, 28.0);
    EXPECT_LT(apogee - t, 28.0);
    // Within the hour of the true extremes of the distance.
    EXPECT_LT(EarthMoonDistanceKm(perigee), EarthMoonDistanceKm(perigee - 0.05));
    EXPECT_LT(EarthMoonDistanceKm(perigee), EarthMoonDistanceKm(perigee + 0.05));
    EXPECT_GT(EarthMoonDistanceKm(apogee), EarthMoonDistanceKm(apogee - 0.05));
    EXPECT_GT(EarthMoonDistanceKm(apogee), EarthMoonDistanceKm(apogee + 0.05));
    // At a perigee, that perigee; just after it, the next one.
    EXPECT_EQ(Found(PerigeeAfter(perigee)), perigee);
    EXPECT_NEAR(Found(PerigeeAfter(perigee + kMinute)) - perigee, 27.55, 2.5);
    t = perigee + 3.0;
  }
}

TEST(EarthApsides, TrueInstantsOfTheEarthSunDistance) {
  // Perihelion 2009: 4 January near 15:30 UT (the mean orbit alone says 3 January 08:14).
  const UniversalTime perihelion = Found(PerihelionAfter(At(2009, 1, 1)));
  EXPECT_NEAR(perihelion.Days(), DaysAt(2009, 1, 4, 15, 30), 5 * kMinute) << DateTimeText(perihelion);
  EXPECT_LT(EarthSunDistanceAU(perihelion), EarthSunDistanceAU(perihelion - 0.1));
  EXPECT_LT(EarthSunDistanceAU(perihelion), EarthSunDistanceAU(perihelion + 0.1));
  // After the year's perihelion: next year's (2010: 3 January).
  const UniversalTime next = Found(PerihelionAfter(perihelion + kMinute));
  EXPECT_EQ(DateText(next), "2010-01-03");
  EXPECT_EQ(Found(PerihelionAfter(perihelion)), perihelion);
  const UniversalTime aphelion = Found(AphelionAfter(At(2009, 1, 1)));
  EXPECT_NEAR(aphelion.Days(), DaysAt(2009, 7, 4, 1, 40), 5 * kMinute) << DateTimeText(aphelion);
  EXPECT_GT(EarthSunDistanceAU(aphelion), EarthSunDistanceAU(aphelion - 0.1));
  EXPECT_GT(EarthSunDistanceAU(aphelion), EarthSunDistanceAU(aphelion + 0.1));
}
