#pragma once
// The one-month calendars of the shown month, one portrait page each:
//   WithEvents          a ruled month grid with the moon phases in the day cells, the event
//                       scheme's name and the year's events in two columns;
//   WithEventsAndView   the month picture filling the grid, white rules and white day numbers,
//                       the scheme's name and the events;
//   PictureAboveGrid    the month picture at the top, the title under it, a ruled grid with
//                       the moon phases;
//   WithView            the title, the month picture, large weekday letters and day numbers.
#include <optional>

#include "printing/GridDrawing.h"
#include "printing/PageModel.h"
#include "printing/PrintInputs.h"

namespace printing {

enum class OneMonthLayout { WithEvents, WithEventsAndView, PictureAboveGrid };

// The numbers in which the three ruled-grid layouts differ (page units, from the frame's x0
// and y0).
struct OneMonthNumbers {
  std::optional<PageBox> picture;  // the month picture is stretched into it
  int titleSize;
  int titleYUp;    // the title's height when it is not centred
  int titleYDown;  // ... and when it is
  int gridTop;     // T
  TColor ruleColour;
  int ruleWidth;   // 1, or 3: each rule drawn three times a unit apart
  int headerX;
  int headerStep;
  int headerY;
  bool whiteDays;  // black day numbers print white (over the picture)
  bool phases;
  std::optional<int> schemeY;  // none: no scheme line and no event list
  int listY;
};
OneMonthNumbers OneMonthNumbersOf(OneMonthLayout layout, const PageFrame& frame, int printDpi);

// The row step of the event list: 38 at 300 dpi, else 45.
int EventListRowStep(int printDpi);

// Draws a ruled-grid page from the page opening on (the caller closes it). The day colours of
// inputs.PrintMonthGrid are normalised in place. Phases come from inputs.Phases for the shown
// month; a cell shows the first of the month's first five phases that falls on its day
// (never a silver cell).
PageFrame DrawOneMonthCalendar(TPreviewPrinter& printer, const CatalogPageChoice& choice, OneMonthLayout layout,
                               PrintInputs& inputs);
// The title, the picture and the day numbers and weekday letters in large type, no rules.
PageFrame DrawOneMonthWithView(TPreviewPrinter& printer, const CatalogPageChoice& choice, PrintInputs& inputs);

}  // namespace printing
