#pragma once
// The astronomy routines' time count: a continuous day count equal to the Julian day minus
// 2415018.5, the same as calendar::TDateTime from the Gregorian calendar on.
//
// Kept private to the astronomy library and in this one place until the calendar library
// provides its Julian-day conversions; then these forward to those.
#include "calendar/DateTimeBase.h"

namespace astronomy::detail {

inline constexpr long double kJulianDayOffset = 2415018.5L;
inline constexpr double kEpoch2000 = 36526.0;  // 1 January 2000, 0:00
inline constexpr double kEpoch1999 = 36161.0;  // 1 January 1999, 0:00
inline constexpr long double kJ2000 = 2451545.0L;  // 1 January 2000, 12:00 TD

inline long double JulianDayOf(calendar::TDateTime instant) { return instant + kJulianDayOffset; }
inline calendar::TDateTime DateTimeOfJulianDayValue(long double jd) {
  return static_cast<calendar::TDateTime>(jd - kJulianDayOffset);
}
// Julian centuries from J2000.0.
inline long double JulianCenturiesOf(calendar::TDateTime instant) {
  return (JulianDayOf(instant) - kJ2000) / 36525.0L;
}

}  // namespace astronomy::detail

namespace astronomy::detail {

// Year and month of an instant (the calendar date from the Gregorian reform on).
inline void YearMonthOf(calendar::TDateTime instant, int& year, int& month) {
  int day;
  calendar::DecodeDate(instant, year, month, day);
}

// The message of a search that cannot give an instant (an invalid phase, or no convergence).
inline constexpr const char* kNoInstantMessage = "No TDateTime possible";

}  // namespace astronomy::detail
