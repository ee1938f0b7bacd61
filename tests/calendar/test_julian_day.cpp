/*
 * Checks the conversions between calendar dates, Julian days and date-time values, and the
 * messages for refused input. Some routines use one calendar throughout, while others switch from
 * Julian to Gregorian at a change day, either that of 1582 or one passed in. Midnights have Julian
 * days ending in .5, which floating point holds exactly, so results are compared without a
 * tolerance. The sweeps convert each day to a number and back, so a fault in either direction
 * shows.
 */
#include <cmath>
#include <limits>

#include "CalendarTest.h"
#include "calendar/JulianDay.h"

using namespace calendar;
using namespace calendartest;
using namespace std::chrono;

namespace {

// Julian day of a proleptic Gregorian date by the standard calendar: 1 January 1970 began at
// Julian day 2440587.5.
long double StandardJulianDay(sys_days d) { return d.time_since_epoch().count() + 2440587.5L; }

// Runs f and returns the message of the EConvertError it throws. The text for a normal return
// matches none of the expected messages, so a missing exception fails the comparison; exceptions
// of other types pass through to the test framework.
template <typename F>
std::string ErrorOf(F f) {
  try {
    f();
  } catch (const EConvertError& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace

class JulianDays : public CalendarTest {};

TEST_F(JulianDays, KnownValuesAndConstants) {
  EXPECT_EQ(JulianDayOfGregorianDate(2000, 1, 1), 2451544.5L);
  EXPECT_EQ(JulianDayOfGregorianDate(1582, 10, 15), 2299160.5L);
  EXPECT_EQ(JulianDayOfJulianCalendarDate(1582, 10, 4), 2299159.5L);
  EXPECT_EQ(JulianDayOfJulianCalendarDate(1, 1, 1), 1721423.5L);
  EXPECT_EQ(DateTimeOfCalendarDate(2000, 1, 1), 36526.0);
  EXPECT_EQ(DateTimeOfCalendarDate(1899, 12, 30), 0.0);
  EXPECT_EQ(DateTimeOfCalendarDate(2000, 1, 1), Epoch2000);
  EXPECT_EQ(DateTimeOfCalendarDate(1999, 1, 1), Epoch1999);
  // The offset is the Julian day of date-time 0: 2451544.5 - 36526 = 2415018.5, midnight of 30
  // December 1899.
  EXPECT_EQ(JDOffset, 2451544.5L - core::EncodeDate(2000, 1, 1));
  EXPECT_EQ(JulianDayOfDateTime(36526.25), 2451544.75L);
  // A whole Julian day is noon, hence the .5 in the date-time value.
  EXPECT_EQ(DateTimeOfJulianDay(2451545.0L), 36526.5);
  EXPECT_EQ(CalendarDateOfJulianDay(2451544.5L), (TCalendarDate{2000, 1, 1}));
  EXPECT_EQ(CalendarDateOfJulianDay(2451545.4L), (TCalendarDate{2000, 1, 1}));  // the time is dropped
  // Years are counted with a year 0, so 4713 BC is -4712.
  EXPECT_EQ(CalendarDateOfJulianDay(0.0L), (TCalendarDate{-4712, 1, 1}));
}

TEST_F(JulianDays, TheChangeOf1582) {
  EXPECT_EQ(CalendarDateOfJulianDay(2299159.5L), (TCalendarDate{1582, 10, 4}));
  EXPECT_EQ(CalendarDateOfJulianDay(2299160.5L), (TCalendarDate{1582, 10, 15}));
  // 4 and 15 October 1582 are consecutive days, although ten day numbers lie between them.
  EXPECT_EQ(JulianDayOfCalendarDate(1582, 10, 15) - JulianDayOfCalendarDate(1582, 10, 4), 1.0L);
  for (int d = 5; d <= 14; ++d)
    EXPECT_EQ(ErrorOf([&] { JulianDayOfCalendarDate(1582, 10, d); }), "Date invalid due to calendar change") << d;
  // 29 February 1700 existed in the Julian calendar only.
  EXPECT_EQ(ErrorOf([] { JulianDayOfCalendarDate(1700, 2, 29); }), "Invalid day");
  EXPECT_EQ(JulianDayOfCalendarDate(1500, 2, 29) + 1, JulianDayOfCalendarDate(1500, 3, 1));
}

TEST_F(JulianDays, TheChangeOf1752) {
  // The change value is the Julian day of the first Gregorian date, here 14 September 1752; the
  // day before it is 2 September.
  const long double change = CalendarChangeDate1752;
  EXPECT_EQ(JulianDayWithChange(1752, 9, 14, change) - JulianDayWithChange(1752, 9, 2, change), 1.0L);
  EXPECT_EQ(CalendarDateOfJulianDayWithChange(change - 1, change), (TCalendarDate{1752, 9, 2}));
  EXPECT_EQ(CalendarDateOfJulianDayWithChange(change, change), (TCalendarDate{1752, 9, 14}));
  for (int d = 3; d <= 13; ++d)
    EXPECT_EQ(ErrorOf([&] { JulianDayWithChange(1752, 9, d, change); }), "Date invalid due to calendar change");
  // 1700 was a leap year in Britain.
  EXPECT_EQ(JulianDayWithChange(1700, 3, 1, change) - JulianDayWithChange(1700, 2, 29, change), 1.0L);
}

TEST_F(JulianDays, RefusedInputsWithTheirMessages) {
  struct Case { int y, m, d; bool gregorian; const char* message; };
  // Years outside 1 to 9999 are refused. The flag picks the routine: 29 February 1900 is refused
  // as a Gregorian date, but the Julian calendar has that day, as the check after the loop shows.
  const Case cases[] = {
      {0, 1, 1, true, "Invalid year"},    {10000, 1, 1, false, "Invalid year"},
      {2000, 13, 1, true, "Invalid month"}, {2000, 0, 1, false, "Invalid month"},
      {2001, 4, 31, true, "Invalid day"},  {2001, 4, 31, false, "Invalid day"},
      {2001, 1, 0, true, "Invalid day"},   {1900, 2, 29, true, "Invalid day"},
  };
  for (const Case& c : cases) {
    const std::string got = ErrorOf([&] {
      c.gregorian ? JulianDayOfGregorianDate(c.y, c.m, c.d) : JulianDayOfJulianCalendarDate(c.y, c.m, c.d);
    });
    EXPECT_EQ(got, c.message) << c.y << "-" << c.m << "-" << c.d;
  }
  EXPECT_EQ(JulianDayOfJulianCalendarDate(1900, 3, 1) - JulianDayOfJulianCalendarDate(1900, 2, 29), 1.0L);
  EXPECT_EQ(ErrorOf([] { CalendarDateOfJulianDay(-0.5L); }), "Negative julian dates not supported");
  EXPECT_EQ(ErrorOf([] { GregorianDateOfJulianDay(-1); }), "Negative julian dates not supported");
  // NaN is not less than zero, so a test for negative values alone would let it through; it has
  // its own message, which infinity shares.
  EXPECT_EQ(ErrorOf([] { JulianCalendarDateOfJulianDay(std::numeric_limits<long double>::quiet_NaN()); }),
            "Invalid julian date");
  EXPECT_EQ(ErrorOf([] { CalendarDateOfDateTime(std::numeric_limits<double>::infinity()); }), "Invalid julian date");
}

// Every day the program's views reach, through the change date and against the standard calendar.
TEST_F(JulianDays, EveryDay1583To2150RoundTrips) {
  // The range begins after the change of 1582, so the switching routines must agree with the
  // purely Gregorian ones on each day.
  for (sys_days d = Days(1583, 1, 1); d <= Days(2150, 12, 31); d += days{1}) {
    const year_month_day ymd{d};
    const int y = static_cast<int>(ymd.year());
    const int m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    const int day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    const long double jd = JulianDayOfCalendarDate(y, m, day);
    ASSERT_EQ(jd, StandardJulianDay(d)) << y << "-" << m << "-" << day;
    ASSERT_EQ(JulianDayOfGregorianDate(y, m, day), jd);
    // Midnight plus 0.75 is 18:00 of the same date, so the time must not push the result into the
    // next day.
    ASSERT_EQ(CalendarDateOfJulianDay(jd + 0.75L), (TCalendarDate{y, m, day}));
    ASSERT_EQ(GregorianDateOfJulianDay(jd), (TCalendarDate{y, m, day}));
    ASSERT_EQ(DateTimeOfCalendarDate(y, m, day), core::EncodeDate(y, m, day));
  }
}

// The Gregorian routines hold for every year they accept, also before the calendar existed.
TEST_F(JulianDays, ProlepticGregorianDaysOfYears1To9999RoundTrip) {
  for (sys_days d = Days(1, 1, 1); d <= Days(9999, 12, 31); d += days{1}) {
    const year_month_day ymd{d};
    const TCalendarDate date{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                             static_cast<int>(static_cast<unsigned>(ymd.day()))};
    const long double jd = JulianDayOfGregorianDate(date.Year, date.Month, date.Day);
    ASSERT_EQ(jd, StandardJulianDay(d)) << date.Year << "-" << date.Month << "-" << date.Day;
    ASSERT_EQ(GregorianDateOfJulianDay(jd), date) << date.Year << "-" << date.Month << "-" << date.Day;
  }
}

TEST_F(JulianDays, EveryJulianCalendarDayOfYears1To1582RoundTrips) {
  // Goes up by one for each valid date, independently of the routine under test, so a skipped or
  // repeated day shows at once.
  long double expected = JulianDayOfJulianCalendarDate(1, 1, 1);
  for (int y = 1; y <= 1582; ++y) {
    for (int m = 1; m <= 12; ++m) {
      // Worked out here by the Julian rule, where every fourth year is leap, so the loop does not
      // lean on the code it checks.
      const int length = m == 2 ? (y % 4 == 0 ? 29 : 28) : (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31;
      for (int d = 1; d <= length; ++d) {
        if (y == 1582 && (m > 10 || (m == 10 && d > 4))) continue;  // the Gregorian calendar begins
        const long double jd = JulianDayOfJulianCalendarDate(y, m, d);
        ASSERT_EQ(jd, expected) << y << "-" << m << "-" << d;
        ASSERT_EQ(JulianDayOfCalendarDate(y, m, d), jd);
        ASSERT_EQ(JulianCalendarDateOfJulianDay(jd + 0.25L), (TCalendarDate{y, m, d}));
        ASSERT_EQ(CalendarDateOfJulianDay(jd), (TCalendarDate{y, m, d}));
        expected += 1;
      }
    }
  }
  // The last date counted is 4 October 1582, 2299159.5; one more gives 2299160.5, the first
  // Gregorian day.
  EXPECT_EQ(expected, CalendarChangeDate);
}

TEST_F(JulianDays, DisplayValues) {
  EXPECT_TRUE(DetectDateLibraryBehaviour());
  EXPECT_EQ(DetectDateLibraryBehaviour(), NegativeTimeAbsolute);
  EXPECT_EQ(ToDisplayDateTime(36526.75), 36526.75);
  EXPECT_EQ(ToDisplayDateTime(0.5), 0.5);
  // 28 December 1899, 18:00 of the count is written with the time as a positive fraction.
  EXPECT_EQ(ToDisplayDateTime(-1.25), -2.75);
  // A whole day has no time part, so nothing changes.
  EXPECT_EQ(ToDisplayDateTime(-2.0), -2.0);
  // Before the change the display shows the Julian-calendar date.
  const TDateTime julian = DateTimeOfCalendarDate(1500, 3, 1) + 0.5;
  const TDateTime shown = ToDisplayDateTime(julian);
  int y, m, d, h, n, s, z;
  core::DecodeDate(shown, y, m, d);
  core::DecodeTime(shown, h, n, s, z);
  EXPECT_EQ((TCalendarDate{y, m, d}), (TCalendarDate{1500, 3, 1}));
  EXPECT_EQ(h, 12);
}
