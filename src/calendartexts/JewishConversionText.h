#pragma once
// The text of the Christian-to-Jewish conversion message for the date the calendar shows.
//
// The message always shows: the other way of the command, opening an Outlook calendar at the
// date and stepping to it with simulated key presses, has no counterpart on Linux.
#include <QString>

#include "calendar/CalendarRules.h"

namespace calendar {

// Lines separated by "\r" (a new line in a message box):
//   Christian to Jewish Calendar Conversion.
//
//   Tuesday, 30 September 2008
//
//   Day: 1
//   Month: Tishri
//   Year: 5769
//
//   Roman Year: MMVIII
//
//   Days Gone: 274, Days Left: 92
//   Star Sign: Libra
// Day numbers and the star sign follow the calendar mode, as the calendar does.
QString JewishConversionMessage(CalendarMode mode, int year, int month, int day);

}  // namespace calendar
