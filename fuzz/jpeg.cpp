// The JPEG loader (core::DecodeJpeg) and writer (core::EncodeJpeg).
//
// Input: the file's bytes.
// Holds for any input: a picture decodes into a 24-bit image within the pixel cap, or the
// decoder refuses it with a reason and no image; the header alone gives the decoded size,
// and bytes it refuses never decode; a picture decoded for a smaller box still covers the box
// and is no larger than the whole; a decoded picture written again decodes to a picture of the
// same size.
#include <QImage>
#include <algorithm>

#include "FuzzSupport.h"
#include "core/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QImage image;
  QString error;
  QSize headerSize;
  QString headerError;
  const bool header = core::JpegSize(bytes, headerSize, &headerError);
  fuzz::Check(header ? headerSize.width() > 0 && headerSize.height() > 0 : !headerError.isEmpty(),
              "a header gives a size or a reason");
  const bool decoded = core::DecodeJpeg(bytes, image, &error);
  fuzz::Check(header || !decoded, "bytes refused by their header never decode");
  fuzz::Check(!decoded || image.size() == headerSize, "the header gives the decoded size");
  if (!decoded) {
    fuzz::Check(image.isNull() && !error.isEmpty(), "a refused picture gives a reason and no image");
    return 0;
  }
  fuzz::Check(!image.isNull() && image.format() == QImage::Format_RGB888, "a picture decodes to 24 bits");
  fuzz::Check(qint64(image.width()) * image.height() <= core::kMaxJpegPixels, "a picture is within the pixel cap");
  // The box a third of the picture's size (at least a pixel each way).
  const QSize box(std::max(1, image.width() / 3), std::max(1, image.height() / 3));
  QImage small;
  if (core::DecodeJpeg(bytes, small, &error, box))
    fuzz::Check(small.width() >= box.width() && small.height() >= box.height() && small.width() <= image.width() &&
                    small.height() <= image.height() && small.format() == QImage::Format_RGB888,
                "a picture decoded for a box covers it and is no larger than the whole");
  // Writing is slow for large pictures and only needs checking on small ones.
  if (qint64(image.width()) * image.height() > 256 * 256) return 0;
  QByteArray written;
  fuzz::Check(core::EncodeJpeg(image, 75, written, &error), "a decoded picture can be written", error);
  QImage reread;
  fuzz::Check(core::DecodeJpeg(written, reread, &error) && reread.size() == image.size(),
              "a written picture reads back at its size", error);
  return 0;
}
