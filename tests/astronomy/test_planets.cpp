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
using observer_test::D;
using observer_test::HoursApart;

namespace {

Planet PlanetOf(int index) { return static_cast<Planet>(index); }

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
    ASSERT_TRUE(a.PlanetPosition(PlanetOf(planet), p));
    // Asked for: 0.1 degree, Pluto 0.5. Measured: at most 0.02 degree for every planet, so a
    // wrong digit in the element table or a leading perturbation term shows here.
    const double dRA = std::remainder(D(p.Equatorial.LonHours) * 15 - row[5], 360.0) * std::cos(row[6] * M_PI / 180);
    EXPECT_NEAR(dRA, 0.0, 0.05) << p.Planet.Name << " " << row[1];
    EXPECT_NEAR(D(p.Equatorial.LatDegrees), row[6], 0.05) << p.Planet.Name << " " << row[1];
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
      a.SetLocation({-0.1278L, 51.5074L});
      double guess = 0.5;
      for (int pass = 0; pass < 3; ++pass) {
        a.SetLocalCivilTime(guess);
        TPlanetLocRec p;
        ASSERT_TRUE(a.PlanetPosition(PlanetOf(planet), p));
        std::string text;
        ConvertTimeKind(a, TimeKind::LocalSidereal, TimeKind::Local,
                        D(rising ? p.Planet.RiseLSTDays : p.Planet.SetLSTDays), false, text, guess);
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
  ASSERT_TRUE(a.PlanetElements(Planet::Mercury, mercury));
  EXPECT_EQ(mercury.Name, "MERCURY");
  EXPECT_NEAR(mercury.Centuries, 0.0, 1e-8);
  EXPECT_NEAR(D(mercury.MeanLongitudeDegrees), 178.179078, 1e-3);
  EXPECT_NEAR(D(mercury.Eccentricity), 0.20561421, 1e-9);
  EXPECT_NEAR(D(mercury.DailyMotionDegrees), 4.0923, 1e-4);  // degrees a day
  EXPECT_NEAR(D(mercury.AngularDiameterDegrees) * 3600, 6.74, 1e-12);
  EXPECT_EQ(mercury.RiseLSTDays, 0.0L);  // left alone
  TPlanetRec last;
  ASSERT_TRUE(a.PlanetElements(Planet::Pluto, last));
  EXPECT_EQ(last.Name, "PLUTO");
  EXPECT_FALSE(a.PlanetElements(PlanetOf(8), last));
  EXPECT_FALSE(a.PlanetElements(PlanetOf(255), last));
  TPlanetLocRec p;
  EXPECT_FALSE(a.PlanetPosition(PlanetOf(8), p));
  // A century later the mean longitude is brought back into 0..360.
  TAstronomy later = ObserverAt(EncodeDate(2000, 1, 1) + 0.5);
  ASSERT_TRUE(later.PlanetElements(Planet::Mercury, mercury));
  EXPECT_GE(mercury.MeanLongitudeDegrees, 0.0L);
  EXPECT_LE(mercury.MeanLongitudeDegrees, 360.0L);
  EXPECT_NEAR(D(mercury.MeanLongitudeDegrees), 252.25, 0.01);  // its J2000 mean longitude
}

TEST(Planets, PlutoHasNoPerturbations) {
  TAstronomy a = ObserverAt(EncodeDate(2026, 6, 21) + 0.5);
  TPlanetLocRec p;
  ASSERT_TRUE(a.PlanetPosition(Planet::Pluto, p));
  const TPlanetRec& el = p.Planet;
  const SolverResult<TKeplerAnomalies> kepler =
      TAstronomy::SolveKepler(el.Eccentricity, DegreesToRadians(el.MeanLongitudeDegrees - el.PerihelionDegrees));
  ASSERT_TRUE(kepler.Ok());
  const long double E = kepler.Value.EccentricRadians;
  const long double nu = kepler.Value.TrueRadians;
  const long double u = nu + DegreesToRadians(el.PerihelionDegrees) - DegreesToRadians(el.NodeDegrees);
  EXPECT_NEAR(D(p.HelioLatitudeDegrees),
              D(RadiansToDegrees(std::asin(std::sin(DegreesToRadians(el.InclinationDegrees)) * std::sin(u)))), 1e-12);
  EXPECT_NEAR(D(p.RadiusVectorAU), D(el.SemiMajorAxisAU * (1 - el.Eccentricity * std::cos(E))), 1e-9);
}

TEST(Planets, RiseAndSetUseTheirKinds) {
  // Saturn takes kind 5 and Uranus kind 4; Jupiter takes Saturn's row too (its own row puts its
  // rising six minutes early); the others their own index.
  const int kinds[kPlanetCount] = {0, 1, 2, 5, 5, 4, 6, 7};
  TAstronomy a = ObserverAt(EncodeDate(2026, 6, 21) + 0.5);
  a.SetLocation({-0.1278L, 51.5074L});
  for (int planet = 0; planet < kPlanetCount; ++planet) {
    TPlanetLocRec p;
    ASSERT_TRUE(a.PlanetPosition(PlanetOf(planet), p));
    const TRiseSetRec r =
        a.RiseSet({p.Equatorial.LonHours * 15, p.Equatorial.LatDegrees, CoordKind::Equatorial}, kinds[planet], 0.0L);
    ASSERT_EQ(r.Status, RiseSetStatus::RisesAndSets) << planet;
    EXPECT_NEAR(D(p.Planet.RiseLSTDays), D(r.RiseLSTHours / 24), 1e-12) << planet;
    EXPECT_NEAR(D(p.Planet.TransitLSTDays), D(r.TransitLSTHours / 24), 1e-12) << planet;
    EXPECT_NEAR(D(p.Planet.SetLSTDays), D(r.SetLSTHours / 24), 1e-12) << planet;
    EXPECT_NEAR(D(p.Planet.SetAzimuthDegrees), D(r.SetAzimuthDegrees), 1e-12) << planet;
  }
}

TEST(Planets, RiseAndSetStayZeroWithoutALocation) {
  TAstronomy a = ObserverAt(EncodeDate(2026, 6, 21) + 0.5);
  TPlanetLocRec p;
  ASSERT_TRUE(a.PlanetPosition(Planet::Jupiter, p));
  EXPECT_EQ(p.Planet.RiseLSTDays, 0.0L);
  EXPECT_EQ(p.Planet.SetLSTDays, 0.0L);
  EXPECT_EQ(p.Planet.RiseAzimuthDegrees, 0.0L);
}

TEST(Planets, GeocentricEclipticPlaceIsBeforeNutationAndAberration) {
  TAstronomy a = ObserverAt(EncodeDate(2026, 6, 21) + 0.5);
  for (int planet = 0; planet < kPlanetCount; ++planet) {
    TPlanetLocRec p;
    ASSERT_TRUE(a.PlanetPosition(PlanetOf(planet), p));
    TCoordRec apparent;
    a.RotateCoordinates(Rotation::EquatorialToEcliptic,
                        {p.Equatorial.LonHours * 15, p.Equatorial.LatDegrees, CoordKind::None}, apparent);
    // Nutation plus at most 20.5" of aberration (more near the poles of the ecliptic, none here).
    const double shift = std::remainder(D(apparent.LonDegrees - p.GeoLongitudeDegrees), 360.0);
    EXPECT_NEAR(shift, D(a.NutLongitude), 20.6 / 3600 / std::cos(D(p.GeoLatitudeDegrees) * M_PI / 180)) << planet;
    EXPECT_GT(std::fabs(shift - D(a.NutLongitude)), 1e-6);  // the aberration is there
    EXPECT_NEAR(D(apparent.LatDegrees), D(p.GeoLatitudeDegrees), 20.6 / 3600) << planet;
    // Light time: the distance with it differs from the one without.
    EXPECT_NE(p.DistanceAU, p.TrueDistanceAU);
  }
}
