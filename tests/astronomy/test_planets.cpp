// The planets of the observer model against worked values and python3-ephem's apparent places
// and rise and set times (generated once by data/generate_planet_reference.py).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ObserverTestSupport.h"
#include "astronomy/AngleHelpers.h"
#include "astronomy/TAstronomy.h"

using namespace astronomy;
using core::EncodeDate;
using observer_test::HoursApart;

namespace {

double D(long double x) { return static_cast<double>(x); }

TAstronomy ObserverAt(double instantUT) {
  TAstronomy a([] { return EncodeDate(2026, 1, 1); });
  a.SetDate(std::trunc(instantUT));
  a.SetUniversalTime(instantUT - std::trunc(instantUT));
  return a;
}

// A reference file's rows as numbers.
std::vector<std::vector<double>> ReadNumbers(const std::string& name) {
  std::vector<std::vector<double>> rows;
  for (const auto& fields : observer_test::ReadReferenceRows(name)) {
    std::vector<double> row;
    for (const auto& field : fields) row.push_back(std::stod(field));
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

TEST(Planets, PositionsAgreeWithEphemFrom1950To2100) {
  const auto rows = ReadNumbers("planet_positions.txt");
  ASSERT_EQ(rows.size(), 80u);
  for (const auto& row : rows) {
    const int planet = static_cast<int>(row[0]);
    const double instant = EncodeDate(int(row[1]), int(row[2]), int(row[3])) + row[4] / 24;
    TAstronomy a = ObserverAt(instant);
    TPlanetLocRec p;
    ASSERT_TRUE(a.PlanetPosition(planet, p));
    // Asked for: 0.1 degree, Pluto 0.5. Measured: at most 0.02 degree for every planet, so a
    // wrong digit in the element table or a leading perturbation term shows here.
    const double dRA = std::remainder(D(p.Equatorial.LonAngle) * 15 - row[5], 360.0) * std::cos(row[6] * M_PI / 180);
    EXPECT_NEAR(dRA, 0.0, 0.05) << p.Planet.Name << " " << row[1];
    EXPECT_NEAR(D(p.Equatorial.LatAngle), row[6], 0.05) << p.Planet.Name << " " << row[1];
  }
}

TEST(Planets, RiseAndSetOfVenusAndJupiterAtLondon) {
  const auto rows = ReadNumbers("planet_rise_set.txt");
  ASSERT_EQ(rows.size(), 4u);
  for (const auto& row : rows) {
    const int planet = static_cast<int>(row[0]);
    const double date = EncodeDate(int(row[1]), int(row[2]), int(row[3]));
    for (bool rising : {true, false}) {
      // As the Planets tab finds the time: the planet's place at a first guess, its rising or
      // setting sidereal time turned into local time, and again at that time.
      TAstronomy a = ObserverAt(date);
      a.SetLocation({-0.1278L, 51.5074L, 0});
      double guess = 0.5;
      for (int pass = 0; pass < 3; ++pass) {
        a.SetLocalCivilTime(guess);
        TPlanetLocRec p;
        a.PlanetPosition(planet, p);
        std::string text;
        ConvertTimeKind(a, kTimeLocalSidereal, kTimeLocal, D(rising ? p.Planet.RiseLST : p.Planet.SetLST), false,
                        text, guess);
      }
      // Measured: Venus within 3.7 minutes (its correction row), Jupiter within 1 minute.
      const double expected = rising ? row[4] : row[5];
      EXPECT_NEAR(HoursApart(guess * 24, expected) * 60, 0.0, 5.0)
          << planet << " " << row[2] << "/" << row[1] << (rising ? " rise" : " set");
    }
  }
}

TEST(Planets, ElementsOfTheTable) {
  TAstronomy a = ObserverAt(EncodeDate(1900, 1, 1) - 0.5);  // the epoch, within Delta T
  TPlanetRec mercury;
  ASSERT_TRUE(a.PlanetElements(0, mercury));
  EXPECT_EQ(mercury.Name, "MERCURY");
  EXPECT_NEAR(mercury.Centuries, 0.0, 1e-8);
  EXPECT_NEAR(D(mercury.MeanLongitude), 178.179078, 1e-3);
  EXPECT_NEAR(D(mercury.Eccentricity), 0.20561421, 1e-9);
  EXPECT_NEAR(D(mercury.DailyMotion), 4.0923, 1e-4);  // degrees a day
  EXPECT_NEAR(D(mercury.AngularDiameter) * 3600, 6.74, 1e-12);
  EXPECT_EQ(mercury.RiseLST, 0.0L);  // left alone
  TPlanetRec last;
  ASSERT_TRUE(a.PlanetElements(7, last));
  EXPECT_EQ(last.Name, "PLUTO");
  EXPECT_FALSE(a.PlanetElements(8, last));
  EXPECT_FALSE(a.PlanetElements(-1, last));
  TPlanetLocRec p;
  EXPECT_FALSE(a.PlanetPosition(8, p));
  // A century later the mean longitude is brought back into 0..360.
  TAstronomy later = ObserverAt(EncodeDate(2000, 1, 1) + 0.5);
  ASSERT_TRUE(later.PlanetElements(0, mercury));
  EXPECT_GE(mercury.MeanLongitude, 0.0L);
  EXPECT_LE(mercury.MeanLongitude, 360.0L);
  EXPECT_NEAR(D(mercury.MeanLongitude), 252.25, 0.01);  // its J2000 mean longitude
}

TEST(Planets, PlutoHasNoPerturbations) {
  TAstronomy a = ObserverAt(EncodeDate(2026, 6, 21) + 0.5);
  TPlanetLocRec p;
  ASSERT_TRUE(a.PlanetPosition(7, p));
  const TPlanetRec& el = p.Planet;
  long double E, nu;
  TAstronomy::SolveKepler(el.Eccentricity, DegreesToRadians(el.MeanLongitude - el.Perihelion), E, nu);
  const long double u = nu + DegreesToRadians(el.Perihelion) - DegreesToRadians(el.Node);
  EXPECT_NEAR(D(p.HelioLatitude), D(RadiansToDegrees(std::asin(std::sin(DegreesToRadians(el.Inclination)) *
                                                                   std::sin(u)))),
              1e-12);
  EXPECT_NEAR(D(p.RadiusVector), D(el.SemiMajorAxis * (1 - el.Eccentricity * std::cos(E))), 1e-9);
}

TEST(Planets, RiseAndSetUseTheirKinds) {
  // Saturn takes kind 5 and Uranus kind 4; Jupiter takes Saturn's row too (its own row puts its
  // rising six minutes early); the others their own index.
  const int kinds[kPlanetCount] = {0, 1, 2, 5, 5, 4, 6, 7};
  TAstronomy a = ObserverAt(EncodeDate(2026, 6, 21) + 0.5);
  a.SetLocation({-0.1278L, 51.5074L, 0});
  for (int planet = 0; planet < kPlanetCount; ++planet) {
    TPlanetLocRec p;
    ASSERT_TRUE(a.PlanetPosition(planet, p));
    long double riseAzimuth, setAzimuth, rise, transit, set;
    std::string status;
    a.RiseSet({p.Equatorial.LonAngle * 15, p.Equatorial.LatAngle, kCoordEquatorial}, kinds[planet], 0.0L, riseAzimuth,
              setAzimuth, rise, transit, set, status);
    ASSERT_EQ(status, "") << planet;
    EXPECT_NEAR(D(p.Planet.RiseLST), D(rise / 24), 1e-12) << planet;
    EXPECT_NEAR(D(p.Planet.TransitLST), D(transit / 24), 1e-12) << planet;
    EXPECT_NEAR(D(p.Planet.SetLST), D(set / 24), 1e-12) << planet;
    EXPECT_NEAR(D(p.Planet.SetAzimuth), D(setAzimuth), 1e-12) << planet;
  }
}

TEST(Planets, RiseAndSetStayZeroWithoutALocation) {
  TAstronomy a = ObserverAt(EncodeDate(2026, 6, 21) + 0.5);
  TPlanetLocRec p;
  ASSERT_TRUE(a.PlanetPosition(3, p));
  EXPECT_EQ(p.Planet.RiseLST, 0.0L);
  EXPECT_EQ(p.Planet.SetLST, 0.0L);
  EXPECT_EQ(p.Planet.RiseAzimuth, 0.0L);
}

TEST(Planets, GeocentricEclipticPlaceIsBeforeNutationAndAberration) {
  TAstronomy a = ObserverAt(EncodeDate(2026, 6, 21) + 0.5);
  for (int planet = 0; planet < kPlanetCount; ++planet) {
    TPlanetLocRec p;
    ASSERT_TRUE(a.PlanetPosition(planet, p));
    TCoordRec apparent;
    a.RotateCoordinates(5, {p.Equatorial.LonAngle * 15, p.Equatorial.LatAngle, 0}, apparent);
    // Nutation plus at most 20.5" of aberration (more near the poles of the ecliptic, none here).
    const double shift = std::remainder(D(apparent.LonAngle - p.GeoLongitude), 360.0);
    EXPECT_NEAR(shift, D(a.NutLongitude), 20.6 / 3600 / std::cos(D(p.GeoLatitude) * M_PI / 180)) << planet;
    EXPECT_GT(std::fabs(shift - D(a.NutLongitude)), 1e-6);  // the aberration is there
    EXPECT_NEAR(D(apparent.LatAngle), D(p.GeoLatitude), 20.6 / 3600) << planet;
    // Light time: the distance with it differs from the one without.
    EXPECT_NE(p.Distance, p.TrueDistance);
  }
}
