#pragma once
// The three-month calendar: the shown month as a large ruled grid and, under it, the two mini
// calendars of the calendar view (the month before and the month after, or the two months
// after). Three layouts:
//   NoView      black rules, fonts sized for 300 dpi whatever the printer resolution;
//   WithViewB   the month picture filling the large grid, white rules three units wide, white
//               day numbers;
//   WithView    the same with one-unit rules, a little lower, its own mini-calendar spacing,
//               and no reddening of the weekend columns.
#include <QString>
#include <optional>

#include "printing/GridDrawing.h"
#include "printing/PageModel.h"
#include "printing/PrintInputs.h"

namespace printing {

enum class ThreeMonthLayout { NoView, WithViewB, WithView };

struct ThreeMonthNumbers {
  int fontResolution;
  std::optional<PageBox> picture;
  int titleY;
  int gridTop;  // T
  TColor ruleColour;
  int ruleWidth;
  bool redden;  // the weekend columns of the shown month's grid are reddened (in place)
  int miniTop;
  int miniStep;
  int miniHeaderY;
  int captionY;
};
ThreeMonthNumbers ThreeMonthNumbersOf(ThreeMonthLayout layout, const PageFrame& frame, int printDpi);

// The colour a large-grid cell prints in: red and silver as they are; black and the screen
// marks black on the plain page, white over the picture.
TColor LargeCellColour(TColor cellColour, bool overPicture);

// "December 2007": the captions of the two mini calendars, each with its own month's year.
std::array<QString, 2> MiniCalendarCaptions(int month, int year, int calendarViewMode);

// Draws the page from the page opening on (the caller closes it).
PageFrame DrawThreeMonthCalendar(TPreviewPrinter& printer, const CatalogPageChoice& choice, ThreeMonthLayout layout,
                                 PrintInputs& inputs);

}  // namespace printing
