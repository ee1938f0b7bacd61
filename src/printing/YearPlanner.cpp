/*
 * Turns the chosen first month, year and month count into a page of equal columns on the shared
 * week strip. The small functions settle the months, the column width, the text sizes and the
 * layout's numbers, and DrawYearPlanner combines them. It paints from back to front: weekend
 * bands, month names and weekday labels, then each column's blank rows and day numbers, and last
 * the rules and the title. The rules have to follow the columns because the blank-row fills run
 * over them.
 */
#include "printing/YearPlanner.h"

#include <algorithm>

#include "calendar/CalendarRules.h"
#include "calendartexts/LocaleTexts.h"
#include "printing/PreviewPrinter.h"

namespace printing {

// The clamp also absorbs a list without a selection: index -1 becomes 0 and then 1, giving January
// or a single month.
PlannerMonths PlannerMonthsOf(const CatalogPageChoice& choice, int spinnerYear) {
  return {std::clamp(choice.monthIndex + 1, 1, 12), spinnerYear, std::clamp(choice.countIndex + 1, 1, 12)};
}

// The division drops the remainder, so the columns may end short of the 1800 units: 7 months give
// 257 each, 1799 in all, and 11 give 163 each, 1793 in all. The clamp also rules out division by
// zero.
int PlannerColumnWidth(int count) { return 1800 / std::clamp(count, 1, 12); }

// The last month is firstMonth + count - 1, so January with 12 months gives 13 and stays in its
// year, while February with 12 gives 14 and ends in the next January. With both values at most 12,
// a planner touches no more than two years.
bool PlannerCrossesYear(const PlannerMonths& months) { return months.firstMonth + months.count > 13; }

QString PlannerTitle(const PlannerMonths& months) {
  QString title = QStringLiteral("Planner ") + QString::number(months.firstYear);
  if (PlannerCrossesYear(months)) title += QStringLiteral(" - ") + QString::number(months.firstYear + 1);
  return title;
}

MonthOfYear PlannerColumnMonth(const PlannerMonths& months, int column) {
  return MonthAfter(months.firstMonth, months.firstYear, column - 1);
}

int PlannerDaySize(int count) { return count <= 4 ? 8 : count <= 8 ? 7 : 6; }

// The two layouts read the key in opposite senses. DrawYearPlanner uses the answer for the weekend
// bands alone; the blank rows take inputs.BlankFill either way.
bool PlannerShift(const CatalogPageChoice& choice) {
  return choice.printDpi == 360 ? !choice.generateShift : choice.generateShift;
}

// Any resolution other than 360 gets the 300 layout, the same split as in PlannerShift, so the two
// tests must change together.
PlannerNumbers PlannerNumbersOf(int printDpi) {
  if (printDpi == 360)
    return {.strip = StripAt360(), .leftLabelX = 10, .rightLabelX = 1896, .firstDayY = -275, .sundayBand = kSilver,
            .earlyVerticals = true, .titleY = 0};
  return {.strip = StripAt300(-242, {1, 64}, {1, 64}), .leftLabelX = 14, .rightLabelX = 1900, .firstDayY = -257,
          .sundayBand = kGray, .earlyVerticals = false, .titleY = -25};
}

namespace {

// Offsets from x0: the label columns lie outside kMonthsLeft and kMonthsRight, whose distance is
// the 1800 units that PlannerColumnWidth divides.
constexpr int kMonthsLeft = 85;
constexpr int kMonthsRight = 1885;
constexpr int kRulesRight = 1975;

void DrawVerticals(PageCanvas& canvas, const StripNumbers& n, int x0, int y0, int count, int width) {
  canvas.Pen.Color = kBlack;
  canvas.Pen.Width = 1;
  const int top = y0 + n.gridTop;
  const int bottom = y0 + n.GridBottom();
  DrawVertical(canvas, x0, top, bottom);
  DrawVertical(canvas, x0 + kMonthsLeft, top, bottom);
  for (int c = 1; c <= count; ++c) DrawVertical(canvas, x0 + kMonthsLeft + c * width, top, bottom);
  DrawVertical(canvas, x0 + kRulesRight, top, bottom);
}

}  // namespace

PageFrame DrawYearPlanner(TPreviewPrinter& printer, const CatalogPageChoice& choice, const PrintInputs& inputs) {
  const PageFrame frame = OpenPage(printer, choice.title, 24, choice.printDpi);
  PageCanvas& canvas = printer.Canvas();
  const int x0 = frame.x0;
  const int y0 = frame.y0;
  const PlannerNumbers numbers = PlannerNumbersOf(choice.printDpi);
  const StripNumbers& n = numbers.strip;
  const PlannerMonths months = PlannerMonthsOf(choice, inputs.SpinnerYear);
  const int width = PlannerColumnWidth(months.count);

  if (PlannerShift(choice))
    DrawWeekendBands(canvas, n, y0, x0 + kMonthsLeft, x0 + kMonthsRight, kSilver, numbers.sundayBand);
  // The bands leave the brush in the Sunday colour and are skipped when PlannerShift is false, so
  // the brush is set here for both cases.
  canvas.SetBrushColor(kWhite);
  if (numbers.earlyVerticals) DrawVerticals(canvas, n, x0, y0, months.count, width);

  canvas.Font.SetSize(10);
  canvas.Font.Color = kNavy;
  // Each name starts 55 units left of its column's middle, whatever the width: with 12 months
  // column 1 runs from 85 to 235, its middle is 160 and the text starts at 105.
  for (int c = 1; c <= months.count; ++c)
    canvas.TextOut(x0 + 30 + (c - 1) * width + width / 2, y0 + n.monthNameY,
                   calendar::ShortMonthName(PlannerColumnMonth(months, c).Month));

  // Only the size changes, so the weekday labels keep the navy of the month names.
  canvas.Font.SetSize(9);
  DrawStripLabels(canvas, n, y0, x0 + numbers.leftLabelX, x0 + numbers.rightLabelX);

  canvas.Font.SetSize(PlannerDaySize(months.count));
  canvas.Font.Color = TableColour(inputs.ColourTable, choice.colourIndex);
  for (int c = 1; c <= months.count; ++c) {
    const MonthOfYear m = PlannerColumnMonth(months, c);
    // The weekday of the 1st is also the number of blank rows above it. For a Wednesday (2) and 30
    // days, rows 1 and 2 are blank, the days take rows 3 to 32, and rows 33 to 37 are blank again.
    const int first = calendar::WeekdayOfFirstOfMonth(inputs.Calendar, m.Month, m.Year,
                                                      calendar::WeekdayOfJan1(inputs.Calendar, m.Year));
    const int days = calendar::DaysInMonthWithReform(inputs.Calendar, m.Month, m.Year);
    // A blank row covers its column's right rule by one unit; the rules are drawn afterwards.
    const int left = x0 + kMonthsLeft + (c - 1) * width + 1;
    const int right = x0 + kMonthsLeft + c * width + 1;
    FillBlankRows(canvas, inputs.BlankFill, y0 + n.firstRowTop, n.pitch, 1, first, left, right);
    for (int day = 1; day <= days; ++day)
      canvas.TextOut(x0 + 90 + (c - 1) * width, y0 + numbers.firstDayY - n.pitch * (StripRowOfDay(first, day) - 1),
                     QString::number(day));
    FillBlankRows(canvas, inputs.BlankFill, y0 + n.firstRowTop, n.pitch, StripRowOfDay(first, days) + 1, kStripRows,
                  left, right);
  }

  canvas.SetBrushColor(kWhite);
  // Needed even when earlyVerticals has drawn these lines already, since the blank rows have
  // covered parts of them since.
  DrawVerticals(canvas, n, x0, y0, months.count, width);
  DrawStripRules(canvas, n, y0, x0, x0 + kRulesRight);

  canvas.Font.SetSize(24);
  canvas.Font.Color = kBlack;
  PlaceTitle(canvas, frame, PlannerTitle(months), 2100, x0 - 65, y0 + numbers.titleY);
  return frame;
}

}  // namespace printing
