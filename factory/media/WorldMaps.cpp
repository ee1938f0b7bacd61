// The two flat world pictures of the Location tab: the time-zone map that the user drags
// inside its frame, and the world map under the coordinate readout.
#include <QPainter>
#include <QPainterPath>

#include "Drawing.h"
#include "ImageFiles.h"
#include "MapData.h"
#include "Writers.h"

namespace factory::media {

namespace {

// Plate carree: longitude west..east across the width, latitude north..south down the height.
struct Frame {
  double west, east, north, south;
  int width, height;
  QPointF ToPixel(double lon, double lat) const {
    return QPointF((lon - west) / (east - west) * width, (north - lat) / (north - south) * height);
  }
};

void DrawLand(QPainter& p, const Frame& f, const QColor& land, const QColor& coast, bool borders) {
  p.setPen(QPen(coast, 0.8));
  p.setBrush(land);
  for (const GeoLine& poly : LandPolygons()) {
    QPolygonF shape;
    for (const QPointF& ll : poly.points) shape << f.ToPixel(ll.x(), ll.y());
    p.drawPolygon(shape);
  }
  if (!borders) return;
  for (const GeoLine& line : Boundaries()) {
    p.setPen(QPen(line.level == 1 ? QColor(90, 70, 50, 200) : QColor(90, 70, 50, 110), line.level == 1 ? 0.9 : 0.6));
    QPolygonF path;
    for (const QPointF& ll : line.points) path << f.ToPixel(ll.x(), ll.y());
    p.drawPolyline(path);
  }
}

// Zone bands 15 degrees wide centred on the zone meridians, alternately tinted, each with
// its offset from Greenwich along the top and the bottom.
QImage ZoneMap() {
  const Frame f{-180, 180, 90, -90, 1080, 540};
  QImage img = Canvas(f.width, f.height, QColor(70, 120, 190));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  DrawLand(p, f, QColor(120, 175, 95), QColor(50, 90, 50), true);
  QFont font = p.font();
  font.setPixelSize(13);
  font.setBold(true);
  p.setFont(font);
  for (int zone = -12; zone <= 12; ++zone) {
    const double west = std::max(-180.0, zone * 15 - 7.5), east = std::min(180.0, zone * 15 + 7.5);
    const QRectF band(f.ToPixel(west, 90), f.ToPixel(east, -90));
    if (zone % 2) p.fillRect(band, QColor(255, 255, 255, 45));
    p.setPen(QPen(QColor(255, 255, 255, 140), 1, Qt::DashLine));
    p.drawLine(band.topLeft(), band.bottomLeft());
    const QString label = zone == 0 ? QStringLiteral("0") : QStringLiteral("%1%2").arg(zone > 0 ? "+" : "").arg(zone);
    for (const double y : {2.0, f.height - 20.0}) {
      const QRectF box(band.center().x() - 17, y, 34, 18);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(20, 40, 90, 190));
      p.drawRoundedRect(box, 4, 4);
      p.setPen(Qt::white);
      p.drawText(box, Qt::AlignCenter, label);
    }
  }
  // The date line and the prime meridian.
  p.setPen(QPen(QColor(200, 30, 30), 1.5));
  p.drawLine(f.ToPixel(180, 90) - QPointF(1, 0), f.ToPixel(180, -90) - QPointF(1, 0));
  p.setPen(QPen(QColor(250, 240, 120), 1.2));
  p.drawLine(f.ToPixel(0, 90), f.ToPixel(0, -90));
  p.end();
  return img;
}

// The readout picture: 180 W at the left edge, 87 N at the top, 90 S at the bottom.
QImage ReadoutMap() {
  const Frame f{-180, 180, 87, -90, 566, 406};
  QImage img = Canvas(f.width, f.height, QColor(60, 100, 170));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 255, 255, 50), 0.8));
  for (int lon = -150; lon < 180; lon += 30) p.drawLine(f.ToPixel(lon, 87), f.ToPixel(lon, -90));
  for (int lat = -60; lat <= 60; lat += 30) p.drawLine(f.ToPixel(-180, lat), f.ToPixel(180, lat));
  DrawLand(p, f, QColor(196, 180, 120), QColor(110, 90, 60), true);
  p.end();
  return img;
}

}  // namespace

bool MakeWorldMaps(const QString& folder, QString& error) {
  return WriteBmp(ZoneMap(), folder, "Backgrounds\\NewWorldZone5.bmp", error) &&
         WriteBmp(ReadoutMap(), folder, "Backgrounds\\World Map.bmp", error);
}

}  // namespace factory::media
