#pragma once
// The year planner: one page on which 1 to 12 consecutive months stand side by side as columns
// of the 37-row week strip (WeekStrip.h), from a first month and year, with the weekday of
// each row at both sides, shaded weekends when asked and patterned blank rows.
#include <QString>

#include "printing/PageModel.h"
#include "printing/PrintInputs.h"
#include "printing/WeekStrip.h"

namespace printing {

// The months of a planner, and the page they give.
struct PlannerMonths {
  int firstMonth = 1;  // 1..12
  int firstYear = 2000;
  int count = 12;      // 1..12
};
// The months the Catalog tab chooses: the month list's item + 1 and the count list's item + 1,
// each kept to 1..12 (an empty list gives the first item), from the year spinner's year.
PlannerMonths PlannerMonthsOf(const CatalogPageChoice& choice, int spinnerYear);

// The width of a month column: 1800 div the number of months.
int PlannerColumnWidth(int count);
// The planner runs into the next year when first month + count > 13.
bool PlannerCrossesYear(const PlannerMonths& months);
// "Planner 2026", or "Planner 2026 - 2027" when the planner runs into the next year.
QString PlannerTitle(const PlannerMonths& months);
// The month and year of column c (1..count).
MonthOfYear PlannerColumnMonth(const PlannerMonths& months, int column);
// The day numbers' size: 8 for 1 to 4 months, 7 for 5 to 8, 6 for 9 to 12.
int PlannerDaySize(int count);

// Whether the planner shades its weekends and fills its blank rows with the first brush
// picture: Shift at Generate on the 300-dpi layout, Shift NOT held on the 360-dpi one.
bool PlannerShift(const CatalogPageChoice& choice);

struct PlannerNumbers {
  StripNumbers strip;
  int leftLabelX;
  int rightLabelX;
  int firstDayY;  // the day number of row 1; each row one pitch lower
  TColor sundayBand;
  bool earlyVerticals;  // the vertical lines are drawn before the month names as well
  int titleY;
};
PlannerNumbers PlannerNumbersOf(int printDpi);

// Draws the page from the page opening on (the caller closes it). The blank rows are filled
// with inputs.BlankFill.
PageFrame DrawYearPlanner(TPreviewPrinter& printer, const CatalogPageChoice& choice, const PrintInputs& inputs);

}  // namespace printing
