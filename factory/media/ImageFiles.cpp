#include "ImageFiles.h"

#include <QDir>
#include <QFileInfo>

#include "core/AtomicFile.h"
#include "core/Jpeg.h"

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

void PutLe16(QByteArray& b, int v) {
  b.append(char(v & 0xFF));
  b.append(char((v >> 8) & 0xFF));
}
void PutLe32(QByteArray& b, quint32 v) {
  for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

}  // namespace

// The program's own JPEG codec (libjpeg-turbo), so the factory writes exactly what the
// program reads.
bool EncodeJpeg(const QImage& image, int quality, QByteArray& out, QString& error) {
  return core::EncodeJpeg(image, quality, out, &error);
}

bool DecodeJpeg(const QByteArray& data, QImage& image, QString& error) {
  return core::DecodeJpeg(data, image, &error);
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
