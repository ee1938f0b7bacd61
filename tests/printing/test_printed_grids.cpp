// Every month grid the printed calendars draw, read back from the page, against the committed
// day positions of 24 months in both week starts: each day in its week row and weekday column,
// weekend days red, the days of the neighbouring months silver and in sequence.
#include <gtest/gtest.h>

#include <QDate>
#include <functional>

#include "PrintedPageSupport.h"
#include "printing/OneMonthCalendars.h"
#include "printing/OneYearCalendars.h"
#include "printing/PreviewPrinter.h"
#include "printing/ThreeMonthCalendars.h"

using namespace printing;
using namespace printingtest;

namespace {

// The file is read on the first call and kept for the rest of the run. FixtureMonth hands out
// pointers into this vector, which stay good because nothing changes it afterwards.
const std::vector<MonthPositions>& Fixture() {
  static const std::vector<MonthPositions> months =
      ReadMonthPositions(ORLENDA_TEST_DATA_DIR "/month_positions.txt", "GREG");
  return months;
}

// A linear search that returns null for a month the fixture does not hold. The mini-calendar check
// tests for that null. The one-year test dereferences the result directly, so the fixture must
// hold all twelve months of 2008 and 2009 in both week starts.
const MonthPositions* FixtureMonth(int month, int year, bool sundayFirst) {
  for (const MonthPositions& m : Fixture())
    if (m.month == month && m.year == year && m.sundayFirst == sundayFirst) return &m;
  return nullptr;
}

// Checks a printed grid against the fixture's month. Weekdays of the month print in
// `weekdayColour` (black, or white over a picture).
void ExpectGrid(const std::vector<PrintedCell>& cells, const MonthPositions& m, TColor weekdayColour,
                const std::string& where) {
  SCOPED_TRACE(where + " " + std::to_string(m.year) + "-" + std::to_string(m.month) + (m.sundayFirst ? " S" : " M"));
  // A fatal assertion, because the checks below index the cells without testing the range.
  ASSERT_EQ(cells.size(), 42u);
  // A Sunday-first month that begins on a Sunday gets a whole first row of the month before.
  const int firstRow = m.sundayFirst && m.days.at(1).column == 0 ? 1 : 0;
  // Cell indexes count from 0 here. June 2008 begins on a Sunday, so Sunday-first it has column 0
  // and firstRow 1, which gives first = 7 and last = 7 + 30 - 1 = 36. Monday-first it has column 6
  // and firstRow 0, so first = 6.
  const int first = 7 * firstRow + m.days.at(1).column;
  const int last = first + static_cast<int>(m.days.size()) - 1;
  for (const auto& [day, at] : m.days) {
    const PrintedCell& cell = cells[static_cast<size_t>(7 * (firstRow + at.row) + at.column)];
    EXPECT_EQ(cell.text, QString::number(day));
    const bool weekend = m.sundayFirst ? at.column == 0 || at.column == 6 : at.column >= 5;
    EXPECT_EQ(cell.colour, weekend ? kRed : weekdayColour) << day;
  }
  // The day before the 1st gives the length of the month before, across a change of year as well.
  // For June 2008 Sunday-first that is 31, so cell 0 must read 31 - 7 + 1 = 25 and cell 6 must
  // read 31.
  const int previousLength = QDate(m.year, m.month, 1).addDays(-1).day();
  for (int i = 0; i < first; ++i) {
    EXPECT_EQ(cells[static_cast<size_t>(i)].text, QString::number(previousLength - first + 1 + i)) << i;
    EXPECT_EQ(cells[static_cast<size_t>(i)].colour, kSilver) << i;
  }
  // The month after counts from 1 again: with last = 36, cell 37 reads 1 and cell 41 reads 5.
  for (int i = last + 1; i < 42; ++i) {
    EXPECT_EQ(cells[static_cast<size_t>(i)].text, QString::number(i - last)) << i;
    EXPECT_EQ(cells[static_cast<size_t>(i)].colour, kSilver) << i;
  }
}

// Page() returns a reference into this rig's printer, so it must not be used after the rig is
// gone. The tests make a new rig for each drawing, so page 0 holds that drawing alone.
struct Rig : PrinterRig {
  CatalogPageChoice choice;
  const PageRecord& Page() { return printer.GetPage(0); }
};

TEST(PrintedGrids, TheOneYearCalendarsLayEveryMonthOutAsTheCalendarDoes) {
  // 48 entries are 24 months in two week starts.
  ASSERT_EQ(Fixture().size(), 48u);
  for (const OneYearLayout layout : {OneYearLayout::At300, OneYearLayout::At360})
    for (const bool sundayFirst : {false, true})
      for (const int year : {2008, 2009}) {
        Rig rig;
        rig.choice.printDpi = layout == OneYearLayout::At300 ? 300 : 360;
        PrintInputs in = SampleInputs(1, year, sundayFirst);
        const PageFrame frame = DrawOneYearCalendar(rig.printer, rig.choice, layout, in);
        rig.printer.EndDoc();
        const OneYearNumbers n = OneYearNumbersOf(layout, rig.choice.printDpi);
        for (int month = 1; month <= 12; ++month) {
          const PageOp* title = rig.Page().FindText(MonthBlockTitle(month, year));
          ASSERT_NE(title, nullptr) << month;
          // Odd months stand in the left column and even months 1010 units to the right.
          EXPECT_EQ(title->X1, frame.x0 + (month % 2 ? 0 : 1010));
          // The grid is located from the title that was found, not from the frame. Y falls towards
          // the foot of the page, so the gaps and the row height are subtracted.
          const int top = title->Y1 - n.titleGap - n.rowHeight - n.cellGap;
          ExpectGrid(PrintedGrid(rig.Page(), title->X1, top, 105, n.rowHeight),
                     *FixtureMonth(month, year, sundayFirst), kBlack, "one year");
        }
      }
}

TEST(PrintedGrids, TheOneMonthAndThreeMonthCalendarsPrintTheShownMonthAndTheMiniMonths) {
  struct Page {
    const char* name;
    std::function<PageFrame(Rig&, PrintInputs&)> draw;
    // The point of cell 1 and the steps, from the frame.
    std::function<QPoint(const PageFrame&)> origin;
    int columnStep;
    int rowStep;
    TColor weekdayColour;
    bool minis;
  };
  // The layout is captured by value because the parameter is gone once this outer lambda has
  // returned, while the drawing function it returns is called later.
  const auto oneMonth = [](OneMonthLayout layout) {
    return [layout](Rig& rig, PrintInputs& in) { return DrawOneMonthCalendar(rig.printer, rig.choice, layout, in); };
  };
  const auto threeMonth = [](ThreeMonthLayout layout) {
    return [layout](Rig& rig, PrintInputs& in) { return DrawThreeMonthCalendar(rig.printer, rig.choice, layout, in); };
  };
  const Page pages[] = {
      {"month with events", oneMonth(OneMonthLayout::WithEvents),
       [](const PageFrame& f) { return QPoint(f.x0 + 15, f.y0 - 270); }, 272, 215, kBlack, false},
      {"month over its picture", oneMonth(OneMonthLayout::WithEventsAndView),
       [](const PageFrame& f) { return QPoint(f.x0 + 15, f.y0 - 270); }, 272, 215, kWhite, false},
      {"picture above", oneMonth(OneMonthLayout::PictureAboveGrid),
       [](const PageFrame& f) { return QPoint(f.x0 + 15, f.y0 - 1150 - 270); }, 272, 215, kBlack, false},
      {"month with picture", [](Rig& rig, PrintInputs& in) { return DrawOneMonthWithView(rig.printer, rig.choice, in); },
       [](const PageFrame& f) { return QPoint(f.x0, f.y0 - 1810 - 110); }, 272, 110, kBlack, false},
      {"three months", threeMonth(ThreeMonthLayout::NoView),
       [](const PageFrame& f) { return QPoint(f.x0 + 15, f.y0 - 270); }, 272, 295, kBlack, true},
      {"three months over the picture", threeMonth(ThreeMonthLayout::WithViewB),
       [](const PageFrame& f) { return QPoint(f.x0 + 15, f.y0 - 270); }, 272, 295, kWhite, true},
      {"three months, thin rules", threeMonth(ThreeMonthLayout::WithView),
       [](const PageFrame& f) { return QPoint(f.x0 + 15, f.y0 - 300); }, 272, 295, kWhite, true},
  };
  int minisChecked = 0;
  for (const Page& page : pages)
    for (const MonthPositions& m : Fixture()) {
      Rig rig;
      PrintInputs in = SampleInputs(m.month, m.year, m.sundayFirst, 2);
      const PageFrame frame = page.draw(rig, in);
      rig.printer.EndDoc();
      const QPoint cell1 = page.origin(frame);
      // Neighbouring days are checked on the main grid too, so a wrong offset shows at both ends
      // of the month.
      ExpectGrid(PrintedGrid(rig.Page(), cell1.x(), cell1.y(), page.columnStep, page.rowStep), m, page.weekdayColour,
                 page.name);
      if (!page.minis) continue;
      // The name is a plain character pointer, so it is wrapped in a std::string to compare the
      // text and not the address. The page with thin rules starts its mini grids 80 units lower
      // and spaces their rows 100 apart instead of 60.
      const int miniTop = page.name == std::string("three months, thin rules") ? frame.y0 - 2300 : frame.y0 - 2220;
      const int miniStep = page.name == std::string("three months, thin rules") ? 100 : 60;
      // Mode 2 gives the two months after the shown one, so March 2008 expects April and May.
      const auto months = MiniCalendarMonths(m.month, m.year, 2);
      for (int k = 0; k < 2; ++k)
        if (const MonthPositions* mini = FixtureMonth(months[k].Month, months[k].Year, m.sundayFirst)) {
          ExpectGrid(PrintedGrid(rig.Page(), frame.x0 + (k ? 990 : 5), miniTop, 130, miniStep), *mini, kBlack,
                     std::string(page.name) + " mini " + std::to_string(k + 1));
          ++minisChecked;
        }
    }
  // Minis that run past the fixture are skipped, so this count proves that the check really ran.
  // Of 24 months, 23 have the first mini in the fixture and 22 the second. Over two week starts
  // and three pages that makes 45 * 2 * 3 = 270.
  EXPECT_GT(minisChecked, 250);
}

}  // namespace
