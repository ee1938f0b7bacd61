// The Planets page's table and the sundial's Sun, against python3-ephem's places and rise and
// set times (the reference lists of the planet tests) and the geometry of a horizontal dial.
#include <gtest/gtest.h>

#include <cmath>

#include "ObserverTestSupport.h"
#include "astronomy/PlanetTable.h"
#include "astronomy/Sundial.h"

using namespace astronomy;
using core::EncodeDate;

namespace {

TPlanetObserver Greenwich(double localMoment, double latitude = 51.5074, double longitudeEast = -0.1278) {
  TPlanetObserver o;
  o.LatitudeDegrees = latitude;
  o.LongitudeEastDegrees = longitudeEast;
  o.LocalMoment = localMoment;
  return o;
}

}  // namespace

TEST(PlanetTable, PlacesAreThoseOfTheMoment) {
  // Zone 2 with daylight saving: 22:00 UT is 01:00 on the next day's clock.
  TPlanetObserver o = Greenwich(EncodeDate(2026, 6, 22) + 1.0 / 24);
  o.TimeZoneHours = 2;
  o.DSTHours = 1;
  const TPlanetTable table = PlanetTable(o);
  int checked = 0;
  for (const auto& row : observer_test::ReadReferenceRows("planet_positions.txt")) {
    if (row[1] != "2026") continue;
    const TPlanetRow& p = table[std::size_t(std::stoi(row[0]))];
    const double ra = std::stod(row[5]), dec = std::stod(row[6]);
    EXPECT_NEAR(std::remainder(double(p.RightAscensionHours) * 15 - ra, 360.0) * std::cos(dec * M_PI / 180), 0, 0.05)
        << p.Name;
    EXPECT_NEAR(double(p.DeclinationDegrees), dec, 0.05) << p.Name;
    ++checked;
  }
  EXPECT_EQ(checked, 8);
  EXPECT_EQ(table[3].Name, "Jupiter");
  // Brightness and size within what each planet ever shows.
  EXPECT_GT(table[1].Magnitude, -4.9);
  EXPECT_LT(table[1].Magnitude, -3.7);
  EXPECT_GT(table[3].Magnitude, -3.0);
  EXPECT_LT(table[3].Magnitude, -1.5);
  EXPECT_GT(table[3].DiameterArcSeconds, 29);
  EXPECT_LT(table[3].DiameterArcSeconds, 51);
  EXPECT_NEAR(double(table[4].SunDistanceAU), 9.5, 0.6);
}

TEST(PlanetTable, RiseAndSetAtLondonAgreeWithEphem) {
  for (const auto& row : observer_test::ReadReferenceRows("planet_rise_set.txt")) {
    const int planet = std::stoi(row[0]);
    const TPlanetTable table = PlanetTable(Greenwich(EncodeDate(std::stoi(row[1]), std::stoi(row[2]), std::stoi(row[3])) + 0.5));
    const TPlanetRow& p = table[std::size_t(planet)];
    ASSERT_EQ(p.Events, RiseSetStatus::RisesAndSets);
    // Venus's correction row leaves it within 4 minutes, Jupiter within 2.
    const double tolerance = planet == 1 ? 4.0 / 60 : 2.0 / 60;
    EXPECT_NEAR(observer_test::HoursApart(p.Rise * 24, std::stod(row[4])), 0, tolerance) << p.Name << row[2];
    EXPECT_NEAR(observer_test::HoursApart(p.Set * 24, std::stod(row[5])), 0, tolerance) << p.Name << row[2];
    EXPECT_GT(p.Transit, 0);
  }
}

TEST(PlanetTable, ACircumpolarPlanetHasNoTimes) {
  // Mercury at declination +21 on 21 June 2026 never sets at 80 degrees north.
  const TPlanetRow mercury = PlanetTable(Greenwich(EncodeDate(2026, 6, 21) + 0.9, 80.0, 0.0))[0];
  EXPECT_EQ(mercury.Events, RiseSetStatus::NeverSets);
  EXPECT_EQ(mercury.Rise + mercury.Transit + mercury.Set, 0.0);
}

TEST(Sundial, HourLinesOfAHorizontalDial) {
  const struct {
    double latitude, hourAngle, angle;
  } cases[] = {
      {51.5, 0, 0},       {51.5, 15, 11.843},    {51.5, -15, -11.843}, {51.5, 90, 90},
      {51.5, 120, 126.4}, {-51.5, 15, -11.843},  {90, 37, 37},          {0, 45, 0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(SundialHourLineDegrees(c.latitude, c.hourAngle), c.angle, 0.05) << c.latitude << " " << c.hourAngle;
}

TEST(Sundial, TheSunAtGreenwich) {
  // 20 March 2026 at noon: the equation of time puts the Sun 7.5 minutes behind the clock, at
  // the height of the equator seen from 51.5 degrees north.
  const TSundialSun noon = SundialSun(Greenwich(EncodeDate(2026, 3, 20) + 0.5, 51.4769, 0));
  EXPECT_NEAR(noon.SolarTimeHours, 12 - 7.5 / 60, 1.0 / 60);
  EXPECT_NEAR(noon.HourAngleDegrees, -7.5 / 4, 0.25);
  EXPECT_NEAR(noon.AltitudeDegrees, 90 - 51.4769, 0.5);
  EXPECT_TRUE(noon.CastsShadow());
  const TSundialSun night = SundialSun(Greenwich(EncodeDate(2026, 3, 20) + 0.02, 51.4769, 0));
  EXPECT_FALSE(night.CastsShadow());
  EXPECT_NEAR(night.HourAngleDegrees, -180 + 0.02 * 360 - 7.5 / 4, 0.5);
}
