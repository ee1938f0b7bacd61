/*
 * Holds the measurements of the two layouts and draws the parts of the 37-row strip from them. The
 * band, label and rule routines add the page edge y0 to offsets from StripNumbers, while
 * DrawVertical and FillBlankRows take finished positions. Since y falls down the page, one row
 * lower means subtracting one pitch. The fills cover what lies under them, so bands and blank rows
 * must be drawn before the rules.
 */
#include "printing/WeekStrip.h"

#include "calendartexts/LocaleTexts.h"

namespace printing {

// Saturday is row 6, so its top is -233 - 5 * 63 = -548; the Sunday band stops at -673, one unit
// short of the row's end. The label offsets are not exact multiples of the pitch (126, then 190),
// so they cannot be computed from it.
StripNumbers StripAt300(int labelBlockTop, std::array<int, 2> lastLeftOffsets, std::array<int, 2> lastRightOffsets) {
  return {.pitch = 63,
          .gridTop = -170,
          .firstRowTop = -233,
          .monthNameY = -176,
          .labelBlockTop = labelBlockTop,
          .labelOffsets = {1, 64, 126, 190, 253, 316, 378},
          .lastLeftOffsets = lastLeftOffsets,
          .lastRightOffsets = lastRightOffsets,
          .saturdayTop = -548,
          .sundayTop = -611,
          .sundayBottom = -673};
}

StripNumbers StripAt360() {
  return {.pitch = 70,
          .gridTop = -190,
          .firstRowTop = -260,
          .monthNameY = -195,
          .labelBlockTop = -270,
          .labelOffsets = {0, 70, 140, 210, 280, 350, 420},
          .lastLeftOffsets = {0, 70},
          .lastRightOffsets = {0, 70},
          .saturdayTop = -610,
          .sundayTop = -680,
          .sundayBottom = -749};
}

void DrawWeekendBands(PageCanvas& canvas, const StripNumbers& n, int y0, int left, int right, TColor saturday,
                      TColor sunday) {
  for (int week = 0; week < 5; ++week) {
    // For the fifth week at a pitch of 63 the shift is 4 * 441 = 1764, which puts Saturday at -548
    // - 1764 = -2312, the top of row 34.
    const int dy = y0 - n.WeekStep() * week;
    canvas.SetBrushColor(saturday);
    canvas.FillRect(left, dy + n.saturdayTop, right, dy + n.sundayTop);
    canvas.SetBrushColor(sunday);
    canvas.FillRect(left, dy + n.sundayTop, right, dy + n.sundayBottom);
  }
}

void DrawStripLabels(PageCanvas& canvas, const StripNumbers& n, int y0, int leftX, int rightX) {
  for (int week = 0; week < 5; ++week)
    for (int weekday = 0; weekday < 7; ++weekday) {
      const int y = y0 + n.labelBlockTop - n.WeekStep() * week - n.labelOffsets[static_cast<size_t>(weekday)];
      const QString label = calendar::DayNameTwoLetters(weekday);
      canvas.TextOut(leftX, y, label);
      canvas.TextOut(rightX, y, label);
    }
  // Rows 36 and 37: Monday and Tuesday of a sixth week.
  const int top = y0 + n.labelBlockTop - n.WeekStep() * 5;
  // These two rows have separate offsets for each side, which the shared labelOffsets table could
  // not express.
  for (size_t k = 0; k < 2; ++k) {
    const QString label = calendar::DayNameTwoLetters(static_cast<int>(k));
    canvas.TextOut(leftX, top - n.lastLeftOffsets[k], label);
    canvas.TextOut(rightX, top - n.lastRightOffsets[k], label);
  }
}

void DrawStripRules(PageCanvas& canvas, const StripNumbers& n, int y0, int left, int right) {
  canvas.Pen.Color = kBlack;
  canvas.Pen.Width = 1;
  for (int rule = 1; rule <= kStripRules; ++rule) {
    // Day row r ends at rule r + 2, so row 7 closes at rule 9 and row 35 at rule 37.
    const int y = y0 + n.RuleY(rule);
    // The rules under the 7th, 14th, 21st, 28th and 35th rows close a week.
    const bool weekEnd = rule >= 9 && rule <= 37 && (rule - 9) % 7 == 0;
    for (int dy = weekEnd ? -1 : 0; dy <= (weekEnd ? 1 : 0); ++dy) {
      canvas.MoveTo(left, y + dy);
      canvas.LineTo(right, y + dy);
    }
  }
}

void DrawVertical(PageCanvas& canvas, int x, int top, int bottom) {
  canvas.MoveTo(x, top);
  canvas.LineTo(x, bottom);
}

void FillBlankRows(PageCanvas& canvas, const QImage& pattern, int firstTop, int pitch, int first, int last, int left,
                   int right) {
  // An empty range is a normal call: a month that begins on a Monday asks for rows 1 to 0.
  if (last < first) return;
  canvas.SetBrushColor(kBlack);
  canvas.SetBrushPattern(pattern);
  for (int row = first; row <= last; ++row) {
    const int top = firstTop - pitch * (row - 1);
    canvas.FillRect(left, top, right, top - pitch);
  }
  // Without this reset the pattern would stay on the brush for the caller's later fills.
  canvas.SetBrushPattern(QImage());
  canvas.SetBrushColor(kWhite);
}

}  // namespace printing
