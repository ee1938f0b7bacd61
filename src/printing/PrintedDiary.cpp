/*
 * Breaks diary texts into lines and draws the month page that carries them. DrawPrintedDiary picks
 * a set of offsets by resolution, lays down bands, rules and labels, then the blank rows and the
 * days, and finally redraws the rules over them. For each day the text goes from DiaryDayText
 * through DiaryLines, which splits by DiaryLineBreak; WrapToWidth reuses the same break rule for a
 * measured width. Offsets are added to the frame's origin, and more negative y values lie further
 * down the page.
 */
#include "printing/PrintedDiary.h"

#include "calendar/CalendarRules.h"
#include "calendartexts/LocaleTexts.h"
#include "core/PlainText.h"
#include "printing/GridDrawing.h"
#include "printing/PreviewPrinter.h"

namespace printing {

std::pair<QString, QString> DiaryLineBreak(const QString& text, int limit) {
  // The guard on limit also keeps the search below from starting at -1, which Qt reads as the last
  // character. A text of exactly `limit` characters is not returned here: it goes on to be broken.
  if (limit <= 0 || text.size() < limit) return {text, {}};
  // The length test must come first, since a text of exactly `limit` characters has none at that
  // index. "one two three" with limit 7 gives "one two" and " three".
  if (text.size() > limit && text.at(limit) == u' ') return {text.left(limit), text.mid(limit)};
  // With limit 5, "one two three" has its last blank at 3, so the cut is 4: "one " and "two
  // three". The blank stays on the first line.
  const qsizetype blank = text.lastIndexOf(u' ', limit - 1);
  // A first word longer than the line breaks hard rather than running off the page.
  const qsizetype cut = blank >= 0 ? blank + 1 : limit;
  return {text.left(cut), text.mid(cut)};
}

std::vector<QString> DiaryLines(const QString& text) {
  const QString plain = core::WithoutControlCharacters(text);
  if (plain.size() < kDiaryLineLimit) return {plain};
  // Only one break is made, so the second line may be longer than the limit. 128 characters
  // without a blank give an empty second line, and the result still counts as two lines.
  auto [first, second] = DiaryLineBreak(plain, kDiaryLineLimit);
  return {first, second};
}

std::vector<QString> WrapToWidth(const PageCanvas& canvas, const QString& text, int width, int maxLines) {
  std::vector<QString> lines;
  QString rest = core::WithoutControlCharacters(text);
  while (!rest.isEmpty() && static_cast<int>(lines.size()) < maxLines) {
    const QString fits = CutToWidth(canvas, rest, width);
    // Ends the wrapping when the whole rest fits, when this is the last line allowed, or when not
    // even one character fits. The last case would otherwise loop without using up any text.
    if (fits.size() == rest.size() || static_cast<int>(lines.size()) == maxLines - 1 || fits.isEmpty()) {
      lines.push_back(fits);
      break;
    }
    auto [line, next] = DiaryLineBreak(rest, static_cast<int>(fits.size()));
    lines.push_back(line);
    // The break can leave a blank at the start of the rest. Skipping the blanks lines up the next
    // line, and a rest of blanks alone becomes empty and ends the loop.
    qsizetype start = 0;
    while (start < next.size() && next.at(start) == u' ') ++start;
    rest = next.mid(start);
  }
  return lines;
}

DiaryNumbers DiaryNumbersOf(int printDpi) {
  if (printDpi == 360)
    return {.strip = StripAt360(), .leadingLeft = 86, .firstFillTop = -260, .firstDayY = -244, .singleLineDy = -20,
            .firstLineDy = -20, .secondLineDy = -52, .frameBottom = -2850, .earlyRightVerticals = false};
  return {.strip = StripAt300(-238, {1, 63}, {0, 63}), .leadingLeft = 85, .firstFillTop = -234, .firstDayY = -217,
          .singleLineDy = -18, .firstLineDy = -17, .secondLineDy = -47, .frameBottom = -2464,
          .earlyRightVerticals = true};
}

QString DiaryDayText(const PrintInputs& inputs, int day) {
  const int month = inputs.ChosenMonth;
  const int year = inputs.ChosenYear;
  // The rows follow the spinner's year, the texts the shown year: 29 February of a leap
  // layout year has no text in a common text year (rather than 1 March's).
  if (day < 1 || day > calendar::DaysInMonthWithReform(inputs.Calendar, month, year)) return {};
  return DiaryTextOf(inputs, calendar::DayNumberOfDate(inputs.Calendar, day, month, year));
}

namespace {

// Horizontal offsets from the frame's left edge x0: the label column ends at 85, the month column
// runs from there to 1885, and the rules reach 1975.
constexpr int kLabelsRight = 85;
constexpr int kMonthRight = 1885;
constexpr int kRulesRight = 1975;
constexpr int kTextX = 152;

}  // namespace

PageFrame DrawPrintedDiary(TPreviewPrinter& printer, const CatalogPageChoice& choice, const PrintInputs& inputs) {
  // The texts are small: the page takes the finer resolution whatever the printer's.
  const PageFrame frame = OpenPage(printer, choice.title, 24, 360);
  PageCanvas& canvas = printer.Canvas();
  const int x0 = frame.x0;
  const int y0 = frame.y0;
  // The offsets follow the resolution in the choice, while the page itself was opened at 360.
  const DiaryNumbers numbers = DiaryNumbersOf(choice.printDpi);
  const StripNumbers& n = numbers.strip;
  const int month = inputs.ChosenMonth;
  const int layoutYear = inputs.SpinnerYear;
  // Row positions come from the spinner's year, so the weekday of the 1st and the month's length
  // must both be taken from layoutYear.
  const int first = calendar::WeekdayOfFirstOfMonth(inputs.Calendar, month, layoutYear,
                                                    calendar::WeekdayOfJan1(inputs.Calendar, layoutYear));
  const int days = calendar::DaysInMonthWithReform(inputs.Calendar, month, layoutYear);

  DrawWeekendBands(canvas, n, y0, x0 + kLabelsRight, x0 + kMonthRight, kSilver,
                   choice.generateShift ? kGray : kSilver);
  canvas.SetBrushColor(kWhite);

  canvas.Pen.Color = kBlack;
  const int gridTop = y0 + n.gridTop;
  const int gridBottom = y0 + n.GridBottom();
  DrawVertical(canvas, x0, gridTop, gridBottom);
  DrawVertical(canvas, x0 + kLabelsRight, gridTop, gridBottom);
  if (numbers.earlyRightVerticals) {
    DrawVertical(canvas, x0 + kMonthRight, gridTop, gridBottom);
    DrawVertical(canvas, x0 + kRulesRight, gridTop, gridBottom);
  }
  DrawStripRules(canvas, n, y0, x0, x0 + kRulesRight);

  canvas.Font.SetSize(10);
  canvas.Font.Color = kNavy;
  const QString monthName = calendar::LongMonthName(month);
  canvas.TextOut(x0 + (1985 - canvas.TextWidth(monthName)) / 2, y0 + n.monthNameY, monthName);
  canvas.Font.SetSize(9);
  DrawStripLabels(canvas, n, y0, x0 + 10, x0 + 1896);

  // The leading rows have their own top and left edge, unlike the trailing rows, which start from
  // the strip's firstRowTop.
  FillBlankRows(canvas, inputs.BlankFill, y0 + numbers.firstFillTop, n.pitch, 1, first, x0 + numbers.leadingLeft,
                x0 + kMonthRight);

  const TColor numberColour = TableColour(inputs.ColourTable, choice.colourIndex);
  // 1885 - 152 - 5 = 1728, which leaves a gap of 5 before the month column's right edge.
  const int textWidth = kMonthRight - kTextX - 5;
  for (int day = 1; day <= days; ++day) {
    // Row 1 sits at firstDayY and each later row one pitch further down: at 360 dpi, row 3 is at
    // y0 - 244 - 2 * pitch.
    const int y = y0 + numbers.firstDayY - n.pitch * (StripRowOfDay(first, day) - 1);
    canvas.SetBrushColor(kWhite);
    canvas.Font.SetSize(7);
    canvas.Font.Color = numberColour;
    canvas.TextOut(x0 + 92, y - 31, QString::number(day));
    canvas.Font.SetSize(5);
    canvas.Font.Color = kBlack;
    const std::vector<QString> lines = DiaryLines(DiaryDayText(inputs, day));
    // Decided by the number of lines, not by their content, so a first line keeps its upper
    // position even when the second is empty and skipped.
    const bool twoLines = lines.size() == 2;
    for (size_t k = 0; k < lines.size(); ++k) {
      if (lines[k].isEmpty()) continue;
      const int dy = !twoLines ? numbers.singleLineDy : k == 0 ? numbers.firstLineDy : numbers.secondLineDy;
      // A line wider than the month column is printed smaller rather than past its edge.
      canvas.TextOutWithin(x0 + kTextX, y + dy, lines[k], textWidth);
    }
  }

  // Trailing blanks start one row after the last day; when that day takes the final row, the range
  // is empty.
  const int lastRow = StripRowOfDay(first, days);
  FillBlankRows(canvas, inputs.BlankFill, y0 + n.firstRowTop, n.pitch, lastRow + 1, kStripRows, x0 + kLabelsRight,
                x0 + kMonthRight);
  canvas.Pen.Color = kBlack;
  const int underLastDay = y0 + n.RowTop(lastRow + 1);
  canvas.MoveTo(x0 + 84, underLastDay);
  canvas.LineTo(x0 + kRulesRight, underLastDay);
  canvas.SetBrushColor(kWhite);

  // Drawn a second time because the fills and day cells came after the first pass and may have
  // covered the rules.
  DrawVertical(canvas, x0, gridTop, gridBottom);
  DrawVertical(canvas, x0 + kLabelsRight, gridTop, gridBottom);
  for (const int rule : {1, 2}) {
    canvas.MoveTo(x0, y0 + n.RuleY(rule));
    canvas.LineTo(x0 + kRulesRight, y0 + n.RuleY(rule));
  }
  // At 300 dpi these repeat the early right-hand verticals with other ends; at 360 dpi this is the
  // first time they are drawn.
  DrawVertical(canvas, x0 + kMonthRight, y0 - 190, y0 + numbers.frameBottom);
  DrawVertical(canvas, x0 + kRulesRight, y0 - 190, y0 + numbers.frameBottom);

  canvas.Font.SetSize(24);
  canvas.Font.Color = kBlack;
  PlaceTitle(canvas, frame, QStringLiteral("Diary ") + QString::number(layoutYear), 2100, x0 - 65, y0);
  return frame;
}

}  // namespace printing
