#pragma once
// Easter Sunday, the feasts that move with it and the first Sunday of Advent, on the day
// numbers and weekdays of the calendar rules (weekdays 0 = Monday .. 6 = Sunday).
#include <array>

#include "calendar/CalendarRules.h"

namespace calendar {

struct TDayMonth {
  int Day = 0;
  int Month = 0;
  bool operator==(const TDayMonth&) const = default;
};

struct TWeekdayDate {
  int Weekday = 0;
  int Day = 0;
  int Month = 0;
  bool operator==(const TWeekdayDate&) const = default;
};

// Days from Easter Sunday of the fourteen movable feasts; the organiser's event codes refer
// to them by index.
inline constexpr std::array<int, 14> kMovableFeastOffsets = {-47, -46, -21, -7, -2, 0, 1,
                                                             39,  49,  56,  60, -3, 50, -1};

// The Gregorian computus, whatever the calendar mode.
TDayMonth GregorianEaster(int year);

// The date and weekday of a day number of `year`.
TWeekdayDate DateOfDayNumber(CalendarMode mode, int dayNumber, int weekdayOfJan1, int year);

// The fourteen feasts in the order of kMovableFeastOffsets; all lie between 3 February and 24 June.
std::array<TWeekdayDate, 14> MovableFeastDates(CalendarMode mode, int easterDayNumber, int year, int weekdayOfJan1);

// The first Sunday of Advent: four Sundays before the Sunday on or after Christmas.
TWeekdayDate AdventSunday(CalendarMode mode, int weekdayOfJan1, int year);

}  // namespace calendar
