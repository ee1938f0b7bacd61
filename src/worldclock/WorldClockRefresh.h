#pragma once
// The world clocks' arithmetic and texts: each favourite's local time and date from the PC
// clock, the clock offsets of its analog clock, the differences between slots, and the
// minute-dependent half of the comparison window as data. Pure functions; the part writes
// the results into its labels.
//
// A slot's time is reckoned from UTC with the slot's own standard offset, plus an hour while
// its daylight-saving rule is in force at its own standard date and hour. Where the PC's zone
// is the home zone this is the time the PC clock and the home offset give; where it is not,
// the slots still show their own time. The analog clocks' offsets count from the PC clock,
// which they show moved.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>

#include "worldclock/DaylightRules.h"
#include "worldclock/FavouritePanels.h"

namespace worldclock {

// The PC clock read once, seconds dropped.
struct TClockReading {
  QDate UtcDate;
  int UtcMinuteOfDay = 0;  // 0 .. 1439
  int LocalHour = 0;       // the PC's own clock, from which the analog clocks' offsets count
  int LocalMinute = 0;
};
TClockReading ReadClock(const QDateTime& now);

struct TSlotTime {
  int Hour = 0;    // 0 .. 23
  int Minute = 0;  // 0 .. 59
  int Day = 1;
  int Month = 1;
  int Year = 2000;
  int WeekdaySunFirst = 0;  // 0 = Sunday
  int DayNumber = 1;        // day of the year
  bool DaylightSaving = false;
  double ClockHours() const { return Hour + Minute / 60.0; }
  bool operator==(const TSlotTime&) const = default;
};

// The local time of a slot `zoneOffsetHours` (east positive; rounded to whole minutes) from
// UTC with its daylight saving by `daylight` under the program's `daylightType` (0 by the
// rule, 1 all year for a slot with a rule, 2 or more never). Updates `daylight`'s days when
// the slot's year is not theirs.
TSlotTime SlotTimeAt(const TClockReading& clock, double zoneOffsetHours, TSlotDaylight& daylight, int daylightType);

// The span from the clock time hour1:minute1 forward to hour2:minute2 (0 hours 0 minutes
// when equal; 23:30 to 00:15 is 0 hours 45 minutes).
struct TTimeSpan {
  int Hours = 0;
  int Minutes = 0;
  bool operator==(const TTimeSpan&) const = default;
};
TTimeSpan ClockTimeSpan(int hour1, int minute1, int hour2, int minute2);

// How far time 1 on its date (year, day of the year) is ahead of (+) or behind (-) time 2 on
// its date; different dates count as one day apart. Short form "+5 hrs 30 mins", long form
// "-3 hours, 0 mins"; equal times carry no sign.
QString TimeDifferenceText(int hour1, int minute1, int hour2, int minute2, int year1, int year2, int dayNumber1,
                           int dayNumber2, bool shortForm);

// ---- Texts of a slot ----

QString SlotTimeText(const TSlotTime& t, bool clock24Hour);  // "14:05", "2:05 pm"
QString SlotDateText(const TSlotTime& t);                    // "Tue 5 Feb"
QString SlotDateLabel(const TSlotTime& t);                   // "Tue 5 Feb 2026"
QString SlotRowText(const TSlotTime& t, bool clock24Hour);   // "Tue 5 Feb, 14:05"
QString SlotZoneLabel(const QString& zoneText, const QString& difference);  // "TZ: +05.50; +5 hrs 30 mins"

// ---- The comparison window's minute-dependent half ----

inline constexpr int kHourColumns = 24;

struct TCompareClockTexts {
  QString Label3, Label2;  // home side: date and time, coordinates
  QString Label6, Label5;  // away side
  int HomeDifHour = 0;     // the home clock's offsets from the PC clock
  int HomeDifMinute = 0;
  int HolidayDifHour = 0;  // the away clock's offsets
  int HolidayDifMinute = 0;
  QString Label9;   // "0 hours, 0 mins"
  QString Label12;  // the away side's difference from home
  std::array<QString, kHourColumns> AwayHours;    // TextB0 .. TextB23
  std::array<QString, kHourColumns> AwayMinutes;  // Label13 .. Label36
  std::array<QString, kHourColumns> HomeMinutes;  // Label37 .. Label60
  THourGridColours Grid;                          // the home side's present hour marked
  bool HomeUnderlined = false;  // Label1: daylight saving in force on the home side
  bool AwayUnderlined = false;  // Label4
  // The away side's day colours (Shape2, Shape4 and its labels) and the home side's text
  // colour (that of the selected slot's city label).
  TPanelColours AwayColours;
  QRgb HomeTextColour = 0;
};

struct TCompareSide {
  TSlotTime Time;
  int DayState = kNight;
  QString Coordinates;  // decimal or degrees and minutes, as the user shows them
  int DifHour = 0;
  int DifMinute = 0;
};
// `home` is the selected slot, coloured as the selected slot is. Every home time of the
// window (its clock, its date and time, the marked hour and its minute) is the home slot's
// own time, so they agree whatever the PC's zone; the columns pair each home hour with the
// away time at that moment.
TCompareClockTexts CompareClockTexts(const TCompareSide& home, const TCompareSide& away, bool clock24Hour);

}  // namespace worldclock
