#pragma once
// The committed map sources (data/*.txt, built into the library): land polygons, political
// boundaries and places, in degrees with north and east positive.
#include <QList>
#include <QPointF>
#include <QString>

namespace factory::media {

struct GeoLine {
  int level = 1;           // boundaries: 1 national, 2 internal
  QList<QPointF> points;   // x = longitude, y = latitude
};

struct Place {
  QString layer, name, country;
  double latitude = 0, longitude = 0;
  qint64 population = 0;
};

// Empty lists when the sources cannot be read (which the tests catch).
QList<GeoLine> LandPolygons();
QList<GeoLine> Boundaries();
QList<Place> Places();

}  // namespace factory::media
