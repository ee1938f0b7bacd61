// The Sun and the Moon of the date the Calendar tab shows, over a scripted library: the
// countdown to today's next solar event, the azimuth line, the twilight with its missing ends,
// the variants of the modifier keys, the all-day Sun and the daylight-saving flag.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FakeSkyLibrary.h"
#include "skytexts/ShownDateSun.h"

namespace {

using namespace skytexts;
using skytest::Events;
using skytest::kNone;
using skytest::FakeSkyLibrary;

class ShownDateSunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // London on the 24-hour clock, daylight saving 29 March to 25 October 2026.
    home.Latitude = 51.5;
    home.Longitude = 0.13;
    home.DSTStartDay = 88;
    home.DSTEndDay = 298;
    home.Clock24Hour = true;
    lib.sun = Events(ASTROLIB_STATUS_NORMAL, {6, 15}, {12, 22}, {18, 30});
    lib.sun.Extras[ASTROLIB_EXTRA_RISE_AZIMUTH] = 95.2;
    lib.sun.Extras[ASTROLIB_EXTRA_SET_AZIMUTH] = 264.6;
    // A Sun whose day arc gives a twilight of about half an hour at 51.5 degrees in March.
    lib.sun.Extras[ASTROLIB_EXTRA_DECLINATION] = -2.0;
    lib.sun.Extras[ASTROLIB_EXTRA_RISE_HOUR_ANGLE] = 87.5;
    lib.moon = Events(ASTROLIB_STATUS_NORMAL, {7, 12}, {13, 40}, {20, 5});
    in.Date = {12, 3, 2026};
    in.Today = {12, 3, 2026};
    in.NowHour = 5;
    in.NowMinute = 0;
    in.TodayWeekday = 3;
  }

  // The three steps as the date road runs them.
  TShownDateSun Run(TModifierKeys keys = {}) {
    TShownDateSun shown = ShownDateSunLine(lib, home, flag, in);
    ShownDateMoonAndTwilight(lib, home, flag, in, shown);
    ShownDateKeyVariant(in, keys, shown);
    return shown;
  }
  QString SunLine(TModifierKeys keys = {}) { return Run(keys).SunLine.value_or(QStringLiteral("(unwritten)")); }

  FakeSkyLibrary lib;
  THomeSky home;
  int flag = 0;
  TShownDateSunInput in;
};

TEST_F(ShownDateSunTest, TodayCountsDownToTheNextSolarEvent) {
  in.SolarEvent = true;
  in.TodayShownByReset = true;
  struct Case {
    int hour, minute;
    const char* line;
  };
  const Case cases[] = {
      {5, 0, "The sun will rise in 1 hr 15 mins time (06:15)"},
      {6, 15, "The sun will rise in 0 hrs 0 mins time (06:15)"},
      {5, 15, "The sun will rise in 1 hr 0 mins time (06:15)"},
      {6, 14, "The sun will rise in 0 hrs 1 min time (06:15)"},
      {9, 0, "The sun is at Transit in 3 hrs 22 mins time (12:22)"},
      {17, 0, "The sun will set in 1 hr 30 mins time (18:30)"},
      {20, 33, "The sun set 2 hrs 3 mins ago (18:30)"},
  };
  for (const Case& c : cases) {
    in.NowHour = c.hour;
    in.NowMinute = c.minute;
    EXPECT_EQ(SunLine(), QString::fromUtf8(c.line)) << c.hour << ":" << c.minute;
  }
  // Today picked by a click on its cell shows the line of the keys instead.
  in.TodayShownByReset = false;
  EXPECT_TRUE(SunLine().startsWith(QStringLiteral("Rise: 06:15, Set: 18:30, Twilight: "))) << SunLine().toStdString();
}

TEST_F(ShownDateSunTest, AzimuthLineWithoutTheCountdown) {
  in.SolarEvent = false;
  in.TodayShownByReset = true;
  EXPECT_EQ(SunLine(), QStringLiteral("Rise: 06:15 ( 95\u00B0 E), Set: 18:30 (265\u00B0 W)"));
  // Another day with the countdown on: step one leaves the line to the keys.
  in.SolarEvent = true;
  in.Date = {20, 3, 2026};
  EXPECT_FALSE(ShownDateSunLine(lib, home, flag, in).SunLine.has_value());
  EXPECT_EQ(SunLine({false, true, false}), QStringLiteral("Rise: 06:15 ( 95\u00B0 E), Set: 18:30 (265\u00B0 W)"));
}

TEST_F(ShownDateSunTest, KeysChooseTheLineInTheirOrder) {
  const char note[] = "Altitude 38.5\u00B0";
  std::copy(std::begin(note), std::end(note), lib.sun.Note.begin());
  in.Date = {20, 3, 2026};
  const QString shift = QStringLiteral("Sunrise: 06:15, Transit: 12:22, Sunset: 18:30");
  const QString ctrl = QStringLiteral("Rise: 06:15 ( 95\u00B0 E), Set: 18:30 (265\u00B0 W)");
  const QString alt = QStringLiteral("Rise: 06:15, Altitude 38.5\u00B0, Set: 18:30");
  EXPECT_EQ(SunLine({true, true, true}), shift);
  EXPECT_EQ(SunLine({false, true, true}), ctrl);
  EXPECT_EQ(SunLine({false, false, true}), alt);
  const QString none = SunLine({});
  EXPECT_TRUE(none.startsWith(QStringLiteral("Rise: 06:15, Set: 18:30, Twilight: 05:"))) << none.toStdString();
}

TEST_F(ShownDateSunTest, TwilightLine) {
  const TClockEvent rise{6, 15}, set{18, 30};
  EXPECT_EQ(ShownDateTwilightLine(rise, set, 35 / 60.0, true), QStringLiteral("Twilight: 05:40, 19:05"));
  EXPECT_EQ(ShownDateTwilightLine(rise, set, 35 / 60.0, false), QStringLiteral("Twilight: 5:40 am, 7:05 pm"));
  EXPECT_EQ(ShownDateTwilightLine(rise, set, 0, true), QStringLiteral("Twilight: N/A"));
  EXPECT_EQ(ShownDateTwilightLine(rise, set, std::numeric_limits<double>::quiet_NaN(), true),
            QStringLiteral("Twilight: N/A"));
  // A start before midnight, also less than an hour before it, and an end at or after 24:00.
  EXPECT_EQ(ShownDateTwilightLine({0, 30}, {22, 0}, 2.0, true), QStringLiteral("Twilight: N/A, N/A"));
  EXPECT_EQ(ShownDateTwilightLine({1, 0}, {23, 0}, 1.5, true), QStringLiteral("Twilight: N/A, N/A"));
  EXPECT_EQ(ShownDateTwilightLine({0, 20}, {23, 40}, 0.5, true), QStringLiteral("Twilight: N/A, N/A"));
  EXPECT_EQ(ShownDateTwilightLine({3, 0}, {23, 30}, 29.9 / 60, true), QStringLiteral("Twilight: 02:30, N/A"));
  // A missing rise or set has no twilight end on its side.
  EXPECT_EQ(ShownDateTwilightLine(kNone, set, 0.5, true), QStringLiteral("Twilight: N/A, 19:00"));
}

TEST_F(ShownDateSunTest, TheMoonAndTheSunTimesForTheOldStyleLines) {
  in.Date = {20, 3, 2026};
  TShownDateSun shown = Run();
  EXPECT_EQ(shown.SunTimes, QStringLiteral("Rise: 06:15, Transit: 12:22, Set: 18:30"));
  EXPECT_EQ(shown.MoonShort, QStringLiteral("R: 07:12  T: 13:40  S: 20:05"));
  EXPECT_EQ(shown.MoonLine, QStringLiteral("Rise: 07:12, Transit: 13:40, Set: 20:05"));
  // The old-style view keeps its own two lines; the side panel's Moon line still follows.
  in.JulianMode = true;
  shown = Run();
  EXPECT_FALSE(shown.SunTimes.has_value());
  EXPECT_FALSE(shown.MoonShort.has_value());
  EXPECT_TRUE(shown.MoonLine.has_value());
}

TEST_F(ShownDateSunTest, MidnightSunWhateverTheKeys) {
  home.Latitude = 70;
  in.Date = {21, 6, 2026};
  lib.sun = Events(ASTROLIB_STATUS_SUN_ALWAYS_UP, kNone, {12, 1}, kNone, true);
  for (const TModifierKeys keys : {TModifierKeys{}, TModifierKeys{true, false, false}, TModifierKeys{false, true, false},
                                   TModifierKeys{false, false, true}}) {
    const TShownDateSun shown = Run(keys);
    EXPECT_EQ(shown.SunLine, QStringLiteral("Sun constantly above horizon!"));
    EXPECT_EQ(shown.SunTimes, QStringLiteral("Sun constantly above horizon!"));
  }
  lib.sun = Events(ASTROLIB_STATUS_SUN_ALWAYS_DOWN, kNone, kNone, kNone, false);
  EXPECT_EQ(SunLine({true, false, false}), QStringLiteral("Sun constantly below horizon!"));
}

TEST_F(ShownDateSunTest, DaylightSavingStartDayFlag) {
  in.Date = {29, 3, 2026};
  (void)Run();
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(lib.riseSetRequests.front().DSTStartDayFlag, 1);
  EXPECT_TRUE(lib.riseSetRequests.front().DSTStartDay);
  EXPECT_EQ(lib.riseSetRequests.front().Weekday, 3);  // today's, passed through
  home.TimeZone = 1;
  (void)Run();
  EXPECT_EQ(flag, 0);
}

TEST_F(ShownDateSunTest, BadValuesFromTheLibraryReadNotAvailable) {
  lib.sun = Events(ASTROLIB_STATUS_NORMAL, {25, 0}, {12, 22}, {18, 75});
  lib.sun.Extras[ASTROLIB_EXTRA_RISE_AZIMUTH] = std::numeric_limits<double>::quiet_NaN();
  lib.sun.Extras[ASTROLIB_EXTRA_SET_AZIMUTH] = 264.6;
  in.Date = {20, 3, 2026};
  EXPECT_EQ(SunLine({false, true, false}), QStringLiteral("Rise: N/A (N/A), Set: N/A (265\u00B0 W)"));
  EXPECT_TRUE(SunLine().startsWith(QStringLiteral("Rise: N/A, Set: N/A, Twilight: N/A"))) << SunLine().toStdString();
  // A status the library does not know shows no times.
  lib.sun = Events(7, {6, 15}, {12, 22}, {18, 30});
  EXPECT_EQ(SunLine({true, false, false}), QStringLiteral("Sunrise: N/A, Transit: N/A, Sunset: N/A"));
}

}  // namespace
