#include "ImageFiles.h"

#include <QDir>
#include <QFileInfo>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

#include "core/AtomicFile.h"

namespace factory::media {

QString PrepareOutput(const QString& folder, const QString& relative) {
  QString rel = relative;
  rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString path = QDir(folder).filePath(rel);
  QDir().mkpath(QFileInfo(path).absolutePath());
  return path;
}

bool WriteBytes(const QByteArray& bytes, const QString& folder, const QString& relative,
                QString& error) {
  QString why;
  if (!core::WriteFileAtomically(PrepareOutput(folder, relative), bytes, &why)) {
    error = QStringLiteral("Cannot write %1: %2").arg(relative, why);
    return false;
  }
  return true;
}

namespace {

// libjpeg reports fatal errors through error_exit, which must not return: jump back to the
// caller's setjmp with the message kept.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// Warnings (a truncated file, say) become the error's text only when decoding fails.
void QuietJpegMessage(j_common_ptr) {}

void OnJpegError(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

void PutLe16(QByteArray& b, int v) {
  b.append(char(v & 0xFF));
  b.append(char((v >> 8) & 0xFF));
}
void PutLe32(QByteArray& b, quint32 v) {
  for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

}  // namespace

bool EncodeJpeg(const QImage& image, int quality, QByteArray& out, QString& error) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info{};
  JpegError err{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    error = QStringLiteral("JPEG encoding failed: %1").arg(QString::fromLocal8Bit(err.message));
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(rgb.width());
  info.image_height = JDIMENSION(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  out = QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size));
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return true;
}

bool DecodeJpeg(const QByteArray& data, QImage& image, QString& error) {
  jpeg_decompress_struct info{};
  JpegError err{};
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  err.mgr.output_message = QuietJpegMessage;
  // Kept outside the jump's reach: the image is only assigned after a full decode.
  QImage* decoded = new QImage;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    delete decoded;
    error = QStringLiteral("JPEG decoding failed: %1").arg(QString::fromLocal8Bit(err.message));
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
               static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  *decoded = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = decoded->scanLine(int(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  image = *decoded;
  delete decoded;
  return true;
}

bool WriteJpeg(const QImage& image, const QString& folder, const QString& relative,
               QString& error, int quality) {
  QByteArray bytes;
  if (!EncodeJpeg(image, quality, bytes, error)) {
    error = relative + QStringLiteral(": ") + error;
    return false;
  }
  return WriteBytes(bytes, folder, relative, error);
}

bool WriteBmp(const QImage& image, const QString& folder, const QString& relative,
              QString& error) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  const int w = rgb.width(), h = rgb.height();
  const int stride = (w * 3 + 3) & ~3;
  QByteArray b;
  b.reserve(54 + stride * h);
  b.append("BM");
  PutLe32(b, quint32(54 + stride * h));
  PutLe32(b, 0);
  PutLe32(b, 54);
  PutLe32(b, 40);
  PutLe32(b, quint32(w));
  PutLe32(b, quint32(h));
  PutLe16(b, 1);
  PutLe16(b, 24);
  PutLe32(b, 0);                   // no compression
  PutLe32(b, quint32(stride * h));
  PutLe32(b, 2835);                // 72 dpi
  PutLe32(b, 2835);
  PutLe32(b, 0);
  PutLe32(b, 0);
  for (int y = h - 1; y >= 0; --y) {  // bottom-up rows, blue-green-red
    const uchar* p = rgb.constScanLine(y);
    for (int x = 0; x < w; ++x) {
      b.append(char(p[3 * x + 2]));
      b.append(char(p[3 * x + 1]));
      b.append(char(p[3 * x]));
    }
    for (int pad = w * 3; pad < stride; ++pad) b.append('\0');
  }
  return WriteBytes(b, folder, relative, error);
}

}  // namespace factory::media
