/*
 * Turns the records of the favourites file into the parallel slot arrays of TLocationState, and
 * derives the home's values and texts from them. LoadFavourites comes first: it needs TimeZones
 * already filled, because each record's zone number is looked up there, and it copies the record
 * of the home slot into HomeLocation. SetHomeFromFavourite then works from that copy and, through
 * SlotDescription, from the slot arrays, so it shows whatever the last load left there. Both judge
 * daylight saving at the moment passed as `now`.
 */
#include "worldclock/LocationState.h"

#include <algorithm>

#include "calendartexts/AngleTexts.h"
#include "core/DelphiFormat.h"
#include "worldclock/TimeZoneList.h"

namespace worldclock {
namespace {

constexpr int kLongestFullName = 19;
constexpr int kCountryCharsScanned = 20;
constexpr int kFirstLetters = 3;

QString TwoDecimals(double value) { return core::Str(value, 0, 2); }

QString DegMin(double value) {
  QString text;
  calendar::DegMinText(text, value);
  return text;
}

// Element 0 of the arrays is unused, and slots past FavouriteCount may still hold texts of an
// earlier, longer load, so both are refused. Before the first load the count is 0 and no slot
// passes.
bool ValidSlot(const TLocationState& s, int slot) { return slot >= 1 && slot <= s.FavouriteCount; }

}  // namespace

QString FavouriteDisplayName(const QString& city, const QString& country) {
  const QString full = city + QStringLiteral(", ") + country;
  if (full.size() <= kLongestFullName) return full;
  // The country with a blank after it, so that its last word ends too: the country is then
  // shown by its initials ("USoA"; one word gives its first letter). Only a first word of 20
  // characters or more, which the scan stops inside, gives its first three letters.
  const QString t = country + u' ';
  // "United States of America" is cut to "United States of Ame" here and still gives "USoA",
  // because an initial is taken at the first character of a word. With the added blank, a country
  // of 19 characters just fits.
  const qsizetype scanned = std::min<qsizetype>(t.size(), kCountryCharsScanned);
  bool inWord = false;
  QString initials, firstLetters;
  int blanks = 0;
  for (qsizetype i = 0; i < scanned; ++i) {
    const QChar c = t[i];
    if (inWord) {
      if (c == u' ') {
        inWord = false;
        ++blanks;
      } else if (firstLetters.size() < kFirstLetters) {
        firstLetters += c;
      }
    } else {
      if (firstLetters.size() < kFirstLetters) firstLetters += c;
      initials += c;
      inWord = true;
    }
  }
  // For "Brazil" the added blank ends one word, so blanks is 1 and "B" is shown; the collected
  // "Bra" would serve only if no word had ended within the scan.
  return city + QStringLiteral(", ") + (blanks > 0 ? initials : firstLetters);
}

QString CoordinatesText(const TLocationRec& r) {
  return TwoDecimals(RecordNumber(r.Latitude)) + QStringLiteral("\u00B0 ") + r.NorthSouth + QStringLiteral(", ") +
         TwoDecimals(RecordNumber(r.Longitude)) + QStringLiteral("\u00B0 ") + r.WestEast;
}

QString DegMinCoordinatesText(const TLocationRec& r) {
  return DegMin(RecordNumber(r.Latitude)) + u' ' + r.NorthSouth + QStringLiteral(", ") +
         DegMin(RecordNumber(r.Longitude)) + u' ' + r.WestEast;
}

void LoadFavourites(TLocationState& s, const TSlotFile& favourites, int memLocation, int daylightType,
                    const QDateTime& now) {
  const int year = now.date().year();
  // The count comes from the file, while the arrays end at index kFavouriteSlots; the clamp keeps
  // the loop inside them.
  const int count = std::clamp(favourites.Count, 0, kFavouriteSlots);
  for (int i = 1; i <= count; ++i) {
    const TLocationRec& r = favourites.Slots[i];
    s.FavouriteNames[i] = FavouriteDisplayName(r.City, r.Country);
    s.FavouriteCities[i] = r.City;
    s.FavouriteKeys[i] = r.City + r.Country;

    const TCoordinates c = LocationCoordinates(r);
    s.FavouriteLatitudes[i] = c.Latitude;
    s.FavouriteLongitudes[i] = c.Longitude;
    s.FavouriteCoordinates[i] = CoordinatesText(r);
    s.FavouriteDegMinCoordinates[i] = DegMinCoordinatesText(r);

    const TZoneOffset zone = ZoneOffset(s.TimeZones, RecordInteger(r.ZoneNumber));
    s.FavouriteZoneTexts[i] = zone.Text;
    s.FavouriteZoneOffsets[i] = zone.Hours;

    // Without a rule the day and state functions are not called: the days keep their defaults and
    // the && leaves the state false.
    const bool hasRule = HasDaylightRule(r);
    const TDaylightDays days = hasRule ? DaylightDaysOfRule(RuleOfRecord(r), year) : TDaylightDays{};
    s.FavouriteDSTStart[i] = days.Start;
    s.FavouriteDSTEnd[i] = days.End;
    s.FavouriteDSTActive[i] = hasRule && DaylightInForceAt(days.Start, days.End, daylightType, now);
    s.FavouriteDaylight[i] = {hasRule, hasRule ? RuleOfRecord(r) : TDSTRule{}, year, days.Start, days.End};

    const QString age = r.Age.trimmed();
    // Ages are compared as trimmed text. If two slots carry the same age, the later one wins.
    if (age == u"8") s.SelectedClockSlot = s.NewestFavouriteSlot = i;
    if (age == u"1") s.ReplaceSlot = i;

    // A memLocation outside 1 to count matches no slot, and the previous HomeLocation and
    // HomeZoneLine then stay.
    if (i == memLocation) {
      s.HomeLocation = r;
      // The home gets rounded texts: a stored "51.5074" becomes "51.51" here, while the slot's own
      // latitude above is taken from the unrounded record.
      s.HomeLocation.Latitude = TwoDecimals(RecordNumber(r.Latitude));
      s.HomeLocation.Longitude = TwoDecimals(RecordNumber(r.Longitude));
      if (hasRule) {
        const TDSTRule rule = RuleOfRecord(r);
        s.HomeLocation.DSTStartDay = QString::number(rule.StartDay);
        s.HomeLocation.DSTStartWeekday = QString::number(rule.StartWeekday);
        s.HomeLocation.DSTStartMonth = QString::number(rule.StartMonth);
        s.HomeLocation.DSTEndDay = QString::number(rule.EndDay);
        s.HomeLocation.DSTEndWeekday = QString::number(rule.EndWeekday);
        s.HomeLocation.DSTEndMonth = QString::number(rule.EndMonth);
      }
      s.HomeZoneLine = zone.Line;
    }
  }
  s.FavouriteCount = count;
}

QString SlotDescription(const TLocationState& s, int slot, bool showDms, bool withDaylight) {
  if (!ValidSlot(s, slot)) return {};
  QString text = s.FavouriteNames[slot] + QStringLiteral(" [") +
                 (showDms ? s.FavouriteDegMinCoordinates[slot] : s.FavouriteCoordinates[slot]) +
                 QStringLiteral("], TZ: ") + s.FavouriteZoneTexts[slot];
  if (withDaylight)
    text += s.FavouriteDSTActive[slot] ? QStringLiteral(", DST: Active") : QStringLiteral(", DST: Inactive");
  return text;
}

// `slot` only picks the description texts; everything else comes from HomeLocation. It must
// therefore be the memLocation of the last load, or the texts name another city than the
// coordinates.
void SetHomeFromFavourite(TLocationState& s, int slot, int daylightType, bool showDms, const QDateTime& now) {
  const TLocationRec& home = s.HomeLocation;
  s.HomeCaptionText = home.City + QStringLiteral(", ") + home.Country;
  const TCoordinates c = LocationCoordinates(home);
  s.HomeLatitude = s.GlobeMarkLatitude = c.Latitude;
  s.HomeLongitude = s.GlobeMarkLongitude = c.Longitude;

  if (HasDaylightRule(home)) {
    s.HomeDSTRule = RuleOfRecord(home);
    const TDaylightDays days = DaylightDaysOfRule(s.HomeDSTRule, now.date().year());
    s.HomeDSTStartDay = s.HomeDSTStartDayNow = days.Start;
    s.HomeDSTEndDay = s.HomeDSTEndDayNow = days.End;
    s.HomeDSTActive = DaylightInForceAt(days.Start, days.End, daylightType, now);
  } else {
    // No rule: nothing from which a calendar could compute a period.
    s.HomeDSTRule = {};
    s.HomeDSTStartDay = s.HomeDSTStartDayNow = 0;
    s.HomeDSTEndDay = s.HomeDSTEndDayNow = 0;
    s.HomeDSTActive = false;
  }

  s.HomeTimeZone = ZoneOffset(s.TimeZones, RecordInteger(home.ZoneNumber)).Hours;
  s.HomeZoneDescription = SlotDescription(s, slot, showDms, false);
  // The "Active" or "Inactive" in this text was decided by the last load, whereas HomeDSTActive is
  // decided here. The two agree when both calls get the same `now` and daylightType.
  s.HomeDescription = SlotDescription(s, slot, showDms, true);
  s.HomeCityName = home.City;
}

}  // namespace worldclock
