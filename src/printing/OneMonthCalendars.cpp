/*
 * Prints one month on a page, either as a ruled grid or as a picture over large day numbers.
 * DrawOneMonthCalendar handles the three ruled layouts in one pass, with positions, colours and
 * optional parts supplied by OneMonthNumbersOf; DrawOneMonthWithView has fixed positions of its
 * own. Both normalise the day colours of the caller's month grid before reading its 42 cells, so
 * that grid is changed by printing.
 */
#include "printing/OneMonthCalendars.h"

#include "printing/PreviewPrinter.h"

namespace printing {

namespace {

constexpr int kCellWidth = 272;
constexpr int kRowHeight = 215;
constexpr int kGridWidth = 1905;

}  // namespace

int EventListRowStep(int printDpi) { return printDpi == 300 ? 38 : 45; }

OneMonthNumbers OneMonthNumbersOf(OneMonthLayout layout, const PageFrame& frame, int printDpi) {
  const int x0 = frame.x0;
  const int y0 = frame.y0;
  const int right = x0 + kGridWidth;
  switch (layout) {
    case OneMonthLayout::WithEvents:
      return {.picture = std::nullopt, .titleSize = 36, .titleYUp = y0 + 35, .titleYDown = y0 + 35,
              .gridTop = y0 - 270, .ruleColour = kBlack, .ruleWidth = 1,
              // The headings step 275, three more than a cell: the last one stands 68 into its column.
              .headerX = x0 + 50, .headerStep = 275, .headerY = y0 - 270 + 100,
              .whiteDays = false, .phases = true, .schemeY = y0 - 1600, .listY = y0 - 1680};
    case OneMonthLayout::WithEventsAndView:
      // The picture covers the grid exactly in height: six rows of 215 make 1290, from y0 - 270 to
      // y0 - 1560. A change to the row height must be carried over to this box.
      return {.picture = PageBox{x0, y0 - 270, right, y0 - 1560}, .titleSize = 36, .titleYUp = y0 + 35,
              .titleYDown = y0 + 35, .gridTop = y0 - 270, .ruleColour = kWhite, .ruleWidth = 3,
              .headerX = x0 + 50, .headerStep = kCellWidth, .headerY = y0 - 270 + 100,
              .whiteDays = true, .phases = false, .schemeY = y0 - 1590, .listY = y0 - 1675};
    case OneMonthLayout::PictureAboveGrid: break;
  }
  // The picture's height pushes down everything under it. At 360 dpi the grid runs from y0 - 1670
  // to y0 - 2960, at 300 dpi from y0 - 1420 to y0 - 2710.
  const int h = printDpi == 360 ? 1400 : 1150;
  return {.picture = PageBox{x0, y0, right, y0 - h}, .titleSize = 32, .titleYUp = y0 - h - 7, .titleYDown = y0 - h,
          .gridTop = y0 - h - 270, .ruleColour = kBlack, .ruleWidth = 3,
          .headerX = x0 + 80, .headerStep = kCellWidth, .headerY = y0 - h - 270 + 106,
          .whiteDays = false, .phases = true, .schemeY = std::nullopt, .listY = 0};
}

PageFrame DrawOneMonthCalendar(TPreviewPrinter& printer, const CatalogPageChoice& choice, OneMonthLayout layout,
                               PrintInputs& inputs) {
  const int listStep = EventListRowStep(choice.printDpi);
  // Made with an empty frame because the title size is needed before the page is open. The title
  // size and the phases flag do not depend on the frame; the positions are taken from the second
  // call.
  const OneMonthNumbers unplaced = OneMonthNumbersOf(layout, {}, choice.printDpi);
  const std::vector<PrintedPhase> phases = unplaced.phases ? ShownMonthPhases(inputs) : std::vector<PrintedPhase>{};

  const PageFrame frame = OpenPage(printer, choice.title, unplaced.titleSize, choice.printDpi);
  const OneMonthNumbers n = OneMonthNumbersOf(layout, frame, choice.printDpi);
  PageCanvas& canvas = printer.Canvas();
  // The picture goes first, as in WithEventsAndView the rules and day numbers are drawn over the
  // same area.
  if (n.picture) StretchPicture(canvas, *n.picture, inputs.MonthPicture);

  PlaceTitle(canvas, frame, MonthBlockTitle(inputs.ChosenMonth, inputs.ChosenYear), 2050, frame.x0 - 65,
             frame.centred ? n.titleYDown : n.titleYUp);

  const int top = n.gridTop;
  DrawGridRules(canvas, {frame.x0, top, frame.x0 + kGridWidth, kRowHeight, kCellWidth, n.ruleColour, n.ruleWidth});

  canvas.Font.SetSize(18);
  canvas.Font.Color = kNavy;
  DrawWeekdayHeadings(canvas, n.headerX, n.headerY, n.headerStep, inputs.SundayFirst);

  // Must come before the loop, which compares and prints the cells' colours.
  NormaliseDayColours(inputs.PrintMonthGrid, inputs.SundayFirst);
  for (int i = 1; i <= 42; ++i) {
    const calendar::TDayCellRec& cell = inputs.PrintMonthGrid[i];
    // The cells count from 1, row by row. Cell 10 has i - 1 = 9: column 9 % 7 = 2 and row 9 / 7 =
    // 1, so it stands 15 + 544 units right of x0 and 215 below the grid's top.
    const int x = frame.x0 + 15 + kCellWidth * ((i - 1) % 7);
    const int y = top - kRowHeight * ((i - 1) / 7);
    canvas.Font.SetSize(14);
    // Only black gives way to white; days in another colour keep it over the picture too.
    canvas.Font.Color = n.whiteDays && cell.Colour == kBlack ? kWhite : cell.Colour;
    canvas.TextOut(x, y, QString::fromStdString(cell.Text));
    if (const PrintedPhase* phase = PhaseOfCell(phases, cell, inputs.ChosenMonth, inputs.ChosenYear))
      DrawPhaseInCell(canvas, x, y, *phase, inputs.PhaseIcons);
  }

  // The scheme's height also decides about the event list: without it neither is drawn, and listY,
  // then 0, is not read.
  if (n.schemeY) {
    canvas.Font.SetSize(11);
    canvas.Font.Color = kBlack;
    const QString scheme = QStringLiteral("Scheme: ") + inputs.SchemeName;
    // Centred on the page, the left margin not added.
    canvas.TextOut((2060 - canvas.TextWidth(scheme)) / 2, *n.schemeY, scheme);

    canvas.Font.SetSize(9);
    canvas.Font.Color = ListColour(choice.generateShift, inputs.ColourTable, choice.colourIndex);
    DrawEventList(canvas, inputs.MonthEventList, frame.x0, n.listY, listStep, frame.x0 + kGridWidth);
  }
  return frame;
}

PageFrame DrawOneMonthWithView(TPreviewPrinter& printer, const CatalogPageChoice& choice, PrintInputs& inputs) {
  // The day rows are set closer at 300 dpi: the first to the sixth run from y0 - 1920 to y0 -
  // 2470, against y0 - 1950 to y0 - 2650 otherwise.
  const int rowStep = choice.printDpi == 300 ? 110 : 140;
  const PageFrame frame = OpenPage(printer, choice.title, 36, choice.printDpi);
  PageCanvas& canvas = printer.Canvas();
  const int x0 = frame.x0;
  const int y0 = frame.y0;
  PlaceTitle(canvas, frame, MonthBlockTitle(inputs.ChosenMonth, inputs.ChosenYear), 2050, x0 - 95);
  StretchPicture(canvas, {x0, y0 - 225, x0 + 1850, y0 - 1750}, inputs.MonthPicture);

  canvas.Font.SetSize(34);
  canvas.Font.Color = kNavy;
  DrawWeekdayHeadings(canvas, x0, y0 - 1780, kCellWidth, inputs.SundayFirst);

  NormaliseDayColours(inputs.PrintMonthGrid, inputs.SundayFirst);
  for (int i = 1; i <= 42; ++i) {
    const calendar::TDayCellRec& cell = inputs.PrintMonthGrid[i];
    const int row = (i - 1) / 7;
    canvas.Font.Color = cell.Colour;
    // The row is counted from 1 here, so the first day row lies a whole step below y0 - 1810 and
    // leaves room for the headings at y0 - 1780. Font size 34 carries over from them.
    canvas.TextOut(x0 + kCellWidth * ((i - 1) % 7), y0 - 1810 - rowStep * (row + 1), QString::fromStdString(cell.Text));
  }
  return frame;
}

}  // namespace printing
