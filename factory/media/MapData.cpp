#include "MapData.h"

#include <QFile>
#include <QTextStream>

namespace factory::media {

namespace {

// "P n" or "L level n" headers, each followed by n "lat lon" pairs over several lines.
QList<GeoLine> ReadLines(const QString& resource) {
  QList<GeoLine> lines;
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return lines;
  QTextStream in(&file);
  GeoLine current;
  qsizetype wanted = 0;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.startsWith('#') || line.isEmpty()) continue;
    const QStringList f = line.split(' ', Qt::SkipEmptyParts);
    if (f[0] == "P" || f[0] == "L") {
      current = GeoLine();
      current.level = f[0] == "L" ? f.value(1).toInt() : 1;
      wanted = f.last().toInt();
      continue;
    }
    for (qsizetype i = 0; i + 1 < f.size(); i += 2) current.points.append(QPointF(f[i + 1].toDouble(), f[i].toDouble()));
    if (current.points.size() >= wanted && wanted > 0) {
      lines.append(current);
      wanted = 0;
    }
  }
  return lines;
}

}  // namespace

QList<GeoLine> LandPolygons() { return ReadLines(QStringLiteral(":/media/data/land.txt")); }
QList<GeoLine> Boundaries() { return ReadLines(QStringLiteral(":/media/data/borders.txt")); }

QList<Place> Places() {
  QList<Place> places;
  QFile file(QStringLiteral(":/media/data/cities.txt"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return places;
  QTextStream in(&file);
  in.setEncoding(QStringConverter::Utf8);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.startsWith('#') || line.isEmpty()) continue;
    const QStringList f = line.split('|');
    if (f.size() < 6) continue;
    places.append({f[0], f[1], f[2], f[3].toDouble(), f[4].toDouble(), f[5].toLongLong()});
  }
  return places;
}

}  // namespace factory::media
