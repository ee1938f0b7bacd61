#include "printing/TextMeasurer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace printing {

QString PrintFamily(const QString& name) {
  const QString trimmed = name.trimmed();
  if (!trimmed.isEmpty() && QFontDatabase::hasFamily(trimmed)) return trimmed;
  const QString folded = trimmed.toCaseFolded();
  if (folded == u"times new roman" || folded == u"times") return QStringLiteral("Liberation Serif");
  if (folded == u"courier new" || folded == u"courier") return QStringLiteral("Liberation Mono");
  return QStringLiteral("Liberation Sans");
}

QFont QFontOf(const PageFont& font) {
  QFont qfont(PrintFamily(font.Name));
  qfont.setPixelSize(std::max(1, font.Height));
  qfont.setBold(font.Bold);
  qfont.setItalic(font.Italic);
  qfont.setUnderline(font.Underline);
  qfont.setStrikeOut(font.StrikeOut);
  // Widths must not depend on the screen's hinting: a page is laid out once for every device.
  qfont.setHintingPreference(QFont::PreferNoHinting);
  return qfont;
}

int FontTextMeasurer::TextWidth(const PageFont& font, const QString& text) const {
  return static_cast<int>(std::lround(QFontMetricsF(QFontOf(font)).horizontalAdvance(text)));
}

int FontTextMeasurer::TextHeight(const PageFont& font) const {
  return static_cast<int>(std::lround(QFontMetricsF(QFontOf(font)).height()));
}

double FontTextMeasurer::Ascent(const PageFont& font) const { return QFontMetricsF(QFontOf(font)).ascent(); }

double FontTextMeasurer::InkHeight(const PageFont& font) const {
  return QFontMetricsF(QFontOf(font)).tightBoundingRect(QStringLiteral("(|0AQgjpy)")).height();
}

const TextMeasurer& DefaultTextMeasurer() {
  static const FontTextMeasurer measurer;
  return measurer;
}

}  // namespace printing
