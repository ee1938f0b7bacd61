// The days of the year of daylight-saving boundaries and whether daylight saving is in force.
#include <QDate>
#include <gtest/gtest.h>

#include "support/Fakes.h"
#include "worldclock/DaylightRules.h"

using namespace worldclock;

namespace {

TEST(DaylightDayOfYear, PlacesTheNthAndLastWeekdayAndFixedDates) {
  struct Case {
    int day, weekday, month, year, expected;
  };
  const Case cases[] = {
      {0, 6, 3, 2009, 88},    // last Sunday of March 2009: 29 March
      {1, 6, 3, 2008, 62},    // Sundays of March 2008: 2, 9, 16, 23 and last 30
      {2, 6, 3, 2008, 69},
      {3, 6, 3, 2008, 76},
      {4, 6, 3, 2008, 83},
      {0, 6, 3, 2008, 90},
      {0, 6, 10, 2026, 298},  // last Sunday of October 2026: 25 October
      {1, 6, 4, 2026, 95},    // first Sunday of April 2026: 5 April
      {0, 3, 10, 2026, 302},  // last Thursday of October 2026: 29 October
      {31, 7, 12, 2025, 365},  // a fixed date
      {31, 7, 12, 2024, 366},
      {25, 7, 4, 2026, 115},
      {29, 7, 2, 2025, 60},  // 29 February of a common year falls on 1 March
      // Any other day of a weekday rule is the fourth such weekday: 22 March 2026 and, in a
      // month with five Sundays, 22 March 2008 rather than the last.
      {32, 6, 3, 2026, 81},
      {5, 6, 3, 2026, 81},
      {-1, 6, 3, 2026, 81},
      {5, 6, 3, 2008, 83},
      // Boundaries the calendar cannot place have no day: no period starts or ends on them.
      {0, 6, 13, 2026, 0},
      {0, 6, 0, 2026, 0},
      {0, 8, 3, 2026, 0},
      {0, 7, 3, 2026, 0},
      {31, 7, 4, 2026, 0},
      {30, 7, 2, 2024, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << " " << c.weekday << " " << c.month << " " << c.year);
    EXPECT_EQ(DaylightDayOfYear(c.day, c.weekday, c.month, c.year), c.expected);
  }
  // Every boundary agrees with the dates Qt finds, across leap and common years.
  for (int year : {2023, 2024, 2026, 2028, 2037})
    for (int month = 1; month <= 12; ++month)
      for (int weekday = 0; weekday < 7; ++weekday) {
        QDate first(year, month, 1);
        while (first.dayOfWeek() != weekday + 1) first = first.addDays(1);
        QDate last(year, month, first.daysInMonth());
        while (last.dayOfWeek() != weekday + 1) last = last.addDays(-1);
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(DaylightDayOfYear(n, weekday, month, year), first.addDays(7 * (n - 1)).dayOfYear());
        EXPECT_EQ(DaylightDayOfYear(0, weekday, month, year), last.dayOfYear());
      }
}

// Stored files are read as above, but a rule being entered still has to choose from the
// lists: the fifth weekday or the "not applicable" entries are refused there.
TEST(DaylightRuleEntry, RefusesWhatOnlyAStoredFileMayHold) {
  EXPECT_TRUE(ValidDaylightRule({0, 6, 3, 4, 6, 10}));
  EXPECT_TRUE(ValidDaylightRule({29, 7, 2, 1, 7, 11}));
  for (const TDSTRule& rule : {TDSTRule{5, 6, 3, 0, 6, 10}, TDSTRule{0, 6, 3, 32, 6, 10}, TDSTRule{-1, 6, 3, 0, 6, 10},
                               TDSTRule{0, 6, 13, 0, 6, 10}, TDSTRule{0, 7, 3, 0, 6, 10}}) {
    EXPECT_FALSE(ValidDaylightRule(rule)) << rule.StartDay << " " << rule.EndDay << " " << rule.StartMonth;
    EXPECT_EQ(ReadableDaylightRule(rule), rule.StartMonth != 13 && rule.StartWeekday != 7);
  }
}

TEST(DaylightDaysOfRule, GivesBothDaysOrNoneForAnIncompleteRule) {
  EXPECT_EQ(DaylightDaysOfRule({0, 6, 3, 0, 6, 10}, 2026), (TDaylightDays{88, 298}));
  EXPECT_EQ(DaylightDaysOfRule({1, 6, 10, 1, 6, 4}, 2026), (TDaylightDays{277, 95}));
  EXPECT_EQ(DaylightDaysOfRule({0, 6, 3, 0, 6, 13}, 2026), TDaylightDays());
  EXPECT_EQ(DaylightDaysOfRule({}, 2026), TDaylightDays());
}

// London's period of 2026 is days 88 to 298; Sydney's runs across the new year, 277 to 95.
TEST(DaylightInForce, FollowsThePeriodTheModeAndTheTwoOClockSwitch) {
  struct Case {
    const char* what;
    int start, end, type, hour, day, month, expected;
  };
  const Case cases[] = {
      {"summer", 88, 298, 0, 12, 15, 6, true},
      {"winter", 88, 298, 0, 12, 15, 1, false},
      {"start day before two", 88, 298, 0, 1, 29, 3, false},
      {"start day from two", 88, 298, 0, 2, 29, 3, true},
      {"end day before two", 88, 298, 0, 1, 25, 10, true},
      {"end day from two", 88, 298, 0, 2, 25, 10, false},
      {"late evening, moved past midnight", 88, 298, 0, 23, 15, 6, true},
      {"southern summer", 277, 95, 0, 12, 15, 1, true},
      {"southern winter", 277, 95, 0, 12, 15, 6, false},
      {"all year: winter counts", 88, 298, 1, 12, 15, 1, true},
      {"never: summer does not count", 88, 298, 2, 12, 15, 6, false},
      {"never, any higher mode", 88, 298, 5, 12, 15, 6, false},
      {"no period", 0, 0, 0, 12, 15, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DaylightInForceAt(c.start, c.end, c.type, c.hour, c.day, c.month, 2026), c.expected);
  }

  // Now is the PC clock's date and hour.
  testsupport::FakeClock clock(QDateTime(QDate(2026, 3, 29), QTime(1, 59, 59)));
  EXPECT_FALSE(DaylightInForce(clock, 88, 298, 0));
  clock.Set(QDateTime(QDate(2026, 3, 29), QTime(2, 0, 0)));
  EXPECT_TRUE(DaylightInForce(clock, 88, 298, 0));
}

}  // namespace
