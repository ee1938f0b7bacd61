// What the user reads of the year's events: the date sort, the saint of the day, the event
// and next-event lines, the Events tab's rows and the list in date order.
#include <QLocale>
#include <gtest/gtest.h>

#include "calendartexts/LocaleTexts.h"
#include "organiser/EventDisplay.h"
#include "organiser/EventRowsView.h"
#include "support/ProgramFolderFixture.h"

using namespace organiser;

namespace {

TEventListRec Dated(const QString& name, int day, int month, int year, int category = 11) {
  const QDate date(year, month, day);
  TEventListRec row;
  row.Name = name;
  row.WeekdayText = calendar::ShortDayNameMonFirst(date.dayOfWeek() - 1);
  row.DayText = QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
  row.MonthText = calendar::ShortMonthName(month);
  row.Weekday = date.dayOfWeek() - 1;
  row.Day = day;
  row.Month = month;
  row.Category = category;
  return row;
}

TEventListRec OtherYear(const QString& name, int year) {
  TEventListRec row;
  row.Name = name;
  row.WeekdayText = QStringLiteral("N/A");
  row.DayText = QStringLiteral(">>");
  row.MonthText = QString::number(year);
  row.Day = 32;
  row.Month = 12;
  return row;
}

TMonthEventList Table(const std::vector<TEventListRec>& rows) {
  TMonthEventList table;
  for (std::size_t i = 0; i < rows.size(); ++i) table[i + 1] = rows[i];
  return table;
}

// Saint k reads "S<k>", so a line shows which id it took.
QStringList Saints() {
  QStringList saints;
  for (int id = 1; id <= 365; ++id) saints << QStringLiteral("S%1").arg(id);
  return saints;
}

class EventDisplay : public ::testing::Test {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
  void TearDown() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
};

TEST_F(EventDisplay, SaintIdsFollowTheCommonYear) {
  struct Case {
    int day, month, year, id;
  } cases[] = {{1, 1, 2024, 1},    {28, 2, 2024, 59},   {29, 2, 2024, 59},   {1, 3, 2024, 60},
               {1, 3, 2023, 60},   {31, 12, 2024, 365}, {31, 12, 2023, 365}, {29, 2, 2000, 59},
               {1, 3, 1900, 60}};
  for (const Case& c : cases) EXPECT_EQ(SaintId(c.day, c.month, c.year), c.id) << c.day << "." << c.month << "." << c.year;
  const QStringList saints = Saints();
  EXPECT_EQ(SaintText(saints, 365), "S365");
  EXPECT_EQ(SaintText({"only one"}, 2), "");
  EXPECT_EQ(SaintText({}, 1), "");
}

class SaintFile : public testsupport::ProgramFolderTest {};

TEST_F(SaintFile, AMissingOrShortFileGivesEmptySaints) {
  EXPECT_TRUE(ReadSaintTexts(InProgramFolder("Data/SAINTS.TXT")).isEmpty());
  WriteFile(InProgramFolder("Data/SAINTS.TXT"), "Mary\r\nBasil\r\n");
  const QStringList saints = ReadSaintTexts(InProgramFolder("Data/SAINTS.TXT"));
  EXPECT_EQ(SaintText(saints, 2), "Basil");
  EXPECT_EQ(SaintText(saints, 3), "");
}

TEST_F(EventDisplay, EventAndNextEventLinesOfTheChosenDate) {
  const TMonthEventList table = Table({Dated("A", 10, 3, 2024), Dated("B", 11, 3, 2024), Dated("C", 11, 3, 2024),
                                       Dated("D", 13, 3, 2024), Dated("E", 31, 12, 2024)});
  const QString a = "A: Sun, 10 Mar, 2024", b = "B: Mon, 11 Mar, 2024", c = "C: Mon, 11 Mar, 2024",
                d = "D: Wed, 13 Mar, 2024", e = "E: Tue, 31 Dec, 2024";
  struct Case {
    int day, month;
    bool showSaints;
    TEventLines lines;
  } cases[] = {
      // Before the first event: none today, the next in nine days.
      {1, 3, true, {"Event - N/A; Saint: S60", "Saint: S60", "Next event in 9 days >> " + a}},
      // An event today, the next one day away.
      {10, 3, true, {"Event - " + a + "; Saint: S69", "Saint: S69", "Next event in 1 day >> " + b}},
      // Two events today: the first named, the second next with a count of 0.
      {11, 3, false, {"Event - " + b, "Saint: S70", "Next event in 0 days >> " + c}},
      {12, 3, false, {"Event - N/A", "Saint: S71", "Next event in 1 day >> " + d}},
      {14, 3, true, {"Event - N/A; Saint: S73", "Saint: S73", "Next event in 292 days >> " + e}},
      // The last day with an event: the next year's first day.
      {31, 12, false, {"Event - " + e, "Saint: S365", "Next event in 1 day >> New Year's Day: Wed, 1 Jan, 2025"}},
  };
  for (const Case& k : cases)
    EXPECT_EQ(EventDisplayLines(table, 2024, k.month, k.day, Saints(), k.showSaints), k.lines)
        << k.day << "." << k.month;
}

TEST_F(EventDisplay, NoLineKeepsAnotherDatesTextOrReadsAnEmptyRow) {
  const TEventLines none{"Event - N/A", "Saint: S365", "Next event - N/A"};
  // 31 December without an event: the empty rows stand for it.
  EXPECT_EQ(EventDisplayLines(Table({Dated("A", 10, 3, 2023)}), 2023, 12, 31, Saints(), false), none);
  // After the last event: the next is an empty row.
  EXPECT_EQ(EventDisplayLines(Table({Dated("A", 10, 3, 2023)}), 2023, 3, 11, Saints(), false).Next,
            "Next event - N/A");
  // The last dated event today: the row after it is empty.
  const TEventLines last = EventDisplayLines(Table({Dated("A", 10, 3, 2023)}), 2023, 3, 10, Saints(), false);
  EXPECT_EQ(last.Event, "Event - A: Fri, 10 Mar, 2023");
  EXPECT_EQ(last.Next, "Next event - N/A");
  // Fifty events before the date: nothing found.
  TMonthEventList full;
  for (int k = 1; k <= kMaxActiveEvents; ++k) full[std::size_t(k)] = Dated(QString::number(k), 1, 1, 2023);
  EXPECT_EQ(EventDisplayLines(full, 2023, 6, 1, {}, true),
            (TEventLines{"Event - N/A; Saint: ", "Saint: ", "Next event - N/A"}));
  // The event of the date in the last row: nothing after it.
  full[50] = Dated("Fifty", 2, 6, 2023);
  EXPECT_EQ(EventDisplayLines(full, 2023, 6, 2, {}, false).Next, "Next event - N/A");
}

TEST_F(EventDisplay, NewYearLineNamesTheNextYearsWeekdayWithFixedDayAndMonth) {
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  const TMonthEventList table = Table({Dated("Eve", 31, 12, 2007)});
  EXPECT_EQ(EventDisplayLines(table, 2007, 12, 31, {}, false).Next,
            "Next event in 1 day >> New Year's Day: " + calendar::ShortDayNameSunFirst(2) + ", 1 Jan, 2008");
}

TEST_F(EventDisplay, DateSortKeepsTiesAndPutsOtherYearsLast) {
  // 20 active events in scheme order, two of them one-off events of other years.
  std::vector<TEventListRec> rows;
  for (int k = 0; k < 15; ++k) rows.push_back(Dated(QStringLiteral("E%1").arg(k), 28 - k, 12 - (k % 12), 2024));
  rows.insert(rows.begin() + 3, OtherYear("Then", 2030));
  rows.insert(rows.begin() + 10, OtherYear("Once", 2019));
  rows.push_back(Dated("Tie first", 5, 5, 2024));
  rows.push_back(Dated("Last day", 31, 12, 2024));
  rows.push_back(Dated("Tie second", 5, 5, 2024));
  TMonthEventList table = Table(rows);
  SortEventRowsByDate(table);
  for (int k = 2; k <= 18; ++k)
    EXPECT_LE(std::pair(table[k - 1].Month, table[k - 1].Day), std::pair(table[k].Month, table[k].Day)) << k;
  for (int k = 1; k <= 18; ++k) EXPECT_FALSE(table[k].IsEmpty() || table[k].DayText == ">>") << k;
  // An event of 31 December before the empty rows, the other years after them in their order.
  EXPECT_EQ(table[18].Name, "Last day");
  for (int k = 19; k <= 48; ++k) EXPECT_TRUE(table[k].IsEmpty()) << k;
  EXPECT_EQ(table[49].Name, "Then");
  EXPECT_EQ(table[50].Name, "Once");
  int first = 0, second = 0;
  for (int k = 1; k <= 50; ++k) {
    if (table[k].Name == "Tie first") first = k;
    if (table[k].Name == "Tie second") second = k;
  }
  EXPECT_EQ(second, first + 1);
}

TEST_F(EventDisplay, RowsOfTheEventsTab) {
  using Texts = std::array<QString, 3>;
  EXPECT_EQ(EventRowLabelTexts(Dated("May Day", 20, 5, 2024)), (Texts{"May Day: ", "Mon,", "20 May"}));
  EXPECT_EQ(EventRowLabelTexts(OtherYear("Trip", 2030)), (Texts{"Trip: ", "N/A,", ">> 2030"}));
  EXPECT_EQ(EventRowLabelTexts(TEventListRec{}), (Texts{"", "", ""}));
  // The row map of the window: first, a range's inside, the odd ones and the last.
  EXPECT_EQ(EventRowLabelNumbers(1), (std::array<int, 3>{85, 127, 142}));
  EXPECT_EQ(EventRowLabelNumbers(9), (std::array<int, 3>{88, 135, 150}));
  EXPECT_EQ(EventRowLabelNumbers(17), (std::array<int, 3>{425, 435, 439}));
  EXPECT_EQ(EventRowLabelNumbers(18), (std::array<int, 3>{432, 436, 440}));
  EXPECT_EQ(EventRowLabelNumbers(46), (std::array<int, 3>{462, 467, 352}));
  EXPECT_EQ(EventRowLabelNumbers(50), (std::array<int, 3>{466, 471, 461}));
}

TEST_F(EventDisplay, DateOrderListStopsAtTheFirstEmptyOrOtherYearRow) {
  TMonthEventList table = Table({Dated("Feb", 1, 2, 2024), Dated("No picture", 2, 2, 2024, 20),
                                 Dated("Mar", 1, 3, 2024, 2)});
  table[4] = OtherYear("Then", 2030);
  table[6] = Dated("After a gap", 1, 4, 2024);
  const std::vector<TYearEvents::TItem> items = DateOrderItems(table, 2024);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Text, "Feb: Thu 01 Feb, 2024");
  EXPECT_EQ(items[1].Text, "Mar: Fri 01 Mar, 2024");
  EXPECT_EQ(items[1].Category, 2);
}

}  // namespace
