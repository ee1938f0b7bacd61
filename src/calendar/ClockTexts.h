#pragma once
// Number and clock texts shared by labels, lists and printed pages: two-digit numbers, Roman
// numerals, the am/pm suffix, 12- and 24-hour clock times and star signs.
#include <string>
#include <string_view>

#include "calendar/CalendarRules.h"

namespace calendar {

// Texts cut to a caller's slot take at most this many characters.
inline constexpr int kSlotCapacity = 255;

// "00" to "09" for 0 to 9, else the plain decimal text.
std::string TwoDigitText(int value);

// Standard Roman numerals without an upper limit (4000 is MMMM), cut at `capacity`;
// empty for 0 and below.
std::string IntToRoman(int value, int capacity = kSlotCapacity);

// The 12-hour clock: " am" below 12, " pm" from 12 on, and the hour brought to 1 .. 12.
// The 24-hour clock: an empty suffix and the hour as it was.
std::string AmPmSuffix(bool clock24Hour, int& hour);

// "hh:mm" on the 24-hour clock (09:05, 17:30), "h:mm am" or "h:mm pm" on the 12-hour clock
// (9:05 am, 12:00 pm, 12:10 am). An hour outside 0 to 23 or a minute outside 0 to 59 gives "N/A".
std::string FormatClockTime(int hour, int minute, bool clock24Hour);
// The same from texts (blanks around the numbers allowed); texts that are not such numbers give "N/A".
std::string FormatClockTimeText(std::string_view hourText, std::string_view minuteText, bool clock24Hour);

// The star sign of a day number of `year` (the year's length by LeapYearWithReform under the
// mode), cut at `capacity`; empty for a day number outside the year.
std::string StarSignOfDay(CalendarMode mode, int year, int dayNumber, int capacity = kSlotCapacity);

}  // namespace calendar
