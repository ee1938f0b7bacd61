// The library's moon phases, season starts, dates, distances and positions now, through the
// loaded library; the phases and seasons against the program's own routines, minute for minute.
#include <cmath>
#include <set>

#include "AstroLibTestSupport.h"
#include "astronomy/MoonPhases.h"
#include "astronomy/SkyPosition.h"
#include "astronomy/SolarEvents.h"
#include "core/DateTimeBase.h"

namespace astrolibtest {
namespace {

using AstroLibCalls = LoadedAstroLibTest;

// What separates a Julian date from the day count the program's routines take. The count's zero is
// midnight at the start of 30 December 1899: the Julian date test below has 30.75 December 1899 as
// 2415019.25, which is 0.75 after this value.
constexpr double kJulianDayOffset = 2415018.5;

struct Reading {
  int year, month, day, hour, minute;
};
// A local instant as the program's clock texts read it.
Reading ReadLocal(double instant) {
  Reading r{};
  // Decoded because DecodeTime needs somewhere to put them, then dropped. The minute is cut, not
  // rounded: 14:05:59 reads as 14:05.
  int second, ms;
  core::DecodeDate(instant, r.year, r.month, r.day);
  core::DecodeTime(instant, r.hour, r.minute, second, ms);
  return r;
}

// The month's principal phases by the program's own search, as the moon texts find them.
std::vector<std::pair<double, int>> OwnPhases(int year, int month, double zone, std::pair<double, int>& next) {
  // The month's bounds are local midnights expressed in universal time. In zone -5 the month
  // starts at 05:00 universal time on the 1st.
  const double from = core::EncodeDate(year, month, 1) - zone / 24;
  // For December, month % 12 + 1 gives 1 and the year goes up by one; for the other months it is
  // simply the next month.
  const double to = core::EncodeDate(month == 12 ? year + 1 : year, month % 12 + 1, 1) - zone / 24;
  std::vector<std::pair<double, int>> phases;
  // Later than any phase the search can return, so the first kind examined replaces it.
  next = {1e9, -1};
  // The four kinds are the even values of TMoonPhase, 0, 2, 4 and 6, and are numbered 0 to 3 to
  // match the library.
  for (int kind = 0; kind < 4; ++kind) {
    auto after = [kind](double instant) {
      const auto found =
          astronomy::MoonPhaseAfter(static_cast<astronomy::TMoonPhase>(2 * kind), astronomy::UniversalTime(instant));
      EXPECT_TRUE(found.Ok());
      return found.Value.Days();
    };
    double t = after(from);
    // Starting one day past the phase just found keeps the search from returning it again, and the
    // next of the same kind is about 29.5 days off, so none is missed. The loop stops at the first
    // one beyond the month, which is this kind's candidate for the next phase.
    for (; t < to; t = after(t + 1)) phases.push_back({t, kind});
    if (t < next.first) next = {t, kind};
  }
  // The phases were gathered kind by kind; the library lists them by time.
  std::sort(phases.begin(), phases.end());
  return phases;
}

TEST_F(AstroLibCalls, MoonPhasesOfEachMonthShowTheProgramsOwnMinute) {
  // Gathers the month lengths in phases that were met, so that the check at the end proves the
  // chosen years cover months with three, four and five. Other years may not.
  std::set<int> counts;
  for (double zone : {1.0, -5.0}) {
    for (int year : {2018, 2025, 2026}) {  // February 2018 has three
      for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month) + " zone " + std::to_string(zone));
        std::pair<double, int> next;
        const auto own = OwnPhases(year, month, zone, next);
        const MonthPhases lib = CallCalcNextMoonPhases(Lib(), month, year, zone);
        // Fatal on a mismatch, because the loop below indexes the program's own list by the
        // library's count.
        ASSERT_EQ(lib.count, static_cast<int>(own.size()));
        counts.insert(lib.count);
        for (int i = 0; i < lib.count; ++i) {
          // The program's instants are universal, the library's hours local, so the zone is added
          // before reading.
          const Reading r = ReadLocal(own[i].first + zone / 24);
          ASSERT_EQ(r.month, month);
          EXPECT_EQ(lib.days[i], r.day) << i;
          EXPECT_EQ(lib.kinds[i], own[i].second) << i;
          EXPECT_EQ(lib.hours[i], r.hour) << i;
          EXPECT_EQ(lib.minutes[i], r.minute) << i;
        }
        // Slots past the count stay as the caller left them; the sixth is the next phase.
        for (int i = lib.count; i < ASTROLIB_PHASE_SLOTS - 1; ++i) EXPECT_EQ(lib.days[i], -1);
        const Reading n = ReadLocal(next.first + zone / 24);
        EXPECT_EQ(lib.days[5], n.day);
        EXPECT_EQ(lib.kinds[5], next.second);
        EXPECT_EQ(lib.hours[5], n.hour);
        EXPECT_EQ(lib.minutes[5], n.minute);
        EXPECT_EQ(lib.next.Day, n.day);
        EXPECT_EQ(lib.next.Month, n.month);
        EXPECT_EQ(lib.next.Year, n.year);
        // Principal phases are about a week apart, so the one after the month's last always falls
        // in the following month; December gives 1.
        EXPECT_EQ(n.month, month % 12 + 1);
      }
    }
  }
  EXPECT_EQ(counts, (std::set<int>{3, 4, 5}));
}

TEST_F(AstroLibCalls, DecemberPhasesLeadIntoJanuaryAndTheTimeTextsReadBack) {
  for (bool clock24 : {true, false}) {
    const MonthPhases december = CallCalcNextMoonPhases(Lib(), 12, 2026, 0.0, clock24);
    // The texts of the first three slots are read below, so there have to be that many.
    ASSERT_GE(december.count, 3);
    EXPECT_EQ(december.next.Month, 1);
    EXPECT_EQ(december.next.Year, 2027);
    const MonthPhases january = CallCalcNextMoonPhases(Lib(), 1, 2027, 0.0, clock24);
    // The phase December announces as its next must be the one January lists first.
    EXPECT_EQ(december.days[5], january.days[0]);
    EXPECT_EQ(december.kinds[5], january.kinds[0]);
    for (int i : {0, 1, 2, 5}) {
      const std::string text = december.texts[i];
      SCOPED_TRACE(text);
      // Hour at characters 1-2, minute at 4-5, and on the 12-hour clock "p" at 7 for pm.
      int hour = std::stoi(text.substr(0, 2));
      ASSERT_EQ(text[2], ':');
      EXPECT_EQ(std::stoi(text.substr(3, 2)), december.minutes[i]);
      if (clock24) {
        EXPECT_EQ(text.size(), 5u);
      } else {
        ASSERT_EQ(text.size(), 8u);
        EXPECT_EQ(text.substr(6), december.hours[i] >= 12 ? "pm" : "am");
        // Back to 24 hours: 02 pm becomes 14, and 12 pm goes through 0 to 12.
        if (text[6] == 'p') hour = (hour == 12 ? 0 : hour) + 12;
      }
      EXPECT_EQ(hour, december.hours[i]);
    }
  }
  // A month outside the calendar yields no phases.
  EXPECT_EQ(CallCalcNextMoonPhases(Lib(), 13, 2026, 0.0).count, 0);
}

TEST_F(AstroLibCalls, SeasonStartsAreTheProgramsOwnInStandardTime) {
  for (double zone : {0.0, 5.5, -8.0}) {
    for (int season = 0; season < 4; ++season) {
      // Daylight saving by period leaves the result in standard time even for the summer start;
      // only the all-year type moves it, by one hour.
      for (uint16_t type : {uint16_t(ASTROLIB_DAYLIGHT_BY_PERIOD), uint16_t(ASTROLIB_DAYLIGHT_ALL_YEAR)}) {
        int32_t day = 0, month = 0, year = 0, hour = 0, minute = 0;
        Lib().FirstEquinox(2026, season, 3, zone, 0, 0, type, &day, &month, &year, &hour, &minute);
        const double offset = zone + (type == ASTROLIB_DAYLIGHT_ALL_YEAR ? 1 : 0);
        // The starts lie six steps apart on the routine's scale, so season 2 asks for step 12.
        const auto start = astronomy::SolarLongitudeTime(2026, static_cast<std::uint8_t>(6 * season));
        ASSERT_TRUE(start.Ok());
        const Reading r = ReadLocal(start.Value.Days() + offset / 24);
        EXPECT_EQ(std::tuple(day, month, year, hour, minute), std::tuple(r.day, r.month, r.year, r.hour, r.minute))
            << season << " " << zone;
      }
    }
  }
  // A season past the last leaves all five results alone; the -1 values would show a write.
  int32_t day = -1, month = -1, year = -1, hour = -1, minute = -1;
  Lib().FirstEquinox(2026, 4, 3, 0, 0, 0, 0, &day, &month, &year, &hour, &minute);
  EXPECT_EQ(std::tuple(day, month, year, hour, minute), std::tuple(-1, -1, -1, -1, -1));
}

TEST_F(AstroLibCalls, DateDifferenceIsTheSecondDateMinusTheFirst) {
  struct Case {
    int d1, m1, y1, d2, m2, y2, days;
  };
  // The pairs around February tell the century rule apart: 28 February to 1 March is two days in
  // 2024, a leap year, and one day in 1900, which is not.
  for (const Case& c : std::vector<Case>{{1, 1, 2026, 31, 12, 2026, 364},
                                         {31, 12, 2026, 1, 1, 2026, -364},
                                         {14, 3, 2026, 14, 3, 2026, 0},
                                         {28, 2, 2024, 1, 3, 2024, 2},
                                         {28, 2, 1900, 1, 3, 1900, 1},
                                         {4, 10, 1582, 15, 10, 1582, 1},  // the calendar change
                                         {1, 1, 2000, 1, 1, 1999, -365}}) {
    // An unlikely starting value, so a call that wrote nothing cannot pass for a result.
    int32_t days = 12345;
    Lib().DateDifference(c.d1, c.m1, c.y1, c.d2, c.m2, c.y2, &days);
    EXPECT_EQ(days, c.days) << c.d1 << "/" << c.m1 << "/" << c.y1 << " -> " << c.d2 << "/" << c.m2 << "/" << c.y2;
  }
}

TEST_F(AstroLibCalls, JulianDatesBothWays) {
  struct Case {
    int month, year;
    double day, jd;
  };
  // Julian days turn at noon, so midnights end in .5. The day may carry a fraction or run past the
  // month's end, and 4 and 15 October 1582 are neighbours, one day apart.
  for (const Case& c : std::vector<Case>{{1, 2000, 1.5, 2451545.0},
                                         {10, 1582, 15.0, 2299160.5},
                                         {10, 1582, 4.0, 2299159.5},
                                         {1, 2026, 32.0, 2461072.5},  // 1 February
                                         {12, 1899, 30.75, 2415019.25}}) {
    double jd = -1;
    Lib().GregToJul(c.month, c.year, &jd, c.day);
    EXPECT_DOUBLE_EQ(jd, c.jd) << c.day << "/" << c.month << "/" << c.year;
  }
  int32_t month = 0, year = 0;
  double day = 0;
  Lib().JulToGreg(&month, &year, 2461106.25, &day);  // 6 March 2026, 18:00
  EXPECT_EQ(month, 3);
  EXPECT_EQ(year, 2026);
  EXPECT_DOUBLE_EQ(day, 6.75);
  double jd = -1;
  // A day that is not a number gives 0. As jd starts at -1, the 0 must have been written by the
  // call.
  Lib().GregToJul(1, 2026, &jd, std::nan(""));
  EXPECT_EQ(jd, 0.0);
}

TEST_F(AstroLibCalls, EarthDistanceInEveryUnit) {
  // London to New York by the haversine on the 6371 km sphere.
  const double rad = M_PI / 180;
  // Longitudes count positive to the west, here and in the library's arguments.
  const double p1 = 51.5074 * rad, p2 = 40.7128 * rad, dl = (74.0060 - 0.1278) * rad;
  const double a = std::pow(std::sin((p2 - p1) / 2), 2) + std::cos(p1) * std::cos(p2) * std::pow(std::sin(dl / 2), 2);
  const double km = 2 * 6371.0 * std::asin(std::sqrt(a));
  // Checks the formula above before the library is measured against it.
  ASSERT_NEAR(km, 5570, 10);
  const double expected[] = {km * 0.6214, km, km / 6378.14, km / 149600000.0};
  for (int unit = 0; unit < 4; ++unit) {
    double d = -1;
    Lib().EarthDistance(&d, 51.5074, 0.1278, 40.7128, 74.0060, unit);
    // The tolerance is relative because the results differ so much in size: about 5570 for unit 1
    // but only about 0.000037 for unit 3.
    EXPECT_NEAR(d, expected[unit], expected[unit] * 1e-9) << unit;
  }
  double d = 7;
  Lib().EarthDistance(&d, 51.5074, 0.1278, 40.7128, 74.0060, 4);
  EXPECT_EQ(d, 7);
  Lib().EarthDistance(&d, 10, 20, 10, 20, 1);
  EXPECT_EQ(d, 0);
}

TEST_F(AstroLibCalls, PositionsNowAgreeWithEphem) {
  const auto rows = FixtureRows("sky_now.txt");
  // FixtureRows returns no rows when the file cannot be opened, and the loop would then pass
  // without checking anything.
  ASSERT_EQ(rows.size(), 20u);
  for (const auto& r : rows) {
    SCOPED_TRACE(r[0] + " " + r[3]);
    const double latitude = std::stod(r[1]), westLongitude = std::stod(r[2]), jd = std::stod(r[3]);
    // A local clock JD: a zone of +2 with daylight saving is three hours ahead.
    double values[ASTROLIB_EXTRA_COUNT] = {};
    double universal = 0;
    Lib().NowTimes(1, ASTROLIB_NOW_BOTH, &universal, jd + 3.0 / 24, latitude, westLongitude, 2.0, &values);
    // A millionth of a day is just under a tenth of a second.
    EXPECT_NEAR(universal, jd, 1e-6);
    EXPECT_NEAR(values[ASTROLIB_NOW_SUN_ALTITUDE], std::stod(r[4]), 0.05);
    EXPECT_NEAR(values[ASTROLIB_NOW_SUN_AZIMUTH], std::stod(r[5]), 0.1);
    EXPECT_NEAR(values[ASTROLIB_NOW_MOON_ALTITUDE], std::stod(r[6]), 0.05);
    EXPECT_NEAR(values[ASTROLIB_NOW_MOON_AZIMUTH], std::stod(r[7]), 0.1);
    // The fixture holds the lit part as a fraction, the library gives a percentage here and a
    // fraction from CalcMoonsFraction below.
    EXPECT_NEAR(values[ASTROLIB_NOW_MOON_LIT_PERCENT], 100 * std::stod(r[8]), 0.5);
    // The fixture has no tilt to compare with, so only its range is checked.
    EXPECT_GE(values[ASTROLIB_NOW_MOON_TILT], 0.0);
    EXPECT_LT(values[ASTROLIB_NOW_MOON_TILT], 360.0);
    double fraction = -1;
    Lib().CalcMoonsFraction(&fraction, jd);
    EXPECT_NEAR(fraction, std::stod(r[8]), 0.005);
    // A body not asked for keeps what the caller had.
    double sunOnly[ASTROLIB_EXTRA_COUNT] = {0, 0, 0, 0, 0, 0, -7, -7, -7};
    Lib().NowTimes(0, ASTROLIB_NOW_SUN, &universal, jd, latitude, westLongitude, 0.0, &sunOnly);
    EXPECT_NEAR(sunOnly[ASTROLIB_NOW_SUN_ALTITUDE], std::stod(r[4]), 0.05);
    EXPECT_EQ(sunOnly[ASTROLIB_NOW_MOON_AZIMUTH], -7);
  }
}

TEST_F(AstroLibCalls, ExtrasGiveTheDistancesAtTheDaysMoment) {
  const DayEvents moon = CallRiseAndSet(Lib(), ASTROLIB_BODY_MOON, 2026, 3, 14, {51.5074, 0.1278, 0});
  // A full Julian date. AstroExtras and AstroExtras2 take it as it stands, while the program's own
  // routines need kJulianDayOffset taken off first.
  const double moment = moon.extras[ASTROLIB_EXTRA_BODY_EXTRA];
  EXPECT_NEAR(moon.extras[ASTROLIB_EXTRA_DISTANCE_KM],
              static_cast<double>(astronomy::EarthMoonDistanceKm(astronomy::UniversalTime(moment - kJulianDayOffset))),
              0.5);
  double km = 0, miles = 0;
  Lib().AstroExtras2(ASTROLIB_KILOMETRES, &km, moment);
  Lib().AstroExtras2(ASTROLIB_MILES, &miles, moment);
  EXPECT_NEAR(km,
              static_cast<double>(astronomy::EarthMoonDistanceKm(astronomy::UniversalTime(moment - kJulianDayOffset))),
              1e-6);
  EXPECT_NEAR(miles, km * 0.6214, 1e-6);

  const DayEvents sun = CallRiseAndSet(Lib(), ASTROLIB_BODY_SUN, 2026, 3, 14, {51.5074, 0.1278, 0});
  double au = 0;
  Lib().AstroExtras(ASTROLIB_ASTRONOMICAL_UNITS, &au, sun.extras[ASTROLIB_EXTRA_BODY_EXTRA]);
  // Compared in kilometres, where a tolerance of 1 on a distance of about 150 million is far
  // stricter than it looks.
  EXPECT_NEAR(
      au * 149600000.0,
      static_cast<double>(astronomy::EarthSunDistanceAU(
                              astronomy::UniversalTime(sun.extras[ASTROLIB_EXTRA_BODY_EXTRA] - kJulianDayOffset)) *
                          astronomy::kAstronomicalUnitKm),
      1.0);
  double unchanged = 5;
  // An unknown unit leaves the caller's value in place.
  Lib().AstroExtras2(9, &unchanged, moment);
  EXPECT_EQ(unchanged, 5);
}

}  // namespace
}  // namespace astrolibtest
