// The hourly chime and the four alarms: the plain rules, then the tick, the alarm's box and the
// editor on a main window with a fake clock and a sound fake that records what plays.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLocale>
#include <QTimeEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include "FormFixture.h"
#include "support/MonthPictures.h"
#include "shell/AlarmRules.h"

namespace {

using settings::TAlarmTextRec;
using settings::TAlarmTimeRec;
using shell::AlarmRing;

double At(int y, int mo, int d, int h, int mi, int s) {
  return platform::ToDateTimeValue(QDateTime(QDate(y, mo, d), QTime(h, mi, s)));
}

// The braces fill the record by position, day first, although the arguments come year first like a
// QDate, so the order here must follow the record. Zeros for year, month and day make an alarm
// without a date.
TAlarmTimeRec AlarmAt(int y, int mo, int d, int h, int mi, int s, int sound = 0) {
  return {quint16(d), quint16(mo), quint16(y), quint16(h), quint16(mi), quint16(s), quint16(sound)};
}

TEST(AlarmRules, WhenAnArmedAlarmRingsInATick) {
  const TAlarmTextRec byTime{{}, {}, true, false, true};
  const TAlarmTextRec byDateTime{{}, {}, true, true, true};
  const TAlarmTextRec byDate{{}, {}, true, true, false};
  TAlarmTextRec off = byTime;
  off.On = false;
  const TAlarmTimeRec seven = AlarmAt(2026, 3, 5, 7, 0, 0);
  struct Case {
    const char* what;
    TAlarmTimeRec time;
    TAlarmTextRec texts;
    // A window leaves out its start and takes in its end. Seven o'clock rings for 6:59:59 to
    // 7:00:00 but not for 7:00:00 to 7:00:01, so windows that follow each other ring an alarm
    // once, and a wide window still catches a skipped second.
    shell::TTickWindow window;
    // AtTime is the answer whenever the time check takes part, with or without the date. OnDate
    // comes from the date check alone and ignores the hour: an alarm set to 7:00 still rings at
    // 15:00:01 that day.
    AlarmRing ring;
  } cases[] = {
      {"by time, on its second", seven, byTime, {At(2026, 3, 5, 6, 59, 59), At(2026, 3, 5, 7, 0, 0)}, AlarmRing::AtTime},
      {"by time, the timer skipped its second", seven, byTime,
       {At(2026, 3, 5, 6, 59, 59), At(2026, 3, 5, 7, 0, 2)}, AlarmRing::AtTime},
      {"by time, a second late", seven, byTime, {At(2026, 3, 5, 7, 0, 0), At(2026, 3, 5, 7, 0, 1)}, AlarmRing::None},
      {"by time, any other day", seven, byTime, {At(2031, 1, 9, 6, 59, 59), At(2031, 1, 9, 7, 0, 0)}, AlarmRing::AtTime},
      {"by time, at midnight", AlarmAt(0, 0, 0, 0, 0, 0), byTime,
       {At(2026, 3, 5, 23, 59, 59), At(2026, 3, 6, 0, 0, 0)}, AlarmRing::AtTime},
      {"switched off", seven, off, {At(2026, 3, 5, 6, 59, 59), At(2026, 3, 5, 7, 0, 0)}, AlarmRing::None},
      {"by date and time", seven, byDateTime, {At(2026, 3, 5, 6, 59, 59), At(2026, 3, 5, 7, 0, 0)}, AlarmRing::AtTime},
      {"by date and time, another day", seven, byDateTime,
       {At(2026, 3, 6, 6, 59, 59), At(2026, 3, 6, 7, 0, 0)}, AlarmRing::None},
      {"by date, any tick of its day", seven, byDate, {At(2026, 3, 5, 15, 0, 0), At(2026, 3, 5, 15, 0, 1)}, AlarmRing::OnDate},
      {"by date, the day before", seven, byDate, {At(2026, 3, 4, 23, 59, 58), At(2026, 3, 4, 23, 59, 59)}, AlarmRing::None},
      {"neither", seven, {{}, {}, true, false, false}, {At(2026, 3, 5, 6, 59, 59), At(2026, 3, 5, 7, 0, 0)}, AlarmRing::None},
      {"hour out of range", AlarmAt(2026, 3, 5, 31, 0, 0), byTime, {At(2026, 3, 6, 6, 59, 59), At(2026, 3, 6, 7, 0, 0)},
       AlarmRing::None},
      {"no such date", AlarmAt(2026, 2, 30, 7, 0, 0), byDate, {At(2026, 3, 2, 7, 0, 0), At(2026, 3, 2, 7, 0, 1)},
       AlarmRing::None},
  };
  // The two impossible alarms use windows where a rollover would ring. Hour 31 on 5 March would
  // become 7:00 on 6 March, and 30 February 2026 would become 2 March; both must be rejected
  // instead of carried over.
  for (const Case& c : cases) EXPECT_EQ(shell::AlarmRingsIn(c.time, c.texts, c.window), c.ring) << c.what;
}

// The new time counts from the alarm's set time, not from the moment the box is answered, and the
// seconds are kept: 7:00:30 and 5 minutes give 7:05:30. Passing midnight carries into the day,
// month and year, leap days included.
TEST(AlarmRules, ASnoozeMovesTheAlarmFromItsOwnTimeAndRollsTheDate) {
  struct Case {
    TAlarmTimeRec from;
    int minutes;
    TAlarmTimeRec to;
  } cases[] = {
      {AlarmAt(2026, 3, 5, 7, 0, 30), 5, AlarmAt(2026, 3, 5, 7, 5, 30)},
      {AlarmAt(2026, 3, 5, 7, 58, 0), 5, AlarmAt(2026, 3, 5, 8, 3, 0)},
      {AlarmAt(2026, 12, 31, 23, 55, 0), 10, AlarmAt(2027, 1, 1, 0, 5, 0)},
      {AlarmAt(2024, 2, 28, 23, 59, 0), 5, AlarmAt(2024, 2, 29, 0, 4, 0)},
      // An alarm by time only may have no date: only its time wraps.
      {AlarmAt(0, 0, 0, 23, 55, 0), 10, AlarmAt(0, 0, 0, 0, 5, 0)},
  };
  for (const Case& c : cases) {
    const TAlarmTimeRec got = shell::Snoozed(c.from, c.minutes);
    EXPECT_EQ(std::tuple(got.Year, got.Month, got.Day, got.Hours, got.Minutes, got.Seconds),
              std::tuple(c.to.Year, c.to.Month, c.to.Day, c.to.Hours, c.to.Minutes, c.to.Seconds));
  }
  // The box's three buttons, captioned Cancel, Snooze 5 and Snooze 10, answer with the abort,
  // retry and ignore codes. Closing the box is not the same as pressing Cancel: it snoozes for 10
  // minutes.
  EXPECT_EQ(shell::SnoozeMinutes(platform::mrAbort), 0);
  EXPECT_EQ(shell::SnoozeMinutes(platform::mrRetry), 5);
  EXPECT_EQ(shell::SnoozeMinutes(platform::mrIgnore), 10);
  EXPECT_EQ(shell::SnoozeMinutes(platform::mrCancel), 10);  // the box closed
}

TEST(AlarmRules, ARandomChimeDrawsUntilItHasAChimeToPlay) {
  // Choices 2 (none) and 4 (random) must be drawn again, so the first four draws are refused and 3
  // is taken.
  std::vector<int> draws = {2, 4, 4, 2, 3};
  std::size_t next = 0;
  EXPECT_EQ(shell::RandomChimeChoice([&] { return draws[next++]; }), 3);
  // All five draws were used and not one more, so drawing stops at the first choice that can play.
  EXPECT_EQ(next, draws.size());
  EXPECT_EQ(shell::ChimeSound(3, QStringLiteral("/home/a/bell.wav")).file, u"/home/a/bell.wav");
  EXPECT_TRUE(shell::ChimeSound(2, {}).file.isEmpty());
  EXPECT_TRUE(shell::ChimeSound(9, {}).file.isEmpty());
  EXPECT_TRUE(shell::AlarmSound(3, {}).file.isEmpty());
  EXPECT_TRUE(shell::AlarmSound(4, {}).loop);
  EXPECT_FALSE(shell::AlarmSound(7, {}).loop);
}

// Tests put alarms and chimes straight into the form's settings, drive time with StartTicksAt and
// TickAt, and read the results from the recorded sounds and message boxes.
class AlarmTest : public shelltest::FormTest {
 protected:
  void SetUp() override {
    // A QLocale takes the default at the moment it is made, so the default is set before the base
    // class does its set-up.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    FormTest::SetUp();
    form->Tick.TodayYear = 2026, form->Tick.TodayMonth = 3, form->Tick.TodayDay = 5;
    // No chime unless a test asks for one; midnight shows today's month with its picture.
    form->Settings.Lx600.ChimeChoice = shell::kChimeNone;
    form->Settings.Lx600.WallpaperTheme = 1;
    testsupport::WriteMonthPictures(ProgramFolder(), 1);
  }
  // Writes past the editor, so none of its handlers run and out-of-range values can be planted.
  // The alarm is switched on with an empty note and path, so a test that needs a path sets it
  // afterwards. The sound argument replaces the one inside the time record.
  void Arm(int k, TAlarmTimeRec time, bool byDate, bool byTime, int sound = 0) {
    time.Sound = quint16(sound);
    form->Settings.Ve2004.AlarmTimes[k] = time;
    form->Settings.Ve2004.AlarmTexts[k] = {{}, {}, true, byDate, byTime};
  }
  QStringList Played() const {
    QStringList names;
    for (const auto& p : fakes.sound.played) names << QFileInfo(p.path).fileName() + (p.loop ? "+loop" : "");
    return names;
  }
  // Counts by the start of the text, so messages about other matters are left out. It works for
  // alarms whose empty note became the default.
  std::size_t AlarmBoxes() const {
    std::size_t n = 0;
    for (const auto& m : fakes.dialogs.Messages()) n += m.text.startsWith(shell::kDefaultAlarmNote) ? 1 : 0;
    return n;
  }
};

TEST_F(AlarmTest, EachChimeChoicePlaysItsSoundAtTheFullHour) {
  const std::pair<int, const char*> choices[] = {{0, "CHIME.WAV"},       {1, "CUCKOO.WAV"},  {2, ""},
                                                 {3, "mine.wav"},        {5, "GRANDFATHER.WAV"},
                                                 {6, "BIG BEN.WAV"},     {7, "CHIME2.WAV"},  {8, ""}};
  form->Settings.Lx600.ChimePath = QStringLiteral("/home/user/mine.wav");
  for (const auto& [choice, file] : choices) {
    form->Settings.Lx600.ChimeChoice = choice;
    fakes.sound.played.clear();
    StartTicksAt(QDateTime(QDate(2026, 3, 5), QTime(9, 59, 58)));
    TickAt(QDateTime(QDate(2026, 3, 5), QTime(9, 59, 59)));
    EXPECT_TRUE(fakes.sound.played.empty()) << choice;
    TickAt(QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0)));
    // One tick past the hour proves that the chime is not repeated; a second one would make the
    // joined text two names long.
    TickAt(QDateTime(QDate(2026, 3, 5), QTime(10, 0, 1)));
    EXPECT_EQ(Played().join(','), QString::fromLatin1(file)) << choice;
  }
}

TEST_F(AlarmTest, RandomChimesNeverPlayNoneOrDrawRandomAgain) {
  form->Settings.Lx600.ChimeChoice = shell::kChimeRandom;
  form->Settings.Lx600.ChimePath = QStringLiteral("/home/user/mine.wav");
  const QStringList allowed = {"CHIME.WAV", "CUCKOO.WAV", "mine.wav", "GRANDFATHER.WAV", "BIG BEN.WAV", "CHIME2.WAV"};
  // A thousand hours make it practically certain that each allowed sound turns up: with six equal
  // chances, a given sound would be absent with a chance of (5/6)^1000, about 1 in 10^79.
  for (int hour = 0; hour < 1000; ++hour) form->HourlyChime({});
  ASSERT_EQ(fakes.sound.played.size(), 1000u);  // one sound every hour, never "none"
  const QStringList played = Played();
  for (const QString& name : played) ASSERT_TRUE(allowed.contains(name)) << name.toStdString();
  for (const QString& name : allowed) EXPECT_TRUE(played.contains(name)) << name.toStdString();
}

TEST_F(AlarmTest, AnAlarmRingsOnceWhenTheTimerSkipsItsSecond) {
  Arm(1, AlarmAt(0, 0, 0, 7, 0, 0), false, true, 1);
  StartTicksAt(QDateTime(QDate(2026, 3, 5), QTime(6, 59, 59)));
  // The window runs from 6:59:59 to 7:00:02 and holds the missed second. The next one starts at
  // 7:00:02, after the alarm's time, so there is nothing left to ring.
  TickAt(QDateTime(QDate(2026, 3, 5), QTime(7, 0, 2)));
  TickAt(QDateTime(QDate(2026, 3, 5), QTime(7, 0, 3)));
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  const auto& box = fakes.dialogs.Messages()[0];
  EXPECT_EQ(box.text, shell::kDefaultAlarmNote);
  EXPECT_EQ(box.buttonCaptions, (QStringList{"Cancel", "Snooze 5", "Snooze 10"}));
  EXPECT_EQ(Played(), QStringList{"DRUM.WAV"});
  // The empty note became the default and stays.
  EXPECT_EQ(form->Settings.Ve2004.AlarmTexts[1].Note, shell::kDefaultAlarmNote);
}

TEST_F(AlarmTest, AnAlarmByDateRingsOnTodayWhateverDateIsShownThenSwitchesOff) {
  Arm(2, AlarmAt(2026, 3, 5, 0, 0, 0), true, false);
  form->AlarmButtonClick(2);
  // The picker moves to July to prove that the rule compares with the clock's day, not with the
  // date on show.
  form->DateTimePicker1->setDate(QDate(2026, 7, 1));
  StartTicksAt(QDateTime(QDate(2026, 3, 5), QTime(15, 0, 0)));
  TickAt(QDateTime(QDate(2026, 3, 5), QTime(15, 0, 1)));
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  // With no time to move, there is nothing to snooze, so the box offers OK alone.
  EXPECT_EQ(fakes.dialogs.Messages()[0].buttons, unsigned(platform::mbOK));
  // A date alarm matches every tick of its day. Switching it off at the first ring is what keeps
  // it from opening a box each second until midnight.
  EXPECT_FALSE(form->Settings.Ve2004.AlarmTexts[2].On);
  EXPECT_FALSE(form->ToolButton54->isChecked());  // the editor shows it off
  EXPECT_FALSE(form->DateTimePicker4->isEnabled());
}

TEST_F(AlarmTest, ASnoozeAtMidnightRollsTheAlarmsOwnDateWhileTheEditorShowsAnother) {
  Arm(1, AlarmAt(2026, 3, 5, 23, 55, 0), true, true, 4);
  Arm(3, AlarmAt(2026, 6, 1, 12, 0, 0), true, true);
  WriteFile(InProgramFolder(QStringLiteral("Sounds\\NULL.WAV")), "RIFF");
  form->AlarmButtonClick(3);
  // The answer is queued before the clock starts because StartTicksAt already counts as a tick: it
  // begins at 23:55:00 exactly, and the box opens and closes inside that call.
  fakes.dialogs.QueueAnswer(platform::mrIgnore);  // "Snooze 10"
  StartTicksAt(QDateTime(QDate(2026, 3, 5), QTime(23, 55, 0)));
  ASSERT_EQ(AlarmBoxes(), 1u);
  // The looping alarm sound stopped with the silent sound when the box closed.
  EXPECT_EQ(Played(), (QStringList{"ALARM.WAV+loop", "NULL.WAV"}));
  // The editor still shows alarm 3's time.
  EXPECT_EQ(form->DateTimePicker5->time(), QTime(12, 0, 0));
  // Adding a second to 23:59:59 wraps a QTime to 0:00:00, which ends this loop; the next loop goes
  // on from there with the date moved to 6 March.
  for (QTime t = QTime(23, 55, 1); t != QTime(0, 0, 0); t = t.addSecs(1)) TickAt(QDateTime(QDate(2026, 3, 5), t));
  for (QTime t = QTime(0, 0, 0); t <= QTime(0, 5, 1); t = t.addSecs(1)) TickAt(QDateTime(QDate(2026, 3, 6), t));
  // Ten minutes from 23:55:00 on 5 March is 0:05:00 on 6 March. The alarm checks its date too, so
  // the second box appears only if the day was rolled with the time.
  EXPECT_EQ(AlarmBoxes(), 2u);
  EXPECT_EQ(form->Settings.Ve2004.AlarmTimes[1].Day, 6);
}

TEST_F(AlarmTest, ASoundThatCannotPlayIsToldOnceAndTheAlarmStillRings) {
  fakes.sound.playable = false;
  form->Settings.Lx600.ChimeChoice = 0;
  form->HourlyChime({});
  // The same failure a second time stays quiet, so a missing chime does not bring a box every
  // hour.
  form->HourlyChime({});
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.startsWith("The sound file")) << fakes.dialogs.Messages()[0].text.toStdString();
  Arm(1, AlarmAt(0, 0, 0, 7, 0, 0), false, true, 2);
  form->Settings.Ve2004.AlarmTexts[1].Path = QStringLiteral("/nowhere/gone.wav");
  StartTicksAt(QDateTime(QDate(2026, 3, 5), QTime(7, 0, 0)));
  ASSERT_EQ(fakes.dialogs.Messages().size(), 2u);
  EXPECT_TRUE(fakes.dialogs.Messages()[1].text.contains("gone.wav"));
}

TEST_F(AlarmTest, AnAlarmOutOfRangeInTheFileStaysOff) {
  Arm(1, AlarmAt(0, 0, 0, 25, 0, 0), false, true);
  Arm(2, AlarmAt(2026, 13, 1, 7, 0, 0), true, true);
  Arm(3, AlarmAt(0, 0, 0, 7, 0, 0), false, true);
  // Starting the editor is what checks the stored alarms. Hour 25 and month 13 switch theirs off,
  // while the valid third alarm shows that the others are not swept along.
  form->StartAlarmEditor();
  EXPECT_FALSE(form->Settings.Ve2004.AlarmTexts[1].On);
  EXPECT_FALSE(form->Settings.Ve2004.AlarmTexts[2].On);
  EXPECT_TRUE(form->Settings.Ve2004.AlarmTexts[3].On);
}

TEST_F(AlarmTest, TheEditorChangesOnlyTheAlarmWhoseButtonIsDown) {
  form->AlarmButtonClick(2);
  form->DateTimePicker5->setTime(QTime(6, 30, 15));
  form->ComboBox9->setCurrentIndex(1);
  form->ComboBox9Change();
  EXPECT_EQ(form->Settings.Ve2004.AlarmTimes[2].Hours, 6);
  EXPECT_EQ(form->Settings.Ve2004.AlarmTimes[2].Seconds, 15);
  EXPECT_EQ(form->Settings.Ve2004.AlarmTimes[2].Sound, 1);
  EXPECT_EQ(form->Settings.Ve2004.AlarmTimes[1].Hours, 0);
  EXPECT_TRUE(form->AlarmButtons[2]->isChecked());
  EXPECT_FALSE(form->AlarmButtons[1]->isChecked());
  // Switched on with its time check: the time picker opens, the date picker stays closed.
  form->TimeCheck->setChecked(true);
  // setChecked sends toggled but not clicked, so the test calls the click handlers itself, here
  // and for the switch below.
  form->TimeCheckClick();
  form->ToolButton54->setChecked(true);
  form->ToolButton54Click();
  EXPECT_TRUE(form->Settings.Ve2004.AlarmTexts[2].On);
  EXPECT_TRUE(form->Settings.Ve2004.AlarmTexts[2].ByTime);
  EXPECT_TRUE(form->DateTimePicker5->isEnabled());
  EXPECT_FALSE(form->DateTimePicker4->isEnabled());
  // Alarm 1 shows its own values again.
  form->AlarmButtonClick(1);
  EXPECT_EQ(form->DateTimePicker5->time(), QTime(0, 0, 0));
  EXPECT_FALSE(form->ToolButton54->isChecked());
}

TEST_F(AlarmTest, TheUsersChimeIsAWaveOrAMidiFile) {
  fakes.dialogs.QueueFileName(QStringLiteral("/home/user/tune.mp3"));
  form->SoundButtonClick();
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_EQ(fakes.dialogs.Messages()[0].text, u"Not a recognized file type!");
  EXPECT_NE(form->Settings.Lx600.ChimeChoice, shell::kChimeUserFile);
  for (const QString& file : {QStringLiteral("/home/user/bell.WAV"), QStringLiteral("/home/user/tune.MID")}) {
    fakes.dialogs.QueueFileName(file);
    form->SoundButtonClick();
    EXPECT_EQ(form->Settings.Lx600.ChimeChoice, shell::kChimeUserFile);
    EXPECT_EQ(form->Settings.Lx600.ChimePath, file);
  }
  EXPECT_EQ(fakes.dialogs.Messages().size(), 1u);
  ASSERT_EQ(fakes.dialogs.FileRequests().size(), 3u);
  EXPECT_EQ(fakes.dialogs.FileRequests()[0].filter, u"Wave Files (*.wav)|*.WAV|Midi Files (*.mid)|*.MID");
  // The chosen tune is what the hour chimes with.
  form->HourlyChime({});
  ASSERT_FALSE(fakes.sound.played.empty());
  EXPECT_EQ(fakes.sound.played.back().path, u"/home/user/tune.MID");
}

}  // namespace
