#pragma once
// The library's small common pieces: calendar dates to day counts and back, the local clock
// reading of an instant, the daylight-saving state of one clock day and distance units.
//
// Instants are the astronomy date-time count (Julian day - 2415018.5) in universal time unless
// a name says "local" (universal time plus the zone, and the daylight-saving hour where said).
#include <optional>

#include "astronomy/SolarElements.h"

namespace astrolib {

inline constexpr long long kMillisecondsPerDay = 86400000LL;

inline constexpr double kHoursPerDay = 24.0;
inline constexpr double kJulianDayOffset = 2415018.5;

// The day count of a date's midnight, with the day counting on past the month's end (and the
// month past the year's end) from the first of the month; nothing for a date outside the
// calendar or a non-finite day. The fraction of `day` is kept.
std::optional<double> DayCountOf(int year, int month, double day);

// A local date and clock time, the time truncated to the minute after rounding to the
// millisecond (as the program's clock texts read a date-time), so 23:59:59.9996 is the next
// day's 00:00.
struct ClockReading {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
};
ClockReading ReadClock(double localInstant);
// Milliseconds of a local instant, rounded, counted from the astronomy date-time's zero.
long long RoundedMilliseconds(double localInstant);

// The daylight-saving state of one clock day, as the caller describes it.
struct DaylightDay {
  bool inDaylightSaving = false;  // the date is in daylight saving
  bool startDay = false;          // the period starts on it: ahead from 2 o'clock standard time
  bool endDay = false;            // the period ends on it: ahead until 2 o'clock standard time
  bool allYear = false;           // the mode that is ahead all year whenever in daylight saving
};
// Whether the clock is one hour ahead at `standardHours` after the date's standard-time
// midnight, for -24 < standardHours < 24 (negative hours belong to the day before).
bool ClockAhead(const DaylightDay& flags, double standardHours);

// Distances in the program's units come from the program's own conversion.
using astronomy::DistanceInUnit;

}  // namespace astrolib
