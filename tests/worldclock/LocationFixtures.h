#pragma once
// City files written line by line for the tests, in the layout the program reads.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <ostream>

#include "core/Cp1252.h"
#include "worldclock/LocationRecords.h"
#include "support/QStringPrinter.h"

namespace worldclocktest {

// One city's fields. `rule` is "No" or "Yes" followed by the six rule numbers, e.g.
// "Yes 0 6 3 0 6 10"; `age` is left out of region files when empty.
inline QStringList City(const QString& city, const QString& country, const QString& lat, const QString& ns,
                        const QString& lon, const QString& we, int zone, const QString& rule,
                        const QString& age = QString()) {
  QStringList f{city, country, lat, ns, lon, we, QString::number(zone)};
  const QStringList r = rule.split(u' ');
  f << r[0];
  if (r[0] == u"Yes")
    f << r.mid(1);
  else
    for (int i = 0; i < 6; ++i) f << QStringLiteral("0");
  if (!age.isEmpty()) f << age;
  return f;
}

// The lines of a city file: the count line, a blank line, each record and a blank line.
inline QStringList CityFileLines(const QString& count, const QList<QStringList>& records) {
  QStringList lines{count, QString()};
  for (const QStringList& r : records) lines << r << QString();
  return lines;
}

inline QByteArray Bytes(const QStringList& lines) {
  QByteArray out;
  for (const QString& l : lines) out += core::EncodeCp1252(l) + "\r\n";
  return out;
}

// An eight-slot file in memory holding the records in slots 1, 2, ...
inline worldclock::TSlotFile Slots(const QList<QStringList>& records) {
  worldclock::TSlotFile file;
  for (const QStringList& r : records) {
    worldclock::TLocationRec& rec = file.Slots[++file.Count];
    for (int f = 0; f < worldclock::TLocationRec::kFieldCount; ++f) rec.Field(f) = r.value(f);
  }
  return file;
}

// A zone list whose line k has the offset of `offsets[k - 1]`.
inline QStringList ZoneLines(std::initializer_list<const char*> offsets) {
  QStringList zones;
  for (const char* o : offsets) zones << QStringLiteral("(%1) Zone").arg(QLatin1String(o));
  return zones;
}

}  // namespace worldclocktest
