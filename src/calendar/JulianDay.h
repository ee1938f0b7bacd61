#pragma once
// Julian days, the astronomy date-time and calendar dates through a calendar change: the
// Julian calendar before the change date, the Gregorian calendar from it.
//
// The astronomy date-time is a continuous day count, Julian day - JDOffset: whole numbers are
// midnights (UT), the fraction the time of day. From the calendar change on it equals the
// platform's TDateTime (days from 30 December 1899). Julian days are long double, whole at noon.
//
// These routines, the astronomy built on them and the astronomy library take no CalendarMode:
// an instant names the same moment whichever calendar a view shows, and the astronomers'
// dates change calendars in October 1582 (the ...WithChange routines take another change date
// where a view needs one).
//
// Bad input raises core::EConvertError with one of the messages "Invalid year",
// "Invalid month", "Invalid day", "Date invalid due to calendar change",
// "Negative julian dates not supported" (and "Invalid julian date" for a NaN or a day
// hundreds of millennia away).
#include "core/DateTimeBase.h"

namespace calendar {

// The calendar routines take and give core's date-time value and raise its errors.
using core::E_OutOfAlgorithmRange;
using core::EConvertError;
using core::TDateTime;

inline constexpr long double JDOffset = 2415018.5L;  // Julian day of 30 December 1899, 0h
inline constexpr TDateTime Epoch2000 = 36526.0;     // 1 January 2000
inline constexpr TDateTime Epoch1999 = 36161.0;     // 1 January 1999
// The first Gregorian day of these routines: 15 October 1582.
inline constexpr long double CalendarChangeDate = 2299160.5L;
// The first Gregorian day of the British change: 14 September 1752.
inline constexpr long double CalendarChangeDate1752 = 2361221.5L;

// TDateTime keeps the time of a day before 30 December 1899 as the absolute value of the
// fraction (-1.9 is 29 December 1899, 21:36). DetectDateLibraryBehaviour probes it.
inline constexpr bool NegativeTimeAbsolute = true;
bool DetectDateLibraryBehaviour();

struct TCalendarDate {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  bool operator==(const TCalendarDate&) const = default;
};

long double JulianDayOfDateTime(TDateTime value);
TDateTime DateTimeOfJulianDay(long double julianDay);

long double JulianDayOfJulianCalendarDate(int year, int month, int day);
long double JulianDayOfGregorianDate(int year, int month, int day);
long double JulianDayWithChange(int year, int month, int day, long double changeDate);
long double JulianDayOfCalendarDate(int year, int month, int day);  // through CalendarChangeDate

// The time of day is dropped.
TCalendarDate JulianCalendarDateOfJulianDay(long double julianDay);
TCalendarDate GregorianDateOfJulianDay(long double julianDay);
TCalendarDate CalendarDateOfJulianDayWithChange(long double julianDay, long double changeDate);
TCalendarDate CalendarDateOfJulianDay(long double julianDay);

TDateTime DateTimeOfCalendarDate(int year, int month, int day);  // the date's midnight
TCalendarDate CalendarDateOfDateTime(TDateTime value);

// The TDateTime that shows the same calendar date and time of day as an astronomy date-time
// (before the change the date is a Julian-calendar date, written as the platform writes dates).
TDateTime ToDisplayDateTime(TDateTime value);

}  // namespace calendar
