/*
 * Turns month data into canvas calls in page units where y grows upwards, so going down a row
 * means subtracting from the top. The functions keep no state of their own; they share the
 * caller's canvas, and some leave its pen or font changed. PhaseOfCell reads a day through
 * CellValue and yields a phase in the form DrawPhaseInCell takes, while DrawEventList places the
 * pieces that EventRowTexts makes.
 */
#include "printing/GridDrawing.h"

#include <algorithm>
#include <charconv>


namespace printing {

void StretchPicture(PageCanvas& canvas, const PageBox& box, const QImage& picture) {
  canvas.StretchDraw(box.left, box.top, box.right, box.bottom, picture);
}

void DrawGridRules(PageCanvas& canvas, const GridRules& rules) {
  canvas.Pen.Color = rules.colour;
  canvas.Pen.Width = 1;
  const bool thick = rules.width == 3;
  const int bottom = rules.top - 6 * rules.rowHeight;
  for (int i = 0; i <= 6; ++i) {
    const int y = rules.top - rules.rowHeight * i;
    // The offset 0 must stand first, since a thin rule leaves the loop after one pass.
    for (const int dy : {0, -1, 1}) {
      canvas.MoveTo(rules.left, y + dy);
      canvas.LineTo(rules.right, y + dy);
      if (!thick) break;
    }
  }
  for (int k = 0; k <= 7; ++k) {
    const int x = rules.left + rules.columnStep * k;
    for (const int dx : {0, 1, -1}) {
      canvas.MoveTo(x + dx, rules.top);
      canvas.LineTo(x + dx, bottom);
      if (!thick) break;
    }
  }
}

int CellValue(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  // The whole text must be a number that fits an int: "12" gives 12, while "12a", " 5" and an
  // empty text give 0.
  return error == std::errc() && last == end ? value : 0;
}

// The result points into `phases`, so it is valid while that vector is unchanged.
const PrintedPhase* PhaseOfCell(const std::vector<PrintedPhase>& phases, const calendar::TDayCellRec& cell, int month,
                                int year) {
  if (cell.Colour == kSilver) return nullptr;
  const int day = CellValue(cell.Text);
  const size_t matched = std::min(phases.size(), static_cast<size_t>(kPhasesMatched));
  for (size_t k = 0; k < matched; ++k)
    if (phases[k].Day == day && phases[k].Month == month && phases[k].Year == year) return &phases[k];
  return nullptr;
}

void DrawPhaseInCell(PageCanvas& canvas, int x, int y, const PrintedPhase& phase, const std::array<QImage, 4>& icons,
                     const PhaseMarkPlace& place) {
  canvas.Font.SetSize(8);
  canvas.Font.Color = kNavy;
  canvas.TextOut(x + 65, y + place.timeDy, phase.TimeText);
  // The time is already printed here; a kind without an icon ends the work before it can index the
  // array.
  if (phase.Kind < 0 || phase.Kind > 3) return;
  const QImage& icon = icons[static_cast<size_t>(phase.Kind)];
  // The canvas places a picture by its top-left corner.
  canvas.Draw(x, y + place.iconDy + icon.height(), icon);
}

std::vector<EventRowText> EventRowTexts(const TEventListRec& row) {
  std::vector<EventRowText> texts;
  auto add = [&](int dx, const QString& text) {
    if (!text.isEmpty()) texts.push_back({dx, text});
  };
  add(0, row.WeekdayText);
  if (row.DayText == QStringLiteral(">>")) {
    add(113, u'>' + row.FourthText);
  } else {
    add(113, row.DayText);
    add(175, row.FourthText);
  }
  add(kEventNameOffset, row.Name);
  return texts;
}

QString CutToWidth(const PageCanvas& canvas, const QString& text, int width) {
  if (canvas.TextWidth(text) <= width) return text;
  // The longest prefix that fits, found by halving.
  qsizetype low = 0;
  qsizetype high = text.size();
  while (low < high) {
    // Rounding up makes the search end: with low 3 and high 4 the middle is 4, whereas rounding
    // down would give 3 again and again.
    const qsizetype middle = (low + high + 1) / 2;
    if (canvas.TextWidth(text.left(middle)) <= width)
      low = middle;
    else
      high = middle - 1;
  }
  // Never split a surrogate pair.
  if (low > 0 && text.at(low - 1).isHighSurrogate()) --low;
  return text.left(low);
}

void DrawEventList(PageCanvas& canvas, const std::vector<TEventListRec>& rows, int x0, int top, int rowStep,
                   int rightEdge) {
  constexpr int kColumnGap = 15;
  const int count = std::min(static_cast<int>(rows.size()), 2 * kEventColumnRows);
  for (int k = 0; k < count; ++k) {
    const TEventListRec& row = rows[static_cast<size_t>(k)];
    // A skipped row still uses up its place, because y comes from the index and not from the rows
    // printed.
    if (row.Empty()) continue;
    const bool left = k < kEventColumnRows;
    const int x = left ? x0 : x0 + kEventRightColumn;
    const int y = top - rowStep * (left ? k : k - kEventColumnRows);
    // The left column ends at x0 + 985, which leaves a name at offset 285 exactly 700 units.
    const int edge = left ? x0 + kEventRightColumn - kColumnGap : rightEdge;
    // A name wider than what is left of its column is printed smaller, whole.
    for (const EventRowText& text : EventRowTexts(row))
      canvas.TextOutWithin(x + text.dx, y, text.text, edge - x - text.dx, rowStep);
  }
}

}  // namespace printing
