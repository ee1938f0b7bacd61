#include "calendar/Easter.h"

#include "calendar/CalendarRules.h"

namespace calendar {

TDayMonth GregorianEaster(int year) {
  const int G = year % 19 + 1;  // golden number
  const int C = year / 100 + 1;  // century
  const int X = 3 * C / 4 - 12;
  const int Z = (8 * C + 5) / 25 - 5;
  const int D = 5 * year / 4 - X - 10;
  int E = (11 * G + 20 + Z - X) % 30;  // epact
  if (E < 0) E += 30;
  if ((E == 25 && G > 11) || E == 24) ++E;
  int N = 44 - E;
  if (N < 21) N += 30;
  N = N + 7 - (D + N) % 7;
  return N > 31 ? TDayMonth{N - 31, 4} : TDayMonth{N, 3};
}

TWeekdayDate DateOfDayNumber(CalendarMode mode, int dayNumber, int weekdayOfJan1, int year) {
  int month = 1;
  int day = dayNumber;
  while (month < 12 && day > DaysInMonthWithReform(mode, month, year)) {
    day -= DaysInMonthWithReform(mode, month, year);
    ++month;
  }
  const int weekday = (WeekdayOfFirstOfMonth(mode, month, year, weekdayOfJan1) + day - 1) % 7;
  return {weekday, day, month};
}

std::array<TWeekdayDate, 14> MovableFeastDates(CalendarMode mode, int easterDayNumber, int year, int weekdayOfJan1) {
  std::array<TWeekdayDate, 14> dates;
  for (std::size_t i = 0; i < kMovableFeastOffsets.size(); ++i)
    dates[i] = DateOfDayNumber(mode, easterDayNumber + kMovableFeastOffsets[i], weekdayOfJan1, year);
  return dates;
}

TWeekdayDate AdventSunday(CalendarMode mode, int weekdayOfJan1, int year) {
  const int christmasWeekday = (WeekdayOfFirstOfMonth(mode, 12, year, weekdayOfJan1) + 24) % 7;
  const int sundayAfter = DayNumberOfDate(mode, 25, 12, year) + (6 - christmasWeekday);
  return DateOfDayNumber(mode, sundayAfter - 28, weekdayOfJan1, year);
}

}  // namespace calendar
