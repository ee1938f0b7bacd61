// The time-zone list (worldclock::ReadTimeZoneList, ZoneOffset), with what start-up makes of
// a favourite's zone.
//
// Input: the file's bytes.
// Holds for any input: every zone number gives an offset (empty outside the list); an offset
// text has at most six characters and a finite value; favourites of every zone load and
// make a home.
#include <QDateTime>
#include <QTimeZone>
#include <cmath>

#include "FuzzSupport.h"
#include "worldclock/LocationRecords.h"
#include "worldclock/LocationState.h"
#include "worldclock/TimeZoneList.h"

namespace {

using namespace worldclock;

TLocationRec Favourite(int slot, int zone) {
  TLocationRec r;
  r.City = QStringLiteral("City %1").arg(slot);
  r.Country = QStringLiteral("Country");
  r.Latitude = QStringLiteral("51.5");
  r.NorthSouth = QStringLiteral("N");
  r.Longitude = QStringLiteral("0.12");
  r.WestEast = QStringLiteral("W");
  r.ZoneNumber = QString::number(zone);
  r.DSTRule = QStringLiteral("Yes");
  const char16_t* rule[] = {u"0", u"6", u"3", u"0", u"6", u"10"};
  for (int f = 0; f < 6; ++f) r.Field(8 + f) = QString::fromUtf16(rule[f]);
  r.Age = QString::number(slot);
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QStringList zones;
  fuzz::Check(ReadTimeZoneList(fuzz::ScratchFile(QStringLiteral("zones.txt"), bytes), zones), "a scratch file reads");
  const int count = int(zones.size());
  for (int k = -1; k <= count + 1; ++k) {
    const TZoneOffset zone = ZoneOffset(zones, k);
    fuzz::Check(zone.Text.size() <= 6 && std::isfinite(zone.Hours), "an offset is a six-character number");
    if (k < 1 || k > count) fuzz::Check(zone == TZoneOffset{}, "a number outside the list gives nothing");
  }

  // Eight favourites at a time, each in its own zone, then the home from each of them.
  TLocationState state;
  state.TimeZones = zones;
  const QDateTime now(QDate(2024, 7, 1), QTime(12, 0), QTimeZone::utc());
  for (int first = 0; first <= count && first < 64; first += kFavouriteSlots) {
    TSlotFile favourites;
    favourites.Count = kFavouriteSlots;
    for (int slot = 1; slot <= kFavouriteSlots; ++slot) favourites.Slots[slot] = Favourite(slot, first + slot);
    for (int slot = 1; slot <= kFavouriteSlots; ++slot) {
      LoadFavourites(state, favourites, slot, 0, now);
      SetHomeFromFavourite(state, slot, 0, false, now);
      fuzz::Check(state.HomeTimeZone == ZoneOffset(zones, first + slot).Hours, "the home's offset is its zone's");
    }
  }
  return 0;
}
