#include <sstream>
#include <string>

#include "calendar/CalendarTest.h"
#include "calendar/FixtureLines.h"
#include "calendar/JulianDay.h"
#include "lunisolar/ChineseCalendar.h"

using namespace calendar;
using namespace calendartest;

namespace {

TDateTime Date(int y, int m, int d) { return DateTimeOfCalendarDate(y, m, d); }

std::string Label(int y, int m, int d) {
  return std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
}

std::string DateText(TDateTime day) {
  const TCalendarDate d = CalendarDateOfDateTime(day);
  return Label(d.Year, d.Month, d.Day);
}

TChineseDateRec ChineseDate(int y, int m, int d) {
  TChineseDateRec rec;
  ChineseDateOfDateTime(rec, Date(y, m, d));
  return rec;
}

}  // namespace

class Chinese : public CalendarTest {};

TEST_F(Chinese, ChinaTime) {
  // Standard time of the 120th meridian from 1929, Beijing's mean time before.
  const TDateTime now = Date(2008, 2, 7) + 0.25;
  EXPECT_DOUBLE_EQ(UtcToChinaTime(now), now + 8.0 / 24.0);
  EXPECT_DOUBLE_EQ(ChinaTimeToUtc(UtcToChinaTime(now)), now);
  const TDateTime old = Date(1928, 6, 1) + 0.25;
  EXPECT_DOUBLE_EQ(UtcToChinaTime(old), old + 0.3233796296);
  EXPECT_DOUBLE_EQ(ChinaTimeToUtc(UtcToChinaTime(old)), old);
}

TEST_F(Chinese, SearchesGiveChinaDays) {
  // New moon 7 February 2008 03:44 UT; 23 August 2006 19:10 UT is already 24 August in China.
  EXPECT_EQ(ChinaNewMoonBefore(Date(2008, 2, 8)), Date(2008, 2, 7));
  EXPECT_EQ(ChinaNewMoonBefore(Date(2008, 2, 7)), Date(2008, 1, 8));
  EXPECT_EQ(ChinaNewMoonOnOrAfter(Date(2008, 2, 7)), Date(2008, 2, 7));
  EXPECT_EQ(ChinaNewMoonOnOrAfter(Date(2008, 2, 8)), Date(2008, 3, 8));
  EXPECT_EQ(ChinaNewMoonOnOrAfter(Date(2006, 8, 23)), Date(2006, 8, 24));
  // Winter solstice 21 December 2008 12:04 UT; the Sun entered Sagittarius on 21 November
  // 22:44 UT, 22 November in China.
  EXPECT_EQ(ChinaMajorTermOnOrAfter(Date(2008, 12, 15)), Date(2008, 12, 21));
  EXPECT_EQ(ChinaMajorTermBefore(Date(2008, 12, 21)), Date(2008, 11, 22));
  EXPECT_EQ(ChinaMajorTermBefore(Date(2008, 12, 22)), Date(2008, 12, 21));
}

TEST_F(Chinese, MonthsWithoutMajorTerm) {
  // 2006: the leap 7th month from 24 August holds no major term; the 7th month before it does.
  EXPECT_TRUE(MonthLacksMajorTerm(Date(2006, 8, 24)));
  EXPECT_FALSE(MonthLacksMajorTerm(Date(2006, 7, 25)));
  const TDateTime m1 = ChinaNewMoonOnOrAfter(ChinaMajorTermOnOrAfter(Date(2005, 12, 15)) + 1);
  EXPECT_EQ(m1, Date(2005, 12, 31));
  EXPECT_FALSE(AnyMonthLacksMajorTerm(m1, Date(2006, 7, 25)));
  EXPECT_TRUE(AnyMonthLacksMajorTerm(m1, Date(2006, 8, 24)));
  EXPECT_TRUE(AnyMonthLacksMajorTerm(m1, Date(2006, 9, 22)));
}

TEST_F(Chinese, NewYearCases) {
  struct Case { int year, month, day; };
  const Case cases[] = {{2004, 1, 22}, {2006, 1, 29}, {2008, 2, 7}, {2009, 1, 26}, {2012, 1, 23},
                        {2034, 2, 19}};  // 2034: after the leap 11th month of 2033
  for (const Case& c : cases)
    EXPECT_EQ(DateText(ChineseNewYear(static_cast<std::uint16_t>(c.year))), DateText(Date(c.year, c.month, c.day)));
}

TEST_F(Chinese, DateCases) {
  struct Case {
    int y, m, d;
    int month, day;
    bool leapMonth, leapYear;
  };
  const Case cases[] = {
      {2008, 2, 7, 1, 1, false, false},
      {2008, 2, 6, 12, 30, false, false},
      {2006, 8, 24, 7, 1, true, true},
      {2006, 9, 21, 7, 29, true, true},
      {2006, 9, 22, 8, 1, false, true},
      {2006, 7, 25, 7, 1, false, true},
      {2004, 3, 21, 2, 1, true, true},
      {2004, 4, 19, 3, 1, false, true},
      {2000, 1, 1, 11, 25, false, false},
      // After the solstice of 2006: the solstice year from there has no leap month, although
      // the Chinese year that began in January 2006 has one.
      {2006, 12, 31, 11, 12, false, false},
      // The leap 11th month right after the solstice of 2033, then the 12th month.
      {2033, 12, 22, 11, 1, true, true},
      {2034, 1, 20, 12, 1, false, true},
  };
  for (const Case& c : cases) {
    const TChineseDateRec r = ChineseDate(c.y, c.m, c.d);
    const std::string at = Label(c.y, c.m, c.d);
    EXPECT_EQ(r.Month, c.month) << at;
    EXPECT_EQ(r.Day, c.day) << at;
    EXPECT_EQ(r.LeapMonth, c.leapMonth) << at;
    EXPECT_EQ(r.LeapYear, c.leapYear) << at;
  }
}

TEST_F(Chinese, YearNumbers) {
  struct Case {
    int y, m, d;
    int yearCount, cycle, yearInCycle, yearBranch, yearStem;
  };
  const Case cases[] = {
      {2008, 2, 7, 4645, 78, 25, 0, 4},   // New Year of the Rat, stem 4
      {2008, 2, 6, 4644, 78, 24, 11, 3},  // the last day of the year of the Pig
      {2000, 1, 1, 4636, 78, 16, 3, 5},   // the 11th month of 1999, a Rabbit year
      {2006, 12, 31, 4643, 78, 23, 10, 2},  // the 11th month late in the Gregorian year
      {2033, 12, 22, 4670, 78, 50, 1, 9},   // the leap 11th month of the year of the Ox
      {2034, 1, 20, 4670, 78, 50, 1, 9},
      {1984, 2, 2, 4621, 78, 1, 0, 0},    // the first year of the 78th cycle
      {1984, 2, 1, 4620, 77, 60, 11, 9},
  };
  for (const Case& c : cases) {
    const TChineseDateRec r = ChineseDate(c.y, c.m, c.d);
    const std::string at = Label(c.y, c.m, c.d);
    EXPECT_EQ(r.YearCount, c.yearCount) << at;
    EXPECT_EQ(r.Cycle, c.cycle) << at;
    EXPECT_EQ(r.YearInCycle, c.yearInCycle) << at;
    EXPECT_EQ(r.YearBranch, c.yearBranch) << at;
    EXPECT_EQ(r.YearStem, c.yearStem) << at;
  }
}

TEST_F(Chinese, DayStemsAndBranches) {
  struct Case { int y, m, d, stem, branch; };
  const Case cases[] = {
      {1900, 1, 1, 0, 10},  // jia-xu
      {1949, 10, 1, 0, 0},  // jia-zi
      {2000, 1, 1, 4, 6},   // wu-wu
      {2000, 1, 7, 0, 0},   // jia-zi again, six days on
      {2000, 3, 6, 9, 11},  // gui-hai, the 60th day of the cycle that began on 7 January
      {2000, 3, 7, 0, 0},
  };
  for (const Case& c : cases) {
    const TChineseDateRec r = ChineseDate(c.y, c.m, c.d);
    EXPECT_EQ(r.DayStem, c.stem) << Label(c.y, c.m, c.d);
    EXPECT_EQ(r.DayBranch, c.branch) << Label(c.y, c.m, c.d);
  }
}

// Month 1 is always the Tiger (branch 2) and month 11 the Rat; the stems run on from the year's
// stem; a leap month shares the pair of the month whose number it carries.
TEST_F(Chinese, MonthStemsAndBranches) {
  struct Case { int y, m, d, stem, branch; };
  const Case cases[] = {
      {2000, 1, 1, 2, 0},    // bing-zi: the 11th month of a ji year
      {2008, 2, 7, 0, 2},    // jia-yin: the 1st month of a wu year, after the leap months of 2004 and 2006
      {2006, 7, 25, 2, 8},   // bing-shen: the 7th month of a bing year ...
      {2006, 8, 24, 2, 8},   // ... and its leap month
      {2006, 9, 22, 3, 9},   // ding-you: the 8th month
      {2033, 11, 22, 0, 0},  // jia-zi: the 11th month of a gui year ...
      {2033, 12, 22, 0, 0},  // ... and the leap 11th month after it
      {2034, 1, 20, 1, 1},   // yi-chou: the 12th month
  };
  for (const Case& c : cases) {
    const TChineseDateRec r = ChineseDate(c.y, c.m, c.d);
    EXPECT_EQ(r.MonthStem, c.stem) << Label(c.y, c.m, c.d);
    EXPECT_EQ(r.MonthBranch, c.branch) << Label(c.y, c.m, c.d);
  }
}

TEST_F(Chinese, NewYearAndLeapMonthOfEveryYear1901To2099MatchLunardate) {
  const auto lines = FixtureLines("chinese_years_1901_2099.txt");
  ASSERT_EQ(lines.size(), 2099u - 1901u + 1u);
  for (const std::string& line : lines) {
    std::istringstream f(line);
    int year, month, day, leapMonth, ly, lm, ld;
    f >> year >> month >> day >> leapMonth >> ly >> lm >> ld;
    const TDateTime newYear = ChineseNewYear(static_cast<std::uint16_t>(year));
    EXPECT_EQ(DateText(newYear), DateText(Date(year, month, day))) << "New Year " << year;
    TChineseDateRec r;
    ChineseDateOfDateTime(r, newYear);
    EXPECT_EQ(r.YearCount, year + 2637) << year;
    EXPECT_TRUE(r.Month == 1 && r.Day == 1 && !r.LeapMonth) << year;
    if (leapMonth == 0) continue;
    const TDateTime start = Date(ly, lm, ld);
    ChineseDateOfDateTime(r, start);
    EXPECT_TRUE(r.LeapMonth && r.Month == leapMonth && r.Day == 1)
        << "leap month " << leapMonth << " of " << year << " on " << DateText(start) << ": month " << r.Month
        << (r.LeapMonth ? " (leap)" : "") << " day " << r.Day;
    ChineseDateOfDateTime(r, start - 1);
    EXPECT_TRUE(!r.LeapMonth && r.Month == leapMonth && r.Day >= 29) << "the day before " << DateText(start);
  }
}

TEST_F(Chinese, EveryDayOfTheFixtureYearsMatchesLunardate) {
  const auto lines = FixtureLines("chinese_dates.txt");
  ASSERT_GT(lines.size(), 1800u);
  for (const std::string& line : lines) {
    std::istringstream f(line);
    int y, m, d, month, day, leap;
    f >> y >> m >> d >> month >> day >> leap;
    const TChineseDateRec r = ChineseDate(y, m, d);
    ASSERT_TRUE(r.Month == month && r.Day == day && r.LeapMonth == leap)
        << Label(y, m, d) << ": month " << r.Month << (r.LeapMonth ? " (leap)" : "") << " day " << r.Day
        << ", expected month " << month << (leap ? " (leap)" : "") << " day " << day;
  }
}

namespace {

bool SameRecord(const TChineseDateRec& a, const TChineseDateRec& b) {
  return a.Cycle == b.Cycle && a.YearInCycle == b.YearInCycle && a.YearCount == b.YearCount && a.Month == b.Month &&
         a.LeapMonth == b.LeapMonth && a.LeapYear == b.LeapYear && a.Day == b.Day && a.YearBranch == b.YearBranch &&
         a.YearStem == b.YearStem && a.DayBranch == b.DayBranch && a.DayStem == b.DayStem &&
         a.MonthBranch == b.MonthBranch && a.MonthStem == b.MonthStem;
}

}  // namespace

// One cache kept through many dates, asked in an order that makes it grow at both ends and
// start afresh after a jump, gives every field exactly as the calculation without it: through
// the leap years 2006 and 2033 (the leap month right after the solstice) and the years around.
TEST_F(Chinese, ACacheKeptThroughManyDatesChangesNoField) {
  ChineseCalendarCache cache;
  auto check = [&cache](TDateTime day) {
    TChineseDateRec cached, plain;
    ChineseDateOfDateTime(cached, day, cache);
    ChineseDateOfDateTime(plain, day);
    ASSERT_TRUE(SameRecord(cached, plain)) << DateText(day) << ": month " << cached.Month << " day " << cached.Day
                                           << ", without the cache month " << plain.Month << " day " << plain.Day;
  };
  // From the middle outwards: every day from 1 June 2006 forward to the end of February 2007,
  // then back to the start of 2005.
  for (TDateTime day = Date(2006, 6, 1); day <= Date(2007, 2, 28); day += 1) check(day);
  for (TDateTime day = Date(2006, 5, 31); day >= Date(2005, 1, 1); day -= 1) check(day);
  // A jump of decades, then the weeks around the solstice of 2033 and New Year 2034.
  for (TDateTime day = Date(2033, 11, 1); day <= Date(2034, 3, 1); day += 1) check(day);
  for (int year = 1901; year <= 2099; year += 7) {
    EXPECT_EQ(ChineseNewYear(static_cast<std::uint16_t>(year), cache), ChineseNewYear(static_cast<std::uint16_t>(year)))
        << year;
  }
}

// The searches of a cache are the free searches; a cache asked about years far apart keeps
// only the events near its latest questions.
TEST_F(Chinese, CacheSearchesAndReach) {
  ChineseCalendarCache cache;
  for (TDateTime x = Date(2008, 1, 1); x < Date(2009, 1, 1); x += 2.5) {
    ASSERT_EQ(cache.NewMoonBefore(x), ChinaNewMoonBefore(x)) << DateText(x);
    ASSERT_EQ(cache.NewMoonOnOrAfter(x), ChinaNewMoonOnOrAfter(x)) << DateText(x);
    ASSERT_EQ(cache.MajorTermBefore(x), ChinaMajorTermBefore(x)) << DateText(x);
    ASSERT_EQ(cache.MajorTermOnOrAfter(x), ChinaMajorTermOnOrAfter(x)) << DateText(x);
  }
  TChineseDateRec r;
  ChineseDateOfDateTime(r, Date(1910, 6, 1), cache);
  ChineseDateOfDateTime(r, Date(2090, 6, 1), cache);
  ChineseDateOfDateTime(r, Date(2090, 12, 31), cache);
  EXPECT_LT(cache.Size(), 80u);
  EXPECT_GT(cache.Size(), 20u);
}
