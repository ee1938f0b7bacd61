// The month the Calendar tab shows, worked out without a window: cells, colours, the month of
// every cell, markers, headers, the day under a cell and the week labels.
#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>
#include <sstream>

#include "calendar/FixtureLines.h"
#include "calendartexts/LocaleTexts.h"
#include "calendarview/ShownMonth.h"

namespace {

using calendar::kCellBlack;
using calendar::kCellRed;
using calendar::kCellSilver;
using calendarview::kCellNavy;
using calendarview::kCellWhite;
using calendarview::ShowMonthOf;
using calendarview::TMarkerPlace;
using calendarview::TShownMonth;

// Checks the month table and the small functions around it as plain values, with no form. Show
// packs a date, a today and a week start into the input of ShowMonthOf, and the tests read the
// returned cells, markers, headers and flags. Hand-picked months cover the layouts with edge
// cases, then a fixture walks through the whole range of years. The last tests call DayOfCell,
// WeekLabelText and ChangeoverWeekRows directly. Cells count from 1 in MonthGrid but from 0 in
// DayOfCell.
constexpr calendar::TCalendarDate kFarToday{2026, 6, 15};

// The default today keeps the chosen day white in tests that are not about today; navy appears
// when the chosen day is today itself. A test that needs the today markers passes its own date.
TShownMonth Show(int year, int month, int day, bool sundayFirst, calendar::TCalendarDate today = kFarToday,
                 int markerOffset = 0) {
  return ShowMonthOf({{year, month, day}, today, sundayFirst, markerOffset, {}});
}

// English names whatever the machine's locale is.
class ShownMonth : public ::testing::Test {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
  void TearDown() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
};

// One month with the places expected in it. cellAfterMonth - cellOfFirst is the length of the
// month, for instance 36 - 8 = 28 for February 2009.
struct LayoutCase {
  const char* name;
  calendar::TCalendarDate date;
  bool sundayFirst;
  int cellOfFirst;        // the cell (1 to 42) of the 1st
  const char* firstText;  // the text of cell 1
  int cellAfterMonth;     // the first cell of the next month
  // The main grid's columns are 32 pixels apart and its rows 19, the second grid's 30 and 20. 14
  // March 2012, Monday first, is in cell 17, the third column of the third row: 297 + 2 * 32 = 361
  // and 116 + 2 * 19 = 154, against 62 and 62.
  TMarkerPlace main, second;
};

TEST_F(ShownMonth, LaysOutTheMonthAndPlacesTheMarkers) {
  const LayoutCase cases[] = {
      // 1 February 2009 is a Sunday: a Sunday-first grid opens with a whole week of January
      // and its markers stand 20 pixels lower than the row count gives.
      {"Feb 2009 Sunday first", {2009, 2, 1}, true, 8, "25", 36, {297, 136}, {2, 42}},
      {"Feb 2009 Monday first", {2009, 2, 1}, false, 7, "26", 35, {489, 116}, {182, 22}},
      // 1 September 2008 is a Monday: no leading cell.
      {"Sep 2008 Monday first", {2008, 9, 1}, false, 1, "1", 31, {297, 116}, {2, 22}},
      {"14 Mar 2012 Monday first", {2012, 3, 14}, false, 4, "27", 35, {361, 154}, {62, 62}},
      {"14 Mar 2012 Sunday first", {2012, 3, 14}, true, 5, "26", 36, {393, 154}, {92, 62}},
      {"31 Mar 2009 Monday first", {2009, 3, 31}, false, 7, "23", 38, {329, 211}, {32, 122}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TShownMonth shown = Show(c.date.Year, c.date.Month, c.date.Day, c.sundayFirst);
    EXPECT_EQ(shown.MonthGrid[1].Text, c.firstText);
    EXPECT_EQ(shown.MonthGrid[c.cellOfFirst].Text, "1");
    EXPECT_NE(shown.MonthGrid[c.cellOfFirst].Colour, kCellSilver);
    // The grid starts at cell 1, so a month that opens there, like September 2008, has no cell
    // before it to look at.
    if (c.cellOfFirst > 1) {
      EXPECT_EQ(shown.MonthGrid[c.cellOfFirst - 1].Colour, kCellSilver);
    }
    EXPECT_EQ(shown.MonthGrid[c.cellAfterMonth].Text, "1");
    EXPECT_EQ(shown.MonthGrid[c.cellAfterMonth].Colour, kCellSilver);
    EXPECT_NE(shown.MonthGrid[c.cellAfterMonth - 1].Colour, kCellSilver);
    EXPECT_EQ(shown.MainMarker, c.main);
    EXPECT_EQ(shown.SecondMarker, c.second);
  }
  // The February 2009 table in full: 25 to 31 January, 1 to 28 February, 1 to 7 March.
  const TShownMonth feb = Show(2009, 2, 1, true);
  for (int cell = 1; cell <= 42; ++cell) {
    // Cell 1 gives 24 + 1 = 25 and cell 7 gives 31; cell 8 gives 1 and cell 35 gives 28; cells 36
    // to 42 give 1 to 7.
    const int expected = cell <= 7 ? 24 + cell : cell <= 35 ? cell - 7 : cell - 35;
    EXPECT_EQ(feb.MonthGrid[cell].Text, std::to_string(expected)) << "cell " << cell;
  }
  // Monday first, February ends in cell 34, one cell earlier, so the table runs on to 8 March.
  EXPECT_EQ(Show(2009, 2, 1, false).MonthGrid[42].Text, "8");
  // The font size's offset moves both markers down.
  EXPECT_EQ(Show(2012, 3, 14, false, kFarToday, 1).MainMarker, (TMarkerPlace{361, 155}));
  EXPECT_EQ(Show(2012, 3, 14, false, kFarToday, 1).SecondMarker, (TMarkerPlace{62, 63}));
}

TEST_F(ShownMonth, MarksTheChosenDayAndToday) {
  const calendar::TCalendarDate today{2012, 3, 14};
  // Today: navy, and the today markers move onto it.
  TShownMonth shown = Show(2012, 3, 14, false, today);
  // 1 March 2012 is in cell 4, so the 14th is in cell 4 + 13 = 17.
  EXPECT_EQ(shown.MonthGrid[17].Colour, kCellNavy);
  EXPECT_TRUE(shown.TodayMarkersMove);
  EXPECT_TRUE(shown.TodayMarkersVisible);
  // Another day of today's month: white; the today markers stay where they were, shown.
  shown = Show(2012, 3, 20, false, today);
  EXPECT_EQ(shown.MonthGrid[23].Colour, kCellWhite);
  EXPECT_EQ(shown.MonthGrid[17].Colour, kCellBlack);
  // Move and Visible are separate answers: markers that already stand on today need no move while
  // today's month stays on show.
  EXPECT_FALSE(shown.TodayMarkersMove);
  EXPECT_TRUE(shown.TodayMarkersVisible);
  // The same day of the month in another month or year: white, today markers hidden.
  for (const calendar::TCalendarDate other : {calendar::TCalendarDate{2012, 4, 14}, {2013, 3, 14}}) {
    shown = Show(other.Year, other.Month, other.Day, false, today);
    EXPECT_FALSE(shown.TodayMarkersVisible);
    EXPECT_FALSE(shown.TodayMarkersMove);
  }
  // 1 March 2013 is a Friday in cell 5, which puts the 14th in cell 18.
  EXPECT_EQ(Show(2013, 3, 14, false, today).MonthGrid[18].Colour, kCellWhite);
  // A chosen Saturday is white, not red.
  EXPECT_EQ(Show(2012, 3, 17, false, today).MonthGrid[20].Colour, kCellWhite);
}

TEST_F(ShownMonth, ColoursTheWeekendColumnsOfEitherWeekStart) {
  for (const bool sundayFirst : {false, true}) {
    const TShownMonth shown = Show(2012, 3, 1, sundayFirst);
    for (int cell = 1; cell <= 42; ++cell) {
      const int column = (cell - 1) % 7;
      const bool weekend = sundayFirst ? column == 0 || column == 6 : column >= 5;
      const int colour = shown.MonthGrid[cell].Colour;
      // Silver and white take the place of the weekend colours, so days of other months and the
      // chosen 1st are left out of this check.
      if (colour == kCellSilver || colour == kCellWhite) continue;
      EXPECT_EQ(colour, weekend ? kCellRed : kCellBlack) << "cell " << cell << (sundayFirst ? " S" : " M");
    }
  }
}

TEST_F(ShownMonth, NamesTheMonthOfEveryCellAcrossTheYearsEnds) {
  TShownMonth shown = Show(2010, 1, 5, false);  // 1 January 2010 is a Friday
  // With the 1st in cell 5, cells 1 to 4 are 28 to 31 December, so the year has to go back
  // together with the month.
  EXPECT_EQ(shown.MonthGrid[1].MonthName, "December");
  EXPECT_EQ(shown.MonthGrid[1].YearText, "2009");
  EXPECT_EQ(shown.MonthGrid[5].MonthName, "January");
  EXPECT_EQ(shown.MonthGrid[5].YearText, "2010");
  EXPECT_EQ(shown.MonthGrid[42].MonthName, "February");
  shown = Show(2009, 12, 5, false);
  // 1 December 2009 is in cell 2, so cell 42 is 10 January of the next year.
  EXPECT_EQ(shown.MonthGrid[42].MonthName, "January");
  EXPECT_EQ(shown.MonthGrid[42].YearText, "2010");
}

TEST_F(ShownMonth, HeadersFollowTheWeekStart) {
  const std::array<QString, 7> monday{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
  const std::array<QString, 7> sunday{"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
  EXPECT_EQ(Show(2012, 3, 1, false).Headers, monday);
  EXPECT_EQ(Show(2012, 3, 1, true).Headers, sunday);
}

TEST_F(ShownMonth, TheDiaryYearsAre2000To2010) {
  for (const auto& [year, diary] : {std::pair{1999, false}, {2000, true}, {2010, true}, {2011, false}})
    EXPECT_EQ(Show(year, 6, 1, false).DiaryYear, diary) << year;
}

// Every month the calendar can show, in both week starts, against dates worked out by Python.
TEST_F(ShownMonth, EveryMonthFrom1753To2150MatchesTheReferenceDates) {
  int months = 0;
  for (const std::string& line : calendartest::FixtureLines("shown_months.txt")) {
    // Lines that begin with DST are not month records; they are passed over and not counted.
    if (line.rfind("DST", 0) == 0) continue;
    std::istringstream in(line);
    int year = 0, month = 0;
    std::string start, first;
    in >> year >> month >> start >> first;
    const bool sundayFirst = start == "S";
    const TShownMonth shown = Show(year, month, 1, sundayFirst);
    QDate date = QDate::fromString(QString::fromStdString(first), Qt::ISODate);
    // The line gives the date of cell 1, and the other 41 follow by adding a day each time, so
    // month ends and leap days come from QDate and not from the code under test.
    for (int cell = 1; cell <= 42; ++cell, date = date.addDays(1)) {
      const calendar::TDayCellRec& c = shown.MonthGrid[cell];
      const bool ofMonth = date.month() == month;
      const bool weekend = date.dayOfWeek() >= 6;
      // The order of the tests matters. The 1st of the next month must come out silver before day
      // 1 is looked at, and the chosen 1st must be white even at a weekend.
      const int colour = !ofMonth ? kCellSilver : date.day() == 1 ? kCellWhite : weekend ? kCellRed : kCellBlack;
      ASSERT_EQ(c.Text, std::to_string(date.day())) << line << " cell " << cell;
      ASSERT_EQ(c.Colour, colour) << line << " cell " << cell;
      ASSERT_EQ(c.MonthName, calendar::LongMonthName(date.month()).toStdString()) << line << " cell " << cell;
      ASSERT_EQ(c.YearText, std::to_string(date.year())) << line << " cell " << cell;
    }
    // MonthFirstCell is the weekday of the 1st counted from Monday = 0, and it is the same for
    // both week starts. February 2009 gives 6 either way, though its 1st stands in cell 7 or cell
    // 8.
    ASSERT_EQ(shown.MonthFirstCell, QDate(year, month, 1).dayOfWeek() - 1) << line;
    ++months;
  }
  // That is 398 years * 12 months * 2 week starts = 9552. Without this count an absent or
  // shortened fixture would pass.
  EXPECT_EQ(months, (2150 - 1753 + 1) * 12 * 2);
}

// Monday first, the day is cell - monthFirstCell + 1; Sunday first, the month starts one cell
// later and the + 1 falls away. Results below 1 or beyond the month's length become 0: cell 37
// with a first cell of 6 gives 32, hence 0 for a month of 31 days.
TEST(DayOfCell, OnlyTheShownMonthsDaysHaveADay) {
  struct Case {
    const char* name;
    int cell, monthFirstCell;
    bool sundayFirst;
    int daysInMonth, day;
  };
  const Case cases[] = {
      {"Monday-first, month from Monday: cell 0 is the 1st", 0, 0, false, 30, 1},
      {"Sunday-first, month from Monday: cell 0 is the previous month", 0, 0, true, 30, 0},
      {"Sunday-first, month from Monday: cell 1 is the 1st", 1, 0, true, 30, 1},
      {"Sunday-first, month from Sunday: the first row is the previous month", 6, 6, true, 31, 0},
      {"Sunday-first, month from Sunday: cell 7 is the 1st", 7, 6, true, 31, 1},
      {"common February from Monday: cell 27 is the 28th", 27, 0, false, 28, 28},
      {"common February from Monday: cell 28 is March", 28, 0, false, 28, 0},
      {"31 days from Sunday, Monday-first: cell 36 is the 31st", 36, 6, false, 31, 31},
      {"31 days from Sunday, Monday-first: cell 37 is the next month", 37, 6, false, 31, 0},
      {"the last cell", 41, 6, false, 31, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(calendarview::DayOfCell(c.cell, c.monthFirstCell, c.sundayFirst, c.daysInMonth), c.day) << c.name;
}

TEST(WeekLabels, PlainNumbersForMondayFirstWeeksOnly) {
  EXPECT_EQ(calendarview::WeekLabelText(false, 1), "1");
  EXPECT_EQ(calendarview::WeekLabelText(false, 53), "53");
  // The label is blank for Sunday-first weeks even though a number is passed in.
  EXPECT_EQ(calendarview::WeekLabelText(true, 14), "");
}

TEST(WeekLabels, TheOldStyleViewHasFixedRowsAroundTheCalendarChange) {
  // None of the numbers 7 to 12 occurs in the fixed rows below, so rows passed through unchanged
  // cannot be mistaken for fixed ones.
  const calendar::TWeekNumbers given{{7, 8, 9, 10, 11, 12}};
  struct Case {
    bool reform1752;
    int year, month;
    calendar::TWeekNumbers rows;
  };
  const Case cases[] = {
      {true, 1752, 9, {{36, 37, 38, 39, 40, 41}}},  {true, 1752, 10, {{38, 39, 40, 41, 42, 43}}},
      {true, 1752, 11, {{43, 44, 45, 46, 47, 48}}}, {true, 1752, 12, {{47, 48, 49, 50, 51, 1}}},
      {false, 1582, 10, {{40, 41, 42, 43, 44, 45}}}, {false, 1582, 11, {{43, 44, 45, 46, 47, 48}}},
      {false, 1582, 12, {{47, 48, 49, 50, 51, 1}}}, {false, 1583, 1, {{51, 1, 2, 3, 4, 5}}},
      // Other months, and the same months under the other reform, keep the grid's own rows.
      {true, 1753, 1, given}, {true, 1752, 8, given}, {false, 1752, 9, given}, {true, 1582, 10, given},
  };
  // Reform, year and month must match together for the fixed rows to be used; September 1752
  // without the 1752 reform gets the given rows back.
  for (const Case& c : cases)
    EXPECT_EQ(calendarview::ChangeoverWeekRows(c.reform1752, c.year, c.month, given), c.rows)
        << c.reform1752 << ' ' << c.year << '-' << c.month;
}

}  // namespace
