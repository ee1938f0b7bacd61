// The pages of one, two and three years of month blocks and the perpetual calendar: where the
// blocks, years, rules, titles and lists go at both resolutions, and the perpetual calendar's
// tables against a fixture of the Gregorian weekdays (data/generate_perpetual_calendar.py).
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <fstream>
#include <sstream>

#include "PrintedPageSupport.h"
#include "printing/GridDrawing.h"
#include "printing/MultiYearCalendars.h"
#include "printing/PerpetualCalendar.h"
#include "printing/PreviewPrinter.h"

using namespace printing;
using namespace printingtest;

namespace {

// Prints whole year pages onto a recording printer and checks them by where each text, rule,
// picture and fill landed. YearPage holds the inputs and choices, a test adjusts them, and Draw
// runs one drawing function and returns the recorded page, which MonthTitles, TextAt and
// PrintedGrid then search. Expected positions are offsets from this origin, with y growing more
// negative down the page. The perpetual calendar is checked twice: its tables against a fixture
// read from disk, then its page against positions worked out from those tables' rows and columns.
constexpr int x0 = 75, y0 = -75;

// Tests change choice and inputs between construction and Draw; later changes have no effect on
// the page. Sample data is for June 2010, so 2010 is the middle year of the three-year pages and
// the first of the two-year ones.
struct YearPage : PrinterRig {
  explicit YearPage(int dpi, bool sundayFirst = false) : inputs(SampleInputs(6, 2010, sundayFirst)) {
    choice.printDpi = dpi;
  }
  // Meant for one call per object, since it closes the document and returns page 0. The result is
  // a reference to the printer's record, so the YearPage has to stay in scope while the page is
  // being read.
  template <class Drawer>
  const PageRecord& Draw(Drawer draw) {
    draw(printer, choice, inputs);
    printer.EndDoc();
    return printer.GetPage(0);
  }
  PrintInputs inputs;
  CatalogPageChoice choice;
};

// The month titles of a page ("January 2009" ...) in drawing order.
std::vector<const PageOp*> MonthTitles(const PageRecord& page) {
  // The anchors keep out the other texts: a bare year such as "2010" has no month, and day
  // numbers, headings and event names lack the closing four digits.
  static const QRegularExpression title(QStringLiteral("^[A-Z][a-z]+ \\d{4}$"));
  std::vector<const PageOp*> titles;
  for (const PageOp* op : page.Texts())
    if (title.match(op->Text).hasMatch()) titles.push_back(op);
  return titles;
}

// A row of blocks is eight text rows plus a gap of 10: title, weekday heading and six rows of
// cells. With rows of 39, as in the two-year layout at 300, that is 8 * 39 + 10 = 322. Four such
// rows make a year, so each rule stands a little beyond a multiple of four pitches, or exactly on
// it for the first at 872 = 4 * 218.
TEST(YearBlockCalendars, BlocksYearsRowPitchesAndRulesOfEachLayout) {
  struct Case {
    YearBlockLayout layout;
    int dpi;
    int blocks;
    QString first, last;
    int firstTop;  // below y0
    int pitch;     // between rows of blocks
    std::vector<int> ruleYs;  // below y0
    int ruleEnd;
  };
  const Case cases[] = {
      {YearBlockLayout::ThreeYearRows, 300, 36, "January 2009", "December 2011", 0, 218, {872, 1761}, 1923},
      {YearBlockLayout::ThreeYearRows, 360, 36, "January 2009", "December 2011", 0, 234, {940, 1886}, 1923},
      {YearBlockLayout::TwoYearRows, 300, 24, "January 2010", "December 2011", 0, 322, {1299}, 1948},
      {YearBlockLayout::TwoYearRows, 360, 24, "January 2010", "December 2011", 0, 346, {1395}, 1948},
      {YearBlockLayout::YearWithPicture, 300, 12, "January 2010", "December 2010", 1464, 298, {}, 0},
      {YearBlockLayout::YearWithPicture, 360, 12, "January 2010", "December 2010", 1464, 346, {}, 0},
      {YearBlockLayout::YearWithEvents, 300, 12, "January 2010", "December 2010", 165, 346, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.layout)) + " at " + std::to_string(c.dpi));
    YearPage page(c.dpi);
    const PageRecord& p = page.Draw([&](TPreviewPrinter& printer, const CatalogPageChoice& choice, PrintInputs& in) {
      return DrawYearBlockCalendar(printer, choice, c.layout, in);
    });
    const std::vector<const PageOp*> titles = MonthTitles(p);
    ASSERT_EQ(static_cast<int>(titles.size()), c.blocks);
    EXPECT_EQ(titles.front()->Text, c.first);
    EXPECT_EQ(titles.back()->Text, c.last);
    EXPECT_EQ(QPoint(titles[0]->X1, titles[0]->Y1), QPoint(x0, y0 - c.firstTop));
    // Three blocks to a row, level with each other, 673 apart.
    EXPECT_EQ(QPoint(titles[1]->X1, titles[1]->Y1), QPoint(x0 + 673, y0 - c.firstTop));
    EXPECT_EQ(QPoint(titles[2]->X1, titles[2]->Y1), QPoint(x0 + 1346, y0 - c.firstTop));
    EXPECT_EQ(titles[3]->Y1, y0 - c.firstTop - c.pitch);
    EXPECT_EQ(titles[3]->X1, x0);

    // The rules between the years lie between December's and January's rows of blocks.
    const std::vector<const PageOp*> lines = p.OpsOf(OpKind::Line);
    ASSERT_EQ(lines.size(), c.ruleYs.size());
    for (size_t k = 0; k < lines.size(); ++k) {
      EXPECT_EQ((PageBox{lines[k]->X1, lines[k]->Y1, lines[k]->X2, lines[k]->Y2}),
                (PageBox{x0, y0 - c.ruleYs[k], x0 + c.ruleEnd, y0 - c.ruleYs[k]}));
      // Titles come in calendar order, twelve to a year, so the first rule (k = 0) must lie below
      // title 11 and above title 12. Lower on the page means a smaller y, hence LT for December
      // and GT for January.
      const int december = 12 * static_cast<int>(k + 1) - 1;
      EXPECT_LT(lines[k]->Y1, titles[static_cast<size_t>(december)]->Y1);
      EXPECT_GT(lines[k]->Y1, titles[static_cast<size_t>(december + 1)]->Y1);
    }
  }
  // The three-year page ends 2636 (300) below y0: twelve rows and two year gaps.
  YearPage page(300);
  const PageRecord& p = page.Draw([](TPreviewPrinter& printer, const CatalogPageChoice& choice, PrintInputs& in) {
    return DrawYearBlockCalendar(printer, choice, YearBlockLayout::ThreeYearRows, in);
  });
  // Page positions are negative, so the minimum is the lowest text. Twelve pitches of 218 make
  // 2616, and the remaining 20 are the two year gaps of 10.
  int lowest = 0;
  for (const PageOp* op : p.Texts()) lowest = std::min(lowest, op->Y1);
  EXPECT_EQ(lowest, y0 - 2636 + 10 + 26);  // the last cell row, one H and the row gap above the end
}

TEST(YearBlockCalendars, ABlockHasItsHeadingCellsAndWeekNumbersOneRowApart) {
  // January 2010 begins on a Friday; Sunday-first its grid starts with 27 December, silver.
  YearPage page(300, true);
  const PageRecord& p = page.Draw([](TPreviewPrinter& printer, const CatalogPageChoice& choice, PrintInputs& in) {
    return DrawYearBlockCalendar(printer, choice, YearBlockLayout::TwoYearRows, in);
  });
  const int h = 39;
  const PageOp* sunday = TextAt(p, x0, y0 - h);
  ASSERT_NE(sunday, nullptr);
  EXPECT_EQ(sunday->Text, QStringLiteral("Su"));
  EXPECT_EQ(TextColour(p, *sunday), kNavy);
  EXPECT_EQ(TextHeight(p, *sunday), 38);  // 9 points at 300
  // Title and heading take a row each, so the cells start two rows down. With Sunday first, Friday
  // is index 5 and Saturday index 6, which puts the 1st after five silver days of December.
  const std::vector<PrintedCell> cells = PrintedGrid(p, x0, y0 - 2 * h, 75, h);
  EXPECT_EQ(cells[0].text, QStringLiteral("27"));
  EXPECT_EQ(cells[0].colour, kSilver);
  EXPECT_EQ(cells[5].text, QStringLiteral("1"));
  EXPECT_EQ(cells[5].colour, kBlack);
  EXPECT_EQ(cells[6].colour, kRed);  // Saturday 2 January
  // Week numbers stand in an eighth column, at 7 * 75 = 525. The number is the ISO week of Friday
  // 1 January; Sunday 27 December, in the same row, belongs to week 52.
  const PageOp* week = TextAt(p, x0 + 525, y0 - 2 * h);
  ASSERT_NE(week, nullptr);
  EXPECT_EQ(week->Text, QStringLiteral("(53)"));
  EXPECT_EQ(TextColour(p, *week), kNavy);
}

TEST(YearBlockCalendars, TitlesPictureSchemeAndEventList) {
  {
    YearPage page(360);
    page.choice.title.centred = false;
    const PageRecord& p = page.Draw([](TPreviewPrinter& printer, const CatalogPageChoice& choice, PrintInputs& in) {
      return DrawYearBlockCalendar(printer, choice, YearBlockLayout::YearWithPicture, in);
    });
    const PageOp* title = p.FindText(QStringLiteral("2010"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(QPoint(title->X1, title->Y1), QPoint(x0, y0 + 15));
    EXPECT_EQ(TextHeight(p, *title), 140);  // 28 points at 360
    const std::vector<const PageOp*> pictures = p.OpsOf(OpKind::StretchImage);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ((PageBox{pictures[0]->X1, pictures[0]->Y1, pictures[0]->X2, pictures[0]->Y2}),
              (PageBox{x0, y0 - 175, x0 + 1950, y0 - 1400}));
    EXPECT_EQ(p.FindText(QStringLiteral("Scheme: Great Britain")), nullptr);
  }
  YearPage page(300);
  page.choice.title.centred = false;  // the events page centres its title whatever the button says
  page.choice.colourIndex = 1;
  // An entry holds the name, the weekday, the day and the month. The next entry has no date in
  // this year: its ">>" and "2012" come out joined as ">2012" in the date column.
  page.inputs.MonthEventList[0] = {QStringLiteral("New Year's Day"), QStringLiteral("Fri"), QStringLiteral("01"),
                                   QStringLiteral("Jan")};
  page.inputs.MonthEventList[1] = {QStringLiteral("Jubilee"), QStringLiteral("N/A"), QStringLiteral(">>"),
                                   QStringLiteral("2012")};
  page.inputs.MonthEventList[25] = {QString(200, u'x'), QStringLiteral("Sat"), QStringLiteral("26"),
                                    QStringLiteral("Dec")};
  const PageRecord& p = page.Draw([](TPreviewPrinter& printer, const CatalogPageChoice& choice, PrintInputs& in) {
    return DrawYearBlockCalendar(printer, choice, YearBlockLayout::YearWithEvents, in);
  });
  const PageOp* title = p.FindText(QStringLiteral("2010"));
  ASSERT_NE(title, nullptr);
  // 28 points at 300 are 117 units: 4 characters 234 wide in the test measurer.
  EXPECT_EQ(QPoint(title->X1, title->Y1), QPoint(x0 + (2050 - 234) / 2 - 65, y0 + 20));
  const PageOp* scheme = p.FindText(QStringLiteral("Scheme: Great Britain"));
  ASSERT_NE(scheme, nullptr);
  // The test measurer makes a character half as wide as it is high, so 21 characters at height 46
  // are 483 wide, and (2060 - 483) / 2 puts the text 788 from the page's left edge.
  EXPECT_EQ(QPoint(scheme->X1, scheme->Y1), QPoint((2060 - 21 * 46 / 2) / 2, y0 - 1549 - 50));
  const int top = y0 - 1549 - 130;
  const PageOp* first = TextAt(p, x0 + 285, top);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Text, QStringLiteral("New Year's Day"));
  EXPECT_EQ(TextColour(p, *first), kMaroon);
  ASSERT_NE(TextAt(p, x0 + 113, top - 36), nullptr);
  EXPECT_EQ(TextAt(p, x0 + 113, top - 36)->Text, QStringLiteral(">2012"));
  // Row 26 opens the right-hand column level with row 1; its long name is printed whole,
  // smaller, and ends at the page's edge.
  const PageOp* longName = p.FindText(QString(200, u'x'));
  ASSERT_NE(longName, nullptr);
  EXPECT_EQ(longName->X1, x0 + 1000 + 285);
  EXPECT_LT(TextHeight(p, *longName), 38);
  // The name has 1950 - 1285 = 665 units. At the full height of 38 it would need 200 * 19 = 3800,
  // so the height has to drop to 6 or less: 6 gives 600, 7 would already give 700.
  EXPECT_LE(x0 + 1000 + 285 + 200 * TextHeight(p, *longName) / 2, x0 + 1950);
}

// Each year runs down its own column, so titles 0, 12 and 24 are level with each other. A month
// takes eight half rows plus a gap of 18, which is 4 * 48 + 18 = 210 at 300 and 234 at 360.
TEST(YearBlockCalendars, ThreeYearColumnsStandSideBySideWithRulesBetween) {
  for (const int dpi : {300, 360}) {
    SCOPED_TRACE(dpi);
    YearPage page(dpi);
    const PageRecord& p = page.Draw([](TPreviewPrinter& printer, const CatalogPageChoice& choice, PrintInputs& in) {
      return DrawThreeYearColumns(printer, choice, in);
    });
    const int h = dpi == 360 ? 54 : 48;
    const std::vector<const PageOp*> titles = MonthTitles(p);
    ASSERT_EQ(titles.size(), 36u);
    for (const auto& [index, text, x] : {std::tuple{0, "January 2009", x0}, std::tuple{12, "January 2010", x0 + 673},
                                         std::tuple{24, "January 2011", x0 + 1346}}) {
      EXPECT_EQ(titles[static_cast<size_t>(index)]->Text, QString::fromLatin1(text));
      EXPECT_EQ(QPoint(titles[static_cast<size_t>(index)]->X1, titles[static_cast<size_t>(index)]->Y1), QPoint(x, y0));
    }
    EXPECT_EQ(titles[1]->Y1, y0 - 4 * h - 18);
    EXPECT_EQ(titles[11]->Y1, y0 - 11 * (4 * h + 18));
    // Heading half a row down, cells a row down, then half rows.
    ASSERT_NE(TextAt(p, x0, y0 - h / 2), nullptr);
    EXPECT_EQ(TextAt(p, x0, y0 - h / 2)->Text, QStringLiteral("Mo"));
    const std::vector<PrintedCell> cells = PrintedGrid(p, x0, y0 - h, 75, h / 2);
    EXPECT_EQ(cells[3].text, QStringLiteral("1"));  // 1 January 2009 was a Thursday
    // Index 41 is the last of the 42 cells and lies 38 days after index 3, on 8 February, so the
    // days of the next month are printed up to the end of the sixth row.
    EXPECT_EQ(cells[41].text, QStringLiteral("8"));

    const std::vector<const PageOp*> lines = p.OpsOf(OpKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    const int bottom = y0 - (dpi == 360 ? 2796 : 2501);
    EXPECT_EQ((PageBox{lines[0]->X1, lines[0]->Y1, lines[0]->X2, lines[0]->Y2}),
              (PageBox{x0 + 625, y0 - 6, x0 + 625, bottom}));
    EXPECT_EQ((PageBox{lines[1]->X1, lines[1]->Y1, lines[1]->X2, lines[1]->Y2}),
              (PageBox{x0 + 1300, y0 - 6, x0 + 1300, bottom}));
  }
}

// ---- The perpetual calendar ----

struct PerpetualYear {
  int year;
  // Counted from 0: twice the weekday of 1 January, with Monday as 0, plus one in a leap year.
  // 2008 began on a Tuesday and was a leap year, so it has 2 * 1 + 1 = 3; 2100 begins on a Friday
  // and is a common year, so it has 8.
  int column;
  // One letter for each month, January first.
  std::string letters;
};

// Blank lines and lines starting with # are skipped. A file that can't be opened gives an empty
// list instead of an error, which the caller's size check then catches.
std::vector<PerpetualYear> ReadPerpetualFixture() {
  std::vector<PerpetualYear> years;
  std::ifstream in(ORLENDA_TEST_DATA_DIR "/perpetual_calendar.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    PerpetualYear y{};
    fields >> y.year >> y.column >> y.letters;
    years.push_back(y);
  }
  return years;
}

TEST(PerpetualCalendar, EveryYearsColumnAndMonthLettersMatchTheGregorianWeekdays) {
  const std::vector<PerpetualYear> fixture = ReadPerpetualFixture();
  // One entry for each year from 1889 to 2102.
  ASSERT_EQ(fixture.size(), 214u);
  const std::vector<YearTableCell> table = PerpetualYearTable();
  ASSERT_EQ(table.size(), fixture.size());
  for (size_t k = 0; k < fixture.size(); ++k) {
    const PerpetualYear& y = fixture[k];
    SCOPED_TRACE(y.year);
    EXPECT_EQ(table[k].year, y.year);
    EXPECT_EQ(table[k].column, y.column);
    EXPECT_EQ(CalendarTypeOfYear(y.year), y.column);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(MonthLetter(y.column, m), QChar::fromLatin1(y.letters[static_cast<size_t>(m - 1)]));
    // A year stands right of the one before in its row, or starts the next row.
    if (k > 0) {
      // A common year moves the next one on by one weekday and a leap year by two. So 1889 to 1893
      // stand in columns 2, 4, 6, 9 and 12 of row 0, and 1894, a Monday year in column 0, has to
      // open row 1.
      const YearTableCell& before = table[k - 1];
      EXPECT_TRUE((table[k].row == before.row && table[k].column > before.column) ||
                  (table[k].row == before.row + 1 && table[k].column <= before.column));
    }
  }
  struct Placed {
    int year, row, column;
  };
  for (const Placed& p : {Placed{1889, 0, 2}, Placed{1893, 0, 12}, Placed{2008, 21, 3}, Placed{2097, 37, 2},
                          Placed{2100, 37, 8}, Placed{2102, 37, 12}}) {
    // The index relies on the table starting at 1889 and leaving out no year: 2008 is entry 119.
    const YearTableCell& cell = table[static_cast<size_t>(p.year - 1889)];
    EXPECT_EQ(std::pair(cell.row, cell.column), std::pair(p.row, p.column)) << p.year;
  }
  EXPECT_EQ(table[1893 - 1889 + 1].row, 1);
  // Letters stand for the weekday a month begins on, A for Monday to G for Sunday. 2014 began on a
  // Wednesday and 2016 on a Friday.
  EXPECT_EQ(MonthLetter(CalendarTypeOfYear(2014), 1), u'C');
  EXPECT_EQ(MonthLetter(CalendarTypeOfYear(2016), 1), u'E');
}

TEST(PerpetualCalendar, PagePlacesYearsLettersAndSampleMonths) {
  for (const bool sundayFirst : {false, true}) {
    for (const int dpi : {300, 360}) {
      SCOPED_TRACE(std::to_string(dpi) + (sundayFirst ? " Sunday first" : " Monday first"));
      YearPage page(dpi, sundayFirst);
      const PageRecord& p = page.Draw([](TPreviewPrinter& printer, const CatalogPageChoice& choice, PrintInputs& in) {
        return DrawPerpetualCalendar(printer, choice, in);
      });
      // The small offsets xs and ys shift a year inside its cell and s is the pitch of the letter
      // rows; they depend on the resolution, while the table's cells stay 90 by 54.
      const int xs = dpi == 300 ? 10 : 5, ys = dpi == 300 ? -10 : -6, s = dpi == 300 ? 40 : 60;
      const int o = dpi == 300 ? 39 : 45;
      // 2008 in column 3, row 21; 2100 in column 8, row 37.
      for (const auto& [year, row, column] : {std::tuple{2008, 21, 3}, std::tuple{2100, 37, 8}}) {
        const PageOp* text = TextAt(p, x0 + 635 + 90 * column + xs, y0 - 17 - 54 * row + ys);
        ASSERT_NE(text, nullptr) << year;
        EXPECT_EQ(text->Text, QString::number(year));
        EXPECT_EQ(text->Brush.Style, TBrushStyle::bsSolid);  // on white over the silver
      }
      // The letter table's first two rows.
      QString january, february;
      // Neighbouring columns share their letters in these two rows because a leap day only moves
      // the months after February. February begins three weekdays after January, so A is followed
      // by D.
      for (int c = 0; c < 14; ++c) {
        january += TextAt(p, x0 + 665 + 90 * c, y0 - 2069)->Text;
        february += TextAt(p, x0 + 665 + 90 * c, y0 - 2069 - s)->Text;
      }
      EXPECT_EQ(january, QStringLiteral("AABBCCDDEEFFGG"));
      EXPECT_EQ(february, QStringLiteral("DDEEFFGGAABBCC"));
      EXPECT_EQ(TextAt(p, x0 + 1900, y0 - 2069 - s)->Text, QStringLiteral("28/9"));

      // The sample months: letter, heading 72 lower, the first cell row O lower still.
      const PageOp* a = TextAt(p, x0, y0);
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->Text, QStringLiteral("A"));
      // A block is the letter's 72, a heading row, six cell rows and a gap of 5: 350 at 300 and
      // 392 at 360. F and G don't follow the plain pitch: G is 32 lower, and with Sunday first F
      // drops by 40 and G by 80.
      const int block = 72 + 7 * o + 5;
      const int gLetterY = y0 - 6 * block - (sundayFirst ? 80 : 32);
      const PageOp* g = TextAt(p, x0, gLetterY);
      ASSERT_NE(g, nullptr);
      EXPECT_EQ(g->Text, QStringLiteral("G"));
      const PageOp* f = TextAt(p, x0, y0 - 5 * block - (sundayFirst ? 40 : 0));
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->Text, QStringLiteral("F"));
      // Block G: a January that begins on a Sunday; silver days print nothing.
      const std::vector<PrintedCell> cells = PrintedGrid(p, x0, gLetterY - 72 - o, 75, o);
      // With Sunday first the 1st is in cell 0, so day n is in cell n - 1 and the sixth row stays
      // empty. With Monday first it is the last cell of its row, which pushes the 31st to cell 36,
      // in the sixth row.
      if (sundayFirst) {
        for (int c = 0; c < 7; ++c) EXPECT_EQ(cells[static_cast<size_t>(c)].text, QString::number(c + 1));
        EXPECT_EQ(cells[28].text, QStringLiteral("29"));
        EXPECT_EQ(cells[30].text, QStringLiteral("31"));
        EXPECT_EQ(cells[35].text, QString());  // five printed rows
      } else {
        for (int c = 0; c < 6; ++c) EXPECT_EQ(cells[static_cast<size_t>(c)].text, QString());
        EXPECT_EQ(cells[6].text, QStringLiteral("1"));
        EXPECT_EQ(cells[6].colour, kRed);
        EXPECT_EQ(cells[36].text, QStringLiteral("31"));
      }

      // 15 long rules, 38 year rows, two frame rules and 13 letter rows; 7 silver columns.
      EXPECT_EQ(p.OpsOf(OpKind::Line).size(), 15u + 38u + 2u + 13u);
      const std::vector<const PageOp*> fills = p.OpsOf(OpKind::FillRect);
      ASSERT_EQ(fills.size(), 7u);
      // The first silver column is column 1, 635 + 90 = 725 from x0, filled one unit inside its
      // rules. Seven fills of fourteen columns fit the odd ones, which hold the leap years.
      EXPECT_EQ((PageBox{fills[0]->X1, fills[0]->Y1, fills[0]->X2, fills[0]->Y2}),
                (PageBox{x0 + 726, y0 - 18, x0 + 814, y0 - 2067}));
      EXPECT_EQ(fills[0]->Brush.Color, kSilver);
    }
  }
}

}  // namespace
