#include "calendar/JewishCalendar.h"

#include <cmath>

#include "calendar/JulianDay.h"

namespace calendar {
namespace {

// 1 Tishri of the autumn after a Passover: the months from Nisan to Elul hold 177 days and
// Passover is their 15th day.
constexpr int kPassoverToNewYear = 163;

}  // namespace

TDateTime PassoverDate(std::int32_t year) {
  if (year < 359) throw E_OutOfAlgorithmRange("Out of range of the algorithm");
  const long long Y = year;
  const long long S = Y < 1583 ? 0 : (3 * (Y / 100) - 5) / 4;
  const long long a = (12 * Y + 12) % 19;
  const long long b = Y % 4;
  const long double M = 1.554241796621L * a - 1.904412361576L + 0.25L * b - 0.003177794022L * Y + S;
  // Gauss's method takes the whole part and the fraction of M + 22, which is always positive.
  // M itself is negative in some early Julian-calendar years (512, 767, ...): cutting it toward
  // zero there would put Passover one or two days late, so round it down.
  const long double wholePart = std::floor(M);
  const long long wholeM = static_cast<long long>(wholePart);
  const long long c = (wholeM + 3 * Y + 5 * b + 2 - S) % 7;
  const long double F = M - wholePart;
  long long D = wholeM + 22;
  if (c == 2 || c == 4 || c == 6) {
    D = wholeM + 23;
  } else if (c == 1 && a > 6 && F >= 0.63287037L) {
    D = wholeM + 24;
  } else if (c == 0 && a > 11 && F >= 0.897723765L) {
    D = wholeM + 23;
  }
  // D counts days from the end of February. The Jewish year drifts later against the Gregorian
  // one by about a day in 230 years, so from the 30th century on Passover can fall in May: count
  // from 1 March rather than writing D - 31 as a day of April.
  return DateTimeOfCalendarDate(year, 3, 1) + static_cast<double>(D - 1);
}

int JewishYearType(std::uint16_t jewishYear) {
  const long double length = static_cast<long double>(PassoverDate(jewishYear - 3760)) - PassoverDate(jewishYear - 3761);
  const long long L = static_cast<long long>(std::nearbyint(length));
  int type = 0;
  for (int i = 0; i < static_cast<int>(JewishYearLengths.size()); ++i)
    if (JewishYearLengths[i] == L) type = i;
  return type;
}

TJewishDate JewishDateOfDateTime(TDateTime value) {
  const TDateTime x = std::floor(value);
  const int G = CalendarDateOfDateTime(x).Year;
  TDateTime newYear = PassoverDate(G) + kPassoverToNewYear;
  TJewishDate r;
  if (x < newYear) {
    newYear = PassoverDate(G - 1) + kPassoverToNewYear;
    r.Year = static_cast<std::uint16_t>(G + 3760);
  } else {
    r.Year = static_cast<std::uint16_t>(G + 3761);
  }
  const int type = JewishYearType(r.Year);
  int month = 7;
  long long day = static_cast<long long>(std::nearbyint(x - newYear + 1));
  while (JewishMonthLengths[month][type] < day) {
    day -= JewishMonthLengths[month][type];
    month = month % 13 + 1;
  }
  r.Month = static_cast<std::uint16_t>(month);
  r.Day = static_cast<std::uint16_t>(day);
  return r;
}

}  // namespace calendar
