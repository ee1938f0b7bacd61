// The mini calendars' months, cells, week numbers and headers for a few languages.
#include <QLocale>
#include <gtest/gtest.h>

#include "calendartexts/LocaleTexts.h"
#include "calendarview/MiniCalendars.h"

namespace {

using calendarview::MiniCalendarHeaders;
using calendarview::MiniCalendarsOf;

// Two small months beside a main month are checked for their titles, cells and week numbers, and
// their weekday headers for text and position. MiniCalendarsOf builds both months in one call,
// while MiniCalendarHeaders works separately from the first weekday and a language name. The texts
// also depend on Qt's default locale, which is shared by the whole process, so the fixture sets
// British English before each test and puts it back afterwards. The last test checks the language
// names that select the special header layouts.
class MiniCalendars : public ::testing::Test {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
  void TearDown() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
};

TEST_F(MiniCalendars, MonthsByMode) {
  struct Case {
    int month, year, mode;
    const char* first;
    const char* second;
  };
  // Mode 1 puts one month on each side of the main one, and mode 2 puts the next two after it.
  // Modes 0 and 4 give the same months as mode 2. December and January rows make the year roll
  // over in both directions.
  const Case cases[] = {
      {12, 2012, 1, "November 2012", "January 2013"},  {12, 2012, 2, "January 2013", "February 2013"},
      {11, 2012, 2, "December 2012", "January 2013"},  {1, 2013, 1, "December 2012", "February 2013"},
      {12, 2012, 0, "January 2013", "February 2013"},  {12, 2012, 4, "January 2013", "February 2013"},
  };
  for (const Case& c : cases) {
    const auto minis = MiniCalendarsOf(c.month, c.year, c.mode, false, QStringLiteral("English"), {});
    EXPECT_EQ(minis.Months[0].Title.toStdString(), c.first) << c.month << "/" << c.year << " mode " << c.mode;
    EXPECT_EQ(minis.Months[1].Title.toStdString(), c.second) << c.month << "/" << c.year << " mode " << c.mode;
  }
}

TEST_F(MiniCalendars, CellsAndWeekNumbers) {
  // January 2013 begins on a Tuesday: one December day leads a Monday-first grid, two a
  // Sunday-first one; the weekends are red, neighbouring days silver, nothing marks a chosen day.
  auto minis = MiniCalendarsOf(12, 2012, 2, false, QStringLiteral("English"), {});
  const calendarview::TMiniMonth& january = minis.Months[0];
  // Grid cells count from 1, while Weeks counts from 0. With 31 December in cell 1, day d of
  // January is in cell d + 1, so the 31st is in cell 32 and 1 February in cell 33.
  EXPECT_EQ(january.Grid[1].Text, "31");
  EXPECT_EQ(january.Grid[1].Colour, calendar::kCellSilver);
  EXPECT_EQ(january.Grid[2].Text, "1");
  EXPECT_EQ(january.Grid[2].Colour, calendar::kCellBlack);
  EXPECT_EQ(january.Grid[6].Colour, calendar::kCellRed);   // Saturday 5th
  EXPECT_EQ(january.Grid[7].Colour, calendar::kCellRed);   // Sunday 6th
  EXPECT_EQ(january.Grid[33].Text, "1");                   // 1 February
  // Cell 42 is Sunday 10 February: silver for a neighbouring month wins over weekend red.
  EXPECT_EQ(january.Grid[42].Colour, calendar::kCellSilver);
  EXPECT_TRUE(january.Grid[10].MonthName.empty());
  EXPECT_EQ(january.Weeks[0].toStdString(), "1");
  EXPECT_EQ(january.Weeks[5].toStdString(), "6");

  // Sunday first moves everything one cell on, so cell 1 is 30 December. Week numbers are left
  // empty in both months in this layout.
  minis = MiniCalendarsOf(12, 2012, 2, true, QStringLiteral("English"), {});
  EXPECT_EQ(minis.Months[0].Grid[2].Text, "31");
  EXPECT_EQ(minis.Months[0].Grid[3].Text, "1");
  EXPECT_EQ(minis.Months[0].Grid[1].Colour, calendar::kCellSilver);
  for (const auto& mini : minis.Months)
    for (const QString& week : mini.Weeks) EXPECT_TRUE(week.isEmpty());
}

TEST_F(MiniCalendars, HeadersAndTheirPlaces) {
  // English, Monday first: the narrow Wednesday column gets one letter.
  auto headers = MiniCalendarHeaders(false, QStringLiteral("English"));
  EXPECT_EQ(headers.Texts, (std::array<QString, 7>{"Mo", "Tu", "W", "Th", "Fr", "Sa", "Su"}));
  EXPECT_EQ(headers.FirstLeft, 4);
  EXPECT_FALSE(headers.SecondLeft.has_value());
  headers = MiniCalendarHeaders(true, QStringLiteral("English"));
  // Monday is cut to one letter too in this order, and the row starts at 2 instead of 4.
  EXPECT_EQ(headers.Texts, (std::array<QString, 7>{"Su", "M", "Tu", "W", "Th", "Fr", "Sa"}));
  EXPECT_EQ(headers.FirstLeft, 2);

  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  headers = MiniCalendarHeaders(false, QStringLiteral("French"));
  // The expected text is taken from Qt's own day name, so the check holds whatever abbreviation
  // its locale data has. French adds a space after the two letters and gives a second position.
  EXPECT_EQ(headers.Texts[0], QLocale().dayName(1, QLocale::ShortFormat).left(2) + u' ');
  EXPECT_EQ(headers.FirstLeft, 4);
  EXPECT_EQ(headers.SecondLeft, 20);
  // The default locale is still French here. Only the language name and the first weekday change,
  // yet the trailing space goes, so that choice does not depend on the locale alone.
  headers = MiniCalendarHeaders(true, QStringLiteral("FYRO Macedonian"));
  EXPECT_EQ(headers.SecondLeft, 18);
  EXPECT_FALSE(headers.Texts[0].endsWith(u' '));

  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  headers = MiniCalendarHeaders(true, QStringLiteral("Polish"));
  // Qt's day 7 is Sunday, the first column in this order.
  EXPECT_EQ(headers.Texts[0], QLocale().dayName(7, QLocale::ShortFormat).left(2));
  EXPECT_EQ(headers.FirstLeft, 1);
  EXPECT_FALSE(headers.SecondLeft.has_value());
  EXPECT_EQ(MiniCalendarHeaders(false, QStringLiteral("Sami")).FirstLeft, 1);
}

TEST_F(MiniCalendars, WindowsLanguageNames) {
  // These exact strings matter: MiniCalendarHeaders is given the same "FYRO Macedonian" and "Sami"
  // above, and a different spelling would not match them.
  EXPECT_EQ(calendar::WindowsEnglishLanguageName(QLocale::Macedonian), QStringLiteral("FYRO Macedonian"));
  EXPECT_EQ(calendar::WindowsEnglishLanguageName(QLocale::NorthernSami), QStringLiteral("Sami"));
  EXPECT_EQ(calendar::WindowsEnglishLanguageName(QLocale::French), QStringLiteral("French"));
  EXPECT_EQ(calendar::WindowsEnglishLanguageName(QLocale::Belarusian), QStringLiteral("Belarusian"));
}

}  // namespace
