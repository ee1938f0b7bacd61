#include "printing/EmfWriter.h"

#include <QImage>
#include <QRect>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// libEMF declares the platform's metafile calls and types; nothing of it leaves this file.
#include <libEMF/emf.h>
#undef min
#undef max

namespace printing {

namespace {

// EMF record types and fields this file writes or reads itself.
constexpr quint32 kEmrHeader = 1;
constexpr quint32 kEmrSetMiterLimit = 58;
constexpr quint32 kEmrStretchDibits = 81;
constexpr qsizetype kHeaderBounds = 8;
constexpr qsizetype kHeaderBytes = 48;
constexpr qsizetype kHeaderDevice = 72;
constexpr qsizetype kHeaderMillimetres = 80;
// Pictures are marked in libEMF's stream by a miter-limit record carrying this base plus the
// picture's index, and replaced afterwards.
constexpr quint32 kPictureMark = 0x700000;

// A picture to be written by hand: libEMF records nothing for StretchDIBits.
struct PendingPicture {
  QImage image;
  int x, y, width, height;  // page units; height negative (downwards)
};

void Put32(QByteArray& data, quint32 value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  data.append(bytes, 4);
}

quint32 Get32(const QByteArray& data, qsizetype at) { return qFromLittleEndian<quint32>(data.constData() + at); }
qint32 GetI32(const QByteArray& data, qsizetype at) { return qFromLittleEndian<qint32>(data.constData() + at); }
void Set32(QByteArray& data, qsizetype at, quint32 value) { qToLittleEndian(value, data.data() + at); }

// The device rectangle of a page rectangle, with the header's own reference device (pixels
// and millimetres) and the metafile's MM_LOMETRIC mapping.
QRect DeviceBounds(const QByteArray& emf, const PendingPicture& picture) {
  const double perUnitX = GetI32(emf, kHeaderDevice) / (10.0 * std::max(1, GetI32(emf, kHeaderMillimetres)));
  const double perUnitY = GetI32(emf, kHeaderDevice + 4) / (10.0 * std::max(1, GetI32(emf, kHeaderMillimetres + 4)));
  const auto px = [&](int x) { return static_cast<int>(std::floor(x * perUnitX)); };
  const auto py = [&](int y) { return static_cast<int>(std::floor(-y * perUnitY)); };
  return QRect(QPoint(px(picture.x), py(picture.y)),
               QPoint(px(picture.x + picture.width), py(picture.y + picture.height)))
      .normalized();
}

// EMR_STRETCHDIBITS with a 32-bit bottom-up DIB, SRCCOPY.
QByteArray StretchDibitsRecord(const PendingPicture& picture, const QRect& bounds) {
  const QImage rgb = picture.image.convertToFormat(QImage::Format_RGB32);
  const quint32 rowBytes = static_cast<quint32>(rgb.width()) * 4;
  const quint32 bitsBytes = rowBytes * static_cast<quint32>(rgb.height());
  constexpr quint32 kFixed = 80;
  constexpr quint32 kInfo = 40;
  QByteArray record;
  record.reserve(static_cast<qsizetype>(kFixed + kInfo + bitsBytes));
  Put32(record, kEmrStretchDibits);
  Put32(record, kFixed + kInfo + bitsBytes);
  for (int edge : {bounds.left(), bounds.top(), bounds.right(), bounds.bottom()}) Put32(record, static_cast<quint32>(edge));
  Put32(record, static_cast<quint32>(picture.x));
  Put32(record, static_cast<quint32>(picture.y));
  for (quint32 value : {0u, 0u, static_cast<quint32>(rgb.width()), static_cast<quint32>(rgb.height())}) Put32(record, value);
  for (quint32 value : {kFixed, kInfo, kFixed + kInfo, bitsBytes}) Put32(record, value);
  Put32(record, 0);           // DIB_RGB_COLORS
  Put32(record, 0x00CC0020);  // SRCCOPY
  Put32(record, static_cast<quint32>(picture.width));
  Put32(record, static_cast<quint32>(picture.height));
  // BITMAPINFOHEADER
  Put32(record, kInfo);
  Put32(record, static_cast<quint32>(rgb.width()));
  Put32(record, static_cast<quint32>(rgb.height()));  // positive: the last row first
  Put32(record, 1u | (32u << 16));                     // one plane, 32 bits a pixel
  Put32(record, 0);                                    // BI_RGB
  Put32(record, bitsBytes);
  for (int i = 0; i < 4; ++i) Put32(record, 0);
  for (int row = rgb.height() - 1; row >= 0; --row)
    record.append(reinterpret_cast<const char*>(rgb.constScanLine(row)), static_cast<qsizetype>(rowBytes));
  return record;
}

// libEMF's stream with every picture mark replaced by its picture, and the header's size and
// bounds brought up to date.
QByteArray WithPictures(const QByteArray& emf, const std::vector<PendingPicture>& pictures) {
  if (pictures.empty() || emf.size() < 88 || Get32(emf, 0) != kEmrHeader) return emf;
  QByteArray out;
  out.reserve(emf.size());
  QRect bounds(QPoint(GetI32(emf, kHeaderBounds), GetI32(emf, kHeaderBounds + 4)),
               QPoint(GetI32(emf, kHeaderBounds + 8), GetI32(emf, kHeaderBounds + 12)));
  for (qsizetype at = 0; at + 8 <= emf.size();) {
    const quint32 type = Get32(emf, at);
    const quint32 size = Get32(emf, at + 4);
    if (size < 8 || at + size > emf.size()) return emf;
    const quint32 mark = size == 12 ? Get32(emf, at + 8) : 0;
    if (type == kEmrSetMiterLimit && mark >= kPictureMark && mark - kPictureMark < pictures.size()) {
      const PendingPicture& picture = pictures[mark - kPictureMark];
      const QRect device = DeviceBounds(emf, picture);
      bounds = bounds.isValid() ? bounds.united(device) : device;
      out.append(StretchDibitsRecord(picture, device));
    } else {
      out.append(emf.constData() + at, size);
    }
    at += size;
  }
  Set32(out, kHeaderBytes, static_cast<quint32>(out.size()));
  Set32(out, kHeaderBounds, static_cast<quint32>(bounds.left()));
  Set32(out, kHeaderBounds + 4, static_cast<quint32>(bounds.top()));
  Set32(out, kHeaderBounds + 8, static_cast<quint32>(bounds.right()));
  Set32(out, kHeaderBounds + 12, static_cast<quint32>(bounds.bottom()));
  return out;
}

// The pattern repeated over a w x h area, one pattern pixel per unit.
QImage TiledPattern(const QImage& pattern, int width, int height) {
  QImage tiled(qMax(1, width), qMax(1, height), QImage::Format_RGB32);
  QPainter painter(&tiled);
  painter.fillRect(tiled.rect(), QBrush(pattern));
  return tiled;
}

class EmfPage {
 public:
  explicit EmfPage(HDC dc) : dc_(dc) {
    SetMapMode(dc_, MM_LOMETRIC);
    SetBkMode(dc_, TRANSPARENT);
    nullPen_ = GetStockObject(NULL_PEN);
    nullBrush_ = GetStockObject(NULL_BRUSH);
  }
  ~EmfPage() {
    // Stock objects back in, then the page's own objects go.
    SelectObject(dc_, nullPen_);
    SelectObject(dc_, nullBrush_);
    SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    for (const auto& [pen, object] : pens_) DeleteObject(object);
    for (const auto& [colour, object] : brushes_) DeleteObject(object);
    for (const auto& [font, object] : fonts_) DeleteObject(object);
  }
  EmfPage(const EmfPage&) = delete;
  EmfPage& operator=(const EmfPage&) = delete;

  const std::vector<PendingPicture>& Pictures() const { return pictures_; }

  void Draw(const PageRecord& page, const PageOp& op) {
    switch (op.Kind) {
      case OpKind::Text: Text(page, op); break;
      case OpKind::Line:
        SelectPen(op.Pen);
        MoveToEx(dc_, op.X1, op.Y1, nullptr);
        LineTo(dc_, op.X2, op.Y2);
        break;
      case OpKind::Rectangle:
        Fill(op);
        SelectPen(op.Pen);
        SelectBrush(nullBrush_);
        ::Rectangle(dc_, op.X1, op.Y1, op.X2, op.Y2);
        break;
      case OpKind::FillRect: Fill(op); break;
      case OpKind::StretchImage:
      case OpKind::Image: Picture(op.Image, op.X1, op.Y1, op.X2 - op.X1, op.Y2 - op.Y1); break;
    }
  }

 private:
  // Each distinct pen, brush and font is made once and selected when it changes.
  void SelectPen(HGDIOBJ object) {
    if (object != pen_) SelectObject(dc_, object);
    pen_ = object;
  }
  void SelectBrush(HGDIOBJ object) {
    if (object != brush_) SelectObject(dc_, object);
    brush_ = object;
  }

  void SelectPen(const PagePen& pen) {
    for (const auto& [made, object] : pens_)
      if (made == pen) return SelectPen(object);
    const HGDIOBJ object = CreatePen(pen.Style == TPenStyle::psDot ? PS_DOT : PS_SOLID, pen.Width, pen.Color);
    pens_.emplace_back(pen, object);
    SelectPen(object);
  }

  void SelectSolidBrush(TColor colour) {
    for (const auto& [made, object] : brushes_)
      if (made == colour) return SelectBrush(object);
    LOGBRUSH brush{BS_SOLID, static_cast<COLORREF>(colour), 0};
    const HGDIOBJ object = CreateBrushIndirect(&brush);
    brushes_.emplace_back(colour, object);
    SelectBrush(object);
  }

  // The brush's fill of the op's rectangle, without an outline.
  void Fill(const PageOp& op) {
    switch (op.Brush.Style) {
      case TBrushStyle::bsClear: return;
      case TBrushStyle::bsPattern:
        if (!op.Brush.Pattern.isNull()) {
          const int width = std::abs(op.X2 - op.X1);
          const int height = std::abs(op.Y2 - op.Y1);
          Picture(TiledPattern(op.Brush.Pattern, width, height), std::min(op.X1, op.X2), std::max(op.Y1, op.Y2), width,
                  -height);
          return;
        }
        [[fallthrough]];
      case TBrushStyle::bsSolid:
        SelectSolidBrush(op.Brush.Color);
        SelectPen(nullPen_);
        // With no outline the platform fills one unit short of the far edges: widen by one.
        ::Rectangle(dc_, op.X1, op.Y1, op.X2 + (op.X2 >= op.X1 ? 1 : -1), op.Y2 + (op.Y2 >= op.Y1 ? 1 : -1));
        return;
    }
  }

  // Marks the picture's place; the record itself is written by hand (WithPictures).
  void Picture(const QImage& image, int x, int y, int width, int height) {
    SetMiterLimit(dc_, static_cast<FLOAT>(kPictureMark + pictures_.size()), nullptr);
    pictures_.push_back({image, x, y, width, height});
  }

  void SelectFont(const PageFont& font) {
    PageFont face = font;
    face.Color = kBlack;  // the colour is the text colour, not part of the font object
    face.PixelsPerInch = 0;
    HGDIOBJ object = 0;
    for (const auto& [made, handle] : fonts_)
      if (made == face) object = handle;
    if (!object) {
      LOGFONTW logFont{};
      logFont.lfHeight = -font.Height;  // negative: the character height, as the page keeps it
      logFont.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
      logFont.lfItalic = font.Italic;
      logFont.lfUnderline = font.Underline;
      logFont.lfStrikeOut = font.StrikeOut;
      logFont.lfCharSet = DEFAULT_CHARSET;
      logFont.lfQuality = DEFAULT_QUALITY;
      const QString name = font.Name.left(LF_FACESIZE - 1);
      std::memcpy(logFont.lfFaceName, name.utf16(), static_cast<size_t>(name.size()) * sizeof(WCHAR));
      object = CreateFontIndirectW(&logFont);
      fonts_.emplace_back(face, object);
    }
    if (object != font_) SelectObject(dc_, object);
    font_ = object;
    if (font.Color != textColour_) SetTextColor(dc_, static_cast<COLORREF>(font.Color));
    textColour_ = font.Color;
  }

  void Text(const PageRecord& page, const PageOp& op) {
    if (op.Font < 0 || op.Font >= static_cast<int>(page.Fonts.size())) return;
    SelectFont(page.Fonts[static_cast<size_t>(op.Font)]);
    const bool opaque = op.Brush.Style != TBrushStyle::bsClear;
    if (opaque != opaque_) SetBkMode(dc_, opaque ? OPAQUE : TRANSPARENT);
    opaque_ = opaque;
    if (opaque && bkColour_ != op.Brush.Color) SetBkColor(dc_, static_cast<COLORREF>(op.Brush.Color));
    if (opaque) bkColour_ = op.Brush.Color;
    ExtTextOutW(dc_, op.X1, op.Y1, 0, nullptr, reinterpret_cast<LPCWSTR>(op.Text.utf16()),
                static_cast<UINT>(op.Text.size()), nullptr);
  }

  HDC dc_;
  HGDIOBJ nullPen_ = 0;
  HGDIOBJ nullBrush_ = 0;
  std::vector<std::pair<PagePen, HGDIOBJ>> pens_;
  std::vector<std::pair<TColor, HGDIOBJ>> brushes_;
  std::vector<std::pair<PageFont, HGDIOBJ>> fonts_;
  HGDIOBJ pen_ = 0;
  HGDIOBJ brush_ = 0;
  HGDIOBJ font_ = 0;
  TColor textColour_ = kBlack;
  bool opaque_ = false;
  TColor bkColour_ = -1;
  std::vector<PendingPicture> pictures_;
};

}  // namespace

bool EncodeEmf(const PageRecord& page, QByteArray& data, QString* error) {
  data.clear();
  char* buffer = nullptr;
  size_t length = 0;
  FILE* stream = open_memstream(&buffer, &length);
  if (!stream) {
    if (error) *error = QStringLiteral("Out of memory for the metafile.");
    return false;
  }
  // The frame is the printable area, in 0.01 mm.
  const QSize frameUnits = FrameUnits(page.Metrics);
  const RECT frame{0, 0, frameUnits.width() * 10, frameUnits.height() * 10};
  const HDC dc = CreateEnhMetaFileWithFILEW(0, stream, &frame, nullptr);
  if (!dc) {
    std::fclose(stream);
    std::free(buffer);
    if (error) *error = QStringLiteral("The metafile could not be started.");
    return false;
  }
  std::vector<PendingPicture> pictures;
  {
    EmfPage emf(dc);
    for (const PageOp& op : page.Ops) emf.Draw(page, op);
    pictures = emf.Pictures();
  }
  const HENHMETAFILE metafile = CloseEnhMetaFileWithFILE(dc);
  const bool closed = std::fclose(stream) == 0;
  if (closed && metafile && buffer) data = WithPictures(QByteArray(buffer, static_cast<qsizetype>(length)), pictures);
  std::free(buffer);
  if (metafile) DeleteEnhMetaFile(metafile);
  if (data.isEmpty()) {
    if (error) *error = QStringLiteral("The metafile could not be written.");
    return false;
  }
  return true;
}

}  // namespace printing
