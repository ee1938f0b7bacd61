#include "calendarview/MiniCalendars.h"

#include <algorithm>

#include "calendartexts/LocaleTexts.h"
#include "calendarview/ShownMonth.h"

namespace calendarview {
namespace {

// Languages whose two-letter Monday (or Sunday) heading runs into the next column: the second
// heading moves right, and after a Monday a blank keeps the two apart.
constexpr const char* kWideFirstHeading[] = {"Basque",          "Belarusian", "Bulgarian", "Catalan",  "Estonian",
                                             "French",          "FYRO Macedonian", "Galician", "Italian", "Malay",
                                             "Russian",         "Serbian",    "Spanish",   "Ukrainian", "Welsh"};
// Languages whose first heading needs the column's whole width.
constexpr const char* kFlushFirstHeading[] = {"Albanian", "Polish", "Romanian", "Sami"};

template <size_t N>
bool Among(const char* const (&names)[N], const QString& language) {
  return std::any_of(std::begin(names), std::end(names),
                     [&language](const char* name) { return language == QLatin1String(name); });
}

// How many letters of each column's day name show, left to right.
constexpr int kMondayFirstLetters[7] = {2, 2, 1, 2, 2, 2, 2};
constexpr int kSundayFirstLetters[7] = {2, 1, 2, 1, 2, 2, 2};

}  // namespace

std::array<std::pair<int, int>, 2> MiniCalendarMonths(int month, int year, int viewMode) {
  const auto shifted = [month, year](int by) {
    const int index = year * 12 + (month - 1) + by;
    const int y = index >= 0 ? index / 12 : -((-index + 11) / 12);
    return std::pair<int, int>{index - y * 12 + 1, y};
  };
  if (viewMode == kMinisBeforeAndAfterMode) return {shifted(-1), shifted(1)};
  return {shifted(1), shifted(2)};
}

TMiniHeaders MiniCalendarHeaders(bool sundayFirst, const QString& englishLanguage) {
  TMiniHeaders out;
  const bool wide = Among(kWideFirstHeading, englishLanguage);
  for (int column = 0; column < 7; ++column) {
    // Column 0 is Sunday for Sunday-first weeks; the day names count from Monday.
    const int weekday = sundayFirst ? (column + 6) % 7 : column;
    const int letters = (sundayFirst ? kSundayFirstLetters : kMondayFirstLetters)[column];
    out.Texts[static_cast<size_t>(column)] = calendar::ShortDayNameMonFirst(weekday).left(letters);
  }
  if (wide) {
    if (!sundayFirst) out.Texts[0] += u' ';
    out.SecondLeft = sundayFirst ? 18 : 20;
  }
  out.FirstLeft = Among(kFlushFirstHeading, englishLanguage) ? 1 : sundayFirst ? 2 : 4;
  return out;
}

TMiniCalendars MiniCalendarsOf(int month, int year, int viewMode, bool sundayFirst, const QString& englishLanguage,
                               calendar::CalendarMode mode) {
  TMiniCalendars out;
  const auto months = MiniCalendarMonths(month, year, viewMode);
  for (size_t i = 0; i < 2; ++i) {
    TMiniMonth& mini = out.Months[i];
    mini.Month = months[i].first;
    mini.Year = months[i].second;
    mini.Title = calendar::LongMonthName(mini.Month) + u' ' + QString::number(mini.Year);
    const calendar::TMonthLayout layout = calendar::MonthGridLayout(mode, mini.Month, mini.Year, sundayFirst);
    calendar::FillMonthGridCells(layout, sundayFirst, mini.Grid);
    for (int row = 1; row <= 6; ++row)
      mini.Weeks[static_cast<size_t>(row - 1)] = WeekLabelText(sundayFirst, layout.WeekNumbers[row]);
  }
  out.Headers = MiniCalendarHeaders(sundayFirst, englishLanguage);
  return out;
}

}  // namespace calendarview
