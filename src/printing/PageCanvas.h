#pragma once
// The canvas a generator draws a page on. It keeps a font, a pen, a brush and a pen position
// as the platform's canvas does, and records every drawing call into its page (PageRecord.h
// gives the units and axes). Text widths come from the canvas's measurer.
#include <QImage>
#include <QString>

#include "printing/PageRecord.h"

namespace printing {

class TextMeasurer;

class PageCanvas {
 public:
  PageCanvas(PageRecord& page, const TextMeasurer& measurer);

  // The state later drawing calls use; set them freely between calls.
  PageFont Font;
  PagePen Pen;
  PageBrush Brush;
  // Vertical pixels per inch of the page's reference device.
  int ReferencePixelsPerInch = 96;

  // A solid brush of this colour (a clear brush becomes solid, as on the platform's canvas):
  // texts drawn afterwards get an opaque cell of this colour.
  void SetBrushColor(TColor colour);
  void SetBrushClear();
  // Fills with the picture tiled at one pixel per unit; a missing (null) picture fills solid
  // with the brush colour.
  void SetBrushPattern(const QImage& pattern);

  void TextOut(int x, int y, const QString& text);
  // The text at (x, y) in the font, made smaller when it is wider than `width` so that it ends
  // within it (a text is never cut), and, with a `pitch`, when the font's ink is too tall for
  // rows that far apart; a smaller text keeps the baseline the full-size one has. The font is
  // left as it was.
  void TextOutWithin(int x, int y, const QString& text, int width, int pitch = 0);
  // Makes the font smaller where its ink is too tall for rows `pitch` apart.
  void FitFontToPitch(int pitch);
  int TextWidth(const QString& text) const;
  int TextHeight(const QString& text) const;
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void FillRect(int x1, int y1, int x2, int y2);
  // A picture stretched into the rectangle; a null picture draws nothing.
  void StretchDraw(int x1, int y1, int x2, int y2, const QImage& image);
  // A picture unscaled with its top-left corner at (x, y): one pixel per unit.
  void Draw(int x, int y, const QImage& image);

  PageRecord& Page() { return page_; }
  const TextMeasurer& Measurer() const { return measurer_; }

 private:
  PageOp& Add(OpKind kind, int x1, int y1, int x2, int y2);
  int FittedHeight(const QString& text, int width, int pitch);

  PageRecord& page_;
  const TextMeasurer& measurer_;
  int penX_ = 0;
  int penY_ = 0;
  int lastFont_ = -1;
};

}  // namespace printing
