#include "calendar/JulianDay.h"

#include <cmath>

namespace calendar {
namespace {

// Far beyond any date of years 1 to 9999, and far from where the date arithmetic's
// integers could overflow.
constexpr long double kLastJulianDay = 1.0e8L;

int MonthLength(int month, bool leap) {
  constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap ? 29 : kDays[month];
}

void CheckDate(int year, int month, int day, bool leap) {
  if (year < 1 || year > 9999) throw EConvertError("Invalid year");
  if (month < 1 || month > 12) throw EConvertError("Invalid month");
  if (day < 1 || day > MonthLength(month, leap)) throw EConvertError("Invalid day");
}

// Meeus, Astronomical Algorithms, chapter 7; the integer parts are summed before the half day.
long double JulianDayOf(int year, int month, int day, bool gregorian) {
  long long y = year;
  long long m = month;
  if (m <= 2) {
    m += 12;
    y -= 1;
  }
  long long sum = static_cast<long long>(std::trunc(365.25 * static_cast<double>(y + 4716))) +
                  static_cast<long long>(std::trunc(30.6001 * static_cast<double>(m + 1))) + day;
  if (gregorian) {
    const long long a = y / 100;
    sum += 2 - a + a / 4;
  }
  return static_cast<long double>(sum) - 1524.5L;
}

void CheckJulianDay(long double julianDay) {
  if (std::isnan(julianDay) || julianDay > kLastJulianDay) throw EConvertError("Invalid julian date");
  if (julianDay < 0) throw EConvertError("Negative julian dates not supported");
}

TCalendarDate DateOf(long double julianDay, bool gregorian) {
  const long long Z = static_cast<long long>(std::trunc(julianDay + 0.5L));
  long long B;
  if (gregorian) {
    // Floor rather than truncation: the same for every date from 400 on, and right for the
    // proleptic Gregorian dates before it too (truncation turns 1 March 300 into 29 February).
    const long long alpha = static_cast<long long>(std::floor((static_cast<double>(Z) - 1867216.25) / 36524.25));
    B = Z + alpha - static_cast<long long>(std::floor(alpha / 4.0)) + 1525;
  } else {
    B = Z + 1524;
  }
  const long long C = static_cast<long long>(std::trunc((static_cast<double>(B) - 122.1) / 365.25));
  const long long D = static_cast<long long>(std::trunc(365.25 * static_cast<double>(C)));
  const long long E = static_cast<long long>(std::trunc(static_cast<double>(B - D) / 30.6001));
  TCalendarDate d;
  d.Day = static_cast<int>(B - D - static_cast<long long>(std::trunc(30.6001 * static_cast<double>(E))));
  d.Month = static_cast<int>(E > 13 ? E - 13 : E - 1);
  d.Year = static_cast<int>(E > 13 ? C - 4715 : C - 4716);
  return d;
}

}  // namespace

bool DetectDateLibraryBehaviour() {
  int h, n, s, z;
  core::DecodeTime(-1.9, h, n, s, z);
  return h > 12;
}

long double JulianDayOfDateTime(TDateTime value) { return static_cast<long double>(value) + JDOffset; }
TDateTime DateTimeOfJulianDay(long double julianDay) { return static_cast<TDateTime>(julianDay - JDOffset); }

long double JulianDayOfJulianCalendarDate(int year, int month, int day) {
  CheckDate(year, month, day, year % 4 == 0);
  return JulianDayOf(year, month, day, false);
}

long double JulianDayOfGregorianDate(int year, int month, int day) {
  CheckDate(year, month, day, core::IsGregorianLeap(year));
  return JulianDayOf(year, month, day, true);
}

long double JulianDayWithChange(int year, int month, int day, long double changeDate) {
  // Checked as a Julian-calendar date first, as the conversion itself starts there.
  const long double julian = JulianDayOfJulianCalendarDate(year, month, day);
  if (julian < changeDate) return julian;
  const long double gregorian = JulianDayOfGregorianDate(year, month, day);
  if (gregorian < changeDate) throw EConvertError("Date invalid due to calendar change");
  return gregorian;
}

long double JulianDayOfCalendarDate(int year, int month, int day) {
  return JulianDayWithChange(year, month, day, CalendarChangeDate);
}

TCalendarDate JulianCalendarDateOfJulianDay(long double julianDay) {
  CheckJulianDay(julianDay);
  return DateOf(julianDay, false);
}

TCalendarDate GregorianDateOfJulianDay(long double julianDay) {
  CheckJulianDay(julianDay);
  return DateOf(julianDay, true);
}

TCalendarDate CalendarDateOfJulianDayWithChange(long double julianDay, long double changeDate) {
  CheckJulianDay(julianDay);
  return DateOf(julianDay, !(changeDate > julianDay));
}

TCalendarDate CalendarDateOfJulianDay(long double julianDay) {
  return CalendarDateOfJulianDayWithChange(julianDay, CalendarChangeDate);
}

TDateTime DateTimeOfCalendarDate(int year, int month, int day) {
  return DateTimeOfJulianDay(JulianDayOfCalendarDate(year, month, day));
}

TCalendarDate CalendarDateOfDateTime(TDateTime value) {
  return CalendarDateOfJulianDay(JulianDayOfDateTime(value));
}

TDateTime ToDisplayDateTime(TDateTime value) {
  const TCalendarDate d = CalendarDateOfDateTime(value);
  TDateTime r = core::EncodeDate(d.Year, d.Month, d.Day) + (value - std::trunc(value));
  if (NegativeTimeAbsolute && r < 0) {
    const double fraction = r - std::trunc(r);
    if (fraction != 0) r = std::trunc(r) - (1 - std::fabs(fraction));
  }
  return r;
}

}  // namespace calendar
