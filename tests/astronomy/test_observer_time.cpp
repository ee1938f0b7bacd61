// The observer model: time kinds, sidereal time, coordinate rotations, Kepler's equation and the
// angle and time texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ObserverTestSupport.h"
#include "astronomy/TAstronomy.h"

using namespace astronomy;
using core::EncodeDate;
using core::EncodeTime;
using observer_test::D;
using observer_test::HoursApart;

namespace {

double Hms(double h, double m, double s) { return h + m / 60 + s / 3600; }

TAstronomy ObserverOn(core::TDateTime today = EncodeDate(2026, 6, 21) + 0.75) {
  return TAstronomy([today] { return today; });
}

// Greenwich mean sidereal time in hours by the IAU 1982 expression, at a universal time given as
// a date-time value.
double IauSiderealHours(double ut) {
  const double jd = ut + 2415018.5;
  const double jd0 = std::floor(jd - 0.5) + 0.5;
  const double Tu = (jd0 - 2451545.0) / 36525.0;
  double s = 24110.54841 + 8640184.812866 * Tu + 0.093104 * Tu * Tu - 6.2e-6 * Tu * Tu * Tu;
  s += (jd - jd0) * 86400.0 * 1.00273790935;
  s = std::fmod(s, 86400.0);
  if (s < 0) s += 86400.0;
  return s / 3600.0;
}

}  // namespace

TEST(ObserverTexts, FormatDegMin) {
  const struct { long double angle; const char* text; } cases[] = {
      {-0.5L, "-  0\u00B0 30\u00B4"},
      {-12.5L, "-12\u00B0 30\u00B4"},
      {12.5L, " 12\u00B0 30\u00B4"},
      {12.9999999L, " 12\u00B0 60\u00B4"},  // the minutes round up, the degrees are not carried
      {123.25L, "123\u00B0 15\u00B4"},
      {0.0L, "  0\u00B0 00\u00B4"},
      {std::numeric_limits<long double>::quiet_NaN(), "N/A"},
      {std::numeric_limits<long double>::infinity(), "N/A"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDegMin(c.angle), c.text) << D(c.angle);
}

TEST(ObserverTexts, TimeKindNames) {
  EXPECT_EQ(TimeKindNames[static_cast<int>(TimeKind::LocalSidereal)], "LST");
  EXPECT_EQ(TimeKindLongNames[static_cast<int>(TimeKind::GreenwichSidereal)], "Greenwich Sidereal Time");
}

TEST(WrapHours, BringsHoursIntoTheDayWithACarry) {
  const struct { long double in, out; int carry; } cases[] = {
      {-1, 23, -1}, {25, 1, 1}, {24, 24, 0}, {0, 0, 0}, {-24, 0, -1}, {-49, 23, -1}, {48, 24, 1}, {12.5, 12.5, 0},
  };
  for (const auto& c : cases) {
    int carry = 99;
    EXPECT_EQ(WrapHours(c.in, carry), c.out) << D(c.in);
    EXPECT_EQ(carry, c.carry) << D(c.in);
  }
  int carry;
  EXPECT_EQ(WrapHours(std::numeric_limits<long double>::infinity(), carry), 0.0L);  // returns, no endless loop
  EXPECT_EQ(WrapHours(std::numeric_limits<long double>::quiet_NaN(), carry), 0.0L);
}

TEST(Observer, StartsOnTodayFromTheInjectedClock) {
  TAstronomy a = ObserverOn(EncodeDate(2026, 6, 21) + 0.75);
  EXPECT_EQ(a.Epoch, EncodeDate(1900, 1, 1) - 0.5);
  EXPECT_EQ(a.GetDate(), EncodeDate(2026, 6, 21));
  EXPECT_EQ(a.Year, 2026);
  EXPECT_EQ(a.DaysSinceEpoch - std::trunc(a.DaysSinceEpoch), 0.5L);
  EXPECT_EQ(a.CosLat, 0.0L);  // no location yet
  EXPECT_NEAR(D(a.TrueObliquity), 23.44, 0.01);
}

TEST(Observer, NutationAndObliquityOfTheDate) {
  TAstronomy a = ObserverOn();
  a.SetDate(EncodeDate(1987, 4, 10));
  // Published for 1987 April 10, 0h TD: -3.788", +9.443", 23 26' 36.850".
  EXPECT_NEAR(D(a.NutLongitude) * 3600, -3.788, 0.01);
  EXPECT_NEAR(D(a.NutObliquity) * 3600, 9.443, 0.01);
  EXPECT_NEAR(D(a.TrueObliquity), Hms(23, 26, 36.850), 0.01 / 3600);
  EXPECT_NEAR(D(a.SinObl), std::sin(D(a.TrueObliquity) * M_PI / 180), 1e-15);
}

TEST(Observer, GreenwichSiderealTimeAgreesWithTheIauExpression) {
  const core::TDateTime instants[] = {
      EncodeDate(1950, 1, 1), EncodeDate(1987, 4, 10), EncodeDate(1987, 4, 10) + EncodeTime(19, 21, 0, 0),
      EncodeDate(2000, 1, 1) + 0.5, EncodeDate(2026, 6, 21) + EncodeTime(18, 30, 0, 0),
      EncodeDate(2100, 12, 31) + EncodeTime(23, 59, 0, 0),
  };
  TAstronomy a = ObserverOn();
  for (double instant : instants) {
    a.SetDate(std::trunc(instant));
    a.SetUniversalTime(instant - std::trunc(instant));
    EXPECT_NEAR(HoursApart(a.GST * 24, IauSiderealHours(instant)) * 3600, 0.0, 1.0) << instant;
    EXPECT_EQ(a.LST, a.GST);  // longitude 0
  }
  // Published: 1987 April 10 at 0h UT 13h 10m 46.3668s, at 19h 21m UT 8h 34m 57.0896s.
  a.SetDate(EncodeDate(1987, 4, 10));
  a.SetUniversalTime(0.0);
  EXPECT_NEAR(a.GST * 24, Hms(13, 10, 46.3668), 0.5 / 3600);
  a.SetUniversalTime(EncodeTime(19, 21, 0, 0));
  EXPECT_NEAR(a.GST * 24, Hms(8, 34, 57.0896), 0.5 / 3600);
}

TEST(Observer, LocalNoonAtGreenwich) {
  TAstronomy a = ObserverOn();
  a.SetLocation({0.0L, 51.5L});
  a.SetLocalCivilTime(0.5);
  EXPECT_EQ(a.UT, 0.5);
  EXPECT_EQ(a.LST, a.GST);
  EXPECT_EQ(a.LocalTime, 0.5);
}

TEST(Observer, LocalTimeJustAfterMidnightAheadOfUniversalTime) {
  // 00:28:48 on 21 June in a zone two hours ahead is 22:28:48 UT of 20 June.
  TAstronomy a = ObserverOn();
  a.TimeZone = 2;
  a.SetDate(EncodeDate(2026, 6, 21));
  a.SetLocalCivilTime(0.02);
  EXPECT_NEAR(a.UT, (0.48 - 2 + 24) / 24 - 1, 1e-12);  // carry -1
  // The sidereal time of 0h is taken back by a day's gain, which puts GST on the previous day.
  const double instant = EncodeDate(2026, 6, 20) + (0.48 - 2 + 24) / 24;
  EXPECT_NEAR(HoursApart(a.GST * 24, IauSiderealHours(instant)) * 3600, 0.0, 1.0);
}

TEST(Observer, EveryTimeKindLeadsBackToTheSameInstant) {
  // Sydney in summer time: zone +10, one daylight-saving hour, 151.2 degrees east.
  TAstronomy a = ObserverOn();
  a.SetLocation({151.2093L, -33.8688L});
  a.TimeZone = 10;
  a.DSTHours = 1;
  a.SetDate(EncodeDate(2026, 12, 21));
  for (double local : {0.1, 0.35, 0.5, 0.8, 0.99}) {
    a.SetLocalCivilTime(local);
    const double ut = a.UT, gst = a.GST, lst = a.LST;
    EXPECT_NEAR(HoursApart(ut * 24, local * 24 - 11), 0.0, 1e-9);
    // The longitude turns GST into LST.
    EXPECT_NEAR(HoursApart(lst * 24, gst * 24 + 151.2093 / 15), 0.0, 1e-9);

    TAstronomy b = ObserverOn();
    b.SetObserver(a);
    b.SetUniversalTime(ut);
    EXPECT_NEAR(b.LocalTime, local, 1e-9) << local;
    EXPECT_NEAR(b.LST, lst, 1e-9);
    b.SetLocalSiderealTime(lst);
    EXPECT_NEAR(HoursApart(b.LocalTime * 24, local * 24) * 3600, 0.0, 0.5) << local;
    EXPECT_NEAR(HoursApart(b.UT * 24, ut * 24) * 3600, 0.0, 0.5) << local;
    b.SetGreenwichSiderealTime(gst);
    EXPECT_NEAR(b.LST, lst, 1e-9);
    EXPECT_NEAR(HoursApart(b.LocalTime * 24, local * 24) * 3600, 0.0, 0.5) << local;
  }
}

TEST(Observer, SetObserverCopiesThePlaceAndTimesButNotTheNutation) {
  TAstronomy a = ObserverOn();
  a.SetLocation({10.0L, 45.0L});
  a.TimeZone = 1;
  a.SetHeight(637.814L);
  a.SetDate(EncodeDate(1987, 4, 10));
  a.SetLocalCivilTime(0.25);
  TAstronomy b = ObserverOn(EncodeDate(2026, 1, 1));
  const long double nutation = b.NutLongitude;
  b.SetObserver(a);
  EXPECT_EQ(b.GetDate(), a.GetDate());
  EXPECT_EQ(b.LST, a.LST);
  EXPECT_EQ(b.SinLat, a.SinLat);
  EXPECT_EQ(b.SinObl, a.SinObl);
  EXPECT_NEAR(D(b.Height), 0.0001, 1e-12);
  EXPECT_EQ(b.NutLongitude, nutation);
  EXPECT_NE(b.NutLongitude, a.NutLongitude);
}

TEST(Observer, ConvertTimeKind) {
  TAstronomy a = ObserverOn();
  a.SetLocation({0.0L, 51.5L});
  a.TimeZone = 1;
  std::string text;
  double value;
  // 00:30 local on 21 June in a zone an hour ahead: 23:30 UT the evening before.
  ConvertTimeKind(a, TimeKind::Local, TimeKind::Universal, EncodeDate(2026, 6, 21) + EncodeTime(0, 30, 0, 0), true,
                  text, value);
  EXPECT_EQ(text, "20/06/2026 23:30:00");
  EXPECT_NEAR(value, EncodeDate(2026, 6, 20) + EncodeTime(23, 30, 0, 0), 1e-9);
  ConvertTimeKind(a, TimeKind::Universal, TimeKind::Local, EncodeTime(12, 0, 0, 0), false, text, value);
  EXPECT_EQ(text, "13:00:00");
  EXPECT_NEAR(value, EncodeTime(13, 0, 0, 0), 1e-12);
  // Across midnight without the date: the value keeps its day carry, the text is the clock
  // time of that day (a negative value is not read as a time after midnight).
  ConvertTimeKind(a, TimeKind::Local, TimeKind::Universal, EncodeTime(0, 30, 0, 0), false, text, value);
  EXPECT_EQ(text, "23:30:00");
  EXPECT_NEAR(value, EncodeTime(23, 30, 0, 0) - 1, 1e-12);
  a.TimeZone = -5;
  ConvertTimeKind(a, TimeKind::Universal, TimeKind::Local, EncodeTime(2, 0, 0, 0), false, text, value);
  EXPECT_EQ(text, "21:00:00");
  EXPECT_NEAR(value, EncodeTime(21, 0, 0, 0) - 1, 1e-12);
  a.TimeZone = 1;
  // A sidereal time back to local time on the object's own date.
  a.SetDate(EncodeDate(2026, 3, 20));
  a.SetLocalCivilTime(EncodeTime(21, 15, 0, 0));
  ConvertTimeKind(a, TimeKind::LocalSidereal, TimeKind::Local, a.LST, false, text, value);
  EXPECT_EQ(text, "21:15:00");
  // The object itself is left alone.
  EXPECT_EQ(a.GetDate(), EncodeDate(2026, 3, 20));
}

TEST(Rotations, EclipticToEquatorialAndBack) {
  TAstronomy a = ObserverOn();
  TCoordRec equatorial;
  a.RotateCoordinates(Rotation::EclipticToEquatorial, {90.0L, 0.0L}, equatorial);
  EXPECT_NEAR(D(equatorial.LonDegrees), 90.0, 1e-12);
  EXPECT_NEAR(D(equatorial.LatDegrees), D(a.TrueObliquity), 1e-12);
  EXPECT_EQ(equatorial.Kind, CoordKind::None);  // rotations leave the kind alone
  // Published: Pollux at 116.328942, +28.026183 with an obliquity of 23.4392911 is at ecliptic
  // 113.215630, +6.684170.
  a.TrueObliquity = 23.4392911L;
  a.SinObl = std::sin(a.TrueObliquity * M_PI / 180);
  a.CosObl = std::cos(a.TrueObliquity * M_PI / 180);
  TCoordRec ecliptic;
  a.RotateCoordinates(Rotation::EquatorialToEcliptic, {116.328942L, 28.026183L}, ecliptic);
  EXPECT_NEAR(D(ecliptic.LonDegrees), 113.215630, 1e-6);
  EXPECT_NEAR(D(ecliptic.LatDegrees), 6.684170, 1e-6);
  TCoordRec untouched{1.0L, 2.0L, CoordKind::Equatorial};
  a.RotateCoordinates(Rotation::None, ecliptic, untouched);
  a.RotateCoordinates(static_cast<Rotation>(9), ecliptic, untouched);
  EXPECT_EQ(untouched.LonDegrees, 1.0L);
  EXPECT_EQ(untouched.Kind, CoordKind::Equatorial);
}

TEST(Rotations, EquatorialToHorizonOfAPublishedExample) {
  // Venus seen from Washington (38 55' 17" N, 77 03' 56" W) on 1987 April 10 at 19h 21m UT, with
  // the apparent sidereal time 8h 34m 56.853s: hour angle 64.352133, azimuth 68.0337 from the
  // south (248.0337 from the north), altitude 15.1249 (the hour angle as published is half a
  // second of arc above what its own inputs give).
  TAstronomy a = ObserverOn();
  a.SetLocation({-Hms(77, 3, 56), Hms(38, 55, 17)});
  a.SetDate(EncodeDate(1987, 4, 10));
  a.SetLocalSiderealTime((Hms(8, 34, 56.853) - Hms(77, 3, 56) / 15) / 24);
  const TCoordRec venus{347.3193375L, -6.719892L, CoordKind::Equatorial};
  TCoordRec hourAngle, horizon;
  a.ConvertCoordinates(CoordKind::Equatorial, CoordKind::HourAngle, venus, hourAngle);
  EXPECT_NEAR(D(hourAngle.LonDegrees), 64.352133, 2e-4);
  EXPECT_EQ(hourAngle.Kind, CoordKind::HourAngle);
  a.ConvertCoordinates(CoordKind::Equatorial, CoordKind::Horizon, venus, horizon);
  EXPECT_NEAR(D(horizon.LonDegrees), 248.0337, 2e-4);
  EXPECT_NEAR(D(horizon.LatDegrees), 15.1249, 1e-4);
  EXPECT_EQ(horizon.Kind, CoordKind::Horizon);
  // The object's own hour-angle position follows the time.
  a.EquatorialPos = venus;
  a.SetLocalSiderealTime(a.LST);
  EXPECT_NEAR(D(a.HourAnglePos.LonDegrees), D(hourAngle.LonDegrees), 1e-12);
}

TEST(Rotations, EveryConversionReturnsToItsStart) {
  TAstronomy a = ObserverOn();
  a.SetLocation({-20.0L, 40.0L});
  a.SetLocalCivilTime(0.3);
  const TCoordRec start{123.4L, 21.5L, CoordKind::Equatorial};
  for (int f = 1; f <= 5; ++f) {
    const CoordKind from = static_cast<CoordKind>(f);
    TCoordRec source;
    a.ConvertCoordinates(CoordKind::Equatorial, from, start, source);
    for (int t = 1; t <= 5; ++t) {
      const CoordKind to = static_cast<CoordKind>(t);
      // The galactic matrix is published to seven places, so its transpose is its inverse only
      // to about 1e-6.
      const double tolerance = (from == CoordKind::Galactic || to == CoordKind::Galactic) ? 1e-5 : 1e-9;
      TCoordRec there, back;
      a.ConvertCoordinates(from, to, source, there);
      a.ConvertCoordinates(to, from, there, back);
      EXPECT_NEAR(D(back.LonDegrees), D(source.LonDegrees), tolerance) << f << " -> " << t;
      EXPECT_NEAR(D(back.LatDegrees), D(source.LatDegrees), tolerance) << f << " -> " << t;
      // Going through equatorial gives the same as the direct path.
      TCoordRec viaEquatorial, direct;
      a.ConvertCoordinates(CoordKind::Equatorial, to, start, viaEquatorial);
      a.ConvertCoordinates(from, to, source, direct);
      EXPECT_NEAR(std::remainder(D(direct.LonDegrees - viaEquatorial.LonDegrees), 360.0), 0.0, tolerance);
      EXPECT_NEAR(D(direct.LatDegrees), D(viaEquatorial.LatDegrees), tolerance);
    }
  }
  // Hour angle to horizon and back with one matrix.
  TCoordRec horizon, hourAngle;
  a.RotateCoordinates(Rotation::HourAngleToHorizon, {30.0L, -10.0L}, horizon);
  a.RotateCoordinates(Rotation::HorizonToHourAngle, horizon, hourAngle);
  EXPECT_NEAR(D(hourAngle.LonDegrees), 30.0, 1e-12);
  EXPECT_NEAR(D(hourAngle.LatDegrees), -10.0, 1e-12);
}

TEST(Rotations, ConvertCoordinatesCopiesOrKeeps) {
  TAstronomy a = ObserverOn();
  const CoordKind outside7 = static_cast<CoordKind>(7);
  const TCoordRec source{10.0L, 20.0L, outside7};
  TCoordRec target;
  a.ConvertCoordinates(CoordKind::Ecliptic, CoordKind::Ecliptic, source, target);
  EXPECT_EQ(target.LonDegrees, 10.0L);
  EXPECT_EQ(target.Kind, outside7);  // a copy, kind included
  a.ConvertCoordinates(CoordKind::None, CoordKind::Horizon, source, target);
  EXPECT_EQ(target.Kind, outside7);
  TCoordRec kept{1.0L, 2.0L, CoordKind::None};
  a.ConvertCoordinates(CoordKind::Ecliptic, static_cast<CoordKind>(6), source, kept);
  EXPECT_EQ(kept.LonDegrees, 1.0L);
  EXPECT_EQ(kept.Kind, static_cast<CoordKind>(6));
}

TEST(Kepler, SolvesTheEquation) {
  auto solve = [](long double e, long double M) {
    const SolverResult<TKeplerAnomalies> r = TAstronomy::SolveKepler(e, M);
    EXPECT_EQ(r.Status, SolverStatus::Success) << D(e) << " " << D(M);
    return r.Value;
  };
  TKeplerAnomalies k = solve(0.0L, 1.25L);
  EXPECT_NEAR(D(k.EccentricRadians), 1.25, 1e-15);
  EXPECT_NEAR(D(k.TrueRadians), 1.25, 1e-15);
  k = solve(0.0L, -7.0L);  // whole turns off, the sign kept
  EXPECT_NEAR(D(k.EccentricRadians), -7.0 + 2 * M_PI, 1e-15);
  // Published: e = 0.1, M = 5 degrees gives E = 5.554589 degrees. The iteration stops once the
  // equation holds to 1e-6 radians.
  k = solve(0.1L, 5.0L * M_PI / 180);
  const long double E = k.EccentricRadians;
  EXPECT_NEAR(D(E) * 180 / M_PI, 5.554589, 1e-6 * 180 / M_PI);
  EXPECT_NEAR(D(E - 0.1L * std::sin(E)), 5.0 * M_PI / 180, 1e-6);
  EXPECT_NEAR(std::tan(D(k.TrueRadians) / 2), std::sqrt(1.1 / 0.9) * std::tan(D(E) / 2), 1e-12);
  // A nearly parabolic orbit converges.
  k = solve(0.99L, 0.05L);
  EXPECT_NEAR(D(k.EccentricRadians - 0.99L * std::sin(k.EccentricRadians)), 0.05, 1e-6);
}

TEST(Kepler, RefusesWhatIsNoEllipse) {
  // e = 5 is a hyperbola: no eccentric anomaly exists, and the old answer was a NaN true
  // anomaly. A parabola, a negative eccentricity and values that are no numbers likewise.
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const struct { long double e, M; } cases[] = {{5.0L, 1.0L}, {1.0L, 1.0L}, {-0.1L, 1.0L}, {nan, 1.0L}, {0.5L, nan}};
  for (const auto& c : cases)
    EXPECT_EQ(TAstronomy::SolveKepler(c.e, c.M).Status, SolverStatus::InvalidInput) << D(c.e) << " " << D(c.M);
}

TEST(Normalize, DegreesAndRadians) {
  const struct { long double in, out; } degrees[] = {{360, 360}, {-0.5L, 359.5L}, {725, 5}, {12, 12}};
  for (const auto& c : degrees) {
    long double x = c.in;
    NormalizeDegrees(x);
    EXPECT_NEAR(D(x), D(c.out), 1e-12) << D(c.in);
  }
  EXPECT_NEAR(D(NormalizeRadians(-7.0L)), -7.0 + 2 * M_PI, 1e-15);
  EXPECT_NEAR(D(NormalizeRadians(7.0L)), 7.0 - 2 * M_PI, 1e-15);
}
