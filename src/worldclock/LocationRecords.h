#pragma once
// City records and the city files of Data\: the nine region files shipped with the program
// (read only), the user's own cities and the eight favourites (read and rewritten).
//
// Every city file is: line 1 the number of records, line 2 blank, then each record as its
// fields, one per line, followed by one blank line. Region files hold fields 1 to 14 of
// TLocationRec, the two eight-slot files all fifteen.
//
// Latitudes are positive to the north, longitudes positive to the WEST (a record marked "E"
// gives a negative longitude); zone offsets are hours ahead of UT; weekdays run 0 = Monday
// to 6 = Sunday; favourite slots are numbered 1 to 8.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "core/AtomicFile.h"

namespace worldclock {

inline constexpr int kFavouriteSlots = 8;

// Region indexes: the item index of the Location tab's region list.
inline constexpr int kFirstRegion = 0;
inline constexpr int kUserDefinedRegion = 9;
inline constexpr int kFavouritesRegion = 10;

inline constexpr int kRegionFileFields = 14;
inline constexpr int kSlotFileFields = 15;

inline constexpr char16_t kTimeZonesFile[] = u"Data\\TimeZones.TXT";
inline constexpr char16_t kUserDefinedFile[] = u"Data\\User Defined.TXT";
inline constexpr char16_t kFavouritesFile[] = u"Data\\Memorised Locations.TXT";

// A city or favourite location: fifteen texts of at most 255 characters, kept and written in
// this order. Fields 7 and 9 to 14 hold decimal integers.
struct TLocationRec {
  QString City;
  QString Country;
  QString Latitude;    // unsigned decimal degrees, '.' as decimal point
  QString NorthSouth;  // "N" or "S"
  QString Longitude;   // unsigned decimal degrees
  QString WestEast;    // "W" or "E"
  QString ZoneNumber;  // k: line k (from 1) of Data\TimeZones.TXT
  QString DSTRule;     // "Yes": daylight saving by the rule below; "No": none (the rule fields hold "0")
  // A rule boundary: day 0 = last, 1 to 4 = first to fourth given weekday of the month; with
  // weekday 7 the day of the month of a fixed date. Weekday 0 = Monday .. 6 = Sunday. Month 1 to 12.
  QString DSTStartDay;
  QString DSTStartWeekday;
  QString DSTStartMonth;
  QString DSTEndDay;
  QString DSTEndWeekday;
  QString DSTEndMonth;
  QString Age;  // "1" to "8" in the eight-slot files ("8" the newest); empty in region files

  static constexpr int kFieldCount = 15;
  // Field i, counted from 0 in the order above.
  QString& Field(int i);
  const QString& Field(int i) const;

  bool operator==(const TLocationRec&) const = default;
};

// Whether two records name the same place: the same city in the same country. (Two towns
// of one name, Paris in France and Paris in Texas, are different places.)
bool SameLocation(const TLocationRec& a, const TLocationRec& b);

// The full path of a region's city file (program folder + "Data\" + name); empty for an index
// outside 0 to 10.
QString ContinentFileName(const QString& programFolder, int region);
// Fields per record in a region's file: 15 for the two eight-slot files, else 14.
int FieldsPerRecord(int region);

// Whether a record can be used: a city name, latitude 0 to 90 and longitude 0 to 180 as
// numbers, a zone number of at least 1, and for "Yes" a complete rule as files are read
// (ReadableDaylightRule, DaylightRules.h). The other texts are taken as they are.
bool IsUsableRecord(const TLocationRec& record);

// The usable records of a city file's lines. Line 1 bounds how many are taken (and `limit`
// does too, when not negative); a count that is not a positive number does not, so a file
// with a damaged count still gives its cities. A record that is not usable is left out, and
// a block whose lines are out of step (a line missing or added) is left out too: reading
// goes on after its next blank line. No record is taken twice and the reading always ends.
QList<TLocationRec> ParseCityLines(const QStringList& lines, int fieldsPerRecord, int limit = -1);
// The largest city files read: a region's list of up to 100,000 cities (16 lines of a few
// dozen characters each), and an eight-slot file. A larger file is no city file.
inline constexpr qint64 kMaxCityFileBytes = qint64(16) << 20;
inline constexpr qint64 kMaxSlotFileBytes = qint64(1) << 20;
// The limit for a file of `fieldsPerRecord` fields a record.
qint64 MaxCityFileBytes(int fieldsPerRecord);

// The same from a file; false (and no records) when the file cannot be read (`fault` says
// why).
[[nodiscard]] bool ReadCityFile(const QString& path, int fieldsPerRecord, QList<TLocationRec>& records, int limit = -1,
                                core::ReadFault* fault = nullptr);

// Record n (from 0) of a region's city file, as the region's city list numbers them; an empty
// record when there is no such record or no such file. Region records have an empty Age.
TLocationRec ReadCityRecord(const QString& programFolder, int region, int n);
// The City fields of a region's records, in file order (the region's city list); none when
// the file cannot be read (`fault` says why).
QStringList ReadCityNames(const QString& programFolder, int region, core::ReadFault* fault = nullptr);

// An eight-slot file in memory: slots 1 to Count hold the records read (element 0 is unused,
// slots after Count are empty). A sound file has Count 8; a damaged one gives what it holds.
struct TSlotFile {
  int Count = 0;
  std::array<TLocationRec, kFavouriteSlots + 1> Slots;
};
// A file that cannot be read gives no slots (`fault` says why).
TSlotFile ReadSlotFile(const QString& path, core::ReadFault* fault = nullptr);

// Sorts slots 1 to Count by City in the byte order of the files' code page (a text is smaller
// than any longer text it begins); records move whole, equal names keep their order.
void SortSlotsByCity(TSlotFile& file);

// Rewrites an eight-slot file whole and atomically: the count, a blank line, then slots 1 to
// Count, each as its fifteen fields and a blank line. A line break in a field becomes a blank,
// other control characters are taken out and each field is cut to 255 characters, so a field
// can never move the lines after it. A record that is not usable is refused: nothing is
// written, the old file stays and `error` says which slot. False when the file cannot be
// written. `insideFolder` is the program folder (core::WriteTargetOf).
[[nodiscard]] bool WriteSlotFile(const QString& path, const TSlotFile& file, QString* error, const QString& insideFolder);

// The lines WriteSlotFile writes; false (with `error`, and no lines) for a record that is not
// usable.
[[nodiscard]] bool SlotFileLines(const TSlotFile& file, QStringList& lines, QString* error);

// An eight-slot file read for a change: Damaged when what was read would not be written back
// as the same lines (a record left out, a count that does not match, lines out of step) or
// the ages are not each of 1 to 8 once. A missing file is not damaged, and neither is a
// short file written by the program (rewriting it loses nothing). A file that is there but
// cannot be read (too large, a device or a pipe in its place) is Unreadable: it is never
// written over.
struct TSlotFileRead {
  TSlotFile File;
  bool Damaged = false;
  core::ReadFault Unreadable = core::ReadFault::None;
};
TSlotFileRead ReadSlotFileChecked(const QString& path);

// Rewrites a file read with ReadSlotFileChecked as `file`, atomically. When the file was
// damaged, its old bytes are first kept beside it as path + ".damaged" (named in `keptAs`),
// so what could not be read is never lost. False (with `error`) when a record is not usable,
// the file could not be read or cannot be written; the old file then stays.
[[nodiscard]] bool RewriteSlotFile(const QString& path, const TSlotFileRead& read, const TSlotFile& file,
                                   QString* error, QString* keptAs, const QString& insideFolder);

// The slot (1 to Count) that holds the same place as `record`, or 0.
int FindSlot(const TSlotFile& file, const TLocationRec& record);

// Latitude (south negative) and longitude (west positive) of a record. Only "S" and "E"
// negate; a value that is not a number reads as 0.
struct TCoordinates {
  double Latitude = 0;
  double Longitude = 0;
};
TCoordinates LocationCoordinates(const TLocationRec& record);

// A decimal text of a record as a number: the integer, or 0 when it is not one.
int RecordInteger(const QString& text);
double RecordNumber(const QString& text);

}  // namespace worldclock
