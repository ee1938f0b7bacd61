#include "calendar/DaylightSaving.h"

#include <cmath>

#include "calendar/CalendarRules.h"

namespace calendar {

TWeekdayDates WeekdayDatesOfMonthFromJan1(CalendarMode mode, int weekdayOfJan1, int weekday, int month, int year) {
  const int D = DaysInMonthWithReform(mode, month, year);
  const int F = WeekdayOfFirstOfMonth(mode, month, year, weekdayOfJan1);
  TWeekdayDates r;
  int first = weekday - F + 1;
  if (first <= 0) first += 7;
  for (int k = 0; k < 4; ++k) r.Days[k] = first + 7 * k;
  r.Days[4] = D - ((F - (weekday + 8) % 7 + D) % 7);
  const int firstNumber = DayNumberOfDate(mode, first, month, year);
  for (int k = 0; k < 4; ++k) r.DayNumbers[k] = firstNumber + 7 * k;
  r.DayNumbers[4] = DayNumberOfDate(mode, r.Days[4], month, year);
  return r;
}

TWeekdayDates WeekdayDatesOfMonth(CalendarMode mode, int weekday, int month, int year) {
  return WeekdayDatesOfMonthFromJan1(mode, WeekdayOfJan1(mode, year), weekday, month, year);
}

TDayMonth DayOfYearToDate(bool leapYear, int dayNumber) {
  // Meeus, Astronomical Algorithms, chapter 7.
  const int K = leapYear ? 1 : 2;
  int M = static_cast<int>(std::trunc(9.0 * (K + dayNumber) / 275.0 + 0.98));
  if (dayNumber < 32) M = 1;
  const int D = dayNumber - 275 * M / 9 + K * ((M + 9) / 12) + 30;
  return {D, M};
}

bool ApplyDaylightSaving(CalendarMode calendarMode, int startDay, int endDay, int mode, int& hour, int& day, int& month,
                         int& year) {
  const int N = DayNumberOfDate(calendarMode, day, month, year);
  const int S = startDay;
  const int E = endDay;
  bool ahead = false;
  if (S == 0 || E == 0) {
    ahead = mode == kDaylightAllYear;
  } else if (mode == kDaylightByPeriod && S < E) {
    if (N == S) ahead = hour >= 2;
    else if (N > S && N < E) ahead = true;
    else if (N == E) ahead = hour < 2;
  } else if (mode == kDaylightByPeriod) {
    // The period runs across the turn of the year, as in the southern hemisphere.
    if (N < E) ahead = true;
    else if (N == E) ahead = hour < 2;
    else if (N < S) ahead = false;
    else if (N == S) ahead = hour >= 2;
    else ahead = true;
  } else {
    ahead = mode == kDaylightAllYear;
  }
  if (ahead) ++hour;

  if (hour <= 23) return false;
  hour = 0;
  ++day;
  if (day > DaysInMonthWithReform(calendarMode, month, year)) {
    day = 1;
    ++month;
    if (month > 12) {
      month = 1;
      ++year;
    }
  }
  return true;
}

}  // namespace calendar
