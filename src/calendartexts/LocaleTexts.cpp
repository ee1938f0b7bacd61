/*
 * Turns weekday numbers, months and event times into texts for display. Both weekday numberings
 * are brought to Sunday = 0 and run through one helper, which rejects bad numbers and asks the
 * locale for the name. Cutting to the caller's capacity is the last step.
 */
#include "calendartexts/LocaleTexts.h"

#include <cmath>

#include "calendar/JulianDay.h"
#include "core/DelphiFormat.h"
#include "core/TextFile.h"

namespace calendar {
namespace {

// Weekday 0 = Sunday .. 6 = Saturday to the platform's 1 = Sunday .. 7 = Saturday.
QString DayName(int weekdaySunFirst, bool full, int capacity) {
  if (weekdaySunFirst < 0 || weekdaySunFirst > 6) return {};
  return core::CutToSlot(core::LocaleDayName(weekdaySunFirst + 1, full), capacity);
}

// Monday 0 gives 1 and Sunday 6 gives 7 % 7 = 0. Without the range test -1 would turn into 0 and
// read as Sunday; kept at -1 it makes DayName answer with an empty text.
int SunFirstOfMonFirst(int weekday) { return weekday < 0 || weekday > 6 ? -1 : (weekday + 1) % 7; }

}  // namespace

QString LongDayNameSunFirst(int weekday, int capacity) { return DayName(weekday, true, capacity); }
QString ShortDayNameSunFirst(int weekday, int capacity) { return DayName(weekday, false, capacity); }
QString LongDayNameMonFirst(int weekday, int capacity) { return DayName(SunFirstOfMonFirst(weekday), true, capacity); }
QString ShortDayNameMonFirst(int weekday, int capacity) {
  return DayName(SunFirstOfMonFirst(weekday), false, capacity);
}
QString DayNameTwoLetters(int weekday, int capacity) {
  // A capacity below 2 still wins: 1 gives one character, 5 gives two.
  return DayName(SunFirstOfMonFirst(weekday), false, capacity < 2 ? capacity : 2);
}

QString ShortMonthName(int month, int capacity) {
  return core::CutToSlot(core::LocaleMonthName(month, false), capacity);
}
QString LongMonthName(int month, int capacity) { return core::CutToSlot(core::LocaleMonthName(month, true), capacity); }

QString WindowsEnglishLanguageName(QLocale::Language language) {
  switch (language) {
    case QLocale::Macedonian: return QStringLiteral("FYRO Macedonian");
    case QLocale::NorthernSami:
    case QLocale::SouthernSami:
    case QLocale::LuleSami:
    case QLocale::InariSami:
    case QLocale::SkoltSami: return QStringLiteral("Sami");
    default: return QLocale::languageToString(language);
  }
}

QString FormatAstroDateTime(bool clock24Hour, TDateTime value, int capacity) {
  // A search that found no event must not end the program through its caption.
  if (!std::isfinite(value)) return core::CutToSlot(QStringLiteral("N/A"), capacity);
  const TDateTime shown = ToDisplayDateTime(value);
  // The word "at" is joined on outside the format strings, where its letters could be read as
  // format codes.
  const QString text = core::FormatDateTime(u"dddd, d mmmm yyyy", shown) + QStringLiteral(" at ") +
                       core::FormatDateTime(clock24Hour ? u"hh:nn" : u"h:nn am/pm", shown);
  return core::CutToSlot(text, capacity);
}

}  // namespace calendar
