// The Moon's age and the coming phase, over a scripted library with the phases of early 2026.
#include <gtest/gtest.h>

#include "FakeSkyLibrary.h"
#include "skytexts/MoonTexts.h"

namespace {

using namespace skytexts;
using skytest::FakeSkyLibrary;
using skytest::Phases;

// Phases in standard time: 0 new moon, 1 first quarter, 2 full moon, 3 last quarter.
class MoonTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    lib.phases[{2026, 1}] =
        Phases({{3, 2, 10, 3}, {10, 3, 15, 48}, {18, 0, 19, 52}, {26, 1, 4, 47}}, {1, 2, 2026}, {1, 2, 22, 9});
    lib.phases[{2026, 2}] =
        Phases({{1, 2, 22, 9}, {9, 3, 12, 43}, {17, 0, 12, 1}, {24, 1, 12, 27}}, {3, 3, 2026}, {3, 2, 11, 38});
    lib.phases[{2026, 3}] =
        Phases({{3, 2, 11, 38}, {11, 3, 9, 38}, {19, 0, 1, 23}, {25, 1, 19, 17}}, {2, 4, 2026}, {2, 2, 2, 12});
    lib.phases[{2026, 7}] = Phases({{10, 3, 0, 0}, {15, 0, 23, 30}, {20, 2, 14, 5}}, {1, 8, 2026}, {1, 3, 9, 0});
    lib.phases[{2026, 12}] =
        Phases({{1, 3, 6, 9}, {9, 0, 0, 52}, {17, 1, 5, 43}, {24, 2, 1, 28}}, {3, 1, 2027}, {3, 3, 10, 3});
    home.DaylightType = 0;
    home.DSTStartDay = 88;  // 29 March 2026
    home.DSTEndDay = 298;   // 25 October 2026
    home.Clock24Hour = true;
  }
  static TClockMoment At(int day, int month, int year, int hour, int minute, int second = 0) {
    return {{day, month, year}, hour, minute, second};
  }

  FakeSkyLibrary lib;
  THomeSky home;
};

TEST_F(MoonTexts, AgeAroundANewMoon) {
  const struct {
    TClockMoment now;
    bool summer;
    const char* text;
  } cases[] = {
      {At(19, 3, 2026, 1, 22, 30), false, "Age of Moon: 29 days 13 hours 21 mins "},  // since 17 February 12:01
      {At(19, 3, 2026, 1, 23, 30), false, "Age of Moon: 0 days 0 hours 0 mins "},
      {At(20, 3, 2026, 2, 24, 30), false, "Age of Moon: 1 day 1 hour 1 min "},
      {At(5, 1, 2026, 12, 0, 30), false, "Age of Moon: 16 days 10 hours 17 mins "},  // since 20 December
      // On the clock of daylight saving the new moon of 01:23 standard time was at 02:23.
      {At(29, 3, 2026, 12, 0, 30), true, "Age of Moon: 10 days 9 hours 37 mins "},
  };
  lib.phases[{2025, 11}] = Phases({{20, 0, 6, 47}}, {1, 12, 2025}, {4, 2, 23, 14});
  lib.phases[{2025, 12}] = Phases({{4, 2, 23, 14}, {20, 0, 1, 43}}, {3, 1, 2026}, {3, 2, 10, 3});
  for (const auto& c : cases) {
    home.DSTActive = c.summer;
    EXPECT_EQ(MoonAgeText(MoonAge(lib, home, 0, c.now)), QString::fromLatin1(c.text))
        << c.now.Date.Day << "/" << c.now.Date.Month << " " << c.now.Hour << ":" << c.now.Minute;
  }
}

TEST_F(MoonTexts, NextPhaseAroundANewMoon) {
  const struct {
    TClockMoment now;
    bool compact;
    bool clock24;
    const char* text;
    const char* current;
  } cases[] = {
      {At(19, 3, 2026, 1, 22), false, true, "Next Phase - New Moon:  Thu,  19  Mar  at  01:23", "Last Quarter"},
      // The phase's own minute counts as passed.
      {At(19, 3, 2026, 1, 23), false, true, "Next Phase - First Quarter:  Wed,  25  Mar  at  19:17", "New Moon"},
      {At(19, 3, 2026, 1, 22), true, true, "Next Phase - New Moon: Thu, 19 Mar at 01:23", "Last Quarter"},
      {At(19, 3, 2026, 1, 22), false, false, "Next Phase - New Moon:  Thu,  19  Mar  at  1:23 am", "Last Quarter"},
      {At(5, 3, 2026, 12, 0), false, false, "Next Phase - Last Quarter:  Wed,  11  Mar  at  9:38 am", "Full Moon"},
      {At(20, 3, 2026, 8, 0), true, false, "Next Phase - First Quarter: Wed, 25 Mar at 7:17 pm", "New Moon"},
      // After the month's last phase: the first of the next month, on the clock of daylight saving.
      {At(27, 3, 2026, 12, 0), false, true, "Next Phase - Full Moon:  Thu  2  Apr  at  03:12", "First Quarter"},
      {At(27, 3, 2026, 12, 0), true, true, "Next Phase - Full Moon: Thu, 2 Apr at 03:12", "First Quarter"},
      // December's last phase passed: January of the next year, its weekday from that year.
      {At(28, 12, 2026, 9, 0), false, true, "Next Phase - Last Quarter:  Sun  3  Jan  at  10:03", "Full Moon"},
  };
  for (const auto& c : cases) {
    home.Clock24Hour = c.clock24;
    home.DSTActive = false;
    const TNextPhase next = NextMoonPhasesText(lib, home, 0, c.compact, c.now);
    EXPECT_TRUE(next.Found);
    EXPECT_EQ(next.Text, QString::fromLatin1(c.text)) << c.now.Date.Day << "/" << c.now.Date.Month;
    EXPECT_EQ(next.CurrentPhaseName, QString::fromLatin1(c.current));
  }
}

TEST_F(MoonTexts, DaylightSavingMovesThePhaseAndTheMomentItIsComparedWith) {
  home.DSTActive = true;
  // 23:30 standard time on 15 July is 00:30 of the 16th on the clock.
  EXPECT_EQ(NextMoonPhasesText(lib, home, 0, false, At(12, 7, 2026, 12, 0)).Text,
            QStringLiteral("Next Phase - New Moon:  Thu,  16  Jul  at  00:30"));
  // The full moon of 14:05 standard time is at 15:05 on the clock: still to come at 14:05 and
  // at 15:04, passed at 15:05.
  EXPECT_EQ(NextMoonPhasesText(lib, home, 0, true, At(20, 7, 2026, 14, 5)).Text,
            QStringLiteral("Next Phase - Full Moon: Mon, 20 Jul at 15:05"));
  EXPECT_EQ(NextMoonPhasesText(lib, home, 0, true, At(20, 7, 2026, 15, 4)).Text,
            QStringLiteral("Next Phase - Full Moon: Mon, 20 Jul at 15:05"));
  EXPECT_EQ(NextMoonPhasesText(lib, home, 0, true, At(20, 7, 2026, 15, 5)).Text,
            QStringLiteral("Next Phase - Last Quarter: Sat, 1 Aug at 10:00"));
}

TEST_F(MoonTexts, ALibraryWithoutPhasesGivesNoAgeAndNoPhase) {
  const TClockMoment now = At(5, 5, 2026, 12, 0);  // no month around May is scripted
  EXPECT_EQ(MoonAgeText(MoonAge(lib, home, 0, now)), QStringLiteral("Age of Moon: N/A"));
  const TNextPhase next = NextMoonPhasesText(lib, home, 0, false, now);
  EXPECT_FALSE(next.Found);
  EXPECT_EQ(next.Text, QStringLiteral("Next Phase - N/A"));
  EXPECT_EQ(next.CurrentPhaseName, QStringLiteral("N/A"));

  // A phase list with a kind the library does not have.
  lib.phases[{2026, 5}] = Phases({{4, 9, 12, 0}}, {1, 6, 2026}, {1, 9, 0, 0});
  EXPECT_FALSE(NextMoonPhasesText(lib, home, 0, false, At(1, 5, 2026, 0, 0)).Found);
}

}  // namespace
