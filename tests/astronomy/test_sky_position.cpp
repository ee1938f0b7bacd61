/*
 * Checks nutation, the apparent places of the Sun and Moon and the turn from ecliptic to
 * equatorial coordinates against published worked examples and range limits. Julian days have
 * kJDOffset taken off before they become a DynamicalTime, and arc-second tolerances are divided by
 * 3600 because results are in degrees. The last test calls the conversion step directly on a
 * made-up place, which separates the fields it rewrites from those it must leave alone.
 */
#include <gtest/gtest.h>

#include "ObserverTestSupport.h"
#include "astronomy/AngleHelpers.h"
#include "astronomy/SkyPosition.h"
#include "astronomy/Vsop87.h"

using namespace astronomy;
using observer_test::D;
using observer_test::kJDOffset;

namespace {
// The parts are simply added, so a negative angle needs its minus sign outside the call: -Dms(7,
// 47, 1.7) is -7.7838, while -7 as the first argument would give -6.2162.
double Dms(double d, double m, double s) { return d + m / 60 + s / 3600; }
}  // namespace

TEST(Nutation, WorkedExampleOf1987April10) {
  long double dPsi, eps;
  NutationAndObliquity(dPsi, eps, DynamicalTime(2446895.5 - kJDOffset));
  // Published with the full 63-row series: -3.788" and 23 26' 36.850". The leading 31 rows
  // leave the longitude 0.003" away.
  EXPECT_NEAR(D(dPsi) * 3600, -3.788, 0.005);
  EXPECT_NEAR(D(eps), Dms(23, 26, 36.850), 0.01 / 3600);
}

TEST(ApparentSun, WorkedExampleOf1992October13) {
  TSkyPositionRec sun;
  ApparentSun(sun, DynamicalTime(2448908.5 - kJDOffset));
  // Published: apparent longitude 199 54' 21.818", right ascension 13h 13m 30.763s, declination
  // -7 47' 01.7"; the second FK5 step and the 31-row nutation stay within half an arc-second.
  EXPECT_NEAR(D(sun.LongitudeDegrees), Dms(199, 54, 21.818), 0.5 / 3600);
  EXPECT_NEAR(D(sun.RightAscensionDegrees), 15 * Dms(13, 13, 30.763), 0.5 / 3600);
  EXPECT_NEAR(D(sun.DeclinationDegrees), -Dms(7, 47, 1.7), 0.5 / 3600);
  long double L, B, R;
  EarthHeliocentric(DynamicalTime(2448908.5 - kJDOffset), L, B, R);
  // Exact equality can be asked for because the distance is the radius vector of the same instant
  // times this one factor.
  EXPECT_EQ(sun.DistanceKm, R * 149597869.0L);
  EXPECT_NEAR(D(sun.DistanceKm), 0.99760852 * 149597869.0, 1.0);
  // Not zero: the reversed heliocentric latitude with the FK5 term.
  EXPECT_NE(sun.LatitudeDegrees, 0.0L);
  EXPECT_LT(std::abs(D(sun.LatitudeDegrees)), 0.001);
}

TEST(ApparentMoon, WorkedExampleOf1992April12) {
  TSkyPositionRec moon;
  ApparentMoon(moon, DynamicalTime(2448724.5 - kJDOffset));
  EXPECT_NEAR(D(moon.LongitudeDegrees), 133.167265, 1e-5);
  EXPECT_NEAR(D(moon.LatitudeDegrees), -3.229126, 1e-5);
  EXPECT_NEAR(D(moon.DistanceKm), 368409.7, 0.1);
  EXPECT_NEAR(D(moon.RightAscensionDegrees), 134.688470, 2e-5);
  EXPECT_NEAR(D(moon.DeclinationDegrees), 13.768368, 2e-5);
}

TEST(SkyPosition, LongitudesStayInATurnForYearsOfInstants) {
  // The uneven step shifts the time of day along with the date.
  for (double instant = -30000; instant < 120000; instant += 1234.567) {
    TSkyPositionRec sun, moon;
    ApparentSun(sun, DynamicalTime(instant));
    ApparentMoon(moon, DynamicalTime(instant));
    for (const TSkyPositionRec* p : {&sun, &moon}) {
      EXPECT_GE(p->LongitudeDegrees, 0.0L);
      EXPECT_LT(p->LongitudeDegrees, 360.0L);
      // Right ascension gets its own window, since unlike the longitude it is not reduced to
      // 0..360.
      EXPECT_GT(p->RightAscensionDegrees, -90.0L);
      EXPECT_LT(p->RightAscensionDegrees, 270.0L);
    }
    EXPECT_GT(moon.DistanceKm, 356000.0L);
    EXPECT_LT(moon.DistanceKm, 407000.0L);
  }
}

TEST(EclipticToApparentEquatorial, RightAscensionIsNotBroughtIntoATurn) {
  const DynamicalTime instant(36526.5);
  long double dPsi, eps;
  NutationAndObliquity(dPsi, eps, instant);
  // With an obliquity near 23.44, tan(ra) = cos(eps) tan(lon): 350 gives -9.2, which stays
  // negative instead of becoming 350.8, and 100 gives 100.9, in the second quadrant.
  const struct { long double lon; double ra; } cases[] = {{350.0L, -9.2}, {100.0L, 100.9}};
  for (const auto& c : cases) {
    TSkyPositionRec p;
    p.LongitudeDegrees = c.lon - dPsi;  // so that the longitude of date is the round value
    p.LatitudeDegrees = 0;
    p.DistanceKm = 1234;
    EclipticToApparentEquatorial(p, instant);
    EXPECT_NEAR(D(p.LongitudeDegrees), D(c.lon), 1e-12);
    EXPECT_NEAR(D(p.RightAscensionDegrees), c.ra, 0.05);
    EXPECT_EQ(p.LatitudeDegrees, 0.0L);
    EXPECT_EQ(p.DistanceKm, 1234.0L);
  }
}
