/*
 * Carries a city from the editor's controls to the user's city file. An entry is folded first,
 * then checked, then made into a record, and the record is added or amended; the check reads the
 * folded decimal texts, and the record builder relies on the check having passed. AddUserCity and
 * AmendUserCity change only a slot file in memory, while the two InFile functions wrap them in one
 * shared read, change and rewrite sequence.
 */
#include "worldclock/NewCity.h"

#include <cmath>
#include <limits>

#include "core/DelphiFormat.h"
#include "core/PlainText.h"
#include "core/ProgramPaths.h"
#include "core/TextFile.h"
#include "worldclock/CityChoice.h"
#include "worldclock/DaylightRules.h"

namespace worldclock {
namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// A decimal number with '.' as its point; NaN for a text that is none. `emptyIs` for an empty text.
double Number(const QString& text, double emptyIs) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return emptyIs;
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok && std::isfinite(v) ? v : kNotANumber;
}

// A range check that a number outside it or NaN fails.
bool Within(double v, double low, double high) { return v >= low && v <= high; }

QString Folded(const QString& degrees, const QString& minutes) {
  const double d = Number(degrees, 0), m = Number(minutes, 0);
  if (std::isnan(d) || std::isnan(m)) return {};
  // 0 degrees and 7 minutes give 0 + 7 / 60, written as "0.11667". Ranges are not judged here: 51
  // degrees and 90 minutes fold to "52.50000", which is why the check looks at the minutes
  // separately.
  return core::Str(d + m / 60, 0, 5);
}

// The check and the record builder both pass names through here, so the names tested for being
// empty or equal are exactly the ones stored.
QString Clean(const QString& text) { return core::CutToSlot(core::OneLineName(text).trimmed()); }

}  // namespace

void FoldDegreesAndMinutes(TNewCityEntry& e) {
  if (!e.DegreesAndMinutes) return;
  e.Latitude = Folded(e.LatDegrees, e.LatMinutes);
  e.Longitude = Folded(e.LonDegrees, e.LonMinutes);
}

QString CheckNewCity(const TNewCityEntry& e) {
  const QString city = Clean(e.City), country = Clean(e.Country);
  // An empty coordinate counts as NaN, not 0, so a blank edit is refused and does not put the city
  // on the equator or the zero meridian.
  const double lat = Number(e.Latitude, kNotANumber), lon = Number(e.Longitude, kNotANumber);
  // Without degrees and minutes those edits count 0.
  const bool dms = e.DegreesAndMinutes;
  const double latDeg = dms ? Number(e.LatDegrees, 0) : 0, latMin = dms ? Number(e.LatMinutes, 0) : 0;
  const double lonDeg = dms ? Number(e.LonDegrees, 0) : 0, lonMin = dms ? Number(e.LonMinutes, 0) : 0;

  if (city.isEmpty()) return QStringLiteral("You must enter a city name!");
  if (country.isEmpty()) return QStringLiteral("You must enter a country name!");
  if (city == country) return QStringLiteral("Please ensure the name of your city and country differ!");
  if (std::isnan(lat)) return QStringLiteral("Latitude must be between 0 and 90");
  if (std::isnan(lon)) return QStringLiteral("Longitude must be between 0 and 180");
  if (!Within(lat, 0, 90)) return QStringLiteral("Latitude must be between 0 and 90");
  if (!Within(lon, 0, 180)) return QStringLiteral("Longitude must be between 0 and 180");
  if (e.NorthSouth != 0 && e.NorthSouth != 1) return QStringLiteral("Latitude must be North or South!");
  if (e.WestEast != 0 && e.WestEast != 1) return QStringLiteral("Longitude must be West or East!");
  if (!Within(latMin, 0, 59)) return QStringLiteral("Latitude minutes must be in range 0 to 59!");
  if (!Within(lonMin, 0, 59)) return QStringLiteral("Longitude minutes must be in range 0 to 59!");
  if (!Within(latDeg, 0, 90)) return QStringLiteral("Latitude must be in range 0 to 90!");
  if (!Within(lonDeg, 0, 180)) return QStringLiteral("Longitude must be in range 0 to 180!");

  if (e.DaylightRule) {
    // An unchosen list gives -1. It is refused before the months are shifted, as the shift would
    // turn it into month 0.
    for (int item : e.Rule)
      if (item < 0) return QString::fromUtf16(kInvalidRuleText);
    // Month items count from 0 and rule months from 1, while days and weekdays pass unchanged: the
    // "Europe" preset's month items 2 and 9 become 3 and 10, and the "N/A" item 12 becomes 13.
    const TDSTRule rule{e.Rule[0], e.Rule[1], e.Rule[2] + 1, e.Rule[3], e.Rule[4], e.Rule[5] + 1};
    // "N/A" would reach the day arithmetic outside its months and days.
    if (!ValidDaylightRule(rule)) return QString::fromUtf16(kInvalidRuleText);
  }
  return {};
}

// Every NorthSouth other than 0 is written as "S" and every WestEast other than 0 as "E", so an
// entry with no bearing chosen must have been stopped by CheckNewCity.
TLocationRec NewCityRecord(const TNewCityEntry& e) {
  TLocationRec r;
  r.City = Clean(e.City);
  r.Country = Clean(e.Country);
  r.Latitude = Clean(e.Latitude);
  r.NorthSouth = e.NorthSouth == 0 ? QStringLiteral("N") : QStringLiteral("S");
  r.Longitude = Clean(e.Longitude);
  r.WestEast = e.WestEast == 0 ? QStringLiteral("W") : QStringLiteral("E");
  r.ZoneNumber = QString::number(e.Zone + 1);
  if (e.DaylightRule) {
    r.DSTRule = QStringLiteral("Yes");
    r.DSTStartDay = QString::number(e.Rule[0]);
    r.DSTStartWeekday = QString::number(e.Rule[1]);
    r.DSTStartMonth = QString::number(e.Rule[2] + 1);
    r.DSTEndDay = QString::number(e.Rule[3]);
    r.DSTEndWeekday = QString::number(e.Rule[4]);
    r.DSTEndMonth = QString::number(e.Rule[5] + 1);
  } else {
    r.DSTRule = QStringLiteral("No");
    // Indexes 8 to 13 stand for the six rule fields written by name in the other branch, so this
    // loop depends on the record's field order.
    for (int f = 8; f < 14; ++f) r.Field(f) = QStringLiteral("0");
  }
  return r;
}

// Reverses the index shifts of NewCityRecord: zone number 16 becomes item 15. DegreesAndMinutes
// stays false, so the coordinates appear as decimals and a later fold leaves them alone. Without a
// rule the six lists keep their "N/A" items.
TNewCityEntry EntryOfRecord(const TLocationRec& r) {
  TNewCityEntry e;
  e.City = r.City;
  e.Country = r.Country;
  e.Latitude = r.Latitude;
  e.Longitude = r.Longitude;
  e.NorthSouth = r.NorthSouth == u"N" ? 0 : 1;
  e.WestEast = r.WestEast == u"W" ? 0 : 1;
  e.Zone = RecordInteger(r.ZoneNumber) - 1;
  e.DaylightRule = r.DSTRule == u"Yes";
  if (e.DaylightRule) {
    const TDSTRule rule = RuleOfRecord(r);
    e.Rule = {rule.StartDay, rule.StartWeekday, rule.StartMonth - 1, rule.EndDay, rule.EndWeekday, rule.EndMonth - 1};
  }
  return e;
}

TUserCityOutcome AddUserCity(TSlotFile& file, const TLocationRec& record, int& index) {
  file.Count = std::clamp(file.Count, 0, kFavouriteSlots);
  if (FindSlot(file, record) != 0) return TUserCityOutcome::Duplicate;
  // Must precede the search for age 1, which needs clean ages to find the oldest slot. A duplicate
  // has already returned by now, with the ages untouched.
  RenumberAges(file);
  int target = 0;
  if (file.Count < kFavouriteSlots) {
    target = ++file.Count;  // a short file: a new slot, nothing replaced
  } else {
    // In a full file the slot of age 1 is given up and the others drop from 2 to 8 down to 1 to 7,
    // which frees age 8 for the new city.
    target = SlotOfAge(file, 1);
    for (int i = 1; i <= file.Count; ++i)
      if (i != target) file.Slots[i].Age = QString::number(RecordInteger(file.Slots[i].Age) - 1);
  }
  file.Slots[target] = record;
  file.Slots[target].Age = QString::number(file.Count);  // the newest: "8" in a full file
  SortSlotsByCity(file);
  // Sorting may have moved the new record, so target no longer locates it; the slot is looked up
  // again and made zero-based.
  index = FindSlot(file, record) - 1;
  return TUserCityOutcome::Added;
}

TUserCityOutcome AmendUserCity(TSlotFile& file, int index, const TLocationRec& opened, const TLocationRec& record) {
  file.Count = std::clamp(file.Count, 0, kFavouriteSlots);
  int slot = index + 1;
  // The index is only a hint, as the file may have changed while the editor was open. The range
  // tests come first so that the array is not read outside its filled slots.
  if (slot < 1 || slot > file.Count || !SameLocation(file.Slots[slot], opened)) slot = FindSlot(file, opened);
  if (slot == 0) return TUserCityOutcome::NotFound;
  // The amended slot itself is skipped; otherwise changing only the coordinates or zone of a city
  // would count as a duplicate.
  for (int i = 1; i <= file.Count; ++i)
    if (i != slot && SameLocation(file.Slots[i], record)) return TUserCityOutcome::Duplicate;
  // The age is saved because the assignment replaces the whole record, and one built by
  // NewCityRecord has an empty age.
  const QString age = file.Slots[slot].Age;
  file.Slots[slot] = record;
  file.Slots[slot].Age = age;
  return TUserCityOutcome::Amended;
}

namespace {

// `change` edits a copy, so the rewrite receives both the file as read and the new contents. An
// outcome of Added or Amended tells only that the change was accepted; whether it reached the disk
// is in Written, with Error filled by the rewrite.
template <class Change>
TUserCityChange ChangeUserCities(const QString& programFolder, Change&& change) {
  TUserCityChange result;
  const QString path = core::JoinPath(programFolder, kUserDefinedFile);
  const TSlotFileRead read = ReadSlotFileChecked(path);
  TSlotFile file = read.File;
  result.Outcome = change(file, result.Index);
  if (result.Outcome != TUserCityOutcome::Added && result.Outcome != TUserCityOutcome::Amended) return result;
  result.Written = RewriteSlotFile(path, read, file, &result.Error, &result.KeptAs, programFolder);
  return result;
}

}  // namespace

TUserCityChange AddUserCityToFile(const QString& programFolder, const TLocationRec& record) {
  return ChangeUserCities(programFolder, [&](TSlotFile& file, int& index) { return AddUserCity(file, record, index); });
}

TUserCityChange AmendUserCityInFile(const QString& programFolder, int index, const TLocationRec& opened,
                                    const TLocationRec& record) {
  return ChangeUserCities(programFolder, [&](TSlotFile& file, int& at) {
    // On a refusal the caller gets its own index back. After an amendment the position is looked
    // up by the new city and country, since the slot may differ from `index`.
    at = index;
    const TUserCityOutcome outcome = AmendUserCity(file, index, opened, record);
    if (outcome == TUserCityOutcome::Amended) at = FindSlot(file, record) - 1;
    return outcome;
  });
}

}  // namespace worldclock
