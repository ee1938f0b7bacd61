#pragma once
// The pages of month blocks that cover one, two or three years, and the perpetual calendar:
//   ThreeYearRows      the year before, the shown year and the year after: 36 blocks, three
//                      side by side, a rule between the years;
//   TwoYearRows        the shown year and the next: 24 blocks, a rule between them;
//   YearWithPicture    the year's title, the month picture, 12 blocks in four rows of three;
//   YearWithEvents     the centred year title, 12 blocks, the scheme and the year's events;
//   ThreeYearColumns   the three years side by side, one column of twelve blocks each (half
//                      rows), a rule between the columns.
#include <optional>
#include <vector>

#include "printing/PageModel.h"
#include "printing/PrintInputs.h"

namespace printing {

enum class YearBlockLayout { ThreeYearRows, TwoYearRows, YearWithPicture, YearWithEvents };

// The numbers in which the month-block pages differ (page units, from the frame's x0 and y0).
struct YearBlockNumbers {
  int firstYearOffset;  // the first year is ChosenYear + this
  int blocks;           // 36, 24 or 12; three to a row
  int fontSize;
  int rowHeight;        // H: between a title, the heading and each cell row
  std::optional<int> titleY;  // the year title's top (28 points); none: no title
  bool titleAlwaysCentred;
  int firstTop;         // the first block's title
  int yearGap;          // below a year's last row of blocks, before its rule
  std::vector<int> ruleYs;  // the rules between the years, from x0 to x0 + ruleEnd
  int ruleEnd;
};
YearBlockNumbers YearBlockNumbersOf(YearBlockLayout layout, const PageFrame& frame, int printDpi);

// Draws a month-block page from the page opening on (the caller closes it).
PageFrame DrawYearBlockCalendar(TPreviewPrinter& printer, const CatalogPageChoice& choice, YearBlockLayout layout,
                                const PrintInputs& inputs);

// The three years as three columns of half-row blocks.
PageFrame DrawThreeYearColumns(TPreviewPrinter& printer, const CatalogPageChoice& choice, const PrintInputs& inputs);

}  // namespace printing
