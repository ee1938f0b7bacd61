#include "astrolib/ClockDay.h"

#include <cmath>

#include "core/DateTimeBase.h"
#include "calendar/JulianDay.h"

namespace astrolib {
namespace {

// The switch of daylight saving, in hours of standard time.
constexpr double kSwitchHour = 2.0;

}  // namespace

std::optional<double> DayCountOf(int year, int month, double day) {
  if (!std::isfinite(day) || std::fabs(day) > 1e7) return std::nullopt;
  // Months outside the year count on into the neighbouring years.
  const int yearShift = (month >= 1 ? (month - 1) / 12 : -((12 - month) / 12));
  year += yearShift;
  month -= 12 * yearShift;
  const double whole = std::floor(day);
  try {
    // The date itself where it exists: through the calendar change the day count is not the
    // first of the month's count plus the days.
    if (whole >= 1 && whole <= 31) {
      try {
        return static_cast<double>(calendar::JulianDayOfCalendarDate(year, month, static_cast<int>(whole)) -
                                   calendar::JDOffset) +
               (day - whole);
      } catch (const core::EConvertError&) {
        // a day past the month's end: counted on from the first below
      }
    }
    const long double first = calendar::JulianDayOfCalendarDate(year, month, 1);
    const double count = static_cast<double>(first - calendar::JDOffset) + (day - 1.0);
    if (count + kJulianDayOffset < 0) return std::nullopt;
    return count;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

long long RoundedMilliseconds(double localInstant) {
  return std::llround(localInstant * static_cast<double>(kMillisecondsPerDay));
}

ClockReading ReadClock(double localInstant) {
  const long long ms = RoundedMilliseconds(localInstant);
  long long dayIndex = ms / kMillisecondsPerDay;
  long long msOfDay = ms % kMillisecondsPerDay;
  if (msOfDay < 0) {
    msOfDay += kMillisecondsPerDay;
    --dayIndex;
  }
  const calendar::TCalendarDate date = calendar::CalendarDateOfDateTime(static_cast<double>(dayIndex));
  const long long minutes = msOfDay / 60000;
  return {date.Year, date.Month, date.Day, static_cast<int>(minutes / 60), static_cast<int>(minutes % 60)};
}

bool ClockAhead(const DaylightDay& flags, double standardHours) {
  if (flags.allYear) return flags.inDaylightSaving;
  if (standardHours < 0) {
    // The day before: in daylight saving unless the period starts today.
    return (flags.inDaylightSaving || flags.endDay) && !flags.startDay;
  }
  if (!flags.inDaylightSaving && !flags.endDay) return false;
  if (flags.startDay && standardHours < kSwitchHour) return false;
  if (flags.endDay && standardHours >= kSwitchHour) return false;
  return true;
}

}  // namespace astrolib
