#include "worldclock/DaylightRules.h"

#include <QDateTime>

#include "calendar/CalendarRules.h"
#include "calendar/DaylightSaving.h"
#include "platform/Clock.h"
#include "worldclock/LocationRecords.h"

namespace worldclock {
namespace {

constexpr int kLastOccurrence = 0;
constexpr int kFourthOccurrence = 4;
// The longest each month can be; a fixed date on 29 February falls on 1 March in a common year.
constexpr int kLongestMonth[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Clocks and their daylight saving only ever show years after the last calendar reform
// (1753 on), where every calendar mode gives the Gregorian calendar: the rules need no mode.
constexpr calendar::CalendarMode kClockCalendar = calendar::kGregorianMode;

}  // namespace

bool ValidDaylightBoundary(int day, int weekday, int month) {
  if (!ReadableDaylightBoundary(day, weekday, month)) return false;
  return weekday == kFixedDateWeekday || (day >= kLastOccurrence && day <= kFourthOccurrence);
}

bool ValidDaylightRule(const TDSTRule& r) {
  return ValidDaylightBoundary(r.StartDay, r.StartWeekday, r.StartMonth) &&
         ValidDaylightBoundary(r.EndDay, r.EndWeekday, r.EndMonth);
}

bool ReadableDaylightBoundary(int day, int weekday, int month) {
  if (month < 1 || month > 12 || weekday < 0 || weekday > kFixedDateWeekday) return false;
  return weekday != kFixedDateWeekday || (day >= 1 && day <= kLongestMonth[month]);
}

bool ReadableDaylightRule(const TDSTRule& r) {
  return ReadableDaylightBoundary(r.StartDay, r.StartWeekday, r.StartMonth) &&
         ReadableDaylightBoundary(r.EndDay, r.EndWeekday, r.EndMonth);
}

TDSTRule RuleOfRecord(const TLocationRec& r) {
  return {RecordInteger(r.DSTStartDay), RecordInteger(r.DSTStartWeekday), RecordInteger(r.DSTStartMonth),
          RecordInteger(r.DSTEndDay),   RecordInteger(r.DSTEndWeekday),   RecordInteger(r.DSTEndMonth)};
}

bool HasDaylightRule(const TLocationRec& record) {
  return record.DSTRule == u"Yes" && ReadableDaylightRule(RuleOfRecord(record));
}

int DaylightDayOfYear(int day, int weekday, int month, int year) {
  if (!ReadableDaylightBoundary(day, weekday, month)) return 0;
  if (weekday == kFixedDateWeekday) return calendar::DayNumberOfDate(kClockCalendar, day, month, year);
  const calendar::TWeekdayDates dates = calendar::WeekdayDatesOfMonth(kClockCalendar, weekday, month, year);
  // DayNumbers holds the first to fourth occurrence, then the last.
  if (day == kLastOccurrence) return dates.DayNumbers[4];
  return day >= 1 && day < kFourthOccurrence ? dates.DayNumbers[day - 1] : dates.DayNumbers[kFourthOccurrence - 1];
}

TDaylightDays DaylightDaysOfRule(const TDSTRule& r, int year) {
  if (!ReadableDaylightRule(r)) return {};
  return {DaylightDayOfYear(r.StartDay, r.StartWeekday, r.StartMonth, year),
          DaylightDayOfYear(r.EndDay, r.EndWeekday, r.EndMonth, year)};
}

bool DaylightInForceAt(int startDay, int endDay, int daylightType, int hour, int day, int month, int year) {
  int h = hour, d = day, m = month, y = year;
  (void)calendar::ApplyDaylightSaving(kClockCalendar, startDay, endDay, daylightType, h, d, m, y);
  // The hour can come back as 0 of the next day, so compare with the hour as it was.
  return h != hour && daylightType < 2;
}

bool DaylightInForceAt(int startDay, int endDay, int daylightType, const QDateTime& local) {
  const QDate date = local.date();
  return DaylightInForceAt(startDay, endDay, daylightType, local.time().hour(), date.day(), date.month(),
                           date.year());
}

bool DaylightInForce(const platform::Clock& clock, int startDay, int endDay, int daylightType) {
  return DaylightInForceAt(startDay, endDay, daylightType, clock.Now());
}

}  // namespace worldclock
