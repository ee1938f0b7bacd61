/*
 * Lays out pages of month blocks for one to three years. DrawYearBlockCalendar serves four layouts
 * with one loop, taking what differs from YearBlockNumbersOf; DrawThreeYearColumns has its own
 * loop, running down the page instead of across. Both carry x, y, month and year from block to
 * block, and DrawMonthBlock returns the height at which the next block below can continue.
 */
#include "printing/MultiYearCalendars.h"

#include "printing/GridDrawing.h"
#include "printing/PreviewPrinter.h"

namespace printing {

namespace {

constexpr int kBlockColumnStep = 673;  // between the blocks of a row
constexpr int kDayColumnStep = 75;
constexpr int kWeekNumberX = 525;
constexpr int kRowGap = 10;  // between two rows of blocks

void Rule(PageCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.Pen.Color = kBlack;
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

}  // namespace

YearBlockNumbers YearBlockNumbersOf(YearBlockLayout layout, const PageFrame& frame, int printDpi) {
  const bool at300 = printDpi == 300;
  const int y0 = frame.y0;
  switch (layout) {
    case YearBlockLayout::ThreeYearRows:
      // The rules must fall inside the gap between two years. At 360 dpi a row of blocks takes 8 *
      // 28 + 10 = 234, so a year's four rows end at y0 - 936, the rule lies at y0 - 940 and the
      // next year starts at y0 - 946. A change to the row height or the gaps means working out the
      // rule heights again.
      return {-1, 36, 6, at300 ? 26 : 28, std::nullopt, false, y0, 10,
              {y0 - (at300 ? 872 : 940), y0 - (at300 ? 1761 : 1886)}, 1923};
    case YearBlockLayout::TwoYearRows:
      return {0, 24, 9, at300 ? 39 : 42, std::nullopt, false, y0, 20, {y0 - (at300 ? 1299 : 1395)}, 1948};
    case YearBlockLayout::YearWithPicture:
      return {0, 12, 9, at300 ? 36 : 42, y0 + 15, false, y0 - 1464, 0, {}, 0};
    case YearBlockLayout::YearWithEvents: break;
  }
  return {0, 12, 9, 42, y0 + 20, true, y0 - 165, 0, {}, 0};
}

PageFrame DrawYearBlockCalendar(TPreviewPrinter& printer, const CatalogPageChoice& choice, YearBlockLayout layout,
                                const PrintInputs& inputs) {
  // The font size is needed to open the page, but the heights need the frame that opening returns.
  // So the numbers are asked for twice, and from this first set, made with an empty frame, just
  // the font size is used.
  const YearBlockNumbers unplaced = YearBlockNumbersOf(layout, {}, choice.printDpi);
  PageFrame frame = OpenPage(printer, choice.title, unplaced.fontSize, choice.printDpi);
  const YearBlockNumbers n = YearBlockNumbersOf(layout, frame, choice.printDpi);
  PageCanvas& canvas = printer.Canvas();
  const int x0 = frame.x0;
  const int y0 = frame.y0;
  canvas.Font.Color = kBlack;

  if (n.titleY) {
    canvas.Font.SetSize(28);
    PageFrame titleFrame = frame;
    if (n.titleAlwaysCentred) titleFrame.centred = true;
    PlaceTitle(canvas, titleFrame, QString::number(inputs.ChosenYear), 2050, x0 - 65, *n.titleY);
    // Back to the block size after the 28-point title; both layouts with a title have fontSize 9,
    // so the two values must change together.
    canvas.Font.SetSize(9);
  }
  if (layout == YearBlockLayout::YearWithPicture)
    StretchPicture(canvas, {x0, y0 - 175, x0 + 1950, y0 - 1400}, inputs.MonthPicture);

  MonthBlockStyle style;
  style.columnStep = kDayColumnStep;
  style.rowHeight = n.rowHeight;
  style.titleGap = n.rowHeight;
  style.cellGap = 0;
  style.weekNumberX = kWeekNumberX;
  calendar::TMonthGrid grid;
  calendar::TWeekNumbers weeks;
  int x = x0;
  int y = n.firstTop;
  int year = inputs.ChosenYear + n.firstYearOffset;
  int month = 1;
  for (int k = 1; k <= n.blocks; ++k) {
    GenerateCalendar(inputs.Calendar, month, year, inputs.SundayFirst, grid, weeks);
    y = DrawMonthBlock(canvas, x, y, MonthBlockTitle(month, year), grid, weeks, inputs.SundayFirst, style);
    ++month;
    if (k % 3 == 0) {
      x = x0;
      y -= kRowGap;
    } else {
      // The next block stands beside this one, level with it.
      x = x0 + kBlockColumnStep * (k % 3);
      // DrawMonthBlock has moved y down by the title, the heading and six cell rows, eight rows in
      // all, which are taken back here. After every third block y stays down and a new row begins
      // at x0.
      y += 8 * n.rowHeight;
    }
    const size_t yearsDone = static_cast<size_t>(k / 12);
    // The step to the next year hangs on the same test as the rule: a layout of several years
    // needs a height in ruleYs for each change of year, or month would run on past 12. The
    // single-year layouts have no rules and skip this.
    if (k % 12 == 0 && yearsDone <= n.ruleYs.size() && k < n.blocks) {
      y -= n.yearGap;
      ++year;
      month = 1;
      const int r = n.ruleYs[yearsDone - 1];
      Rule(canvas, x0, r, x0 + n.ruleEnd, r);
    }
  }

  if (layout == YearBlockLayout::YearWithEvents) {
    // y still stands below the last row of blocks. At a row height of 42 that is y0 - 165 - 4 *
    // 346 = y0 - 1549, which puts the scheme at y0 - 1599 and the list at y0 - 1679.
    y -= 50;
    canvas.Font.SetSize(11);
    canvas.Font.Color = kBlack;
    const QString scheme = QStringLiteral("Scheme: ") + inputs.SchemeName;
    // Centred on the page, the left margin not added.
    canvas.TextOut((2060 - canvas.TextWidth(scheme)) / 2, y, scheme);
    canvas.Font.Color = ListColour(choice.generateShift, inputs.ColourTable, choice.colourIndex);
    canvas.Font.SetSize(9);
    y -= 80;
    const int step = choice.printDpi == 300 ? 36 : 45;
    DrawEventList(canvas, inputs.MonthEventList, x0, y, step, x0 + 1950);
  }
  return frame;
}

PageFrame DrawThreeYearColumns(TPreviewPrinter& printer, const CatalogPageChoice& choice, const PrintInputs& inputs) {
  const PageFrame frame = OpenPage(printer, choice.title, 6, choice.printDpi);
  PageCanvas& canvas = printer.Canvas();
  const int x0 = frame.x0;
  const int y0 = frame.y0;
  const int h = choice.printDpi == 360 ? 54 : 48;
  const int ruleBottom = y0 - (choice.printDpi == 360 ? 2796 : 2501);
  canvas.Font.Color = kBlack;

  // Half rows: the heading half a row under the title, the first cell row a whole row under
  // it, each later row half a row lower.
  MonthBlockStyle style;
  style.columnStep = kDayColumnStep;
  style.rowHeight = h / 2;
  style.titleGap = h / 2;
  // The unit that halving an odd h would lose; it is 0 for both 54 and 48.
  style.cellGap = h - 2 * (h / 2);
  style.weekNumberX = kWeekNumberX;
  calendar::TMonthGrid grid;
  calendar::TWeekNumbers weeks;
  int x = x0;
  int y = y0;
  int year = inputs.ChosenYear - 1;
  int month = 1;
  for (int k = 1; k <= 36; ++k) {
    GenerateCalendar(inputs.Calendar, month, year, inputs.SundayFirst, grid, weeks);
    y = DrawMonthBlock(canvas, x, y, MonthBlockTitle(month, year), grid, weeks, inputs.SundayFirst, style);
    ++month;
    y -= 18;
    // Picks the column of the next block: k = 12 to 23 gives the second, 24 to 35 the third. The
    // cap at 2 matters just after block 36, when nothing more is drawn.
    x = x0 + kBlockColumnStep * (k / 12 < 2 ? k / 12 : 2);
    if (k == 12 || k == 24) {
      ++year;
      month = 1;
      y = y0;
      // Each rule stands in the space before the next column: 625 before the one at 673, 1300
      // before the one at 1346.
      const int rx = x0 + (k == 12 ? 625 : 1300);
      Rule(canvas, rx, y0 - 6, rx, ruleBottom);
    }
  }
  return frame;
}

}  // namespace printing
