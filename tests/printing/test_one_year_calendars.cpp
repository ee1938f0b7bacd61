// The one-year calendars: where the month blocks go in each layout, the title variants, the
// week numbers against an ISO 8601 fixture, and the old-style years without their dropped days.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PrintedPageSupport.h"
#include "printing/OneYearCalendars.h"
#include "printing/PreviewPrinter.h"

using namespace printing;
using namespace printingtest;

namespace {

// Builds its inputs and title choice, draws the whole calendar and ends the document inside the
// constructor, so a test only reads the finished page and changes to the members afterwards have
// no effect on it.
struct YearPage : PrinterRig {
  YearPage(OneYearLayout layout, int printDpi, PrintInputs in, CatalogTitleChoice title = {}) : inputs(std::move(in)) {
    choice.title = title;
    choice.printDpi = printDpi;
    frame = DrawOneYearCalendar(printer, choice, layout, inputs);
    printer.EndDoc();
  }
  const PageRecord& Page() const { return printer.GetPage(0); }
  // Finds a month block by its title text and gives the point where that title was printed. A
  // missing title gives (-1, -1), which cannot pass the neighbour checks: two missing titles would
  // still have to lie 1010 apart in x.
  QPoint TitleOf(int month, int year) const {
    const PageOp* op = Page().FindText(MonthBlockTitle(month, year));
    return op ? QPoint(op->X1, op->Y1) : QPoint(-1, -1);
  }
  PrintInputs inputs;
  CatalogPageChoice choice;
  PageFrame frame;
};

// The sample's month and year are only a filler here: the year that gets printed comes from
// JulianYear, as "Year 1752" from a sample of 2000 shows. The flag picks the changeover, true for
// September 1752 and false for October 1582 in the tests below.
PrintInputs OldStyle(int year, bool reform1752, bool sundayFirst) {
  PrintInputs in = SampleInputs(1, 2000, sundayFirst);
  in.JulianYear = year;
  in.Calendar = calendar::OldStyle(reform1752);
  return in;
}

TEST(OneYearCalendar, PairsOfMonthsAndTheRightHandBlocksStandWhereEachLayoutPutsThem) {
  struct Case {
    OneYearLayout layout;
    int dpi;
    // Distances are positive going down the page, while y itself falls. At300 puts January at y0 -
    // 130, February 1010 to the right at y0 - 136, and March at y0 - 130 - 416 = y0 - 546.
    int firstTitle;  // below y0
    int pairPitch;
    int rightLower;
    int cellHeight;
  };
  const Case cases[] = {
      {OneYearLayout::At300, 300, 130, 416, 6, 50},
      {OneYearLayout::At360, 360, 175, 454, 12, 60},
      {OneYearLayout::OldStyle, 300, 175, 8 * 48 + 30, 0, 50},
      {OneYearLayout::OldStyle, 360, 175, 8 * 50 + 30, 0, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pairPitch);
    PrintInputs in = c.layout == OneYearLayout::OldStyle ? OldStyle(2008, true, true) : SampleInputs(1, 2008, true);
    const YearPage page(c.layout, c.dpi, in);
    EXPECT_EQ(page.TitleOf(1, 2008), QPoint(page.frame.x0, page.frame.y0 - c.firstTitle));
    // Odd months stand on the left with the following even month beside them. November's pair is
    // the last, so it has no pitch to check.
    for (int month = 1; month <= 11; month += 2) {
      const QPoint left = page.TitleOf(month, 2008);
      const QPoint right = page.TitleOf(month + 1, 2008);
      EXPECT_EQ(right, QPoint(left.x() + 1010, left.y() - c.rightLower)) << month;
      if (month < 11) {
        EXPECT_EQ(page.TitleOf(month + 2, 2008).y(), left.y() - c.pairPitch) << month;
      }
    }
    // Both cell heights are 12 points: 50 units at 300 and 60 at 360.
    const PageOp* cell = page.Page().FindText(QStringLiteral("31"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(TextHeight(page.Page(), *cell), c.cellHeight);
  }
}

TEST(OneYearCalendar, TheTitleIsTheYearOrTheOldStyleYearAlwaysCentredAndUpright) {
  CatalogTitleChoice leftItalic;
  leftItalic.italic = true;
  leftItalic.centred = false;
  // The same left-aligned italic choice goes to both layouts. This one follows it, while the
  // old-style title below stays bold, upright and centred.
  const YearPage plain(OneYearLayout::At300, 300, SampleInputs(1, 2008, false), leftItalic);
  const PageOp* title = plain.Page().FindText(QStringLiteral("2008"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(QPoint(title->X1, title->Y1), QPoint(75, -75));
  EXPECT_TRUE(plain.Page().Fonts[static_cast<size_t>(title->Font)].Italic);
  EXPECT_EQ(TextHeight(plain.Page(), *title), 100);  // 24 points at 300

  const YearPage old(OneYearLayout::OldStyle, 300, OldStyle(1752, true, false), leftItalic);
  const PageOp* oldTitle = old.Page().FindText(QStringLiteral("Year 1752"));
  ASSERT_NE(oldTitle, nullptr);
  const PageFont& font = old.Page().Fonts[static_cast<size_t>(oldTitle->Font)];
  EXPECT_TRUE(font.Bold);
  EXPECT_FALSE(font.Italic);
  // Centred in 2100 by the measurer's width (half the height per character).
  EXPECT_EQ(oldTitle->X1, (2100 - 9 * 50) / 2);
  EXPECT_EQ(oldTitle->Y1, -75);
}

TEST(OneYearCalendar, WeekNumbersAreTheIsoWeeksOfTheRowsInEitherWeekStart) {
  std::ifstream file(ORLENDA_TEST_DATA_DIR "/iso_weeks.txt");
  std::map<int, std::map<int, std::vector<int>>> weeks;  // year, month, rows
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    int year = 0, month = 0;
    // Lines that do not begin with a year and a month are skipped, so the fixture may hold other
    // text.
    if (!(fields >> year >> month)) continue;
    std::vector<int> rows(6);
    for (int& w : rows) fields >> w;
    weeks[year][month] = rows;
  }
  // Without this count an unreadable fixture would leave the map empty, and the loops below would
  // pass without checking anything.
  ASSERT_EQ(weeks.size(), 9u);
  for (const auto& [year, months] : weeks)
    for (const bool sundayFirst : {false, true}) {
      // The same fixture rows serve both week starts, so a row must keep its number when its
      // Sunday moves from the end to the front.
      const YearPage page(OneYearLayout::At300, 300, SampleInputs(1, year, sundayFirst));
      for (const auto& [month, rows] : months) {
        const QPoint title = page.TitleOf(month, year);
        // The first row of numbers lies 102 below the block's title and the rows follow every 48.
        // The column at 735 is 7 x 105, just right of the seven day columns.
        const int firstRow = title.y() - 51 - 48 - 3;
        for (int r = 0; r < 6; ++r) {
          const PageOp* week = TextAt(page.Page(), title.x() + 735, firstRow - 48 * r);
          ASSERT_NE(week, nullptr) << year << '-' << month << " row " << r;
          EXPECT_EQ(week->Text, u'(' + QString::number(rows[static_cast<size_t>(r)]) + u')')
              << year << '-' << month << " row " << r << (sundayFirst ? " S" : " M");
          EXPECT_EQ(TextColour(page.Page(), *week), kNavy);
        }
      }
    }
}

TEST(OneYearCalendar, TheOldStyleChangeoverMonthsLackTheirDroppedDaysAsTheCalendarHasThem) {
  // The committed ncal positions of the two changeover months (tests/calendar/data).
  const std::vector<MonthPositions> ncal =
      ReadMonthPositions(ORLENDA_TEST_DATA_DIR "/../../calendar/data/ncal_grids.txt", "US");
  const std::vector<MonthPositions> italy =
      ReadMonthPositions(ORLENDA_TEST_DATA_DIR "/../../calendar/data/ncal_grids.txt", "IT");
  struct Case {
    int year;
    int month;
    bool reform1752;
    const std::vector<MonthPositions>* fixture;
    // Both bounds are inclusive: 3 to 13 drops eleven days, so 2 September 1752 is followed by the
    // 14th.
    int firstDropped;
    int lastDropped;
  };
  const Case cases[] = {{1752, 9, true, &ncal, 3, 13}, {1582, 10, false, &italy, 5, 14}};
  for (const Case& c : cases)
    for (const bool sundayFirst : {false, true}) {
      SCOPED_TRACE(std::to_string(c.year) + (sundayFirst ? " S" : " M"));
      const MonthPositions* m = nullptr;
      for (const MonthPositions& candidate : *c.fixture)
        if (candidate.year == c.year && candidate.month == c.month && candidate.sundayFirst == sundayFirst) m = &candidate;
      ASSERT_NE(m, nullptr);
      const YearPage page(OneYearLayout::OldStyle, 300, OldStyle(c.year, c.reform1752, sundayFirst));
      const QPoint title = page.TitleOf(c.month, c.year);
      // The heading is spaced like the day columns.
      for (int k = 0; k < 7; ++k) EXPECT_NE(TextAt(page.Page(), title.x() + 105 * k, title.y() - 48), nullptr) << k;
      const std::vector<PrintedCell> cells = PrintedGrid(page.Page(), title.x(), title.y() - 48 - 48, 105, 48);
      std::vector<int> shown;
      // Silver cells belong to the neighbouring months. Counting the others catches a dropped day
      // that was printed anyway, which the lookup by fixture day alone would miss.
      for (const PrintedCell& cell : cells)
        if (cell.colour != kSilver) shown.push_back(cell.text.toInt());
      ASSERT_EQ(shown.size(), m->days.size());
      for (const auto& [day, at] : m->days) {
        // Row and column count from 0. In Sunday-first September 1752 the 14th is a Thursday in
        // the first row, so it is cell 7 x 0 + 4 = 4, right after the 2nd in cell 3.
        EXPECT_EQ(cells[static_cast<size_t>(7 * at.row + at.column)].text, QString::number(day)) << day;
        // This checks the fixture, not the page: its days must leave out the dropped range for the
        // comparison above to prove the gap.
        EXPECT_FALSE(day >= c.firstDropped && day <= c.lastDropped) << day;
      }
    }
}

}  // namespace
