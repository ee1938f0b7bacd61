// The statistics lines under the month grid: weekday counts against a brute-force count, the
// labels that shorten as the counts grow, the weeks-and-days part and the day of the year.
#include <QDate>
#include <QString>
#include <gtest/gtest.h>
#include <sstream>

#include "calendar/FixtureLines.h"
#include "calendarview/DayStatistics.h"

namespace {

using calendarview::CountWeekdaysBetween;
using calendarview::StatisticsLineText;

// Spans between two dates are turned into weekday counts and a summary line, and both texts are
// compared with exact strings. LinesFor takes the path under test: CountWeekdaysBetween gets the
// signed day difference, the shown date's weekday and both dates, and its result then feeds
// StatisticsLineText. The last test skips the summary and checks the raw counts against spans read
// from a fixture file. Both end dates are counted, so a span has one date more than its day
// difference.
calendar::TCalendarDate DateOf(const QDate& d) { return {d.year(), d.month(), d.day()}; }

struct Lines {
  QString counts, statistics;
};

Lines LinesFor(const QDate& start, const QDate& shown) {
  // Negative when the shown date comes first; the sign reaches the text, as in "Days: -10".
  const int days = static_cast<int>(start.daysTo(shown));
  // Qt numbers weekdays 1 to 7 from Monday, while the counting code takes Monday as 0.
  const auto counts = CountWeekdaysBetween(days, shown.dayOfWeek() - 1, DateOf(start), DateOf(shown));
  return {counts.Text, StatisticsLineText(days, counts, calendar::kGregorianMode, DateOf(shown))};
}

TEST(DayStatistics, ATwoWeekSpan) {
  const Lines lines = LinesFor(QDate(2012, 3, 1), QDate(2012, 3, 14));
  EXPECT_EQ(lines.counts.toStdString(),
            "[1/3/2012] Mon: 2, Tue: 2, Wed: 2, Thu: 2, Fri: 2, Sat: 2, Sun: 2 [14/3/2012]");
  // Ten working days make two weeks of five. Day 74 is 31 + 29 + 14 in a leap year, which leaves
  // 292 of 366.
  EXPECT_EQ(lines.statistics.toStdString(), "Days: 13, Weekends: 2, Working Days: 10 (2 Weeks, 0 Days), Day: 74-292");
}

TEST(DayStatistics, EdgeSpans) {
  struct Case {
    QDate start, shown;
    const char* statistics;
  };
  // Weeks here are working weeks of five days: 8 gives 1 week and 3 days, 21 gives 4 weeks and 1
  // day. Across these spans Weekends follows the Saturdays: December 2011 has five Saturdays and
  // four Sundays and gives 5, though a lone Saturday gives 0.
  const Case cases[] = {
      // The same Wednesday: one working day.
      {QDate(2012, 3, 14), QDate(2012, 3, 14), "Days: 0, Weekends: 0, Working Days: 1 (0 Weeks, 1 Day), Day: 74-292"},
      // The same Saturday is no weekend.
      {QDate(2012, 3, 17), QDate(2012, 3, 17), "Days: 0, Weekends: 0, Working Days: 0 (0 Weeks, 0 Days), Day: 77-289"},
      // A Monday a week on: two Mondays.
      {QDate(2012, 3, 12), QDate(2012, 3, 19), "Days: 7, Weekends: 1, Working Days: 6 (1 Week, 1 Day), Day: 79-287"},
      // The shown date first: the count runs from it.
      {QDate(2012, 3, 14), QDate(2012, 3, 4), "Days: -10, Weekends: 1, Working Days: 8 (1 Week, 3 Days), Day: 64-302"},
      {QDate(2012, 12, 1), QDate(2012, 12, 31), "Days: 30, Weekends: 5, Working Days: 21 (4 Weeks, 1 Day), Day: 366-0"},
      {QDate(2011, 12, 1), QDate(2011, 12, 31), "Days: 30, Weekends: 5, Working Days: 22 (4 Weeks, 2 Days), Day: 365-0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LinesFor(c.start, c.shown).statistics.toStdString(), c.statistics) << c.start.toString().toStdString();
  // The text keeps the order start, shown even when the count runs from the earlier date. 4 to 14
  // March is eleven dates, so Sunday to Wednesday occur twice and the rest once.
  EXPECT_EQ(LinesFor(QDate(2012, 3, 14), QDate(2012, 3, 4)).counts.toStdString(),
            "[14/3/2012] Mon: 2, Tue: 2, Wed: 2, Thu: 1, Fri: 1, Sat: 1, Sun: 2 [4/3/2012]");
}

TEST(DayStatistics, LabelsShortenAsCountsGrow) {
  const QDate monday(1800, 1, 6);
  struct Case {
    int weeks;
    const char* opening;  // the text from the first label to Tuesday's
  };
  // Two digits cut the labels to two letters, three drop the space after the comma, and four also
  // drop the one after the colon.
  const Case cases[] = {{9, " Mon: 9, Tue: "}, {10, " Mo: 10, Tu: "}, {100, " Mo: 100,Tu: "}, {1000, " Mo:1000,Tu:"}};
  for (const Case& c : cases) {
    // The -1 makes the span end on a Sunday, so every weekday occurs exactly c.weeks times.
    const QString text = LinesFor(monday, monday.addDays(7 * c.weeks - 1)).counts;
    EXPECT_TRUE(text.startsWith(QStringLiteral("[6/1/1800]") + QLatin1String(c.opening))) << text.toStdString();
  }
  EXPECT_TRUE(LinesFor(monday, monday.addDays(69)).counts.endsWith(QStringLiteral("Su: 10 [16/3/1800]")));
}

TEST(DayStatistics, LongSpansDropTheWeeksAndDays) {
  // 997 Saturdays keep the part, 998 drop it.
  const QDate saturday(1800, 1, 4);
  EXPECT_TRUE(LinesFor(saturday, saturday.addDays(7 * 996)).statistics.contains(QStringLiteral(" Weeks, ")));
  // Adding 7 * 997 days reaches the 998th Saturday, as both ends count. Only the bracketed part
  // goes; the day of the year stays.
  const QString cut = LinesFor(saturday, saturday.addDays(7 * 997)).statistics;
  EXPECT_EQ(cut.toStdString(), "Days: 6979, Weekends: 998, Working Days: 4985, Day: 44-321");
}

TEST(DayStatistics, CountsMatchADateByDateCount) {
  int spans = 0;
  for (const std::string& line : calendartest::FixtureLines("weekday_counts.txt")) {
    std::istringstream in(line);
    std::string startText, shownText;
    int days = 0;
    std::array<int, 7> expected{};
    in >> startText >> shownText >> days;
    for (int& count : expected) in >> count;
    const QDate start = QDate::fromString(QString::fromStdString(startText), Qt::ISODate);
    const QDate shown = QDate::fromString(QString::fromStdString(shownText), Qt::ISODate);
    // Checks the fixture's own day count against Qt before it is used. ASSERT stops at the first
    // bad line, which the message prints.
    ASSERT_EQ(start.daysTo(shown), days) << line;
    const auto counts = CountWeekdaysBetween(days, shown.dayOfWeek() - 1, DateOf(start), DateOf(shown));
    ASSERT_EQ(counts.Counts, expected) << line;
    // The expected counts run Monday to Sunday, so the first five add up to the working days.
    ASSERT_EQ(counts.WorkingDays, expected[0] + expected[1] + expected[2] + expected[3] + expected[4]) << line;
    ASSERT_LE(counts.Text.size(), calendarview::kStatisticsTextCapacity) << line;
    ++spans;
  }
  // Without this check a missing or shortened fixture file would pass, because the loop would
  // simply test fewer spans.
  EXPECT_EQ(spans, 347);
}

}  // namespace
