/*
 * Checks Easter, the feasts that move with it and Advent Sunday, using fixed cases, a fixture of
 * Easter dates and std::chrono. GregorianEaster gives a day and month, DayNumberOfDate turns them
 * into a day of the year, and MovableFeastDates works from that number and the weekday of 1
 * January. Advent Sunday does not depend on Easter and needs only that weekday and the year.
 */
#include <fstream>
#include <sstream>
#include <string>

#include "CalendarTest.h"
#include "calendar/CalendarRules.h"
#include "calendar/Easter.h"

using namespace calendar;
using namespace calendartest;
using namespace std::chrono;

class Easter : public CalendarTest {};

TEST_F(Easter, ComputusCases) {
  struct Case { int year; TDayMonth easter; };
  // 22 March (1818) and 25 April (2038) are the earliest and latest dates Easter can have.
  const Case cases[] = {
      {2008, {23, 3}}, {2011, {24, 4}}, {2000, {23, 4}}, {1818, {22, 3}},
      {2038, {25, 4}}, {1981, {19, 4}}, {1954, {18, 4}}, {1583, {10, 4}},
  };
  for (const Case& c : cases) EXPECT_EQ(GregorianEaster(c.year), c.easter) << c.year;
}

TEST_F(Easter, EveryYear1583To4099MatchesDateutil) {
  std::ifstream in(ORLENDA_TEST_DATA_DIR "/easter_1583_4099.txt");
  ASSERT_TRUE(in) << "fixture missing";
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int y, m, d;
    fields >> y >> m >> d;
    ASSERT_EQ(GregorianEaster(y), (TDayMonth{d, m})) << y;
    ++count;
  }
  // A short or empty fixture would pass the loop unnoticed; the count demands 2517 lines.
  EXPECT_EQ(count, 4099 - 1583 + 1);
}

TEST_F(Easter, FeastsAtTheEdgesOfTheirRange) {
  struct Case { int year, index; TWeekdayDate date; };
  // Dates are written as weekday, day, month. Easter 1818 is day 31 + 28 + 22 = 81, and 81 - 47 =
  // 34 is 3 February.
  const Case cases[] = {
      {1818, 0, {1, 3, 2}},   // 47 days before Easter on 22 March: Tuesday 3 February
      {2038, 10, {3, 24, 6}},  // 60 days after Easter on 25 April: Thursday 24 June
      {2008, 0, {1, 5, 2}},   // a leap year: Tuesday 5 February ...
      {2008, 1, {2, 6, 2}},   // ... and Ash Wednesday 6 February
      {2008, 5, {6, 23, 3}},  // Easter Sunday itself
  };
  for (const Case& c : cases) {
    const int j = WeekdayOfJan1(kGregorianMode, c.year);
    const TDayMonth easter = GregorianEaster(c.year);
    const auto feasts =
        MovableFeastDates(kGregorianMode, DayNumberOfDate(kGregorianMode, easter.Day, easter.Month, c.year), c.year, j);
    EXPECT_EQ(feasts[c.index], c.date) << c.year << " feast " << c.index;
  }
}

TEST_F(Easter, AdventSundays) {
  const CalendarMode g = kGregorianMode;
  // 3 December is the latest date for Advent Sunday, and 27 November in the next case the
  // earliest.
  EXPECT_EQ(AdventSunday(g, WeekdayOfJan1(g, 2006), 2006), (TWeekdayDate{6, 3, 12}));
  EXPECT_EQ(AdventSunday(g, WeekdayOfJan1(g, 2005), 2005), (TWeekdayDate{6, 27, 11}));
  EXPECT_EQ(AdventSunday(g, WeekdayOfJan1(g, 2008), 2008), (TWeekdayDate{6, 30, 11}));
}

// The organiser's years: every feast and Advent Sunday against the standard calendar.
TEST_F(Easter, FeastsAndAdvent1753To2150MatchTheStandardCalendar) {
  for (int y = 1753; y <= 2150; ++y) {
    const int j = WeekdayOfJan1(kGregorianMode, y);
    const TDayMonth e = GregorianEaster(y);
    const sys_days easter = Days(y, e.Month, e.Day);
    const auto feasts = MovableFeastDates(kGregorianMode, DayNumberOfDate(kGregorianMode, e.Day, e.Month, y), y, j);
    for (std::size_t i = 0; i < kMovableFeastOffsets.size(); ++i) {
      const sys_days d = easter + days{kMovableFeastOffsets[i]};
      const year_month_day ymd = Ymd(d);
      const TWeekdayDate expected{Weekday(d), static_cast<int>(static_cast<unsigned>(ymd.day())),
                                  static_cast<int>(static_cast<unsigned>(ymd.month()))};
      ASSERT_EQ(feasts[i], expected) << y << " feast " << i;
    }
    // Advent Sunday is the Sunday of 27 November to 3 December.
    const sys_days nov27 = Days(y, 11, 27);
    // Adds the days up to the next Sunday, or none if 27 November is one. In 2006 it was a Monday
    // (0), so (6 - 0 + 7) % 7 = 6 leads to 3 December.
    const sys_days advent = nov27 + days{(6 - Weekday(nov27) + 7) % 7};
    const year_month_day a = Ymd(advent);
    ASSERT_EQ(AdventSunday(kGregorianMode, j, y), (TWeekdayDate{6, static_cast<int>(static_cast<unsigned>(a.day())),
                                                 static_cast<int>(static_cast<unsigned>(a.month()))}))
        << y;
  }
}
