/*
 * Runs a generator's drawing callback against a preview printer and supplies the shared pieces of
 * a calendar page. RunGenerator calls the callback, shrinks the recorded page to the printable
 * area, ends the document and then prints or previews it. Within the callback OpenPage has to come
 * first, because it begins the document and sets up the canvas font that titles and month blocks
 * then measure and draw with. Month blocks take a grid and week numbers such as GenerateCalendar
 * fills, and move down the page by subtracting from y.
 */
#include "printing/PageModel.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "calendar/CalendarRules.h"
#include "calendartexts/LocaleTexts.h"
#include "platform/Dialogs.h"
#include "printing/PreviewPrinter.h"
#include "printing/TextMeasurer.h"

namespace printing {

int EffectivePrintDpi(int stored) { return stored == 360 ? 360 : 300; }

std::optional<double> MarginValue(const QString& text) {
  bool ok = false;
  const double value = QLocale::c().toDouble(text.trimmed(), &ok);
  // The finite check matters for "nan", which parses as a number and would pass both range
  // comparisons.
  if (!ok || !std::isfinite(value) || value < 0 || value > 21) return std::nullopt;
  return value;
}

double MarginCentimetres(const QString& text) { return MarginValue(text).value_or(kDefaultMarginCm); }

int MarginUnits(double centimetres) {
  // Truncated, not rounded; the product is taken in extended precision as the margins always
  // were, so 1.999 cm is 199 units.
  return static_cast<int>(std::trunc(static_cast<long double>(centimetres) * 100));
}

PageFrame OpenPage(TPreviewPrinter& printer, const CatalogTitleChoice& choice, int titleSize, int fontResolution) {
  printer.BeginDoc();
  PageCanvas& canvas = printer.Canvas();
  // The resolution first: a size set before it would keep the printer's resolution.
  canvas.Font.PixelsPerInch = fontResolution;
  canvas.Font.SetSize(titleSize);
  // The box's name is assigned last and so wins; with both names empty the canvas keeps the font
  // name it had.
  if (!choice.listFontName.isEmpty()) canvas.Font.Name = choice.listFontName;
  if (!choice.boxFontName.isEmpty()) canvas.Font.Name = choice.boxFontName;
  canvas.Font.Bold = true;
  canvas.Font.Italic = choice.italic;

  PageFrame frame;
  frame.xOffsetCm = MarginCentimetres(choice.xOffsetText);
  frame.yOffsetCm = MarginCentimetres(choice.yOffsetText);
  frame.x0 = MarginUnits(frame.xOffsetCm);
  frame.y0 = -MarginUnits(frame.yOffsetCm);
  frame.centred = choice.centred;
  return frame;
}

int TitleX(const PageFrame& frame, int textWidth, int centringWidth, int shift) {
  // A title wider than the centring width starts left of it: 2200 units in 2100 give -50 + shift.
  // An uncentred title ignores both width and shift.
  return frame.centred ? (centringWidth - textWidth) / 2 + shift : frame.x0;
}

void PlaceTitle(PageCanvas& canvas, const PageFrame& frame, const QString& title, int centringWidth, int shift,
                std::optional<int> y) {
  canvas.TextOut(TitleX(frame, canvas.TextWidth(title), centringWidth, shift), y.value_or(frame.y0), title);
}

void GenerateCalendar(calendar::CalendarMode mode, int month, int year, bool sundayFirst, calendar::TMonthGrid& grid,
                      calendar::TWeekNumbers& weeks) {
  const calendar::TMonthLayout layout = calendar::MonthGridLayout(mode, month, year, sundayFirst);
  weeks = layout.WeekNumbers;
  const int w = layout.WeekdayOfFirst;  // 0 = Monday
  // Monday-first, w cells precede the 1st. Sunday-first, a 1st on Sunday (w = 6) gets 7, a whole
  // row of the previous month; 31 days then fill cells 8 to 38 and the next month 39 to 42. Cells
  // count from 1, so grid[0] is left alone.
  const int leading = sundayFirst ? w + 1 : w;
  int cell = 1;
  for (int i = 0; i < leading && cell <= 42; ++i, ++cell)
    grid[cell] = {std::to_string(layout.FirstCellDay + i), calendar::kCellSilver, {}, {}};
  for (int day = 1; day <= layout.DaysInMonth && cell <= 42; ++day, ++cell) {
    // Worked out from the date, not the column, so weekends stay red under either week start.
    const int weekday = (w + day - 1) % 7;  // 0 = Monday .. 6 = Sunday
    grid[cell] = {std::to_string(day), weekday >= 5 ? calendar::kCellRed : calendar::kCellBlack, {}, {}};
  }
  for (int next = 1; cell <= 42; ++next, ++cell) grid[cell] = {std::to_string(next), calendar::kCellSilver, {}, {}};
}

QStringList WeekdayHeadings(bool sundayFirst) {
  QStringList headings;
  if (sundayFirst) headings.append(calendar::DayNameTwoLetters(6));
  // Sunday is already in front when weeks start with it, so the loop stops at Saturday and the
  // count stays seven.
  for (int weekday = 0; weekday < (sundayFirst ? 6 : 7); ++weekday) headings.append(calendar::DayNameTwoLetters(weekday));
  return headings;
}

void DrawWeekdayHeadings(PageCanvas& canvas, int x, int y, int step, bool sundayFirst, int pitch) {
  const QStringList headings = WeekdayHeadings(sundayFirst);
  // Where the step leaves a heading too little room, the heading is made smaller so that it
  // keeps a fifth of the character height from the next one ("Mo Tu", never "MoTu").
  const int room = step - canvas.Font.Height / 5;
  for (int k = 0; k < headings.size(); ++k) canvas.TextOutWithin(x + step * k, y, headings[k], room, pitch);
}

QString MonthBlockTitle(int month, int year) { return calendar::LongMonthName(month) + u' ' + QString::number(year); }

int DrawMonthBlock(PageCanvas& canvas, int x, int y, const QString& title, const calendar::TMonthGrid& grid,
                   const calendar::TWeekNumbers& weeks, bool sundayFirst, const MonthBlockStyle& style) {
  // Where the steps leave the font too little height, the title, the headings and the week
  // numbers are made smaller on their lines, so no two lines touch.
  canvas.Font.Color = kBlack;
  // The huge width switches off the width limit, leaving titleGap as the one reason to shrink.
  canvas.TextOutWithin(x, y, title, std::numeric_limits<int>::max(), style.titleGap);
  y -= style.titleGap;
  canvas.Font.Color = kNavy;
  DrawWeekdayHeadings(canvas, x, y, style.columnStep, sundayFirst, style.titleGap);
  // With the default style the headings lie 51 below the title and the first cells 51 + 48 + 3 =
  // 102 below it; after six rows the returned y is 390 below the title.
  y -= style.rowHeight;
  y -= style.cellGap;
  for (int row = 1; row <= 6; ++row) {
    for (int column = 0; column < 7; ++column) {
      const calendar::TDayCellRec& cell = grid[(row - 1) * 7 + column + 1];
      canvas.Font.Color = cell.Colour;
      canvas.TextOut(x + column * style.columnStep, y, QString::fromStdString(cell.Text));
    }
    // Tests whether an offset is present, not its value, so 0 still draws week numbers at the
    // block's left edge.
    if (style.weekNumberX) {
      canvas.Font.Color = kNavy;
      canvas.TextOutWithin(x + *style.weekNumberX, y, u'(' + QString::number(weeks[row]) + u')',
                           std::numeric_limits<int>::max(), style.rowHeight);
    }
    y -= style.rowHeight;
  }
  canvas.Font.Color = kBlack;
  return y;
}

// Measures how far the drawing reaches right and down, then scales the ops and fonts in place by
// one factor. It has to run after the drawing is complete, since ops added later would not be
// scaled.
void FitPageToFrame(PageRecord& page, const TextMeasurer& measurer) {
  const QSize frame = FrameUnits(page.Metrics);
  long long right = 0;
  long long bottom = 0;
  for (const PageOp& op : page.Ops) {
    if (op.Kind == OpKind::Text) {
      // A text without a valid font cannot be measured, so it has no say in the factor, though its
      // position is still scaled below.
      if (op.Font < 0 || op.Font >= static_cast<int>(page.Fonts.size())) continue;
      const PageFont& font = page.Fonts[static_cast<size_t>(op.Font)];
      right = std::max<long long>(right, op.X1 + measurer.TextWidth(font, op.Text));
      // y grows upwards, so the distance down to a text's lower edge is -Y1 plus its height.
      bottom = std::max<long long>(bottom, -static_cast<long long>(op.Y1) + measurer.TextHeight(font));
    } else {
      right = std::max<long long>(right, std::max(op.X1, op.X2));
      bottom = std::max<long long>(bottom, -static_cast<long long>(std::min(op.Y1, op.Y2)));
    }
  }
  // The tighter direction decides: a reach of 2500 in a frame 2000 wide gives 0.8, and 3000 in
  // 2700 high gives 0.9, so everything is scaled by 0.8. A frame side of 0 sets no limit.
  double factor = 1.0;
  if (frame.width() > 0 && right > frame.width()) factor = std::min(factor, frame.width() / static_cast<double>(right));
  if (frame.height() > 0 && bottom > frame.height())
    factor = std::min(factor, frame.height() / static_cast<double>(bottom));
  if (factor >= 1.0) return;
  // Coordinates toward the corner, so the page never grows past the frame by a rounding.
  const auto scaled = [factor](int value) { return static_cast<int>(std::trunc(value * factor)); };
  for (PageOp& op : page.Ops) {
    op.X1 = scaled(op.X1);
    op.Y1 = scaled(op.Y1);
    op.X2 = scaled(op.X2);
    op.Y2 = scaled(op.Y2);
    // Widths of 1 or less already mean the thinnest line and stay as they are; wider pens never
    // drop below 1.
    if (op.Pen.Width > 1) op.Pen.Width = std::max(1, scaled(op.Pen.Width));
  }
  // Texts share fonts by index, so each font is scaled once here; doing it per text would shrink a
  // shared font repeatedly.
  for (PageFont& font : page.Fonts) font.Height = std::max(1, scaled(font.Height));
}

namespace {

void Output(TPreviewPrinter& printer, const PageClosing& closing) {
  // alwaysPreview overrides directPrint.
  if (!closing.directPrint || closing.alwaysPreview) {
    printer.Preview();
    return;
  }
  bool failed = false;
  try {
    printer.Print();
  } catch (const PrintError&) {
    failed = true;
  } catch (const std::exception&) {
    failed = true;
  }
  if (failed && closing.dialogs)
    closing.dialogs->MessageDlg(QString::fromUtf16(kNoPrinterMessage), platform::MsgType::Warning, platform::mbOK);
}

}  // namespace

void ClosePage(TPreviewPrinter& printer, const PageClosing& closing) {
  printer.EndDoc();
  Output(printer, closing);
}

void RunGenerator(TPreviewPrinter& printer, const PageClosing& closing, const std::function<void()>& draw) {
  QString failure;
  try {
    draw();
    // Skipped when the drawing throws, so a partial page keeps its full size.
    if (printer.DocumentOpen() && printer.PageUsed()) FitPageToFrame(printer.Canvas().Page(), printer.Measurer());
  } catch (const PrintError& error) {
    failure = error.message;
  } catch (const std::exception& error) {
    failure = QString::fromUtf8(error.what());
  } catch (...) {
    // An exception of any other type still ends the document, but is passed on to the caller with
    // nothing printed or previewed.
    printer.EndDoc();
    throw;
  }
  printer.EndDoc();
  // The message comes before the preview or printing below; without dialogs the partial page is
  // output with no message.
  if (!failure.isEmpty() && closing.dialogs)
    closing.dialogs->MessageDlg(
        QStringLiteral("The page could not be drawn completely:\r%1\rIt shows what was drawn before the error.").arg(failure),
        platform::MsgType::Error, platform::mbOK);
  Output(printer, closing);
}

}  // namespace printing
