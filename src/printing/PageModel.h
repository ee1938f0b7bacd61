#pragma once
// What every printed calendar shares: the page opening (units, font resolution, title font,
// margins), the title placement, the month block, the month grid of the printed calendars and
// the page closing. A generator is
//
//   RunGenerator(printer, closing, [&] {
//     const PageFrame frame = OpenPage(printer, choice, titleSize, resolution);
//     PageCanvas& canvas = printer.Canvas();
//     PlaceTitle(canvas, frame, title, 2100, 0);
//     ... its own drawing, month blocks through DrawMonthBlock ...
//   });
//
// Page units: PageRecord.h (0.1 mm, y up, texts by their top-left corner; the layouts assume an
// A4 page of 2100 x about 2970 units).
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "calendar/MonthGrid.h"
#include "printing/PageCanvas.h"

namespace platform {
class Dialogs;
}

namespace printing {

class TPreviewPrinter;
class TextMeasurer;

// The font resolution of the printed calendars: 360 stays 360, any other stored value is 300.
int EffectivePrintDpi(int stored);

// A margin as typed in centimetres ('.' as the decimal point). A text that is not a number, or
// a margin outside 0 to 21 cm, reads as the usual 0.75.
inline constexpr double kDefaultMarginCm = 0.75;
double MarginCentimetres(const QString& text);
// The margin a text gives when it is a number of centimetres from 0 to 21; none otherwise.
std::optional<double> MarginValue(const QString& text);
// A margin in page units: the whole part of centimetres x 100 (1.999 gives 199).
int MarginUnits(double centimetres);

// What the page opening reads from the Catalog tab.
struct CatalogTitleChoice {
  QString listFontName = QStringLiteral("Arial");  // the selected item of the font list
  QString boxFontName;                            // the font box's name; empty keeps the list's
  bool italic = false;                            // the italic button is down
  bool centred = true;                            // the centring button is down
  QString xOffsetText = QStringLiteral("0.75");   // the margins, in centimetres
  QString yOffsetText = QStringLiteral("0.75");
};

// What a generator reads of the Catalog tab: the title font and margins, the resolution, the
// Shift key at Generate and the tab's lists.
struct CatalogPageChoice {
  CatalogTitleChoice title;
  int printDpi = 300;          // 300, or 360 (EffectivePrintDpi)
  bool generateShift = false;  // Shift was held at Generate
  int colourIndex = -1;        // the colour list's item (the colour table's index)
  int monthIndex = 0;          // the month list's item: January is 0
  int countIndex = 0;          // the count list's item
};

// The page a generator draws on, as the page opening leaves it.
struct PageFrame {
  int x0 = 75;    // the left edge
  int y0 = -75;   // the top edge (negative: below the printable area's top)
  double xOffsetCm = kDefaultMarginCm;
  double yOffsetCm = kDefaultMarginCm;
  bool centred = true;
};

// The page opening: begins the document, sets the canvas font's resolution (before any size),
// then the title font (the list's name, replaced by the box's when that is not empty; bold,
// italic when asked) at `titleSize` points, and reads the margins.
PageFrame OpenPage(TPreviewPrinter& printer, const CatalogTitleChoice& choice, int titleSize, int fontResolution);

// The title's left edge: centred in `centringWidth` and moved by `shift` when the title is
// centred ((W - width) div 2 + S), else the left edge x0.
int TitleX(const PageFrame& frame, int textWidth, int centringWidth, int shift);
// Draws the title in the canvas's font at TitleX and at `y` (the top edge y0 when not given).
void PlaceTitle(PageCanvas& canvas, const PageFrame& frame, const QString& title, int centringWidth, int shift,
                std::optional<int> y = std::nullopt);

// The month grid of the printed calendars: the last days of the previous month in silver
// (w + 1 cells for Sunday-first weeks, w for Monday-first, w the weekday of the 1st counted
// from Monday), the days of the month in black or, on Saturdays and Sundays, red, then the next
// month's days in silver up to 42 cells. The week numbers are the ISO weeks of the rows of the
// Monday-first grid, whatever the week start. Month lengths and weekdays follow `mode`.
void GenerateCalendar(calendar::CalendarMode mode, int month, int year, bool sundayFirst, calendar::TMonthGrid& grid,
                      calendar::TWeekNumbers& weeks);

// The two-letter weekday headings in column order.
QStringList WeekdayHeadings(bool sundayFirst);
// The seven headings at (x + step * k, y) in the canvas's font, each made smaller where the
// step leaves it too little room or where rows `pitch` apart (0: no limit) are too close for it.
void DrawWeekdayHeadings(PageCanvas& canvas, int x, int y, int step, bool sundayFirst, int pitch = 0);
// "June 2008": the month's full name, a blank, the year.
QString MonthBlockTitle(int month, int year);

// A generator's own numbers for its month blocks.
struct MonthBlockStyle {
  int columnStep = 105;  // between day columns and between headings
  int rowHeight = 48;    // between cell rows (h)
  int titleGap = 51;     // from the month title down to the weekday heading (g1)
  int cellGap = 3;       // added below the heading's row before the first cell row (g2)
  // Where the week number "(n)" goes, right of the block's left edge; none: no week numbers.
  std::optional<int> weekNumberX = 735;
};

// The month block at (x, y), the top-left of its title: the title in black, the weekday
// heading in navy titleGap lower, then the 42 cells row by row in their own colours, with the
// row's week number in navy after each seventh cell. Returns the y below the last row.
int DrawMonthBlock(PageCanvas& canvas, int x, int y, const QString& title, const calendar::TMonthGrid& grid,
                   const calendar::TWeekNumbers& weeks, bool sundayFirst, const MonthBlockStyle& style);

// A page whose drawing reaches past the right or the bottom edge of its frame (the printable
// area) is made uniformly smaller, about the frame's top-left corner, until it fits: the 360 dpi
// layouts, or wide margins, can need more than an A4 printer prints. Texts count by their
// character cells in `measurer`.
void FitPageToFrame(PageRecord& page, const TextMeasurer& measurer);

// The page closing, and what it needs.
struct PageClosing {
  bool directPrint = false;    // print at once instead of previewing
  bool alwaysPreview = false;  // the generators that never print directly
  platform::Dialogs* dialogs = nullptr;
};

inline constexpr char16_t kNoPrinterMessage[] =
    u"There is no default printer currently selected!\rYou must install one before using this feature.";

// Ends the document, then prints it (a failure shows the no-printer warning) or previews it.
void ClosePage(TPreviewPrinter& printer, const PageClosing& closing);

// Runs a generator's drawing, fits its page to the frame, then always the page closing: a
// drawing that fails still shows (or prints) what it drew so far, and then a message that says
// what went wrong.
void RunGenerator(TPreviewPrinter& printer, const PageClosing& closing, const std::function<void()>& draw);

}  // namespace printing
