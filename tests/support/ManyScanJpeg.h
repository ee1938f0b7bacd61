#pragma once
// A progressive JPEG of a flat grey picture with as many scans as asked for: the encoder's
// own ten scans, then its last scan repeated. Decoders accept the repeats (with a warning),
// and each one makes them pass over the whole picture again: the shape of a crafted file
// that keeps a picture viewer busy for minutes.
#include <QByteArray>
#include <QColor>
#include <QImage>

#include "support/LibjpegWriter.h"

namespace testsupport {

inline QByteArray ManyScanJpeg(int width, int height, int scans) {
  QImage grey(width, height, QImage::Format_RGB888);
  grey.fill(QColor(128, 128, 128));
  int ownScans = 0;
  const QByteArray encoded = LibjpegEncode(grey, JCS_RGB, true, 75, &ownScans);

  // The last scan runs from its start-of-scan marker to the end-of-image marker.
  const qsizetype lastScan = encoded.lastIndexOf("\xFF\xDA");
  const qsizetype end = encoded.size() - 2;
  QByteArray data = encoded.left(end);
  const QByteArray repeat = encoded.mid(lastScan, end - lastScan);
  for (int n = ownScans; n < scans; ++n) data += repeat;
  return data + "\xFF\xD9";
}

}  // namespace testsupport
