/*
 * Draws a page with one large month grid and two small ones beneath it, in one of three layouts.
 * The layout is first turned into a set of positions, colours and a font resolution, and a single
 * drawing routine then follows those numbers. Y values fall towards the foot of the page, so rows
 * are subtracted from a top. The canvas font is shared by all steps, which makes their order
 * matter.
 */
#include "printing/ThreeMonthCalendars.h"

#include "printing/PreviewPrinter.h"

namespace printing {

namespace {

// Seven columns of 272 make the 1904 width of the rules, and six rows of 295 make 1770, the height
// of both picture boxes (270 to 2040 and 300 to 2070), so these numbers must change together.
constexpr int kCellWidth = 272;
constexpr int kRowHeight = 295;
constexpr int kMiniColumn = 130;
constexpr int kMiniLeft = 5;
constexpr int kMiniRight = 990;

void DrawMiniCells(PageCanvas& canvas, const calendar::TMonthGrid& grid, int left, int top, int step) {
  // Cells count from 1, row by row: cell 9 lands in the second column of the second row, at left +
  // 130 and top - step.
  for (int i = 1; i <= 42; ++i) {
    canvas.Font.Color = grid[i].Colour;
    canvas.TextOut(left + kMiniColumn * ((i - 1) % 7), top - step * ((i - 1) / 7), QString::fromStdString(grid[i].Text));
  }
}

}  // namespace

ThreeMonthNumbers ThreeMonthNumbersOf(ThreeMonthLayout layout, const PageFrame& frame, int printDpi) {
  const int x0 = frame.x0;
  const int y0 = frame.y0;
  // At 300 dpi the small grids start at 2220 with a step of 60, at 360 dpi at 2250 with 90. The
  // WithView layout uses neither value.
  const int miniTop = printDpi == 360 ? y0 - 2250 : y0 - 2220;
  const int miniStep = printDpi == 300 ? 60 : 90;
  switch (layout) {
    case ThreeMonthLayout::NoView:
      return {.fontResolution = 300, .picture = std::nullopt, .titleY = y0, .gridTop = y0 - 270,
              .ruleColour = kBlack, .ruleWidth = 1, .redden = true, .miniTop = miniTop, .miniStep = miniStep,
              .miniHeaderY = y0 - 2160, .captionY = y0 - 2080};
    case ThreeMonthLayout::WithViewB:
      return {.fontResolution = printDpi, .picture = PageBox{x0, y0 - 270, x0 + 1905, y0 - 2040}, .titleY = y0 + 35,
              .gridTop = y0 - 270, .ruleColour = kWhite, .ruleWidth = 3, .redden = true, .miniTop = miniTop,
              .miniStep = miniStep, .miniHeaderY = y0 - 2160, .captionY = y0 - 2070};
    case ThreeMonthLayout::WithView: break;
  }
  return {.fontResolution = printDpi, .picture = PageBox{x0, y0 - 300, x0 + 1905, y0 - 2070}, .titleY = y0,
          .gridTop = y0 - 300, .ruleColour = kWhite, .ruleWidth = 1, .redden = false, .miniTop = y0 - 2300,
          .miniStep = 100, .miniHeaderY = y0 - 2200, .captionY = y0 - 2100};
}

TColor LargeCellColour(TColor cellColour, bool overPicture) {
  // Red and silver survive on every background; a navy cell, for instance, turns white over a
  // picture and black without one.
  if (cellColour == kRed || cellColour == kSilver) return cellColour;
  return overPicture ? kWhite : kBlack;
}

std::array<QString, 2> MiniCalendarCaptions(int month, int year, int calendarViewMode) {
  const std::array<MonthOfYear, 2> months = MiniCalendarMonths(month, year, calendarViewMode);
  return {MonthBlockTitle(months[0].Month, months[0].Year), MonthBlockTitle(months[1].Month, months[1].Year)};
}

PageFrame DrawThreeMonthCalendar(TPreviewPrinter& printer, const CatalogPageChoice& choice, ThreeMonthLayout layout,
                                 PrintInputs& inputs) {
  // OpenPage needs the resolution before a frame exists, so the numbers are taken twice: here with
  // an empty frame for the resolution alone, then with the real one for the positions.
  const int resolution = ThreeMonthNumbersOf(layout, {}, choice.printDpi).fontResolution;
  const PageFrame frame = OpenPage(printer, choice.title, 36, resolution);
  const ThreeMonthNumbers n = ThreeMonthNumbersOf(layout, frame, choice.printDpi);
  const int x0 = frame.x0;
  PageCanvas& canvas = printer.Canvas();
  // The picture goes down first, since later drawing would otherwise be covered by it.
  if (n.picture) StretchPicture(canvas, *n.picture, inputs.MonthPicture);

  PlaceTitle(canvas, frame, MonthBlockTitle(inputs.ChosenMonth, inputs.ChosenYear), 2050, x0 - 65, n.titleY);

  const int top = n.gridTop;
  DrawGridRules(canvas, {x0, top, x0 + 1904, kRowHeight, kCellWidth, n.ruleColour, n.ruleWidth});

  canvas.Font.SetSize(18);
  canvas.Font.Color = kNavy;
  DrawWeekdayHeadings(canvas, x0 + 60, top + 95, kCellWidth, inputs.SundayFirst);

  canvas.Font.SetSize(16);
  // This must come before the loop, because LargeCellColour keeps the red it finds in the cells.
  if (n.redden) ReddenWeekendColumns(inputs.PrintMonthGrid, inputs.SundayFirst);
  for (int i = 1; i <= 42; ++i) {
    const calendar::TDayCellRec& cell = inputs.PrintMonthGrid[i];
    canvas.Font.Color = LargeCellColour(cell.Colour, n.picture.has_value());
    canvas.TextOut(x0 + 15 + kCellWidth * ((i - 1) % 7), top - kRowHeight * ((i - 1) / 7),
                   QString::fromStdString(cell.Text));
  }

  DrawMiniCells(canvas, inputs.MiniGrid1, x0 + kMiniLeft, n.miniTop, n.miniStep);
  DrawMiniCells(canvas, inputs.MiniGrid2, x0 + kMiniRight, n.miniTop, n.miniStep);

  // The small cells leave the font in the colour of their last cell, so the headings set their
  // own.
  canvas.Font.Color = kNavy;
  DrawWeekdayHeadings(canvas, x0 + kMiniLeft, n.miniHeaderY, kMiniColumn, inputs.SundayFirst);
  DrawWeekdayHeadings(canvas, x0 + kMiniRight, n.miniHeaderY, kMiniColumn, inputs.SundayFirst);

  canvas.Font.Color = kBlack;
  const std::array<QString, 2> captions =
      MiniCalendarCaptions(inputs.ChosenMonth, inputs.ChosenYear, inputs.CalendarViewMode);
  canvas.TextOut(x0 + kMiniLeft, n.captionY, captions[0]);
  canvas.TextOut(x0 + kMiniRight, n.captionY, captions[1]);
  return frame;
}

}  // namespace printing
