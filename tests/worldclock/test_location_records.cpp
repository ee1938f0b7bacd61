// City files: finding records by number, damaged files, sorting and rewriting the eight-slot
// files, coordinates and zone offsets.
#include <QFile>
#include <gtest/gtest.h>

#include "LocationFixtures.h"
#include "core/TextFile.h"
#include "support/ProgramFolderFixture.h"
#include "support/ReadOnlyFolder.h"
#include "worldclock/LocationRecords.h"
#include "worldclock/TimeZoneList.h"

using namespace worldclock;
using namespace worldclocktest;

namespace {

class CityFiles : public testsupport::ProgramFolderTest {
 protected:
  void Write(const QString& name, const QStringList& lines) { WriteFile(InProgramFolder(name), Bytes(lines)); }
};

const QStringList kLondonRecord = City("London", "United Kingdom", "51.51", "N", "0.13", "W", 16, "Yes 0 6 3 0 6 10");
const QStringList kParis = City("Paris", "France", "48.85", "N", "2.35", "E", 17, "Yes 0 6 3 0 6 10");
const QStringList kTokyo = City("Tokyo", "Japan", "35.69", "N", "139.69", "E", 30, "No");

QStringList WithAge(QStringList record, const char* age) { return record << QString::fromLatin1(age); }

QStringList Names(const QList<TLocationRec>& records) {
  QStringList names;
  for (const TLocationRec& r : records) names << r.City;
  return names;
}

TEST_F(CityFiles, RecordsAreFoundByTheirNumberInRegionAndEightSlotFiles) {
  Write("Data/Europe.TXT", CityFileLines("3", {kLondonRecord, kParis, kTokyo}));
  Write("Data/User Defined.TXT",
        CityFileLines("3", {WithAge(kLondonRecord, "2"), WithAge(kParis, "8"), WithAge(kTokyo, "5")}));

  EXPECT_EQ(ReadCityNames(ProgramFolder(), 1), QStringList({"London", "Paris", "Tokyo"}));
  const TLocationRec tokyo = ReadCityRecord(ProgramFolder(), 1, 2);  // after 2 + 30 lines
  EXPECT_EQ(tokyo.City, "Tokyo");
  EXPECT_EQ(tokyo.DSTEndMonth, "0");
  EXPECT_EQ(tokyo.Age, "");

  const TLocationRec user = ReadCityRecord(ProgramFolder(), kUserDefinedRegion, 2);  // after 2 + 32 lines
  EXPECT_EQ(user.City, "Tokyo");
  EXPECT_EQ(user.Age, "5");
  EXPECT_EQ(ReadCityRecord(ProgramFolder(), kUserDefinedRegion, 1).Age, "8");

  // Past the records, before the first, and a region that does not exist: empty records.
  EXPECT_EQ(ReadCityRecord(ProgramFolder(), 1, 3), TLocationRec());
  EXPECT_EQ(ReadCityRecord(ProgramFolder(), 1, -1), TLocationRec());
  EXPECT_EQ(ReadCityRecord(ProgramFolder(), 11, 0), TLocationRec());
  EXPECT_TRUE(ReadCityNames(ProgramFolder(), 2).isEmpty());  // no such file
}

TEST(CityFileNames, EveryRegionHasItsFile) {
  EXPECT_EQ(ContinentFileName("/p/", 0), "/p/Data/UK.TXT");
  EXPECT_EQ(ContinentFileName("/p/", 8), "/p/Data/Caribbean.TXT");
  EXPECT_EQ(ContinentFileName("/p/", kUserDefinedRegion), "/p/Data/User Defined.TXT");
  EXPECT_EQ(ContinentFileName("/p/", kFavouritesRegion), "/p/Data/Memorised Locations.TXT");
  EXPECT_EQ(ContinentFileName("/p/", -1), "");
  EXPECT_EQ(ContinentFileName("/p/", 11), "");
  EXPECT_EQ(FieldsPerRecord(8), 14);
  EXPECT_EQ(FieldsPerRecord(kUserDefinedRegion), 15);
  EXPECT_EQ(FieldsPerRecord(kFavouritesRegion), 15);
}

// A damaged file gives its usable cities once each, and reading always ends.
TEST(DamagedCityFiles, GiveTheirUsableCitiesOnce) {
  QStringList missingLine = kParis;
  missingLine.removeAt(1);  // the country
  QStringList extraLine = kParis;
  extraLine.insert(2, "a pasted second line");
  const auto withField = [](QStringList r, int field, const char* text) {
    r[field] = QString::fromLatin1(text);
    return r;
  };
  const QStringList cut = kTokyo.mid(0, 9);

  struct Case {
    const char* what;
    QStringList lines;
    QStringList names;
  };
  const Case cases[] = {
      {"sound", CityFileLines("3", {kLondonRecord, kParis, kTokyo}), {"London", "Paris", "Tokyo"}},
      {"a count that is not a number", CityFileLines("three", {kLondonRecord, kParis, kTokyo}), {"London", "Paris", "Tokyo"}},
      {"a count of 0", CityFileLines("0", {kLondonRecord, kParis}), {"London", "Paris"}},
      {"a negative count", CityFileLines("-4", {kLondonRecord, kParis}), {"London", "Paris"}},
      {"records after the counted ones", CityFileLines("2", {kLondonRecord, kParis, kTokyo}), {"London", "Paris"}},
      {"fewer records than counted", CityFileLines("9", {kLondonRecord, kParis}), {"London", "Paris"}},
      {"a line missing from a record", CityFileLines("3", {kLondonRecord, missingLine, kTokyo}), {"London", "Tokyo"}},
      {"a line added to a record", CityFileLines("3", {kLondonRecord, extraLine, kTokyo}), {"London", "Tokyo"}},
      {"a latitude that is not a number", CityFileLines("3", {kLondonRecord, withField(kParis, 2, "48,85"), kTokyo}),
       {"London", "Tokyo"}},
      {"a latitude past the pole", CityFileLines("2", {withField(kLondonRecord, 2, "91"), kParis}), {"Paris"}},
      {"a longitude past 180", CityFileLines("2", {withField(kLondonRecord, 4, "180.5"), kParis}), {"Paris"}},
      {"a zone number 0", CityFileLines("2", {withField(kLondonRecord, 6, "0"), kParis}), {"Paris"}},
      {"a zone number that is not a number", CityFileLines("2", {withField(kLondonRecord, 6, "GMT"), kParis}), {"Paris"}},
      {"no city name", CityFileLines("2", {withField(kLondonRecord, 0, ""), kParis}), {"Paris"}},
      {"a rule month 13", CityFileLines("2", {withField(kLondonRecord, 10, "13"), kParis}), {"Paris"}},
      {"a rule day 32, read as the fourth weekday", CityFileLines("2", {withField(kLondonRecord, 11, "32"), kParis}),
       {"London", "Paris"}},
      {"a rule weekday 8", CityFileLines("2", {withField(kLondonRecord, 9, "8"), kParis}), {"Paris"}},
      {"a fixed date of 31 April",
       CityFileLines("2", {withField(withField(withField(kLondonRecord, 9, "7"), 8, "31"), 10, "4"), kParis}),
       {"Paris"}},
      {"a rule that is not numbers", CityFileLines("2", {withField(kLondonRecord, 8, "last"), kParis}), {"Paris"}},
      {"the last record cut short", CityFileLines("3", {kLondonRecord, kParis}) + cut, {"London", "Paris"}},
      {"blank lines between records", QStringList{"2", ""} + kLondonRecord + QStringList{"", "", ""} + kParis,
       {"London", "Paris"}},
      {"the last record without its blank line", QStringList{"1", ""} + kTokyo, {"Tokyo"}},
      {"blank lines only", QStringList(12, QString()), {}},
      {"the count alone", QStringList{"5"}, {}},
      {"nothing", QStringList(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Names(ParseCityLines(c.lines, kRegionFileFields)), c.names);
  }

  // Found by fuzzing: fields were kept with the control characters a save drops, so a save
  // did not give back what was read, and a name of control characters only was taken as a
  // city that could then not be saved. A field reads as a save writes it; a tab parts words.
  const QList<TLocationRec> cleaned =
      ParseCityLines(CityFileLines("2", {withField(kLondonRecord, 0, "\x01\x02"), withField(kParis, 1, "Fr\x02\tance")}),
                     kRegionFileFields);
  ASSERT_EQ(cleaned.size(), 1);
  EXPECT_EQ(cleaned[0].Country, "Fr ance");

  // A "No" place's rule fields are not looked at; a fixed date on 29 February is a date.
  EXPECT_EQ(ParseCityLines(CityFileLines("1", {withField(kTokyo, 10, "N/A")}), kRegionFileFields).size(), 1);
  const QStringList leapDay = withField(withField(withField(kLondonRecord, 9, "7"), 8, "29"), 10, "2");
  EXPECT_EQ(ParseCityLines(CityFileLines("1", {leapDay}), kRegionFileFields).size(), 1);
}

TEST_F(CityFiles, AnEightSlotFileGivesAtMostEightSlots) {
  QList<QStringList> ten;
  for (int i = 0; i < 10; ++i) ten << WithAge(City(QStringLiteral("City %1").arg(i), "Land", "1", "N", "1", "E", 1, "No"), "1");
  Write("Data/Memorised Locations.TXT", CityFileLines("10", ten));
  const TSlotFile file = ReadSlotFile(InProgramFolder("Data/Memorised Locations.TXT"));
  EXPECT_EQ(file.Count, 8);
  EXPECT_EQ(file.Slots[8].City, "City 7");
  EXPECT_EQ(file.Slots[0], TLocationRec());

  EXPECT_EQ(ReadSlotFile(InProgramFolder("Data/none.TXT")).Count, 0);
}

TEST(SortSlots, ByCityInByteOrderTakingWholeRecordsAlong) {
  TSlotFile two = Slots({WithAge(kParis, "8"), WithAge(City("Oslo", "Norway", "59.91", "N", "10.75", "E", 17,
                                                           "Yes 0 6 3 0 6 10"), "3")});
  SortSlotsByCity(two);
  EXPECT_EQ(two.Slots[1].City, "Oslo");
  EXPECT_EQ(two.Slots[1].Age, "3");
  EXPECT_EQ(two.Slots[1].Country, "Norway");
  EXPECT_EQ(two.Slots[2].City, "Paris");
  EXPECT_EQ(two.Slots[2].Age, "8");

  // Capitals before small letters, a beginning before the longer name, accented letters
  // after "z" (their code-page bytes are above 127), equal names in their old order.
  const char* names[] = {"b", "\u00C9vora", "ab", "a", "Z", "A", "a", "zz"};
  TSlotFile eight;
  for (int i = 0; i < 8; ++i)
    eight.Slots[++eight.Count] = {QString::fromUtf8(names[i]), "", "1", "N", "1", "E", "1", "No",
                                  "0", "0", "0", "0", "0", "0", QString::number(i + 1)};
  SortSlotsByCity(eight);
  QStringList sorted, ages;
  for (int i = 1; i <= 8; ++i) {
    sorted << eight.Slots[i].City;
    ages << eight.Slots[i].Age;
  }
  EXPECT_EQ(sorted, QStringList({"A", "Z", "a", "a", "ab", "b", "zz", QString::fromUtf8("\u00C9vora")}));
  EXPECT_EQ(ages[2], "4");
  EXPECT_EQ(ages[3], "7");
}

TEST_F(CityFiles, SlotFilesAreRewrittenWholeAndReadBackUnchanged) {
  const QString path = InProgramFolder("Data/User Defined.TXT");
  Write("Data/User Defined.TXT", {});
  TSlotFile file = Slots({WithAge(kLondonRecord, "8"), WithAge(kParis, "1"), WithAge(kTokyo, "4")});
  file.Slots[2].City = QString::fromUtf8("Par\u00EDs");
  ASSERT_TRUE(WriteSlotFile(path, file, nullptr, ProgramFolder()));
  EXPECT_EQ(ReadFile(path).left(17), QByteArray("3\r\n\r\nLondon\r\nUnit"));
  EXPECT_TRUE(ReadFile(path).contains("Par\xEDs\r\n"));
  const TSlotFile back = ReadSlotFile(path);
  EXPECT_EQ(back.Count, 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(back.Slots[i], file.Slots[i]);
  EXPECT_EQ(FindSlot(back, file.Slots[3]), 3);

  // Pasted line breaks and over-long texts could move every line after them: they never
  // reach the file (a name's line break becomes a blank).
  file.Slots[1].City = "New\r\nYork\x01";
  file.Slots[1].Country = QString(300, u'x');
  ASSERT_TRUE(WriteSlotFile(path, file, nullptr, ProgramFolder()));
  const TSlotFile cleaned = ReadSlotFile(path);
  EXPECT_EQ(cleaned.Count, 3);
  EXPECT_EQ(cleaned.Slots[1].City, "New York");
  EXPECT_EQ(cleaned.Slots[1].Country.size(), 255);
  EXPECT_EQ(cleaned.Slots[3].City, "Tokyo");
}

TEST_F(CityFiles, ASlotFileIsNotRewrittenWithAnIncompleteRuleOrWhenTheFolderIsReadOnly) {
  const QString path = InProgramFolder("Data/Memorised Locations.TXT");
  Write("Data/Memorised Locations.TXT", CityFileLines("2", {WithAge(kLondonRecord, "8"), WithAge(kParis, "1")}));
  const QByteArray before = ReadFile(path);
  TSlotFile file = ReadSlotFile(path);

  // A rule no reading can place (month 13, weekday 8, the fixed date 31 April) never reaches
  // the file.
  for (const char* rule : {"0 6 13 0 6 10", "0 8 3 0 6 10", "31 7 4 0 6 10"}) {
    TSlotFile bad = file;
    const QStringList numbers = QString::fromLatin1(rule).split(u' ');
    for (int f = 0; f < 6; ++f) bad.Slots[2].Field(8 + f) = numbers[f];
    QString error;
    EXPECT_FALSE(WriteSlotFile(path, bad, &error, ProgramFolder()));
    EXPECT_TRUE(error.contains("slot 2")) << error.toStdString();
    EXPECT_EQ(ReadFile(path), before);
  }

  {
    testsupport::ScopedReadOnlyFolder readOnly(InProgramFolder("Data"));
    file.Slots[1].City = "Leeds";
    QString error;
    EXPECT_FALSE(WriteSlotFile(path, file, &error, ProgramFolder()));
    EXPECT_FALSE(error.isEmpty());
  }
  EXPECT_EQ(ReadFile(path), before);
}

// Files of earlier versions may hold any day for a weekday rule; such a day reads as the
// fourth weekday, so the favourite keeps its rule and a rewrite keeps the file's values.
TEST_F(CityFiles, AStoredRuleDayBeyondFourIsKeptAndWrittenBack) {
  const QStringList oslo = City("Oslo", "Norway", "59.91", "N", "10.75", "E", 17, "Yes 5 6 3 32 6 10");
  const QString path = InProgramFolder("Data/Memorised Locations.TXT");
  Write("Data/Memorised Locations.TXT", CityFileLines("2", {WithAge(kLondonRecord, "8"), WithAge(oslo, "1")}));
  const QByteArray before = ReadFile(path);
  const TSlotFile file = ReadSlotFile(path);
  ASSERT_EQ(file.Count, 2);
  EXPECT_EQ(file.Slots[2].City, "Oslo");
  ASSERT_TRUE(WriteSlotFile(path, file, nullptr, ProgramFolder()));
  EXPECT_EQ(ReadFile(path), before);
}

TEST(Places, MatchByCityAndCountry) {
  TSlotFile file = Slots({WithAge(kParis, "8"), WithAge(kTokyo, "1")});
  TLocationRec parisTexas = file.Slots[1];
  parisTexas.Country = "United States";
  EXPECT_FALSE(SameLocation(parisTexas, file.Slots[1]));
  EXPECT_EQ(FindSlot(file, parisTexas), 0);
  TLocationRec tokyo;
  tokyo.City = "Tokyo";
  tokyo.Country = "Japan";
  EXPECT_EQ(FindSlot(file, tokyo), 2);
}

TEST(Coordinates, SouthAndEastAreNegative) {
  TLocationRec r;
  r.Latitude = "33.9";
  r.NorthSouth = "S";
  r.Longitude = "151.2";
  r.WestEast = "E";
  TCoordinates c = LocationCoordinates(r);
  EXPECT_DOUBLE_EQ(c.Latitude, -33.9);
  EXPECT_DOUBLE_EQ(c.Longitude, -151.2);
  // Only "S" and "E" exactly; a value that is not a number is 0.
  r.NorthSouth = "s";
  r.WestEast = "W";
  r.Latitude = "x";
  c = LocationCoordinates(r);
  EXPECT_DOUBLE_EQ(c.Latitude, 0);
  EXPECT_DOUBLE_EQ(c.Longitude, 151.2);
}

TEST(ZoneOffsets, ComeFromCharactersTwoToSevenOfTheZoneLine) {
  const QStringList zones{"(-03.50) Newfoundland", "(+05.50) India, Sri Lanka", "(+05.75) Kathmandu",
                          "Greenwich without an offset"};
  EXPECT_EQ(ZoneOffset(zones, 1), (TZoneOffset{zones[0], "-03.50", -3.5}));
  EXPECT_EQ(ZoneOffset(zones, 2), (TZoneOffset{zones[1], "+05.50", 5.5}));
  EXPECT_DOUBLE_EQ(ZoneOffset(zones, 3).Hours, 5.75);
  EXPECT_EQ(ZoneOffset(zones, 4).Text, "reenwi");
  EXPECT_DOUBLE_EQ(ZoneOffset(zones, 4).Hours, 0);
  EXPECT_EQ(ZoneOffset(zones, 0), TZoneOffset());
  EXPECT_EQ(ZoneOffset(zones, 5), TZoneOffset());
}

}  // namespace
