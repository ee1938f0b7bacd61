#include "printing/TextMeasurer.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace printing {

QFont QFontOf(const PageFont& font) {
  QFont qfont(font.Name);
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

const TextMeasurer& DefaultTextMeasurer() {
  static const FontTextMeasurer measurer;
  return measurer;
}

}  // namespace printing
