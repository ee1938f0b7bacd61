// The plain rules of the one-second tick: jumps, the change of day, the moments a tick answers
// for, the tray's state, icon and tip, the tools menu by screen height, the clock patterns
// and the uptime and free-memory texts.
#include <QLocale>
#include <gtest/gtest.h>

#include <vector>

#include "core/DelphiFormat.h"
#include "shell/ShellUtilities.h"
#include "shell/TickRules.h"

namespace {

using namespace shell;

// Checks the tick's rules as plain functions, with no window, timer or running clock. Moments are
// day values, a whole day number plus a fraction for the time of day, so one second is 1/86400 and
// noon adds 0.5. The tests go from comparing two moments, through the window between them and the
// wait for the next mark, to the tray, the menu and the texts. They share no state but the default
// locale, which the tests that format dates set for themselves.
double ValueAt(int year, int month, int day, int hour, int minute, int second, int msec = 0) {
  return core::EncodeDate(year, month, day) + core::EncodeTime(hour, minute, second, msec);
}

// Only the times of day are compared, in either direction. From 23:59:59 to 0:00:00 they differ by
// nearly a whole day, so midnight counts as a jump, while the same time a day later differs by
// nothing.
TEST(TickRules, AJumpIsTwoMinutesOrMoreOfTheTimeOfDay) {
  struct Case {
    double previous, now;
    bool jumped;
  } cases[] = {
      {ValueAt(2026, 3, 5, 14, 2, 11), ValueAt(2026, 3, 5, 14, 2, 12), false},
      {ValueAt(2026, 3, 5, 14, 2, 59), ValueAt(2026, 3, 5, 14, 3, 59), false},  // one minute
      {ValueAt(2026, 3, 5, 14, 2, 0), ValueAt(2026, 3, 5, 14, 4, 0), true},     // two minutes
      {ValueAt(2026, 3, 5, 14, 2, 11), ValueAt(2026, 3, 5, 14, 12, 11), true},  // ten minutes forward
      {ValueAt(2026, 3, 5, 14, 12, 11), ValueAt(2026, 3, 5, 14, 2, 11), true},  // and back
      {ValueAt(2026, 3, 5, 23, 59, 59), ValueAt(2026, 3, 6, 0, 0, 0), true},    // the turn of midnight
      {ValueAt(2026, 3, 5, 14, 2, 11), ValueAt(2026, 3, 6, 14, 2, 11), false},  // a whole day: only the date
  };
  for (const Case& c : cases) EXPECT_EQ(ClockJumped(c.previous, c.now), c.jumped) << c.now;
  EXPECT_TRUE(DayChanged(ValueAt(2026, 3, 5, 23, 59, 59), ValueAt(2026, 3, 6, 0, 0, 0)));
  // Going back over midnight changes the day as well, while nearly 24 hours within one date do
  // not.
  EXPECT_TRUE(DayChanged(ValueAt(2026, 3, 6, 0, 0, 1), ValueAt(2026, 3, 5, 23, 59, 0)));
  EXPECT_FALSE(DayChanged(ValueAt(2026, 3, 5, 0, 0, 0), ValueAt(2026, 3, 5, 23, 59, 59)));
}

// The limit is inclusive: 120 seconds back is still caught up in full, although a step of two
// minutes already counts as a jump in the test above. Beyond it, or with a previous moment that
// lies ahead, the window shrinks to one second.
TEST(TickRules, TheWindowReachesBackOverAStepOfUpToTwoMinutesOnly) {
  const double now = ValueAt(2026, 3, 5, 14, 2, 11);
  struct Case {
    double previous;
    double from;
  } cases[] = {
      {now - kSecond, now - kSecond},
      {now - 3 * kSecond, now - 3 * kSecond},  // skipped seconds are caught up
      {now - 120 * kSecond, now - 120 * kSecond},
      {now - 180 * kSecond, now - kSecond},  // a jump: only the present second
      {now + 60 * kSecond, now - kSecond},   // the clock went back
      {0, now - kSecond},                    // no tick before
  };
  for (const Case& c : cases) {
    const TTickWindow w = TickWindow(c.previous, now);
    EXPECT_DOUBLE_EQ(w.From, c.from) << (now - c.previous) / kSecond;
    // The end is the present whatever came before, so a caller that passes it as the next previous
    // moment gets windows that join without overlap for steps within the limit.
    EXPECT_DOUBLE_EQ(w.To, now);
  }
}

TEST(TickRules, MarksInTheWindowAreFoundEvenWhenTheirSecondWasSkipped) {
  const TTickWindow skipped{ValueAt(2026, 3, 5, 14, 59, 59, 900), ValueAt(2026, 3, 5, 15, 0, 1, 20)};
  // An assertion that stops the test, because the next line dereferences the optional.
  ASSERT_TRUE(MinuteMarkIn(skipped, 0));
  // The result is the moment of the mark itself, 15:00:00, not the window's end at 15:00:01.020.
  EXPECT_DOUBLE_EQ(*MinuteMarkIn(skipped, 0), ValueAt(2026, 3, 5, 15, 0, 0));
  EXPECT_DOUBLE_EQ(*FullHourIn(skipped), ValueAt(2026, 3, 5, 15, 0, 0));
  EXPECT_FALSE(MinuteMarkIn(skipped, 45));
  // The end of the window belongs to it, its start does not.
  const TTickWindow endsOnMark{ValueAt(2026, 3, 5, 14, 2, 44), ValueAt(2026, 3, 5, 14, 2, 45)};
  EXPECT_TRUE(MinuteMarkIn(endsOnMark, 45));
  const TTickWindow startsOnMark{ValueAt(2026, 3, 5, 14, 2, 45), ValueAt(2026, 3, 5, 14, 2, 46)};
  // Were the start included, a mark on the border of two joined windows would be answered for
  // twice, once by each.
  EXPECT_FALSE(MinuteMarkIn(startsOnMark, 45));
  EXPECT_FALSE(FullHourIn(TTickWindow{ValueAt(2026, 3, 5, 14, 0, 0), ValueAt(2026, 3, 5, 14, 0, 1)}));

  EXPECT_TRUE(IsMinuteTick(false, skipped));
  EXPECT_FALSE(IsMinuteTick(false, startsOnMark));
  // The first argument forces a minute tick even where the window holds no second 0.
  EXPECT_TRUE(IsMinuteTick(true, startsOnMark));
}

// The wait runs to the nearest listed second strictly after the present: from 14:02:11.500 to
// second 45 is 33.5 seconds, so 33500. With nothing listed it is a full minute.
TEST(TickRules, TheWaitForTheNextMarkLeavesOutTheMarkItStartsOn) {
  struct Case {
    double now;
    std::vector<int> seconds;
    qint64 wait;
  } cases[] = {
      {ValueAt(2026, 3, 5, 14, 2, 11, 500), {0, 45}, 33500},
      {ValueAt(2026, 3, 5, 14, 2, 45), {0, 45}, 15000},     // on a mark: the next one
      {ValueAt(2026, 3, 5, 14, 2, 0), {0}, 60000},          // on its only mark: a minute
      {ValueAt(2026, 3, 5, 14, 2, 46), {0, 45, 50}, 4000},  // an alarm's second first
      {ValueAt(2026, 3, 5, 23, 59, 59, 999), {0, 45}, 1},   // into the next day
      {ValueAt(2026, 3, 5, 14, 2, 11), {}, 60000},
  };
  for (const Case& c : cases) EXPECT_EQ(MillisecondsToNextMark(c.now, c.seconds), c.wait) << c.wait;
}

TEST(TickRules, TrayStateAndIcon) {
  // Twilight 05:00 to 21:00, the sun up from 06:00 to 20:00.
  const TTraySunTimes sun{6 / 24.0, 20 / 24.0, 5 / 24.0, 21 / 24.0};
  // The hour is divided by 24 below to match the sun times, which are fractions of a day: 5.5
  // gives about 0.229, between the start of twilight at 0.208 and sunrise at 0.25.
  struct Case {
    double hour;
    TrayDayState state;
    const char16_t* icon;
    const char16_t* iconKeptAwake;
  } cases[] = {
      {3.0, TrayDayState::Night, u"NLXICON", u"ZNIGHT"},   {5.5, TrayDayState::Twilight, u"PLXTWI", u"ZTWI"},
      {12.0, TrayDayState::Day, u"PLXDAY", u"ZDAY"},       {20.5, TrayDayState::Twilight, u"PLXTWI", u"ZTWI"},
      {22.0, TrayDayState::Night, u"NLXICON", u"ZNIGHT"},
  };
  for (const Case& c : cases) {
    const TrayDayState state = TrayDayStateAt(c.hour / 24.0, sun);
    EXPECT_EQ(state, c.state) << c.hour;
    // The second argument tells whether the screen saver is allowed, the third whether the
    // night-and-day icon is on. The night icon equals the program's own, so only the twilight and
    // day rows can show that the third argument matters.
    EXPECT_EQ(TrayIconNameOf(state, true, true), QStringView(c.icon)) << c.hour;
    EXPECT_EQ(TrayIconNameOf(state, false, true), QStringView(c.iconKeptAwake)) << c.hour;
    // Without the night-and-day icon the program's icon stays, whatever the sun does.
    EXPECT_EQ(TrayIconNameOf(state, false, false), QStringView(u"NLXICON")) << c.hour;
  }
}

TEST(TickRules, TheTipIsTheCaptionCutTo63Characters) {
  const QString caption = QStringLiteral("Orlenda - Thu, 5 Mar 2026 at 2:02:11 pm - 3072.00 MB and some more words");
  EXPECT_EQ(TrayTipOf(caption), QStringView(caption).first(63));
  EXPECT_EQ(TrayTipOf(u"Orlenda"), QStringView(u"Orlenda"));
  // A character outside the basic plane at the cut goes whole.
  const QString wide = QString(62, u'x') + QString::fromUcs4(U"\U0001F319") + QStringLiteral("yy");
  // The moon takes two UTF-16 units, the 63rd and 64th here. A cut at 63 would leave half of the
  // pair, so the tip ends one unit earlier.
  EXPECT_EQ(TrayTipOf(wide).size(), 62);
}

TEST(TickRules, SmallScreenOffsetNeedsTheTaskBarAtTheTopOfASmallScreen) {
  // Height 480 is the last one that counts as small.
  EXPECT_EQ(SmallScreenOffsetOf(kTaskbarTop, 480), 56);
  EXPECT_EQ(SmallScreenOffsetOf(kTaskbarTop, 481), 0);
  EXPECT_EQ(SmallScreenOffsetOf(0, 480), 0);  // at the bottom
  EXPECT_EQ(SmallScreenOffsetOf(2, 400), 0);
}

TEST(TickRules, ToolsMenuFollowsTheScreenHeight) {
  // Entries are indexed by the enum's value and have three states: shown, hidden, or no value. The
  // checks for nullopt therefore do not accept false in its place.
  auto shown = [](const TickMenuVisibility& v, TickMenuItem item) { return v[static_cast<int>(item)]; };
  const TickMenuVisibility small = TickMenuVisibilityFor(600, 11);
  EXPECT_EQ(shown(small, TickMenuItem::HibernateComputer1), false);
  EXPECT_EQ(shown(small, TickMenuItem::Wordpad1), false);
  EXPECT_EQ(shown(small, TickMenuItem::SystemRestore1), std::nullopt);  // not on this version
  EXPECT_EQ(shown(small, TickMenuItem::DiskCleanup1), std::nullopt);
  // One pixel above 600 is enough to turn the hidden items into shown ones.
  const TickMenuVisibility large = TickMenuVisibilityFor(601, 11);
  EXPECT_EQ(shown(large, TickMenuItem::HibernateComputer1), true);
  EXPECT_EQ(shown(large, TickMenuItem::DiskCleanup2), true);
  EXPECT_EQ(shown(large, TickMenuItem::PhoneDialer1), false);
  EXPECT_EQ(shown(large, TickMenuItem::Scandisk1), std::nullopt);
  EXPECT_EQ(shown(large, TickMenuItem::FreCell1), std::nullopt);
  // The 95 family: the old disk tools come back and FreeCell goes.
  const TickMenuVisibility old = TickMenuVisibilityFor(768, 3);
  EXPECT_EQ(shown(old, TickMenuItem::Scandisk1), true);
  EXPECT_EQ(shown(old, TickMenuItem::SystemRestore1), true);
  EXPECT_EQ(shown(old, TickMenuItem::FreeCell1), false);
}

TEST(TickRules, ClockPatternsInTwelveAndTwentyFourHours) {
  // Day and month names come from the default locale, so the expected English texts depend on this
  // being set first.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  const double afternoon = ValueAt(2026, 3, 5, 14, 2, 11);
  // Five past midnight tells the two clocks apart at their edge: hour 0 is written 12 with am, and
  // 00 in twenty-four hours.
  const double morning = ValueAt(2026, 3, 5, 0, 5, 9);
  const TClockPatterns twelve = ClockPatterns(false);
  const TClockPatterns day = ClockPatterns(true);
  EXPECT_EQ(core::FormatDateTime(twelve.WithSeconds, afternoon), u"Thursday, 5 March 2026 at 2:02:11 pm");
  EXPECT_EQ(core::FormatDateTime(twelve.WithSeconds, morning), u"Thursday, 5 March 2026 at 12:05:09 am");
  EXPECT_EQ(core::FormatDateTime(day.WithSeconds, morning), u"Thursday, 5 March 2026 at 00:05:09");
  EXPECT_EQ(core::FormatDateTime(twelve.WithoutSeconds, afternoon), u"Thursday, 5 March 2026 at 2:02 pm");
  EXPECT_EQ(core::FormatDateTime(day.WithoutSeconds, afternoon), u"Thursday, 5 March 2026 at 14:02");
  // Unlike the pattern with seconds, this one has no comma after the weekday.
  EXPECT_EQ(core::FormatDateTime(twelve.LongDate, afternoon), u"Thursday 5 March 2026 at 2:02:11 pm");
  EXPECT_EQ(core::FormatDateTime(day.ShortDate, afternoon), u"Thu, 5 Mar, 2026 at 14:02:11");
  EXPECT_EQ(core::FormatDateTime(kTitleClockPattern, afternoon), u"Thu, 5 Mar 2026 at 2:02:11 pm");
}

// The names taken once give the same texts as the locale asked each time.
TEST(TickRules, AppendedDateTextsEqualTheFormattedOnes) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  // Taken after the default locale is set, since the names are read from it here and then reused
  // for every moment and pattern.
  const core::TDateNames names = core::TDateNames::FromLocale();
  // The last value lies far outside ordinary dates. No text is expected of it, only that both ways
  // of formatting agree.
  const double moments[] = {ValueAt(2026, 3, 5, 14, 2, 11), ValueAt(1999, 12, 31, 23, 59, 59), ValueAt(2150, 7, 4, 0, 0, 0), -1e9};
  const QStringView patterns[] = {u"dddd, d mmmm yyyy \"at\" h:mm:ss am/pm", u"ddd dd/mm/yy hh:nn:ss.zzz",
                                  u"c", u"dddddd t", u"'mmmm' yyyy ampm"};
  for (double moment : moments) {
    for (QStringView pattern : patterns) {
      // Starting with some text shows that the function adds to the string and does not replace
      // it.
      QString appended = QStringLiteral("> ");
      core::AppendFormatDateTime(appended, pattern, moment, names);
      EXPECT_EQ(appended, QStringLiteral("> ") + core::FormatDateTime(pattern, moment)) << pattern.toString().toStdString();
    }
  }
}

TEST(TickRules, UptimeAndFreeMemoryTexts) {
  // The constants are 64-bit because 60 days make 5,184,000,000 milliseconds, more than 32 bits
  // hold.
  const qint64 minute = 60000, hour = 60 * minute, day = 24 * hour;
  EXPECT_EQ(UptimeText(61000), u"Uptime: 1 Min");
  EXPECT_EQ(UptimeText(0), u"Uptime: 0 Mins");
  EXPECT_EQ(UptimeText(25 * hour + 2 * minute), u"Uptime: 1 Day 1 Hour 2 Mins");
  EXPECT_EQ(UptimeText(2 * day + hour), u"Uptime: 2 Days 1 Hour 0 Mins");
  // Parts of a minute are dropped, not rounded: 59.999 seconds short of nothing but a millisecond
  // still leave 59 minutes. Days and hours are left out when zero, but minutes are written even
  // then.
  EXPECT_EQ(UptimeText(3 * hour + 59 * minute + 59999), u"Uptime: 3 Hours 59 Mins");
  // Past the 49.7 days of a 32-bit millisecond count.
  EXPECT_EQ(UptimeText(60 * day), u"Uptime: 60 Days 0 Mins");

  // Bytes become units of 1048576 with two decimals, padded on the left to five characters. The
  // rounding step lies at 0.005 × 1048576 = 5242.88, so 5242 bytes give 0.00 and 5243 give 0.01.
  struct Case {
    qint64 bytes;
    const char16_t* text;
  } cases[] = {{0, u" 0.00"},           {3 * 1048576 + 524288, u" 3.50"}, {5242, u" 0.00"},  {5243, u" 0.01"},
               {qint64(2048) << 20, u"2048.00"}, {qint64(99) << 20, u"99.00"}};
  for (const Case& c : cases) {
    // A fresh string for each case, as the function appends.
    QString text;
    AppendFreeRamText(text, c.bytes);
    EXPECT_EQ(text, QStringView(c.text)) << c.bytes;
  }
}

}  // namespace
