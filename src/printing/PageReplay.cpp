/*
 * Paints a recorded page by turning its list of operations into QPainter calls. PageShrink takes
 * its factor from PrintStretchRect, and both placements take theirs from PageShrink, so the
 * printer and a sheet picture scale a page alike. ReplayPage puts the placement into the painter's
 * transform and then draws the operations in recorded order, later ones over earlier ones.
 * Recorded y values grow upward, so the drawing code negates them. RenderSheetInto sizes and
 * clears the picture before it replays the page.
 */
#include "printing/PageReplay.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "printing/TextMeasurer.h"

namespace printing {

namespace {

constexpr double kStretchShortInches = 7.75;
constexpr double kStretchLongInches = 10.25;

bool Landscape(TPrinterOrientation orientation) { return orientation == TPrinterOrientation::poLandscape; }

// Width zero is Qt's cosmetic pen, one device pixel at whatever scale, while a wider pen grows
// with the page. Styles other than psDot come out solid.
QPen PenOf(const PagePen& pen) {
  // A width of one unit or less is the device's thinnest line, as on the platform's printers.
  QPen qpen(ToQColor(pen.Color), pen.Width <= 1 ? 0.0 : static_cast<double>(pen.Width));
  qpen.setStyle(pen.Style == TPenStyle::psDot ? Qt::DotLine : Qt::SolidLine);
  return qpen;
}

QBrush BrushOf(const PageBrush& brush) {
  switch (brush.Style) {
    case TBrushStyle::bsClear: return Qt::NoBrush;
    case TBrushStyle::bsSolid: return QBrush(ToQColor(brush.Color));
    case TBrushStyle::bsPattern:
      // The painter's scale maps one pattern pixel onto one page unit.
      return brush.Pattern.isNull() ? QBrush(ToQColor(brush.Color)) : QBrush(brush.Pattern);
  }
  return Qt::NoBrush;
}

// Normalizing lets the recorded corners come in either order: (10, -20) and (110, -70) give a
// rectangle at (10, 20), 100 wide and 50 high.
QRectF RectOf(const PageOp& op) { return QRectF(QPointF(op.X1, -op.Y1), QPointF(op.X2, -op.Y2)).normalized(); }

struct ReplayFont {
  QFont font;
  QFontMetricsF metrics;
};

}  // namespace

// At 300 pixels per inch a portrait page gets 7.75 x 300 = 2325 by 10.25 x 300 = 3075 pixels.
QRect PrintStretchRect(const PageMetrics& metrics, TPrinterOrientation orientation) {
  const double wide = Landscape(orientation) ? kStretchLongInches : kStretchShortInches;
  const double high = Landscape(orientation) ? kStretchShortInches : kStretchLongInches;
  return QRect(0, 0, static_cast<int>(std::nearbyint(wide * metrics.PixelsPerInchX)),
               static_cast<int>(std::nearbyint(high * metrics.PixelsPerInchY)));
}

// A portrait printable area of 2400 x 3150 pixels at 300 per inch gives 2325 / 2400 = 0.969 and
// 3075 / 3150 = 0.976, so 0.969 is used. A small printable area gives a factor above 1, which
// enlarges the page.
double PageShrink(const PageMetrics& metrics, TPrinterOrientation orientation) {
  const QRect stretch = PrintStretchRect(metrics, orientation);
  if (metrics.PrintableWidth <= 0 || metrics.PrintableHeight <= 0) return 1.0;
  return std::min(static_cast<double>(stretch.width()) / metrics.PrintableWidth,
                  static_cast<double>(stretch.height()) / metrics.PrintableHeight);
}

PagePlacement PrintPlacement(const PageMetrics& metrics, TPrinterOrientation orientation) {
  const double shrink = PageShrink(metrics, orientation);
  return {0, 0, shrink * metrics.PixelsPerInchX / kUnitsPerInch, shrink * metrics.PixelsPerInchY / kUnitsPerInch};
}

PagePlacement SheetPlacement(const PageMetrics& metrics, TPrinterOrientation orientation, double dotsPerInchX,
                             double dotsPerInchY) {
  const double shrink = PageShrink(metrics, orientation);
  // Offsets are in printer pixels and go through inches: 75 pixels at 300 per inch are 24 dots at
  // 96. The lower bound of 1 keeps a zero resolution from dividing by zero.
  const double ppiX = std::max(1, metrics.PixelsPerInchX);
  const double ppiY = std::max(1, metrics.PixelsPerInchY);
  return {metrics.PageOffsetX * dotsPerInchX / ppiX, metrics.PageOffsetY * dotsPerInchY / ppiY,
          shrink * dotsPerInchX / kUnitsPerInch, shrink * dotsPerInchY / kUnitsPerInch};
}

void ReplayPage(QPainter& painter, const PageRecord& page, const PagePlacement& placement) {
  painter.save();
  // The translation comes before the scale, so the origin counts in device pixels and is not
  // multiplied by the scale.
  painter.translate(placement.OriginX, placement.OriginY);
  painter.scale(placement.PixelsPerUnitX, placement.PixelsPerUnitY);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.setRenderHint(QPainter::Antialiasing, false);

  // One slot for each recorded font, filled when a text first uses it, so a font is built and
  // measured once per replay.
  std::vector<std::optional<ReplayFont>> fonts(page.Fonts.size());
  for (const PageOp& op : page.Ops) {
    switch (op.Kind) {
      case OpKind::Text: {
        // A font index outside the page's list drops this one text; the break leaves the switch,
        // not the loop.
        if (op.Font < 0 || op.Font >= static_cast<int>(fonts.size())) break;
        std::optional<ReplayFont>& font = fonts[op.Font];
        if (!font) {
          const QFont qfont = QFontOf(page.Fonts[op.Font]);
          font.emplace(ReplayFont{qfont, QFontMetricsF(qfont)});
        }
        const QPointF topLeft(op.X1, -op.Y1);
        // The background goes down before the text, or it would cover it. It is a plain colour
        // even for a pattern brush.
        if (op.Brush.Style != TBrushStyle::bsClear)
          painter.fillRect(QRectF(topLeft, QSizeF(font->metrics.horizontalAdvance(op.Text), font->metrics.height())),
                           ToQColor(op.Brush.Color));
        painter.setFont(font->font);
        painter.setPen(ToQColor(page.Fonts[op.Font].Color));
        // Qt places text by its baseline, the record by its top-left corner, so the ascent is
        // added.
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + font->metrics.ascent()), op.Text);
        break;
      }
      case OpKind::Line:
        painter.setPen(PenOf(op.Pen));
        painter.drawLine(QPointF(op.X1, -op.Y1), QPointF(op.X2, -op.Y2));
        break;
      case OpKind::Rectangle:
        painter.setPen(PenOf(op.Pen));
        painter.setBrush(BrushOf(op.Brush));
        painter.drawRect(RectOf(op));
        break;
      case OpKind::FillRect:
        if (op.Brush.Style != TBrushStyle::bsClear) painter.fillRect(RectOf(op), BrushOf(op.Brush));
        break;
      case OpKind::StretchImage:
      case OpKind::Image:
        painter.drawImage(RectOf(op), op.Image);
        break;
    }
  }
  painter.restore();
}

// When there is no memory the returned picture is null, which is the caller's one sign of failure.
QImage RenderSheet(const PageRecord& page, double dotsPerInch, QImage::Format format) {
  QImage sheet;
  RenderSheetInto(page, dotsPerInch, sheet, format);
  return sheet;
}

bool RenderSheetInto(const PageRecord& page, double dotsPerInch, QImage& sheet, QImage::Format format) {
  const PageMetrics& m = page.Metrics;
  const int width = std::max(1, static_cast<int>(std::lround(m.PageWidth * dotsPerInch / std::max(1, m.PixelsPerInchX))));
  const int height = std::max(1, static_cast<int>(std::lround(m.PageHeight * dotsPerInch / std::max(1, m.PixelsPerInchY))));
  // A sheet shared with a copy is not painted over: the copy keeps its page.
  if (sheet.size() != QSize(width, height) || sheet.format() != format || !sheet.isDetached())
    sheet = QImage(width, height, format);
  if (sheet.isNull()) return false;  // too large for memory: the caller reports it
  sheet.fill(Qt::white);
  // Set before the painter opens, because Qt sizes point fonts by the device's resolution. 300
  // dots per inch become 11811 per metre.
  const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
  sheet.setDotsPerMeterX(dotsPerMetre);
  sheet.setDotsPerMeterY(dotsPerMetre);
  QPainter painter(&sheet);
  ReplayPage(painter, page, SheetPlacement(m, page.Orientation, dotsPerInch, dotsPerInch));
  return true;
}

}  // namespace printing
