#pragma once
// Pieces the printed month calendars share: a picture stretched into a box, the rules of a
// ruled month grid, a row of weekday headings, a moon phase in a day cell and the two-column
// event list. Page units and axes: PageRecord.h.
#include <QImage>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "calendar/MonthGrid.h"
#include "printing/PageCanvas.h"
#include "printing/PrintInputs.h"

namespace printing {

// A rectangle by its edges (top above bottom: top > bottom).
struct PageBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const PageBox&) const = default;
};
void StretchPicture(PageCanvas& canvas, const PageBox& box, const QImage& picture);

// The rules of a grid of 6 rows and 7 columns whose top-left corner is (left, top): seven
// horizontal rules from left to right, then eight vertical ones from top down six rows. A
// width of 3 draws each rule three times, a unit either side of it (horizontal: y, y - 1,
// y + 1; vertical: x, x + 1, x - 1).
struct GridRules {
  int left = 0;
  int top = 0;
  int right = 0;
  int rowHeight = 0;
  int columnStep = 272;
  TColor colour = kBlack;
  int width = 1;
};
void DrawGridRules(PageCanvas& canvas, const GridRules& rules);

// The integer value of a cell's text; 0 when it is not a number.
int CellValue(const std::string& text);

// The phase a day cell of month/year shows: the first of the first five phases that falls on
// the cell's day, for a cell that is not silver; null when none does.
inline constexpr int kPhasesMatched = 5;
const PrintedPhase* PhaseOfCell(const std::vector<PrintedPhase>& phases, const calendar::TDayCellRec& cell, int month,
                                int year);
// Where a phase goes in a day cell, from the point of the cell's text: the time's top-left
// corner at (x + 65, y + timeDy), the icon's lower edge at y + iconDy.
struct PhaseMarkPlace {
  int timeDy = -162;
  int iconDy = -205;
};
// The phase in the cell whose text stands at (x, y): its time in 8-point navy and its icon,
// unscaled, x .. x + width wide. Restores neither font size nor colour.
void DrawPhaseInCell(PageCanvas& canvas, int x, int y, const PrintedPhase& phase, const std::array<QImage, 4>& icons,
                     const PhaseMarkPlace& place = {});

// The texts of one event-list row and their offsets from the row's left edge: the weekday,
// then the day and the month, or ">" and the year for an event of another year, then the name.
// Empty texts are left out.
struct EventRowText {
  int dx;
  QString text;
};
inline constexpr int kEventNameOffset = 285;
std::vector<EventRowText> EventRowTexts(const TEventListRec& row);
// A text cut at a character to fit `width` page units in the canvas's font.
QString CutToWidth(const PageCanvas& canvas, const QString& text, int width);

// The event list in the canvas's font: rows 1 to 25 from (x0, top) down by `rowStep`, rows 26
// to 50 from (x0 + 1000, top). A name is printed whole, smaller when it would run past where
// its column ends: the right-hand column for the left one, `rightEdge` for the right one.
// Empty rows print nothing.
inline constexpr int kEventColumnRows = 25;
inline constexpr int kEventRightColumn = 1000;
void DrawEventList(PageCanvas& canvas, const std::vector<TEventListRec>& rows, int x0, int top, int rowStep,
                   int rightEdge);

}  // namespace printing
