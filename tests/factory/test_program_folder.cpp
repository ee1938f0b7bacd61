// Loads every text data file the factory writes through the program's own readers and checks
// the layouts its readers expect: counts, field counts, ranges, order.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/ProgramPaths.h"
#include "core/TextFile.h"

namespace {

QString InFolder(const QString& name) { return core::JoinPath(QStringLiteral(ORLENDA_FACTORY_DIR), name); }

QStringList Lines(const QString& name) {
  QStringList lines;
  EXPECT_TRUE(core::ReadTextLines(InFolder(name), lines)) << name.toStdString();
  return lines;
}

int ToInt(const QString& text, bool* ok = nullptr) { return text.trimmed().toInt(ok); }

// Byte order of two texts as the program's sorts compare them.
bool ByteLess(const QString& a, const QString& b) { return core::EncodeCp1252(a) < core::EncodeCp1252(b); }

// ---- cities -----------------------------------------------------------------------------

struct CityRecord {
  QStringList fields;  // 14, or 15 with the age
};

const QStringList kRegionFiles = {"UK.TXT",          "Europe.TXT", "North America.TXT",
                                  "South America.TXT", "Africa.TXT", "Middle East.TXT",
                                  "Asia.TXT",        "Australasia.TXT", "Caribbean.TXT"};

// Reads a city file as the location code does: the count, an empty line, then per record its
// fields and an empty line. Fails the test when the layout is off.
QList<CityRecord> ReadCityFile(const QString& name, int fields) {
  core::TextLineReader r;
  EXPECT_TRUE(r.Open(InFolder("Data\\" + name))) << name.toStdString();
  bool ok = false;
  const int count = ToInt(r.ReadLine(), &ok);
  EXPECT_TRUE(ok && count > 0) << name.toStdString();
  EXPECT_EQ(r.ReadLine(), QString()) << name.toStdString();
  QList<CityRecord> records;
  for (int i = 0; i < count && !r.Eof(); ++i) {
    CityRecord rec;
    for (int f = 0; f < fields; ++f) rec.fields.append(r.ReadLine(core::kTextSlotCapacity));
    EXPECT_EQ(r.ReadLine(), QString()) << name.toStdString() << " record " << i;
    records.append(rec);
  }
  EXPECT_EQ(records.size(), count) << name.toStdString();
  EXPECT_TRUE(r.Eof()) << name.toStdString() << ": lines after the last record";
  return records;
}

QStringList ZoneLines() { return Lines("Data\\TimeZones.TXT"); }

TEST(FactoryCities, TimeZoneListHasOffsetsAndGmtAsTheNewCityDefault) {
  const QStringList zones = ZoneLines();
  ASSERT_GE(zones.size(), 16);
  double previous = -99;
  for (const QString& z : zones) {
    bool ok = false;
    const double offset = z.mid(1, 6).toDouble(&ok);
    EXPECT_TRUE(ok && z[1] != u' ') << z.toStdString();
    EXPECT_GE(offset, previous) << "zones ascend: " << z.toStdString();
    EXPECT_GE(offset, -12.0);
    EXPECT_LE(offset, 14.0);
    previous = offset;
  }
  // Item 15 of the zone lists is what a new city starts with.
  EXPECT_TRUE(zones[15].startsWith("(+00.00) Greenwich Mean Time")) << zones[15].toStdString();
  EXPECT_EQ(zones[23].mid(1, 6), "+05.50");  // a half-hour zone is written in decimal hours
}

TEST(FactoryCities, EveryCityFileHasItsLayoutAndValidFields) {
  const int zoneCount = int(ZoneLines().size());
  QStringList files = kRegionFiles;
  files << "User Defined.TXT" << "Memorised Locations.TXT";
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    const bool eightSlots = !kRegionFiles.contains(file);
    const QList<CityRecord> records = ReadCityFile(file, eightSlots ? 15 : 14);
    QSet<QString> names;
    QSet<int> ages;
    for (const CityRecord& rec : records) {
      const QStringList& f = rec.fields;
      SCOPED_TRACE(f[0].toStdString());
      EXPECT_FALSE(f[0].isEmpty());
      EXPECT_FALSE(names.contains(f[0])) << "a name listed twice";
      names.insert(f[0]);
      EXPECT_FALSE(f[1].isEmpty());
      bool latOk = false, lonOk = false;
      const double lat = f[2].toDouble(&latOk), lon = f[4].toDouble(&lonOk);
      EXPECT_TRUE(latOk && lat >= 0 && lat <= 90);
      EXPECT_TRUE(lonOk && lon >= 0 && lon <= 180);
      EXPECT_TRUE(f[3] == "N" || f[3] == "S");
      EXPECT_TRUE(f[5] == "W" || f[5] == "E");
      bool zoneOk = false;
      const int zone = ToInt(f[6], &zoneOk);
      EXPECT_TRUE(zoneOk && zone >= 1 && zone <= zoneCount);
      if (f[7] == "Yes") {
        for (int i : {8, 11}) {
          const int ordinal = ToInt(f[i]), weekday = ToInt(f[i + 1]), month = ToInt(f[i + 2]);
          EXPECT_TRUE(weekday >= 0 && weekday <= 7);
          EXPECT_TRUE(weekday == 7 ? (ordinal >= 1 && ordinal <= 31) : (ordinal >= 0 && ordinal <= 4));
          EXPECT_TRUE(month >= 1 && month <= 12);
        }
      } else {
        EXPECT_EQ(f[7], "No");
        for (int i = 8; i < 14; ++i) EXPECT_EQ(f[i], "0");
      }
      if (eightSlots) {
        const int age = ToInt(f[14]);
        EXPECT_TRUE(age >= 1 && age <= 8);
        ages.insert(age);
      }
    }
    if (eightSlots) {
      EXPECT_EQ(records.size(), 8);
      EXPECT_EQ(ages.size(), 8) << "ages 1 to 8, each once";
    }
  }
}

// Finds a city in a file; the test fails when it is missing.
QStringList City(const QString& file, const QString& name, int fields = 14) {
  for (const CityRecord& rec : ReadCityFile(file, fields))
    if (rec.fields[0] == name) return rec.fields;
  ADD_FAILURE() << name.toStdString() << " is not in " << file.toStdString();
  return QStringList(fields);
}

TEST(FactoryCities, KnownCitiesHaveTheirZonesAndDaylightSavingRules) {
  const QStringList zones = ZoneLines();
  struct Case {
    const char* file;
    const char* city;
    const char* offset;
    const char* rule;  // flag and the six rule values
  } cases[] = {
      {"UK.TXT", "London", "+00.00", "Yes 0 6 3 0 6 10"},
      {"UK.TXT", "Edinburgh", "+00.00", "Yes 0 6 3 0 6 10"},
      {"Europe.TXT", "Paris", "+01.00", "Yes 0 6 3 0 6 10"},
      {"Europe.TXT", "Moscow", "+03.00", "No 0 0 0 0 0 0"},
      {"North America.TXT", "New York", "-05.00", "Yes 2 6 3 1 6 11"},
      {"North America.TXT", "Los Angeles", "-08.00", "Yes 2 6 3 1 6 11"},
      {"North America.TXT", "Phoenix", "-07.00", "No 0 0 0 0 0 0"},
      {"South America.TXT", "São Paulo", "-03.00", "No 0 0 0 0 0 0"},
      {"Australasia.TXT", "Sydney", "+10.00", "Yes 1 6 10 1 6 4"},
      {"Australasia.TXT", "Auckland", "+12.00", "Yes 0 6 9 1 6 4"},
      {"Australasia.TXT", "Adelaide", "+09.50", "Yes 1 6 10 1 6 4"},
      {"Asia.TXT", "Mumbai", "+05.50", "No 0 0 0 0 0 0"},
      {"Asia.TXT", "Kathmandu", "+05.75", "No 0 0 0 0 0 0"},
      {"Asia.TXT", "Tokyo", "+09.00", "No 0 0 0 0 0 0"},
      {"Middle East.TXT", "Tehran", "+03.50", "No 0 0 0 0 0 0"},
      {"Africa.TXT", "Johannesburg", "+02.00", "No 0 0 0 0 0 0"},
      {"Caribbean.TXT", "Havana", "-05.00", "Yes 2 6 3 1 6 11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.city);
    const QStringList f = City(c.file, c.city);
    const int zone = ToInt(f[6]);
    ASSERT_TRUE(zone >= 1 && zone <= zones.size());
    EXPECT_EQ(zones[zone - 1].mid(1, 6), c.offset);
    EXPECT_EQ(f.mid(7, 7).join(' '), c.rule);
  }
  const QStringList london = City("UK.TXT", "London");
  EXPECT_EQ(london.mid(2, 4).join(' '), "51.51 N 0.13 W");
  const QStringList sydney = City("Australasia.TXT", "Sydney");
  EXPECT_EQ(sydney.mid(2, 4).join(' '), "33.87 S 151.21 E");
}

TEST(FactoryCities, FavouritesAreSortedWithLondonHomeInSlotTwo) {
  // The settings place the home at slot 2 of the favourites (record 1 of region 10).
  const QList<CityRecord> favourites = ReadCityFile("Memorised Locations.TXT", 15);
  ASSERT_EQ(favourites.size(), 8);
  for (int i = 1; i < favourites.size(); ++i)
    EXPECT_TRUE(ByteLess(favourites[i - 1].fields[0], favourites[i].fields[0]));
  EXPECT_EQ(favourites[1].fields[0], "London");
  EXPECT_EQ(favourites[1].fields[14], "8");
  EXPECT_EQ(favourites[1].fields.mid(0, 14), City("UK.TXT", "London"));
}

// ---- events -----------------------------------------------------------------------------

struct Event {
  QStringList f;  // the eleven fields
};

QList<Event> ReadEventRecords(core::TextLineReader& r, int count) {
  QList<Event> events;
  for (int i = 0; i < count; ++i) {
    Event e;
    for (int k = 0; k < 11; ++k) e.f.append(r.ReadLine(core::kTextSlotCapacity));
    EXPECT_EQ(r.ReadLine(), QString()) << "the line after event " << i + 1;
    events.append(e);
  }
  return events;
}

void ExpectValidEvent(const Event& e) {
  const QStringList& f = e.f;
  SCOPED_TRACE(f[0].toStdString());
  EXPECT_FALSE(f[0].isEmpty());
  const int day = ToInt(f[1]), weekday = ToInt(f[2]), month = ToInt(f[3]);
  EXPECT_TRUE(f[7] == "True" || f[7] == "False");
  if (f[7] == "True") {
    EXPECT_TRUE(day >= 33 && day <= 54);
  } else if (weekday == 7) {
    EXPECT_TRUE(day >= 1 && day <= 31 && month >= 0 && month <= 11);
  } else {
    EXPECT_TRUE(day >= 0 && day <= 5 && weekday >= 0 && weekday <= 6 && month >= 0 && month <= 11);
  }
  const int shift = ToInt(f[4]), category = ToInt(f[8]);
  EXPECT_TRUE(shift >= 0 && shift <= 5);
  EXPECT_EQ(f[5], "0");
  EXPECT_TRUE(f[6] == "True" || f[6] == "False");
  EXPECT_TRUE(category >= 0 && category <= 19);
  EXPECT_TRUE(f[9] == "True" || f[9] == "False");
  EXPECT_EQ(f[10], "2002");
}

TEST(FactoryEvents, SchemeOneHoldsTheGreatBritainSetInTheSchemeLayout) {
  const QStringList lines = Lines("Data\\Scheme601.TXT");
  core::TextLineReader r(lines);
  EXPECT_EQ(r.ReadLine(), "7.00");
  const int count = ToInt(r.ReadLine());
  r.Skip();
  ASSERT_GT(count, 0);
  ASSERT_LE(count, 200);
  EXPECT_EQ(lines.size(), 3 + 12 * count);
  const QList<Event> events = ReadEventRecords(r, count);
  QMap<int, int> codes;
  QMap<QString, QString> byName;
  int active = 0;
  for (int i = 0; i < events.size(); ++i) {
    ExpectValidEvent(events[i]);
    const QStringList& f = events[i].f;
    if (i > 0) {
      EXPECT_TRUE(ByteLess(events[i - 1].f[0], f[0])) << "sorted by name at " << f[0].toStdString();
    }
    if (f[7] == "True") ++codes[ToInt(f[1])];
    if (f[6] == "True") ++active;
    byName.insert(f[0], QStringList(f.mid(1, 4)).join(' '));
  }
  EXPECT_LE(active, 50);
  for (int code = 33; code <= 54; ++code) EXPECT_EQ(codes.value(code), 1) << "rule code " << code;
  // Day, weekday, month (from 0), weekend shift.
  EXPECT_EQ(byName.value("Early May Bank Holiday"), "1 0 4 0");
  EXPECT_EQ(byName.value("Spring Bank Holiday"), "0 0 4 0");
  EXPECT_EQ(byName.value("Summer Bank Holiday"), "5 0 7 0");
  EXPECT_EQ(byName.value("New Year's Day"), "1 7 0 2");
  EXPECT_EQ(byName.value("Christmas Day"), "25 7 11 5");
  EXPECT_EQ(byName.value("Boxing Day"), "26 7 11 5");
  EXPECT_TRUE(byName.contains("US DST Begins (02:00, US)"));
  EXPECT_TRUE(byName.contains("US DST Ends (02:00, US)"));
}

TEST(FactoryEvents, ExtraEventsAreTwentyOneRecordsWithoutHeader) {
  const QStringList lines = Lines("Data\\v6 Extra Events.TXT");
  EXPECT_EQ(lines.size(), 21 * 12);
  core::TextLineReader r(lines);
  const QList<Event> events = ReadEventRecords(r, 21);
  for (const Event& e : events) {
    ExpectValidEvent(e);
    EXPECT_EQ(e.f[6], "False") << "an upgrade must not push a scheme past 50 active events";
  }
  // The old US rules, which reading a converted scheme brings up to date.
  EXPECT_EQ(QStringList(events[0].f.mid(0, 4)).join('|'), "US DST Begins (02:00, US)|1|6|3");
  EXPECT_EQ(QStringList(events[1].f.mid(0, 4)).join('|'), "US DST Ends (02:00, US)|0|6|9");
}

// ---- contacts, quotations ------------------------------------------------------------------

TEST(FactoryContacts, ContactFileHasTwentyOneFieldsPerContactSortedBySurname) {
  const QStringList lines = Lines("DATA\\contacts.txt");
  core::TextLineReader r(lines);
  const int count = ToInt(r.ReadLine());
  EXPECT_EQ(r.ReadLine(), QString());
  ASSERT_GT(count, 0);
  ASSERT_LE(count, 150);
  EXPECT_EQ(lines.size(), 2 + 22 * count);
  QString previous;
  for (int i = 0; i < count; ++i) {
    QStringList f;
    for (int k = 0; k < 21; ++k) f.append(r.ReadLine(core::kTextSlotCapacity));
    EXPECT_EQ(r.ReadLine(), QString());
    EXPECT_FALSE(f[1].isEmpty());
    EXPECT_TRUE(f[20] == "0" || f[20] == "1") << f[1].toStdString();
    if (i > 0) {
      EXPECT_TRUE(ByteLess(previous, f[1])) << f[1].toStdString();
    }
    previous = f[1];
  }
}

TEST(FactoryQuotations, QuotationFileHoldsWholeRecordsOfThreeSlots) {
  QByteArray data;
  ASSERT_TRUE(core::ReadWholeFile(InFolder("Data\\QUOTES.DAT"), data));
  ASSERT_EQ(data.size() % 768, 0);
  const int count = int(data.size() / 768);
  EXPECT_GE(count, 2);  // Delete needs two
  EXPECT_LE(count, 2000);
  for (int n = 0; n < count; ++n) {
    for (int field = 0; field < 3; ++field) {
      const QByteArray slot = data.mid(n * 768 + field * 256, 256);
      const int length = static_cast<unsigned char>(slot[0]);
      EXPECT_GT(length, 0) << "record " << n << " field " << field;
      EXPECT_FALSE(slot.mid(1, length).contains('\0'));
      EXPECT_EQ(slot.mid(1 + length), QByteArray(255 - length, '\0')) << "record " << n;
    }
  }
}

// ---- day texts ---------------------------------------------------------------------------

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const int kLeapDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

TEST(FactoryOnThisDay, SourceHas366BlocksOfTenLinesAndTheDayFilesMatchThem) {
  const QStringList source = Lines("Data\\OTHISDAY.TXT");
  ASSERT_EQ(source.size(), 3660);
  const char* const codes[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  int number = 0;
  for (int m = 0; m < 12; ++m) {
    const int first = number + 1;
    const QString folder = QStringLiteral("On This Day\\%1 - %2 %3\\")
                               .arg(first, 3, 10, QLatin1Char('0'))
                               .arg(first + kLeapDays[m] - 1, 3, 10, QLatin1Char('0'))
                               .arg(kMonthNames[m]);
    for (int d = 1; d <= kLeapDays[m]; ++d) {
      ++number;
      const QStringList block = source.mid((number - 1) * 10, 10);
      EXPECT_EQ(block[0], QStringLiteral("%1 %2").arg(d).arg(kMonthNames[m]));
      EXPECT_FALSE(block[2].isEmpty()) << "day " << number << " has at least one note";
      const QString file = folder + QStringLiteral("%1%2%3.TXT")
                                        .arg(number, 3, 10, QLatin1Char('0'))
                                        .arg(codes[m])
                                        .arg(d, 2, 10, QLatin1Char('0'));
      EXPECT_EQ(Lines(file), block) << file.toStdString();
    }
  }
  EXPECT_EQ(number, 366);
  // The names the program derives for a few dates.
  for (const char* name : {"On This Day\\032 - 060 February\\060FEB29.TXT", "On This Day\\061 - 091 March\\061MAR01.TXT",
                           "On This Day\\336 - 366 December\\366DEC31.TXT"})
    EXPECT_TRUE(core::FileExists(InFolder(name))) << name;
}

TEST(FactoryDayTexts, DiariesAreEmptyAndSaintsCoverACommonYear) {
  const QStringList diary = Lines("DATA\\DIARY.TXT");
  EXPECT_EQ(diary.size(), 3660);
  EXPECT_EQ(diary.join(QString()), QString());
  const QStringList diary2010 = Lines("DATA\\DIARY_2010.TXT");
  EXPECT_EQ(diary2010.size(), 366);
  EXPECT_EQ(diary2010.join(QString()), QString());

  const QStringList saints = Lines("Data\\SAINTS.TXT");
  ASSERT_EQ(saints.size(), 365);
  for (const QString& s : saints) {
    EXPECT_FALSE(s.isEmpty());
    EXPECT_LE(s.size(), 255);
  }
  EXPECT_EQ(saints[0], "Mary, Mother of God");  // 1 January
  EXPECT_EQ(saints[31 + 13], "St Valentine");    // 14 February
  EXPECT_EQ(saints[31 + 28 + 16], "St Patrick");  // 17 March
  EXPECT_EQ(saints[364], "St Sylvester I");       // 31 December
}

// ---- small files and the format of all text files ------------------------------------------

TEST(FactorySmallFiles, TipsAndTimeServersHaveOneEntryPerLine) {
  const QStringList tips = Lines("TIPS.TXT");
  EXPECT_GE(tips.size(), 10);
  for (const QString& t : tips) EXPECT_FALSE(t.trimmed().isEmpty());
  const QStringList servers = Lines("TIMESERVER.TXT");
  ASSERT_FALSE(servers.isEmpty());
  for (const QString& s : servers) {
    EXPECT_FALSE(s.contains(u' ')) << s.toStdString();
    EXPECT_TRUE(s.endsWith(".pool.ntp.org") || s == "pool.ntp.org") << s.toStdString();
  }
  // The city data's licence asks for its attribution to travel with it.
  EXPECT_TRUE(Lines("NOTICES.TXT").join(' ').contains("GeoNames"));
  EXPECT_TRUE(core::DirectoryExists(InFolder("Diagnostics")));
  EXPECT_TRUE(core::DirectoryExists(InFolder("SNAPSHOTS")));
}

TEST(FactoryTextFormat, TextFilesEndEveryLineWithCrLf) {
  QStringList files{"TIPS.TXT", "TIMESERVER.TXT", "NOTICES.TXT", "Data\\TimeZones.TXT", "Data\\Scheme601.TXT",
                    "Data\\v6 Extra Events.TXT", "Data\\CONTACTS.TXT", "Data\\OTHISDAY.TXT",
                    "Data\\SAINTS.TXT", "Data\\DIARY_2010.TXT", "Data\\User Defined.TXT",
                    "Data\\Memorised Locations.TXT"};
  for (const QString& region : kRegionFiles) files << "Data\\" + region;
  for (const QString& file : files) {
    QByteArray data;
    ASSERT_TRUE(core::ReadWholeFile(InFolder(file), data)) << file.toStdString();
    EXPECT_TRUE(data.endsWith("\r\n")) << file.toStdString();
    EXPECT_EQ(data.count('\n'), data.count("\r\n")) << file.toStdString();
    EXPECT_EQ(data.count('\r'), data.count("\r\n")) << file.toStdString();
  }
  // Windows-1252 bytes, not UTF-8: a name with an accent is one byte per character.
  QByteArray contacts;
  ASSERT_TRUE(core::ReadWholeFile(InFolder("Data\\CONTACTS.TXT"), contacts));
  EXPECT_TRUE(contacts.contains("Am\xE9lie"));
}

// The build copies the shipped folder into the program folder the program runs from: every
// folder arrives, the empty ones the program writes into as well.
TEST(BuiltProgramFolder, HasEveryFolderOfTheShippedOne) {
  const QDir shipped(QStringLiteral(ORLENDA_FACTORY_DIR));
  QStringList folders;
  QDirIterator it(shipped.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) folders << shipped.relativeFilePath(it.next());
  ASSERT_TRUE(folders.contains("DIAGNOSTICS") && folders.contains("Snapshots")) << folders.join(' ').toStdString();
  for (const QString& folder : folders)
    EXPECT_TRUE(QFileInfo(QStringLiteral(ORLENDA_PROGRAM_DIR "/") + folder).isDir()) << folder.toStdString();
}

}  // namespace
