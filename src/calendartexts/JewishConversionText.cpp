/*
 * Composes the conversion message in one pass from two routes: the Jewish date and the weekday
 * line come from the encoded date-time, while the day number is counted from day, month and year
 * under the calendar mode.
 */
#include "calendartexts/JewishConversionText.h"

#include "calendar/CalendarRules.h"
#include "calendar/ClockTexts.h"
#include "calendar/JewishCalendar.h"
#include "core/DelphiFormat.h"

namespace calendar {

QString JewishConversionMessage(CalendarMode mode, int year, int month, int day) {
  const TDateTime date = core::EncodeDate(year, month, day);
  const TJewishDate jewish = JewishDateOfDateTime(date);
  // The day number must come first: the days left and the star sign are both worked out from it.
  const int dayNumber = DayNumberOfDate(mode, day, month, year);
  const int daysLeft = DaysLeftInYear(mode, dayNumber, year);
  const std::string_view monthName = JewishMonthNames[jewish.Month];
  const QChar cr = u'\r';
  QString text;
  text += QStringLiteral("Christian to Jewish Calendar Conversion.") + cr + cr;
  text += core::FormatDateTime(u"dddd, d mmmm yyyy", date) + cr + cr;
  text += QStringLiteral("Day: ") + QString::number(jewish.Day) + cr;
  // A string_view need not end in a zero byte, so its length goes with the pointer.
  text += QStringLiteral("Month: ") + QString::fromLatin1(monthName.data(), static_cast<qsizetype>(monthName.size())) + cr;
  text += QStringLiteral("Year: ") + QString::number(jewish.Year) + cr + cr;
  text += QStringLiteral("Roman Year: ") + QString::fromStdString(IntToRoman(year)) + cr + cr;
  text += QStringLiteral("Days Gone: ") + QString::number(dayNumber) + QStringLiteral(", Days Left: ") +
          QString::number(daysLeft) + cr;
  text += QStringLiteral("Star Sign: ") + QString::fromStdString(StarSignOfDay(mode, year, dayNumber));
  return text;
}

}  // namespace calendar
