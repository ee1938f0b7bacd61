// The city files (worldclock::ReadCityFile, ReadSlotFile) and the favourites' writer
// (WriteSlotFile), with what start-up makes of the favourites.
//
// Input: the file's bytes, read as a region file (14 fields a record) and as an eight-slot
// file (15 fields).
// Holds for any input: only usable records are taken, never more than the count line or the
// limit allows; a limit takes the first records of the whole reading; the favourites read,
// sorted and written read back as the same slots; the home can be made of every slot; a
// city added, stored or made the home leaves ages 1 to the count, each once, and loses no
// other city; a damaged file rewritten keeps its old bytes aside and then reads as sound.
#include <QDateTime>
#include <QTimeZone>
#include <array>
#include <cmath>

#include "FuzzSupport.h"
#include "core/AtomicFile.h"
#include "core/TextFile.h"
#include "worldclock/CityChoice.h"
#include "worldclock/DaylightRules.h"
#include "worldclock/LocationRecords.h"
#include "worldclock/LocationState.h"
#include "worldclock/NewCity.h"

namespace {

using namespace worldclock;

void CheckRecords(const QList<TLocationRec>& records, const QStringList& lines, int fields) {
  bool counted = false;
  const int count = lines.isEmpty() ? 0 : lines[0].trimmed().toInt(&counted);
  if (counted && count > 0) fuzz::Check(records.size() <= count, "no more records than the count line says");
  for (const TLocationRec& r : records) {
    fuzz::Check(IsUsableRecord(r), "only usable records are taken", r.City);
    for (int f = 0; f < TLocationRec::kFieldCount; ++f)
      fuzz::Check(r.Field(f).size() <= 255 && (f < fields || r.Field(f).isEmpty()), "a field fits its slot", r.City);
    const TCoordinates c = LocationCoordinates(r);
    fuzz::Check(std::fabs(c.Latitude) <= 90 && std::fabs(c.Longitude) <= 180, "coordinates are on the globe", r.City);
    for (int year : {2000, 2024, 2100}) {
      const TDaylightDays days = DaylightDaysOfRule(RuleOfRecord(r), year);
      fuzz::Check(days.Start >= 0 && days.Start <= 366 && days.End >= 0 && days.End <= 366,
                  "daylight-saving days are days of the year", r.City);
    }
  }
}

bool SameSlots(const TSlotFile& a, const TSlotFile& b) {
  if (a.Count != b.Count) return false;
  for (int i = 1; i <= a.Count; ++i)
    if (!(a.Slots[i] == b.Slots[i])) return false;
  return true;
}

bool AgesOneToCount(const TSlotFile& file) {
  std::array<bool, kFavouriteSlots + 1> seen{};
  for (int i = 1; i <= file.Count; ++i) {
    const int age = file.Slots[i].Age.toInt();
    if (age < 1 || age > file.Count || seen[age]) return false;
    seen[age] = true;
  }
  return true;
}

// Cities of `before` that are missing from `after`, other than `allowed`.
int LostCities(const TSlotFile& before, const TSlotFile& after, int allowed) {
  int lost = 0;
  for (int i = 1; i <= before.Count; ++i)
    if (FindSlot(after, before.Slots[i]) == 0) ++lost;
  return lost - allowed;
}

void CheckChanges(const QString& path, const QByteArray& bytes) {
  const TSlotFileRead read = ReadSlotFileChecked(path);
  TLocationRec city;
  city.City = QStringLiteral("Fuzzville");
  city.Country = QStringLiteral("Nowhere");
  city.Latitude = QStringLiteral("10.5");
  city.NorthSouth = QStringLiteral("N");
  city.Longitude = QStringLiteral("20.25");
  city.WestEast = QStringLiteral("E");
  city.ZoneNumber = QStringLiteral("3");
  city.DSTRule = QStringLiteral("No");
  for (int f = 8; f < 14; ++f) city.Field(f) = QStringLiteral("0");

  TSlotFile added = read.File;
  int index = -1;
  if (AddUserCity(added, city, index) == TUserCityOutcome::Added) {
    fuzz::Check(AgesOneToCount(added), "adding leaves each age once");
    fuzz::Check(index >= 0 && index < added.Count && added.Slots[index + 1].City == city.City, "the index names the new city");
    fuzz::Check(LostCities(read.File, added, read.File.Count == kFavouriteSlots ? 1 : 0) <= 0, "adding loses no other city");
  }
  const TLocationRec home = read.File.Count > 0 ? read.File.Slots[1] : TLocationRec{};
  TSlotFile stored = read.File;
  TLocationKeys keys{0, 10, 1, 10};
  if (StoreInFavourites(stored, city, 2, home, keys) == TStoreOutcome::Stored) {
    fuzz::Check(AgesOneToCount(stored), "storing leaves each age once");
    fuzz::Check(read.File.Count == 0 || FindSlot(stored, home) != 0, "storing never replaces the home");
    TSlotFile used = stored;
    if (UseFavourite(used, city, home, keys) == TUseOutcome::MadeHome) {
      fuzz::Check(AgesOneToCount(used), "a change of home leaves each age once");
      fuzz::Check(used.Slots[keys.MemLocation].City == city.City, "the home's slot holds the new home");
    }
  }

  const QString copy = fuzz::ScratchFile(QStringLiteral("user.txt"), bytes);
  QString error, keptAs;
  if (RewriteSlotFile(copy, read, added, &error, &keptAs, fuzz::ScratchFolder())) {
    if (read.Damaged) {
      QByteArray kept;
      fuzz::Check(core::ReadWholeFile(keptAs, kept, core::kNoReadLimit) && kept == bytes, "a damaged file's bytes are kept aside");
    }
    const TSlotFileRead again = ReadSlotFileChecked(copy);
    fuzz::Check(SameSlots(again.File, added), "the rewrite reads back");
    fuzz::Check(again.File.Count != kFavouriteSlots || !again.Damaged, "a full rewrite reads as sound");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString path = fuzz::ScratchFile(QStringLiteral("cities.txt"), bytes);
  QStringList lines;
  fuzz::Check(core::ReadTextLines(path, lines, core::kNoReadLimit), "a scratch file reads");

  for (int fields : {kRegionFileFields, kSlotFileFields}) {
    QList<TLocationRec> all;
    fuzz::Check(ReadCityFile(path, fields, all), "a scratch file reads");
    CheckRecords(all, lines, fields);
    for (int limit : {0, 1, 3}) {
      QList<TLocationRec> first;
      fuzz::Check(ReadCityFile(path, fields, first, limit), "a scratch file reads");
      fuzz::Check(first == all.mid(0, limit), "a limit takes the first records");
    }
  }

  TSlotFile favourites = ReadSlotFile(path);
  fuzz::Check(favourites.Count >= 0 && favourites.Count <= kFavouriteSlots, "at most eight favourites");
  SortSlotsByCity(favourites);
  const QString copy = fuzz::ScratchPath(QStringLiteral("favourites.txt"));
  QString error;
  fuzz::Check(WriteSlotFile(copy, favourites, &error, fuzz::ScratchFolder()), "favourites that were read can be written", error);
  fuzz::Check(SameSlots(ReadSlotFile(copy), favourites), "written favourites read back");

  CheckChanges(path, bytes);

  // Start-up: the favourites, then the home from each slot.
  TLocationState state;
  state.TimeZones = {QStringLiteral("(+00.00) Greenwich Mean Time"), QStringLiteral("(-05.00) Eastern Time"),
                     QStringLiteral("(+05.50) India")};
  const QDateTime now(QDate(2024, 3, 31), QTime(1, 30), QTimeZone::utc());
  for (int slot = 1; slot <= favourites.Count; ++slot) {
    LoadFavourites(state, favourites, slot, slot % 3, now);
    SetHomeFromFavourite(state, slot, slot % 3, slot % 2 == 0, now);
    fuzz::Check(state.HomeCityName == favourites.Slots[slot].City, "the home is the slot's city");
  }
  return 0;
}
