// The one-month calendars: the numbers in which the three ruled layouts differ, the moon phases
// in the day cells, the event list's columns and colours, the day colours, and the large-type
// page with the picture.
#include <gtest/gtest.h>

#include <algorithm>

#include "PrintedPageSupport.h"
#include "calendar/DaylightSaving.h"
#include "printing/OneMonthCalendars.h"
#include "printing/PreviewPrinter.h"

using namespace printing;
using namespace printingtest;

namespace {

struct MonthPage : PrinterRig {
  explicit MonthPage(PrintInputs in) : inputs(std::move(in)) { inputs.Phases = &phases; }
  const PageRecord& Draw(OneMonthLayout layout) {
    frame = DrawOneMonthCalendar(printer, choice, layout, inputs);
    printer.EndDoc();
    return printer.GetPage(0);
  }
  FakeMoonPhases phases;
  PrintInputs inputs;
  CatalogPageChoice choice;
  PageFrame frame;
};

TEST(OneMonthCalendar, EachLayoutPlacesItsPictureTitleRulesHeadingsSchemeAndList) {
  struct Case {
    OneMonthLayout layout;
    int dpi;
    bool centred;
    std::optional<PageBox> picture;  // from x0 = 75, y0 = -75
    QPoint title;
    int gridTop;
    int ruleLines;
    TColor ruleColour;
    QPoint firstHeading;
    int lastHeadingX;
    std::optional<int> schemeY;
    int listY;
  };
  const int x0 = 75, y0 = -75;
  // The title "June 2008" is 9 characters: 36 points at 300 is 150 units high, 675 wide in the
  // test measurer (32 points: 133 high, 594 wide at 300; 160 and 720 at 360).
  const Case cases[] = {
      {OneMonthLayout::WithEvents, 300, false, std::nullopt, {x0, y0 + 35}, y0 - 270, 15, kBlack,
       {x0 + 50, y0 - 170}, x0 + 50 + 6 * 275, y0 - 1600, y0 - 1680},
      {OneMonthLayout::WithEvents, 300, true, std::nullopt, {(2050 - 675) / 2 + x0 - 65, y0 + 35}, y0 - 270, 15,
       kBlack, {x0 + 50, y0 - 170}, x0 + 1700, y0 - 1600, y0 - 1680},
      {OneMonthLayout::WithEventsAndView, 360, false, PageBox{x0, y0 - 270, x0 + 1905, y0 - 1560}, {x0, y0 + 35},
       y0 - 270, 45, kWhite, {x0 + 50, y0 - 170}, x0 + 50 + 6 * 272, y0 - 1590, y0 - 1675},
      {OneMonthLayout::PictureAboveGrid, 300, false, PageBox{x0, y0, x0 + 1905, y0 - 1150}, {x0, y0 - 1150 - 7},
       y0 - 1150 - 270, 45, kBlack, {x0 + 80, y0 - 1150 - 270 + 106}, x0 + 80 + 6 * 272, std::nullopt, 0},
      {OneMonthLayout::PictureAboveGrid, 360, true, PageBox{x0, y0, x0 + 1905, y0 - 1400},
       {(2050 - 720) / 2 + x0 - 65, y0 - 1400}, y0 - 1400 - 270, 45, kBlack, {x0 + 80, y0 - 1400 - 270 + 106},
       x0 + 80 + 6 * 272, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.layout)) + " at " + std::to_string(c.dpi));
    MonthPage page(SampleInputs(6, 2008, false));
    page.inputs.MonthEventList[0] = {QStringLiteral("Midsummer"), QStringLiteral("Tue"), QStringLiteral("24"),
                                     QStringLiteral("Jun")};
    page.choice.printDpi = c.dpi;
    page.choice.title.centred = c.centred;
    const PageRecord& p = page.Draw(c.layout);

    const std::vector<const PageOp*> pictures = p.OpsOf(OpKind::StretchImage);
    ASSERT_EQ(pictures.size(), c.picture ? 1u : 0u);
    if (c.picture) {
      EXPECT_EQ((PageBox{pictures[0]->X1, pictures[0]->Y1, pictures[0]->X2, pictures[0]->Y2}), *c.picture);
    }

    const PageOp* title = p.FindText(QStringLiteral("June 2008"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(QPoint(title->X1, title->Y1), c.title);

    const std::vector<const PageOp*> lines = p.OpsOf(OpKind::Line);
    ASSERT_EQ(static_cast<int>(lines.size()), c.ruleLines);
    EXPECT_EQ(QPoint(lines[0]->X1, lines[0]->Y1), QPoint(x0, c.gridTop));
    EXPECT_EQ(lines[0]->X2, x0 + 1905);
    EXPECT_EQ(lines.back()->Y2, c.gridTop - 6 * 215);
    EXPECT_EQ(lines.back()->Pen.Color, c.ruleColour);

    const PageOp* monday = TextAt(p, c.firstHeading.x(), c.firstHeading.y());
    ASSERT_NE(monday, nullptr);
    EXPECT_EQ(monday->Text, QStringLiteral("Mo"));
    EXPECT_EQ(TextColour(p, *monday), kNavy);
    ASSERT_NE(TextAt(p, c.lastHeadingX, c.firstHeading.y()), nullptr);
    EXPECT_EQ(TextAt(p, c.lastHeadingX, c.firstHeading.y())->Text, QStringLiteral("Su"));

    const PageOp* scheme = p.FindText(QStringLiteral("Scheme: Great Britain"));
    const PageOp* event = p.FindText(QStringLiteral("Midsummer"));
    ASSERT_EQ(scheme != nullptr, c.schemeY.has_value());
    ASSERT_EQ(event != nullptr, c.schemeY.has_value());
    if (c.schemeY) {
      // 11 points at the page's resolution, centred in 2060 without the margin.
      const int height = c.dpi == 300 ? 46 : 55;
      EXPECT_EQ(QPoint(scheme->X1, scheme->Y1), QPoint((2060 - 21 * height / 2) / 2, *c.schemeY));
      EXPECT_EQ(QPoint(event->X1, event->Y1), QPoint(x0 + 285, c.listY));
    }
  }
}

TEST(OneMonthCalendar, APhaseShowsInTheCellOfItsDayNeverInASilverCellAndAtMostFiveAreMatched) {
  // May 2008 in Sunday-first weeks: 27 to 30 April lead the grid in silver, 1 to 7 June trail it.
  MonthPage page(SampleInputs(5, 2008, true));
  page.inputs.Home.Clock24Hour = true;
  page.phases.phases = {{5, 0, 12, 18}, {12, 1, 3, 47}, {20, 2, 2, 11}, {28, 3, 2, 56}, {30, 5, 23, 0}, {31, 0, 1, 2}};
  const PageRecord& p = page.Draw(OneMonthLayout::WithEvents);
  EXPECT_EQ(page.phases.asked, (std::vector<std::pair<int, int>>{{5, 2008}}));
  const int x0 = 75, top = -75 - 270;
  auto cellPoint = [&](int cell) { return QPoint(x0 + 15 + 272 * ((cell - 1) % 7), top - 215 * ((cell - 1) / 7)); };
  struct Expect {
    int cell;        // of the grid: 1 May is cell 5
    QString time;    // empty: no phase
    int icon;        // the icon's kind, -1: none
  };
  const Expect expects[] = {
      {9, QStringLiteral("12:18"), 0},  {16, QStringLiteral("03:47"), 1}, {24, QStringLiteral("02:11"), 2},
      {32, QStringLiteral("02:56"), 3}, {34, QStringLiteral("23:00"), -1},  // a kind without an icon
      {35, QString(), -1},  // the sixth phase is never matched
      {4, QString(), -1},   // 30 April, silver: never a phase though its number matches
  };
  for (const Expect& e : expects) {
    const QPoint at = cellPoint(e.cell);
    const PageOp* time = TextAt(p, at.x() + 65, at.y() - 162);
    if (e.time.isEmpty()) {
      EXPECT_EQ(time, nullptr) << e.cell;
      continue;
    }
    ASSERT_NE(time, nullptr) << e.cell;
    EXPECT_EQ(time->Text, e.time);
    EXPECT_EQ(TextColour(p, *time), kNavy);
    EXPECT_EQ(TextHeight(p, *time), 33);  // 8 points at 300
  }
  const std::vector<const PageOp*> icons = p.OpsOf(OpKind::Image);
  ASSERT_EQ(icons.size(), 4u);
  for (size_t k = 0; k < icons.size(); ++k) {
    const QPoint at = cellPoint(expects[k].cell);
    // Unscaled, over x .. x + 50 and y - 205 .. y - 155.
    EXPECT_EQ((PageBox{icons[k]->X1, icons[k]->Y1, icons[k]->X2, icons[k]->Y2}),
              (PageBox{at.x(), at.y() - 155, at.x() + 50, at.y() - 205}));
    EXPECT_EQ(icons[k]->Image, page.inputs.PhaseIcons[k]);
  }
}

TEST(OneMonthCalendar, APhaseThatDaylightSavingMovesPastMidnightShowsOnItsNewDay) {
  MonthPage page(SampleInputs(6, 2008, false));
  page.inputs.Home = {0, calendar::kDaylightAllYear, 0, 0, 0, false};
  page.phases.phases = {{14, 2, 23, 30}, {30, 3, 23, 45}};
  const PageRecord& p = page.Draw(OneMonthLayout::PictureAboveGrid);
  // June 2008 begins on a Sunday: cell 7 is the 1st, cell 21 the 15th.
  const int x0 = 75, top = -75 - 1150 - 270;
  const PageOp* moved = TextAt(p, x0 + 15 + 272 * 6 + 65, top - 215 * 2 - 162);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->Text, QStringLiteral("12:30 am"));
  // The last quarter moves into 1 July: no cell of June shows it.
  for (const PageOp* op : p.Texts()) EXPECT_NE(op->Text, QStringLiteral("12:45 am"));
}

TEST(OneMonthCalendar, TheScreenMarksPrintLikeTheirColumnAndTheGridKeepsTheNormalisedColours) {
  MonthPage page(SampleInputs(6, 2008, false));
  // June 2008, Monday-first: cell 7 is Sunday 1 June, cell 10 Wednesday 4 June.
  page.inputs.PrintMonthGrid[7].Colour = kNavy;    // the chosen day, on a Sunday
  page.inputs.PrintMonthGrid[10].Colour = kWhite;  // today
  page.inputs.PrintMonthGrid[41].Colour = kSilver; // a Saturday of July stays silver
  const PageRecord& p = page.Draw(OneMonthLayout::WithEvents);
  const std::vector<PrintedCell> cells = PrintedGrid(p, 75 + 15, -75 - 270, 272, 215);
  EXPECT_EQ(cells[6].colour, kRed);
  EXPECT_EQ(cells[9].colour, kBlack);
  EXPECT_EQ(cells[40].colour, kSilver);
  EXPECT_EQ(page.inputs.PrintMonthGrid[7].Colour, kRed);
  EXPECT_EQ(page.inputs.PrintMonthGrid[10].Colour, kBlack);
  // Over the picture a black day prints white, but the grid keeps black.
  MonthPage view(SampleInputs(6, 2008, false));
  const PageRecord& q = view.Draw(OneMonthLayout::WithEventsAndView);
  EXPECT_EQ(PrintedGrid(q, 75 + 15, -75 - 270, 272, 215)[9].colour, kWhite);
  EXPECT_EQ(view.inputs.PrintMonthGrid[10].Colour, kBlack);
}

TEST(OneMonthCalendar, TheEventListFillsColumnsOfTwentyFiveRowsShrinksLongNamesAndTakesItsColour) {
  for (const int dpi : {300, 360}) {
    MonthPage page(SampleInputs(3, 2009, false));
    page.choice.printDpi = dpi;
    page.choice.colourIndex = 1;
    for (int k = 0; k < 30; ++k)
      page.inputs.MonthEventList[static_cast<size_t>(k)] = {QStringLiteral("Event %1").arg(k + 1), QStringLiteral("Mon"),
                                                            QStringLiteral("%1").arg(k % 28 + 1, 2, 10, QLatin1Char('0')),
                                                            QStringLiteral("Mar")};
    page.inputs.MonthEventList[2] = {QStringLiteral("Expo"), QStringLiteral("N/A"), QStringLiteral(">>"),
                                     QStringLiteral("2010")};
    page.inputs.MonthEventList[3].Name = QString(60, QLatin1Char('W'));
    page.inputs.MonthEventList[27].Name = QString(60, QLatin1Char('W'));
    const PageRecord& p = page.Draw(OneMonthLayout::WithEvents);
    const int step = dpi == 300 ? 38 : 45;
    const int x0 = 75, top = -75 - 1680;
    ASSERT_NE(TextAt(p, x0 + 285, top), nullptr);
    EXPECT_EQ(TextAt(p, x0 + 285, top)->Text, QStringLiteral("Event 1"));
    EXPECT_EQ(TextAt(p, x0 + 285, top - 24 * step)->Text, QStringLiteral("Event 25"));
    EXPECT_EQ(TextAt(p, x0 + 1000 + 285, top)->Text, QStringLiteral("Event 26"));
    EXPECT_EQ(TextAt(p, x0 + 1000 + 285, top - 4 * step)->Text, QStringLiteral("Event 30"));
    EXPECT_EQ(TextAt(p, x0 + 1000, top - 5 * step), nullptr);  // row 31 is empty
    // Another year's event: "N/A", then ">" and its year where the day goes.
    EXPECT_EQ(TextAt(p, x0, top - 2 * step)->Text, QStringLiteral("N/A"));
    EXPECT_EQ(TextAt(p, x0 + 113, top - 2 * step)->Text, QStringLiteral(">2010"));
    EXPECT_EQ(TextAt(p, x0 + 175, top - 2 * step), nullptr);
    EXPECT_EQ(TextAt(p, x0 + 175, top)->Text, QStringLiteral("Mar"));
    // Long names are printed whole, smaller, ending where their column does (15 before the
    // right-hand column, at the grid's right edge there): n characters are n x height / 2 wide
    // in the test measurer.
    const int height = TextHeight(p, *TextAt(p, x0 + 285, top));
    std::vector<const PageOp*> longNames;
    for (const PageOp* op : p.Texts())
      if (op->Text == QString(60, QLatin1Char('W'))) longNames.push_back(op);
    ASSERT_EQ(longNames.size(), 2u);
    std::sort(longNames.begin(), longNames.end(), [](const PageOp* a, const PageOp* b) { return a->X1 < b->X1; });
    for (const auto& [op, edge] : {std::pair{longNames[0], x0 + 1000 - 15}, std::pair{longNames[1], x0 + 1905}}) {
      const int shrunk = TextHeight(p, *op);
      EXPECT_LT(shrunk, height);
      EXPECT_LE(op->X1 + 60 * shrunk / 2, edge);
      EXPECT_GT(op->X1 + 60 * (shrunk + 1) / 2, edge);  // no smaller than it has to be
    }
    EXPECT_EQ(longNames[0]->X1, x0 + 285);
    EXPECT_EQ(longNames[1]->X1, x0 + 1285);
    EXPECT_EQ(TextColour(p, *TextAt(p, x0 + 285, top)), kMaroon);
  }
  MonthPage shifted(SampleInputs(3, 2009, false));
  shifted.choice.generateShift = true;
  shifted.choice.colourIndex = 1;
  shifted.inputs.MonthEventList[0] = {QStringLiteral("Expo"), QStringLiteral("Mon"), QStringLiteral("02"),
                                      QStringLiteral("Mar")};
  const PageRecord& p = shifted.Draw(OneMonthLayout::WithEventsAndView);
  EXPECT_EQ(TextColour(p, *p.FindText(QStringLiteral("Expo"))), kNavy);
}

TEST(OneMonthCalendar, TheLargeTypePageStepsItsRowsByTheResolution) {
  for (const auto& [dpi, step, height] : {std::tuple{300, 110, 142}, std::tuple{360, 140, 170}}) {
    PrinterRig rig;
    CatalogPageChoice choice;
    choice.printDpi = dpi;
    PrintInputs in = SampleInputs(2, 2010, false);  // 1 February 2010 is a Monday: cell 1
    const PageFrame frame = DrawOneMonthWithView(rig.printer, choice, in);
    rig.printer.EndDoc();
    const PageRecord& p = rig.printer.GetPage(0);
    const PageOp* title = p.FindText(QStringLiteral("February 2010"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->X1, (2050 - 13 * TextHeight(p, *title) / 2) / 2 + frame.x0 - 95);
    const PageOp* picture = p.OpsOf(OpKind::StretchImage).at(0);
    EXPECT_EQ((PageBox{picture->X1, picture->Y1, picture->X2, picture->Y2}),
              (PageBox{75, -75 - 225, 75 + 1850, -75 - 1750}));
    EXPECT_EQ(TextAt(p, 75 + 272 * 6, -75 - 1780)->Text, QStringLiteral("Su"));
    const PageOp* first = TextAt(p, 75, -75 - 1810 - step);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text, QStringLiteral("1"));
    EXPECT_EQ(TextHeight(p, *first), height);
    EXPECT_EQ(TextAt(p, 75 + 272 * 6, -75 - 1810 - 4 * step)->Text, QStringLiteral("28"));
    EXPECT_EQ(TextColour(p, *TextAt(p, 75 + 272 * 6, -75 - 1810 - 4 * step)), kRed);
  }
}

}  // namespace
