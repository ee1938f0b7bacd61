#pragma once
// The chosen date in the Jewish calendar, as the conversion command tells it.
#include <QString>

#include "calendar/CalendarRules.h"

namespace organiser {

// "Christian to Jewish Calendar Conversion." with the date, its Jewish day, month and year,
// the Roman numeral of the year, the days gone and left and the star sign; lines end in CR.
// The date must be one the calendar view shows (1753 and later).
QString JewishConversionText(calendar::CalendarMode mode, int year, int month, int day);

}  // namespace organiser
