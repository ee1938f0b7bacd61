#pragma once
// A scripted stand-in for the astronomy library: each test says what RiseAndSet, NowTimes,
// CalcNextMoonPhases and FirstEquinox answer; JDs and day differences are computed.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

#include "calendar/JulianDay.h"
#include "skytexts/SkyLibrary.h"
#include "support/QStringPrinter.h"

namespace skytest {

using skytexts::TClockEvent;
using skytexts::TMonthPhases;
using skytexts::TNowValues;
using skytexts::TRiseSet;
using skytexts::TSkyDate;

// No event that day: the library's hour 88.
inline constexpr TClockEvent kNone{88, 0};

// A RiseAndSet result: first, transit and second event as hour and minute (88 for none).
inline TRiseSet Events(int status, TClockEvent first, TClockEvent transit, TClockEvent second, bool above = false) {
  TRiseSet e;
  e.Status = status;
  e.First = first;
  e.Transit = transit;
  e.Second = second;
  e.Above = above;
  return e;
}

class FakeSkyLibrary final : public skytexts::SkyLibrary {
 public:
  TRiseSet sun;
  TRiseSet moon;
  mutable std::vector<skytexts::TRiseSetRequest> riseSetRequests;
  // NowTimes' answer for (inDaylightSaving, bodies, jd); by default all zero.
  std::function<TNowValues(bool, int, double)> now = [](bool, int, double) { return TNowValues{}; };
  // CalcNextMoonPhases by (year, month); a month not scripted has no phases.
  std::map<std::pair<int, int>, TMonthPhases> phases;
  std::function<double(double)> moonFraction = [](double) { return 0.5; };
  skytexts::TSeasonMoment season;

  TRiseSet RiseAndSet(const skytexts::TRiseSetRequest& request) const override {
    riseSetRequests.push_back(request);
    return request.Body == ASTROLIB_BODY_SUN ? sun : moon;
  }
  TNowValues NowTimes(bool inDaylightSaving, int bodies, double jd, double, double, double) const override {
    return now(inDaylightSaving, bodies, jd);
  }
  double GregToJul(int month, int year, double day) const override {
    return static_cast<double>(calendar::JulianDayOfCalendarDate(year, month, 1)) + (day - 1.0);
  }
  TMonthPhases CalcNextMoonPhases(int, int month, int year, int, double, int, bool) const override {
    const auto found = phases.find({year, month});
    return found == phases.end() ? TMonthPhases{} : found->second;
  }
  double CalcMoonsFraction(double jd) const override { return moonFraction(jd); }
  skytexts::TSeasonMoment FirstEquinox(int, int, int, double, int) const override { return season; }
  int DateDifference(const TSkyDate& from, const TSkyDate& to) const override {
    return static_cast<int>(calendar::JulianDayOfCalendarDate(to.Year, to.Month, to.Day) -
                            calendar::JulianDayOfCalendarDate(from.Year, from.Month, from.Day));
  }
};

// A month's phases: (day, kind, hour, minute) of each, then the first phase after the month.
struct PhaseRow {
  int day, kind, hour, minute;
};
inline TMonthPhases Phases(std::initializer_list<PhaseRow> month, TSkyDate nextDate, PhaseRow next) {
  TMonthPhases p;
  int i = 0;
  for (const PhaseRow& row : month) {
    p.Days[i] = row.day;
    p.Kinds[i] = row.kind;
    p.Hours[i] = row.hour;
    p.Minutes[i] = row.minute;
    ++i;
  }
  p.Count = i;
  p.Days[5] = next.day;
  p.Kinds[5] = next.kind;
  p.Hours[5] = next.hour;
  p.Minutes[5] = next.minute;
  p.NextPhaseDate = nextDate;
  return p;
}

}  // namespace skytest
