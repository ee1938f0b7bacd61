#include "calendar/CalendarRules.h"

namespace calendar {
namespace {

constexpr int kMonday = 0;
constexpr int kSaturday = 5;

// Leap years among 1 .. n (n >= 0) under either rule.
int GregorianLeapsUpTo(int n) { return n / 4 - n / 100 + n / 400; }
int JulianLeapsUpTo(int n) { return n / 4; }

// The weekday of 1 January of `year`, counted on from 1 January of `anchor` (weekday `w`):
// one day further after a common year, two after a leap year. A year at or before the anchor
// gives the anchor's weekday.
int CountFromAnchor(int anchor, int w, int year, bool julianRule) {
  if (year <= anchor) return w;
  const int leaps = julianRule ? JulianLeapsUpTo(year - 1) - JulianLeapsUpTo(anchor - 1)
                               : GregorianLeapsUpTo(year - 1) - GregorianLeapsUpTo(anchor - 1);
  return (w + (year - anchor) % 7 + leaps % 7) % 7;
}

}  // namespace

int WeekdayOfJan1(CalendarMode mode, int year) {
  // The anchors keep the count short; within each anchor's range one leap rule applies.
  if (year >= 1990) return CountFromAnchor(1990, kMonday, year, false);
  if (year >= 1753) return CountFromAnchor(1753, kMonday, year, false);
  // The Gregorian views start at 1583: every earlier year gives 1 January 1583's Saturday.
  if (!mode.JulianMode) return CountFromAnchor(1583, kSaturday, year, false);
  if (!mode.Reform1752 && year >= 1583) return CountFromAnchor(1583, kSaturday, year, false);
  return CountFromAnchor(1, kSaturday, year, true);
}

int WeekdayOfFirstOfMonth(CalendarMode mode, int month, int year, int weekdayOfJan1) {
  int w = weekdayOfJan1;
  for (int m = 1; m < month; ++m) w = (w + DaysInMonthWithReform(mode, m, year)) % 7;
  return w;
}

int DayNumberOfDate(CalendarMode mode, int day, int month, int year) {
  int n = day;
  for (int m = 1; m < month; ++m) n += DaysInMonthWithReform(mode, m, year);
  return n;
}

int DaysLeftInYear(CalendarMode mode, int dayNumber, int year) {
  return (LeapYearWithReform(mode, year) ? 366 : 365) - dayNumber;
}

TGridStart PrevMonthGridStart(CalendarMode mode, int month, int year, int weekdayOfFirst, bool sundayFirst) {
  TGridStart s;
  s.PrevMonthLength =
      month == 1 ? DaysInMonthWithReform(mode, 12, year - 1) : DaysInMonthWithReform(mode, month - 1, year);
  s.FirstCellDay = s.PrevMonthLength - weekdayOfFirst + (sundayFirst ? 0 : 1);
  return s;
}

TWeekNumbers GridWeekNumbers(CalendarMode mode, int year, int month, int weekdayOfJan1, int weekdayOfFirst,
                             int daysInMonth) {
  const int J = weekdayOfJan1;
  const int F = weekdayOfFirst;
  int E;
  if (month == 1 && J >= 4) {
    // 1 January is a Friday, Saturday or Sunday: the first row is the last week of the year before.
    const int P = WeekdayOfJan1(mode, year - 1);
    const int L = LeapYearWithReform(mode, year - 1) ? 366 : 365;
    const int X = L - (7 - P);
    E = P >= 4 ? X / 7 + 1 : X / 7 + 2;
  } else if (month == 1) {
    E = 1;
  } else {
    const int N = DayNumberOfDate(mode, 7 - F, month, year);  // the last day of the first row
    E = (N + J) / 7;
    if ((N + J) % 7 != 0) ++E;
    if (J >= 4) --E;
  }
  const int C = daysInMonth + F;
  const int R = C / 7 + (C % 7 != 0 ? 1 : 0);
  int H = E + C / 7 - (C % 7 == 0 ? 1 : 0);
  if (H > 53) H -= E;
  // A 53rd week that ends in the next year's first Thursday is week 1 of the next year.
  if (H == 53 && C % 7 >= 1 && C % 7 <= 3) H = 1;

  TWeekNumbers w;
  w[1] = E;
  w[R] = H;
  const int middleStart = E + 1 > 52 ? 1 : E + 1;
  for (int r = 2; r < R; ++r) w[r] = middleStart + (r - 2);
  const int afterStart = H + 1 > 52 ? 1 : H + 1;
  for (int r = R + 1; r <= 6; ++r) w[r] = afterStart + (r - R - 1);
  return w;
}

TMonthLayout MonthGridLayout(CalendarMode mode, int month, int year, bool sundayFirst) {
  TMonthLayout l;
  l.WeekdayOfJan1 = WeekdayOfJan1(mode, year);
  l.WeekdayOfFirst = WeekdayOfFirstOfMonth(mode, month, year, l.WeekdayOfJan1);
  l.DaysInMonth = DaysInMonthWithReform(mode, month, year);
  const TGridStart s = PrevMonthGridStart(mode, month, year, l.WeekdayOfFirst, sundayFirst);
  l.FirstCellDay = s.FirstCellDay;
  l.PrevMonthLength = s.PrevMonthLength;
  l.WeekNumbers = GridWeekNumbers(mode, year, month, l.WeekdayOfJan1, l.WeekdayOfFirst, l.DaysInMonth);
  return l;
}

}  // namespace calendar
