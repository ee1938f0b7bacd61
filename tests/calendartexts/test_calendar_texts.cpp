/*
 * Checks the texts shown to the user as QString: day and month names from the locale, dates of
 * astronomical events, the Jewish conversion message, and angles in degrees and minutes. The names
 * come from Qt's default locale, which is shared by the whole process, so a test that changes it
 * has to put it back. Names asked for with an index out of range are empty, while an event time
 * that is not a number reads "N/A".
 */
#include <QLocale>
#include <QString>
#include <cmath>

#include "calendar/CalendarTest.h"
#include "calendar/JulianDay.h"
#include "calendartexts/AngleTexts.h"
#include "calendartexts/JewishConversionText.h"
#include "calendartexts/LocaleTexts.h"

using namespace calendar;
using namespace calendartest;

// GoogleTest finds this overload through the argument's type, so it must stand in QString's own
// namespace, the global one. It makes a failed comparison print readable text.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class CalendarTexts : public CalendarTest {};

TEST_F(CalendarTexts, LocaleNamesInEnglish) {
  // The names expected below are English; under another default locale each of them would fail, so
  // the test stops here instead.
  ASSERT_EQ(QLocale().language(), QLocale::English);
  EXPECT_EQ(LongDayNameSunFirst(0), QStringLiteral("Sunday"));
  // The two families number the week differently: Sunday is 0 when counted Sunday first and 6 when
  // counted Monday first. Index 3 is therefore Wednesday in one and Thursday in the other.
  EXPECT_EQ(LongDayNameMonFirst(6), QStringLiteral("Sunday"));
  EXPECT_EQ(LongDayNameMonFirst(0), QStringLiteral("Monday"));
  EXPECT_EQ(LongDayNameSunFirst(6), QStringLiteral("Saturday"));
  EXPECT_EQ(ShortDayNameSunFirst(3), QStringLiteral("Wed"));
  EXPECT_EQ(ShortDayNameMonFirst(3), QStringLiteral("Thu"));
  const char* const twoLetters[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
  for (int w = 0; w < 7; ++w) EXPECT_EQ(DayNameTwoLetters(w), QString::fromLatin1(twoLetters[w]));
  EXPECT_EQ(LongMonthName(1), QStringLiteral("January"));
  EXPECT_EQ(LongMonthName(9), QStringLiteral("September"));
  EXPECT_EQ(ShortMonthName(12), QStringLiteral("Dec"));
  EXPECT_EQ(LongMonthName(12, 3), QStringLiteral("Dec"));
  // Weekdays run from 0 to 6 but months from 1 to 12, so 0 is a valid weekday and an invalid
  // month.
  for (int bad : {-1, 7}) {
    EXPECT_TRUE(LongDayNameSunFirst(bad).isEmpty());
    EXPECT_TRUE(ShortDayNameMonFirst(bad).isEmpty());
    EXPECT_TRUE(DayNameTwoLetters(bad).isEmpty());
  }
  EXPECT_TRUE(LongMonthName(0).isEmpty());
  EXPECT_TRUE(ShortMonthName(13).isEmpty());
}

TEST_F(CalendarTexts, NamesFollowTheLocale) {
  // A default-constructed QLocale takes the current default, which is kept here to be restored.
  const QLocale english;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const QString march = LongMonthName(3);
  const QString sunday = LongDayNameSunFirst(0);
  // The German names are already held in variables, so the default can go back before anything is
  // checked. The last check then shows that the names follow this second change too.
  QLocale::setDefault(english);
  EXPECT_EQ(march, QStringLiteral("M\u00e4rz"));
  EXPECT_EQ(sunday, QStringLiteral("Sonntag"));
  EXPECT_EQ(LongMonthName(3), QStringLiteral("March"));
}

// A TDateTime counts days from 30 December 1899, with the time of day as the fraction. Below zero
// the line simply continues: -1.25 is day -2 plus 0.75, so 28 December at 18:00.
TEST_F(CalendarTexts, AstronomicalEventTexts) {
  const TDateTime event = DateTimeOfCalendarDate(2006, 9, 22) + (11 * 60 + 40) / 1440.0;
  EXPECT_EQ(FormatAstroDateTime(true, event), QStringLiteral("Friday, 22 September 2006 at 11:40"));
  EXPECT_EQ(FormatAstroDateTime(false, event), QStringLiteral("Friday, 22 September 2006 at 11:40 am"));
  EXPECT_EQ(FormatAstroDateTime(false, DateTimeOfCalendarDate(2006, 9, 22)),
            QStringLiteral("Friday, 22 September 2006 at 12:00 am"));
  EXPECT_EQ(FormatAstroDateTime(false, DateTimeOfCalendarDate(2006, 9, 22) + 0.75),
            QStringLiteral("Friday, 22 September 2006 at 6:00 pm"));
  // Before 30 December 1899, and before the calendar change (a Julian-calendar date).
  EXPECT_EQ(FormatAstroDateTime(true, -1.25), QStringLiteral("Thursday, 28 December 1899 at 18:00"));
  // Only the end of the text is compared, so the weekday of this date is left unchecked.
  EXPECT_TRUE(FormatAstroDateTime(true, DateTimeOfCalendarDate(1582, 10, 4) + 0.5)
                  .endsWith(QStringLiteral(", 4 October 1582 at 12:00")));
  EXPECT_EQ(FormatAstroDateTime(true, event, 6), QStringLiteral("Friday"));
  EXPECT_EQ(FormatAstroDateTime(false, std::nan("")), QStringLiteral("N/A"));
}

// The message separates its lines with a bare carriage return, and the comparisons depend on it.
TEST_F(CalendarTexts, JewishConversionMessage) {
  EXPECT_EQ(JewishConversionMessage(kGregorianMode, 2008, 9, 30),
            QStringLiteral("Christian to Jewish Calendar Conversion.\r\r"
                           "Tuesday, 30 September 2008\r\r"
                           "Day: 1\rMonth: Tishri\rYear: 5769\r\r"
                           "Roman Year: MMVIII\r\r"
                           "Days Gone: 274, Days Left: 92\r"
                           "Star Sign: Libra"));
  // The Jewish year 5768 is a leap year with two months of Adar, hence "Adar 2"; 5766 in the cases
  // below has one, named plainly "Adar". Days gone include the day itself: 31 + 29 + 19 = 79, and
  // 366 - 79 leaves 287.
  const QString adar2 = JewishConversionMessage(kGregorianMode, 2008, 3, 19);
  EXPECT_TRUE(adar2.contains(QStringLiteral("\rDay: 12\rMonth: Adar 2\rYear: 5768\r"))) << adar2.toStdString();
  EXPECT_TRUE(adar2.contains(QStringLiteral("Days Gone: 79, Days Left: 287\rStar Sign: Pisces"))) << adar2.toStdString();
  struct Case {
    int year, month, day;
    const char* jewish;
  };
  // 29 September 2008 is the last day of 5768; the day after it, in the full message above, is 1
  // Tishri 5769.
  const Case cases[] = {{2000, 1, 1, "Day: 23\rMonth: Tevet\rYear: 5760"},
                        {2008, 9, 29, "Day: 29\rMonth: Elul\rYear: 5768"},
                        {2006, 3, 23, "Day: 23\rMonth: Adar\rYear: 5766"}};
  for (const Case& c : cases)
    EXPECT_TRUE(JewishConversionMessage(kGregorianMode, c.year, c.month, c.day).contains(QString::fromLatin1(c.jewish)))
        << c.year << '-' << c.month << '-' << c.day;
}

TEST_F(CalendarTexts, DegreesAndTwoDigitMinutes) {
  struct Case {
    long double angle;
    const char16_t* text;
  };
  // Degrees and minutes are formed separately. For 12 - 1e-9 the whole degrees are 11 and the
  // rest, 59.99999994 minutes, reads as 60. For -45.1 the remaining 0.1 degree gives 6 minutes,
  // padded to 06.
  const Case cases[] = {
      {51.5L, u"51°30'"},
      {-0.25L, u"-0°15'"},  // the minus sign the whole degrees cannot carry
      {-12.75L, u"-12°45'"},
      {0.0L, u"0°00'"},
      {5.0L / 60.0L, u"0°05'"},
      {10.5L - 1e-9L, u"10°30'"},    // a hair below a whole minute reads as that minute
      {12.0L - 1e-9L, u"11°60'"},    // ... and is not carried into the degrees
      {-45.1L, u"-45°06'"},
  };
  for (const Case& c : cases) {
    QString text;
    DegMinText(text, c.angle);
    EXPECT_EQ(text, QString::fromUtf16(c.text)) << double(c.angle);
  }
}
