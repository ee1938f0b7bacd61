/*
 * Turns a signed day distance into two lines of text. CountWeekdaysBetween gets the seven weekday
 * counts by arithmetic, without walking the dates, and formats them with labels picked by the
 * largest count. StatisticsLineText then reads those counts, so both calls need the same days
 * value; it uses the calendar mode only for the shown date's place in its year.
 */
#include "calendarview/DayStatistics.h"

#include <algorithm>
#include <cstdlib>

namespace calendarview {
namespace {

QString BracketDate(const calendar::TCalendarDate& date) {
  return u'[' + QString::number(date.Day) + u'/' + QString::number(date.Month) + u'/' + QString::number(date.Year) +
         u']';
}

// The day labels and the separator after each count but Sunday's, by the largest count: the
// bigger the numbers, the shorter the rest, so the line stays about as long.
struct TLabelSet {
  std::array<const char*, 7> Labels;
  const char* Separator;
};

// Monday's label starts with a blank because it directly follows the start date's closing bracket.
constexpr TLabelSet kThreeLetters{{" Mon: ", "Tue: ", "Wed: ", "Thu: ", "Fri: ", "Sat: ", "Sun: "}, ", "};
constexpr TLabelSet kTwoLetters{{" Mo: ", "Tu: ", "We: ", "Th: ", "Fr: ", "Sa: ", "Su: "}, ", "};
constexpr TLabelSet kTwoLettersClose{{" Mo: ", "Tu: ", "We: ", "Th: ", "Fr: ", "Sa: ", "Su: "}, ","};
constexpr TLabelSet kTwoLettersTight{{" Mo:", "Tu:", "We:", "Th:", "Fr:", "Sa:", "Su:"}, ","};

const TLabelSet& LabelsFor(int largestCount) {
  if (largestCount < 10) return kThreeLetters;
  if (largestCount < 100) return kTwoLetters;
  if (largestCount < 1000) return kTwoLettersClose;
  return kTwoLettersTight;
}

}  // namespace

TWeekdayCounts CountWeekdaysBetween(int days, int shownWeekday, const calendar::TCalendarDate& start,
                                    const calendar::TCalendarDate& shown) {
  TWeekdayCounts out;
  // Widened before the absolute value is taken, so even the smallest int has a valid result.
  const long long span = std::llabs(static_cast<long long>(days));
  // The span's first date is the earlier one: the start date, or the shown date before it.
  const long long shift = days >= 0 ? span % 7 : 0;
  // Steps back from the shown weekday to the first date's. For 13 days up to a Wednesday (2) the
  // shift is 6, and 2 - 6 = -4 becomes 3, Thursday; 7 is added because a C++ remainder can be
  // negative.
  const int firstWeekday = static_cast<int>(((shownWeekday - shift) % 7 + 7) % 7);
  for (int i = 0; i <= 6; ++i) {
    const int weekday = (firstWeekday + i) % 7;
    // Dates seven apart share a weekday: with a span of 13, i = 6 gives 7 / 7 + 1 = 2. Short spans
    // need the test against span, since -1 / 7 truncates to 0 and would count a day outside them.
    out.Counts[static_cast<size_t>(weekday)] = i <= span ? static_cast<int>((span - i) / 7 + 1) : 0;
  }
  for (int weekday = 0; weekday < 5; ++weekday) out.WorkingDays += out.Counts[static_cast<size_t>(weekday)];

  const TLabelSet& set = LabelsFor(*std::max_element(out.Counts.begin(), out.Counts.end()));
  QString text = BracketDate(start);
  for (size_t weekday = 0; weekday < 7; ++weekday) {
    text += QLatin1String(set.Labels[weekday]) + QString::number(out.Counts[weekday]);
    if (weekday < 6) text += QLatin1String(set.Separator);
  }
  text += u' ' + BracketDate(shown);
  out.Text = text.left(kStatisticsTextCapacity);
  return out;
}

QString StatisticsLineText(int days, const TWeekdayCounts& counts, calendar::CalendarMode mode,
                           const calendar::TCalendarDate& shown) {
  const int saturdays = counts.Counts[5], sundays = counts.Counts[6];
  // Both end dates count, so 13 days apart makes 14 dates; less 2 Saturdays and 2 Sundays that
  // leaves 10, shown as 2 weeks and 0 days.
  const long long span = std::llabs(static_cast<long long>(days)) + 1;
  const long long working = span - saturdays - sundays;
  const int weekends = days == 0 && saturdays == 1 ? 0 : saturdays;
  QString text = QStringLiteral("Days: ") + QString::number(days) + QStringLiteral(", Weekends: ") +
                 QString::number(weekends) + QStringLiteral(", Working Days: ") + QString::number(counts.WorkingDays);
  if (saturdays < 998) {
    const long long weeks = working / 5, rest = working % 5;
    text += QStringLiteral(" (") + QString::number(weeks) +
            (weeks == 1 ? QStringLiteral(" Week, ") : QStringLiteral(" Weeks, ")) + QString::number(rest) +
            (rest == 1 ? QStringLiteral(" Day)") : QStringLiteral(" Days)"));
  }
  const int n = calendar::DayNumberOfDate(mode, shown.Day, shown.Month, shown.Year);
  const int left = (calendar::LeapYearWithReform(mode, shown.Year) ? 366 : 365) - n;
  text += QStringLiteral(", Day: ") + QString::number(n) + u'-' + QString::number(left);
  return text;
}

}  // namespace calendarview
