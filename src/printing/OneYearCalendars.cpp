/*
 * Prints twelve month blocks in pairs under a year title. OneYearNumbersOf supplies the spacing,
 * and DrawOneYearCalendar passes it on to DrawMonthBlock through the block style, moving x and y
 * between the left and right columns. The old-style layout shares this path but takes another
 * year, title and source for its month grids.
 */
#include "printing/OneYearCalendars.h"

#include "printing/PreviewPrinter.h"

namespace printing {

namespace {

constexpr int kTitleSize = 24;
constexpr int kCellSize = 12;
constexpr int kRightColumn = 1010;

}  // namespace

OneYearLayout OneYearLayoutFor(int printDpi) { return printDpi == 300 ? OneYearLayout::At300 : OneYearLayout::At360; }

OneYearNumbers OneYearNumbersOf(OneYearLayout layout, int printDpi) {
  const int h = printDpi == 300 ? 48 : 50;
  switch (layout) {
    case OneYearLayout::At300: return {h, 130, h + 3, 3, 20};
    case OneYearLayout::At360: return {h, 175, h + 6, 6, 30};
    case OneYearLayout::OldStyle: break;
  }
  // The old-style layout takes the 360 layout's distances without its extra gaps. Its row height
  // still follows the resolution, so at 300 dpi it is 48 with 175 above the first title.
  return {h, 175, h, 0, 30};
}

PageFrame DrawOneYearCalendar(TPreviewPrinter& printer, const CatalogPageChoice& choice, OneYearLayout layout,
                              const PrintInputs& inputs) {
  const bool oldStyle = layout == OneYearLayout::OldStyle;
  const int year = oldStyle ? inputs.JulianYear : inputs.ChosenYear;
  const OneYearNumbers n = OneYearNumbersOf(layout, choice.printDpi);

  // A copy, because the choice is const; it has to be changed before the page is opened, since the
  // frame returned there steers the title's placing.
  CatalogTitleChoice title = choice.title;
  if (oldStyle) {
    // The old-style calendar's title is always bold, upright and centred.
    title.italic = false;
    title.centred = true;
  }
  const PageFrame frame = OpenPage(printer, title, kTitleSize, choice.printDpi);
  PageCanvas& canvas = printer.Canvas();
  PlaceTitle(canvas, frame, (oldStyle ? QStringLiteral("Year ") : QString()) + QString::number(year), 2100, 0);
  canvas.Font.SetSize(kCellSize);
  canvas.Font.Color = kBlack;

  MonthBlockStyle style;
  style.rowHeight = n.rowHeight;
  style.titleGap = n.titleGap;
  style.cellGap = n.cellGap;
  calendar::TMonthGrid grid;
  calendar::TWeekNumbers weeks;
  int x = frame.x0;
  int y = frame.y0 - n.firstTitleBelow;
  for (int month = 1; month <= 12; ++month) {
    // The old-style grid takes just the 1752 reform setting from the calendar mode, while the
    // other layouts hand over the whole mode.
    if (oldStyle)
      calendar::BuildMonthGrid(inputs.SundayFirst, inputs.Calendar.Reform1752, month, year, grid, weeks);
    else
      GenerateCalendar(inputs.Calendar, month, year, inputs.SundayFirst, grid, weeks);
    y = DrawMonthBlock(canvas, x, y, MonthBlockTitle(month, year), grid, weeks, inputs.SundayFirst, style);
    // Odd months stand on the left, even ones on the right; the gap below a pair is therefore
    // taken off after the even month.
    if (month % 2) {
      // The right-hand block starts 8 rows higher than where the left one ended.
      x = frame.x0 + kRightColumn;
      y += 8 * n.rowHeight;
    } else {
      x = frame.x0;
      y -= n.pairGap;
    }
  }
  return frame;
}

}  // namespace printing
