#pragma once
// The month gazette: one page that gives every day of the shown month a block of its own, with
// the day's number in large type, its weekday, the names of its events and an icon for each
// principal moon phase; days 1 to 16 fill the left column, 17 to the end the right one. Two
// narrow strips list the days of the previous and the next month. The title is always bold,
// upright and centred.
//
// Three kinds: the plain gazette at 300 or 360 dpi; the same at 360 with empty blocks (no
// events) to write in; and the same at 360 with the day's diary text in place of the events.
#include <QString>
#include <QStringList>
#include <vector>

#include "printing/PageModel.h"
#include "printing/PrintInputs.h"

namespace printing {

enum class GazetteContent { Events, Blank, Diary };

// The layout numbers of the two resolutions (y relative to y0).
struct GazetteNumbers {
  int rowPitch;        // r: the strips' rows
  int blockHeight;     // b = 2r: the day blocks
  int gridBottom;      // 32 strip rows (16 blocks) below y0 - 190
  int titleY;
  int titleBoxTop;
  int weekendFillDepth;  // below a strip row's text top
  int firstNumberY;      // of days 1 and 17
  int firstNameYLeft;
  int firstNameYRight;
  int rightNameSize;     // the weekday names of the right column (the left ones are 14)
  int eventDropLeft;     // below the name y
  int eventDropRight;
  int iconDrop;          // the icon's lower edge below the name y
};
GazetteNumbers GazetteNumbersOf(int printDpi);

// The three columns' left and right edges, relative to x0: the previous month's strip, the two
// block columns and the next month's strip.
inline constexpr int kGazettePreviousStrip[2] = {0, 200};
inline constexpr int kGazetteLeftBlocks[2] = {230, 955};
inline constexpr int kGazetteRightBlocks[2] = {985, 1710};
inline constexpr int kGazetteNextStrip[2] = {1740, 1940};

// The abbreviated month name upper-cased letter by letter (a to z only), as the strips' heads
// read: "DEC".
QString StripHeading(int month);

// The names of the events of day/month in the event list, in list order (rows with an empty
// name left out).
QStringList EventsOfDay(const std::vector<TEventListRec>& rows, int day, int month);

// The events of a day as its block stacks them in `lines` lines: all names when they fit,
// else the first `lines` names with " +n" after the last for the n names left out.
struct EventStack {
  QStringList names;
  int more = 0;
  QString Suffix() const { return more > 0 ? QStringLiteral(" +%1").arg(more) : QString(); }
};
EventStack StackEvents(const QStringList& names, int lines);

// Draws the page from the page opening on (the caller closes it). The plain gazette takes the
// choice's resolution; the other two are always drawn at 360.
PageFrame DrawMonthGazette(TPreviewPrinter& printer, const CatalogPageChoice& choice, GazetteContent content,
                           const PrintInputs& inputs);

}  // namespace printing
