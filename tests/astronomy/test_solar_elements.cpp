// Solar elements of the 1900 epoch, the Sun's distance, the equation of time (against
// python3-ephem, generated once by data/generate_observer_reference.py) and twilight.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ObserverTestSupport.h"
#include "astronomy/SolarElements.h"

using namespace astronomy;
using observer_test::D;

namespace {


struct Result {
  long double distance = -1, twilight = -1, equation = 0;
  std::string text = "caller's text";
};

Result Compute(int status, int unit, int twilightType, long double jd, long double latitude, long double declination,
               long double hourAngleAtRise) {
  Result r;
  SunDistanceAndEquationOfTime(status, unit, twilightType, jd, latitude, declination, hourAngleAtRise, r.distance,
                               r.twilight, r.equation, r.text);
  return r;
}

constexpr long double kJ2026 = 2461041.5L;  // 1 January 2026

}  // namespace

TEST(SolarElements, AtTheEpoch) {
  long double T, T2, T3, L, omega, M, obliquity;
  SolarElements(2415020.0L, T, T2, T3, L, omega, M, obliquity);
  EXPECT_EQ(T, 0.0L);
  EXPECT_EQ(T3, 0.0L);
  EXPECT_NEAR(D(obliquity), 23.452294, 1e-12);
  EXPECT_NEAR(D(L), 279.6967, 1e-12);
  EXPECT_NEAR(D(omega), 259.1833, 1e-12);
  EXPECT_NEAR(D(M), 358.4758, 1e-12);
  // A century later: not reduced to 0..360.
  SolarElements(2415020.0L + 36525.0L, T, T2, T3, L, omega, M, obliquity);
  EXPECT_NEAR(D(T), 1.0, 1e-15);
  EXPECT_NEAR(D(L), 279.6967 + 36000.76892 + 0.0003025, 1e-9);
  EXPECT_NEAR(D(omega), 259.1833 - 1934.142 + 0.002078, 1e-9);
}

TEST(SunDistance, InEachUnit) {
  // Near aphelion (4 July 2026) and perihelion (3 January 2026).
  const Result au = Compute(0, kDistanceAstronomicalUnits, 0, kJ2026 + 184, 0, 0, 90);
  EXPECT_NEAR(D(au.distance), 1.0167, 0.0002);
  EXPECT_NEAR(D(Compute(0, kDistanceAstronomicalUnits, 0, kJ2026 + 2, 0, 0, 90).distance), 0.9833, 0.0002);
  const Result km = Compute(0, kDistanceKilometres, 0, kJ2026 + 184, 0, 0, 90);
  EXPECT_NEAR(D(km.distance), D(au.distance) * 149600000.0, 1e-3);
  EXPECT_NEAR(D(Compute(0, kDistanceMiles, 0, kJ2026 + 184, 0, 0, 90).distance), D(km.distance) * 0.6214, 1e-3);
  // At one astronomical unit, about 23455 Earth radii.
  const Result radii = Compute(0, kDistanceEarthRadii, 0, kJ2026 + 184, 0, 0, 90);
  EXPECT_NEAR(D(radii.distance / au.distance), 23455.2, 0.1);
  // An unknown unit leaves the caller's value.
  EXPECT_EQ(Compute(0, 7, 0, kJ2026, 0, 0, 90).distance, -1.0L);
}

TEST(EquationOfTime, AgreesWithEphem) {
  const auto rows = observer_test::ReadReferenceRows("observer_equation_of_time.txt");
  ASSERT_EQ(rows.size(), 4u);
  for (const auto& row : rows) {
    const Result r = Compute(kSunStatusAlwaysUp, 0, 0, std::stold(row[3]), 0, 0, 0);
    // Asked for: 30 seconds. Measured: under 3 seconds.
    EXPECT_NEAR(D(r.equation) * 3600, std::stod(row[4]) * 60, 10.0) << row[0] << "-" << row[1] << "-" << row[2];
  }
}

TEST(Twilight, LengthAndText) {
  // The equator at an equinox: the Sun sets at 90 50' and goes 6 degrees down 20.6 minutes later.
  Result r = Compute(0, 0, kTwilightCivil, kJ2026, 0, 0, 90.8333L);
  EXPECT_NEAR(D(r.twilight), (96 - 90.8333) / 15 * 0.9973, 1e-6);
  EXPECT_EQ(r.text, "(0h 21m)");
  r = Compute(0, 0, kTwilightAstronomical, kJ2026, 0, 0, 90.8333L);
  EXPECT_NEAR(D(r.twilight), (108 - 90.8333) / 15 * 0.9973, 1e-6);
  EXPECT_EQ(r.text, "(1h 8m)");
  // 0.999 hours: 60 minutes count as one more hour.
  r = Compute(0, 0, kTwilightCivil, kJ2026, 0, 0, 96.0L - 0.999L * 15 / 0.9973L);
  EXPECT_NEAR(D(r.twilight), 0.999, 1e-6);
  EXPECT_EQ(r.text, "(1h 0m)");
}

TEST(Twilight, NoneLeavesTheTextAlone) {
  const struct { int status, type; long double latitude, declination; } cases[] = {
      {kSunStatusAlwaysUp, kTwilightCivil, 70, 23},  // the Sun up all day
      {0, kTwilightCivil, 62, 23.4L},                // never 6 degrees down: white nights
      {0, kTwilightAstronomical, 52, 23.4L},         // never 18 degrees down
      {0, 9, 0, 0},                                  // no such twilight type
      {0, kTwilightCivil, 90, 0},                    // the pole: no hour angle at all
  };
  for (const auto& c : cases) {
    const Result r = Compute(c.status, 0, c.type, kJ2026 + 171, c.latitude, c.declination, 120);
    EXPECT_EQ(r.twilight, 0.0L) << D(c.latitude);
    EXPECT_EQ(r.text, "caller's text") << D(c.latitude);
    EXPECT_GT(r.distance, 0.0L);  // the distance and equation are still filled
  }
}
