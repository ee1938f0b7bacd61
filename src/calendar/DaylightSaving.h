#pragma once
// The nth and last given weekday of a month, day numbers back to dates, and the home
// location's daylight-saving period applied to a clock time (weekdays 0 = Monday .. 6 = Sunday).
#include <array>

#include "calendar/CalendarRules.h"
#include "calendar/Easter.h"

namespace calendar {

// The first, second, third and fourth such weekday of the month and the last one, as days of
// the month and as day numbers of the year. The fourth always exists; a fifth is the last.
struct TWeekdayDates {
  std::array<int, 5> Days{};
  std::array<int, 5> DayNumbers{};
};
TWeekdayDates WeekdayDatesOfMonth(CalendarMode mode, int weekday, int month, int year);
TWeekdayDates WeekdayDatesOfMonthFromJan1(CalendarMode mode, int weekdayOfJan1, int weekday, int month, int year);

TDayMonth DayOfYearToDate(bool leapYear, int dayNumber);

// Daylight-saving modes (the home location's DaylightType): by the period's start and end day,
// or one hour ahead all year; any other value never.
inline constexpr int kDaylightByPeriod = 0;
inline constexpr int kDaylightAllYear = 1;

// Moves an hour of standard time one hour ahead inside the period from `startDay` to `endDay`
// (day numbers; 0 = none), switching at 2 o'clock standard time. A period whose start is not
// before its end spans the turn of the year. An hour that passes 23 becomes 0 of the next day
// (month and year roll on); the result tells whether the date moved.
[[nodiscard]] bool ApplyDaylightSaving(CalendarMode calendarMode, int startDay, int endDay, int mode, int& hour,
                                       int& day, int& month, int& year);

}  // namespace calendar
