#include "shell/ProgramIcon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace shell {
namespace {

// A calendar leaf with a navy header and a crescent moon, on a transparent ground.
QImage DrawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);
  const QRectF leaf(6, 8, 52, 50);
  p.setPen(QPen(QColor(0, 0, 80), 2));
  p.setBrush(QColor(250, 250, 245));
  p.drawRoundedRect(leaf, 6, 6);
  QPainterPath header;
  header.addRoundedRect(QRectF(6, 8, 52, 16), 6, 6);
  header.addRect(QRectF(6, 16, 52, 8));
  p.fillPath(header.simplified(), QColor(0, 0, 128));
  p.setBrush(QColor(200, 200, 210));
  p.setPen(Qt::NoPen);
  for (int x : {18, 46}) p.drawRoundedRect(QRectF(x - 3, 3, 6, 11), 3, 3);
  // The crescent: a gold disc with a paper-coloured disc over its left side.
  p.setBrush(QColor(230, 170, 20));
  p.drawEllipse(QPointF(34, 41), 12, 12);
  p.setBrush(QColor(250, 250, 245));
  p.drawEllipse(QPointF(28, 38), 11, 11);
  return image;
}

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 22, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(DrawIcon(size)));
  return icon;
}

}  // namespace shell
