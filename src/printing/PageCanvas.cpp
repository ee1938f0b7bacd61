/*
 * Records drawing calls as a list of page operations instead of painting them. Font, pen and brush
 * are plain state that callers set beforehand, and each operation stores the parts it needs, so
 * later changes leave recorded ones alone. The fitting methods try out heights on the current font
 * through the measurer.
 */
#include "printing/PageCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "printing/TextMeasurer.h"

namespace printing {

PageCanvas::PageCanvas(PageRecord& page, const TextMeasurer& measurer) : page_(page), measurer_(measurer) {}

void PageCanvas::SetBrushColor(TColor colour) {
  Brush.Color = colour;
  // Only a clear brush turns solid; a pattern brush stays a pattern.
  if (Brush.Style == TBrushStyle::bsClear) Brush.Style = TBrushStyle::bsSolid;
}

void PageCanvas::SetBrushClear() {
  Brush.Style = TBrushStyle::bsClear;
  Brush.Pattern = QImage();
}

void PageCanvas::SetBrushPattern(const QImage& pattern) {
  // A null image gives a solid brush in the current colour.
  Brush.Pattern = pattern;
  Brush.Style = pattern.isNull() ? TBrushStyle::bsSolid : TBrushStyle::bsPattern;
}

PageOp& PageCanvas::Add(OpKind kind, int x1, int y1, int x2, int y2) {
  PageOp& op = page_.Ops.emplace_back();
  op.Kind = kind;
  op.X1 = x1;
  op.Y1 = y1;
  op.X2 = x2;
  op.Y2 = y2;
  return op;
}

// The font is compared on each call because callers change Font directly. The pen ends at the
// text's start, not behind it, so a LineTo that follows begins there.
void PageCanvas::TextOut(int x, int y, const QString& text) {
  // Most texts of a page share the font of the text before them.
  if (lastFont_ < 0 || !(page_.Fonts[lastFont_] == Font)) lastFont_ = page_.FontIndex(Font);
  PageOp& op = Add(OpKind::Text, x, y, x, y);
  op.Text = text;
  op.Font = lastFont_;
  op.Brush = Brush;
  penX_ = x;
  penY_ = y;
}

// The largest height, no larger than the font's, at which `text` is at most `width` wide and the
// font's ink at most `pitch` - 1 high (no limit for a pitch of 0): a first guess in proportion,
// then down a unit at a time.
int PageCanvas::FittedHeight(const QString& text, int width, int pitch) {
  // Measuring works on Font itself, so it is saved here and put back before returning.
  const PageFont saved = Font;
  const auto fits = [&] {
    return TextWidth(text) <= width && (pitch <= 0 || measurer_.InkHeight(Font) <= pitch - 1);
  };
  int height = Font.Height;
  if (height > 1 && !fits()) {
    const int full = TextWidth(text);
    // A text 800 wide at height 40 that must fit into 600 starts from 40 * 600 / 800 = 30. The
    // wide type keeps the product from overflowing; a negative width counts as 0.
    if (full > width) height = std::min(height, static_cast<int>(static_cast<long long>(height) * std::max(width, 0) / full));
    const double ink = measurer_.InkHeight(Font);
    if (pitch > 0 && ink > pitch - 1) height = std::min(height, static_cast<int>(height * (pitch - 1) / ink));
    // Height 1 is the floor, returned even if the text still does not fit.
    Font.Height = std::max(1, height);
    while (Font.Height > 1 && !fits()) --Font.Height;
    height = Font.Height;
  }
  Font = saved;
  return height;
}

void PageCanvas::TextOutWithin(int x, int y, const QString& text, int width, int pitch) {
  const int height = FittedHeight(text, width, pitch);
  if (height == Font.Height) {
    TextOut(x, y, text);
    return;
  }
  const PageFont saved = Font;
  const double ascent = measurer_.Ascent(Font);
  Font.Height = height;
  // Lowering the top by the lost ascent keeps the baseline in place: if the ascent shrinks from 30
  // to 24, the text starts 6 units lower.
  TextOut(x, y - static_cast<int>(std::lround(ascent - measurer_.Ascent(Font))), text);
  Font = saved;
}

void PageCanvas::FitFontToPitch(int pitch) {
  // An unlimited width leaves the pitch as the sole limit. Unlike TextOutWithin, this changes the
  // font for the calls that follow.
  Font.Height = FittedHeight(QString(), std::numeric_limits<int>::max(), pitch);
}

int PageCanvas::TextWidth(const QString& text) const { return measurer_.TextWidth(Font, text); }

int PageCanvas::TextHeight(const QString&) const { return measurer_.TextHeight(Font); }

void PageCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void PageCanvas::LineTo(int x, int y) {
  // The pen moves on to the line's end, so successive calls draw a connected path.
  Add(OpKind::Line, penX_, penY_, x, y).Pen = Pen;
  penX_ = x;
  penY_ = y;
}

void PageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  PageOp& op = Add(OpKind::Rectangle, x1, y1, x2, y2);
  op.Pen = Pen;
  op.Brush = Brush;
}

void PageCanvas::FillRect(int x1, int y1, int x2, int y2) { Add(OpKind::FillRect, x1, y1, x2, y2).Brush = Brush; }

void PageCanvas::StretchDraw(int x1, int y1, int x2, int y2, const QImage& image) {
  if (image.isNull()) return;
  Add(OpKind::StretchImage, x1, y1, x2, y2).Image = image;
}

void PageCanvas::Draw(int x, int y, const QImage& image) {
  if (image.isNull()) return;
  // One unit per pixel; the lower edge is y minus the height because y grows upwards.
  Add(OpKind::Image, x, y, x + image.width(), y - image.height()).Image = image;
}

}  // namespace printing
