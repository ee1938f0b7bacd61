#include "lunisolar/ChineseCalendar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "astronomy/AngleHelpers.h"
#include "astronomy/MoonPhases.h"
#include "astronomy/SolarEvents.h"
#include "calendar/JulianDay.h"

namespace calendar {
namespace {

constexpr double kChinaStandardOffset = 8.0 / 24.0;
constexpr double kBeijingMeanTimeOffset = 0.3233796296;  // 7 h 45 min 40 s

// China's standard time (the 120th meridian) from 1 January 1929.
double ChinaOffsetOfYearOf(TDateTime value) {
  static const TDateTime kStandardTimeFrom = DateTimeOfCalendarDate(1929, 1, 1);
  return value >= kStandardTimeFrom ? kChinaStandardOffset : kBeijingMeanTimeOffset;
}

TDateTime ChinaDay(TDateTime chinaTime) { return std::floor(chinaTime); }

long long RoundToLong(double value) { return static_cast<long long>(std::nearbyint(value)); }

// Whole lunations between two month starts.
int LunationsBetween(TDateTime from, TDateTime to) {
  return static_cast<int>(RoundToLong((to - from) / kChineseLunation));
}

TDateTime December15(int year) { return DateTimeOfCalendarDate(year, 12, 15); }

// A search's instant; a search that fails ends the conversion with the program's
// out-of-range error, as every other impossible date does.
TDateTime FoundInstant(const astronomy::SolverResult<astronomy::UniversalTime>& found) {
  return found.ValueOrThrow().Days();
}

// The cache's searches, in universal time.
TDateTime NewMoonBeforeUtc(TDateTime universal) {
  return FoundInstant(astronomy::MoonPhaseBefore(0, astronomy::UniversalTime(universal)));
}
TDateTime NewMoonAfterUtc(TDateTime universal) {
  return FoundInstant(astronomy::MoonPhaseAfter(0, astronomy::UniversalTime(universal)));
}
TDateTime MajorTermBeforeUtc(TDateTime universal) {
  return FoundInstant(astronomy::SignEntryBefore(astronomy::UniversalTime(universal)));
}
TDateTime MajorTermAfterUtc(TDateTime universal) {
  return FoundInstant(astronomy::SignEntryAfter(astronomy::UniversalTime(universal)));
}

// A question this far (days) outside a run starts a new run: a caller that jumps decades does
// not fill the years between. Within it, a year's dates reach some two years of events.
constexpr double kRunReach = 800.0;
// Events of either kind lie more than 29 days apart: a search from this far past the last
// event (or before the first) finds its neighbour, and starts in the neighbour's own month.
constexpr double kNeighbourProbe = 25.0;

}  // namespace

TDateTime UtcToChinaTime(TDateTime universal) { return universal + ChinaOffsetOfYearOf(universal); }

TDateTime ChinaTimeToUtc(TDateTime chinaTime) { return chinaTime - ChinaOffsetOfYearOf(chinaTime); }

TDateTime ChinaNewMoonBefore(TDateTime chinaTime) {
  return ChinaDay(UtcToChinaTime(NewMoonBeforeUtc(ChinaTimeToUtc(chinaTime))));
}

TDateTime ChinaNewMoonOnOrAfter(TDateTime chinaTime) {
  return ChinaDay(UtcToChinaTime(NewMoonAfterUtc(ChinaTimeToUtc(chinaTime))));
}

TDateTime ChinaMajorTermOnOrAfter(TDateTime chinaTime) {
  return ChinaDay(UtcToChinaTime(MajorTermAfterUtc(ChinaTimeToUtc(chinaTime))));
}

TDateTime ChinaMajorTermBefore(TDateTime chinaTime) {
  return ChinaDay(UtcToChinaTime(MajorTermBeforeUtc(ChinaTimeToUtc(chinaTime))));
}

namespace {

// The searches straight from the astronomy, for one calculation. Its month questions ask for
// the major term before the same month start again and again (each month's end is the next
// month's start), and the solar-longitude search behind each answer is the dearest step, so
// those answers are kept for the calculation.
class DirectSearches {
 public:
  TDateTime NewMoonBefore(TDateTime chinaTime) { return ChinaNewMoonBefore(chinaTime); }
  TDateTime NewMoonOnOrAfter(TDateTime chinaTime) { return ChinaNewMoonOnOrAfter(chinaTime); }
  TDateTime MajorTermOnOrAfter(TDateTime chinaTime) { return ChinaMajorTermOnOrAfter(chinaTime); }
  TDateTime MajorTermBefore(TDateTime chinaTime) {
    for (int i = 0; i < count_; ++i)
      if (known_[i].first == chinaTime) return known_[i].second;
    const TDateTime term = ChinaMajorTermBefore(chinaTime);
    if (count_ < static_cast<int>(known_.size())) known_[count_++] = {chinaTime, term};
    return term;
  }

 private:
  std::array<std::pair<TDateTime, TDateTime>, 40> known_{};
  int count_ = 0;
};

// The calculations below run on either the direct searches or a cache's.

// No major term between the month's first day and the next month's first day.
template <class Searches>
bool Lacks(Searches& searches, TDateTime monthStart) {
  return searches.MajorTermBefore(monthStart) == searches.MajorTermBefore(searches.NewMoonOnOrAfter(monthStart + 2));
}

// Any month from a through b; walks back from b a month at a time.
template <class Searches>
bool AnyLacks(Searches& searches, TDateTime a, TDateTime b) {
  for (;;) {
    if (Lacks(searches, b)) return true;
    if (!(b > a)) return false;
    b = searches.NewMoonBefore(b - 1);
  }
}

template <class Searches>
TDateTime NewYearOf(std::uint16_t year, Searches& searches) {
  // The winter solstices that open and close the solstice year.
  const TDateTime s1 = searches.MajorTermOnOrAfter(December15(year - 1));
  const TDateTime s2 = searches.MajorTermOnOrAfter(December15(year));
  const TDateTime m1 = searches.NewMoonOnOrAfter(s1 + 1);  // the 12th month
  const TDateTime m2 = searches.NewMoonOnOrAfter(m1 + 4);  // the month after it
  const int n = LunationsBetween(m1, searches.NewMoonBefore(s2 + 1));
  // With 13 months to the next solstice, a leap month right after the solstice month or after
  // the 12th month pushes New Year one month on.
  if (n == 12 && (Lacks(searches, m1) || Lacks(searches, m2))) return searches.NewMoonOnOrAfter(m2 + 1);
  return m2;
}

template <class Searches>
void DateOf(TChineseDateRec& rec, TDateTime date, Searches& searches) {
  const TDateTime x = std::floor(date);
  const int Y = CalendarDateOfDateTime(x).Year;

  // The solstice year that holds x: the winter solstice before it to the next one. The
  // solstice of Y - 1 is always before x, so only one of its neighbours is needed.
  const TDateTime s1 = searches.MajorTermOnOrAfter(December15(Y));
  TDateTime m1;     // the first month after the opening solstice (the 12th month)
  TDateTime mLast;  // the month that holds the closing solstice
  if (x < s1) {
    m1 = searches.NewMoonOnOrAfter(searches.MajorTermOnOrAfter(December15(Y - 1)) + 1);
    mLast = searches.NewMoonBefore(s1 + 1);
  } else {
    m1 = searches.NewMoonOnOrAfter(s1 + 1);
    mLast = searches.NewMoonBefore(searches.MajorTermOnOrAfter(December15(Y + 1)) + 1);
  }
  const TDateTime mx = searches.NewMoonBefore(x + 1);  // the first day of x's month

  const bool leapYear = LunationsBetween(m1, mLast) == 12;
  int month = LunationsBetween(m1, mx);
  // The leap month is the first month since m1 without a major term; from it on, the months
  // carry the number of the month before.
  const bool leapMonth = leapYear && Lacks(searches, mx) && !AnyLacks(searches, m1, searches.NewMoonBefore(mx));
  if (leapYear && (leapMonth || AnyLacks(searches, m1, mx))) --month;
  month = astronomy::WrapOneBased(month, 12);  // the month starting at m1 is 12

  rec.Month = month;
  rec.LeapMonth = leapMonth ? 1 : 0;
  rec.LeapYear = leapYear ? 1 : 0;
  rec.Day = static_cast<std::int32_t>(RoundToLong(x - mx + 1));

  // Months 11 and 12 that fall early in the Gregorian year belong to the year before.
  static constexpr int kYearCountOffset = 2636;
  const bool lateMonthOfYearBefore = (month == 11 || month == 12) && x <= DateTimeOfCalendarDate(Y, 7, 1);
  rec.YearCount = Y + kYearCountOffset + (lateMonthOfYearBefore ? 0 : 1);
  rec.Cycle = (rec.YearCount - 1) / 60 + 1;
  rec.YearInCycle = astronomy::WrapOneBased(rec.YearCount, 60);
  rec.YearBranch = static_cast<std::uint8_t>((rec.YearInCycle - 1) % 12);
  rec.YearStem = static_cast<std::uint8_t>((rec.YearInCycle - 1) % 10);

  // Days run through the sixty pairs without a break; 1 January 2000 was the 55th (stem 4, branch 6).
  const int d = astronomy::WrapOneBased(static_cast<int>(RoundToLong(x - Epoch2000 - 6)), 60);
  rec.DayBranch = static_cast<std::uint8_t>(d % 12);
  rec.DayStem = static_cast<std::uint8_t>(d % 10);

  // Month 1 is always the Tiger (branch 2) and month 11 the Rat; the stems run on from the
  // year's stem, five years to a round of sixty months. A leap month shares its number's pair.
  rec.MonthBranch = static_cast<std::uint8_t>((month + 1) % 12);
  rec.MonthStem = static_cast<std::uint8_t>((2 * rec.YearStem + 2 + month - 1) % 10);
}

}  // namespace

bool MonthLacksMajorTerm(TDateTime monthStart) {
  DirectSearches searches;
  return Lacks(searches, monthStart);
}

bool AnyMonthLacksMajorTerm(TDateTime a, TDateTime b) {
  DirectSearches searches;
  return AnyLacks(searches, a, b);
}

TDateTime ChineseNewYear(std::uint16_t year) {
  DirectSearches searches;
  return NewYearOf(year, searches);
}

void ChineseDateOfDateTime(TChineseDateRec& rec, TDateTime date) {
  DirectSearches searches;
  DateOf(rec, date, searches);
}

TDateTime ChineseNewYear(std::uint16_t year, ChineseCalendarCache& cache) { return NewYearOf(year, cache); }

void ChineseDateOfDateTime(TChineseDateRec& rec, TDateTime date, ChineseCalendarCache& cache) {
  DateOf(rec, date, cache);
}

ChineseCalendarCache::ChineseCalendarCache()
    : newMoons_(&NewMoonBeforeUtc, &NewMoonAfterUtc, false),
      majorTerms_(&MajorTermBeforeUtc, &MajorTermAfterUtc, true) {}

TDateTime ChineseCalendarCache::NewMoonBefore(TDateTime chinaTime) {
  return ChinaDay(UtcToChinaTime(newMoons_.LastBefore(ChinaTimeToUtc(chinaTime))));
}

TDateTime ChineseCalendarCache::NewMoonOnOrAfter(TDateTime chinaTime) {
  return ChinaDay(UtcToChinaTime(newMoons_.FirstAtOrAfter(ChinaTimeToUtc(chinaTime))));
}

TDateTime ChineseCalendarCache::MajorTermOnOrAfter(TDateTime chinaTime) {
  return ChinaDay(UtcToChinaTime(majorTerms_.FirstAtOrAfter(ChinaTimeToUtc(chinaTime))));
}

TDateTime ChineseCalendarCache::MajorTermBefore(TDateTime chinaTime) {
  return ChinaDay(UtcToChinaTime(majorTerms_.LastBefore(ChinaTimeToUtc(chinaTime))));
}

void ChineseCalendarCache::EventRun::AddEarlier() {
  events_.insert(events_.begin(), lastBefore_(events_.front() - kNeighbourProbe));
}

void ChineseCalendarCache::EventRun::AddLater() {
  events_.push_back(firstAtOrAfter_(events_.back() + kNeighbourProbe));
}

bool ChineseCalendarCache::EventRun::Reaches(TDateTime instant) {
  if (!events_.empty() && !(instant > events_.front() - kRunReach && instant < events_.back() + kRunReach))
    events_.clear();
  return !events_.empty();
}

TDateTime ChineseCalendarCache::EventRun::LastBefore(TDateTime instant) {
  if (!Reaches(instant)) {
    events_.push_back(lastBefore_(instant));
    return events_.back();
  }
  while (!CountsBefore(events_.front(), instant)) AddEarlier();
  while (CountsBefore(events_.back(), instant)) AddLater();
  // The last event that counts as before the instant; the one after it does not.
  auto it = std::partition_point(events_.begin(), events_.end(),
                                 [this, instant](TDateTime e) { return CountsBefore(e, instant); });
  return *(it - 1);
}

TDateTime ChineseCalendarCache::EventRun::FirstAtOrAfter(TDateTime instant) {
  if (!Reaches(instant)) {
    events_.push_back(firstAtOrAfter_(instant));
    return events_.back();
  }
  while (events_.front() >= instant) AddEarlier();
  while (events_.back() < instant) AddLater();
  return *std::lower_bound(events_.begin(), events_.end(), instant);
}

}  // namespace calendar
