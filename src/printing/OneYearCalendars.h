#pragma once
// The one-year calendar: one A4 page with the year as title and the twelve months as month
// blocks in six rows of two, each with its weekday heading and the ISO week numbers of its rows.
// Three layouts: the 300-dpi one, the wider 360-dpi one, and the old-style (Julian) calendar
// of the old-style view's year, whose changeover year prints without its dropped days.
#include "printing/PageModel.h"
#include "printing/PrintInputs.h"

namespace printing {

enum class OneYearLayout { At300, At360, OldStyle };

// The numbers of a layout (page units).
struct OneYearNumbers {
  int rowHeight;        // h: 48 at 300 dpi, else 50
  int firstTitleBelow;  // the first month title lies this far below y0
  int titleGap;         // g1: from a month title down to its weekday heading
  int cellGap;          // g2: added above the first cell row
  int pairGap;          // g3: below a pair of months
};
OneYearNumbers OneYearNumbersOf(OneYearLayout layout, int printDpi);

// The 300-dpi layout when PrintDPI is 300, else the 360 one.
OneYearLayout OneYearLayoutFor(int printDpi);

// Draws the page, from the page opening on (the caller closes it); returns the page opening's
// frame. The year is ChosenYear, or JulianYear for the old-style layout, whose title reads
// "Year <n>", always bold and centred, with the month grids of the old-style view under the
// reform of inputs.Calendar.
PageFrame DrawOneYearCalendar(TPreviewPrinter& printer, const CatalogPageChoice& choice, OneYearLayout layout,
                              const PrintInputs& inputs);

}  // namespace printing
