#pragma once
// The two statistics lines under the Calendar tab's month grid: how often each weekday occurs
// from a start date (today, or a date the user fixes) to the shown date, and the days,
// weekends and working days between them with the shown date's place in its year.
#include <QString>
#include <array>

#include "calendar/CalendarRules.h"
#include "calendar/JulianDay.h"

namespace calendarview {

// The longest text a statistics line holds.
inline constexpr int kStatisticsTextCapacity = 255;

struct TWeekdayCounts {
  std::array<int, 7> Counts{};  // Monday .. Sunday
  int WorkingDays = 0;          // Monday to Friday together
  QString Text;                 // "[1/3/2012] Mon: 2, ... Sun: 2 [14/3/2012]"
};

// The weekdays of the |days| + 1 dates from `start` to `shown`, both included; `days` is the
// signed number of days from start to shown (negative when the shown date comes first) and
// `shownWeekday` the shown date's weekday, 0 = Monday .. 6 = Sunday. The labels get shorter as
// the counts grow, so the line keeps its length.
TWeekdayCounts CountWeekdaysBetween(int days, int shownWeekday, const calendar::TCalendarDate& start,
                                    const calendar::TCalendarDate& shown);

// "Days: 13, Weekends: 2, Working Days: 10 (2 Weeks, 0 Days), Day: 74-292": the counts of
// CountWeekdaysBetween for the same span. A single Saturday shown on its own start date is no
// weekend. Spans of 998 Saturdays or more (about 19 years) leave out the weeks and days.
QString StatisticsLineText(int days, const TWeekdayCounts& counts, calendar::CalendarMode mode,
                           const calendar::TCalendarDate& shown);

}  // namespace calendarview
