#pragma once
// A place's daylight-saving rule, the days of the year on which its period starts and ends,
// and whether daylight saving is in force. The switch is at 2 o'clock standard time on both
// days; the mode (DaylightType) holds for the whole program: 0 by the rule's dates, 1 the
// hour added all year, 2 or more never.
class QDateTime;

namespace platform {
class Clock;
}

namespace worldclock {

struct TLocationRec;

inline constexpr int kFixedDateWeekday = 7;

// The six numbers of a rule: start day, weekday and month, end day, weekday and month, coded
// as in the city records (day 0 = last, 1 to 4 = nth given weekday; weekday 7 = the fixed
// date day/month).
struct TDSTRule {
  int StartDay = 0;
  int StartWeekday = 0;
  int StartMonth = 0;
  int EndDay = 0;
  int EndWeekday = 0;
  int EndMonth = 0;
  bool operator==(const TDSTRule&) const = default;
};

// A boundary as a rule is entered: month 1 to 12, weekday 0 to 7, and a day of 0 to 4 for a
// weekday, or a day of that month (29 February allowed) for a fixed date. The "not applicable"
// choices of the rule lists (day 32, weekday 7 with no date, month 13) are refused, so they
// never reach a file from the program.
bool ValidDaylightBoundary(int day, int weekday, int month);
bool ValidDaylightRule(const TDSTRule& rule);

// A boundary as it is read from a city file: as above, except that a weekday's day may be
// any number, every one other than 0 to 3 choosing the fourth such weekday. Files written
// by earlier versions rely on that reading.
bool ReadableDaylightBoundary(int day, int weekday, int month);
bool ReadableDaylightRule(const TDSTRule& rule);

// The rule fields 9 to 14 of a record as numbers (texts that are not numbers read as 0).
TDSTRule RuleOfRecord(const TLocationRec& record);
// Whether the record keeps daylight saving: "Yes" and a readable rule.
bool HasDaylightRule(const TLocationRec& record);

// The day of the year (1 to 366) of a boundary in a year: the fixed date's day number, or the
// last (day 0), first, second or third (days 1 to 3) or, for any other day, fourth such
// weekday of the month. 0 for a boundary that is not readable, which no period starts or
// ends on.
int DaylightDayOfYear(int day, int weekday, int month, int year);

struct TDaylightDays {
  int Start = 0;
  int End = 0;
  bool operator==(const TDaylightDays&) const = default;
};
// Both boundaries of a rule in a year (0 and 0 for a rule that is not readable).
TDaylightDays DaylightDaysOfRule(const TDSTRule& rule, int year);

// A place's rule with its start and end days in the year they were worked out for; a clock
// that reaches another year works them out again.
struct TSlotDaylight {
  bool HasRule = false;
  TDSTRule Rule;
  int Year = 0;
  int Start = 0;
  int End = 0;
};

// Whether daylight saving is in force at an hour of a date, for a period from `startDay` to
// `endDay` (0 = none) under `daylightType`.
bool DaylightInForceAt(int startDay, int endDay, int daylightType, int hour, int day, int month, int year);
// The same at a local date-time (its date and its hour).
bool DaylightInForceAt(int startDay, int endDay, int daylightType, const QDateTime& local);
// The same now, by the PC clock's date and hour.
bool DaylightInForce(const platform::Clock& clock, int startDay, int endDay, int daylightType);

}  // namespace worldclock
