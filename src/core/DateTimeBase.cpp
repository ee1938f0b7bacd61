/*
 * Converts between calendar dates, clock times and a TDateTime, whose whole part counts days and
 * whose fraction is the time of day. Encoding a date checks the fields, then goes through
 * DayCount; decoding and the weekday go through Split, so they agree on the rounded millisecond
 * and the day it falls in. kDateDelta shifts between the day number from year 1 and the stored
 * value.
 */
#include "core/DateTimeBase.h"

#include <cmath>

namespace core {
namespace {

constexpr int kDaysIn[2][13] = {{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

// Days from 1 January 0001 (day 1) of the proleptic Gregorian calendar.
long DayCount(int y, int m, int d) {
  const int leap = IsGregorianLeap(y) ? 1 : 0;
  long days = d;
  for (int i = 1; i < m; ++i) days += kDaysIn[leap][i];
  const long py = y - 1;
  // 1 January of year 5 gives 1 + 4 * 365 + 1 = 1462: only finished years add leap days here, the
  // current one's comes from the month table.
  return days + py * 365 + py / 4 - py / 100 + py / 400;
}

}  // namespace

int GregorianDaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  return kDaysIn[IsGregorianLeap(year) ? 1 : 0][month];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
  if (day < 1 || day > GregorianDaysInMonth(year, month)) return false;
  out = static_cast<double>(DayCount(year, month, day) - kDateDelta);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime r;
  if (!TryEncodeDate(year, month, day, r)) throw EConvertError("Invalid argument to date encode");
  return r;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out) {
  if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
    return false;
  out = (((hour * 60.0 + min) * 60.0 + sec) * 1000.0 + msec) / kMSecsPerDay;
  return true;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
  TDateTime r;
  if (!TryEncodeTime(hour, min, sec, msec, r)) throw EConvertError("Invalid argument to time encode");
  return r;
}

double DatePart(TDateTime dt) { return std::trunc(dt); }
// The fraction counts forward from midnight on negative values too: -1.25 is 06:00 on day -1.
double TimePart(TDateTime dt) { return std::fabs(dt - std::trunc(dt)); }

namespace {
// Day number (1 = 1 January 0001) and milliseconds of the day, with the time rounded to the
// millisecond and carried into the day as the platform does.
void Split(TDateTime dt, long& day, long& ms) {
  day = static_cast<long>(std::trunc(dt)) + kDateDelta;
  ms = static_cast<long>(std::nearbyint(std::fabs(dt - std::trunc(dt)) * kMSecsPerDay));
  // A time less than half a millisecond before midnight rounds up to a full day, which would
  // decode as hour 24. Below zero the carry goes away from zero, to the day before.
  if (ms >= 86400000L) {
    ms -= 86400000L;
    day += (dt < 0 ? -1 : 1);
  }
}
}  // namespace

void DecodeDate(TDateTime dt, int& year, int& month, int& day) {
  long ms;
  long n;
  Split(dt, n, ms);
  if (n <= 0) {
    year = month = day = 0;
    return;
  }
  long t = n - 1;
  long y = 1;
  y += (t / 146097) * 400; t %= 146097;
  // The last day of a 400-year cycle has t = 146096, and 146096 / 36524 is 4; without the cap 31
  // December 400 would come out in year 401. The cap on a does the same for day 366 of a leap
  // year.
  long c = t / 36524; if (c == 4) c = 3;
  y += c * 100; t -= c * 36524;
  y += (t / 1461) * 4; t %= 1461;
  long a = t / 365; if (a == 4) a = 3;
  y += a; t -= a * 365;
  const int leap = IsGregorianLeap(static_cast<int>(y)) ? 1 : 0;
  int m = 1;
  while (t >= kDaysIn[leap][m]) { t -= kDaysIn[leap][m]; ++m; }
  year = static_cast<int>(y);
  month = m;
  day = static_cast<int>(t + 1);
}

void DecodeTime(TDateTime dt, int& hour, int& min, int& sec, int& msec) {
  long day;
  long ms;
  Split(dt, day, ms);
  hour = static_cast<int>(ms / 3600000L); ms %= 3600000L;
  min = static_cast<int>(ms / 60000L); ms %= 60000L;
  sec = static_cast<int>(ms / 1000L);
  msec = static_cast<int>(ms % 1000L);
}

int DayOfWeek(TDateTime dt) {
  long day;
  long ms;
  Split(dt, day, ms);
  // Day 1 (1 January 0001) was a Monday.
  long r = day % 7;
  if (r < 0) r += 7;
  return static_cast<int>(r + 1);  // Monday -> 2 ... Sunday -> 1
}

}  // namespace core
