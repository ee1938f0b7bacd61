/*
 * Converts between points, pixels, colour layouts and page units, and looks up the fonts and ops
 * of a recorded page. Ops refer to fonts by index, so FontIndex appends and never reorders.
 */
#include "printing/PageRecord.h"

#include <QColor>
#include <cmath>
#include <cstdlib>

namespace printing {

namespace {

// a x b / c rounded half away from zero, as the platform's font sizes are worked out.
int MulDivRounded(int a, int b, int c) {
  if (c == 0) return 0;
  const long long product = static_cast<long long>(a) * b;
  long long quotient = product / c;
  const long long remainder = product % c;
  // Division truncates toward zero, so a remainder of at least half moves the result one step
  // outwards: 10 pt at 300 is 3000 / 72 = 41 remainder 48, giving 42.
  if (2 * std::llabs(remainder) >= std::llabs(static_cast<long long>(c))) quotient += ((product < 0) != (c < 0)) ? -1 : 1;
  return static_cast<int>(quotient);
}

}  // namespace

QColor ToQColor(TColor colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

TColor ColourFromRgb(unsigned int rgb) {
  // Swaps red and blue and drops alpha: 0xFF8000 becomes 0x0080FF.
  return static_cast<TColor>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

void PageFont::SetSize(int points) { Height = MulDivRounded(points, PixelsPerInch, 72); }

int PageFont::Size() const { return MulDivRounded(Height, 72, PixelsPerInch); }

int PageRecord::FontIndex(const PageFont& font) {
  for (int i = static_cast<int>(Fonts.size()) - 1; i >= 0; --i)
    if (Fonts[i] == font) return i;
  Fonts.push_back(font);
  return static_cast<int>(Fonts.size()) - 1;
}

// The pointers lead into Ops and can dangle once an op is added.
std::vector<const PageOp*> PageRecord::OpsOf(OpKind kind) const {
  std::vector<const PageOp*> found;
  for (const PageOp& op : Ops)
    if (op.Kind == kind) found.push_back(&op);
  return found;
}

std::vector<const PageOp*> PageRecord::Texts() const { return OpsOf(OpKind::Text); }

const PageOp* PageRecord::FindText(const QString& text) const {
  for (const PageOp& op : Ops)
    if (op.Kind == OpKind::Text && op.Text == text) return &op;
  return nullptr;
}

QSize FrameUnits(const PageMetrics& metrics) {
  const auto units = [](int pixels, int perInch) {
    // 2480 pixels at 300 per inch give 2099.7, rounded to 2100; a resolution of 0 or less gives 0.
    return perInch > 0 ? static_cast<int>(std::lround(pixels * kUnitsPerInch / perInch)) : 0;
  };
  return QSize(units(metrics.PrintableWidth, metrics.PixelsPerInchX), units(metrics.PrintableHeight, metrics.PixelsPerInchY));
}

}  // namespace printing
