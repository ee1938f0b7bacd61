// Rise, transit and set through the loaded library against python3-ephem's almanac times, the
// all-day statuses at 70 degrees north, and the clock day under daylight saving.
#include <cmath>
#include <cstdlib>
#include <set>

#include "AstroLibTestSupport.h"

namespace astrolibtest {
namespace {

using AstroLibRiseSet = LoadedAstroLibTest;

// Minutes of a reference "hh:mm:ss", or -1 for "-".
double ReferenceMinutes(const std::string& text) {
  if (text == "-") return -1;
  return std::stoi(text.substr(0, 2)) * 60.0 + std::stoi(text.substr(3, 2)) + std::stoi(text.substr(6, 2)) / 60.0;
}

void ExpectTime(int hour, int minute, double referenceMinutes, const char* what) {
  if (referenceMinutes < 0) {
    EXPECT_EQ(hour, ASTROLIB_NO_EVENT) << what;
    return;
  }
  ASSERT_TRUE(hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59) << what << " " << hour << ":" << minute;
  // The library's minute is truncated: the event lies in [minute, minute + 1).
  EXPECT_NEAR(hour * 60 + minute + 0.5, referenceMinutes, 2.0) << what << " " << hour << ":" << minute;
}

TEST_F(AstroLibRiseSet, SunAndMoonAgreeWithEphemWithinTwoMinutes) {
  const auto rows = FixtureRows("rise_transit_set.txt");
  ASSERT_EQ(rows.size(), 36u);
  std::set<int> moonStatuses;
  for (const auto& r : rows) {
    SCOPED_TRACE(r[0] + " " + r[1] + " " + r[5] + "-" + r[6] + "-" + r[7]);
    const bool sun = r[0] == "Sun";
    const Place place{std::stod(r[2]), std::stod(r[3]), std::stod(r[4])};
    const DayEvents e = CallRiseAndSet(Lib(), sun ? ASTROLIB_BODY_SUN : ASTROLIB_BODY_MOON, std::stoi(r[5]),
                                       std::stoi(r[6]), std::stoi(r[7]), place);
    ExpectTime(e.transitHour, e.transitMinute, ReferenceMinutes(r[9]), "transit");
    if (r[8] == "UP" || r[8] == "DOWN") {
      const bool up = r[8] == "UP";
      EXPECT_EQ(e.status, sun ? (up ? ASTROLIB_STATUS_SUN_ALWAYS_UP : ASTROLIB_STATUS_SUN_ALWAYS_DOWN)
                              : ASTROLIB_STATUS_MOON_ALL_DAY);
      EXPECT_EQ(e.above, up ? 1 : 0);
      if (!sun) moonStatuses.insert(e.status);
      continue;
    }
    const double rise = ReferenceMinutes(r[8]);
    const double set = ReferenceMinutes(r[10]);
    const double transit = ReferenceMinutes(r[9]);
    // The order the Moon's statuses describe, from ephem's times.
    const bool setFirst = !sun && set >= 0 && (rise < 0 || set < rise);
    const double first = setFirst ? set : rise;
    const bool transitFirst = !sun && transit >= 0 && transit < first;
    EXPECT_EQ(e.status, setFirst ? (transitFirst ? 4 : 2) : (transitFirst ? 3 : 0));
    ExpectTime(e.firstHour, e.firstMinute, first, "first event");
    ExpectTime(e.secondHour, e.secondMinute, setFirst ? rise : set, "second event");
    if (!sun) moonStatuses.insert(e.status);
    // Azimuths of a rise in the east and a set in the west; the note follows the transit.
    EXPECT_GT(e.extras[ASTROLIB_EXTRA_RISE_AZIMUTH], 30.0);
    EXPECT_LT(e.extras[ASTROLIB_EXTRA_RISE_AZIMUTH], 150.0);
    EXPECT_GT(e.extras[ASTROLIB_EXTRA_SET_AZIMUTH], 210.0);
    EXPECT_LT(e.extras[ASTROLIB_EXTRA_SET_AZIMUTH], 330.0);
    EXPECT_EQ(std::string(e.note).rfind("(altitude ", 0), 0u) << e.note;
  }
  EXPECT_EQ(moonStatuses, (std::set<int>{0, 1, 2, 4}));
}

TEST_F(AstroLibRiseSet, SunExtrasFeedTheTwilightRoutine) {
  // London at the June solstice: declination +23.4, the half arc above the horizon about 8h 20m.
  const DayEvents e = CallRiseAndSet(Lib(), ASTROLIB_BODY_SUN, 2026, 6, 21, {51.5074, 0.1278, 0});
  EXPECT_NEAR(e.extras[ASTROLIB_EXTRA_DECLINATION], 23.44, 0.01);
  const double dayLengthHours = ((e.secondHour - e.firstHour) * 60 + e.secondMinute - e.firstMinute) / 60.0;
  EXPECT_NEAR(2 * e.extras[ASTROLIB_EXTRA_RISE_HOUR_ANGLE] / 15.0 * 0.9973, dayLengthHours, 0.05);
  EXPECT_NEAR(e.extras[ASTROLIB_EXTRA_TRANSIT_ALTITUDE], 90.0 - 51.5074 + 23.44, 0.05);
  EXPECT_STREQ(e.note, "(altitude 61.9\xC2\xB0)");
  // At 70 degrees north the half arc is the whole day in June and nothing in December.
  EXPECT_EQ(CallRiseAndSet(Lib(), ASTROLIB_BODY_SUN, 2026, 6, 21, {70, -25, 1}).extras[ASTROLIB_EXTRA_RISE_HOUR_ANGLE],
            180.0);
  EXPECT_EQ(CallRiseAndSet(Lib(), ASTROLIB_BODY_SUN, 2026, 12, 21, {70, -25, 1}).extras[ASTROLIB_EXTRA_RISE_HOUR_ANGLE],
            0.0);
}

TEST_F(AstroLibRiseSet, DaylightSavingGivesClockTimesOfTheClockDay) {
  const Place newYork{40.7128, 74.0060, -5};
  const DaylightFlags summer{true};
  // Standard time: moonset 23:0x on 21 July, moonrise 13:55 and moonset 23:30 on 22 July. On
  // the clock the sets are at 00:0x of the 22nd and 00:30 of the 23rd: each belongs to the day
  // it shows, and no time reads 24:xx.
  const DayEvents july21 = CallRiseAndSet(Lib(), ASTROLIB_BODY_MOON, 2026, 7, 21, newYork);
  ASSERT_EQ(july21.secondHour, 23);
  const DayEvents july22 = CallRiseAndSet(Lib(), ASTROLIB_BODY_MOON, 2026, 7, 22, newYork, summer);
  EXPECT_EQ(july22.status, ASTROLIB_STATUS_MOON_SETS_FIRST);
  EXPECT_EQ(july22.firstHour, 0);
  EXPECT_EQ(july22.firstMinute, july21.secondMinute);
  ExpectTime(july22.secondHour, july22.secondMinute, 14 * 60 + 55.55, "rise");
  const DayEvents july23 = CallRiseAndSet(Lib(), ASTROLIB_BODY_MOON, 2026, 7, 23, newYork, summer);
  EXPECT_EQ(july23.status, ASTROLIB_STATUS_MOON_SETS_FIRST);
  ExpectTime(july23.firstHour, july23.firstMinute, 30.9, "set");

  // The day the period starts: a moonset before 2 o'clock standard time stays as it is, the
  // rise after it is an hour later.
  const Place sydney{-33.8688, -151.2093, 10};
  const DayEvents start = CallRiseAndSet(Lib(), ASTROLIB_BODY_MOON, 2026, 7, 22, sydney, {true, true, false});
  ExpectTime(start.firstHour, start.firstMinute, 27.95, "set");
  ExpectTime(start.secondHour, start.secondMinute, 12 * 60 + 14.1, "rise");
  // The day it ends: only the set before 2 o'clock is ahead.
  const DayEvents end = CallRiseAndSet(Lib(), ASTROLIB_BODY_MOON, 2026, 7, 22, sydney, {false, false, true});
  ExpectTime(end.firstHour, end.firstMinute, 60 + 27.95, "set");
  ExpectTime(end.secondHour, end.secondMinute, 11 * 60 + 14.1, "rise");
  // The all-year mode is ahead all day, start day or not.
  const DayEvents allYear =
      CallRiseAndSet(Lib(), ASTROLIB_BODY_MOON, 2026, 7, 22, sydney, {true, true, false, ASTROLIB_DAYLIGHT_ALL_YEAR});
  ExpectTime(allYear.firstHour, allYear.firstMinute, 60 + 27.95, "set");

  // The Sun an hour later with daylight saving.
  const DayEvents sun = CallRiseAndSet(Lib(), ASTROLIB_BODY_SUN, 2026, 7, 22, newYork, summer);
  ExpectTime(sun.firstHour, sun.firstMinute, 5 * 60 + 43.65, "sunrise");
  ExpectTime(sun.transitHour, sun.transitMinute, 13 * 60 + 2.53, "transit");
  ExpectTime(sun.secondHour, sun.secondMinute, 20 * 60 + 20.9, "sunset");
}

TEST_F(AstroLibRiseSet, EveryHourIsAClockHourOrNone) {
  for (const Place& place : {Place{40.7128, 74.0060, -5}, Place{-33.8688, -151.2093, 10}, Place{68.0, -20.0, 1}}) {
    for (int day = 1; day <= 60; ++day) {
      for (int body : {ASTROLIB_BODY_SUN, ASTROLIB_BODY_MOON}) {
        const DayEvents e = CallRiseAndSet(Lib(), body, 2026, 6, day, place, {true});  // days past June count on
        for (auto [h, m] : {std::pair{e.firstHour, e.firstMinute}, std::pair{e.transitHour, e.transitMinute},
                            std::pair{e.secondHour, e.secondMinute}}) {
          if (h == ASTROLIB_NO_EVENT) continue;
          EXPECT_TRUE(h >= 0 && h <= 23 && m >= 0 && m <= 59) << day << " " << h << ":" << m;
        }
      }
    }
  }
}

TEST_F(AstroLibRiseSet, ArgumentsOutsideTheirRangesReportNothing) {
  for (const auto& [body, latitude] :
       {std::pair{ASTROLIB_BODY_SUN, 91.0}, std::pair{ASTROLIB_BODY_MOON, std::nan("")}, std::pair{7, 51.0}}) {
    const DayEvents e = CallRiseAndSet(Lib(), body, 2026, 3, 1, {latitude, 0, 0});
    EXPECT_EQ(e.firstHour, ASTROLIB_NO_EVENT);
    EXPECT_EQ(e.transitHour, ASTROLIB_NO_EVENT);
    EXPECT_EQ(e.secondHour, ASTROLIB_NO_EVENT);
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.above, 0);
    EXPECT_STREQ(e.note, "");
  }
}

}  // namespace
}  // namespace astrolibtest
