// The page model of the printed calendars: the resolution and margin rules, the page opening
// and title placement, the month grid and the month block, and the page closing with its
// failures.
#include <gtest/gtest.h>
#include <stdexcept>

#include "PrintingTestSupport.h"
#include "printing/PageModel.h"

using namespace printing;
using printingtest::PrinterRig;

namespace {

// Only the exact values 300 and 360 are kept. Zero, a negative, a larger standard value or a near
// miss such as 361 all give 300, so a stored setting needs no check before it is passed in.
TEST(PageModel, AnyResolutionButThreeHundredAndSixtyIsThreeHundred) {
  const std::pair<int, int> cases[] = {{300, 300}, {360, 360}, {0, 300}, {600, 300}, {-360, 300}, {361, 300}};
  for (const auto& [stored, used] : cases) EXPECT_EQ(EffectivePrintDpi(stored), used) << stored;
}

// The two functions are chained as the callers would use them: text to centimetres, then
// centimetres to tenths of a millimetre, cut and not rounded, so 1.999 cm gives 199. Blanks around
// the number are accepted and zero is a real margin. Empty text, a decimal comma, a negative, 25,
// an overflowing value and "nan" all end at 75 units.
TEST(PageModel, MarginsAreTruncatedHundredthsAndABadMarginIsTheUsualOne) {
  const std::pair<const char*, int> cases[] = {
      {"0.75", 75}, {"1.999", 199}, {"1", 100}, {" 2.5 ", 250}, {"0", 0},
      {"", 75}, {"abc", 75}, {"1,5", 75}, {"-1", 75}, {"25", 75}, {"1e300", 75}, {"nan", 75}};
  for (const auto& [text, units] : cases)
    EXPECT_EQ(MarginUnits(MarginCentimetres(QString::fromLatin1(text))), units) << '"' << text << '"';
}

// A font height is worked out from PixelsPerInch at the moment SetSize is called, so the order
// inside OpenPage shows in the result: 12 pt must come out as 50 at 300 and as 60 at 360. Had the
// size been set first, the height would belong to whatever resolution the font held before.
TEST(PageModel, ThePageOpeningSetsTheResolutionBeforeTheTitleSizeAndReadsTheMargins) {
  const std::pair<int, int> resolutions[] = {{300, 50}, {360, 60}};
  for (const auto& [resolution, height] : resolutions) {
    PrinterRig rig;
    // Both font names are filled in, and the expectation below shows that the box name wins over
    // the list name.
    CatalogTitleChoice choice;
    choice.listFontName = QStringLiteral("Times New Roman");
    choice.boxFontName = QStringLiteral("Courier New");
    choice.italic = true;
    choice.xOffsetText = QStringLiteral("0.75");
    choice.yOffsetText = QStringLiteral("1.999");
    const PageFrame frame = OpenPage(rig.printer, choice, 12, resolution);
    const PageCanvas& canvas = rig.printer.Canvas();
    EXPECT_EQ(canvas.Font.Height, height) << resolution;
    EXPECT_EQ(canvas.Font.Name, QStringLiteral("Courier New"));
    EXPECT_TRUE(canvas.Font.Bold && canvas.Font.Italic);
    // Page y grows upwards, so the top margin becomes a negative y0. The units are truncated to
    // 199, while yOffsetCm keeps the full 1.999 for later arithmetic.
    EXPECT_EQ(QPoint(frame.x0, frame.y0), QPoint(75, -199));
    EXPECT_DOUBLE_EQ(frame.yOffsetCm, 1.999);
  }
  PrinterRig rig;
  CatalogTitleChoice listOnly;
  // With the box name empty, the list name is the fallback.
  listOnly.boxFontName.clear();
  listOnly.listFontName = QStringLiteral("Times New Roman");
  OpenPage(rig.printer, listOnly, 24, 300);
  EXPECT_EQ(rig.printer.Canvas().Font.Name, QStringLiteral("Times New Roman"));
  EXPECT_FALSE(rig.printer.Canvas().Font.Italic);
}

// When centred, the result is (width - text width) div 2 plus the shift, and x0 plays no part.
// Otherwise x0 is returned and the width and shift are ignored. For the shifted case: (2050 - 401)
// div 2 is 824, plus 55 gives 879. A title wider than the centring width gets a negative x; it is
// not clamped to the margin.
TEST(PageModel, ACentredTitleUsesTheCentringWidthAndShiftElseTheLeftEdge) {
  PageFrame frame;
  frame.x0 = 120;
  frame.centred = true;
  EXPECT_EQ(TitleX(frame, 401, 2100, 0), 849);  // (2100 - 401) div 2 truncates
  EXPECT_EQ(TitleX(frame, 401, 2050, 120 - 65), 879);
  EXPECT_EQ(TitleX(frame, 2200, 2100, 0), -50);  // div truncates toward zero
  frame.centred = false;
  EXPECT_EQ(TitleX(frame, 401, 2100, 0), 120);

  PrinterRig rig;
  CatalogTitleChoice choice;
  choice.centred = true;
  const PageFrame opened = OpenPage(rig.printer, choice, 24, 300);
  // 24 pt at 300 is 100 units high, which the fixed measurer turns into 50 per character, so x is
  // (2100 - 200) / 2 = 950.
  PlaceTitle(rig.printer.Canvas(), opened, QStringLiteral("2008"), 2100, 0);  // 4 x 50 units wide
  const PageOp* title = rig.printer.Canvas().Page().FindText(QStringLiteral("2008"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(QPoint(title->X1, title->Y1), QPoint(950, -75));
}

// The expected texts and colours run row by row, six rows of seven cells, in the same order as the
// grid's Cells.
struct GridCase {
  const char* name;
  int month, year;
  bool sundayFirst;
  std::vector<std::string> texts;  // all 42 cells
  std::vector<int> colours;        // 0 black, 1 red, 2 silver
};

// Turns the cell colours into the short codes of GridCase. Whatever is neither black nor red
// counts as 2.
std::vector<int> ColourCodes(const calendar::TMonthGrid& grid) {
  std::vector<int> codes;
  for (const auto& cell : grid.Cells)
    codes.push_back(cell.Colour == calendar::kCellBlack ? 0 : cell.Colour == calendar::kCellRed ? 1 : 2);
  return codes;
}

// The red columns move with the week start: the first and last when Sunday leads, the last two
// when Monday leads. Days of the neighbouring months are silver in every column, so the month test
// comes before the weekend test.
TEST(PageModel, TheMonthGridOfThePrintedCalendars) {
  const GridCase cases[] = {
      // June 2008 begins on a Sunday: with Sunday-first weeks the first row is 25 to 31 May.
      {"June 2008, Sunday first", 6, 2008, true,
       {"25", "26", "27", "28", "29", "30", "31", "1",  "2",  "3",  "4",  "5",  "6",  "7",
        "8",  "9",  "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21",
        "22", "23", "24", "25", "26", "27", "28", "29", "30", "1",  "2",  "3",  "4",  "5"},
       {2, 2, 2, 2, 2, 2, 2, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1,
        1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 2, 2, 2, 2, 2}},
      // February 2010 begins on a Monday: no leading cells, 14 March days after it.
      {"February 2010, Monday first", 2, 2010, false,
       {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14",
        "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28",
        "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14"},
       {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1,
        0, 0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
      // Monday first with the 1st on a Wednesday: two leading days; neighbouring weekends silver.
      {"September 2010, Monday first", 9, 2010, false,
       {"30", "31", "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12",
        "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26",
        "27", "28", "29", "30", "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10"},
       {2, 2, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1,
        0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
  };
  for (const GridCase& c : cases) {
    calendar::TMonthGrid grid;
    calendar::TWeekNumbers weeks;
    GenerateCalendar(calendar::kGregorianMode, c.month, c.year, c.sundayFirst, grid, weeks);
    std::vector<std::string> texts;
    for (const auto& cell : grid.Cells) texts.push_back(cell.Text);
    EXPECT_EQ(texts, c.texts) << c.name;
    EXPECT_EQ(ColourCodes(grid), c.colours) << c.name;
  }
  // The ISO weeks of the Monday-first rows, whatever the week start.
  calendar::TMonthGrid grid;
  // With Sunday first, the top row of February 2010 starts on 31 January, which ISO puts in week
  // 4, yet the row is still numbered 5, after the Monday it contains.
  calendar::TWeekNumbers mondayWeeks, sundayWeeks;
  GenerateCalendar(calendar::kGregorianMode, 2, 2010, false, grid, mondayWeeks);
  EXPECT_EQ(mondayWeeks.Rows, (std::array<int, 6>{5, 6, 7, 8, 9, 10}));
  GenerateCalendar(calendar::kGregorianMode, 2, 2010, true, grid, sundayWeeks);
  EXPECT_EQ(sundayWeeks, mondayWeeks);
}

// The vertical steps add up from the top at -205: the heading is titleGap lower at -256, the first
// cells rowHeight + cellGap lower at -307, and each further row 48 lower. The columns are 105
// apart, so the seventh starts at 75 + 630 and the week number at 75 + 735. The returned bottom is
// one row below the top of the last cell row: -307 - 288 = -595.
TEST(PageModel, TheMonthBlockDrawsTitleHeadingCellsAndWeekNumbersAtTheGeneratorsSteps) {
  PrinterRig rig;
  rig.printer.BeginDoc();
  PageCanvas& canvas = rig.printer.Canvas();
  calendar::TMonthGrid grid;
  calendar::TWeekNumbers weeks;
  GenerateCalendar(calendar::kGregorianMode, 6, 2008, true, grid, weeks);
  MonthBlockStyle style;  // the one-year calendar's 300-dpi numbers
  style.rowHeight = 48;
  style.titleGap = 51;
  style.cellGap = 3;
  const int bottom = DrawMonthBlock(canvas, 75, -205, MonthBlockTitle(6, 2008), grid, weeks, true, style);
  const PageRecord& page = canvas.Page();

  // A text that was not recorded yields colour -1, so the comparison fails instead of a null
  // pointer being followed. "25" and "1" each occur twice in this grid; the expected positions are
  // those of the first one recorded.
  const auto at = [&](const QString& text) {
    const PageOp* op = page.FindText(text);
    return op ? std::make_pair(QPoint(op->X1, op->Y1), page.Fonts[op->Font].Color) : std::make_pair(QPoint(), -1);
  };
  EXPECT_EQ(at(QStringLiteral("June 2008")), std::make_pair(QPoint(75, -205), kBlack));
  EXPECT_EQ(at(QStringLiteral("Su")), std::make_pair(QPoint(75, -256), kNavy));
  EXPECT_EQ(at(QStringLiteral("Sa")), std::make_pair(QPoint(75 + 630, -256), kNavy));
  // The first cell row one row and g2 below the heading; the week number after its seventh cell.
  EXPECT_EQ(at(QStringLiteral("25")), std::make_pair(QPoint(75, -307), kSilver));
  EXPECT_EQ(at(QStringLiteral("(22)")), std::make_pair(QPoint(75 + 735, -307), kNavy));
  EXPECT_EQ(at(QStringLiteral("1")), std::make_pair(QPoint(75, -355), kRed));  // Sunday 1 June
  EXPECT_EQ(page.Texts().size(), 1u + 7u + 42u + 6u);
  EXPECT_EQ(bottom, -307 - 6 * 48);

  // Without a week number position the numbers are left out, although weeks is still passed. The
  // page keeps the first block's texts, so the second is counted from before, and before + 1 is
  // the first heading after its title. The grid is still June's under a July title: the block
  // draws what it is given and does not compare the two.
  style.weekNumberX.reset();
  const size_t before = page.Texts().size();
  DrawMonthBlock(canvas, 1085, -205, MonthBlockTitle(7, 2008), grid, weeks, false, style);
  EXPECT_EQ(page.Texts().size() - before, 1u + 7u + 42u);
  EXPECT_EQ(page.Texts()[before + 1]->Text, QStringLiteral("Mo"));
  rig.printer.EndDoc();
}

// The braces hold, in order, whether to print directly, whether to preview regardless, and the
// dialogs for messages. Each block builds its own rig so that window, job and message counts start
// afresh.
TEST(PageModel, ThePageClosingPreviewsOrPrintsAndAFailingPrintSaysThereIsNoPrinter) {
  {
    PrinterRig rig;
    rig.printer.BeginDoc();
    rig.printer.Canvas().TextOut(0, 0, QStringLiteral("x"));
    ClosePage(rig.printer, {false, false, &rig.dialogs});
    EXPECT_EQ(rig.modals, 1);  // the preview window
    EXPECT_TRUE(rig.jobs.jobs.empty());
  }
  {
    PrinterRig rig;
    rig.printer.BeginDoc();
    rig.printer.Canvas().TextOut(0, 0, QStringLiteral("x"));
    ClosePage(rig.printer, {true, false, &rig.dialogs});
    EXPECT_EQ(rig.modals, 0);
    EXPECT_EQ(rig.jobs.jobs.size(), 1u);
  }
  {
    PrinterRig rig;
    rig.printer.BeginDoc();
    rig.printer.Canvas().TextOut(0, 0, QStringLiteral("x"));
    // The failure is switched on only after the page is drawn, so it strikes while the document is
    // being closed and printed, not when it is opened.
    rig.jobs.failMetrics = true;
    ClosePage(rig.printer, {true, false, &rig.dialogs});
    ASSERT_EQ(rig.dialogs.Messages().size(), 1u);
    EXPECT_EQ(rig.dialogs.Messages()[0].text,
              QStringLiteral("There is no default printer currently selected!\rYou must install one before using this feature."));
    EXPECT_EQ(rig.dialogs.Messages()[0].type, platform::MsgType::Warning);
  }
  {
    // No printer at all: the pages may go into a PDF file instead (declined here).
    PrinterRig rig;
    rig.printer.BeginDoc();
    rig.printer.Canvas().TextOut(0, 0, QStringLiteral("x"));
    rig.jobs.installed = false;
    ClosePage(rig.printer, {true, false, &rig.dialogs});
    ASSERT_EQ(rig.dialogs.Messages().size(), 1u);
    EXPECT_EQ(rig.dialogs.Messages()[0].text, QString::fromUtf16(kSavePdfQuestion));
    // Declining the question ends the matter: no file name is asked for and no PDF is written.
    EXPECT_TRUE(rig.dialogs.FileRequests().empty());
    EXPECT_TRUE(rig.jobs.pdfFiles.isEmpty());
  }
  {
    // A generator that always previews does so even when printing directly was asked for.
    PrinterRig rig;
    rig.printer.BeginDoc();
    rig.printer.Canvas().TextOut(0, 0, QStringLiteral("x"));
    ClosePage(rig.printer, {true, true, &rig.dialogs});
    EXPECT_EQ(rig.modals, 1);
    EXPECT_TRUE(rig.jobs.jobs.empty());
  }
}

// RunGenerator catches what the drawing throws, reports its text and still closes the page, so the
// partly drawn document reaches the preview and is not left open.
TEST(PageModel, ADrawingThatFailsShowsAMessageAndWhatWasDrawnAndTheProgramGoesOn) {
  PrinterRig rig;
  // Starts at -1 so that a preview that never appeared differs from one with no pages. The count
  // is taken while the window is being shown.
  int pagesShown = -1;
  rig.shown = [&](QDialog&) {
    pagesShown = rig.printer.PageCount();
    return 0;
  };
  RunGenerator(rig.printer, {false, false, &rig.dialogs}, [&] {
    OpenPage(rig.printer, {}, 24, 300);
    rig.printer.Canvas().TextOut(75, -75, QStringLiteral("2008"));
    throw std::runtime_error("the picture could not be read");
  });
  ASSERT_EQ(rig.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(rig.dialogs.Messages()[0].text.contains(QStringLiteral("the picture could not be read")));
  EXPECT_EQ(pagesShown, 1);
  // The text recorded before the throw can still be read from the page after the document has
  // closed.
  EXPECT_NE(rig.printer.GetPage(0).FindText(QStringLiteral("2008")), nullptr);
  EXPECT_FALSE(rig.printer.DocumentOpen());
}

}  // namespace
