// The live sun and moon texts of the tick over a scripted library: the countdown, the Sun up or
// down all day, the equation of time, the twilight around midnight, the sky now, the Moon's
// azimuths, the eclipses and the day facts.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

#include "FakeSkyLibrary.h"
#include "astronomy/MoonPhases.h"
#include "astronomy/SolarElements.h"
#include "skytexts/LiveMoonTexts.h"
#include "skytexts/LiveSunTexts.h"

namespace {

using namespace skytexts;
using skytest::Events;
using skytest::kNone;
using skytest::FakeSkyLibrary;

// Stands for a value the library could not work out; the tests below expect the texts to show it
// as N/A.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The starting point most tests adjust. The two clock-change days count from 1 January as day 1,
// so 29 March in an ordinary year is 31 + 28 + 29 = 88. They fit 2026, the year of the dates used
// with them.
THomeSky Home() {
  THomeSky home;
  home.Latitude = 51.5;
  home.Longitude = 0.13;
  home.DaylightType = 0;
  home.DSTStartDay = 88;  // 29 March 2026
  home.DSTEndDay = 298;   // 25 October 2026
  home.Clock24Hour = true;
  return home;
}

// The test framework builds a new fixture object for each test, so a changed home, a scripted
// answer or a written flag never reaches the next test.
class LiveSkyTexts : public ::testing::Test {
 protected:
  // The expected texts hold English names, so the default locale is fixed here instead of being
  // taken from the machine.
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
  static TClockMoment At(int day, int month, int year, int hour, int minute) {
    return {{day, month, year}, hour, minute, 0};
  }

  FakeSkyLibrary lib;
  THomeSky home = Home();
  // SunToday writes this through its argument: 1 on a day within daylight saving, 0 outside it.
  int flag = 0;
  // Filled by SunToday and then by SunDetails, as fractions of a day, so a test that needs the
  // twilight values must call the two in that order.
  THomeSunTimes times;
};

// The text counts to the first event not yet past, and from the set once all are past. At 10:00
// the rise is over, so the transit at 12:10 is 2 hrs 10 mins ahead. An event in the current minute
// still counts as ahead, with zero left. Only 1 takes the singular: 17:01 to 18:02 gives "1 hr 1
// min", while zero gives "0 hrs 0 mins".
TEST_F(LiveSkyTexts, CountdownToTheNextSunEvent) {
  const TRiseSet day = Events(0, {7, 31}, {12, 10}, {18, 2});
  const struct {
    int hour, minute;
    bool clock24;
    const char* text;
  } cases[] = {
      {6, 0, true, "The sun will rise in 1 hr 31 mins time (07:31)"},
      {6, 31, true, "The sun will rise in 1 hr 0 mins time (07:31)"},
      {7, 31, true, "The sun will rise in 0 hrs 0 mins time (07:31)"},
      {10, 0, true, "The sun is at Transit in 2 hrs 10 mins time (12:10)"},
      {17, 1, true, "The sun will set in 1 hr 1 min time (18:02)"},
      {20, 7, true, "The sun set 2 hrs 5 mins ago (18:02)"},
      {20, 7, false, "The sun set 2 hrs 5 mins ago (6:02 pm)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SunCountdownText(day, c.hour, c.minute, c.clock24), QString::fromLatin1(c.text))
        << c.hour << ":" << c.minute;
  // A day on which the Sun sets but does not rise: after the set it counts from the set.
  EXPECT_EQ(SunCountdownText(Events(0, kNone, {12, 10}, {18, 2}), 19, 2, true),
            QStringLiteral("The sun set 1 hr 0 mins ago (18:02)"));
  // With no event there is nothing to count to or from, so the result is an empty optional and not
  // an empty text.
  EXPECT_FALSE(SunCountdownText(Events(0, kNone, kNone, kNone), 19, 2, true).has_value());
}

TEST_F(LiveSkyTexts, TodaysSunWritesItsTextsAndTheTraysFractions) {
  lib.sun = Events(0, {7, 31}, {12, 10}, {18, 2});
  const char note[] = "(altitude 35.2°)";
  // The end of the array includes its closing zero, so the note is copied as a terminated string.
  std::copy(std::begin(note), std::end(note), lib.sun.Note.begin());
  TSunToday sun = SunToday(lib, home, flag, At(5, 3, 2026, 6, 0), true, false, times);
  EXPECT_EQ(sun.LongText, QString::fromUtf8("Sunrise: 07:31, Transit: 12:10 (altitude 35.2°), Sunset: 18:02"));
  EXPECT_EQ(sun.ShortText, QStringLiteral("Rise: 07:31, Transit: 12:10, Set: 18:02"));
  EXPECT_EQ(sun.StatusText, QStringLiteral("The sun will rise in 1 hr 31 mins time (07:31)"));
  // 07:31 is 7.5167 hours, or about 0.3132 of a day; 18:02 is about 0.7514.
  EXPECT_DOUBLE_EQ(times.HomeSunrise, (7 + 31 / 60.0) / 24);
  EXPECT_DOUBLE_EQ(times.HomeSunset, (18 + 2 / 60.0) / 24);
  EXPECT_TRUE(sun.SunRisesToday);

  // The old-style view keeps its line; without the countdown the status line stays.
  sun = SunToday(lib, home, flag, At(5, 3, 2026, 6, 0), false, true, times);
  // An absent value differs from an empty text: it tells the caller to leave the line as it is.
  EXPECT_FALSE(sun.ShortText.has_value());
  EXPECT_FALSE(sun.StatusText.has_value());
}

TEST_F(LiveSkyTexts, SunUpOrDownAllDay) {
  home.Latitude = 70;
  lib.sun = Events(1, kNone, {12, 0}, kNone, true);
  TSunToday sun = SunToday(lib, home, flag, At(21, 6, 2026, 12, 0), true, false, times);
  EXPECT_EQ(sun.LongText, QStringLiteral("The Sun is constantly above the horizon!"));
  EXPECT_EQ(sun.ShortText, QStringLiteral("Sun constantly above the horizon!"));
  EXPECT_EQ(sun.StatusText, QStringLiteral("Sun constantly above the horizon!"));
  // From 0 to 1 the daylight spans the whole day, so code that compares the time with these two
  // needs no special case.
  EXPECT_EQ(times.HomeSunrise, 0.0);
  EXPECT_EQ(times.HomeSunset, 1.0);
  EXPECT_FALSE(sun.SunRisesToday);
  // The Julian day is noon of the date passed beside it, since Julian days begin at noon.
  // SunDetails also takes the result of SunToday, which must therefore run first.
  const TSunDetails details = SunDetails(lib, home, 2461213.0, {21, 6, 2026}, sun, times);
  EXPECT_EQ(details.AzimuthText, QStringLiteral("Azimuth at rise: N/A, Azimuth at set: N/A"));

  lib.sun = Events(2, kNone, {12, 0}, kNone, false);
  sun = SunToday(lib, home, flag, At(21, 12, 2026, 12, 0), true, false, times);
  EXPECT_EQ(sun.LongText, QStringLiteral("The Sun is constantly below the horizon!"));
  EXPECT_EQ(sun.StatusText, QStringLiteral("Sun constantly below the horizon!"));
  // The pair is turned round here: sunrise at the day's end and sunset at its start leave no
  // moment between them.
  EXPECT_EQ(times.HomeSunrise, 1.0);
  EXPECT_EQ(times.HomeSunset, 0.0);
}

TEST_F(LiveSkyTexts, TodaysDaylightSavingFlagIsSetEveryTime) {
  lib.sun = Events(0, {6, 0}, {13, 0}, {20, 0});
  // Starts at the wrong value for January, so the check proves that the call cleared it.
  flag = 1;
  (void)SunToday(lib, home, flag, At(10, 1, 2026, 12, 0), false, false, times);
  EXPECT_EQ(flag, 0);  // unlike the calendar's texts, which keep it outside daylight saving
  (void)SunToday(lib, home, flag, At(29, 3, 2026, 12, 0), false, false, times);
  EXPECT_EQ(flag, 1);
  // The fake records each request, and the last one belongs to the call just made. 29 March is day
  // 88, the home's start day.
  EXPECT_TRUE(lib.riseSetRequests.back().DSTStartDay);
  (void)SunToday(lib, home, flag, At(25, 10, 2026, 12, 0), false, false, times);
  EXPECT_TRUE(lib.riseSetRequests.back().DSTEndDay);
  // 25 October 2026 is a Sunday, which the request numbers 0.
  EXPECT_EQ(lib.riseSetRequests.back().Weekday, 0);
}

// The hours are split into whole minutes and seconds. 61.5 seconds become 1 min 1 sec, the half
// being dropped. The sign has to be written apart from the number, because the whole minutes of
// -30 seconds are zero and a zero carries no sign.
TEST_F(LiveSkyTexts, EquationOfTime) {
  const struct {
    double hours;
    const char* text;
  } cases[] = {
      {0.25, ", Time Eq: 15 mins 0 secs"},
      {-0.125, ", Time Eq: -7 mins 30 secs"},
      {61.5 / 3600, ", Time Eq: 1 min 1 sec"},
      {-0.5 / 60, ", Time Eq: -0 mins 30 secs"},  // half a minute behind still reads as behind
      {kNaN, ", Time Eq: N/A"},
  };
  for (const auto& c : cases) EXPECT_EQ(EquationOfTimeText(c.hours), QString::fromLatin1(c.text)) << c.hours;
}

TEST_F(LiveSkyTexts, TwilightAroundMidnight) {
  // On the equator with the Sun on the celestial equator civil twilight lasts 0.399 hours.
  home.Latitude = 0;
  // 0.399 hours are about 24 minutes. Twilight thus starts at 05:30 less 24, or 05:06, and would
  // end at 23:50 plus 24, which is 00:14 of the next day. An end past midnight reads N/A and is
  // stored as 1.0, the end of this day.
  lib.sun = Events(0, {5, 30}, {12, 0}, {23, 50});
  lib.sun.Extras[ASTROLIB_EXTRA_DECLINATION] = 0;
  lib.sun.Extras[ASTROLIB_EXTRA_RISE_HOUR_ANGLE] = 90;
  lib.sun.Extras[ASTROLIB_EXTRA_RISE_AZIMUTH] = 90.04;
  lib.sun.Extras[ASTROLIB_EXTRA_SET_AZIMUTH] = kNaN;
  lib.now = [](bool, int, double) {
    TNowValues v{};
    // Exactly halfway between two tenths, and expected as 62.3, so a half is rounded up.
    v[ASTROLIB_NOW_SUN_ALTITUDE] = 62.25;
    return v;
  };
  const TSunToday sun = SunToday(lib, home, flag, At(5, 3, 2026, 12, 0), false, false, times);
  // A value that cannot be the answer, so the check for 1.0 below shows that SunDetails overwrote
  // it.
  times.HomeTwilightEnd = 0.5;
  const TSunDetails details = SunDetails(lib, home, 2461105.0, {5, 3, 2026}, sun, times);
  EXPECT_TRUE(details.TwilightText.startsWith(QStringLiteral("Twilight Start: 05:06, Civil Twilight: (")))
      << details.TwilightText.toStdString();
  EXPECT_TRUE(details.TwilightText.endsWith(QStringLiteral("), Twilight End: N/A")))
      << details.TwilightText.toStdString();
  EXPECT_DOUBLE_EQ(times.HomeTwilightStart, (5 + 6 / 60.0) / 24);
  EXPECT_EQ(times.HomeTwilightEnd, 1.0);
  EXPECT_EQ(details.AzimuthText, QString::fromUtf8("Azimuth at rise: 90.0° E, Azimuth at set: N/A"));
  // Only the start is compared, since the equation of time that follows is not scripted here.
  EXPECT_TRUE(details.TransitAndEquationText.startsWith(
      QString::fromUtf8("Sun's Altitude at Transit: 62.3° (180.0°), Time Eq: ")))
      << details.TransitAndEquationText.toStdString();
}

// Up and Down come from comparing the altitude with that of a slightly later moment, so the script
// answers differently after the given Julian day: the Sun goes from 12.4 to 12.5 and is rising,
// the Moon from -2.9 to -3.0 and is sinking.
TEST_F(LiveSkyTexts, TheSkyNowAndNotANumber) {
  lib.now = [](bool, int, double jd) {
    TNowValues v{};
    const bool later = jd > 2461105.0;
    v[ASTROLIB_NOW_SUN_AZIMUTH] = 135.24;
    v[ASTROLIB_NOW_SUN_ALTITUDE] = later ? 12.5 : 12.4;
    v[ASTROLIB_NOW_MOON_AZIMUTH] = kNaN;
    v[ASTROLIB_NOW_MOON_ALTITUDE] = later ? -3.0 : -2.9;
    v[ASTROLIB_NOW_MOON_LIT_PERCENT] = 45.678;
    v[ASTROLIB_NOW_MOON_TILT] = 250;
    return v;
  };
  lib.moonFraction = [](double jd) { return jd; };  // growing: waxing
  const TSkyNow sky = SkyNow(lib, home, 2461105.0);
  EXPECT_EQ(sky.SunAzimuthText, QString::fromUtf8("135.2° SE"));
  EXPECT_EQ(sky.SunAltitudeText, QString::fromUtf8("12.4° Up"));
  EXPECT_EQ(sky.SunLine, QString::fromUtf8("Sun's Azimuth: 135.2° SE, Sun's Altitude: 12.4° (Up)"));

  home.Latitude = -33.9;  // seen from the south the Moon is turned the other way up
  // MoonNow takes the result of SkyNow for the same moment, so the Sun's and the Moon's figures in
  // its lines belong together. In the south the tilt is turned by half a circle: 250 - 180 = 70.
  const TMoonNow moon = MoonNow(lib, home, 2461105.0, sky);
  EXPECT_EQ(moon.AzimuthText, QStringLiteral("N/A"));
  EXPECT_EQ(moon.AltitudeText, QString::fromUtf8("-2.9° Down"));
  EXPECT_EQ(moon.Line, QString::fromUtf8("Moon's Azimuth: N/A, Moon's Altitude: -2.9° (Down)"));
  EXPECT_EQ(moon.LitLine, QString::fromUtf8("Moon's Illuminated Fraction: 45.68%, Moon's Angle Of Tilt: 70.00°"));
  EXPECT_EQ(moon.LitPercentText, QStringLiteral("45.68%"));
  // This line puts the degree sign after each azimuth and altitude, even after N/A.
  EXPECT_EQ(moon.PositionsLine, QString::fromUtf8("Az: 135.2°, Alt: 12.4°, MAz: N/A°, MAlt: -2.9°"));
  EXPECT_TRUE(moon.Waxing);
  EXPECT_DOUBLE_EQ(moon.Tilt, 70);
}

TEST_F(LiveSkyTexts, MoonAzimuthsFollowTheOrderOfTheEvents) {
  lib.now = [](bool, int, double jd) {
    TNowValues v{};
    // Julian days begin at noon, so adding 0.5 makes the fraction count from midnight. Below 0.25
    // is before 06:00: the set at 03:10 (0.13) gets 290, the rise at 15:20 (0.64) gets 70.
    v[ASTROLIB_NOW_MOON_AZIMUTH] = std::fmod(jd + 0.5, 1.0) < 0.25 ? 290.0 : 70.0;  // set early, rise late
    return v;
  };
  // In the first row the earlier event is the set, so the line must name it first. An event
  // missing from a day that has the other is left out, while a day with neither shows N/A for
  // both.
  const struct {
    TRiseSet events;
    const char* text;
  } cases[] = {
      {Events(2, {3, 10}, {22, 30}, {15, 20}), "Azimuth at set: 290.0° WNW, Azimuth at rise: 70.0° ENE"},
      {Events(0, {15, 20}, {22, 30}, kNone), "Azimuth at rise: 70.0° ENE"},  // no set today
      {Events(1, kNone, {11, 0}, kNone, true), "Azimuth at rise: N/A, Azimuth at set: N/A"},
  };
  for (const auto& c : cases) {
    lib.moon = c.events;
    const TMoonRiseSetLines lines = MoonRiseSetLines(lib, home, flag, {5, 3, 2026}, 3, TDaylightFlags{});
    EXPECT_EQ(lines.AzimuthText, QString::fromUtf8(c.text));
  }
  lib.moon = Events(0, {7, 12}, kNone, {20, 5});
  const TMoonRiseSetLines noTransit = MoonRiseSetLines(lib, home, flag, {5, 3, 2026}, 3, TDaylightFlags{});
  // The transit is taken from the lines already worked out, so a day without one gives N/A.
  EXPECT_EQ(MoonTransitAltitudeText(lib, home, {5, 3, 2026}, noTransit), QStringLiteral("Altitude at Transit: N/A"));
}

TEST_F(LiveSkyTexts, EclipsesOfTodayAndTomorrow) {
  // The total solar eclipse of 12 August 2026 (17:46 universal time) and the total lunar
  // eclipse of 3 March 2026 (11:33 universal time).
  home.DSTActive = true;
  // Summer time moves 17:46 to 18:46. Only the tens of the minutes are compared, which leaves room
  // for small differences in the computed moment.
  const QString solarToday = SolarEclipseText(lib, home, {12, 8, 2026});
  EXPECT_TRUE(solarToday.startsWith(QStringLiteral("Total Solar Eclipse: Wednesday, 12 August 2026 at 18:4")))
      << solarToday.toStdString();
  EXPECT_TRUE(solarToday.endsWith(QStringLiteral(" (Today)"))) << solarToday.toStdString();
  EXPECT_TRUE(SolarEclipseText(lib, home, {11, 8, 2026}).endsWith(QStringLiteral(" (1 day)")));
  EXPECT_TRUE(SolarEclipseText(lib, home, {1, 8, 2026}).endsWith(QStringLiteral(" (11 days)")));

  const QString lunar = LunarEclipseText(lib, home, {3, 3, 2026});
  // No hour is added here although DSTActive is set: 3 March lies before the start of daylight
  // saving, so the eclipse's own date decides.
  EXPECT_TRUE(lunar.startsWith(QStringLiteral("Total Lunar Eclipse: Tuesday, 3 March 2026 at 11:3")))
      << lunar.toStdString();
  EXPECT_TRUE(lunar.endsWith(QStringLiteral(" (Today)")));
  // The day after, the walk goes on to the next one.
  EXPECT_FALSE(LunarEclipseText(lib, home, {4, 3, 2026}).contains(QStringLiteral("March 2026")));
}

TEST_F(LiveSkyTexts, EclipseLinesAreKeptWhileTheDayAndTheHomeStay) {
  home.DSTActive = true;
  TEclipseLines lines;
  (void)EclipseLines(lib, home, {12, 8, 2026}, lines);
  // A marker no calculation would produce. Getting it back proves that the second call reused the
  // stored lines.
  lines.SolarText = QStringLiteral("kept");
  EXPECT_EQ(EclipseLines(lib, home, {12, 8, 2026}, lines).SolarText, QStringLiteral("kept"));
  // The stored text holds a clock time, so a change of the clock setting must rebuild it even on
  // the same day. The next day rebuilds it too, as the eclipse is then past.
  home.Clock24Hour = false;
  EXPECT_TRUE(EclipseLines(lib, home, {12, 8, 2026}, lines).SolarText.endsWith(QStringLiteral(" pm (Today)")));
  EXPECT_TRUE(EclipseLines(lib, home, {13, 8, 2026}, lines).SolarText.contains(QStringLiteral("2027")));
}

TEST_F(LiveSkyTexts, DayFacts) {
  // The day itself counts as gone: 31 + 28 + 5 = 64, and 365 - 64 = 301 are left.
  EXPECT_EQ(DayFactsText(calendar::kGregorianMode, {5, 3, 2026}, false),
            QStringLiteral("Week: 10, Days Gone: 64, Days Left: 301; Star Sign: Pisces"));
  EXPECT_EQ(DayFactsText(calendar::kGregorianMode, {1, 1, 2026}, false),
            QStringLiteral("Week: 1, Days Gone: 1, Days Left: 364; Star Sign: Capricorn"));
}

TEST(ApsisRefinement, PerigeeAndApogeeLieWithinTwoMinutesOfTheDistancesExtreme) {
  // The true extreme of the program's own Earth-Moon distance, by a golden-section search of a
  // day around the found moment.
  auto extreme = [](bool apogee, double around) {
    auto distance = [apogee](double t) {
      // The distance is negated for the apogee, so one search for a minimum serves both.
      const double d = static_cast<double>(astronomy::EarthMoonDistanceKm(astronomy::UniversalTime(t)));
      return apogee ? -d : d;
    };
    const double g = (std::sqrt(5.0) - 1) / 2;
    double a = around - 0.5, b = around + 0.5;
    // Each pass keeps about 0.618 of the range, so a day shrinks to a second in some 24 passes.
    // This works because the distance has a single extreme in the range: when c is the lower
    // point, the minimum cannot lie beyond d.
    while (b - a > 1.0 / 86400) {
      const double c = b - g * (b - a), d = a + g * (b - a);
      if (distance(c) < distance(d))
        b = d;
      else
        a = c;
    }
    return (a + b) / 2;
  };
  double after = 46082.0;  // 1 March 2026
  for (int month = 0; month < 14; ++month) {
    for (const TApsis apsis : {TApsis::Perigee, TApsis::Apogee}) {
      const TApsisMoment found = NextApsis(apsis, astronomy::UniversalTime(after));
      ASSERT_TRUE(found.Found) << month;
      // The found moment must lie strictly after the start, or a caller stepping from one to the
      // next would stand still.
      EXPECT_GT(found.Instant.Days(), after);
      const double truth = extreme(apsis == TApsis::Apogee, found.Instant.Days());
      EXPECT_NEAR(found.Instant.Days(), truth, 2.0 / 1440)
          << "month " << month << (apsis == TApsis::Apogee ? " apogee" : " perigee");
    }
    // A little longer than the Moon's roughly 27.5 days from perigee to perigee, so the starts
    // drift through its cycle and the 14 rounds cover more than a year.
    after += 29.0;
  }
}

TEST(ApsisRefinement, PerihelionAndAphelionAreTheYearsExtremes) {
  for (int year = 2024; year <= 2030; ++year) {
    core::TDateTime jan1 = 0;
    ASSERT_TRUE(core::TryEncodeDate(year, 1, 1, jan1));
    // The Earth is nearest the Sun in early January and farthest in early July. Starting in
    // mid-December and at the end of May puts the wanted extreme ahead in each of these years.
    const TApsisMoment perihelion = NextApsis(TApsis::Perihelion, astronomy::UniversalTime(jan1 - 20));
    const TApsisMoment aphelion = NextApsis(TApsis::Aphelion, astronomy::UniversalTime(jan1 + 150));
    ASSERT_TRUE(perihelion.Found && aphelion.Found) << year;
    // No hour of the fortnight around them comes nearer (or goes further).
    for (double t = -7; t <= 7; t += 1.0 / 24) {
      const double d =
          static_cast<double>(astronomy::EarthSunDistanceAU(astronomy::UniversalTime(perihelion.Instant.Days() + t))) *
          astronomy::kKilometresPerAU;
      // The slack is one metre, enough for rounding when the sample falls on the found moment
      // itself.
      EXPECT_GE(d, perihelion.DistanceKm - 1e-3) << year << " " << t;
      const double e =
          static_cast<double>(astronomy::EarthSunDistanceAU(astronomy::UniversalTime(aphelion.Instant.Days() + t))) *
          astronomy::kKilometresPerAU;
      EXPECT_LE(e, aphelion.DistanceKm + 1e-3) << year << " " << t;
    }
  }
}

TEST(ApsisTexts, TheMomentOnTheHomeClockAndTheDistanceInTheUnit) {
  THomeSky home = Home();
  home.DistanceUnit = 1;
  TApsisMoment moment;
  moment.Found = true;
  // 18 June is day 169, between the home's days 88 and 298, so an hour is added and 12:10 becomes
  // 13:10.
  moment.Instant = astronomy::UniversalTime(46191.5 + 10.0 / 1440);  // 18 June 2026 12:10 universal time
  moment.DistanceKm = 406123.456;
  EXPECT_EQ(ApsisText(TApsis::Apogee, moment, home),
            QStringLiteral("Next Apogee: Thu, 18 June 2026 at 13:10, Distance: 406,123.46 kilometres"));
  home.Clock24Hour = false;
  // Unit 0 is miles, with the factor 0.6214: 406123.456 × 0.6214 = 252365.12. Dividing by 1.609344
  // would give 252353.42 and fail the check.
  home.DistanceUnit = 0;
  EXPECT_EQ(ApsisText(TApsis::Perigee, moment, home),
            QStringLiteral("Next Perigee: Thu, 18 June 2026 at 1:10 pm, Distance: 252,365.12 miles"));
  // A moment that was not found gives N/A, with neither a date nor a distance.
  EXPECT_EQ(ApsisText(TApsis::Perihelion, TApsisMoment{}, home), QStringLiteral("Next Perihelion: N/A"));
}

}  // namespace
