/*
 * Turns one date into a finished message text and touches no window. The calendar helpers supply
 * the separate figures, and a single expression joins them.
 */
#include "organiser/JewishConversion.h"

#include <QDate>
#include <QLocale>

#include "calendar/ClockTexts.h"
#include "calendar/JewishCalendar.h"
#include "calendar/JulianDay.h"

namespace organiser {

QString JewishConversionText(calendar::CalendarMode mode, int year, int month, int day) {
  // The Jewish date depends on the date alone; `mode` affects just the day number, the days left
  // and the star sign.
  const calendar::TJewishDate jewish =
      calendar::JewishDateOfDateTime(calendar::DateTimeOfCalendarDate(year, month, day));
  // Computed first because the days left and the star sign both build on it. This helper takes
  // day, month, year, the reverse of its neighbours.
  const int dayNumber = calendar::DayNumberOfDate(mode, day, month, year);
  const int daysLeft = calendar::DaysLeftInYear(mode, dayNumber, year);
  // The month number indexes the table directly, so one past its end gives an empty name instead
  // of an out-of-range read.
  const std::string_view monthName =
      jewish.Month < calendar::JewishMonthNames.size() ? calendar::JewishMonthNames[jewish.Month] : "";
  // The C locale keeps the names English on every system: 2000, 1, 1 gives "Saturday, 1 January
  // 2000".
  const QString date = QLocale::c().toString(QDate(year, month, day), QStringLiteral("dddd, d MMMM yyyy"));
  return QStringLiteral("Christian to Jewish Calendar Conversion.\r\r") + date + QStringLiteral("\r\rDay: ") +
         QString::number(jewish.Day) + QStringLiteral("\rMonth: ") +
         QString::fromLatin1(monthName.data(), qsizetype(monthName.size())) + QStringLiteral("\rYear: ") +
         QString::number(jewish.Year) + QStringLiteral("\r\rRoman Year: ") +
         QString::fromStdString(calendar::IntToRoman(year)) + QStringLiteral("\r\rDays Gone: ") +
         QString::number(dayNumber) + QStringLiteral(", Days Left: ") + QString::number(daysLeft) +
         QStringLiteral("\rStar Sign: ") + QString::fromStdString(calendar::StarSignOfDay(mode, year, dayNumber));
}

}  // namespace organiser
