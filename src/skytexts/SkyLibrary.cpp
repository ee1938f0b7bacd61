/*
 * Calls the library through its entry points and copies the raw output variables into the result
 * structs. Outputs are set to "nothing" values before each call, so one the library leaves alone
 * is still readable. RiseAndSet and CalcNextMoonPhases first look among kept answers and go to
 * their Ask counterparts only for a new question; the other calls ask each time. The const methods
 * change the mutable stores, so even calls that look read-only must not run at the same time on
 * one object.
 */
#include "skytexts/SkyLibrary.h"

namespace skytexts {

// Looks the request up in the twelve kept answers and otherwise asks the library, replacing an
// empty slot if there is one, else the answer unused for longest. Both a hit and a new answer take
// the next number of uses_ as their LastUse, so the lowest number marks the slot to give up.
TRiseSet LoadedSkyLibrary::RiseAndSet(const TRiseSetRequest& r) const {
  std::optional<TRiseSetAnswer>* oldest = &riseSets_[0];
  for (std::optional<TRiseSetAnswer>& kept : riseSets_) {
    // Every field counts, even the weekday that is merely passed through. A NaN in the place or
    // zone equals nothing, so such a request is asked anew each time.
    if (kept && kept->Request == r) {
      kept->LastUse = ++uses_;
      return kept->Answer;
    }
    // Once oldest points to an empty slot, a filled one can no longer displace it, because *oldest
    // is then false; LastUse is compared only between filled slots.
    if (!kept || (*oldest && kept->LastUse < (*oldest)->LastUse)) oldest = &kept;
  }
  *oldest = TRiseSetAnswer{r, AskRiseAndSet(r), ++uses_};
  return (*oldest)->Answer;
}

TRiseSet LoadedSkyLibrary::AskRiseAndSet(const TRiseSetRequest& r) const {
  TRiseSet out;
  if (!entries_.RiseAndSet) return out;
  // Hours start at 88 and not 0, since 0 would read as an event at midnight if the library wrote
  // nothing.
  int32_t firstHour = kNoEventHour, firstMinute = 0, transitHour = kNoEventHour, transitMinute = 0;
  int32_t secondHour = kNoEventHour, secondMinute = 0, status = 0;
  double extras[kExtraCount] = {};
  char note[ASTROLIB_NOTE_CAPACITY] = {};
  uint8_t above = 0;
  entries_.RiseAndSet(r.Body, r.Weekday, r.DSTStartDayFlag, r.Date.Day, r.Date.Month, r.Date.Year, r.Latitude,
                      r.Longitude, r.Zone, 0, static_cast<uint16_t>(r.DaylightType), r.InDaylightSaving, r.DSTStartDay,
                      r.DSTEndDay, 0, &firstHour, &firstMinute, &transitHour, &transitMinute, &secondHour,
                      &secondMinute, &extras, &note, &status, &above);
  out.First = {firstHour, firstMinute};
  out.Transit = {transitHour, transitMinute};
  out.Second = {secondHour, secondMinute};
  for (int i = 0; i < kExtraCount; ++i) out.Extras[static_cast<std::size_t>(i)] = extras[i];
  // Forces an end mark in case the library filled the whole buffer; at worst the last byte of the
  // note is lost.
  note[ASTROLIB_NOTE_CAPACITY - 1] = '\0';
  for (int i = 0; i < ASTROLIB_NOTE_CAPACITY; ++i) out.Note[static_cast<std::size_t>(i)] = note[i];
  out.Status = status;
  out.Above = above != 0;
  return out;
}

TNowValues LoadedSkyLibrary::NowTimes(bool inDaylightSaving, int bodies, double julianDate, double latitude,
                                      double longitude, double zone) const {
  TNowValues out{};
  if (!entries_.NowTimes) return out;
  double universal = 0;
  double values[kExtraCount] = {};
  // The universal time is required as an output but not passed on.
  entries_.NowTimes(inDaylightSaving, bodies, &universal, julianDate, latitude, longitude, zone, &values);
  for (int i = 0; i < kExtraCount; ++i) out[static_cast<std::size_t>(i)] = values[i];
  return out;
}

double LoadedSkyLibrary::GregToJul(int month, int year, double day) const {
  double jd = 0;
  if (entries_.GregToJul) entries_.GregToJul(month, year, &jd, day);
  return jd;
}

TMonthPhases LoadedSkyLibrary::CalcNextMoonPhases(int dstStartDayFlag, int month, int year, int weekdayOfJan1,
                                                  double zone, int daylightType, bool clock24Hour) const {
  // Each argument the library is given belongs to the key, including the clock format, although
  // the phase texts it affects are not returned. The zone is compared apart because it is a
  // double.
  const std::array<int, 6> asked{dstStartDayFlag, month, year, weekdayOfJan1, daylightType, clock24Hour ? 1 : 0};
  for (const std::optional<TPhasesAnswer>& kept : phases_)
    if (kept && kept->Asked == asked && kept->Zone == zone) return kept->Answer;
  std::optional<TPhasesAnswer>& slot = phases_[nextPhases_];
  // The slots are reused in turn, whatever was read last: a fifth new question overwrites slot 0.
  // The reference taken above still names the old position after this step.
  nextPhases_ = (nextPhases_ + 1) % phases_.size();
  slot = TPhasesAnswer{asked, zone,
                       AskMonthPhases(dstStartDayFlag, month, year, weekdayOfJan1, zone, daylightType, clock24Hour)};
  return slot->Answer;
}

TMonthPhases LoadedSkyLibrary::AskMonthPhases(int dstStartDayFlag, int month, int year, int weekdayOfJan1,
                                              double zone, int daylightType, bool clock24Hour) const {
  TMonthPhases out;
  if (!entries_.CalcNextMoonPhases) return out;
  // Kinds start at -1 because 0 already means new moon.
  int32_t days[kPhaseSlots] = {}, kinds[kPhaseSlots] = {-1, -1, -1, -1, -1, -1}, hours[kPhaseSlots] = {},
          minutes[kPhaseSlots] = {};
  int32_t count = 0;
  AstroLibDate next{0, 0, 0};
  char texts[kPhaseSlots][ASTROLIB_PHASE_TEXT_CAPACITY] = {};
  entries_.CalcNextMoonPhases(dstStartDayFlag, month, year, weekdayOfJan1, zone, 0, static_cast<uint16_t>(daylightType),
                              clock24Hour, &days, &kinds, &hours, &minutes, &count, &next, &texts);
  for (int i = 0; i < kPhaseSlots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    out.Days[s] = days[i];
    out.Kinds[s] = kinds[i];
    out.Hours[s] = hours[i];
    out.Minutes[s] = minutes[i];
  }
  out.Count = count;
  out.NextPhaseDate = {next.Day, next.Month, next.Year};
  return out;
}

double LoadedSkyLibrary::CalcMoonsFraction(double julianDate) const {
  double fraction = 0;
  if (entries_.CalcMoonsFraction) entries_.CalcMoonsFraction(&fraction, julianDate);
  return fraction;
}

TSeasonMoment LoadedSkyLibrary::FirstEquinox(int year, int season, int weekdayOfJan1, double zone,
                                             int daylightType) const {
  TSeasonMoment out;
  if (!entries_.FirstEquinox) return out;
  int32_t day = 0, month = 0, yearOut = 0, hour = 0, minute = 0;
  entries_.FirstEquinox(year, season, weekdayOfJan1, zone, 0, 0, static_cast<uint16_t>(daylightType), &day, &month,
                        &yearOut, &hour, &minute);
  // Day was set to 0 before the call and no real date has that day, so a nonzero day shows that
  // the library answered.
  out = {day, month, yearOut, hour, minute, day != 0};
  return out;
}

int LoadedSkyLibrary::DateDifference(const TSkyDate& from, const TSkyDate& to) const {
  // A missing entry point gives 0, which a caller cannot tell from two equal dates.
  int32_t days = 0;
  if (entries_.DateDifference)
    entries_.DateDifference(from.Day, from.Month, from.Year, to.Day, to.Month, to.Year, &days);
  return days;
}

}  // namespace skytexts
