// Every city of the shipped city files, read as the program reads them, against the time-zone
// database: on every day of 2026 its rule says daylight saving is in force at local noon
// exactly when the database's offset at that noon is above the zone's standard offset, and
// its zone line carries that standard offset. The database's answers were written once into
// data/dst_noon_2026.txt by data/generate_dst_noon_2026.py; zones that the shipped data marks
// as beyond the rule model (a switch on a lunar date, at midnight, by other than an hour)
// are listed there and left out.
#include <QDate>
#include <QFile>
#include <QHash>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

#include "core/ProgramPaths.h"
#include "worldclock/DaylightRules.h"
#include "worldclock/LocationRecords.h"
#include "worldclock/TimeZoneList.h"

using namespace worldclock;

namespace {

constexpr int kYear = 2026;

struct Zone {
  int standardMinutes = 0;
  bool fitsModel = false;
  QSet<int> daylightDays;  // days of the year in daylight saving at local noon
};

struct Vectors {
  QHash<QString, Zone> zones;
  struct City {
    QString file, name, zone;
  };
  QList<City> cities;
};

Vectors ReadVectors() {
  Vectors v;
  QFile f(QStringLiteral(ORLENDA_TEST_DATA_DIR "/dst_noon_2026.txt"));
  if (!f.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "no vectors file";
    return v;
  }
  for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
    const QStringList p = line.split(u'\t');
    if (p[0] == u"zone" && p.size() == 5) {
      Zone z{p[2].toInt(), p[3] == u"1", {}};
      if (p[4] != u"-")
        for (const QString& run : p[4].split(u',')) {
          const QStringList ends = run.split(u'-');
          for (int d = ends[0].toInt(); d <= ends[1].toInt(); ++d) z.daylightDays.insert(d);
        }
      v.zones.insert(p[1], z);
    } else if (p[0] == u"city" && p.size() == 4) {
      v.cities.append({p[1], p[2], p[3]});
    }
  }
  return v;
}

TEST(ShippedCities, KeepDaylightSavingAsTheTimeZoneDatabaseOnEveryDayOf2026) {
  const Vectors vectors = ReadVectors();
  ASSERT_GT(vectors.cities.size(), 1000);

  const QString folder = QStringLiteral(ORLENDA_FACTORY_DIR "/");
  QStringList zoneLines;
  ASSERT_TRUE(ReadTimeZoneList(core::JoinPath(folder, kTimeZonesFile), zoneLines));
  QHash<QString, QHash<QString, TLocationRec>> files;  // file name -> city -> record
  QHash<QString, int> cityLines;
  for (const Vectors::City& c : vectors.cities) ++cityLines[c.file];
  for (int region = kFirstRegion; region <= kFavouritesRegion; ++region) {
    const QString path = ContinentFileName(folder, region);
    QList<TLocationRec> records;
    ASSERT_TRUE(ReadCityFile(path, FieldsPerRecord(region), records)) << path.toStdString();
    const QString name = path.section(u'/', -1);
    EXPECT_EQ(records.size(), cityLines.value(name)) << name.toStdString();  // every city read, none twice
    for (const TLocationRec& r : records) files[name].insert(r.City, r);
  }

  int checked = 0;
  QSet<QString> outsideModel;
  for (const Vectors::City& c : vectors.cities) {
    SCOPED_TRACE((c.file + u' ' + c.name + u' ' + c.zone).toStdString());
    ASSERT_TRUE(files.value(c.file).contains(c.name));
    ASSERT_TRUE(vectors.zones.contains(c.zone));
    const Zone& zone = vectors.zones[c.zone];
    if (!zone.fitsModel) {
      outsideModel.insert(c.zone);
      continue;
    }
    const TLocationRec& record = files[c.file][c.name];
    EXPECT_EQ(std::lround(ZoneOffset(zoneLines, RecordInteger(record.ZoneNumber)).Hours * 60), zone.standardMinutes);

    const bool hasRule = HasDaylightRule(record);
    const TDaylightDays days = hasRule ? DaylightDaysOfRule(RuleOfRecord(record), kYear) : TDaylightDays{};
    QStringList wrong;
    for (QDate date(kYear, 1, 1); date.year() == kYear; date = date.addDays(1)) {
      const bool model = hasRule && DaylightInForceAt(days.Start, days.End, 0, 12, date.day(), date.month(), kYear);
      if (model != zone.daylightDays.contains(date.dayOfYear())) wrong << date.toString(Qt::ISODate);
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " days differ, first " << wrong.value(0).toStdString();
    ++checked;
  }
  EXPECT_GT(checked, 1100);
  EXPECT_LE(outsideModel.size(), 8);
  RecordProperty("cities_checked", checked);
  RecordProperty("zones_outside_the_model", static_cast<int>(outsideModel.size()));
}

}  // namespace
