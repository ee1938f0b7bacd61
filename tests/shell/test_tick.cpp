// The one-second tick on a main window with a fake clock stepped through sequences of
// instants: the day change and the clock jump run once per event, the clock texts, the
// daylight-saving marks, the screen-saver state, the tray and the title clock, and boxes
// opened from inside a tick.
#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "FormFixture.h"
#include "core/DelphiFormat.h"
#include "support/MonthPictures.h"
#include "widgets/TabSheets.h"
#include "worldclock/CompareForm.h"

namespace {

QDateTime At(int year, int month, int day, int hour, int minute, int second, int msec = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec));
}

// What the steps other features fill in saw; a plain record, as the steps are plain functions.
struct StepLog {
  std::vector<shell::TTickWindow> alarms;
  std::vector<shell::TTickWindow> chimes;
  std::vector<shell::TTickWindow> internetChecks;
  int boxesShown = 0;
  std::function<void()> insideBox;  // runs while an alarm's box is up
};
StepLog& Log() {
  static StepLog log;
  return log;
}

class TickTest : public shelltest::FormTest {
 protected:
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    FormTest::SetUp();
    // The picture set start-up leaves chosen: the day change and a jump of the clock show today's
    // month with its picture.
    form->Settings.Lx600.WallpaperTheme = 1;
    testsupport::WriteMonthPictures(ProgramFolder(), 1);
    Log() = {};
  }

  // Favourites all marked as in daylight saving: the day change sets them by their rule (none).
  void MarkFavouritesInDaylightSaving() {
    for (int slot = 1; slot <= worldclock::kFavouriteSlots; ++slot) form->Locations.FavouriteDSTActive[slot] = true;
  }
  bool FavouritesReset() const {
    for (int slot = 1; slot <= worldclock::kFavouriteSlots; ++slot)
      if (form->Locations.FavouriteDSTActive[slot]) return false;
    return true;
  }
};

TEST_F(TickTest, TheDayChangeRunsOnceAcrossMidnight) {
  StartTicksAt(At(2026, 3, 5, 23, 59, 58));
  for (const QDateTime& now : {At(2026, 3, 5, 23, 59, 59), At(2026, 3, 6, 0, 0, 0), At(2026, 3, 6, 0, 0, 1)}) {
    MarkFavouritesInDaylightSaving();
    TickAt(now);
    // Only the tick at midnight runs the day change (and with it the jump of the time of day).
    EXPECT_EQ(FavouritesReset(), now.time() == QTime(0, 0)) << now.toString().toStdString();
  }
  EXPECT_EQ(form->Tick.TodayDay, 6);
}

TEST_F(TickTest, AJumpOfTheClockRunsTheJumpBranchOnce) {
  // The jump returns the calendar to today; a day the user picked after it stays.
  const QDate picked(2026, 1, 20);
  StartTicksAt(At(2026, 3, 5, 14, 2, 11));
  form->DateTimePicker1->setDate(picked);
  TickAt(At(2026, 3, 5, 14, 5, 11));  // three minutes on
  EXPECT_EQ(form->DateTimePicker1->date(), QDate(2026, 3, 5));
  form->DateTimePicker1->setDate(picked);
  TickAt(At(2026, 3, 5, 14, 5, 12));
  EXPECT_EQ(form->DateTimePicker1->date(), picked);
  // A minute is no jump.
  TickAt(At(2026, 3, 5, 14, 6, 12));
  EXPECT_EQ(form->DateTimePicker1->date(), picked);
  // The jump's minute work ran on its tick: RefreshNeeded is cleared by the tray step.
  EXPECT_FALSE(form->Startup.RefreshNeeded);
}

TEST_F(TickTest, AlarmsCatchUpTwoMinutesAndNoMore) {
  form->Tick.Steps.Alarms = [](TForm1&, const shell::TTickWindow& w) { Log().alarms.push_back(w); };
  form->Tick.Steps.HourlyChime = [](TForm1&, const shell::TTickWindow& w) { Log().chimes.push_back(w); };
  StartTicksAt(At(2026, 3, 5, 14, 59, 59));
  // The timer skipped the full hour's second: the chime still comes, once.
  TickAt(At(2026, 3, 5, 15, 0, 1));
  TickAt(At(2026, 3, 5, 15, 0, 2));
  ASSERT_EQ(Log().chimes.size(), 1u);
  EXPECT_TRUE(Log().chimes[0].Contains(platform::ToDateTimeValue(At(2026, 3, 5, 15, 0, 0))));

  // A step of two minutes: the alarms answer for all of it.
  TickAt(At(2026, 3, 5, 15, 2, 2));
  const double missed = platform::ToDateTimeValue(At(2026, 3, 5, 15, 1, 30));
  EXPECT_TRUE(Log().alarms.back().Contains(missed));
  // A jump of three minutes: only its last second counts.
  TickAt(At(2026, 3, 5, 15, 5, 2));
  EXPECT_FALSE(Log().alarms.back().Contains(platform::ToDateTimeValue(At(2026, 3, 5, 15, 3, 30))));
  EXPECT_TRUE(Log().alarms.back().Contains(platform::ToDateTimeValue(At(2026, 3, 5, 15, 5, 2))));
  // No moment is answered for twice.
  for (std::size_t i = 1; i < Log().alarms.size(); ++i) EXPECT_GE(Log().alarms[i].From, Log().alarms[i - 1].To);
}

TEST_F(TickTest, ABoxOpenedInsideATickNeverLetsAnotherTickOpenOne) {
  form->Tick.Steps.Alarms = [](TForm1& f, const shell::TTickWindow& w) {
    Log().alarms.push_back(w);
    (void)f.ShowTickBox([&f] {
      ++Log().boxesShown;
      f.Services().dialogs.MessageDlg(QStringLiteral("Alarm!"), platform::MsgType::Information, platform::mbOK);
    });
  };
  // While the box is up, further ticks run inside it.
  fakes.dialogs.onMessage = [this](const testsupport::ShownMessage&) {
    for (int second = 1; second <= 3; ++second) TickAt(At(2026, 3, 5, 14, 2, 11 + second));
  };
  StartTicksAt(At(2026, 3, 5, 14, 2, 11));
  EXPECT_EQ(Log().boxesShown, 1);
  EXPECT_EQ(fakes.dialogs.Messages().size(), 1u);
  // The clock went on inside the box.
  EXPECT_EQ(form->Label489->text(), u"Thursday, 5 March 2026 at 2:02:14 pm");
  // The first tick after the box answers for the seconds the box was up.
  fakes.dialogs.onMessage = nullptr;
  TickAt(At(2026, 3, 5, 14, 2, 15));
  ASSERT_EQ(Log().alarms.size(), 2u);
  EXPECT_TRUE(Log().alarms[1].Contains(platform::ToDateTimeValue(At(2026, 3, 5, 14, 2, 13))));
}

TEST_F(TickTest, ClockTextsInTwelveAndTwentyFourHours) {
  StartTicksAt(At(2026, 3, 5, 14, 2, 11));
  EXPECT_EQ(form->Label489->text(), u"Thursday, 5 March 2026 at 2:02:11 pm");
  EXPECT_EQ(form->Label70->text(), u"Thursday, 5 March 2026 ");
  form->PageControl1->setCurrentIndex(TForm1::kLocationPage);
  EXPECT_EQ(form->Datetime77->text(), u"Thursday 5 March 2026 at 2:02:11 pm");
  EXPECT_EQ(form->Label488->text(), u"Thursday, 5 March 2026 at 2:02:11 pm");
  form->PageControl1->setCurrentIndex(TForm1::kCompactPage);
  EXPECT_EQ(form->Label447->text(), u"Thu, 5 Mar, 2026 at 2:02:11 pm, Day: 64-301");
  EXPECT_FALSE(form->LeapImage->isVisibleTo(form->LXOriginalTabSheet));
  EXPECT_TRUE(form->LeapImage->pixmap().isNull());  // drawn when a leap year first shows it

  form->Settings.Lx600.Clock24Hour = true;
  TickAt(At(2026, 3, 5, 14, 2, 12));
  EXPECT_EQ(form->Label447->text(), u"Thu, 5 Mar, 2026 at 14:02:12, Day: 64-301");
  form->PageControl1->setCurrentIndex(TForm1::kLocationPage);
  EXPECT_EQ(form->Datetime77->text(), u"Thursday 5 March 2026 at 14:02:12");

  // A leap year's last day; the cursor readout keeps Label488 for itself.
  form->Settings.Ve2004.CursorPosition = true;
  form->Label488->setText(QStringLiteral("Paris"));
  StartTicksAt(At(2028, 12, 31, 0, 0, 5));
  EXPECT_EQ(form->Label488->text(), u"Paris");
  form->PageControl1->setCurrentIndex(TForm1::kCompactPage);
  EXPECT_EQ(form->Label447->text(), u"Sun, 31 Dec, 2028 at 00:00:05, Day: 366-0");
  EXPECT_TRUE(form->LeapImage->isVisibleTo(form->LXOriginalTabSheet));
  EXPECT_EQ(form->LeapImage->pixmap().size(), QSize(22, 22));
}

// Only the page in view keeps its clock texts every second; another page's wait for it to come
// up, and it then shows the time it comes up at.
TEST_F(TickTest, TheClockTextsOfAPageNotInViewWaitForIt) {
  StartTicksAt(At(2026, 3, 5, 14, 2, 11));
  form->PageControl1->setCurrentIndex(TForm1::kLocationPage);
  TickAt(At(2026, 3, 5, 14, 2, 12));
  EXPECT_EQ(form->Datetime77->text(), u"Thursday 5 March 2026 at 2:02:12 pm");
  EXPECT_EQ(form->Label489->text(), u"Thursday, 5 March 2026 at 2:02:11 pm");
  fakes.clock.Set(At(2026, 3, 5, 14, 2, 12, 700));
  form->PageControl1->setCurrentIndex(TForm1::kCalendarPage);
  EXPECT_EQ(form->Label489->text(), u"Thursday, 5 March 2026 at 2:02:12 pm");
  TickAt(At(2026, 3, 5, 14, 2, 13));
  EXPECT_EQ(form->Label489->text(), u"Thursday, 5 March 2026 at 2:02:13 pm");
  EXPECT_EQ(form->Datetime77->text(), u"Thursday 5 March 2026 at 2:02:12 pm");

  // The map made full screen lies over every page, its clock with it.
  form->PageControl1->setCurrentIndex(TForm1::kLocationPage);
  form->ToolButton44->setChecked(true);
  form->ToolButton44Click();
  form->PageControl1->setCurrentIndex(TForm1::kCalendarPage);
  TickAt(At(2026, 3, 5, 14, 2, 14));
  EXPECT_EQ(form->Datetime77->text(), u"Thursday 5 March 2026 at 2:02:14 pm");
}

// Closed into the tray, the window's clock texts wait; shown again, it says the time it comes
// back at before it is drawn.
TEST_F(TickTest, TheClockTextsWaitWhileTheWindowIsInTheTray) {
  form->Tray.Main.Added = true;
  form->show();
  StartTicksAt(At(2026, 3, 5, 14, 2, 11));
  EXPECT_FALSE(form->close());
  TickAt(At(2026, 3, 5, 14, 3, 0));
  EXPECT_EQ(form->Label489->text(), u"Thursday, 5 March 2026 at 2:02:11 pm");
  fakes.clock.Set(At(2026, 3, 5, 14, 3, 1));
  form->Details1Click();
  EXPECT_EQ(form->Label489->text(), u"Thursday, 5 March 2026 at 2:03:01 pm");
  TickAt(At(2026, 3, 5, 14, 3, 2));
  EXPECT_EQ(form->Label489->text(), u"Thursday, 5 March 2026 at 2:03:02 pm");
}

// In the tray nothing shows the seconds: the tick wakes only at those its steps keep, and each
// step still comes at its second; shown again, or with the clock in the title (the tray's tip
// repeats it), the window ticks every second.
TEST_F(TickTest, InTheTrayTheTickWakesOnlyWhenAStepIsDue) {
  form->Tick.Steps.HourlyChime = [](TForm1&, const shell::TTickWindow& w) { Log().chimes.push_back(w); };
  form->Tick.Steps.InternetCheck = [](TForm1&, const shell::TTickWindow& w) { Log().internetChecks.push_back(w); };
  form->Settings.Ve2004.AlarmTimes[1] = {0, 0, 0, 14, 59, 30, 1};
  form->Settings.Ve2004.AlarmTexts[1] = {{}, {}, true, false, true};
  form->Tray.Main.Added = true;
  form->show();
  QDateTime now = At(2026, 3, 5, 14, 58, 11, 500);
  StartTicksAt(now);
  EXPECT_EQ(form->Timer1->interval(), 1000);
  EXPECT_FALSE(form->close());
  TickAt(now = now.addMSecs(1000));
  QStringList woke;
  while (woke.size() < 9) {
    EXPECT_EQ(form->Timer1->timerType(), Qt::PreciseTimer);
    TickAt(now = now.addMSecs(form->Timer1->interval()));
    woke << now.time().toString(QStringLiteral("hh:mm:ss.zzz"));
  }
  EXPECT_EQ(woke, (QStringList{"14:58:30.001", "14:58:45.001", "14:59:00.001", "14:59:30.001", "14:59:45.001",
                               "15:00:00.001", "15:00:30.001", "15:00:45.001", "15:01:00.001"}));
  // The alarm rang at its second, the chime at the hour, the internet check every minute; the
  // minute's work for the pages waited for the window.
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_EQ(fakes.dialogs.Messages()[0].text, shell::kDefaultAlarmNote);
  ASSERT_EQ(Log().chimes.size(), 1u);
  EXPECT_TRUE(Log().chimes[0].Contains(platform::ToDateTimeValue(At(2026, 3, 5, 15, 0, 0))));
  ASSERT_EQ(Log().internetChecks.size(), 3u);
  EXPECT_TRUE(Log().internetChecks[2].Contains(platform::ToDateTimeValue(At(2026, 3, 5, 15, 0, 45))));
  EXPECT_TRUE(form->AstroLabel4->text().isEmpty());

  fakes.clock.Set(now = now.addMSecs(5000));
  form->Details1Click();
  EXPECT_EQ(form->Timer1->interval(), 1000);
  EXPECT_EQ(form->Timer1->timerType(), Qt::CoarseTimer);
  EXPECT_EQ(form->Label489->text(), u"Thursday, 5 March 2026 at 3:01:05 pm");
  EXPECT_EQ(form->AstroLabel4->text(), u"Thursday, 5 March 2026 at 3:01 pm");

  form->Startup.TitleClock = true;
  EXPECT_FALSE(form->close());
  TickAt(now.addMSecs(1000));
  EXPECT_EQ(form->Timer1->interval(), 1000);
  EXPECT_TRUE(form->Timer1->isActive());
}

// Once the run's internet check is made, second 45 is due again only in the hours the clock
// is set by the internet: the tray's tick sleeps through it otherwise, and the marks it slept
// through still reach the check, at the next minute's turn.
TEST_F(TickTest, InTheTrayAfterTheRunsInternetCheckSecond45WakesOnlyWhenACheckMayBeDue) {
  form->Tick.Steps.InternetCheck = [](TForm1&, const shell::TTickWindow& w) { Log().internetChecks.push_back(w); };
  form->NewsCheck.NewsCheckCount = 2;  // the check made at the run's second mark
  form->Startup.NewsCheckedThisRun = true;
  form->Settings.Lx2006.AtomicClockSync = true;  // the clock set at 10:00, 15:00 and 20:00
  form->Tray.Main.Added = true;
  form->show();
  QDateTime now = At(2026, 3, 5, 14, 58, 11, 500);
  StartTicksAt(now);
  EXPECT_FALSE(form->close());
  TickAt(now = now.addMSecs(1000));
  QStringList woke;
  const auto wakeUntil = [&](const QTime& last) {
    while (now.time() < last) {
      TickAt(now = now.addMSecs(form->Timer1->interval()));
      woke << now.time().toString(QStringLiteral("hh:mm:ss.zzz"));
    }
  };
  wakeUntil(QTime(15, 1, 0));
  EXPECT_EQ(woke, (QStringList{"14:59:00.001", "15:00:00.001", "15:00:45.001", "15:01:00.001"}));
  ASSERT_EQ(Log().internetChecks.size(), 3u);
  EXPECT_TRUE(Log().internetChecks[0].Contains(platform::ToDateTimeValue(At(2026, 3, 5, 14, 58, 45))));
  EXPECT_TRUE(Log().internetChecks[1].Contains(platform::ToDateTimeValue(At(2026, 3, 5, 14, 59, 45))));
  EXPECT_TRUE(Log().internetChecks[2].Contains(platform::ToDateTimeValue(At(2026, 3, 5, 15, 0, 45))));

  // Without the clock's setting nothing is due at second 45 any more.
  form->Settings.Lx2006.AtomicClockSync = false;
  woke.clear();
  wakeUntil(QTime(15, 2, 0));
  EXPECT_EQ(woke, (QStringList{"15:02:00.001"}));
}

// The timer counts the machine's running time: after a wake from sleep (or a setting of the
// clock) the program ticks at once and waits from the present, so what comes next is on time.
TEST_F(TickTest, AWakeFromSleepInTheTrayTicksAtOnceAndWaitsFromThePresent) {
  form->Settings.Ve2004.AlarmTimes[1] = {0, 0, 0, 15, 30, 30, 1};
  form->Settings.Ve2004.AlarmTexts[1] = {{}, {}, true, false, true};
  form->Tray.Main.Added = true;
  form->show();
  StartTicksAt(At(2026, 3, 5, 14, 58, 11));
  EXPECT_FALSE(form->close());
  TickAt(At(2026, 3, 5, 14, 58, 12));
  fakes.clock.Set(At(2026, 3, 5, 15, 30, 5));  // the lid opens half an hour later
  form->ClockWasSet();
  EXPECT_EQ(form->Startup.LastTickTime, platform::ToDateTimeValue(At(2026, 3, 5, 15, 30, 5)));
  EXPECT_EQ(form->Timer1->interval(), 25001);
  TickAt(At(2026, 3, 5, 15, 30, 30, 1));
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_EQ(fakes.dialogs.Messages()[0].text, shell::kDefaultAlarmNote);
}

// A box a tick opened in the tray holds the steps back while it is up; the tick after it must
// come within their catching-up limit, so the timer goes back to every second.
TEST_F(TickTest, ABoxClosedInTheTrayIsCaughtUpWithinASecond) {
  form->Tick.Steps.Alarms = [](TForm1& f, const shell::TTickWindow& w) {
    Log().alarms.push_back(w);
    if (Log().boxesShown) return;
    (void)f.ShowTickBox([&f] {
      ++Log().boxesShown;
      f.Services().dialogs.MessageDlg(QStringLiteral("Alarm!"), platform::MsgType::Information, platform::mbOK);
    });
  };
  form->Tray.Main.Added = true;
  form->show();
  EXPECT_FALSE(form->close());
  // The box is answered 110 seconds after it opened.
  fakes.dialogs.onMessage = [this](const testsupport::ShownMessage&) { fakes.clock.Set(At(2026, 3, 5, 14, 4, 0)); };
  StartTicksAt(At(2026, 3, 5, 14, 2, 10));
  EXPECT_EQ(form->Timer1->interval(), 1000);
  fakes.dialogs.onMessage = nullptr;
  TickAt(At(2026, 3, 5, 14, 4, 1));
  EXPECT_TRUE(Log().alarms.back().Contains(platform::ToDateTimeValue(At(2026, 3, 5, 14, 3, 10))));
  // Caught up, the tick goes back to the seconds its steps keep.
  EXPECT_EQ(form->Timer1->interval(), 44001);
}

// The apsides of Sun & Moon and the Planets table are left while their page is not up, and
// made as it comes up, for the moment it does: what the page then shows is what the tick
// would have shown.
TEST_F(TickTest, TheApsidesAndThePlanetTableWaitForTheirPage) {
  form->PageControl1->SetActivePageIndex(TForm1::kCalendarPage);
  StartTicksAt(At(2026, 3, 5, 14, 2, 11));
  form->Startup.RefreshNeeded = true;
  TickAt(At(2026, 3, 5, 14, 2, 12));
  EXPECT_TRUE(form->AstroLabel528->text().isEmpty());
  EXPECT_EQ(form->Apsides.NextPerigeeTime, form->Apsides.NextApogeeTime);  // set to now, not searched
  EXPECT_EQ(form->PlanetGrid, nullptr);  // the page's table is made as it comes up
  EXPECT_EQ(form->DateTimePicker7->time(), QTime(14, 2, 12));  // the pickers follow the clock still

  fakes.clock.Set(At(2026, 3, 5, 14, 2, 40));
  form->PageControl1->setCurrentIndex(TForm1::kPlanetsPage);
  const QString venus = form->PlanetGrid->item(1, 1)->text();
  EXPECT_FALSE(venus.isEmpty());
  form->DisplayPlanetsClick();  // the table of the pickers' moment
  EXPECT_EQ(form->PlanetGrid->item(1, 1)->text(), venus);

  form->PageControl1->setCurrentIndex(TForm1::kAstronomyPage);
  EXPECT_TRUE(form->AstroLabel528->text().startsWith(QStringLiteral("Next Perigee: ")))
      << form->AstroLabel528->text().toStdString();
  EXPECT_NE(form->Apsides.NextPerigeeTime, form->Apsides.NextApogeeTime);
  EXPECT_NE(form->Apsides.NextPerihelionTime, form->Apsides.NextAphelionTime);
  // Up once, the page takes the ticks' searches as before.
  const AstronomyPart::TApsisTimes found = form->Apsides;
  form->PageControl1->setCurrentIndex(TForm1::kCalendarPage);
  form->PageControl1->setCurrentIndex(TForm1::kAstronomyPage);
  EXPECT_EQ(form->Apsides.NextPerigeeTime, found.NextPerigeeTime);
}

TEST_F(TickTest, MinuteTextsWaitForTheMinute) {
  StartTicksAt(At(2026, 3, 5, 14, 2, 11));
  form->Startup.RefreshNeeded = true;  // start-up asks for the minute work
  TickAt(At(2026, 3, 5, 14, 2, 12));
  EXPECT_EQ(form->AstroLabel4->text(), u"Thursday, 5 March 2026 at 2:02 pm");
  EXPECT_EQ(form->EventLabel193->text(), u"Thursday, 5 March 2026 at 2:02 pm");
  EXPECT_EQ(form->MoonLabel196->text(), u"Thursday, 5 March 2026 at 2:02 pm");
  // The Planets page's pickers are hidden: they follow the clock and Label12 tells the moment.
  EXPECT_EQ(form->Label12->text(), u"Thursday, 5 March 2026 at 2:02 pm");
  EXPECT_EQ(form->DateTimePicker7->time(), QTime(14, 2, 12));

  TickAt(At(2026, 3, 5, 14, 2, 59));
  EXPECT_EQ(form->AstroLabel4->text(), u"Thursday, 5 March 2026 at 2:02 pm");
  TickAt(At(2026, 3, 5, 14, 3, 0));
  EXPECT_EQ(form->AstroLabel4->text(), u"Thursday, 5 March 2026 at 2:03 pm");
  // The About page's uptime, as the page comes up.
  form->PageControl1->setCurrentIndex(TForm1::kAboutPage);
  EXPECT_TRUE(form->About348->text().contains(u"Uptime: 1 Hour 0 Mins")) << form->About348->text().toStdString();
  EXPECT_EQ(form->About348->geometry().right() + 1, 565);
}

TEST_F(TickTest, HomeDaylightSavingShowsTheClockMarks) {
  // Daylight saving from day 60 to day 300 of the year, by the home's rule.
  form->Locations.HomeDSTStartDayNow = 60;
  form->Locations.HomeDSTEndDayNow = 300;
  form->Settings.Lx600.DaylightType = 0;
  StartTicksAt(At(2026, 3, 5, 14, 2, 11));
  EXPECT_TRUE(form->Locations.HomeDSTActive);
  EXPECT_TRUE(form->DSTClockImage->isVisibleTo(form->CalendarTabSheet));
  EXPECT_TRUE(form->DSTClockImage2->isVisibleTo(form->LXOriginalTabSheet));
  form->Settings.Lx600.DaylightType = 2;  // never
  TickAt(At(2026, 3, 5, 14, 2, 12));
  EXPECT_FALSE(form->Locations.HomeDSTActive);
  EXPECT_FALSE(form->DSTClockImage->isVisibleTo(form->CalendarTabSheet));
  // At 23:30 of a daylight-saving day the hour moves past midnight; today stays today.
  form->Settings.Lx600.DaylightType = 0;
  TickAt(At(2026, 3, 5, 23, 30, 0));
  EXPECT_TRUE(form->Locations.HomeDSTActive);
  EXPECT_EQ(form->Tick.TodayDay, 5);
}

TEST_F(TickTest, TheMenuItemsFollowTheScreenSaverAtMinuteTicks) {
  form->Startup.ScreenSaverAllowed = true;  // as start-up leaves it
  StartTicksAt(At(2026, 3, 5, 14, 2, 11));
  fakes.system.screenSaverEnabled = false;  // kept off by someone
  TickAt(At(2026, 3, 5, 14, 2, 12));
  EXPECT_TRUE(form->Startup.ScreenSaverAllowed);  // not a minute tick yet
  TickAt(At(2026, 3, 5, 14, 3, 0));
  EXPECT_FALSE(form->Startup.ScreenSaverAllowed);
  EXPECT_TRUE(form->PreventScreenSaver1->isChecked());
  EXPECT_TRUE(form->PreventScreenSaver2->isChecked());
  fakes.system.screenSaverEnabled = true;
  TickAt(At(2026, 3, 5, 14, 4, 0));
  EXPECT_TRUE(form->Startup.ScreenSaverAllowed);
  EXPECT_FALSE(form->PreventScreenSaver1->isChecked());
}

TEST_F(TickTest, TrayIconAndTipFollowTheStateAndTheCaption) {
  form->Tray.Main.Added = true;
  form->Settings.Lx2003.NightDayIcon = true;
  form->Startup.ScreenSaverAllowed = false;
  StartTicksAt(At(2026, 3, 5, 2, 0, 0));
  EXPECT_EQ(form->Tick.TrayDayState, shell::TrayDayState::Night);
  EXPECT_EQ(form->Tray.IconName, QStringView(u"ZNIGHT"));
  form->Settings.Lx2003.NightDayIcon = false;
  TickAt(At(2026, 3, 5, 2, 0, 1));
  EXPECT_EQ(form->Tray.IconName, QStringView(u"NLXICON"));

  // The title clock: the caption and, a tick later, the tray's tip cut to 63 characters.
  form->Startup.TitleClock = true;
  TickAt(At(2026, 3, 5, 14, 2, 11));
  const QString caption = QStringLiteral("Orlenda - Thu, 5 Mar 2026 at 2:02:11 pm - 3072.00 MB");
  EXPECT_EQ(form->windowTitle(), caption);
  TickAt(At(2026, 3, 5, 14, 2, 12));
  EXPECT_EQ(fakes.tray.icons[0].tip, caption.left(63));
  form->setWindowTitle(QString(80, u'x'));
  TickAt(At(2026, 3, 5, 14, 2, 13));
  EXPECT_EQ(fakes.tray.icons[0].tip, QString(63, u'x'));
}

}  // namespace

namespace {

// The tray at a fixed home (the factory's London) on 5 March 2026, after a start on the
// program folder the build makes, with the sun computed by the astronomy library.
class TrayAtHomeTest : public testsupport::ProgramFolderTest {
 protected:
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    ProgramFolderTest::SetUp();
    CopyFactoryFolder();
    fakes.clock.Set(At(2026, 3, 5, 14, 2, 11));
    fakes.shell.folders[platform::SpecialFolder::Windows] = windows.path();
    form = std::make_unique<TForm1>(fakes.Services());
    form->ProgramFile = InProgramFolder(QStringLiteral("orlenda"));
    form->FormCreate();  // a start that ends the program fails the test with its exception
  }
  // The tray after a refresh tick at `time`: the sun's times are worked out anew.
  void RefreshAt(QTime time) {
    form->Startup.RefreshNeeded = true;
    fakes.clock.Set(QDateTime(QDate(2026, 3, 5), time));
    form->Timer1Timer();
  }
  QTemporaryDir windows;
  testsupport::FakePlatform fakes;
  std::unique_ptr<TForm1> form;
};

TEST_F(TrayAtHomeTest, NightTwilightAndDayGiveTheirIconsAndTheTipIsTheCaption) {
  form->Settings.Lx2003.NightDayIcon = true;
  struct Case {
    QTime time;
    shell::TrayDayState state;
    const char16_t* icon;
  } cases[] = {
      {QTime(2, 0), shell::TrayDayState::Night, u"NLXICON"},    {QTime(6, 20), shell::TrayDayState::Twilight, u"PLXTWI"},
      {QTime(12, 0), shell::TrayDayState::Day, u"PLXDAY"},      {QTime(18, 5), shell::TrayDayState::Twilight, u"PLXTWI"},
      {QTime(22, 30), shell::TrayDayState::Night, u"NLXICON"},
  };
  for (const Case& c : cases) {
    RefreshAt(c.time);
    EXPECT_EQ(form->Tick.TrayDayState, c.state) << c.time.toString().toStdString();
    EXPECT_EQ(form->Tray.IconName, QStringView(c.icon)) << c.time.toString().toStdString();
    EXPECT_EQ(fakes.tray.icons[0].tip, u"Orlenda");
  }
  // Sunrise before 6:45 and sunset after 17:40 at home on that day, twilight around them.
  const skytexts::THomeSunTimes& sun = form->SunTimes;
  EXPECT_LT(sun.HomeTwilightStart, sun.HomeSunrise);
  EXPECT_GT(sun.HomeSunrise, 6.0 / 24);
  EXPECT_LT(sun.HomeSunrise, 6.75 / 24);
  EXPECT_GT(sun.HomeSunset, 17.66 / 24);
  EXPECT_LT(sun.HomeSunset, sun.HomeTwilightEnd);
}

// In the tray nothing shows the pages: their sky, the planets' pickers and the world clocks
// wait, while the tray's day and night go on following the sun; shown again, the window has
// them for the moment it comes back at, as a tick of the shown window would have left them,
// before it is drawn.
TEST_F(TrayAtHomeTest, ThePagesWaitForTheWindowWhileTheTrayFollowsTheSun) {
  form->Tray.Main.Added = true;
  form->show();
  RefreshAt(QTime(14, 2, 12));
  QLabel* const waiting[] = {form->SAzText, form->AstroLabel16, form->AstroLabel4, form->EventLabel193};
  QStringList before;
  for (QLabel* label : waiting) before << label->text();
  ASSERT_FALSE(before.contains(QString())) << before.join(u'|').toStdString();
  EXPECT_EQ(form->Tick.TrayDayState, shell::TrayDayState::Day);

  EXPECT_FALSE(form->close());
  for (QTime time : {QTime(14, 3), QTime(22, 30)}) {
    fakes.clock.Set(QDateTime(QDate(2026, 3, 5), time));
    form->Timer1Timer();
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(waiting[i]->text(), before[i]) << i;
  EXPECT_EQ(form->DateTimePicker7->time(), QTime(14, 2, 12));
  EXPECT_EQ(form->Tick.TrayDayState, shell::TrayDayState::Night);

  fakes.clock.Set(QDateTime(QDate(2026, 3, 5), QTime(22, 30, 5)));
  form->Details1Click();
  QStringList back;
  for (int i = 0; i < 4; ++i) {
    back << waiting[i]->text();
    EXPECT_NE(back[i], before[i]) << i;
  }
  EXPECT_EQ(form->DateTimePicker7->time(), QTime(22, 30, 5));
  RefreshAt(QTime(22, 30, 5));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(waiting[i]->text(), back[i]) << i;

  // The comparison window, up on its own, keeps its clocks going.
  form->CreateCompareForm();
  form->Form4->show();
  const auto compareClocks = [&] {
    QStringList texts;
    for (int n : {2, 3, 5, 6}) texts << form->Form4->Label(n)->text();
    return texts;
  };
  RefreshAt(QTime(22, 31));
  const QStringList compareBefore = compareClocks();
  ASSERT_FALSE(compareBefore.contains(QString())) << compareBefore.join(u'|').toStdString();
  EXPECT_FALSE(form->close());
  fakes.clock.Set(QDateTime(QDate(2026, 3, 5), QTime(23, 45)));
  form->Timer1Timer();
  EXPECT_NE(compareClocks(), compareBefore) << compareBefore.join(u'|').toStdString();
}

}  // namespace
