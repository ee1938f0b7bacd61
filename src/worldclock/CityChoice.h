#pragma once
// Storing a city among the eight favourites and making a favourite the home: the changes to
// the slots of Data\Memorised Locations.TXT and to the four location keys, as plain
// functions on a slot file in memory, and the transactions that read, change and rewrite the
// files. Favourites are matched by city and country (two towns of one name are two places).
//
// Ages: each slot carries an age "1" to "8", "8" the newest favourite (normally the home),
// "1" the one the next store replaces. A store takes over the age of the slot it replaces,
// so two stores in a row replace the same slot; only a change of home moves the ages.
#include <QString>
#include <array>

#include "worldclock/LocationRecords.h"

namespace worldclock {

// The four keys of Data\SCHEMES.INI [Location] that remember the choice.
struct TLocationKeys {
  int LocationCode = 0;    // record index (from 0) of the city the Location tab opens on
  int ContinentIndex = 0;  // the region the Location tab opens on
  int MemLocation = 1;     // the favourite slot that holds the home
  int MemContinent = 0;    // the region recorded when the home was last taken from the favourites
  bool operator==(const TLocationKeys&) const = default;
};

// The messages of the Store and Use commands.
inline constexpr char16_t kAlreadyFavouriteText[] = u"City chosen already in favourites! Please choose another city.";
inline constexpr char16_t kAlreadyHomeText[] =
    u"Your chosen city is already the default home location!\rPlease choose another city.";
inline constexpr char16_t kNotFavouriteText[] =
    u"Your chosen city is not in your favourites!\rPlease click the Store button instead.";
inline constexpr char16_t kZoneDifferenceText[] =
    u"Your Windows time zone does not match your selected home time zone!\rDo you wish to change the Windows time zone?";
inline constexpr char16_t kZoneDifferenceCaption[] = u"Windows Time Zone Difference";

// Gives the slots the ages 1 to Count in the order of their present ages: a sound file keeps
// its ages; a damaged one (an age missing, twice or out of range) gets each age once again,
// slots without a usable age counting as the oldest in file order. True when an age changed.
bool RenumberAges(TSlotFile& file);

// The slot (1 to Count) whose age is `age`, or 0.
int SlotOfAge(const TSlotFile& file, int age);

enum class TStoreOutcome { Stored, AlreadyFavourite, NoSlot };

// Store: `chosen` goes into slot `replaceSlot` with that slot's age, then the slots are sorted
// by city. Every latitude and longitude is rewritten with two decimals first (so the file
// keeps the precision the panels show). The home's slot is never replaced: when `replaceSlot`
// is the home's slot, or no slot of the file, the oldest other slot is taken. A short file
// (fewer than eight usable records) gets the city in a new slot as its newest, and losing
// nothing. `keys.MemLocation` follows the home to its slot after sorting, and LocationCode
// does too while the Location tab opens on the favourites.
TStoreOutcome StoreInFavourites(TSlotFile& file, const TLocationRec& chosen, int replaceSlot, const TLocationRec& home,
                                TLocationKeys& keys);

enum class TUseOutcome { MadeHome, AlreadyHome, NotFavourite };

// Use: the favourite holding `chosen` becomes the newest (age 8) and the slot that was the
// newest takes its age; the slots are sorted by city, MemContinent := ContinentIndex, and
// MemLocation and LocationCode (MemLocation − 1) point at the new home's slot.
TUseOutcome UseFavourite(TSlotFile& file, const TLocationRec& chosen, const TLocationRec& home, TLocationKeys& keys);

// Writes the four keys to Data\SCHEMES.INI [Location] in the order "Location Code: ",
// "Continent: ", "Mem Location: ", "Mem Continent: ", keeping the rest of the file. False
// (with `error`) when the file cannot be written; it then stays as it was.
[[nodiscard]] bool WriteLocationKeys(const QString& programFolder, const TLocationKeys& keys, QString* error);

// The transactions on the program folder: read the favourites whole, change them, rewrite
// them atomically, then the keys. On a failed write nothing of `keys` changes, `error` says
// what failed and the old files stay.
struct TFavouritesChange {
  int Outcome = 0;  // TStoreOutcome or TUseOutcome
  bool Written = false;
  QString Error;
  QString KeptAs;  // a damaged file's old bytes were kept under this name before the rewrite
  TSlotFile File;  // the slots as written
};
TFavouritesChange StoreFavourite(const QString& programFolder, const TLocationRec& chosen, int replaceSlot,
                                 const TLocationRec& home, TLocationKeys& keys);
TFavouritesChange UseFavouriteAsHome(const QString& programFolder, const TLocationRec& chosen,
                                     const TLocationRec& home, TLocationKeys& keys);

// The daylight-saving mode of the Preferences list: item 1 works as item 0.
int DaylightTypeOfItem(int item);

// The information line after Use: "New home location for Orlenda chosen!\r" and the slot's
// name with its coordinates in brackets.
QString NewHomeMessage(const QString& favouriteName, const QString& coordinates);

// The desktop's date and time settings, tried in this order (programs found on PATH by these
// fixed names, started with these arguments); the time zone can be changed there.
struct TSettingsProgram {
  const char* Name;
  std::array<const char*, 2> Arguments;
};
const std::array<TSettingsProgram, 6>& DateTimeSettingsPrograms();
inline constexpr char16_t kNoDateTimeSettingsText[] =
    u"No date and time settings of your desktop were found.\rThe time zone can be changed with the command "
    u"\"timedatectl set-timezone\" followed by the zone's name.";

// ---- The dialog that picks the favourite a new city replaces ----

// A row's two texts: "City, Country", and the coordinates with the zone's offset text:
// "51.51° N, 0.13° W; TZ: +00.00" (degrees and minutes with `showDms`).
QString ReplaceRowName(const TLocationRec& record);
QString ReplaceRowDetails(const TLocationRec& record, const QString& zoneText, bool showDms);

// Whether a favourite's row can be chosen: neither the newest nor the home's slot.
bool ReplaceRowEnabled(int slot, int newestSlot, int homeSlot);
// The row chosen as the dialog opens, and so the slot a store replaces: the first time
// slot 1 (2 when 1 cannot be chosen), afterwards the oldest favourite (age 1); a slot that
// cannot be chosen gives way to the first that can.
int ReplaceRowOnOpening(bool firstOpening, int ageOneSlot, int newestSlot, int homeSlot);

}  // namespace worldclock
