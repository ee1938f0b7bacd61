#pragma once
// The astronomy routines' time count: the calendar's astronomy date-time (Julian day minus
// JDOffset), with the few shorthands the series use in their inner loops.
#include "astronomy/AstroTime.h"
#include "calendar/JulianDay.h"

namespace astronomy::detail {

inline constexpr long double kJulianDayOffset = calendar::JDOffset;
inline constexpr double kEpoch2000 = calendar::Epoch2000;  // 1 January 2000, 0:00
inline constexpr double kEpoch1999 = calendar::Epoch1999;  // 1 January 1999, 0:00
inline constexpr long double kJ2000 = 2451545.0L;  // 1 January 2000, 12:00 TD

inline long double JulianDayOf(core::TDateTime instant) { return instant + kJulianDayOffset; }
inline core::TDateTime DateTimeOfJulianDayValue(long double jd) {
  return static_cast<core::TDateTime>(jd - kJulianDayOffset);
}
// The instant of a Julian Ephemeris Day.
inline DynamicalTime DynamicalTimeOfJDE(long double jde) { return DynamicalTime(DateTimeOfJulianDayValue(jde)); }
// Julian centuries from J2000.0.
inline long double JulianCenturiesOf(core::TDateTime instant) {
  return (JulianDayOf(instant) - kJ2000) / 36525.0L;
}

}  // namespace astronomy::detail

namespace astronomy::detail {

// Year and month of an instant (a Julian-calendar date before the calendar change).
inline void YearMonthOf(core::TDateTime instant, int& year, int& month) {
  const calendar::TCalendarDate date = calendar::CalendarDateOfDateTime(instant);
  year = date.Year;
  month = date.Month;
}

}  // namespace astronomy::detail
