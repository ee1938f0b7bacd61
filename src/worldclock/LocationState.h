#pragma once
// The favourite slots and the home location: what every sun, moon and clock figure of the
// program is computed for. Start-up fills it (LoadFavourites, then SetHomeFromFavourite), and
// the Store and Use commands of the Location tab change it again with the same two routines.
//
// The settings that steer it live with the other settings (settings::TLx600Settings):
// LocationCode, ContinentIndex, DaylightType, MemLocation (the favourite slot holding the home)
// and MemContinent. They are passed in, never copied here.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>

#include "worldclock/DaylightRules.h"
#include "worldclock/LocationRecords.h"

namespace worldclock {

// Arrays of the eight favourite slots, indexed 1 to 8 (element 0 unused).
template <class T>
using TSlotArray = std::array<T, kFavouriteSlots + 1>;

struct TLocationState {
  // The items of the zone lists: the lines of Data\TimeZones.TXT.
  QStringList TimeZones;

  // ---- The favourites, slot i = record i of Data\Memorised Locations.TXT ----
  int FavouriteCount = 0;  // slots filled by the last load
  TSlotArray<QString> FavouriteNames;   // "City, Country", the country shortened past 19 characters
  TSlotArray<QString> FavouriteCities;
  TSlotArray<QString> FavouriteKeys;    // City immediately followed by Country
  TSlotArray<double> FavouriteLatitudes{};   // south negative
  TSlotArray<double> FavouriteLongitudes{};  // west positive
  TSlotArray<QString> FavouriteCoordinates;        // "51.51° N, 0.13° W" (elsewhere FavouriteCoordTexts)
  TSlotArray<QString> FavouriteDegMinCoordinates;  // "51°30' N, 0°07' W" (elsewhere FavouriteDegMinTexts)
  TSlotArray<QString> FavouriteZoneTexts;          // the zone's six-character offset text
  TSlotArray<double> FavouriteZoneOffsets{};       // hours ahead of UT
  TSlotArray<bool> FavouriteDSTActive{};           // daylight saving in force at the slot now
  TSlotArray<int> FavouriteDSTStart{};  // day of the year of the slot's start this year; 0 without a rule
  TSlotArray<int> FavouriteDSTEnd{};
  // Each slot's rule with the year its days belong to; the world clocks judge the rule at the
  // slot's own date and follow it into a new year.
  TSlotArray<TSlotDaylight> FavouriteDaylight{};

  // Slot indexes set by each load from the slots' ages; an index keeps its value when no
  // slot carries its age.
  int SelectedClockSlot = 1;    // the slot of age "8", selected on the clock and location panels
  int NewestFavouriteSlot = 1;  // the slot of age "8"
  int ReplaceSlot = 1;          // the slot of age "1": the next store into the favourites overwrites it

  // ---- The home: always one of the favourites, the record of slot MemLocation ----
  TLocationRec HomeLocation;  // latitude and longitude as two-decimal texts
  QString HomeZoneLine;       // the whole zone line of the home (elsewhere HomeZoneName)
  double HomeLatitude = 0;    // south negative
  double HomeLongitude = 0;   // WEST positive
  double HomeTimeZone = 0;    // hours ahead of UT
  TDSTRule HomeDSTRule;       // from which the calendar computes the days of the year it shows
  int HomeDSTStartDay = 0;    // start and end in the year the calendar shows
  int HomeDSTEndDay = 0;
  int HomeDSTStartDayNow = 0;  // start and end in the current year (elsewhere HomeDSTStartDayToday)
  int HomeDSTEndDayNow = 0;
  bool HomeDSTActive = false;  // daylight saving in force at home now
  // Name, coordinates, zone and daylight-saving state in one line:
  // "London, United Kingdom [51.51° N, 0.13° W], TZ: +00.00, DST: Active" (elsewhere HomeLocationText).
  QString HomeDescription;
  QString HomeZoneDescription;  // the same without ", DST: ..." (elsewhere HomeLocationZoneText)
  QString HomeCaptionText;      // "City, Country" of the home (elsewhere HomeCaption)
  QString HomeCityName;
  // The point the map marks; west positive like every longitude here (the map negates it).
  double GlobeMarkLatitude = 0;
  double GlobeMarkLongitude = 0;

  // ---- The city shown on the Location tab ----
  TLocationRec ChosenLocation;
  double ChosenLatitude = 0;
  double ChosenLongitude = 0;
};

// A favourite's display name: "City, Country" when that has at most 19 characters; otherwise
// the country's initials when it has more than one word, else its first letters:
// "New York, USoA", "Rio de Janeiro, B", "Paris, France".
QString FavouriteDisplayName(const QString& city, const QString& country);

// The coordinate texts of a record's stored (unsigned) values: decimal with two places, or
// degrees and minutes, each followed by its letter.
QString CoordinatesText(const TLocationRec& record);
QString DegMinCoordinatesText(const TLocationRec& record);

// Fills the favourite slots 1 to favourites.Count (at most 8) from the records, each slot's
// daylight-saving days for the year of `now` and its state at `now` (the PC's local time;
// its date and hour decide for every slot) under `daylightType`; sets the three slot indexes
// from the ages, and HomeLocation and HomeZoneLine from slot `memLocation` when it was read.
// Slots after the count keep their values.
void LoadFavourites(TLocationState& state, const TSlotFile& favourites, int memLocation, int daylightType,
                    const QDateTime& now);

// Makes slot `slot` the home: HomeLocation (read from that slot by the last load), its caption,
// coordinates and map mark, its daylight-saving rule with this year's days and its state at
// `now`, its zone offset, and the description texts of that slot (degrees and minutes when
// `showDms`). A home without a rule gets zeros. A slot outside the loaded ones leaves the
// texts empty.
void SetHomeFromFavourite(TLocationState& state, int slot, int daylightType, bool showDms, const QDateTime& now);

// The description line of a favourite slot: name, " [", coordinates, "], TZ: ", zone text and,
// with `withDaylight`, ", DST: Active" or ", DST: Inactive".
QString SlotDescription(const TLocationState& state, int slot, bool showDms, bool withDaylight);

}  // namespace worldclock
