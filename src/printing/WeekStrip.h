#pragma once
// The strip of 37 day rows that the printed diary and the year planner share. Its rows always
// begin on a Monday (rows 1, 8, 15, 22, 29 and 36; row 37 is a Tuesday), so a weekday lies on
// the same row in every month: day d of a month whose 1st falls on weekday G (0 = Monday) is
// on row G + d, and G + days never exceeds 37. Above the day rows is one row for the month
// names; 39 rules close the 38 rows.
//
// Every y here is relative to the page's top edge y0 (negative: down the page).
#include <QImage>
#include <array>

#include "printing/PageCanvas.h"

namespace printing {

inline constexpr int kStripRows = 37;
inline constexpr int kStripRules = 39;

// The numbers of a strip in one of the two layouts.
struct StripNumbers {
  int pitch;        // between rows
  int gridTop;      // rule 1: the top of the month-name row
  int firstRowTop;  // rule 2: the top of day row 1
  int monthNameY;
  // The weekday labels: the top of the first week's labels, each weekday's offset below it
  // (Monday first), and the offsets of rows 36 and 37 on the left and on the right side.
  int labelBlockTop;
  std::array<int, 7> labelOffsets;
  std::array<int, 2> lastLeftOffsets;
  std::array<int, 2> lastRightOffsets;
  // The weekend bands of the first week: Saturday from saturdayTop to sundayTop, Sunday from
  // there to sundayBottom; each later week is seven rows lower.
  int saturdayTop;
  int sundayTop;
  int sundayBottom;

  int WeekStep() const { return 7 * pitch; }
  int GridBottom() const { return gridTop - (kStripRules - 1) * pitch; }
  int RowTop(int row) const { return firstRowTop - pitch * (row - 1); }
  int RuleY(int rule) const { return gridTop - pitch * (rule - 1); }
};

// The strips of the 300 and 360 dpi layouts (the diary's and the planner's differ only in
// where the first week's labels stand and in the offsets of rows 36 and 37 at 300).
StripNumbers StripAt300(int labelBlockTop, std::array<int, 2> lastLeftOffsets, std::array<int, 2> lastRightOffsets);
StripNumbers StripAt360();

// The row of day d of a month whose 1st falls on weekday G (0 = Monday).
constexpr int StripRowOfDay(int weekdayOfFirst, int day) { return weekdayOfFirst + day; }
// The weekday of a row: 0 = Monday .. 6 = Sunday.
constexpr int StripRowWeekday(int row) { return (row - 1) % 7; }

// The Saturday and Sunday bands of the five full weeks, from left to right. The brush is left
// in the Sunday colour.
void DrawWeekendBands(PageCanvas& canvas, const StripNumbers& n, int y0, int left, int right, TColor saturday,
                      TColor sunday);
// The two-letter weekday of every row at leftX and at rightX, in the canvas's font.
void DrawStripLabels(PageCanvas& canvas, const StripNumbers& n, int y0, int leftX, int rightX);
// The 39 rules from left to right, black; the rules under the 7th, 14th, 21st, 28th and 35th
// day rows are drawn three times (a unit above, on and below their place).
void DrawStripRules(PageCanvas& canvas, const StripNumbers& n, int y0, int left, int right);
// A vertical line from top to bottom.
void DrawVertical(PageCanvas& canvas, int x, int top, int bottom);

// Fills rows `first` to `last` (nothing when last < first) from left to right, each from its
// top (firstTop - pitch * (row - 1)) one pitch down, with the blank-row pattern (solid black
// when it is null); the brush is white afterwards.
void FillBlankRows(PageCanvas& canvas, const QImage& pattern, int firstTop, int pitch, int first, int last, int left,
                   int right);

}  // namespace printing
