// The time-zone list and the city files of the Location tab, from timezones.txt and
// cities.txt (converted once from public data by sources/convert_cities.py).
#include <QHash>
#include <QSet>

#include "factory/FactoryFiles.h"
#include "factory/FactorySteps.h"

namespace factory {
namespace {

// The region files 0 to 8 hold 14 fields per city; the two eight-slot files add the age.
const char* const kRegionFiles[] = {"UK.TXT", "Europe.TXT", "North America.TXT",
                                    "South America.TXT", "Africa.TXT", "Middle East.TXT",
                                    "Asia.TXT", "Australasia.TXT", "Caribbean.TXT"};
const char* const kSlotFiles[] = {"User Defined.TXT", "Memorised Locations.TXT"};
constexpr int kSlotCount = 8;

// Source fields: city, country, latitude, N/S, longitude, W/E, offset text, Yes/No, six rule
// values, IANA zone, [age].
constexpr int kCitySourceFields = 15;
constexpr int kZoneField = 6;
constexpr int kIanaField = 14;

bool CheckRecord(const QStringList& f, const QString& where, QString* error) {
  int v = 0;
  auto number = [&](int i, int lo, int hi) { return ParseInt(f[i], v) && v >= lo && v <= hi; };
  bool latOk = false, lonOk = false;
  const double lat = f[2].toDouble(&latOk), lon = f[4].toDouble(&lonOk);
  if (f[0].isEmpty() || f[1].isEmpty() || !latOk || lat < 0 || lat > 90 || !lonOk || lon < 0 ||
      lon > 180 || (f[3] != u"N" && f[3] != u"S") || (f[5] != u"W" && f[5] != u"E"))
    return Fail(error, where + QStringLiteral(": bad name or coordinates"));
  if (f[7] == u"Yes") {
    for (int i : {8, 11})
      if (!number(i + 1, 0, 7) || (v == 7 ? !number(i, 1, 31) : !number(i, 0, 4)) ||
          !number(i + 2, 1, 12))
        return Fail(error, where + QStringLiteral(": bad daylight-saving rule"));
  } else if (f[7] == u"No") {
    for (int i = 8; i < 14; ++i)
      if (f[i] != u"0") return Fail(error, where + QStringLiteral(": a city without daylight saving holds 0 in its rule"));
  } else {
    return Fail(error, where + QStringLiteral(": the daylight-saving flag is Yes or No"));
  }
  return true;
}

}  // namespace

bool WriteCityFiles(const QString& folder, QString* error) {
  QStringList zones;
  if (!ReadSource(QStringLiteral("timezones.txt"), zones, error)) return false;
  zones.removeAll(QString());
  // A city's zone number is the line of its offset. The offset "+00.00" has two lines, UTC
  // and GMT: the cities take the later one, GMT, as the lists of the Location tab expect.
  QHash<QString, int> zoneNumber;
  for (int i = 0; i < zones.size(); ++i) {
    bool ok = false;
    zones[i].mid(1, 6).toDouble(&ok);
    if (zones[i].size() < 8 || !ok)
      return Fail(error, QStringLiteral("timezones.txt: line \"%1\" has no offset in characters 2 to 7").arg(zones[i]));
    zoneNumber.insert(zones[i].mid(1, 6), i + 1);
  }
  if (!WriteDataFile(folder, QStringLiteral("Data/TimeZones.TXT"), zones, error)) return false;

  QStringList source;
  if (!ReadSource(QStringLiteral("cities.txt"), source, error)) return false;
  QHash<QString, QList<QStringList>> files;
  QString current;
  for (const QString& line : source) {
    if (line.isEmpty()) continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      current = line.mid(1, line.size() - 2);
      files.insert(current, {});
      continue;
    }
    if (current.isEmpty()) return Fail(error, QStringLiteral("cities.txt: a city before the first file name"));
    files[current].append(SplitFields(line));
  }

  auto write = [&](const QString& name, bool eightSlots) -> bool {
    if (!files.contains(name)) return Fail(error, QStringLiteral("cities.txt has no list for %1").arg(name));
    const QList<QStringList>& cities = files[name];
    if (cities.isEmpty()) return Fail(error, QStringLiteral("cities.txt: %1 is empty").arg(name));
    QStringList lines{QString::number(cities.size()), QString()};
    QSet<QString> names;
    QSet<int> ages;
    for (const QStringList& f : cities) {
      const QString where = name + QStringLiteral(", ") + f.value(0);
      if (f.size() != kCitySourceFields + (eightSlots ? 1 : 0))
        return Fail(error, where + QStringLiteral(": wrong number of fields"));
      if (!CheckRecord(f, where, error)) return false;
      if (!zoneNumber.contains(f[kZoneField]))
        return Fail(error, where + QStringLiteral(": no time zone line for ") + f[kZoneField]);
      if (names.contains(f[0])) return Fail(error, where + QStringLiteral(": the name is listed twice"));
      names.insert(f[0]);
      for (int i = 0; i < 14; ++i)
        lines.append(i == kZoneField ? QString::number(zoneNumber[f[kZoneField]]) : f[i]);
      if (eightSlots) {
        int age = 0;
        if (!ParseInt(f[kIanaField + 1], age) || age < 1 || age > kSlotCount || ages.contains(age))
          return Fail(error, where + QStringLiteral(": the ages of the eight slots are 1 to 8, each once"));
        ages.insert(age);
        lines.append(f[kIanaField + 1]);
      }
      lines.append(QString());
    }
    if (eightSlots && cities.size() != kSlotCount)
      return Fail(error, name + QStringLiteral(" must hold exactly eight places"));
    return WriteDataFile(folder, QStringLiteral("Data/") + name, lines, error);
  };
  for (const char* name : kRegionFiles)
    if (!write(QString::fromLatin1(name), false)) return false;
  for (const char* name : kSlotFiles)
    if (!write(QString::fromLatin1(name), true)) return false;
  return true;
}

}  // namespace factory
