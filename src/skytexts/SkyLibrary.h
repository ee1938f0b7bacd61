#pragma once
// The astronomy library as the sky texts see it: its entry points as plain C++ calls with
// readable results, behind an interface, so the texts can be built over the loaded library in
// the program and over a scripted stand-in in tests.
//
// Conventions are the library's (astrolib/AstroLib.h): latitudes north positive, longitudes
// WEST positive, zones in hours ahead of universal time, Julian dates whole at noon, clock
// times of the zone. An hour of 88 marks an event that does not happen on the day.
#include <array>
#include <cstdint>
#include <optional>

#include "astrolib/AstroLib.h"
#include "calendar/CalendarRules.h"

namespace skytexts {

inline constexpr int kNoEventHour = ASTROLIB_NO_EVENT;
inline constexpr int kExtraCount = ASTROLIB_EXTRA_COUNT;
inline constexpr int kPhaseSlots = ASTROLIB_PHASE_SLOTS;
inline constexpr int kSunAlwaysAbove = ASTROLIB_STATUS_SUN_ALWAYS_UP;
inline constexpr int kSunAlwaysBelow = ASTROLIB_STATUS_SUN_ALWAYS_DOWN;
// Clock days of the home, and the phases, are reckoned in the astronomers' (Gregorian)
// calendar, whatever calendar the view shows.
inline constexpr calendar::CalendarMode kClockCalendar = calendar::kGregorianMode;

// The Sun stays above or below the horizon all day.
inline bool SunNeverCrosses(int status) { return status == kSunAlwaysAbove || status == kSunAlwaysBelow; }

// A calendar date, day first as the library takes it.
struct TSkyDate {
  int Day = 0;
  int Month = 0;
  int Year = 0;
  bool operator==(const TSkyDate&) const = default;
};

// What RiseAndSet is asked: the body (ASTROLIB_BODY_SUN or _MOON) at a place on a day, with
// the daylight-saving state of that day.
struct TRiseSetRequest {
  int Body = ASTROLIB_BODY_SUN;
  int Weekday = 0;  // passed through
  int DSTStartDayFlag = 0;
  TSkyDate Date;
  double Latitude = 0;
  double Longitude = 0;
  double Zone = 0;
  int DaylightType = 0;
  bool InDaylightSaving = false;
  bool DSTStartDay = false;
  bool DSTEndDay = false;
  bool operator==(const TRiseSetRequest&) const = default;
};

// One clock time of a day; hour 88 when the event does not happen on it.
struct TClockEvent {
  int Hour = kNoEventHour;
  int Minute = 0;
  bool Happens() const { return Hour >= 0 && Hour <= 23 && Minute >= 0 && Minute <= 59; }
  // The time as a fraction of the day, (hour + minute / 60) / 24.
  double DayFraction() const { return (Hour + Minute / 60.0) / 24.0; }
};

// RiseAndSet's results. For the Sun the first event is the rise and the second the set; for
// the Moon the first is the set when the status is 2 or 4.
struct TRiseSet {
  TClockEvent First;
  TClockEvent Transit;
  TClockEvent Second;
  std::array<double, kExtraCount> Extras{};         // the ASTROLIB_EXTRA_ indexes
  std::array<char, ASTROLIB_NOTE_CAPACITY> Note{};  // UTF-8, NUL-terminated
  int Status = 0;
  bool Above = false;
};

// NowTimes' nine values (the ASTROLIB_NOW_ indexes); a body not asked for stays 0.
using TNowValues = std::array<double, kExtraCount>;

// CalcNextMoonPhases' lists: slots 0 .. Count - 1 are the month's principal phases, slot 5
// the first phase after the month (on NextPhaseDate). Kinds: 0 new moon, 1 first quarter,
// 2 full moon, 3 last quarter; -1 in a slot the library left alone.
struct TMonthPhases {
  std::array<int, kPhaseSlots> Days{};
  std::array<int, kPhaseSlots> Kinds{-1, -1, -1, -1, -1, -1};
  std::array<int, kPhaseSlots> Hours{};
  std::array<int, kPhaseSlots> Minutes{};
  int Count = 0;
  TSkyDate NextPhaseDate;
};

// FirstEquinox's moment of a season start; Found is false when the library left it alone.
struct TSeasonMoment {
  int Day = 0, Month = 0, Year = 0, Hour = 0, Minute = 0;
  bool Found = false;
};

class SkyLibrary {
 public:
  virtual ~SkyLibrary() = default;
  virtual TRiseSet RiseAndSet(const TRiseSetRequest& request) const = 0;
  // Positions now at a local clock JD (bodies: ASTROLIB_NOW_SUN, _MOON or _BOTH).
  virtual TNowValues NowTimes(bool inDaylightSaving, int bodies, double julianDate, double latitude, double longitude,
                              double zone) const = 0;
  // The JD of a day of a month with its fraction; 0 outside the calendar.
  virtual double GregToJul(int month, int year, double day) const = 0;
  virtual TMonthPhases CalcNextMoonPhases(int dstStartDayFlag, int month, int year, int weekdayOfJan1, double zone,
                                          int daylightType, bool clock24Hour) const = 0;
  // The Moon's lit fraction, 0 to 1, at a JD read as universal time.
  virtual double CalcMoonsFraction(double julianDate) const = 0;
  virtual TSeasonMoment FirstEquinox(int year, int season, int weekdayOfJan1, double zone, int daylightType) const = 0;
  // Whole days from the first date to the second.
  virtual int DateDifference(const TSkyDate& from, const TSkyDate& to) const = 0;
};

// The library the program loaded, through the entry points its loader found. An entry point
// that is missing gives the library's own "nothing" results (every hour 88, a JD of 0, no
// phases), so a text shows "N/A" rather than the program calling through a null pointer.
class LoadedSkyLibrary final : public SkyLibrary {
 public:
  explicit LoadedSkyLibrary(const AstroLibEntryPoints& entries) : entries_(entries) {}
  TRiseSet RiseAndSet(const TRiseSetRequest& request) const override;
  TNowValues NowTimes(bool inDaylightSaving, int bodies, double julianDate, double latitude, double longitude,
                      double zone) const override;
  double GregToJul(int month, int year, double day) const override;
  TMonthPhases CalcNextMoonPhases(int dstStartDayFlag, int month, int year, int weekdayOfJan1, double zone,
                                  int daylightType, bool clock24Hour) const override;
  double CalcMoonsFraction(double julianDate) const override;
  TSeasonMoment FirstEquinox(int year, int season, int weekdayOfJan1, double zone, int daylightType) const override;
  int DateDifference(const TSkyDate& from, const TSkyDate& to) const override;

 private:
  TRiseSet AskRiseAndSet(const TRiseSetRequest& request) const;
  TMonthPhases AskMonthPhases(int dstStartDayFlag, int month, int year, int weekdayOfJan1, double zone,
                              int daylightType, bool clock24Hour) const;

  const AstroLibEntryPoints& entries_;
  // Minute after minute the tick asks for the same day's rising and setting of the Sun and for
  // the same months' phases, and the Calendar page for those of the shown date and of the
  // dates its month arrows lead to, worked out ahead; the answers hang on nothing but what is
  // asked: the last ones are kept, the twelve days' used last and the last four months'. For
  // one thread.
  struct TRiseSetAnswer {
    TRiseSetRequest Request;
    TRiseSet Answer;
    std::uint64_t LastUse = 0;
  };
  mutable std::array<std::optional<TRiseSetAnswer>, 12> riseSets_;
  mutable std::uint64_t uses_ = 0;
  struct TPhasesAnswer {
    std::array<int, 6> Asked{};  // flag, month, year, weekday of 1 January, daylight type, 24 hours
    double Zone = 0;
    TMonthPhases Answer;
  };
  mutable std::array<std::optional<TPhasesAnswer>, 4> phases_;
  mutable std::size_t nextPhases_ = 0;
};

}  // namespace skytexts
