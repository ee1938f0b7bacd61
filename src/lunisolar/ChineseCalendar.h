#pragma once
// The Chinese calendar from the true Sun and Moon: months begin on the day of the new moon in
// China, the winter solstice falls in the 11th month, and a year of 13 months from one
// solstice to the next has a leap month, the first month that holds no major solar term (the
// Sun's entry into one of the twelve 30-degree signs).
//
// Instants are astronomy date-times (JulianDay.h) in universal time unless called China time.
// China time is universal time + 8 hours from 1929 on, and Beijing's local mean time
// (+7 h 45 min 40 s) before; the calendar year of the value being converted decides. A China
// day is the whole day count of a China-time instant.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "calendar/JulianDay.h"

namespace calendar {

// Lunation length used to count months between two new moons.
inline constexpr double kChineseLunation = 29.530589;

struct TChineseDateRec {
  std::int32_t Cycle = 0;        // the 60-year cycle, (YearCount - 1) div 60 + 1
  std::int32_t YearInCycle = 0;  // 1 to 60
  std::int32_t YearCount = 0;    // running year number: Gregorian year + 2637 from New Year on
  std::int32_t Month = 0;        // 1 to 12; a leap month carries the number of the month before it
  std::uint8_t LeapMonth = 0;    // the day lies in a leap month
  std::uint8_t LeapYear = 0;     // the solstice year of the day (solstice to solstice) has 13 months
  std::int32_t Day = 0;          // day of the month, from 1
  // Branches 0 to 11 (0 the Rat), stems 0 to 9.
  std::uint8_t YearBranch = 0;
  std::uint8_t YearStem = 0;
  std::uint8_t DayBranch = 0;
  std::uint8_t DayStem = 0;
  std::uint8_t MonthBranch = 0;
  std::uint8_t MonthStem = 0;
};

TDateTime UtcToChinaTime(TDateTime universal);
TDateTime ChinaTimeToUtc(TDateTime chinaTime);

// The searches take a China-time instant and give a China day. Pass day + 1 to
// ChinaNewMoonBefore for the new moon on or before a day.
TDateTime ChinaNewMoonBefore(TDateTime chinaTime);     // the last new moon at or before
TDateTime ChinaNewMoonOnOrAfter(TDateTime chinaTime);  // the first new moon at or after
TDateTime ChinaMajorTermOnOrAfter(TDateTime chinaTime);
TDateTime ChinaMajorTermBefore(TDateTime chinaTime);  // strictly before

// Whether the month that begins on China day m holds no major term.
bool MonthLacksMajorTerm(TDateTime monthStart);
// Whether any month from the one beginning on day a through the one beginning on day b
// (a later month's first day) lacks a major term.
bool AnyMonthLacksMajorTerm(TDateTime a, TDateTime b);

// The China day of the Chinese New Year that falls in a Gregorian year.
TDateTime ChineseNewYear(std::uint16_t year);

// The Chinese date of the day that holds the date-time.
void ChineseDateOfDateTime(TChineseDateRec& rec, TDateTime date);

// The new moons and major terms behind the Chinese dates of a span of days, found once: every
// date of a year after its first costs a few look-ups. Its owner is whoever works through many
// dates (a month grid, a year's event list) and keeps it while it does; it refers to nothing
// else and holds no other state, so a copy is an independent cache and two owners never meet.
// The results are exactly those of the functions without a cache.
class ChineseCalendarCache {
 public:
  ChineseCalendarCache();

  // The four searches of a China-time instant, as the free functions above give them.
  TDateTime NewMoonBefore(TDateTime chinaTime);
  TDateTime NewMoonOnOrAfter(TDateTime chinaTime);
  TDateTime MajorTermOnOrAfter(TDateTime chinaTime);
  TDateTime MajorTermBefore(TDateTime chinaTime);

  // How many new moons and major terms it holds.
  std::size_t Size() const { return newMoons_.Size() + majorTerms_.Size(); }

 private:
  // One kind of event as an unbroken run, in order, found by the kind's own two searches; the
  // run grows at either end as far as the questions reach, and starts afresh when a question
  // lies far outside it. Its answers are exactly the searches' own.
  class EventRun {
   public:
    using Search = TDateTime (*)(TDateTime);
    // lastBefore gives the latest event at or before an instant (strictly before when
    // beforeIsStrict), firstAtOrAfter the first at or after it; both in universal time.
    EventRun(Search lastBefore, Search firstAtOrAfter, bool beforeIsStrict)
        : lastBefore_(lastBefore), firstAtOrAfter_(firstAtOrAfter), beforeIsStrict_(beforeIsStrict) {}

    TDateTime LastBefore(TDateTime instant);
    TDateTime FirstAtOrAfter(TDateTime instant);
    std::size_t Size() const { return events_.size(); }

   private:
    bool CountsBefore(TDateTime event, TDateTime instant) const {
      return beforeIsStrict_ ? event < instant : event <= instant;
    }
    // Empties the run when the instant lies far outside it; true when the run holds events.
    bool Reaches(TDateTime instant);
    void AddEarlier();
    void AddLater();

    Search lastBefore_;
    Search firstAtOrAfter_;
    bool beforeIsStrict_;
    std::vector<TDateTime> events_;  // ascending, no event of the kind between two neighbours
  };

  EventRun newMoons_;
  EventRun majorTerms_;
};

TDateTime ChineseNewYear(std::uint16_t year, ChineseCalendarCache& cache);
void ChineseDateOfDateTime(TChineseDateRec& rec, TDateTime date, ChineseCalendarCache& cache);

}  // namespace calendar
