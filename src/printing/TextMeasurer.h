#pragma once
// Text extents on a page, in page units. Layouts centre titles by text width, so the width must
// come from one place: real fonts in the program, a fixed rule in tests.
#include <QFont>
#include <QString>

#include "printing/PageRecord.h"

namespace printing {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // The advance width of `text` in `font`, in page units.
  virtual int TextWidth(const PageFont& font, const QString& text) const = 0;
  // The height of the character cell (ascent + descent), in page units.
  virtual int TextHeight(const PageFont& font) const = 0;
  // The ascent (the distance from the cell's top to the baseline), in page units.
  virtual double Ascent(const PageFont& font) const = 0;
  // The height of a line's ink, from the top of its tallest common glyphs (parentheses,
  // capitals, digits) to the bottom of its descenders: two lines of the font whose baselines
  // are further apart than this do not touch. A measurer without glyph outlines gives 0, which
  // lets rows of any pitch be.
  virtual double InkHeight(const PageFont&) const { return 0; }
};

// The family a page font's name is drawn with. The pages are laid out for Arial: a name the
// computer has is used as it is; "Arial", "Times New Roman" and "Courier New" where they are
// missing become their metric twins Liberation Sans, Serif and Mono, and any other missing
// name Liberation Sans, so a page keeps its layout on every computer.
QString PrintFamily(const QString& name);

// The Qt font that draws a page font at one pixel per page unit, in its PrintFamily.
QFont QFontOf(const PageFont& font);

// Measures with the fonts the pages are painted with (QFontOf).
class FontTextMeasurer final : public TextMeasurer {
 public:
  int TextWidth(const PageFont& font, const QString& text) const override;
  int TextHeight(const PageFont& font) const override;
  double Ascent(const PageFont& font) const override;
  double InkHeight(const PageFont& font) const override;
};

// The measurer the program uses; it lives as long as the program.
const TextMeasurer& DefaultTextMeasurer();

}  // namespace printing
