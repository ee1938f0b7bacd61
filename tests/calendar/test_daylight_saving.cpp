/*
 * Checks the dates on which a weekday falls in a month, the way back from a day number to a date,
 * and the daylight-saving shift that uses day numbers for its period. Fixed cases cover the edges,
 * and sweeps compare the first two with std::chrono. ApplyDaylightSaving changes hour, day, month
 * and year in place and returns whether the date moved on, so the tests check both the variables
 * and the result.
 */
#include "CalendarTest.h"
#include "calendar/CalendarRules.h"
#include "calendar/DaylightSaving.h"

using namespace calendar;
using namespace calendartest;
using namespace std::chrono;

class DaylightSaving : public CalendarTest {};

TEST_F(DaylightSaving, WeekdayDatesOfMonthCases) {
  const TWeekdayDates march2008 = WeekdayDatesOfMonth(kGregorianMode, 6, 3, 2008);
  EXPECT_EQ(march2008.Days, (std::array<int, 5>{2, 9, 16, 23, 30}));
  // January and February 2008 have 31 + 29 = 60 days, so 2 March is day 62.
  EXPECT_EQ(march2008.DayNumbers, (std::array<int, 5>{62, 69, 76, 83, 90}));
  EXPECT_EQ(WeekdayDatesOfMonth(kGregorianMode, 0, 10, 2001).Days, (std::array<int, 5>{1, 8, 15, 22, 29}));
  // February 2010 has only four Mondays, and the fifth entry then repeats the fourth, 22.
  EXPECT_EQ(WeekdayDatesOfMonth(kGregorianMode, 0, 2, 2010).Days, (std::array<int, 5>{1, 8, 15, 22, 22}));
  EXPECT_EQ(WeekdayDatesOfMonthFromJan1(kGregorianMode, WeekdayOfJan1(kGregorianMode, 2008), 6, 3, 2008).DayNumbers,
            march2008.DayNumbers);
}

TEST_F(DaylightSaving, WeekdayDatesOfEveryMonth1753To2150) {
  for (int y = 1753; y <= 2150; ++y) {
    const sys_days jan1 = Days(y, 1, 1);
    for (int m = 1; m <= 12; ++m) {
      for (int w = 0; w < 7; ++w) {
        // std::chrono counts Sunday as 0 while w counts Monday as 0: w = 0 becomes 1, and w = 6
        // becomes 7 % 7 = 0.
        const weekday wd{static_cast<unsigned>((w + 1) % 7)};
        const TWeekdayDates r = WeekdayDatesOfMonth(kGregorianMode, w, m, y);
        for (unsigned k = 1; k <= 4; ++k) {
          const sys_days d{year{y} / m / wd[k]};
          ASSERT_EQ(r.Days[k - 1], static_cast<int>(static_cast<unsigned>(Ymd(d).day()))) << y << "-" << m << " w" << w;
          ASSERT_EQ(r.DayNumbers[k - 1], (d - jan1).count() + 1);
        }
        // The fifth entry is the last such weekday of the month, which may be the fourth or the
        // fifth, so it is compared with wd[last] and not with wd[5].
        const sys_days lastOne{year{y} / m / wd[last]};
        ASSERT_EQ(r.Days[4], static_cast<int>(static_cast<unsigned>(Ymd(lastOne).day()))) << y << "-" << m << " w" << w;
        ASSERT_EQ(r.DayNumbers[4], (lastOne - jan1).count() + 1);
      }
    }
  }
}

TEST_F(DaylightSaving, DayOfYearToDateForEveryDay) {
  EXPECT_EQ(DayOfYearToDate(true, 60), (TDayMonth{29, 2}));
  EXPECT_EQ(DayOfYearToDate(false, 60), (TDayMonth{1, 3}));
  EXPECT_EQ(DayOfYearToDate(false, 31), (TDayMonth{31, 1}));
  EXPECT_EQ(DayOfYearToDate(false, 365), (TDayMonth{31, 12}));
  for (int y : {2007, 2008}) {
    const bool leap = y == 2008;
    for (int n = 1; n <= (leap ? 366 : 365); ++n) {
      // Day numbers start at 1, so day 1 adds nothing to 1 January.
      const year_month_day ymd = Ymd(Days(y, 1, 1) + days{n - 1});
      ASSERT_EQ(DayOfYearToDate(leap, n), (TDayMonth{static_cast<int>(static_cast<unsigned>(ymd.day())),
                                                      static_cast<int>(static_cast<unsigned>(ymd.month()))}))
          << y << " day " << n;
    }
  }
}

TEST_F(DaylightSaving, PeriodsNorthAndSouth) {
  struct Case { int start, end, mode, dayNumber, hour; int expectedHour; };
  // Hours go in as standard time. On the first day 1:00 stays and 2:00 becomes 3:00; on the last
  // day 1:00 still becomes 2:00, but 2:00 stays. A start greater than the end means the period
  // runs over the new year, so day 30 lies inside 280 to 90 and day 200 outside.
  const Case cases[] = {
      // Northern period, days 90 to 300 of 2001.
      {90, 300, 0, 90, 1, 1}, {90, 300, 0, 90, 2, 3}, {90, 300, 0, 150, 12, 13},
      {90, 300, 0, 300, 1, 2}, {90, 300, 0, 300, 2, 2}, {90, 300, 0, 30, 12, 12}, {90, 300, 0, 350, 12, 12},
      // Southern period, from day 280 over the new year to day 90.
      {280, 90, 0, 30, 5, 6}, {280, 90, 0, 90, 1, 2}, {280, 90, 0, 90, 2, 2}, {280, 90, 0, 200, 5, 5},
      {280, 90, 0, 280, 1, 1}, {280, 90, 0, 280, 2, 3}, {280, 90, 0, 350, 5, 6},
      // One hour ahead all year whatever the days; no period without both days; other modes never.
      {90, 300, 1, 30, 5, 6}, {0, 0, 1, 30, 5, 6}, {0, 300, 0, 150, 5, 5}, {90, 0, 0, 150, 5, 5},
      {90, 300, 2, 150, 5, 5}, {0, 0, 7, 150, 5, 5},
  };
  for (const Case& c : cases) {
    const TDayMonth dm = DayOfYearToDate(false, c.dayNumber);
    int hour = c.hour, day = dm.Day, month = dm.Month, year = 2001;
    const bool rolled = ApplyDaylightSaving(kGregorianMode, c.start, c.end, c.mode, hour, day, month, year);
    EXPECT_EQ(hour, c.expectedHour) << c.start << "-" << c.end << " mode " << c.mode << " day " << c.dayNumber
                                    << " hour " << c.hour;
    // The latest hour in the table is 12, so adding one cannot pass midnight and the date must
    // stay as it was.
    EXPECT_FALSE(rolled);
    EXPECT_EQ((TDayMonth{day, month}), dm);
    EXPECT_EQ(year, 2001);
  }
}

TEST_F(DaylightSaving, LateHoursRollTheDateOn) {
  struct Case { int y, m, d, mode; int ey, em, ed; };
  const Case cases[] = {
      {2001, 5, 30, 0, 2001, 5, 31},  // day 150 inside the period
      {2001, 5, 31, 0, 2001, 6, 1},
      {2000, 2, 28, 1, 2000, 2, 29},
      {2100, 2, 28, 1, 2100, 3, 1},
      {2001, 12, 31, 1, 2002, 1, 1},
  };
  for (const Case& c : cases) {
    // The call overwrites these variables, so each case needs a fresh set. 23:00 plus one hour is
    // 0:00 of the next day, which may also change the month or the year.
    int hour = 23, day = c.d, month = c.m, year = c.y;
    EXPECT_TRUE(ApplyDaylightSaving(kGregorianMode, 90, 300, c.mode, hour, day, month, year)) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(hour, 0);
    EXPECT_EQ((std::array<int, 3>{year, month, day}), (std::array<int, 3>{c.ey, c.em, c.ed}));
  }
  // Southern summer over the new year: 31 December at 23:00 standard time is 1 January, 0:00.
  int hour = 23, day = 31, month = 12, year = 2001;
  EXPECT_TRUE(ApplyDaylightSaving(kGregorianMode, 280, 90, 0, hour, day, month, year));
  EXPECT_EQ((std::array<int, 4>{year, month, day, hour}), (std::array<int, 4>{2002, 1, 1, 0}));
  // Outside the period 23:00 stays on its day.
  hour = 23, day = 31, month = 12, year = 2001;
  // 31 December is day 365, after the last day 300.
  EXPECT_FALSE(ApplyDaylightSaving(kGregorianMode, 90, 300, 0, hour, day, month, year));
  EXPECT_EQ(hour, 23);
}
