/*
 * Checks the text that core::FormatDateTime, Str and Format make from dates, numbers and argument
 * lists. Most tests walk a table of inputs and exact expected texts, so a change in padding,
 * rounding or a locale name shows as a failing row. Values that do not suit a table, such as NaN,
 * dates out of range and refused arguments, are asserted one by one. The expected dates rest on
 * day-month-year order and English names, with "Sept" as the short form of September.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/DateTimeBase.h"
#include "core/DelphiFormat.h"

using core::EConvertError;
using core::EncodeDate;
using core::EncodeTime;
using core::Format;
using core::FormatDateTime;
using core::Str;

namespace {

// Friday 22 September 2006 at the given time.
core::TDateTime Sep22(int h, int n, int s = 0, int z = 0) {
  // A TDateTime counts days, with the time as a fraction: noon on this date is 38982.5. Adding the
  // two parts works because the date is positive; before day 0 the fraction counts away from zero
  // and would have to be subtracted.
  return EncodeDate(2006, 9, 22) + EncodeTime(h, n, s, z);
}

}  // namespace

TEST(FormatDateTime, PatternLetters) {
  struct Case { const char16_t* pattern; core::TDateTime value; const char16_t* expected; };
  // Two rows need arithmetic. In -1.25 the whole part -1 is 29 December 1899 and .25 of a day is
  // 06:00. The fraction 0.9999999999 is about 8.6 microseconds short of midnight, so rounding to
  // milliseconds must happen before the date is split off, or the 22nd would appear with a time of
  // 00:00.
  const Case cases[] = {
      {u"dddd, d mmmm yyyy", Sep22(11, 40), u"Friday, 22 September 2006"},
      {u"dddd, dd mmmm yyyy", EncodeDate(2007, 1, 7), u"Sunday, 07 January 2007"},
      {u"d/m/yy", Sep22(0, 0), u"22/9/06"},
      {u"ddd dd mmm yyyy", Sep22(0, 0), u"Fri 22 Sept 2006"},
      {u"ddmmyy_hhnnss", Sep22(11, 40, 5), u"220906_114005"},
      {u"hh:nn:ss.zzz", Sep22(9, 4, 5, 7), u"09:04:05.007"},
      {u"h:n:s.z", Sep22(9, 4, 5, 7), u"9:4:5.7"},
      {u"yyyy", EncodeDate(33, 3, 1), u"0033"},
      {u"yy", EncodeDate(2000, 3, 1), u"00"},
      // m and mm right after an hour field are minutes, anywhere else the month.
      {u"hh:mm:ss", Sep22(17, 5, 9), u"17:05:09"},
      {u"mm/yyyy hh:mm", Sep22(17, 5), u"09/2006 17:05"},
      {u"h m", Sep22(17, 5), u"17 5"},
      // 12-hour markers, in the case the pattern writes them.
      {u"h:mm am/pm", Sep22(17, 5), u"5:05 pm"},
      {u"h:nn am/pm", Sep22(0, 10), u"12:10 am"},
      {u"h:nn am/pm", Sep22(12, 0), u"12:00 pm"},
      {u"h:nn:ss AM/PM", Sep22(11, 59, 59), u"11:59:59 AM"},
      {u"hh:nn a/p", Sep22(23, 1), u"11:01 p"},
      {u"h Am/pM", Sep22(13, 0), u"1 pM"},
      {u"h ampm", Sep22(9, 0), u"9 am"},
      // Only the next 'a' before another hour field decides; an 'a' that is not a marker keeps 24 hours.
      {u"h hh am/pm", Sep22(17, 5), u"17 05 pm"},
      {u"h a", Sep22(17, 5), u"17 a"},
      // Quoted text is copied as it is, also letters that would be fields.
      {u"'Today is' dddd", Sep22(0, 0), u"Today is Friday"},
      {u"\"at\" h 'o''clock'", Sep22(15, 0), u"at 15 oclock"},
      {u"hh 'am/pm'", Sep22(15, 0), u"15 am/pm"},
      {u"c", Sep22(0, 0), u"22/09/2006"},
      {u"c", Sep22(11, 40, 5), u"22/09/2006 11:40:05"},
      {u"", Sep22(11, 40, 5), u"22/09/2006 11:40:05"},
      {u"ddddd", Sep22(11, 40), u"22/09/2006"},
      {u"dddddd", Sep22(11, 40), u"22 September 2006"},
      {u"t|tt", Sep22(8, 7, 6), u"08:07|08:07:06"},
      // Before 30 December 1899 the time of day is the fraction's absolute value.
      {u"dd/mm/yyyy hh:nn", -1.25, u"29/12/1899 06:00"},
      {u"dd/mm/yyyy hh:nn", 0.5, u"30/12/1899 12:00"},
      // A time that rounds up to the next millisecond past midnight carries into the date.
      {u"dd hh:nn:ss.zzz", EncodeDate(2006, 9, 22) + 0.9999999999, u"23 00:00:00.000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDateTime(QStringView(c.pattern), c.value), QString::fromUtf16(c.expected))
        << QString::fromUtf16(c.pattern).toStdString();
  }
}

TEST(FormatDateTime, NoDateGivesNA) {
  // The last two values are the first whole days outside the range: 2958466 follows 31/12/9999,
  // and -693594 precedes 01/01/0001.
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300,
                     2958466.0, -693594.0})
    EXPECT_EQ(FormatDateTime(u"dd/mm/yyyy hh:nn", bad), QStringLiteral("N/A")) << bad;
  // Half a day past the last whole day number is still noon on that day, so the upper limit must
  // not be tested as value > 2958465.
  EXPECT_EQ(FormatDateTime(u"dd/mm/yyyy", 2958465.5), QStringLiteral("31/12/9999"));
  // The lower end mirrors this: the whole part -693593 is the first day and .5 is its noon.
  EXPECT_EQ(FormatDateTime(u"dd/mm/yyyy hh:nn", -693593.5), QStringLiteral("01/01/0001 12:00"));
}

// One second past midnight is enough to bring the time back, and then all of its fields are
// written.
TEST(FormatDateTime, DateTimeToStrLeavesTheTimeOffAtMidnight) {
  EXPECT_EQ(core::DateTimeToStr(EncodeDate(2006, 9, 22)), QStringLiteral("22/09/2006"));
  EXPECT_EQ(core::DateTimeToStr(Sep22(0, 0, 1)), QStringLiteral("22/09/2006 00:00:01"));
  EXPECT_EQ(core::DateTimeToStr(Sep22(23, 59, 59)), QStringLiteral("22/09/2006 23:59:59"));
}

// Days count from Sunday as 1 and months from January as 1; true asks for the long name. A number
// outside the range gives an empty string.
TEST(FormatDateTime, LocaleNamesByNumber) {
  EXPECT_EQ(core::LocaleDayName(1, true), QStringLiteral("Sunday"));
  EXPECT_EQ(core::LocaleDayName(2, false), QStringLiteral("Mon"));
  EXPECT_EQ(core::LocaleDayName(7, true), QStringLiteral("Saturday"));
  EXPECT_EQ(core::LocaleMonthName(12, true), QStringLiteral("December"));
  EXPECT_EQ(core::LocaleMonthName(1, false), QStringLiteral("Jan"));
  EXPECT_TRUE(core::LocaleDayName(0, true).isEmpty());
  EXPECT_TRUE(core::LocaleMonthName(13, true).isEmpty());
}

TEST(Str, FixedDecimalsRightAligned) {
  struct Case { double x; int width, decimals; const char* expected; };
  // The width is a minimum: 180.0 takes five characters in a width of 3 and is not cut. A negative
  // number of decimals counts as none. 1.005 is stored slightly below its decimal value, so it
  // gives 1.00, and a negative value that rounds to zero loses its sign.
  const Case cases[] = {
      {3.14159, 3, 1, "3.1"},
      {180.0, 3, 1, "180.0"},
      {5, 8, 2, "    5.00"},
      {123456.789, 3, 1, "123456.8"},
      {-12.345678, 3, 2, "-12.35"},
      // Halves of the decimal digits round away from zero ...
      {2.5, 0, 0, "3"},
      {-2.5, 0, 0, "-3"},
      {0.125, 0, 2, "0.13"},
      {0.05, 0, 1, "0.1"},
      {99.95, 0, 1, "100.0"},
      // ... but a value just below a half in binary stays below.
      {1.005, 0, 2, "1.00"},
      {0.004, 0, 2, "0.00"},
      {-0.001, 6, 2, "  0.00"},
      {0.0, 0, 3, "0.000"},
      {1e20, 0, 0, "100000000000000000000"},
      {7.0, 0, -1, "7"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Str(c.x, c.width, c.decimals), QString::fromLatin1(c.expected)) << c.x << ":" << c.width << ":" << c.decimals;
  EXPECT_EQ(Str(std::numeric_limits<double>::quiet_NaN(), 0, 2), QStringLiteral("NAN"));
  // Padding applies to the special names too: -INF is filled to six characters.
  EXPECT_EQ(Str(-std::numeric_limits<double>::infinity(), 6, 2), QStringLiteral("  -INF"));
}

TEST(Format, Specifiers) {
  // An initializer_list only points at its elements. Their arrays live as long as the table
  // because the rows are brace-initialised in place.
  struct Case { const char* format; std::initializer_list<core::FormatArg> args; const char* expected; };
  // For %d the precision is a least number of digits without the sign, so -5 with .3 gives -005.
  // Each * takes an argument of its own before the value. An index moves the position: after %0:s
  // the next plain %s takes argument 1. %g keeps 15 significant digits by default and turns to an
  // exponent when the whole part needs more digits than the precision, as 999 with .2 does.
  const Case cases[] = {
      {"%12.0n", {1234567.0}, "   1,234,567"},
      {"%1.3n", {1234.5}, "1,234.500"},
      {"%n", {-1234567.891}, "-1,234,567.89"},
      {"%n", {999.999}, "1,000.00"},
      {"%.0n", {123.0}, "123"},
      {"%8.2f", {3.14159}, "    3.14"},
      {"%5.2f", {-0.5}, "-0.50"},
      {"%f", {2}, "2.00"},
      {"%3.4f %s", {1.5, "km"}, "1.5000 km"},
      {"%.1f", {0.25}, "0.3"},
      {"%1.2d", {5}, "05"},
      {"%2.2d", {42}, "42"},
      {"%3d", {5}, "  5"},
      {"%.3d", {-5}, "-005"},
      {"%d", {-2147483648LL}, "-2147483648"},
      {"%s %d pt", {"Arial", 10}, "Arial 10 pt"},
      {"%-6s|", {"ab"}, "ab    |"},
      {"%.2s", {"abcdef"}, "ab"},
      {"%*d|%-*d|", {5, 42, 3, 7}, "   42|7  |"},
      {"%1:s %0:s %s", {"a", "b"}, "b a b"},
      {"100%% %s", {QString("done")}, "100% done"},
      {"%g", {0.5}, "0.5"},
      {"%g", {100.0}, "100"},
      {"%g", {1e20}, "1E20"},
      {"%g", {1.5e-7}, "1.5E-7"},
      {"%g", {0.00001}, "0.00001"},
      {"%g", {123456789012345.0}, "123456789012345"},
      {"%g", {1234567890123456.0}, "1.23456789012346E15"},
      {"%g", {-2.5}, "-2.5"},
      {"%g", {0.0}, "0"},
      {"%.3g", {3.14159}, "3.14"},
      {"%.2g", {999.0}, "1E3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Format(QString::fromLatin1(c.format), c.args), QString::fromLatin1(c.expected)) << c.format;
  EXPECT_EQ(Format(u"%3d\u00b0 %2.2d\u00b4", {51, 7}), QString::fromUtf16(u" 51\u00b0 07\u00b4"));
}

// The match of types is one-sided: %f takes the integer 2 in the table above, but %d refuses 1.5.
// An unknown letter and a % that ends the format are refused as well.
TEST(Format, RefusesMissingOrMismatchedArguments) {
  EXPECT_THROW(Format(u"%d", {1.5}), EConvertError);
  EXPECT_THROW(Format(u"%s", {3}), EConvertError);
  EXPECT_THROW(Format(u"%f", {"x"}), EConvertError);
  EXPECT_THROW(Format(u"%d %d", {1}), EConvertError);
  EXPECT_THROW(Format(u"%q", {1}), EConvertError);
  EXPECT_THROW(Format(u"abc %", {1}), EConvertError);
  try {
    Format(u"%d", {"x"});
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Format '%d' invalid or incompatible with argument");
  }
}
