#pragma once
// A printed page as a list of drawing operations: what a generator drew, kept so that the same
// page can be painted at any zoom, printed, and written out as EMF or JPEG.
//
// Page units and axes: one unit is 0.1 mm; x grows to the right and y grows upwards from the
// top-left corner of the printable area, so everything on a page lies at y <= 0. A text is
// placed by the top-left corner of its character cell. Colours are Windows colour values
// 0x00BBGGRR (red in the low byte), as the calendars and their grids hold them.
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

class QColor;

namespace printing {

using TColor = int;
inline constexpr TColor kBlack = 0x000000;
inline constexpr TColor kWhite = 0xFFFFFF;
inline constexpr TColor kNavy = 0x800000;
inline constexpr TColor kMaroon = 0x000080;
inline constexpr TColor kRed = 0x0000FF;
inline constexpr TColor kGray = 0x808080;
inline constexpr TColor kSilver = 0xC0C0C0;

QColor ToQColor(TColor colour);
// The Windows value of a Qt RGB value (the colour table holds QRgb).
TColor ColourFromRgb(unsigned int rgb);

// Units per inch: 254 tenths of a millimetre.
inline constexpr double kUnitsPerInch = 254.0;

enum class TPrinterOrientation { poPortrait, poLandscape };

// The reference device of a page, in its own pixels: resolution, the whole sheet, the offset of
// the printable area and the printable area's size.
struct PageMetrics {
  int PixelsPerInchX = 96;
  int PixelsPerInchY = 96;
  int PageWidth = 816;  // the physical sheet
  int PageHeight = 1056;
  int PageOffsetX = 0;  // the printable area's top-left corner on the sheet
  int PageOffsetY = 0;
  int PrintableWidth = 816;
  int PrintableHeight = 1056;
  bool operator==(const PageMetrics&) const = default;
};

// The font of a text. Height is the character height (em) in page units; a point size becomes
// a height at the resolution in force when the size is set, so a size set before the
// resolution keeps the old resolution's height.
struct PageFont {
  QString Name = QStringLiteral("Arial");
  int Height = 0;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  TColor Color = kBlack;
  int PixelsPerInch = 96;

  // points x PixelsPerInch / 72, rounded half away from zero: 12 pt is 50 units at 300 and 60
  // at 360.
  void SetSize(int points);
  int Size() const;
  bool operator==(const PageFont&) const = default;
};

enum class TPenStyle { psSolid, psDot };
struct PagePen {
  TColor Color = kBlack;
  int Width = 1;  // page units; 1 or less draws the thinnest line the device has
  TPenStyle Style = TPenStyle::psSolid;
  bool operator==(const PagePen&) const = default;
};

enum class TBrushStyle { bsClear, bsSolid, bsPattern };
struct PageBrush {
  TBrushStyle Style = TBrushStyle::bsClear;
  TColor Color = kWhite;
  QImage Pattern;  // bsPattern only: tiled at one pixel per unit
  bool operator==(const PageBrush& other) const {
    return Style == other.Style && Color == other.Color && Pattern.cacheKey() == other.Pattern.cacheKey();
  }
};

enum class OpKind {
  Text,          // Text at (X1, Y1) in Fonts[Font]; an opaque cell in Brush's colour unless clear
  Line,          // (X1, Y1) to (X2, Y2) with Pen
  Rectangle,     // outlined with Pen, filled with Brush
  FillRect,      // filled with Brush, no outline
  StretchImage,  // Image stretched into the rectangle
  Image,         // Image unscaled at (X1, Y1), one pixel per unit; X2, Y2 its far corner
};

struct PageOp {
  OpKind Kind = OpKind::Text;
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  QString Text;
  int Font = -1;  // index into PageRecord::Fonts
  PagePen Pen;
  PageBrush Brush;
  QImage Image;
};

struct PageRecord {
  std::vector<PageOp> Ops;
  std::vector<PageFont> Fonts;
  PageMetrics Metrics;  // the reference device the page was recorded against
  TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;

  // The index of `font` in Fonts, added when new.
  int FontIndex(const PageFont& font);
  // The texts of the page in drawing order (tests and look-ups).
  std::vector<const PageOp*> Texts() const;
  std::vector<const PageOp*> OpsOf(OpKind kind) const;
  // The first text op with exactly this text, or null.
  const PageOp* FindText(const QString& text) const;
};

// The frame of a page: the printable area in page units (0.1 mm).
QSize FrameUnits(const PageMetrics& metrics);

}  // namespace printing
