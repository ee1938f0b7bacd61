/*
 * Checks the texts the calendar library makes from plain numbers: padded digits, Roman numerals,
 * am/pm suffixes, clock times and star signs. Fixed examples cover the borders and the input that
 * has no proper text, which yields an empty string or "N/A" depending on the function. For
 * numerals and star signs the test also builds the expected text by a second route and compares a
 * whole range against it. Some functions take a last argument that cuts the text to a number of
 * characters.
 */
#include "CalendarTest.h"
#include "calendar/ClockTexts.h"
#include "calendar/DaylightSaving.h"
#include "calendar/JulianDay.h"

using namespace calendar;
using namespace calendartest;

class Texts : public CalendarTest {};

TEST_F(Texts, TwoDigitText) {
  EXPECT_EQ(TwoDigitText(0), "00");
  EXPECT_EQ(TwoDigitText(9), "09");
  EXPECT_EQ(TwoDigitText(10), "10");
  // Two is a minimum width, not a limit: longer numbers keep their digits, and -5 already fills
  // two places with its sign.
  EXPECT_EQ(TwoDigitText(123), "123");
  EXPECT_EQ(TwoDigitText(-5), "-5");
}

TEST_F(Texts, RomanNumerals) {
  EXPECT_EQ(IntToRoman(1752), "MDCCLII");
  EXPECT_EQ(IntToRoman(1999), "MCMXCIX");
  EXPECT_EQ(IntToRoman(2006), "MMVI");
  EXPECT_EQ(IntToRoman(3999), "MMMCMXCIX");
  EXPECT_EQ(IntToRoman(0), "");
  EXPECT_EQ(IntToRoman(-7), "");
  // Beyond 3999 the thousands simply repeat.
  EXPECT_EQ(IntToRoman(4000), "MMMM");
  EXPECT_EQ(IntToRoman(4999), "MMMMCMXCIX");
  EXPECT_EQ(IntToRoman(12000), std::string(12, 'M'));
  // 2147483 thousands would need as many Ms; without a length argument the text ends at 255
  // characters.
  EXPECT_EQ(IntToRoman(2147483647), std::string(255, 'M'));
  // The second argument cuts the finished numeral, so MCMXCIX becomes MCM, which reads as another
  // number.
  EXPECT_EQ(IntToRoman(1999, 3), "MCM");
  // 1 to 3999 against the numerals written digit by digit.
  const char* const ones[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  const char* const tens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
  const char* const hundreds[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
  const char* const thousands[] = {"", "M", "MM", "MMM"};
  for (int n = 1; n <= 3999; ++n) {
    // Each decimal digit picks its own entry: 1994 gives M, CM, XC and IV, so MCMXCIV. The empty
    // entry at index 0 lets a zero digit add nothing.
    const std::string expected =
        std::string(thousands[n / 1000]) + hundreds[n / 100 % 10] + tens[n / 10 % 10] + ones[n % 10];
    ASSERT_EQ(IntToRoman(n), expected) << n;
  }
}

TEST_F(Texts, AmPmSuffix) {
  struct Case { int hour; const char* suffix; int twelveHour; };
  const Case cases[] = {{0, " am", 12}, {1, " am", 1}, {11, " am", 11}, {12, " pm", 12}, {13, " pm", 1}, {23, " pm", 11}};
  for (const Case& c : cases) {
    // AmPmSuffix rewrites the hour it is given (0 becomes 12, 13 becomes 1), so it works on a
    // copy, and the copy is reset before the 24-hour call, which must leave it alone.
    int hour = c.hour;
    EXPECT_EQ(AmPmSuffix(false, hour), c.suffix) << c.hour;
    EXPECT_EQ(hour, c.twelveHour) << c.hour;
    hour = c.hour;
    EXPECT_EQ(AmPmSuffix(true, hour), "");
    EXPECT_EQ(hour, c.hour);
  }
}

TEST_F(Texts, ClockTimesInBothForms) {
  struct Case { int hour, minute; const char* h24; const char* h12; };
  const Case cases[] = {
      {0, 0, "00:00", "12:00 am"},   {0, 10, "00:10", "12:10 am"},  {9, 5, "09:05", "9:05 am"},
      {12, 0, "12:00", "12:00 pm"},  {12, 59, "12:59", "12:59 pm"}, {17, 30, "17:30", "5:30 pm"},
      {23, 59, "23:59", "11:59 pm"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatClockTime(c.hour, c.minute, true), c.h24);
    EXPECT_EQ(FormatClockTime(c.hour, c.minute, false), c.h12);
    // The text form takes unpadded numbers here and padded ones in the next check; either way the
    // 24-hour text has a two-digit hour and the 12-hour text does not.
    EXPECT_EQ(FormatClockTimeText(std::to_string(c.hour), std::to_string(c.minute), true), c.h24);
    EXPECT_EQ(FormatClockTimeText(TwoDigitText(c.hour), TwoDigitText(c.minute), false), c.h12);
  }
  EXPECT_EQ(FormatClockTimeText(" 9", " 5", true), "09:05");
  // Hours that are no clock hours (the astronomy library's 88 for "no event") never fail.
  for (int hour : {24, 88, -1})
    for (bool clock24 : {true, false}) EXPECT_EQ(FormatClockTime(hour, 0, clock24), "N/A") << hour;
  EXPECT_EQ(FormatClockTime(10, 60, true), "N/A");
  EXPECT_EQ(FormatClockTimeText("88", "00", false), "N/A");
  EXPECT_EQ(FormatClockTimeText("", "00", true), "N/A");
  EXPECT_EQ(FormatClockTimeText("1x", "00", true), "N/A");
}

TEST_F(Texts, StarSigns) {
  // Day 80 is 21 March in a common year but 20 March in a leap year, which falls on either side of
  // the border between Pisces and Aries. Day 356 does the same for 22 and 21 December.
  EXPECT_EQ(StarSignOfDay(kGregorianMode, 2001, 80), "Aries");
  EXPECT_EQ(StarSignOfDay(kGregorianMode, 2008, 80), "Pisces");
  EXPECT_EQ(StarSignOfDay(kGregorianMode, 2001, 356), "Capricorn");
  EXPECT_EQ(StarSignOfDay(kGregorianMode, 2008, 356), "Sagittarius");
  EXPECT_EQ(StarSignOfDay(kGregorianMode, 2008, 366), "Capricorn");
  // Day 366 exists only in a leap year, so here it is out of range, like day 0.
  EXPECT_EQ(StarSignOfDay(kGregorianMode, 2001, 366), "");
  EXPECT_EQ(StarSignOfDay(kGregorianMode, 2001, 0), "");
  EXPECT_EQ(StarSignOfDay(kGregorianMode, 2001, 340, 2), "Sa");
  // Every day of a common and a leap year by the signs' calendar dates.
  struct Sign { int month, firstDay; const char* name; };
  // The order matters: the loop below keeps the last sign whose start is not after the date, so
  // the starts must ascend through the year.
  const Sign starts[] = {{1, 21, "Aquarius"}, {2, 20, "Pisces"},  {3, 21, "Aries"},     {4, 21, "Taurus"},
                         {5, 22, "Gemini"},   {6, 22, "Cancer"},  {7, 24, "Leo"},       {8, 24, "Virgo"},
                         {9, 24, "Libra"},    {10, 24, "Scorpio"}, {11, 23, "Sagittarius"}, {12, 22, "Capricorn"}};
  for (int year : {2001, 2008}) {
    const bool leap = year == 2008;
    for (int n = 1; n <= (leap ? 366 : 365); ++n) {
      const TDayMonth dm = DayOfYearToDate(leap, n);
      // 1 to 20 January come before the first start and match no entry, so they keep the sign that
      // began in December.
      std::string expected = "Capricorn";
      for (const Sign& s : starts)
        if (dm.Month > s.month || (dm.Month == s.month && dm.Day >= s.firstDay)) expected = s.name;
      ASSERT_EQ(StarSignOfDay(kGregorianMode, year, n), expected) << year << " day " << n;
    }
  }
  // The year's length follows the calendar mode.
  EXPECT_EQ(StarSignOfDay(kGregorianMode, 1700, 80), "Aries");
  // 1700 is a leap year in the Julian calendar but not in the Gregorian, so day 80 is 20 March
  // here and 21 March in the check above.
  EXPECT_EQ(StarSignOfDay(OldStyle(true), 1700, 80), "Pisces");
}
