#include "worldclock/LocationRecords.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/PlainText.h"
#include "core/ProgramPaths.h"
#include "core/TextFile.h"
#include "worldclock/DaylightRules.h"

namespace worldclock {
namespace {

using Member = QString TLocationRec::*;
constexpr Member kFields[TLocationRec::kFieldCount] = {
    &TLocationRec::City,        &TLocationRec::Country,        &TLocationRec::Latitude,
    &TLocationRec::NorthSouth,  &TLocationRec::Longitude,      &TLocationRec::WestEast,
    &TLocationRec::ZoneNumber,  &TLocationRec::DSTRule,        &TLocationRec::DSTStartDay,
    &TLocationRec::DSTStartWeekday, &TLocationRec::DSTStartMonth, &TLocationRec::DSTEndDay,
    &TLocationRec::DSTEndWeekday,   &TLocationRec::DSTEndMonth,   &TLocationRec::Age};

constexpr const char16_t* kCityFiles[] = {u"UK.TXT",          u"Europe.TXT",       u"North America.TXT",
                                          u"South America.TXT", u"Africa.TXT",     u"Middle East.TXT",
                                          u"Asia.TXT",        u"Australasia.TXT",  u"Caribbean.TXT",
                                          u"User Defined.TXT", u"Memorised Locations.TXT"};
constexpr int kRegionCount = static_cast<int>(std::size(kCityFiles));

bool ParseNumber(const QString& text, double& value) {
  bool ok = false;
  value = text.trimmed().toDouble(&ok);
  return ok && std::isfinite(value);
}

bool ParseInteger(const QString& text, int& value) {
  bool ok = false;
  value = text.trimmed().toInt(&ok);
  return ok;
}

bool InRange(const QString& text, double low, double high) {
  double v = 0;
  return ParseNumber(text, v) && v >= low && v <= high;
}

// A field as it may go into a file: one line of at most a slot's length.
QString FileField(const QString& text) { return core::CutToSlot(core::OneLineName(text)); }

}  // namespace

QString& TLocationRec::Field(int i) { return this->*kFields[i]; }
const QString& TLocationRec::Field(int i) const { return this->*kFields[i]; }

bool SameLocation(const TLocationRec& a, const TLocationRec& b) {
  return a.City == b.City && a.Country == b.Country;
}

QString ContinentFileName(const QString& programFolder, int region) {
  if (region < kFirstRegion || region >= kRegionCount) return {};
  return core::JoinPath(programFolder, QStringLiteral("Data\\") + QString::fromUtf16(kCityFiles[region]));
}

int FieldsPerRecord(int region) {
  return region == kUserDefinedRegion || region == kFavouritesRegion ? kSlotFileFields : kRegionFileFields;
}

int RecordInteger(const QString& text) {
  int v = 0;
  return ParseInteger(text, v) ? v : 0;
}

double RecordNumber(const QString& text) {
  double v = 0;
  return ParseNumber(text, v) ? v : 0;
}

bool IsUsableRecord(const TLocationRec& r) {
  int zone = 0;
  if (r.City.trimmed().isEmpty() || !InRange(r.Latitude, 0, 90) || !InRange(r.Longitude, 0, 180) ||
      !ParseInteger(r.ZoneNumber, zone) || zone < 1)
    return false;
  if (r.DSTRule != u"Yes") return true;
  // A "Yes" rule must be six numbers that place both boundaries (as stored files are read:
  // a rule being entered is held to ValidDaylightRule before it gets here).
  for (const QString* f : {&r.DSTStartDay, &r.DSTStartWeekday, &r.DSTStartMonth, &r.DSTEndDay, &r.DSTEndWeekday,
                           &r.DSTEndMonth}) {
    int v = 0;
    if (!ParseInteger(*f, v)) return false;
  }
  return ReadableDaylightRule(RuleOfRecord(r));
}

QList<TLocationRec> ParseCityLines(const QStringList& lines, int fieldsPerRecord, int limit) {
  QList<TLocationRec> records;
  if (lines.isEmpty()) return records;
  int counted = 0;
  if (ParseInteger(lines[0], counted) && counted > 0) limit = limit < 0 ? counted : std::min(limit, counted);

  const qsizetype n = lines.size();
  const auto blank = [&](qsizetype i) { return lines[i].trimmed().isEmpty(); };
  qsizetype pos = 2;  // after the count and its blank line
  while (pos < n && (limit < 0 || records.size() < limit)) {
    const qsizetype end = pos + fieldsPerRecord;  // the blank line that should close the block
    if (end > n) break;  // a block cut short by the end of the file
    if (end == n || blank(end)) {
      TLocationRec r;
      // Each field as a save writes it (one line, no control characters), so a record is
      // judged usable on what it keeps, and a save gives back what was read.
      for (int f = 0; f < fieldsPerRecord; ++f) r.Field(f) = FileField(lines[pos + f]);
      if (IsUsableRecord(r)) records.append(std::move(r));
      pos = end + 1;
      continue;
    }
    // Out of step: a line is missing from or added to this block. Start again after the next
    // blank line, which ends this block (or, after a missing line, the block itself).
    qsizetype next = pos;
    while (next < n && !blank(next)) ++next;
    pos = next + 1;
  }
  return records;
}

qint64 MaxCityFileBytes(int fieldsPerRecord) {
  return fieldsPerRecord == kSlotFileFields ? kMaxSlotFileBytes : kMaxCityFileBytes;
}

bool ReadCityFile(const QString& path, int fieldsPerRecord, QList<TLocationRec>& records, int limit,
                  core::ReadFault* fault) {
  QStringList lines;
  if (!core::ReadTextLines(path, lines, MaxCityFileBytes(fieldsPerRecord), fault)) {
    records.clear();
    return false;
  }
  records = ParseCityLines(lines, fieldsPerRecord, limit);
  return true;
}

TLocationRec ReadCityRecord(const QString& programFolder, int region, int n) {
  QList<TLocationRec> records;
  const QString path = ContinentFileName(programFolder, region);
  if (path.isEmpty() || n < 0 || !ReadCityFile(path, FieldsPerRecord(region), records, n + 1) || n >= records.size())
    return {};
  return records[n];
}

QStringList ReadCityNames(const QString& programFolder, int region, core::ReadFault* fault) {
  QList<TLocationRec> records;
  const QString path = ContinentFileName(programFolder, region);
  // A file that cannot be read gives no names.
  if (!path.isEmpty()) (void)ReadCityFile(path, FieldsPerRecord(region), records, -1, fault);
  QStringList names;
  names.reserve(records.size());
  for (const TLocationRec& r : records) names.append(r.City);
  return names;
}

TSlotFile ReadSlotFile(const QString& path, core::ReadFault* fault) {
  TSlotFile file;
  QList<TLocationRec> records;
  (void)ReadCityFile(path, kSlotFileFields, records, kFavouriteSlots, fault);  // unreadable: no favourites
  file.Count = static_cast<int>(records.size());
  for (int i = 0; i < file.Count; ++i) file.Slots[i + 1] = std::move(records[i]);
  return file;
}

void SortSlotsByCity(TSlotFile& file) {
  const int count = std::clamp(file.Count, 0, kFavouriteSlots);
  std::array<QByteArray, kFavouriteSlots + 1> keys;
  for (int i = 1; i <= count; ++i) keys[i] = core::EncodeCp1252(file.Slots[i].City);
  for (int pass = 1; pass < kFavouriteSlots; ++pass) {
    for (int i = 1; i < count; ++i) {
      if (keys[i] > keys[i + 1]) {
        std::swap(keys[i], keys[i + 1]);
        std::swap(file.Slots[i], file.Slots[i + 1]);
      }
    }
  }
}

bool SlotFileLines(const TSlotFile& file, QStringList& lines, QString* error) {
  const int count = std::clamp(file.Count, 0, kFavouriteSlots);
  lines = QStringList{QString::number(count), QString()};
  for (int i = 1; i <= count; ++i) {
    TLocationRec r;
    for (int f = 0; f < TLocationRec::kFieldCount; ++f) r.Field(f) = FileField(file.Slots[i].Field(f));
    if (!IsUsableRecord(r)) {
      if (error)
        *error = QStringLiteral("The location in slot %1 (%2) is incomplete and was not saved.").arg(i).arg(r.City);
      lines.clear();
      return false;
    }
    for (int f = 0; f < TLocationRec::kFieldCount; ++f) lines.append(r.Field(f));
    lines.append(QString());
  }
  return true;
}

bool WriteSlotFile(const QString& path, const TSlotFile& file, QString* error, const QString& insideFolder) {
  QStringList lines;
  return SlotFileLines(file, lines, error) && core::WriteTextLines(path, lines, error, insideFolder);
}

TSlotFileRead ReadSlotFileChecked(const QString& path) {
  TSlotFileRead read;
  core::ReadFault fault = core::ReadFault::None;
  read.File = ReadSlotFile(path, &fault);
  if (fault != core::ReadFault::None) {
    // No file: nothing to keep. A file that cannot be read is kept as it is.
    if (fault != core::ReadFault::Missing) read.Unreadable = fault;
    return read;
  }
  QStringList onDisk, sound;
  if (!core::ReadTextLines(path, onDisk, kMaxSlotFileBytes)) return read;
  read.Damaged = !SlotFileLines(read.File, sound, nullptr) || onDisk != sound;
  // Ages that are not each of 1 to 8 once.
  std::array<bool, kFavouriteSlots + 1> seen{};
  for (int i = 1; i <= read.File.Count; ++i) {
    bool ok = false;
    const int age = read.File.Slots[i].Age.trimmed().toInt(&ok);
    if (!ok || age < 1 || age > kFavouriteSlots || seen[age]) read.Damaged = true;
    else seen[age] = true;
  }
  return read;
}

bool RewriteSlotFile(const QString& path, const TSlotFileRead& read, const TSlotFile& file, QString* error,
                     QString* keptAs, const QString& insideFolder) {
  if (read.Unreadable != core::ReadFault::None) {
    if (error) *error = core::UnreadableFileMessage(path, read.Unreadable, kMaxSlotFileBytes);
    return false;
  }
  QStringList lines;
  if (!SlotFileLines(file, lines, error)) return false;
  if (read.Damaged) {
    // What could not be read stays in a copy beside the file.
    const QString copy = path + QStringLiteral(".damaged");
    if (!core::KeepAside(path, copy, error, insideFolder)) return false;
    if (keptAs) *keptAs = copy;
  }
  return core::WriteTextLines(path, lines, error, insideFolder);
}

int FindSlot(const TSlotFile& file, const TLocationRec& record) {
  for (int i = 1; i <= std::clamp(file.Count, 0, kFavouriteSlots); ++i)
    if (SameLocation(file.Slots[i], record)) return i;
  return 0;
}

TCoordinates LocationCoordinates(const TLocationRec& r) {
  TCoordinates c{RecordNumber(r.Latitude), RecordNumber(r.Longitude)};
  if (r.NorthSouth == u"S") c.Latitude = -c.Latitude;
  if (r.WestEast == u"E") c.Longitude = -c.Longitude;
  return c;
}

}  // namespace worldclock
