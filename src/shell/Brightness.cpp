#include "shell/Brightness.h"

#include <algorithm>
#include <array>

namespace shell {

QImage BrightnessSource(const QImage& picture) {
  return picture.format() == QImage::Format_RGB888 ? picture : picture.convertToFormat(QImage::Format_RGB888);
}

QImage BrightenedPicture(const QImage& source, int offset) {
  const QImage rgb = BrightnessSource(source);
  if (rgb.isNull()) return {};
  // The shipped settings leave every picture as it is: then the picture is shared, not copied.
  if (offset == 0) return rgb;
  std::array<uchar, 256> table;
  for (int b = 0; b < 256; ++b) table[std::size_t(b)] = uchar(std::clamp(b + offset, 0, 255));

  QImage shown(rgb.size(), QImage::Format_RGB888);
  if (shown.isNull()) return {};
  const qsizetype rowBytes = qsizetype(rgb.width()) * 3;
  for (int y = 0; y < rgb.height(); ++y) {
    const uchar* in = rgb.constScanLine(y);
    uchar* out = shown.scanLine(y);
    for (qsizetype i = 0; i < rowBytes; ++i) out[i] = table[in[i]];
  }
  return shown;
}

}  // namespace shell
