/*
 * Checks leap years, weekdays, day numbers and month grids, first with fixed cases and then by
 * sweeps against an independent reference. Gregorian dates are compared with std::chrono, dates of
 * the Julian calendar with Julian day numbers. Weekdays count from Monday as 0 to Sunday as 6. The
 * mode passed to the rules decides which years are Julian, and the weekday of 1 January is found
 * first and handed to the rule that finds the first of a month.
 */
#include "CalendarTest.h"
#include "calendar/CalendarRules.h"
#include "calendar/JulianDay.h"

using namespace calendar;
using namespace calendartest;
using namespace std::chrono;

namespace {

constexpr int kMonday = 0, kSaturday = 5;
constexpr CalendarMode kGregorian = kGregorianMode;

// The weekday of a Julian-calendar date, from its Julian day (Julian day 0 began on a Monday).
int JulianCalendarWeekday(int y, int m, int d) {
  // Julian days begin at noon, so a date's midnight ends in .5 and adding 0.5 gives the whole
  // number for that date. For 1 January of year 1 this is 1721423.5 + 0.5 = 1721424, and 1721424 %
  // 7 = 5, a Saturday.
  return static_cast<int>(static_cast<long long>(JulianDayOfJulianCalendarDate(y, m, d) + 0.5L) % 7);
}

}  // namespace

class CalendarRules : public CalendarTest {};

TEST_F(CalendarRules, LeapYearsUnderEachCalendarMode) {
  struct Case { bool julianMode, reform1752; int year; bool leap; };
  // 1700 tells the modes apart: it is a common year in the plain mode and after the 1582 change,
  // but a leap year while the 1752 change is still to come. Without julianMode the reform1752 flag
  // makes no difference to it.
  const Case cases[] = {
      {false, false, 1900, false}, {false, false, 2000, true}, {false, false, 1700, false},
      {false, true, 1700, false},  {false, false, 1500, false},
      {true, false, 1500, true},   {true, true, 1500, true},
      {true, false, 1700, false},  {true, true, 1700, true},
      {true, false, 1800, false},  {true, true, 1800, false},
      {true, false, 1582, false},  {true, false, 1580, true}, {true, true, 1752, true},
      {true, false, 4, true},      {true, true, 100, true},   {true, false, 2000, true},
  };
  for (const Case& c : cases) {
    const CalendarMode mode{c.julianMode, c.reform1752};
    EXPECT_EQ(LeapYearWithReform(mode, c.year), c.leap)
        << c.year << " julian " << c.julianMode << " 1752 " << c.reform1752;
  }
  EXPECT_EQ(DaysInMonthWithReform(kGregorian, 2, 1700), 28);
  EXPECT_EQ(DaysInMonthWithReform(CalendarMode{false, true}, 2, 1700), 28);
  EXPECT_EQ(DaysInMonthWithReform(OldStyle(true), 2, 1700), 29);
  EXPECT_EQ(DaysInMonthWithReform(OldStyle(true), 4, 1700), 30);
  EXPECT_EQ(DaysInMonthWithReform(OldStyle(true), 12, 1700), 31);
}

TEST_F(CalendarRules, WeekdayOfJan1Anchors) {
  EXPECT_EQ(WeekdayOfJan1(kGregorian, 1753), kMonday);
  EXPECT_EQ(WeekdayOfJan1(kGregorian, 1990), kMonday);
  EXPECT_EQ(WeekdayOfJan1(kGregorian, 2001), kMonday);
  EXPECT_EQ(WeekdayOfJan1(kGregorian, 1583), kSaturday);
  // Before the Gregorian views' range every year gives 1 January 1583's weekday.
  EXPECT_EQ(WeekdayOfJan1(kGregorian, 1500), kSaturday);
  EXPECT_EQ(WeekdayOfJan1(kGregorian, 1), kSaturday);
  for (bool reform1752 : {false, true}) {
    const CalendarMode oldStyle = OldStyle(reform1752);
    EXPECT_EQ(WeekdayOfJan1(oldStyle, 1582), kMonday);
    // This Saturday is the real Julian weekday of the date, not the fixed answer that early
    // Gregorian years get above.
    EXPECT_EQ(WeekdayOfJan1(oldStyle, 1), kSaturday);
    EXPECT_EQ(WeekdayOfJan1(oldStyle, 1753), kMonday);
  }
  EXPECT_EQ(WeekdayOfJan1(OldStyle(true), 1752), 2);  // Wednesday, Julian
}

TEST_F(CalendarRules, OldStyleWeekdaysFollowTheJulianCalendarBeforeTheReform) {
  for (bool reform1752 : {false, true}) {
    const CalendarMode oldStyle = OldStyle(reform1752);
    // The change comes after 1 September of this year, so both its 1 January and its 1 September
    // are still Julian dates.
    const int lastJulianYear = reform1752 ? 1752 : 1582;
    for (int y = 1; y <= lastJulianYear; ++y) {
      const int j = WeekdayOfJan1(oldStyle, y);
      ASSERT_EQ(j, JulianCalendarWeekday(y, 1, 1)) << y;
      ASSERT_EQ(DaysInMonthWithReform(oldStyle, 2, y), y % 4 == 0 ? 29 : 28) << y;
      ASSERT_EQ(WeekdayOfFirstOfMonth(oldStyle, 9, y, j), JulianCalendarWeekday(y, 9, 1)) << y;
    }
    // After the reform the years are Gregorian again.
    for (int y = lastJulianYear + 1; y <= 1800; ++y)
      ASSERT_EQ(WeekdayOfJan1(oldStyle, y), Weekday(Days(y, 1, 1))) << y << " reform1752 " << reform1752;
  }
}

TEST_F(CalendarRules, DayNumbersAndDaysLeft) {
  EXPECT_EQ(DayNumberOfDate(kGregorian, 1, 1, 2001), 1);
  EXPECT_EQ(DayNumberOfDate(kGregorian, 1, 3, 2008), 61);
  EXPECT_EQ(DayNumberOfDate(kGregorian, 31, 12, 2008), 366);
  // The second argument is a day number within the year, so a leap year leaves 366 - 1 = 365 days.
  EXPECT_EQ(DaysLeftInYear(kGregorian, 1, 2008), 365);
  EXPECT_EQ(DaysLeftInYear(kGregorian, 365, 2001), 0);
  EXPECT_EQ(DayNumberOfDate(kGregorian, 1, 3, 1700), 60);
  // 29 February 1700 exists in this mode, which moves 1 March from day 60 to 31 + 29 + 1 = 61.
  EXPECT_EQ(DayNumberOfDate(OldStyle(true), 1, 3, 1700), 61);
  EXPECT_EQ(DaysLeftInYear(OldStyle(true), 1, 1700), 365);
}

TEST_F(CalendarRules, GridStartOfAMonthBeginningOnMonday) {
  const TGridStart monday = PrevMonthGridStart(kGregorian, 1, 2001, kMonday, false);
  EXPECT_EQ(monday.PrevMonthLength, 31);
  // The value is the previous month's length less the leading cells plus 1; with none it is 31 - 0
  // + 1, which is no day of December.
  EXPECT_EQ(monday.FirstCellDay, 32);  // no leading cells
  const TGridStart sunday = PrevMonthGridStart(kGregorian, 1, 2001, kMonday, true);
  EXPECT_EQ(sunday.PrevMonthLength, 31);
  EXPECT_EQ(sunday.FirstCellDay, 31);
  EXPECT_EQ(PrevMonthGridStart(kGregorian, 3, 2008, 5, false).PrevMonthLength, 29);
  // March 2008 begins on a Saturday (5), so five cells come before it and the first shows 29 - 5 +
  // 1 = 25 February.
  EXPECT_EQ(PrevMonthGridStart(kGregorian, 3, 2008, 5, false).FirstCellDay, 25);
}

TEST_F(CalendarRules, WeekNumbersAroundTheTurnOfTheYear) {
  struct Case { int year, month; TWeekNumbers weeks; };
  const Case cases[] = {
      {2012, 1, {{52, 1, 2, 3, 4, 5}}},    {2010, 1, {{53, 1, 2, 3, 4, 5}}},
      {2008, 12, {{49, 50, 51, 52, 1, 2}}}, {2009, 12, {{49, 50, 51, 52, 53, 1}}},
      {2001, 1, {{1, 2, 3, 4, 5, 6}}},      {2010, 2, {{5, 6, 7, 8, 9, 10}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MonthGridLayout(kGregorian, c.month, c.year, false).WeekNumbers, c.weeks) << c.year << "-" << c.month;
}

// Every month the normal views show, against the standard calendar: weekdays, lengths, the
// grid's first cell and the ISO week of every row.
TEST_F(CalendarRules, EveryMonth1753To2150MatchesTheStandardCalendar) {
  for (int y = 1753; y <= 2150; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (bool sundayFirst : {false, true}) {
        const TMonthLayout l = MonthGridLayout(kGregorian, m, y, sundayFirst);
        const sys_days first = Days(y, m, 1);
        ASSERT_EQ(l.WeekdayOfJan1, Weekday(Days(y, 1, 1))) << y;
        ASSERT_EQ(l.WeekdayOfFirst, Weekday(first)) << y << "-" << m;
        ASSERT_EQ(l.DaysInMonth, static_cast<unsigned>((year{y} / m / last).day())) << y << "-" << m;
        ASSERT_EQ(DayNumberOfDate(kGregorian, 1, m, y), (first - Days(y, 1, 1)).count() + 1);
        // A Sunday-first month that begins on a Sunday gets 6 + 1 = 7 leading cells, a whole row,
        // so leading is 0 only for a Monday-first month that begins on a Monday.
        const int leading = sundayFirst ? l.WeekdayOfFirst + 1 : l.WeekdayOfFirst;
        const sys_days cell1 = first - days{leading};
        if (leading == 0) {
          ASSERT_EQ(l.FirstCellDay, l.PrevMonthLength + 1) << y << "-" << m;
        } else {
          ASSERT_EQ(l.FirstCellDay, static_cast<int>(static_cast<unsigned>(Ymd(cell1).day()))) << y << "-" << m;
          ASSERT_EQ(l.PrevMonthLength, static_cast<int>(static_cast<unsigned>(Ymd(first - days{1}).day())));
        }
        // The week numbers describe the rows of the Monday-first grid whatever the week start.
        const sys_days monday1 = first - days{l.WeekdayOfFirst};
        for (int row = 1; row <= 6; ++row)
          ASSERT_EQ(l.WeekNumbers[row], IsoWeek(monday1 + days{7 * (row - 1)}))
              << y << "-" << m << " row " << row;
      }
    }
  }
}
