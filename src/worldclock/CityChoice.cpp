/*
 * Changes the favourite cities in memory and carries the result to disk together with the keys
 * that point at the home. StoreFavourite and UseFavouriteAsHome each hand their rule,
 * StoreInFavourites or UseFavourite, to ChangeFavourites, which reads the file, applies the rule
 * to a copy of the keys and writes only when the rule reports success. Both rules renumber the
 * ages before relying on them and sort by city at the end, so slot numbers taken before the sort
 * no longer hold after it. The remaining functions supply texts, settings programs and row choices
 * for the user interface.
 */
#include "worldclock/CityChoice.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/DelphiFormat.h"
#include "core/ProfileFile.h"
#include "core/ProgramPaths.h"
#include "settings/SettingsStore.h"
#include "worldclock/LocationState.h"

namespace worldclock {
namespace {

// The stored count is clamped before it bounds a loop, so a bad value cannot lead past the slots,
// which are numbered from 1.
int Count(const TSlotFile& file) { return std::clamp(file.Count, 0, kFavouriteSlots); }

// An age as a number 1 to 8, or 0 when the text is none.
int AgeOf(const TLocationRec& r) {
  bool ok = false;
  const int age = r.Age.trimmed().toInt(&ok);
  return ok && age >= 1 && age <= kFavouriteSlots ? age : 0;
}

QString TwoDecimals(const QString& text) { return core::Str(RecordNumber(text), 0, 2); }

// Sorting moves records between slots, so the home is looked up again by city. LocationCode counts
// from 0 and follows only while the two region keys agree: a home in slot 4 gives MemLocation 4
// and LocationCode 3. If the home is not among the favourites, the keys stay as they were.
void SortAndFollowHome(TSlotFile& file, const TLocationRec& home, TLocationKeys& keys) {
  SortSlotsByCity(file);
  for (int i = 1; i <= Count(file); ++i) {
    if (!SameLocation(file.Slots[i], home)) continue;
    keys.MemLocation = i;
    if (keys.MemContinent == keys.ContinentIndex) keys.LocationCode = i - 1;
  }
}

// Reads, changes and rewrites the favourites; the keys change only once the file is written.
template <class Change>
TFavouritesChange ChangeFavourites(const QString& programFolder, TLocationKeys& keys, Change&& change) {
  TFavouritesChange result;
  const QString path = core::JoinPath(programFolder, kFavouritesFile);
  const TSlotFileRead read = ReadSlotFileChecked(path);
  result.File = read.File;
  // The rule works on a copy, so a refused change or a failed rewrite of the favourites leaves the
  // caller's keys untouched.
  TLocationKeys next = keys;
  bool changed = false;
  result.Outcome = change(result.File, next, changed);
  if (!changed) return result;
  if (!RewriteSlotFile(path, read, result.File, &result.Error, &result.KeptAs, programFolder)) return result;
  result.Written = true;
  keys = next;
  (void)WriteLocationKeys(programFolder, keys, &result.Error);
  return result;
}

}  // namespace

// Sorts slot numbers rather than records, so each city stays in its slot and only its age text
// changes. Ages "3", "", "3", "1" read as 3, 0, 3, 1, which orders the slots 2, 4, 1, 3 and gives
// them the new ages "3", "1", "4", "2".
bool RenumberAges(TSlotFile& file) {
  const int count = Count(file);
  std::array<int, kFavouriteSlots> order{};
  std::iota(order.begin(), order.begin() + count, 1);
  // Slots without an age first (the oldest), then by age; equal ones in file order.
  std::stable_sort(order.begin(), order.begin() + count,
                   [&](int a, int b) { return AgeOf(file.Slots[a]) < AgeOf(file.Slots[b]); });
  bool changed = false;
  for (int rank = 0; rank < count; ++rank) {
    TLocationRec& r = file.Slots[order[rank]];
    const QString age = QString::number(rank + 1);
    // The texts are compared, not the numbers, so an age such as "03" is rewritten as "3" and
    // counts as a change.
    if (r.Age != age) {
      r.Age = age;
      changed = true;
    }
  }
  return changed;
}

int SlotOfAge(const TSlotFile& file, int age) {
  for (int i = 1; i <= Count(file); ++i)
    if (AgeOf(file.Slots[i]) == age) return i;
  return 0;
}

TStoreOutcome StoreInFavourites(TSlotFile& file, const TLocationRec& chosen, int replaceSlot, const TLocationRec& home,
                                TLocationKeys& keys) {
  file.Count = Count(file);
  // This test comes before the coordinates and ages are touched, so a city that is already a
  // favourite leaves the records unchanged.
  if (FindSlot(file, chosen) != 0) return TStoreOutcome::AlreadyFavourite;
  for (int i = 1; i <= file.Count; ++i) {
    file.Slots[i].Latitude = TwoDecimals(file.Slots[i].Latitude);
    file.Slots[i].Longitude = TwoDecimals(file.Slots[i].Longitude);
  }
  // From here the ages run from 1 to Count without gaps or repeats, which both branches below rely
  // on.
  RenumberAges(file);

  int target = 0;
  QString age;
  // A file with a free slot ignores replaceSlot. With five cities, their ages 1 to 5 become 2 to 6
  // and the new city takes slot 6 with age 1, so the ages remain distinct.
  if (file.Count < kFavouriteSlots) {
    // A short (damaged) file loses nothing: the city joins as the oldest.
    for (int i = 1; i <= file.Count; ++i) file.Slots[i].Age = QString::number(AgeOf(file.Slots[i]) + 1);
    target = ++file.Count;
    age = QStringLiteral("1");
  } else {
    // This is 0 when the home is not a favourite, and then no slot is held back.
    const int homeSlot = FindSlot(file, home);
    target = replaceSlot >= 1 && replaceSlot <= file.Count && replaceSlot != homeSlot ? replaceSlot : 0;
    // Runs only when the requested slot was refused, and goes from the oldest age upwards: if the
    // home holds age 1, the slot with age 2 is taken.
    for (int a = 1; target == 0 && a <= kFavouriteSlots; ++a) {
      const int slot = SlotOfAge(file, a);
      if (slot != homeSlot) target = slot;
    }
    if (target == 0) return TStoreOutcome::NoSlot;
    // The age is saved before the whole record is overwritten, because the chosen record brings an
    // age text of its own.
    age = file.Slots[target].Age;
  }
  file.Slots[target] = chosen;
  file.Slots[target].Age = age;
  SortAndFollowHome(file, home, keys);
  return TStoreOutcome::Stored;
}

TUseOutcome UseFavourite(TSlotFile& file, const TLocationRec& chosen, const TLocationRec& home, TLocationKeys& keys) {
  file.Count = Count(file);
  // The home is tested first, so choosing it reports AlreadyHome even when it is missing from the
  // favourites.
  if (SameLocation(home, chosen)) return TUseOutcome::AlreadyHome;
  const int h = FindSlot(file, chosen);
  if (h == 0) return TUseOutcome::NotFavourite;
  // Makes sure that exactly one slot holds the age equal to Count, so the lookup of the newest
  // below finds a slot.
  RenumberAges(file);
  // The newest holds the highest age: "8" in a sound file.
  const int n = SlotOfAge(file, file.Count);
  // Swapping keeps the ages distinct: if the chosen city has age 3 and the newest 8, they become 8
  // and 3, and the other slots keep theirs.
  if (n != h) std::swap(file.Slots[n].Age, file.Slots[h].Age);
  SortSlotsByCity(file);
  keys.MemContinent = keys.ContinentIndex;
  // The sort may have moved the new home, so its slot is found again by its age, which travelled
  // with the record.
  keys.MemLocation = SlotOfAge(file, file.Count);
  keys.LocationCode = keys.MemLocation - 1;
  return TUseOutcome::MadeHome;
}

// The colon and the trailing space belong to the key names, so both must be kept for the same
// entries to be found again.
bool WriteLocationKeys(const QString& programFolder, const TLocationKeys& keys, QString* error) {
  core::ProfileFile file(core::JoinPath(programFolder, settings::kSchemesFile));
  file.WriteInteger(u"Location", u"Location Code: ", keys.LocationCode);
  file.WriteInteger(u"Location", u"Continent: ", keys.ContinentIndex);
  file.WriteInteger(u"Location", u"Mem Location: ", keys.MemLocation);
  file.WriteInteger(u"Location", u"Mem Continent: ", keys.MemContinent);
  return file.UpdateFile(error, programFolder);
}

TFavouritesChange StoreFavourite(const QString& programFolder, const TLocationRec& chosen, int replaceSlot,
                                 const TLocationRec& home, TLocationKeys& keys) {
  // Only Stored permits a write. The outcome is passed on as a plain number, so the caller has to
  // read it as a TStoreOutcome here and as a TUseOutcome after UseFavouriteAsHome.
  return ChangeFavourites(programFolder, keys, [&](TSlotFile& file, TLocationKeys& next, bool& changed) {
    const TStoreOutcome outcome = StoreInFavourites(file, chosen, replaceSlot, home, next);
    changed = outcome == TStoreOutcome::Stored;
    return static_cast<int>(outcome);
  });
}

TFavouritesChange UseFavouriteAsHome(const QString& programFolder, const TLocationRec& chosen,
                                     const TLocationRec& home, TLocationKeys& keys) {
  return ChangeFavourites(programFolder, keys, [&](TSlotFile& file, TLocationKeys& next, bool& changed) {
    const TUseOutcome outcome = UseFavourite(file, chosen, home, next);
    changed = outcome == TUseOutcome::MadeHome;
    return static_cast<int>(outcome);
  });
}

const std::array<TSettingsProgram, 6>& DateTimeSettingsPrograms() {
  // A nullptr marks an unused argument place, so the last program has no arguments. The table is
  // static because callers receive a reference to it.
  static constexpr std::array<TSettingsProgram, 6> kPrograms{{
      {"gnome-control-center", {"datetime", nullptr}},
      {"systemsettings", {"kcm_clock", nullptr}},
      {"kcmshell6", {"kcm_clock", nullptr}},
      {"kcmshell5", {"clock", nullptr}},
      {"cinnamon-settings", {"calendar", nullptr}},
      {"time-admin", {nullptr, nullptr}},
  }};
  return kPrograms;
}

int DaylightTypeOfItem(int item) { return item == 1 ? 0 : item; }

QString NewHomeMessage(const QString& favouriteName, const QString& coordinates) {
  return QStringLiteral("New home location for Orlenda chosen!\r") + favouriteName + QStringLiteral(" [") +
         coordinates + u']';
}

QString ReplaceRowName(const TLocationRec& r) { return r.City + QStringLiteral(", ") + r.Country; }

QString ReplaceRowDetails(const TLocationRec& r, const QString& zoneText, bool showDms) {
  return (showDms ? DegMinCoordinatesText(r) : CoordinatesText(r)) + QStringLiteral("; TZ: ") + zoneText;
}

// The two slots are tested separately because the home need not be the newest favourite. The
// slot's range is not checked here.
bool ReplaceRowEnabled(int slot, int newestSlot, int homeSlot) { return slot != newestSlot && slot != homeSlot; }

int ReplaceRowOnOpening(bool firstOpening, int ageOneSlot, int newestSlot, int homeSlot) {
  const int wanted = firstOpening ? 1 : ageOneSlot;
  // The range test also catches an ageOneSlot of 0, which is what SlotOfAge returns when no slot
  // has that age.
  if (wanted >= 1 && wanted <= kFavouriteSlots && ReplaceRowEnabled(wanted, newestSlot, homeSlot)) return wanted;
  // At most two slots are barred, so this search ends by slot 3: with the newest in slot 1 and the
  // home in slot 2, it returns 3.
  for (int slot = 1; slot <= kFavouriteSlots; ++slot)
    if (ReplaceRowEnabled(slot, newestSlot, homeSlot)) return slot;
  return 1;
}

}  // namespace worldclock
