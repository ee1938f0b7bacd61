/*
 * Checks Passover dates, the length types of Jewish years and the conversion of dates into Jewish
 * ones, with fixed cases and with fixture files. Jewish months are numbered from Nisan as 1, so
 * Passover is day 15 of month 1, while the year number goes up at month 7. FixtureLines returns an
 * empty list when a file cannot be opened, so the checks on the number of lines also catch a
 * missing fixture.
 */
#include <sstream>
#include <string>

#include "CalendarTest.h"
#include "FixtureLines.h"
#include "calendar/JewishCalendar.h"
#include "calendar/JulianDay.h"

using namespace calendar;
using namespace calendartest;

namespace {

TDateTime Date(int y, int m, int d) { return DateTimeOfCalendarDate(y, m, d); }

}  // namespace

class Jewish : public CalendarTest {};

TEST_F(Jewish, PassoverCases) {
  struct Case { int year, month, day; };
  const Case cases[] = {{2008, 4, 20}, {2005, 4, 24}, {2006, 4, 13}, {1990, 4, 10}};
  for (const Case& c : cases) EXPECT_EQ(PassoverDate(c.year), Date(c.year, c.month, c.day)) << c.year;
}

TEST_F(Jewish, PassoverRefusesYearsBefore359) {
  EXPECT_NO_THROW(PassoverDate(359));
  for (int year : {358, 0, -5}) {
    try {
      PassoverDate(year);
      // Reached only when the call returns without throwing. An exception of another type is not
      // caught here and fails the test as well.
      ADD_FAILURE() << year << " accepted";
    } catch (const E_OutOfAlgorithmRange& e) {
      EXPECT_STREQ(e.what(), "Out of range of the algorithm");
    }
  }
}

TEST_F(Jewish, PassoverOfEveryYear1753To2150MatchesConvertdate) {
  const auto lines = FixtureLines("passover_1753_2150.txt");
  ASSERT_EQ(lines.size(), 2150u - 1753u + 1u);
  for (const std::string& line : lines) {
    std::istringstream f(line);
    int y, m, d;
    f >> y >> m >> d;
    ASSERT_EQ(PassoverDate(y), Date(y, m, d)) << y;
  }
}

// Julian-calendar years before the reform, and the far future, where the Jewish year has
// drifted so far that Passover falls in May.
TEST_F(Jewish, PassoverFrom359To9999MatchesConvertdate) {
  const auto lines = FixtureLines("passover_far_years.txt");
  ASSERT_GT(lines.size(), 500u);
  int inMay = 0;
  for (const std::string& line : lines) {
    std::istringstream f(line);
    int y;
    long double jd;
    f >> y >> jd;
    const TDateTime passover = PassoverDate(y);
    // This fixture gives Julian days instead of dates. Midnights end in .5, which floating point
    // holds exactly, so the values can be compared without a tolerance.
    ASSERT_EQ(JulianDayOfDateTime(passover), jd) << y;
    if (CalendarDateOfDateTime(passover).Month == 5) ++inMay;
  }
  // Makes sure the fixture reaches years with Passover in May; otherwise that case could go
  // untested.
  EXPECT_GT(inMay, 0);
}

TEST_F(Jewish, YearTypes) {
  struct Case { int jewishYear, type; };
  // 353, 354, 355, 383, 384 and 385 days.
  const Case cases[] = {{5761, 0}, {5766, 1}, {5759, 2}, {5765, 3}, {5782, 4}, {5760, 5}};
  for (const Case& c : cases) EXPECT_EQ(JewishYearType(static_cast<std::uint16_t>(c.jewishYear)), c.type) << c.jewishYear;
}

TEST_F(Jewish, DateCases) {
  struct Case { int y, m, d; TJewishDate jewish; };
  // Jewish dates are written as year, month, day. From 29 September 2008 to the next day the month
  // goes from 6 to 7 and the year from 5768 to 5769. The last month is 12 in a common year and 13
  // in a leap year.
  const Case cases[] = {
      {2000, 1, 1, {5760, 10, 23}},  // 23 Tevet
      {2008, 9, 30, {5769, 7, 1}},   // New Year
      {2008, 9, 29, {5768, 6, 29}},  // the day before: 29 Elul
      {2008, 3, 19, {5768, 13, 12}},  // Adar 2 of a leap year
      {2006, 3, 23, {5766, 12, 23}},  // Adar of a common year
      {2008, 4, 20, {5768, 1, 15}},  // Passover
  };
  for (const Case& c : cases) {
    const TJewishDate j = JewishDateOfDateTime(Date(c.y, c.m, c.d));
    EXPECT_EQ(j, c.jewish) << c.y << "-" << c.m << "-" << c.d << ": " << j.Day << " "
                           << JewishMonthNames[j.Month] << " " << j.Year;
  }
}

TEST_F(Jewish, TimeOfDayKeepsTheDay) {
  // An evening must not round into the next day, nor the evening before New Year into the new year.
  EXPECT_EQ(JewishDateOfDateTime(Date(2008, 9, 29) + 0.75), (TJewishDate{5768, 6, 29}));
  EXPECT_EQ(JewishDateOfDateTime(Date(2008, 9, 30) + 0.99), (TJewishDate{5769, 7, 1}));
}

TEST_F(Jewish, EveryDayOfTheFixtureYearsMatchesConvertdate) {
  const auto lines = FixtureLines("jewish_dates.txt");
  ASSERT_GT(lines.size(), 4000u);
  bool typeSeen[6] = {};
  for (const std::string& line : lines) {
    std::istringstream f(line);
    int y, m, d, jy, jm, jd;
    f >> y >> m >> d >> jy >> jm >> jd;
    const TJewishDate j = JewishDateOfDateTime(Date(y, m, d));
    ASSERT_EQ(j, (TJewishDate{static_cast<std::uint16_t>(jy), static_cast<std::uint16_t>(jm),
                              static_cast<std::uint16_t>(jd)}))
        << y << "-" << m << "-" << d << " gave " << j.Day << "/" << j.Month << "/" << j.Year;
    // Indexing by the type relies on JewishYearType returning 0 to 5.
    typeSeen[JewishYearType(j.Year)] = true;
  }
  for (int t = 0; t < 6; ++t) EXPECT_TRUE(typeSeen[t]) << "year type " << t << " not covered";
}
