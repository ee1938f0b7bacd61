#pragma once
// Day and month names in the user's locale (the default QLocale) and the long date-and-time
// text of an astronomical event. Out-of-range weekdays and months give an empty text; texts are
// cut at `capacity` characters.
#include <QLocale>
#include <QString>

#include "calendar/ClockTexts.h"
#include "calendar/JulianDay.h"

namespace calendar {

// Weekday 0 = Sunday .. 6 = Saturday.
QString LongDayNameSunFirst(int weekday, int capacity = kSlotCapacity);
QString ShortDayNameSunFirst(int weekday, int capacity = kSlotCapacity);
// Weekday 0 = Monday .. 6 = Sunday.
QString LongDayNameMonFirst(int weekday, int capacity = kSlotCapacity);
QString ShortDayNameMonFirst(int weekday, int capacity = kSlotCapacity);
// The first two characters of the abbreviated name: column heads of printed calendars.
QString DayNameTwoLetters(int weekday, int capacity = kSlotCapacity);
// Month 1 .. 12.
QString ShortMonthName(int month, int capacity = kSlotCapacity);
QString LongMonthName(int month, int capacity = kSlotCapacity);

// The English name of a language as Windows gives it for a locale: Qt's name, except where
// Windows has its own ("FYRO Macedonian"; every Sami language is "Sami").
QString WindowsEnglishLanguageName(QLocale::Language language);

// "Friday, 22 September 2006 at 11:40" (24-hour clock) or "... at 11:40 am", from a date-time
// of the astronomy routines (a Julian-calendar date before the calendar change); "N/A" for a
// value that is not a number.
QString FormatAstroDateTime(bool clock24Hour, TDateTime value, int capacity = kSlotCapacity);

}  // namespace calendar
