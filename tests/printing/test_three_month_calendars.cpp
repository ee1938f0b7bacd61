// The three-month calendars: the captions' months and years, each layout's numbers and font
// resolution, and the colours of the large grid's cells.
#include <gtest/gtest.h>

#include "PrintedPageSupport.h"
#include "printing/PreviewPrinter.h"
#include "printing/ThreeMonthCalendars.h"

using namespace printing;
using namespace printingtest;

namespace {

// Draws the three-month layouts onto a recording printer and looks the results up by position, so
// a moved number, a wrong font height or a wrong colour fails. SampleInputs supplies the data,
// DrawThreeMonthCalendar turns it into page operations, and EndDoc comes before the page is read.
// The y axis falls towards the foot of the page, so a larger offset below y0 is a smaller y. The
// captions need no page: mode 1 takes the months on either side, the other modes tried here the
// next two.
TEST(ThreeMonthCalendar, TheCaptionsNameTheMiniMonthsWithTheirOwnYears) {
  struct Case {
    int month;
    int mode;
    const char* left;
    const char* right;
  };
  const Case cases[] = {
      {1, 1, "December 2007", "February 2008"}, {12, 1, "November 2008", "January 2009"},
      {11, 2, "December 2008", "January 2009"}, {12, 2, "January 2009", "February 2009"},
      {6, 0, "July 2008", "August 2008"},       {6, 4, "July 2008", "August 2008"},
  };
  for (const Case& c : cases) {
    const auto captions = MiniCalendarCaptions(c.month, 2008, c.mode);
    EXPECT_EQ(captions[0], QString::fromLatin1(c.left)) << c.month << " mode " << c.mode;
    EXPECT_EQ(captions[1], QString::fromLatin1(c.right)) << c.month << " mode " << c.mode;
  }
}

// Resolution is kept apart from dpi because NoView leaves its fonts at 300 even when printing at
// 360, although its small months then spread from 60 to 90 units a row. The grid's far edges
// follow from its cells: seven columns of 272 make 1904 and six rows of 295 make 1770.
TEST(ThreeMonthCalendar, EachLayoutPlacesItsPartsAndSizesItsFonts) {
  struct Case {
    ThreeMonthLayout layout;
    int dpi;
    int resolution;  // 18 points is 75 units at 300 and 90 at 360
    bool picture;
    int titleY, gridTop, ruleLines;
    TColor ruleColour;
    int miniTop, miniStep, miniHeaderY, captionY;
  };
  const int y0 = -75;
  const Case cases[] = {
      {ThreeMonthLayout::NoView, 300, 300, false, y0, y0 - 270, 15, kBlack, y0 - 2220, 60, y0 - 2160, y0 - 2080},
      {ThreeMonthLayout::NoView, 360, 300, false, y0, y0 - 270, 15, kBlack, y0 - 2250, 90, y0 - 2160, y0 - 2080},
      {ThreeMonthLayout::WithViewB, 360, 360, true, y0 + 35, y0 - 270, 45, kWhite, y0 - 2250, 90, y0 - 2160,
       y0 - 2070},
      {ThreeMonthLayout::WithView, 300, 300, true, y0, y0 - 300, 15, kWhite, y0 - 2300, 100, y0 - 2200, y0 - 2100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.layout)) + " at " + std::to_string(c.dpi));
    PrinterRig rig;
    CatalogPageChoice choice;
    choice.printDpi = c.dpi;
    choice.title.centred = false;
    PrintInputs in = SampleInputs(12, 2008, false, 1);  // minis: November 2008 and January 2009
    DrawThreeMonthCalendar(rig.printer, choice, c.layout, in);
    rig.printer.EndDoc();
    const PageRecord& p = rig.printer.GetPage(0);

    const PageOp* title = p.FindText(QStringLiteral("December 2008"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(QPoint(title->X1, title->Y1), QPoint(75, c.titleY));
    EXPECT_EQ(TextHeight(p, *title), 36 * c.resolution / 72);
    const std::vector<const PageOp*> pictures = p.OpsOf(OpKind::StretchImage);
    ASSERT_EQ(pictures.size(), c.picture ? 1u : 0u);
    if (c.picture) {
      EXPECT_EQ((PageBox{pictures[0]->X1, pictures[0]->Y1, pictures[0]->X2, pictures[0]->Y2}),
                (PageBox{75, c.gridTop, 75 + 1905, c.gridTop - 1770}));
    }
    const std::vector<const PageOp*> lines = p.OpsOf(OpKind::Line);
    // A grid of six rows and seven columns has 7 + 8 = 15 edges; WithViewB draws three times as
    // many. Colour is checked on the last line drawn.
    ASSERT_EQ(static_cast<int>(lines.size()), c.ruleLines);
    EXPECT_EQ(QLine(lines[0]->X1, lines[0]->Y1, lines[0]->X2, lines[0]->Y2), QLine(75, c.gridTop, 75 + 1904, c.gridTop));
    EXPECT_EQ(lines.back()->Y2, c.gridTop - 1770);
    EXPECT_EQ(lines.back()->Pen.Color, c.ruleColour);

    const PageOp* heading = TextAt(p, 75 + 60, c.gridTop + 95);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(TextHeight(p, *heading), 18 * c.resolution / 72);
    const PageOp* cell = TextAt(p, 75 + 15, c.gridTop);  // 1 December 2008 is a Monday
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Text, QStringLiteral("1"));
    // Adding 36, half of 72, rounds to the nearest unit: 16 points at 300 give 4836 / 72 = 67,
    // where plain division would give 66.
    EXPECT_EQ(TextHeight(p, *cell), (16 * c.resolution + 36) / 72);

    // 1 November 2008 is a Saturday (column 6), 1 January 2009 a Thursday (column 4).
    EXPECT_EQ(TextAt(p, 75 + 5 + 130 * 5, c.miniTop)->Text, QStringLiteral("1"));
    // One row lower in the same column is a week later, so this fixes the row step.
    EXPECT_EQ(TextAt(p, 75 + 5 + 130 * 5, c.miniTop - c.miniStep)->Text, QStringLiteral("8"));
    EXPECT_EQ(TextAt(p, 75 + 990 + 130 * 3, c.miniTop)->Text, QStringLiteral("1"));
    EXPECT_EQ(TextAt(p, 75 + 990 + 130 * 6, c.miniHeaderY)->Text, QStringLiteral("Su"));
    EXPECT_EQ(TextColour(p, *TextAt(p, 75 + 990 + 130 * 6, c.miniHeaderY)), kNavy);
    EXPECT_EQ(TextAt(p, 75 + 5, c.captionY)->Text, QStringLiteral("November 2008"));
    EXPECT_EQ(TextAt(p, 75 + 990, c.captionY)->Text, QStringLiteral("January 2009"));
    EXPECT_EQ(TextColour(p, *TextAt(p, 75 + 990, c.captionY)), kBlack);
  }
}

// NoView and WithViewB redden Saturdays and Sundays whatever their mark, then print other marks
// black and white respectively. WithView prints the same three days white. Silver stays silver in
// every layout.
TEST(ThreeMonthCalendar, LargeCellsPrintRedSilverAndBlackOrWhiteByLayout) {
  // June 2008, Sunday-first: 1 June (a Sunday) is cell 8, 4 June (a Wednesday) cell 11.
  struct Case {
    ThreeMonthLayout layout;
    TColor sundayMark;     // a screen mark on Sunday 1 June
    TColor wednesdayMark;  // and on Wednesday 4 June
    TColor sundayPrinted, wednesdayPrinted, saturdayPrinted, silverPrinted;
    TColor sundayKept;     // in the grid afterwards
  };
  const Case cases[] = {
      {ThreeMonthLayout::NoView, kWhite, kNavy, kRed, kBlack, kRed, kSilver, kRed},
      {ThreeMonthLayout::WithViewB, kNavy, kWhite, kRed, kWhite, kRed, kSilver, kRed},
      // No reddening: a marked Sunday prints white like any other mark.
      {ThreeMonthLayout::WithView, kWhite, kNavy, kWhite, kWhite, kWhite, kSilver, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.layout));
    PrinterRig rig;
    PrintInputs in = SampleInputs(6, 2008, true);
    // PrintMonthGrid is counted from 1 but PrintedGrid's result from 0, so grid cell 8 is read
    // back as cells[7].
    in.PrintMonthGrid[8].Colour = c.sundayMark;
    in.PrintMonthGrid[11].Colour = c.wednesdayMark;
    // Handing Saturday over in black shows that the red comes from the drawing, not from the
    // input.
    in.PrintMonthGrid[14].Colour = kBlack;  // Saturday 7 June without its red
    const PageFrame frame = DrawThreeMonthCalendar(rig.printer, CatalogPageChoice{}, c.layout, in);
    rig.printer.EndDoc();
    const int top = frame.y0 - (c.layout == ThreeMonthLayout::WithView ? 300 : 270);
    const std::vector<PrintedCell> cells = PrintedGrid(rig.printer.GetPage(0), frame.x0 + 15, top, 272, 295);
    EXPECT_EQ(cells[7].colour, c.sundayPrinted);
    EXPECT_EQ(cells[10].colour, c.wednesdayPrinted);
    EXPECT_EQ(cells[13].colour, c.saturdayPrinted);
    // The 1st stands in cell 8, so the whole first row belongs to May.
    EXPECT_EQ(cells[0].colour, c.silverPrinted);
    // The drawing takes the inputs by reference and writes its red back: a navy Sunday under
    // WithViewB is red afterwards, while WithView leaves the mark as it was.
    EXPECT_EQ(in.PrintMonthGrid[8].Colour, c.sundayKept);
  }
}

}  // namespace
