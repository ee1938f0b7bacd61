#include "lunisolar/ChineseCalendar.h"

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

// The month questions of one calculation ask for the major term before the same month starts
// again and again (each month's end is the next month's start); the solar-longitude search
// behind each answer is by far the dearest step, so one calculation keeps its answers.
class MonthTerms {
 public:
  TDateTime TermBefore(TDateTime chinaTime) {
    for (int i = 0; i < count_; ++i)
      if (known_[i].first == chinaTime) return known_[i].second;
    const TDateTime term = ChinaMajorTermBefore(chinaTime);
    if (count_ < static_cast<int>(known_.size())) known_[count_++] = {chinaTime, term};
    return term;
  }

  // No major term between the month's first day and the next month's first day.
  bool Lacks(TDateTime monthStart) {
    return TermBefore(monthStart) == TermBefore(ChinaNewMoonOnOrAfter(monthStart + 2));
  }

  // Any month from a through b; walks back from b a month at a time.
  bool AnyLacks(TDateTime a, TDateTime b) {
    for (;;) {
      if (Lacks(b)) return true;
      if (!(b > a)) return false;
      b = ChinaNewMoonBefore(b - 1);
    }
  }

 private:
  std::array<std::pair<TDateTime, TDateTime>, 40> known_{};
  int count_ = 0;
};

}  // namespace

TDateTime UtcToChinaTime(TDateTime universal) { return universal + ChinaOffsetOfYearOf(universal); }

TDateTime ChinaTimeToUtc(TDateTime chinaTime) { return chinaTime - ChinaOffsetOfYearOf(chinaTime); }

TDateTime ChinaNewMoonBefore(TDateTime chinaTime) {
  return ChinaDay(UtcToChinaTime(astronomy::MoonPhaseBefore(0, ChinaTimeToUtc(chinaTime))));
}

TDateTime ChinaNewMoonOnOrAfter(TDateTime chinaTime) {
  return ChinaDay(UtcToChinaTime(astronomy::MoonPhaseAfter(0, ChinaTimeToUtc(chinaTime))));
}

TDateTime ChinaMajorTermOnOrAfter(TDateTime chinaTime) {
  return ChinaDay(UtcToChinaTime(astronomy::SignEntryAfter(ChinaTimeToUtc(chinaTime))));
}

TDateTime ChinaMajorTermBefore(TDateTime chinaTime) {
  return ChinaDay(UtcToChinaTime(astronomy::SignEntryBefore(ChinaTimeToUtc(chinaTime))));
}

bool MonthLacksMajorTerm(TDateTime monthStart) { return MonthTerms().Lacks(monthStart); }

bool AnyMonthLacksMajorTerm(TDateTime a, TDateTime b) { return MonthTerms().AnyLacks(a, b); }

TDateTime ChineseNewYear(std::uint16_t year) {
  // The winter solstices that open and close the solstice year.
  const TDateTime s1 = ChinaMajorTermOnOrAfter(December15(year - 1));
  const TDateTime s2 = ChinaMajorTermOnOrAfter(December15(year));
  const TDateTime m1 = ChinaNewMoonOnOrAfter(s1 + 1);  // the 12th month
  const TDateTime m2 = ChinaNewMoonOnOrAfter(m1 + 4);  // the month after it
  const int n = LunationsBetween(m1, ChinaNewMoonBefore(s2 + 1));
  MonthTerms terms;
  // With 13 months to the next solstice, a leap month right after the solstice month or after
  // the 12th month pushes New Year one month on.
  if (n == 12 && (terms.Lacks(m1) || terms.Lacks(m2))) return ChinaNewMoonOnOrAfter(m2 + 1);
  return m2;
}

void ChineseDateOfDateTime(TChineseDateRec& rec, TDateTime date) {
  const TDateTime x = std::floor(date);
  const int Y = CalendarDateOfDateTime(x).Year;

  // The solstice year that holds x: the winter solstice before it to the next one. The
  // solstice of Y - 1 is always before x, so only one of its neighbours is needed.
  const TDateTime s1 = ChinaMajorTermOnOrAfter(December15(Y));
  TDateTime m1;     // the first month after the opening solstice (the 12th month)
  TDateTime mLast;  // the month that holds the closing solstice
  if (x < s1) {
    m1 = ChinaNewMoonOnOrAfter(ChinaMajorTermOnOrAfter(December15(Y - 1)) + 1);
    mLast = ChinaNewMoonBefore(s1 + 1);
  } else {
    m1 = ChinaNewMoonOnOrAfter(s1 + 1);
    mLast = ChinaNewMoonBefore(ChinaMajorTermOnOrAfter(December15(Y + 1)) + 1);
  }
  const TDateTime mx = ChinaNewMoonBefore(x + 1);  // the first day of x's month

  MonthTerms terms;
  const bool leapYear = LunationsBetween(m1, mLast) == 12;
  int month = LunationsBetween(m1, mx);
  // The leap month is the first month since m1 without a major term; from it on, the months
  // carry the number of the month before.
  const bool leapMonth = leapYear && terms.Lacks(mx) && !terms.AnyLacks(m1, ChinaNewMoonBefore(mx));
  if (leapYear && (leapMonth || terms.AnyLacks(m1, mx))) --month;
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

}  // namespace calendar
