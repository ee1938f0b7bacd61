// The observer's Sun and the rising and setting of a fixed position, against worked values and
// python3-ephem's (generated once by data/generate_observer_reference.py).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ObserverTestSupport.h"
#include "astronomy/TAstronomy.h"

using namespace astronomy;
using core::EncodeDate;
using observer_test::D;
using observer_test::HoursApart;
using observer_test::ReadReferenceRows;

namespace {


TAstronomy MakeObserver() {
  return TAstronomy([] { return EncodeDate(2026, 1, 1); });
}

struct RiseSetResult {
  long double riseAzimuth, setAzimuth, rise, transit, set;
  std::string status;
};

// The status as the text the Planets tab shows for it.
RiseSetResult RiseSetOf(const TAstronomy& a, long double ra, long double dec, int kind, long double displacement) {
  const TRiseSetRec r = a.RiseSet({ra, dec, CoordKind::Equatorial}, kind, displacement);
  return {r.RiseAzimuthDegrees, r.SetAzimuthDegrees, r.RiseLSTHours, r.TransitLSTHours, r.SetLSTHours,
          std::string(RiseSetStatusText(r.Status))};
}

// Sunrise or sunset in local standard hours as the Planets tab finds it: the Sun's apparent
// place at a first guess (noon), its rising or setting sidereal time turned into local time,
// and the Sun's place again at that time until the answer settles. The Sun's centre is 50'
// below the horizon then (refraction and semi-diameter).
std::string SunEvent(double latitude, double longitude, double zone, core::TDateTime date, bool rising,
                     double& localHours) {
  TAstronomy a = MakeObserver();
  a.SetLocation({longitude, latitude});
  a.TimeZone = zone;
  a.SetDate(date);
  double guess = 0.5;
  for (int pass = 0; pass < 4; ++pass) {
    a.SetLocalCivilTime(guess);
    TSunPositionRec sun;
    a.SunPosition(sun);
    const RiseSetResult r = RiseSetOf(a, sun.AppEquatorial.LonHours * 15, sun.AppEquatorial.LatDegrees, 8, 50.0L / 60);
    if (!r.status.empty()) return r.status;
    std::string text;
    ConvertTimeKind(a, TimeKind::LocalSidereal, TimeKind::Local, D(rising ? r.rise : r.set) / 24, false, text, guess);
  }
  localHours = guess * 24;
  return "";
}

}  // namespace

TEST(RiseSet, LocationNeverSet) {
  TAstronomy a = MakeObserver();
  const RiseSetResult r = RiseSetOf(a, 30, 10, 0, 0);
  EXPECT_EQ(r.status, "No Latitude entered!");
  EXPECT_EQ(r.riseAzimuth, 0.0L);
  EXPECT_EQ(r.setAzimuth, 0.0L);
  EXPECT_EQ(r.rise, 0.0L);
  EXPECT_EQ(r.transit, 0.0L);
  EXPECT_EQ(r.set, 0.0L);
}

TEST(RiseSet, CircumpolarAndNeverRising) {
  TAstronomy a = MakeObserver();
  a.SetLocation({10, 60});
  const struct { long double dec; const char* status; } cases[] = {
      {40, "NEVER SETS"}, {-40, "NEVER RISES"}, {90, "NEVER SETS"}, {-90, "NEVER RISES"},
      {std::nanl(""), "NEVER RISES"},  // no position at all: no NaN comes out
  };
  for (const auto& c : cases) {
    const RiseSetResult r = RiseSetOf(a, 100, c.dec, 3, 0.5667L);
    EXPECT_EQ(r.status, c.status) << D(c.dec);
    EXPECT_EQ(r.rise, 0.0L);
    EXPECT_EQ(r.set, 0.0L);
    EXPECT_EQ(r.riseAzimuth, 0.0L);
  }
  // Just inside the limit it rises and sets, near north.
  const RiseSetResult r = RiseSetOf(a, 100, 29.9, 8, 0);
  EXPECT_EQ(r.status, "");
  EXPECT_FALSE(std::isnan(D(r.riseAzimuth)));
  EXPECT_LT(D(r.riseAzimuth), 5.0);
}

TEST(RiseSet, EquatorialBodySeenFromTheEquator) {
  TAstronomy a = MakeObserver();
  a.SetLocation({0, 0});
  for (int kind : {8, 9}) {
    const RiseSetResult r = RiseSetOf(a, 45, 0, kind, 0);
    EXPECT_EQ(r.status, "");
    EXPECT_NEAR(D(r.riseAzimuth), 90.0, 1e-9);
    EXPECT_NEAR(D(r.setAzimuth), 270.0, 1e-9);
    EXPECT_NEAR(D(r.transit), 3.0, 1e-12);
    EXPECT_NEAR(D(r.rise), 21.0, 1e-9);  // six sidereal hours before transit, wrapped into the day
    EXPECT_NEAR(D(r.set), 9.0, 1e-9);
  }
  // A kind's corrections move the transit by its right-ascension term and widen the arc.
  const RiseSetResult r = RiseSetOf(a, 45, 0, 3, 0);
  EXPECT_NEAR(D(r.transit), 3.0 - 0.017 * 12 / M_PI, 1e-9);
  EXPECT_NEAR(D(r.set - r.transit), 6.0 + 0.0285 * 12 / M_PI, 1e-9);
}

TEST(SunPosition, HoursForEquatorialAndHourAngleAndFollowsTheTime) {
  TAstronomy a = MakeObserver();
  a.SetLocation({-0.1278L, 51.5074L});
  a.SetDate(EncodeDate(2026, 6, 21));
  a.SetLocalCivilTime(0.5);
  TSunPositionRec noon;
  a.SunPosition(noon);
  EXPECT_NEAR(D(noon.Equatorial.LonHours), 6.0, 0.05);  // solstice: six hours of right ascension
  EXPECT_NEAR(D(noon.Equatorial.LatDegrees), 23.44, 0.01);
  EXPECT_NEAR(HoursApart(D(noon.HourAngle.LonHours), 0.0), 0.0, 0.05);  // about noon
  EXPECT_NEAR(D(noon.Horizon.LonDegrees), 180.0, 2.0);  // due south, in degrees
  EXPECT_NEAR(D(noon.Horizon.LatDegrees), 90 - 51.5074 + 23.44, 0.1);
  EXPECT_NEAR(D(noon.RadiusVectorAU), 1.0163, 0.0002);
  EXPECT_NEAR(D(noon.ApparentLongitudeDegrees - noon.TrueLongitudeDegrees), D(a.NutLongitude) - 0.00569, 1e-12);
  a.SetLocalCivilTime(0.75);
  TSunPositionRec evening;
  a.SunPosition(evening);
  EXPECT_NEAR(D(evening.HourAngle.LonHours), 6.0, 0.05);
  EXPECT_NEAR(D(evening.Horizon.LonDegrees), 290, 10);  // west-north-west
}

TEST(SunPosition, AgreesWithEphem) {
  for (const auto& row : ReadReferenceRows("observer_sun_position.txt")) {
    ASSERT_EQ(row.size(), 6u);
    const double instant = EncodeDate(std::stoi(row[0]), std::stoi(row[1]), std::stoi(row[2])) + std::stod(row[3]) / 24;
    TAstronomy a = MakeObserver();
    a.SetDate(std::trunc(instant));
    a.SetUniversalTime(instant - std::trunc(instant));
    TSunPositionRec sun;
    a.SunPosition(sun);
    EXPECT_NEAR(std::remainder(D(sun.AppEquatorial.LonHours) * 15 - std::stod(row[4]), 360.0), 0.0, 0.01) << row[0];
    EXPECT_NEAR(D(sun.AppEquatorial.LatDegrees), std::stod(row[5]), 0.01) << row[0];
  }
}

TEST(SunRiseSet, AgreesWithEphemOnTheSolsticesAndEquinoxesOf2026) {
  const auto rows = ReadReferenceRows("observer_sun_rise_set.txt");
  ASSERT_EQ(rows.size(), 16u);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 9u);
    const double latitude = std::stod(row[1]), longitude = std::stod(row[2]), zone = std::stod(row[3]);
    const double date = EncodeDate(std::stoi(row[4]), std::stoi(row[5]), std::stoi(row[6]));
    const std::string where = row[0] + " " + row[5] + "/" + row[4];
    double rise = -1, set = -1;
    const std::string riseStatus = SunEvent(latitude, longitude, zone, date, true, rise);
    const std::string setStatus = SunEvent(latitude, longitude, zone, date, false, set);
    if (row[7] == "NEVER_SETS" || row[7] == "NEVER_RISES") {
      const std::string expected = row[7] == "NEVER_SETS" ? "NEVER SETS" : "NEVER RISES";
      EXPECT_EQ(riseStatus, expected) << where;
      EXPECT_EQ(setStatus, expected) << where;
      continue;
    }
    ASSERT_EQ(riseStatus, "") << where;
    ASSERT_EQ(setStatus, "") << where;
    // Asked for: two minutes. Measured: under 0.1 minute.
    EXPECT_NEAR(HoursApart(rise, std::stod(row[7])) * 60, 0.0, 0.5) << where << " rise";
    EXPECT_NEAR(HoursApart(set, std::stod(row[8])) * 60, 0.0, 0.5) << where << " set";
  }
}
