#pragma once
// The user's own cities (Data\User Defined.TXT, eight slots): checking what the city editor
// holds, building the record, and adding or amending a city in the file.
#include <QString>
#include <array>

#include "worldclock/LocationRecords.h"

namespace worldclock {

// What the city editor holds, as its controls give it.
struct TNewCityEntry {
  QString City, Country;
  QString Latitude, Longitude;  // decimal degrees, unsigned
  bool DegreesAndMinutes = false;  // the coordinates are entered as degrees and minutes
  QString LatDegrees, LatMinutes, LonDegrees, LonMinutes;
  int NorthSouth = 0;  // 0 north, 1 south (another index: none chosen)
  int WestEast = 0;    // 0 west, 1 east
  int Zone = 15;       // item of the zone list: zone number − 1
  bool DaylightRule = false;
  // Item indexes of the six rule lists (−1: none chosen): start day, weekday, month, end day,
  // weekday, month. Day 32, weekday 7 and month 12 are the "N/A" items.
  std::array<int, 6> Rule{32, 7, 12, 32, 7, 12};
};

// The messages of the editor's checks.
inline constexpr char16_t kNoDaylightRuleQuestion[] =
    u"You have not selected a Daylight Saving Time Rule!\rAll times for this location will ignore Daylight "
    u"Savings.\rAre you sure that this is correct?";
inline constexpr char16_t kNoDaylightRuleCaption[] = u"Windows Time Zone Difference";
inline constexpr char16_t kInvalidRuleText[] = u"You have not selected valid dates for Daylight Saving Time!";

// With DegreesAndMinutes, degrees + minutes / 60 of each coordinate written into Latitude and
// Longitude with five decimals (51° 30' gives "51.50000"); an empty edit counts 0, and a
// coordinate whose degrees or minutes are not a number is left empty (refused by its check).
void FoldDegreesAndMinutes(TNewCityEntry& entry);

// The first check the entry fails, in the editor's order, as its message; empty when every
// check passes. The thirteen checks of the name, the coordinates and the bearings, then with
// a rule: every list chosen, months 1 to 12, and a day that fits its weekday (0 to 4, or a
// date of that month for a fixed date), else kInvalidRuleText. Call after the fold.
QString CheckNewCity(const TNewCityEntry& entry);

// The record of an entry that passed the checks (Age empty). Texts are kept on one line
// without control characters and cut to 255 characters; names lose blanks at their ends.
TLocationRec NewCityRecord(const TNewCityEntry& entry);
// The entry showing a record (the editor opened to amend it).
TNewCityEntry EntryOfRecord(const TLocationRec& record);

// The rule presets: item indexes (day, weekday, month) of start and end.
struct TRulePreset {
  std::array<int, 6> Items;
  const char* Caption;
};
inline constexpr std::array<TRulePreset, 3> kRulePresets{{
    {{0, 6, 2, 0, 6, 9}, "Europe"},          // last Sunday of March to last Sunday of October
    {{2, 6, 2, 1, 6, 10}, "North America"},  // second Sunday of March to first Sunday of November
    {{0, 6, 9, 0, 6, 2}, "Southern"},        // last Sunday of October to last Sunday of March
}};

enum class TUserCityOutcome { Added, Amended, Duplicate, NotFound };

inline constexpr char16_t kDuplicateCityText[] =
    u"This city and country are already in your User Defined list!\rPlease enter another location.";
inline constexpr char16_t kCityGoneText[] =
    u"The location being edited is no longer in your User Defined list.\rNothing was changed.";

// Adds a city: refused when the file holds the same city and country. Otherwise the oldest
// slot (age 1) takes it as the newest (age 8), the other ages go down by one, and the slots
// are sorted by city; damaged ages are numbered 1 to 8 again first. A short (damaged) file
// gets the city in a new slot, losing nothing. `index` is the new city's position (from 0).
TUserCityOutcome AddUserCity(TSlotFile& file, const TLocationRec& record, int& index);

// Amends the city that was shown at `index` (from 0) when the editor opened (`opened`): that
// slot, or, if the file changed since, the slot holding the same city and country, takes the
// new record and keeps its age and position. NotFound when neither holds it; Duplicate when
// another slot holds the new city and country.
TUserCityOutcome AmendUserCity(TSlotFile& file, int index, const TLocationRec& opened, const TLocationRec& record);

// The transactions on Data\User Defined.TXT: read whole, change, rewrite atomically (a
// damaged file's old bytes kept aside first). Nothing is written unless the change succeeds.
struct TUserCityChange {
  TUserCityOutcome Outcome = TUserCityOutcome::NotFound;
  bool Written = false;
  int Index = -1;
  QString Error;
  QString KeptAs;
};
TUserCityChange AddUserCityToFile(const QString& programFolder, const TLocationRec& record);
TUserCityChange AmendUserCityInFile(const QString& programFolder, int index, const TLocationRec& opened,
                                    const TLocationRec& record);

}  // namespace worldclock
