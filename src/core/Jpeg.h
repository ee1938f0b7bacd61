#pragma once
// JPEG pictures through libjpeg: read into a 24-bit QImage and written from any QImage.
// A damaged or unreadable file gives false and a reason; it never ends the program.
#include <QImage>
#include <QString>

namespace core {

// Pictures beyond this many pixels are refused rather than allocated (a damaged header can
// claim a size of gigabytes).
inline constexpr qint64 kMaxJpegPixels = qint64(100) * 1000 * 1000;

// Reads the JPEG file at `path` (resolved case-blind) into `image` as Format_RGB888.
// Grey and CMYK pictures are converted to RGB. On failure `image` is null and `error` (when
// given) holds a readable reason.
[[nodiscard]] bool LoadJpeg(const QString& path, QImage& image, QString* error = nullptr);
// The same from bytes already in memory.
[[nodiscard]] bool DecodeJpeg(const QByteArray& data, QImage& image, QString* error = nullptr);

// Writes `image` as a baseline JPEG of the given quality (1 to 100) to `path`, atomically:
// a failure leaves any existing file as it was.
[[nodiscard]] bool SaveJpeg(const QImage& image, const QString& path, int quality, QString* error = nullptr);
// The same into memory.
[[nodiscard]] bool EncodeJpeg(const QImage& image, int quality, QByteArray& data, QString* error = nullptr);

}  // namespace core
