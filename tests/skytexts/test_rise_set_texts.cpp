// Sunrise, transit and sunset texts, the moon's three texts, a favourite's twilight, the
// old-style calendar's lines and the season starts, over a scripted library.
#include <gtest/gtest.h>

#include <cmath>

#include "FakeSkyLibrary.h"
#include "skytexts/RiseSetTexts.h"
#include "skytexts/TwilightTimes.h"

namespace {

using namespace skytexts;
using skytest::Events;
using skytest::kNone;
using skytest::FakeSkyLibrary;

// London on the 24-hour clock; daylight saving 29 March to 25 October 2026 (days 88 and 298).
THomeSky London() {
  THomeSky home;
  // Lies inside the band of 49 to 62 degrees north which, with zone 0, lets the start day of
  // daylight saving set the flag. The daylight saving test moves it to 48 to leave that band.
  home.Latitude = 51.5;
  home.Longitude = 0.13;
  home.TimeZone = 0;
  home.DaylightType = 0;
  // Days are counted from 1 January as day 1: 31 + 28 + 29 = 88 for 29 March in a year that is not
  // a leap year.
  home.DSTStartDay = 88;
  home.DSTEndDay = 298;
  home.Clock24Hour = true;
  return home;
}

class RiseSetTexts : public ::testing::Test {
 protected:
  FakeSkyLibrary lib;
  THomeSky home = London();
  // SunRiseSetText changes this in place, so its value carries from one call to the next within a
  // test. GoogleTest builds a new fixture for each test, which starts it at 0 again.
  int flag = 0;
  // Day 64 of the year, before daylight saving starts on day 88, so the scripted times are
  // expected in the texts unshifted.
  const TSkyDate day{5, 3, 2026};
};

TEST_F(RiseSetTexts, SunLayouts) {
  lib.sun = Events(0, {7, 31}, {12, 10}, {18, 2});
  const char note[] = "(altitude 35.2°)";
  // The range takes in the closing zero byte, so the note ends there whatever the array held
  // before. Among the cases below, layout 4 is the one that shows it.
  std::copy(std::begin(note), std::end(note), lib.sun.Note.begin());
  const struct {
    int layout;
    bool clock24;
    const char* text;
  } cases[] = {
      {1, true, "Sunrise: 07:31, Transit: 12:10, Sunset: 18:02"},
      {2, true, "07:31  12:10  18:02"},
      {3, true, "Sunrise: 07:31, Sunset: 18:02"},
      {4, true, "Sunrise: 07:31, Transit: 12:10 (altitude 35.2°), Sunset: 18:02"},
      {1, false, "Sunrise: 7:31 am, Transit: 12:10 pm, Sunset: 6:02 pm"},
      {2, false, "7:31 am  12:10 pm  6:02 pm"},
  };
  for (const auto& c : cases) {
    home.Clock24Hour = c.clock24;
    const TSunRiseSetText sun = SunRiseSetText(lib, home, flag, 3, day, c.layout);
    EXPECT_TRUE(sun.Ok);
    // The degree sign takes two bytes in UTF-8, so fromLatin1, used for the plain texts elsewhere,
    // would turn it into two characters.
    EXPECT_EQ(sun.Text, QString::fromUtf8(c.text)) << "layout " << c.layout;
  }
  EXPECT_EQ(lib.riseSetRequests.back().Body, ASTROLIB_BODY_SUN);
  EXPECT_EQ(lib.riseSetRequests.back().Weekday, 3);
}

// In layout 2 the transit keeps two digits on the 12-hour clock while sunrise and sunset do not:
// hour 9 gives "09:05 am" beside "6:00 am". Hours 0 and 12 cover both ways of writing twelve.
TEST_F(RiseSetTexts, ThePrintedColumnPadsAOneDigitTwelveHourTransit) {
  home.Clock24Hour = false;
  const struct {
    int hour;
    const char* transit;
  } cases[] = {{9, "09:05 am"},  {13, "01:05 pm"}, {21, "09:05 pm"},
               {12, "12:05 pm"}, {22, "10:05 pm"}, {0, "12:05 am"}};
  for (const auto& c : cases) {
    lib.sun = Events(0, {6, 0}, {c.hour, 5}, {18, 0});
    EXPECT_EQ(SunRiseSetText(lib, home, flag, 0, day, 2).Text,
              QStringLiteral("6:00 am  ") + QString::fromLatin1(c.transit) + QStringLiteral("  6:00 pm"))
        << c.hour;
  }
}

TEST_F(RiseSetTexts, SunUpOrDownAllDay) {
  lib.sun = Events(1, kNone, {12, 0}, kNone, true);
  // The two halves together pin the rounding down: 12.5 must go down to 12, where rounding half up
  // would give 13, and 347.5 must go up to 348, where rounding half down would give 347.
  lib.sun.Extras[ASTROLIB_EXTRA_RISE_AZIMUTH] = 12.5;  // rounded half to even
  lib.sun.Extras[ASTROLIB_EXTRA_SET_AZIMUTH] = 347.5;
  TSunRiseSetText sun = SunRiseSetText(lib, home, flag, 0, day, 1);
  EXPECT_FALSE(sun.Ok);
  EXPECT_EQ(sun.Text, QStringLiteral("Sun always above the horizon!"));
  EXPECT_EQ(sun.RiseAzimuthText, QStringLiteral("12"));
  EXPECT_EQ(sun.SetAzimuthText, QStringLiteral("348"));
  EXPECT_EQ(SunRiseSetText(lib, home, flag, 0, day, 2).Text, QStringLiteral("Above"));

  lib.sun = Events(2, kNone, {12, 0}, kNone, false);
  EXPECT_EQ(SunRiseSetText(lib, home, flag, 0, day, 3).Text, QStringLiteral("Sun always below the horizon!"));
  EXPECT_EQ(SunRiseSetText(lib, home, flag, 0, day, 2).Text, QStringLiteral("Below"));
}

TEST_F(RiseSetTexts, MissingTimesAndUnknownStatusesShowNA) {
  lib.sun = Events(0, {3, 2}, {12, 10}, kNone);
  EXPECT_EQ(SunRiseSetText(lib, home, flag, 0, day, 1).Text,
            QStringLiteral("Sunrise: 03:02, Transit: 12:10, Sunset: N/A"));
  // Status 9 is unknown, so the three times become N/A although valid ones are given. A missing
  // time under status 0, as above, blanks just its own entry.
  lib.sun = Events(9, {7, 31}, {12, 10}, {18, 2});
  lib.sun.Extras[ASTROLIB_EXTRA_RISE_AZIMUTH] = std::nan("");
  const TSunRiseSetText sun = SunRiseSetText(lib, home, flag, 0, day, 1);
  EXPECT_FALSE(sun.Ok);
  EXPECT_EQ(sun.Text, QStringLiteral("Sunrise: N/A, Transit: N/A, Sunset: N/A"));
  EXPECT_EQ(sun.RiseAzimuthText, QStringLiteral("N/A"));
}

TEST_F(RiseSetTexts, DaylightSavingFlagsOfTheDate) {
  lib.sun = Events(0, {6, 0}, {13, 0}, {20, 0});
  // The first day of daylight saving at zone 0 between 49 and 62 degrees north.
  (void)SunRiseSetText(lib, home, flag, 0, {29, 3, 2026}, 1);
  EXPECT_EQ(flag, 1);
  const TRiseSetRequest& start = lib.riseSetRequests.back();
  EXPECT_TRUE(start.InDaylightSaving);
  EXPECT_TRUE(start.DSTStartDay);
  EXPECT_FALSE(start.DSTEndDay);
  // The flag was 0 before this call, so a 1 in the request shows that it is updated before the
  // library is asked, not after.
  EXPECT_EQ(start.DSTStartDayFlag, 1);

  // A day outside daylight saving keeps the flag as the previous call left it.
  (void)SunRiseSetText(lib, home, flag, 0, {10, 1, 2026}, 1);
  EXPECT_EQ(flag, 1);
  EXPECT_FALSE(lib.riseSetRequests.back().InDaylightSaving);
  // The flag left over from the earlier call still goes to the library, even though this date is
  // outside daylight saving.
  EXPECT_EQ(lib.riseSetRequests.back().DSTStartDayFlag, 1);

  // Inside it, away from the start day, the flag is cleared; a home further south never sets it.
  (void)SunRiseSetText(lib, home, flag, 0, {1, 7, 2026}, 1);
  EXPECT_EQ(flag, 0);
  home.Latitude = 48;
  (void)SunRiseSetText(lib, home, flag, 0, {29, 3, 2026}, 1);
  EXPECT_EQ(flag, 0);
}

struct MoonCase {
  const char* name;
  // The status decides what the first and third times mean. With 0 and 3 they are rise and set,
  // with 2 and 4 set and rise; the transit stays in the middle. So status 2 with 03:10, 22:30,
  // 15:20 reads as set 03:10, rise 15:20, transit 22:30.
  TRiseSet events;
  double moonAzimuthAtTransit;
  const char* shortText;
  const char* mediumText;
  const char* longText;
  // Not simply "no time is missing": a missing set or transit under status 0 still counts as ok.
  // It is false when the Moon sets first and has no rise, where the given transit of 09:00 is
  // hidden too, and when a midnight transit is rejected.
  bool ok;
  bool transits;
};

TEST_F(RiseSetTexts, MoonTextsInTheOrderOfTheStatus) {
  const MoonCase cases[] = {
      {"rise first", Events(0, {7, 12}, {13, 40}, {20, 5}), 180, "R: 07:12  T: 13:40  S: 20:05",
       "Moonrise: 07:12, Transit: 13:40, Moonset: 20:05", "Rise: 07:12, Transit: 13:40, Set: 20:05", true, true},
      {"no set today", Events(0, {7, 12}, {13, 40}, kNone), 180, "R: 07:12  T: 13:40  S:  N/A ",
       "Moonrise: 07:12, Transit: 13:40, Moonset: N/A", "Rise: 07:12, Transit: 13:40, Set: N/A", true, true},
      {"no transit today", Events(0, {7, 12}, kNone, {20, 5}), 180, "R: 07:12  T:  N/A   S: 20:05",
       "Moonrise: 07:12, Transit: N/A, Moonset: 20:05", "Rise: 07:12, Transit: N/A, Set: 20:05", true, false},
      {"sets first", Events(2, {3, 10}, {22, 30}, {15, 20}), 180, "S: 03:10  R: 15:20  T: 22:30",
       "Moonset: 03:10, Moonrise: 15:20, Transit: 22:30", "Set: 03:10, Rise: 15:20, Transit: 22:30", true, true},
      {"sets first, no rise", Events(2, {3, 10}, {9, 0}, kNone), 180, "S: 03:10  R:  N/A   T:  N/A ",
       "Moonset: 03:10, Moonrise: N/A, Transit: N/A", "Set: 03:10, Rise: N/A, Transit: N/A", false, false},
      {"transit first", Events(3, {10, 0}, {2, 0}, {18, 0}), 180, "T: 02:00  R: 10:00  S: 18:00",
       "Transit: 02:00, Moonrise: 10:00, Moonset: 18:00", "Transit: 02:00, Rise: 10:00, Set: 18:00", true, true},
      {"transit, set, rise", Events(4, {9, 0}, {4, 0}, {21, 0}), 180, "T: 04:00  S: 09:00  R: 21:00",
       "Transit: 04:00, Moonset: 09:00, Moonrise: 21:00", "Transit: 04:00, Set: 09:00, Rise: 21:00", true, true},
      // A transit at hour 0 counts only with the Moon within 20 degrees of south then.
      {"midnight transit 30 off south", Events(4, {9, 0}, {0, 40}, {21, 0}), 210, "S: 09:00  R: 21:00  T:  N/A ",
       "Moonset: 09:00, Moonrise: 21:00,  Transit: N/A", "Set: 09:00, Rise: 21:00,  Transit: N/A", false, false},
      {"midnight transit 15 off south", Events(4, {9, 0}, {0, 40}, {21, 0}), 195, "T: 00:40  S: 09:00  R: 21:00",
       "Transit: 00:40, Moonset: 09:00, Moonrise: 21:00", "Transit: 00:40, Set: 09:00, Rise: 21:00", true, true},
      {"unknown status", Events(7, {9, 0}, {0, 40}, {21, 0}), 180, "R: N/A  T:  N/A   S:  N/A ",
       "Moonrise: N/A, Transit: N/A, Moonset: N/A", "Rise: N/A, Transit: N/A, Set: N/A", false, false},
  };
  for (const MoonCase& c : cases) {
    lib.moon = c.events;
    // Replaced on each pass because it holds a reference to the current case. The array of cases
    // outlives the calls that use it.
    lib.now = [&c](bool, int bodies, double) {
      TNowValues v{};
      // A request for the Sun alone leaves the azimuth at 0, which is 180 degrees from south. The
      // midnight transit at 195 would then be rejected, so the case also checks that the Moon is
      // asked for.
      if (bodies != ASTROLIB_NOW_SUN) v[ASTROLIB_NOW_MOON_AZIMUTH] = c.moonAzimuthAtTransit;
      return v;
    };
    const TMoonRiseSetText moon = MoonRiseSetText(lib, home, flag, 0, day, true);
    EXPECT_EQ(moon.Short, QString::fromLatin1(c.shortText)) << c.name;
    EXPECT_EQ(moon.Medium, QString::fromLatin1(c.mediumText)) << c.name;
    EXPECT_EQ(moon.Long, QString::fromLatin1(c.longText)) << c.name;
    EXPECT_EQ(moon.Ok, c.ok) << c.name;
    EXPECT_EQ(moon.Transits, c.transits) << c.name;
    // The library's status is handed on unchanged, even the unknown 7.
    EXPECT_EQ(moon.Status, c.events.Status) << c.name;
  }
}

TEST_F(RiseSetTexts, MoonUpOrDownAllDay) {
  lib.moon = Events(1, kNone, {11, 0}, kNone, true);
  TMoonRiseSetText moon = MoonRiseSetText(lib, home, flag, 0, day, true);
  EXPECT_FALSE(moon.Ok);
  EXPECT_EQ(moon.Short, QStringLiteral("* Constantly Above Horizon *"));
  EXPECT_EQ(moon.Medium, QStringLiteral("*** Moon Constantly Above The Horizon! ***"));
  EXPECT_EQ(moon.Long, QStringLiteral("* Constantly Above Horizon *"));
  // The status stays 1 and just this field changes, so the wording must follow it and not the
  // status.
  lib.moon.Above = false;
  moon = MoonRiseSetText(lib, home, flag, 0, day, false);
  EXPECT_EQ(moon.Short, QStringLiteral("* Constantly Below Horizon *"));
  EXPECT_EQ(moon.Medium, QStringLiteral("*** Moon Constantly Below The Horizon! ***"));
}

TEST(TwilightTime, StartAndEndAroundTheDay) {
  const struct {
    TClockEvent event;
    // Signed hours added to the event: 5:30 with -0.4 is 5.1 hours, shown as 05:06. A result
    // outside the day gives N/A and does not wrap round: 0:10 with -0.5 is 20 minutes before
    // midnight.
    double offset;
    bool clock24;
    const char* text;
  } cases[] = {
      {{5, 0}, -0.001, true, "05:00"},                                  // 4.999 hours: 60 minutes carried into the hour
      {{5, 30}, -0.4, true, "05:06"},    {{0, 10}, -0.5, true, "N/A"},  // before midnight, not 00:20
      {{23, 30}, 0.49, true, "23:59"},   {{23, 30}, 0.4999, true, "N/A"},  // 23:59.99 rounds to 24:00
      {{23, 50}, 0.2, true, "N/A"},      {{19, 0}, 0.75, false, "7:45 pm"},
      {{4, 50}, -0.5, false, "4:20 am"}, {{88, 0}, 0.5, true, "N/A"},  // no sunset today
  };
  for (const auto& c : cases) {
    const TTwilightTime t = TwilightTime(c.event, c.offset, c.clock24);
    EXPECT_EQ(t.Text, QString::fromLatin1(c.text)) << c.event.Hour << ":" << c.event.Minute << " " << c.offset;
    EXPECT_EQ(t.Shown, t.Text != QStringLiteral("N/A"));
  }
}

class FavouriteSun : public RiseSetTexts {
 protected:
  // The twilight's Sun on the equator, on the celestial equator, half an arc of 90 degrees:
  // civil twilight lasts (96 - 90) / 15 x 0.9973 = 0.399 hours.
  TLocationSunText Call(TFavouriteSunTimes& times) {
    // Set here, on every call, because the tests assign a whole new value to lib.sun first, which
    // would wipe extras set earlier.
    lib.sun.Extras[ASTROLIB_EXTRA_DECLINATION] = 0;
    lib.sun.Extras[ASTROLIB_EXTRA_RISE_HOUR_ANGLE] = 90;
    TLocationSunRequest request;
    request.Date = day;
    // With latitude and declination both 0, the Sun's hour angle equals its distance from the
    // zenith, hence the plain 96 - 90. At the home's 51.5 degrees the twilight would last about
    // 0.64 hours instead.
    request.Latitude = 0;
    request.Longitude = -100;
    request.Zone = 7;
    // Taken from the slot, not worked out from the home's dates: 5 March is outside the home's
    // daylight saving, yet the library must be told it is in force.
    request.SlotDaylightSaving = true;
    request.PresentJulianDate = 2461105.5;
    return LocationSunText(lib, home, flag, request, times);
  }
};

TEST_F(FavouriteSun, TwilightAroundSunriseAndSunset) {
  lib.sun = Events(0, {5, 30}, {12, 0}, {21, 0});
  TFavouriteSunTimes times;
  const TLocationSunText text = Call(times);
  EXPECT_TRUE(text.Ok);
  EXPECT_EQ(text.Text, QStringLiteral("05:30  12:00  21:00"));
  EXPECT_EQ(text.TwilightText, QStringLiteral("Twilight: 05:06, 21:24"));
  EXPECT_DOUBLE_EQ(times.Sunrise, 5.5 / 24);
  EXPECT_DOUBLE_EQ(times.Sunset, 21.0 / 24);
  // Times are kept as fractions of a day, and the twilight from its rounded minute: 5.5 - 0.399 =
  // 5.101 hours is stored as 05:06, the time shown.
  EXPECT_DOUBLE_EQ(times.TwilightStart, (5 + 6 / 60.0) / 24);
  EXPECT_DOUBLE_EQ(times.TwilightEnd, (21 + 24 / 60.0) / 24);
  const TRiseSetRequest& request = lib.riseSetRequests.back();
  EXPECT_EQ(request.Zone, 7);
  EXPECT_TRUE(request.InDaylightSaving);
  EXPECT_FALSE(request.DSTStartDay);
}

TEST_F(FavouriteSun, TimesThatCannotBeGivenKeepTheSlotsValues) {
  lib.sun = Events(0, {0, 10}, {12, 0}, {23, 50});
  // In the order sunrise, sunset, twilight start, twilight end. The 24 minutes of twilight run
  // past midnight at both ends here, 00:10 back to 23:46 and 23:50 on to 00:14, so the last two
  // values must survive.
  TFavouriteSunTimes times{0.2, 0.8, 0.15, 0.85};
  EXPECT_EQ(Call(times).TwilightText, QStringLiteral("Twilight: N/A, N/A"));
  EXPECT_DOUBLE_EQ(times.TwilightStart, 0.15);
  EXPECT_DOUBLE_EQ(times.TwilightEnd, 0.85);

  lib.sun = Events(0, kNone, {12, 0}, {23, 0});
  // Put back because the call before has stored its own sunrise and sunset.
  times = {0.2, 0.8, 0.15, 0.85};
  (void)Call(times);
  EXPECT_DOUBLE_EQ(times.Sunrise, 0.2);
  EXPECT_DOUBLE_EQ(times.Sunset, 23.0 / 24);

  // Up all day: the day is open at both ends, and there is no twilight.
  lib.sun = Events(1, kNone, {12, 0}, kNone, true);
  const TLocationSunText polar = Call(times);
  EXPECT_FALSE(polar.Ok);
  EXPECT_EQ(polar.Text, QStringLiteral("Above"));
  EXPECT_EQ(polar.TwilightText, QString());
  // Unlike a single missing time, which keeps the old value, a Sun that is up all day overwrites
  // both ends: 0 is the start of the day and 1 its end.
  EXPECT_DOUBLE_EQ(times.Sunrise, 0.0);
  EXPECT_DOUBLE_EQ(times.Sunset, 1.0);
}

TEST_F(RiseSetTexts, OldStyleCalendarLinesIgnoreDaylightSaving) {
  lib.sun = Events(0, {7, 31}, {12, 10}, {18, 2});
  lib.moon = Events(0, {7, 12}, {13, 40}, {20, 5});
  home.DaylightType = 1;  // all year: the old-style calendar never uses it for the Sun
  TJulianSunTexts texts = JulianSunTexts(lib, home, flag, 2, {15, 7, 1750});
  EXPECT_EQ(texts.SunText, QStringLiteral("Rise: 07:31, Transit: 12:10, Set: 18:02"));
  EXPECT_EQ(texts.MoonText, QStringLiteral("R: 07:12  T: 13:40  S: 20:05"));
  // The Sun is asked for before the Moon, so its request is the first one recorded; the last would
  // be the Moon's.
  const TRiseSetRequest& sun = lib.riseSetRequests.front();
  EXPECT_EQ(sun.DaylightType, 0);
  EXPECT_FALSE(sun.InDaylightSaving || sun.DSTStartDay || sun.DSTEndDay);

  lib.sun = Events(2, kNone, {12, 0}, kNone, false);
  EXPECT_EQ(JulianSunTexts(lib, home, flag, 2, {15, 12, 1750}).SunText,
            QStringLiteral("Sun constantly below horizon!"));
}

TEST_F(RiseSetTexts, SeasonStartsCarryTheSeasonsMonthAndTheYearAsked) {
  lib.season = {20, 7, 1999, 5, 49, true};  // month and year as a careless library might give them
  const TSeasonStart spring = SeasonStartSpring(lib, 0, 1, 2008, 0.0);
  EXPECT_TRUE(spring.Found);
  EXPECT_EQ(spring.Month, 3);
  EXPECT_EQ(spring.Year, 2008);
  EXPECT_EQ(spring.Day, 20);
  // The weekday, counted from Monday as 0, must come from the corrected date: 20 July 1999, as the
  // library gave it, was a Tuesday and would give 1.
  EXPECT_EQ(spring.Weekday, 3);  // Thursday 20 March 2008
  EXPECT_EQ(spring.Hour, 5);
  EXPECT_EQ(spring.Minute, 49);
  EXPECT_EQ(SeasonStartWinter(lib, 0, 1, 2008, 0.0).Month, 12);
  EXPECT_EQ(SeasonStartSummer(lib, 0, 1, 2008, 0.0).Weekday, 4);  // Friday 20 June 2008

  // An empty value has its last field, the found mark, false, and that must reach the caller.
  lib.season = {};
  EXPECT_FALSE(SeasonStartAutumn(lib, 0, 1, 2008, 0.0).Found);
}

}  // namespace
