#pragma once
// JPEG pictures through libjpeg: read into a 24-bit QImage and written from any QImage.
// A damaged or unreadable file gives false and a reason; it never ends the program.
#include <QImage>
#include <QString>

namespace core {

// Pictures beyond this many pixels are refused rather than allocated (a damaged header can
// claim a size of gigabytes): the largest screen a page picture can fill, 7680 by 4320.
inline constexpr qint64 kMaxJpegPixels = qint64(7680) * 4320;
// Pictures of more scans than this are refused: a progressive picture needs about ten, while
// each scan of a crafted one makes the decoder pass over the whole picture again (twenty
// thousand of them took minutes).
inline constexpr int kMaxJpegScans = 100;

// The largest picture file read (a photograph of many million pixels, with room).
inline constexpr qint64 kMaxPictureFileBytes = qint64(64) << 20;
// Reads a picture file's bytes (at most kMaxPictureFileBytes). False with a readable reason
// in `error` (when given) when the file cannot be opened or used.
[[nodiscard]] bool ReadPictureFile(const QString& path, QByteArray& data, QString* error = nullptr);

// Reads the JPEG file at `path` (resolved case-blind) into `image` as Format_RGB888.
// Grey and CMYK pictures are converted to RGB. On failure `image` is null and `error` (when
// given) holds a readable reason.
[[nodiscard]] bool LoadJpeg(const QString& path, QImage& image, QString* error = nullptr);
// The same from bytes already in memory. With `atLeast` given, the picture is decoded at the
// smallest of a half, a quarter and an eighth of its size that still covers `atLeast` both
// ways, or whole: a picture shown small costs a fraction of the work and memory.
[[nodiscard]] bool DecodeJpeg(const QByteArray& data, QImage& image, QString* error = nullptr, QSize atLeast = {});
// The picture's size from its header alone, with the decoder's limits; false with a reason
// for bytes the decoder would refuse before its first line.
[[nodiscard]] bool JpegSize(const QByteArray& data, QSize& size, QString* error = nullptr);

// Writes `image` as a baseline JPEG of the given quality (1 to 100) to `path`, atomically:
// a failure leaves any existing file as it was.
// `insideFolder`: see core::WriteTargetOf.
[[nodiscard]] bool SaveJpeg(const QImage& image, const QString& path, int quality, QString* error = nullptr,
              const QString& insideFolder = {});
// The same into memory.
[[nodiscard]] bool EncodeJpeg(const QImage& image, int quality, QByteArray& data, QString* error = nullptr);

}  // namespace core
