/*
 * Turns a moment of the clock into a slot's local time and date, and from those the texts of the
 * panels and the comparison window. ReadClock splits the moment once; SlotTimeAt then moves its
 * UTC part to a slot's zone and daylight saving, and the TSlotTime it gives is what the text
 * functions and CompareClockTexts work from. Nothing here touches a widget or reads the clock
 * itself. The one thing kept between calls is the caller's TSlotDaylight, where InForce stores the
 * switch days of a year.
 */
#include "worldclock/WorldClockRefresh.h"

#include <cmath>

#include "calendar/ClockTexts.h"
#include "calendartexts/LocaleTexts.h"

namespace worldclock {
namespace {

constexpr int kMinutesPerDay = 1440;
constexpr int kSwitchHourCount = 60;  // daylight saving moves the clock by one hour

// Rounds down where plain division rounds towards zero, so a minute before midnight counts as the
// day before: -30 by 1440 gives -1, not 0, and Normalise then makes it 23:30 of the previous date.
int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

// A date and a minute of the day brought into 0 .. 1439 by whole days.
void Normalise(QDate& date, int& minuteOfDay) {
  const int days = FloorDiv(minuteOfDay, kMinutesPerDay);
  if (days != 0) {
    date = date.addDays(days);
    minuteOfDay -= days * kMinutesPerDay;
  }
}

// The switch days are worked out again only when the year differs from the stored one, so a rule
// replaced within the same TSlotDaylight needs its Year changed too.
bool InForce(TSlotDaylight& d, int daylightType, const QDate& date, int hour) {
  if (!d.HasRule) return false;
  if (d.Year != date.year()) {
    const TDaylightDays days = DaylightDaysOfRule(d.Rule, date.year());
    d.Year = date.year();
    d.Start = days.Start;
    d.End = days.End;
  }
  return DaylightInForceAt(d.Start, d.End, daylightType, hour, date.day(), date.month(), date.year());
}

QString SpanText(char sign, int totalMinutes, bool shortForm) {
  QString text;
  // A sign of 0 adds no character, as for equal times.
  if (sign) text += QLatin1Char(sign);
  text += QString::number(totalMinutes / 60);
  text += shortForm ? QStringLiteral(" hrs ") : QStringLiteral(" hours, ");
  text += QString::number(totalMinutes % 60);
  text += QStringLiteral(" mins");
  return text;
}

}  // namespace

TClockReading ReadClock(const QDateTime& now) {
  const QDateTime utc = now.toUTC();
  const QTime t = utc.time();
  const QTime local = now.time();
  return {utc.date(), t.hour() * 60 + t.minute(), local.hour(), local.minute()};
}

TSlotTime SlotTimeAt(const TClockReading& clock, double zoneOffsetHours, TSlotDaylight& daylight, int daylightType) {
  // Rounded to whole minutes, so 5.75 hours gives 345; an offset that is NaN or infinite counts as
  // UTC.
  const double offsetMinutes = std::isfinite(zoneOffsetHours) ? std::nearbyint(zoneOffsetHours * 60) : 0;
  QDate date = clock.UtcDate;
  int minute = clock.UtcMinuteOfDay + static_cast<int>(offsetMinutes);
  Normalise(date, minute);
  // The rule is judged at the slot's own standard date and hour.
  const bool daylightSaving = InForce(daylight, daylightType, date, minute / 60);
  if (daylightSaving) {
    // Added only after the rule is judged, so the extra hour cannot sway that judgement. It may
    // pass midnight: 23:30 becomes 1470 minutes, then 00:30 of the next date.
    minute += kSwitchHourCount;
    Normalise(date, minute);
  }
  TSlotTime t;
  t.Hour = minute / 60;
  t.Minute = minute % 60;
  t.Day = date.day();
  t.Month = date.month();
  t.Year = date.year();
  // Qt numbers Monday 1 to Sunday 7; the remainder puts Sunday at 0 and leaves the others.
  t.WeekdaySunFirst = date.dayOfWeek() % 7;
  t.DayNumber = date.dayOfYear();
  t.DaylightSaving = daylightSaving;
  return t;
}

// The time forward from the first clock to the second, always below 24 hours: 22:00 to 01:30 is
// -1230 minutes, plus 1440 is 210, or 3 hours 30.
TTimeSpan ClockTimeSpan(int hour1, int minute1, int hour2, int minute2) {
  int span = (hour2 * 60 + minute2) - (hour1 * 60 + minute1);
  if (span < 0) span += kMinutesPerDay;
  return {span / 60, span % 60};
}

// The sign is that of the first place: '+' when it is ahead of the second. Differing dates are
// taken as neighbouring days, so 01:00 against 22:00 of the day before is 1440 - 1320 + 60 = 180,
// "+3 hours, 0 mins".
QString TimeDifferenceText(int hour1, int minute1, int hour2, int minute2, int year1, int year2, int dayNumber1,
                           int dayNumber2, bool shortForm) {
  const int t1 = hour1 * 60 + minute1;
  const int t2 = hour2 * 60 + minute2;
  if (year1 == year2 && dayNumber1 == dayNumber2) {
    if (t1 > t2) return SpanText('+', t1 - t2, shortForm);
    if (t1 < t2) return SpanText('-', t2 - t1, shortForm);
    return SpanText(0, 0, shortForm);
  }
  // The year decides before the day number, as 1 January is day 1 yet later than day 365 of the
  // year before.
  const bool firstLater = year1 > year2 || (year1 == year2 && dayNumber1 > dayNumber2);
  return firstLater ? SpanText('+', kMinutesPerDay - t2 + t1, shortForm)
                    : SpanText('-', kMinutesPerDay - t1 + t2, shortForm);
}

QString SlotTimeText(const TSlotTime& t, bool clock24Hour) {
  return FromStd(calendar::FormatClockTime(t.Hour, t.Minute, clock24Hour));
}

QString SlotDateText(const TSlotTime& t) {
  return calendar::ShortDayNameSunFirst(t.WeekdaySunFirst) + u' ' + QString::number(t.Day) + u' ' +
         calendar::ShortMonthName(t.Month);
}

QString SlotDateLabel(const TSlotTime& t) { return SlotDateText(t) + u' ' + QString::number(t.Year); }

QString SlotRowText(const TSlotTime& t, bool clock24Hour) {
  return SlotDateText(t) + QStringLiteral(", ") + SlotTimeText(t, clock24Hour);
}

QString SlotZoneLabel(const QString& zoneText, const QString& difference) {
  return QStringLiteral("TZ: ") + zoneText + QStringLiteral("; ") + difference;
}

TCompareClockTexts CompareClockTexts(const TCompareSide& home, const TCompareSide& away, bool clock24Hour) {
  TCompareClockTexts c;
  c.Label3 = SlotRowText(home.Time, clock24Hour);
  c.Label2 = home.Coordinates;
  c.Label6 = SlotRowText(away.Time, clock24Hour);
  c.Label5 = away.Coordinates;
  c.HomeDifHour = home.DifHour;
  c.HomeDifMinute = home.DifMinute;
  c.HolidayDifHour = away.DifHour;
  c.HolidayDifMinute = away.DifMinute;
  c.Label9 = QStringLiteral("0 hours, 0 mins");
  // Away goes first, so '+' means the away side is ahead of home.
  c.Label12 = TimeDifferenceText(away.Time.Hour, away.Time.Minute, home.Time.Hour, home.Time.Minute, away.Time.Year,
                                 home.Time.Year, away.Time.DayNumber, home.Time.DayNumber, false);
  // The away side against the home side, not against the PC: the two differ when the PC's
  // zone is not the home's.
  const TTimeSpan ahead = ClockTimeSpan(home.Time.Hour, home.Time.Minute, away.Time.Hour, away.Time.Minute);
  const QString awayMinute = FromStd(calendar::TwoDigitText(ahead.Minutes));
  for (int k = 0; k < kHourColumns; ++k) {
    // Column k stands for k:00 at home. With home 10:20 and away 15:50 the span is 5:30, so column
    // 20 gets hour (5 + 20) % 24 = 1 and minute 30.
    c.AwayHours[k] = FromStd(calendar::TwoDigitText((ahead.Hours + k) % 24));
    c.AwayMinutes[k] = awayMinute;
    c.HomeMinutes[k] = QStringLiteral("00");
  }
  const int now = home.Time.Hour;
  if (now >= 0 && now < kHourColumns) {
    c.HomeMinutes[now] = FromStd(calendar::TwoDigitText(home.Time.Minute));
    c.AwayMinutes[now] = FromStd(calendar::TwoDigitText(away.Time.Minute));
  }
  c.Grid = HourGridColours(now);
  c.HomeUnderlined = home.Time.DaylightSaving;
  c.AwayUnderlined = away.Time.DaylightSaving;
  c.AwayColours = PanelColours(away.DayState, false);
  c.HomeTextColour = PanelColours(home.DayState, true).Text;
  return c;
}

}  // namespace worldclock
