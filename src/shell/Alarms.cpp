// The hourly chime, the four alarms and their editor on the Preferences page.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QToolButton>

#include "core/ProgramPaths.h"
#include "platform/PlatformServices.h"
#include "platform/Sound.h"
#include "shell/AlarmRules.h"
#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

namespace {

using shell::NewControl;

// The longest file name the settings keep.
constexpr int kMaxSoundPath = 255;

// Qt flips a checkable button before it emits clicked, so the click handlers below read
// isChecked() as the new state.
QToolButton* NewToolButton(QWidget* page, const char* name, const QRect& geometry, const QString& text,
                           bool checkable) {
  auto* button = NewControl<QToolButton>(page, name, geometry, text);
  button->setCheckable(checkable);
  return button;
}

}  // namespace

// Creates the sound buttons, the alarm row and the editor fields on the Preferences page, then
// connects them. The chime and alarm sound lists (ChimeComboBox, ComboBox9) are not created here
// but are connected here, so they must exist before this runs.
void ShellPart::BuildAlarmControls() {
  TForm1& form = Form();
  QWidget* page = PreferencesTabSheet;
  // Turns a member handler into a slot without parameters that runs inside RunGuarded. The
  // signals' own arguments (index, date, text) are dropped, so each handler reads its control
  // again. The form is also the context object of the connections, so Qt drops them when the form
  // goes.
  auto guarded = [&form](void (ShellPart::*handler)()) {
    return [&form, handler] { form.RunGuarded([&form, handler] { (form.*handler)(); }); };
  };

  SoundButton = NewToolButton(page, "SoundButton", QRect(270, 72, 18, 24), QStringLiteral("..."), false);
  SoundButton->setToolTip(QStringLiteral("Choose your own chime"));
  ToolButton59 = NewToolButton(page, "ToolButton59", QRect(270, 104, 18, 24), QStringLiteral("..."), false);
  ToolButton59->setToolTip(QStringLiteral("Choose your own alarm sound"));

  NewControl<QLabel>(page, "AlarmCaption", QRect(8, 244, 90, 22), QStringLiteral("Alarm clock:"));
  // Alarms are numbered from 1 here and in AlarmTimes and AlarmTexts, so k is used as the index
  // without an offset. The fourth button starts at 96 + 3 * 28 = 180 and ends at 206, just before
  // the On switch at 212.
  for (int k = 1; k <= settings::kAlarmCount; ++k) {
    const QByteArray name = "Alarm" + QByteArray::number(k) + "Button";
    AlarmButtons[std::size_t(k)] =
        NewToolButton(page, name.constData(), QRect(96 + (k - 1) * 28, 242, 26, 24), QString::number(k), true);
    QObject::connect(AlarmButtons[std::size_t(k)], &QAbstractButton::clicked, &form,
                     [&form, k] { form.RunGuarded([&form, k] { form.AlarmButtonClick(k); }); });
  }
  ToolButton54 = NewToolButton(page, "ToolButton54", QRect(212, 242, 56, 24), QStringLiteral("On"), true);
  ToolButton54->setToolTip(QStringLiteral("Switch the alarm on or off"));
  DateCheck = NewControl<QCheckBox>(page, "DateCheck", QRect(8, 274, 70, 22), QStringLiteral("Date"));
  DateTimePicker4 = NewControl<QDateEdit>(page, "DateTimePicker4", QRect(82, 272, 186, 24));
  DateTimePicker4->setDisplayFormat(QStringLiteral("dd MMMM yyyy"));
  DateTimePicker4->setCalendarPopup(true);
  TimeCheck = NewControl<QCheckBox>(page, "TimeCheck", QRect(8, 304, 70, 22), QStringLiteral("Time"));
  DateTimePicker5 = NewControl<QTimeEdit>(page, "DateTimePicker5", QRect(82, 302, 186, 24));
  DateTimePicker5->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  NewControl<QLabel>(page, "AlarmNoteCaption", QRect(8, 334, 70, 22), QStringLiteral("Note:"));
  AlarmNoteEdit = NewControl<QLineEdit>(page, "AlarmNoteEdit", QRect(82, 332, 186, 24));
  AlarmNoteEdit->setMaxLength(kMaxSoundPath);

  // activated, clicked and textEdited come from the user alone, while dateChanged and timeChanged
  // also fire when code sets a picker. That is why ShowAlarmValues blocks signals while it fills
  // the editor.
  QObject::connect(ChimeComboBox, &QComboBox::activated, &form, guarded(&ShellPart::ChimeComboBoxChange));
  QObject::connect(SoundButton, &QAbstractButton::clicked, &form, guarded(&ShellPart::SoundButtonClick));
  QObject::connect(ComboBox9, &QComboBox::activated, &form, guarded(&ShellPart::ComboBox9Change));
  QObject::connect(ToolButton59, &QAbstractButton::clicked, &form, guarded(&ShellPart::SpeedButton86Click));
  QObject::connect(ToolButton54, &QAbstractButton::clicked, &form, guarded(&ShellPart::ToolButton54Click));
  QObject::connect(DateCheck, &QAbstractButton::clicked, &form, guarded(&ShellPart::DateCheckClick));
  QObject::connect(TimeCheck, &QAbstractButton::clicked, &form, guarded(&ShellPart::TimeCheckClick));
  QObject::connect(DateTimePicker4, &QDateEdit::dateChanged, &form, guarded(&ShellPart::DateTimePicker4Change));
  QObject::connect(DateTimePicker5, &QTimeEdit::timeChanged, &form, guarded(&ShellPart::DateTimePicker5Change));
  QObject::connect(AlarmNoteEdit, &QLineEdit::textEdited, &form, guarded(&ShellPart::AlarmNoteEditChange));
}

// ---- Playing ----

bool ShellPart::PlaySound(const shell::SoundToPlay& sound, const std::function<void(const QString&)>& tell) {
  // False means that a sound was wanted and could not be played. Having no player or no file
  // counts as success, so silent choices never lead to a message.
  platform::Sound* player = Services().sound;
  if (!player || sound.file.isEmpty()) return true;
  const QString path = sound.userFile ? sound.file : core::JoinPath(ProgramFolder, sound.file);
  if (player->Play(path, sound.loop)) return true;
  // A file that cannot be played is told once a run, never on every hour.
  if (Alarms.UnplayableToldOf.contains(path)) return false;
  // The path is noted before `tell` runs, so a further failure of the same file stays quiet even
  // while the message is still being shown. The full path is the key: two different files are told
  // separately.
  Alarms.UnplayableToldOf << path;
  tell(QStringLiteral("The sound file \"%1\" could not be played.").arg(QDir::toNativeSeparators(path)));
  return false;
}

void ShellPart::StopLoopingSound() {
  platform::Sound* player = Services().sound;
  if (!player) return;
  // The silent sound takes the one channel; without it the channel is stopped outright.
  const QString silent = core::JoinPath(ProgramFolder, shell::kSilentSound);
  // Play is tried only when the silent file exists, and Stop follows when the file is missing or
  // Play fails, so a looping sound does not depend on that file to end.
  if (!core::FileExists(silent) || !player->Play(silent, false)) player->Stop();
}

// ---- The tick's steps ----

void ShellPart::HourlyChime(const shell::TTickWindow& /*window*/) {
  // A local copy: the random choice is resolved for this one chime and the stored setting stays at
  // random, so the next hour draws again.
  int choice = Settings.Lx600.ChimeChoice;
  // ChimeDraw replaces the random generator when it is set. Otherwise the draw gives 0 to 7;
  // drawing 4, then 2, then 6 plays choice 6, because random and none are drawn again.
  if (choice == shell::kChimeRandom)
    choice = shell::RandomChimeChoice(Alarms.ChimeDraw ? Alarms.ChimeDraw
                                                       : std::function<int()>([] { return int(QRandomGenerator::global()->bounded(8)); }));
  (void)PlaySound(shell::ChimeSound(choice, Settings.Lx600.ChimePath), [this](const QString& message) {
    (void)ShowTickBox([&] { Services().dialogs.MessageDlg(message, platform::MsgType::Warning, platform::mbOK); });
  });
}

// Tests every alarm against the same tick window, so two alarms due in one tick both ring, in the
// order of their numbers.
void ShellPart::AlarmStep(const shell::TTickWindow& window) {
  for (int k = 1; k <= settings::kAlarmCount; ++k) {
    settings::TAlarmTimeRec& time = Settings.Ve2004.AlarmTimes[std::size_t(k)];
    settings::TAlarmTextRec& texts = Settings.Ve2004.AlarmTexts[std::size_t(k)];
    const shell::AlarmRing ring = shell::AlarmRingsIn(time, texts, window);
    if (ring == shell::AlarmRing::None) continue;
    if (ring == shell::AlarmRing::OnDate) {
      // It rings once: off before anything else, and the editor shows it off when it is the
      // alarm edited (another alarm's switch is left alone).
      texts.On = false;
      // setChecked does not emit clicked, so the handler is called by hand. It stores the single
      // alarm's switch as off and disables both pickers.
      if (Alarms.Edited == k) {
        ToolButton54->setChecked(false);
        ToolButton54Click();
      }
    }
    RingAlarm(k, ring);
  }
}

// Starts the alarm's sound, then shows its note in a box and acts on the answer. The two
// references point into the settings, so a default note or a snoozed time written through them
// changes the stored alarm itself.
void ShellPart::RingAlarm(int k, shell::AlarmRing ring) {
  TForm1& form = Form();
  settings::TAlarmTimeRec& time = Settings.Ve2004.AlarmTimes[std::size_t(k)];
  settings::TAlarmTextRec& texts = Settings.Ve2004.AlarmTexts[std::size_t(k)];
  // Each alarm rings with its own sound.
  const shell::SoundToPlay sound = shell::AlarmSound(time.Sound, texts.Path);
  // PlaySound's message is caught here instead of being shown at once, so an unplayable sound adds
  // a paragraph to the alarm's own box and does not open a second one.
  QString unplayable;
  (void)PlaySound(sound, [&unplayable](const QString& message) { unplayable = message; });
  if (form.isVisible()) form.raise();
  // The default note is stored in the alarm, not just shown, so it is still there at the next
  // ring.
  if (texts.Note.isEmpty()) texts.Note = shell::kDefaultAlarmNote;
  const QString text = unplayable.isEmpty() ? texts.Note : texts.Note + QStringLiteral("\r\r") + unplayable;

  (void)ShowTickBox([&] {
    platform::Dialogs& dialogs = Services().dialogs;
    // A date alarm offers no snooze: AlarmStep has already switched it off, so moving its time
    // would not make it ring again.
    if (ring == shell::AlarmRing::OnDate) {
      dialogs.MessageDlg(text, platform::MsgType::Information, platform::mbOK);
      if (sound.loop) StopLoopingSound();
      return;
    }
    // Three standard buttons get captions of their own; the answer still comes back as a standard
    // result, which SnoozeMinutes turns into 0, 5 or 10.
    const int answer = dialogs.MessageDlgWithCaptions(
        text, platform::MsgType::Information, platform::mbAbort | platform::mbRetry | platform::mbIgnore,
        {QStringLiteral("Cancel"), QStringLiteral("Snooze 5"), QStringLiteral("Snooze 10")});
    // A looping sound goes on until the box is answered, and it is silenced before the answer is
    // looked at, so Cancel and both snoozes all end it.
    if (sound.loop) StopLoopingSound();
    const int minutes = shell::SnoozeMinutes(answer);
    // Cancel leaves the alarm's time as it was. With 5 minutes an alarm at 23:58:00 moves to
    // 00:03:00, and a usable date moves on to the next day.
    if (minutes == 0) return;
    // The snooze starts from the alarm's own time and rolls its date past midnight.
    time = shell::Snoozed(time, minutes);
    // The pickers are filled again only when they show this alarm; otherwise the values of the
    // alarm being edited would be replaced on screen.
    if (Alarms.Edited == k) ShowEditedAlarm();
  });
}

// ---- The chime list ----

void ShellPart::ChimeComboBoxChange() {
  // The list's index is stored as the choice itself, so the order of the entries must match the
  // kChime constants and ChimeSound.
  Settings.Lx600.ChimeChoice = ChimeComboBox->currentIndex();
  SoundButton->setEnabled(Settings.Lx600.ChimeChoice == shell::kChimeUserFile);
}

void ShellPart::SoundButtonClick() {
  const QString file = Services().dialogs.OpenFileName(
      QString(), core::JoinPath(ProgramFolder, QStringLiteral("Sounds")),
      QStringLiteral("Wave Files (*.wav)|*.WAV|Midi Files (*.mid)|*.MID"));
  // An empty name means that the dialog was cancelled, and the earlier choice and path stay.
  if (file.isEmpty()) return;
  // Wave and MIDI files are played.
  if (!platform::IsSoundFileName(file)) {
    Services().dialogs.MessageDlg(QStringLiteral("Not a recognized file type!"), platform::MsgType::Error,
                                  platform::mbOK);
    return;
  }
  // Choice and path are set together, so the chosen file is what the next chime plays.
  Settings.Lx600.ChimeChoice = shell::kChimeUserFile;
  Settings.Lx600.ChimePath = file.left(kMaxSoundPath);
}

// ---- The alarm editor ----

void ShellPart::StartAlarmEditor() {
  // An alarm that needs a time or date it cannot have would never ring: it stays off.
  for (int k = 1; k <= settings::kAlarmCount; ++k) {
    // Only the fields an alarm needs are tested: one that rings by time alone stays on even when
    // its date is unusable. Just the switch is cleared; the ByTime and ByDate marks are kept for
    // the editor.
    settings::TAlarmTextRec& texts = Settings.Ve2004.AlarmTexts[std::size_t(k)];
    const settings::TAlarmTimeRec& time = Settings.Ve2004.AlarmTimes[std::size_t(k)];
    if ((texts.ByTime && !shell::AlarmTimeValid(time)) || (texts.ByDate && !shell::AlarmDateValid(time)))
      texts.On = false;
  }
  // The editor opens with the single alarm's values from Lx2003, not with those of a numbered
  // alarm; only the switch is taken from alarm 1. Alarms.Edited is not set here, so a numbered
  // alarm is edited once AlarmButtonClick has picked it.
  const settings::TLx2003Settings& own = Settings.Lx2003;
  ShowAlarmValues(own.SingleAlarmTime, own.SingleAlarmByDate, own.SingleAlarmByTime,
                  Settings.Ve2004.AlarmTexts[1].On, own.SingleAlarmNote);
}

void ShellPart::ShowAlarmValues(const settings::TAlarmTimeRec& time, bool byDate, bool byTime, bool on,
                                const QString& note) {
  // Without the blockers setDate and setTime would run the change handlers and write the shown
  // values back. The fallbacks below, today and midnight, would then replace the stored fields
  // merely because an alarm was shown.
  const QSignalBlocker b4(DateTimePicker4), b5(DateTimePicker5), b9(ComboBox9), bn(AlarmNoteEdit);
  DateTimePicker4->setDate(shell::AlarmDateValid(time) ? QDate(time.Year, time.Month, time.Day)
                                                       : QDate(Tick.TodayYear, Tick.TodayMonth, Tick.TodayDay));
  DateTimePicker5->setTime(shell::AlarmTimeValid(time) ? QTime(time.Hours, time.Minutes, time.Seconds) : QTime(0, 0));
  // A sound index beyond the list leaves the list where it stood, so the button below goes by the
  // list's real entry and not by time.Sound.
  if (time.Sound < ComboBox9->count()) ComboBox9->setCurrentIndex(time.Sound);
  ToolButton59->setEnabled(ComboBox9->currentIndex() == shell::kAlarmSoundUserFile);
  DateCheck->setChecked(byDate);
  TimeCheck->setChecked(byTime);
  ToolButton54->setChecked(on);
  AlarmNoteEdit->setText(note);
  // A picker can be used only while the alarm is on and its kind is checked: an alarm that is on
  // by time alone has the time picker enabled and the date picker disabled.
  DateTimePicker4->setEnabled(on && byDate);
  DateTimePicker5->setEnabled(on && byTime);
}

void ShellPart::ShowEditedAlarm() {
  const int k = Alarms.Edited;
  // With no numbered alarm picked the editor keeps what it shows.
  if (k < 1 || k > settings::kAlarmCount) return;
  const settings::TAlarmTextRec& texts = Settings.Ve2004.AlarmTexts[std::size_t(k)];
  ShowAlarmValues(Settings.Ve2004.AlarmTimes[std::size_t(k)], texts.ByDate, texts.ByTime, texts.On, texts.Note);
}

// Points into the settings, so writing through it changes the stored alarm. Null means that no
// numbered alarm is being edited; the handlers then update only the single alarm in Lx2003.
settings::TAlarmTimeRec* ShellPart::EditedAlarmTime() {
  const int k = Alarms.Edited;
  return k >= 1 && k <= settings::kAlarmCount ? &Settings.Ve2004.AlarmTimes[std::size_t(k)] : nullptr;
}

// The same rule as EditedAlarmTime, for the switch, the marks, the note and the sound path.
settings::TAlarmTextRec* ShellPart::EditedAlarmTexts() {
  const int k = Alarms.Edited;
  return k >= 1 && k <= settings::kAlarmCount ? &Settings.Ve2004.AlarmTexts[std::size_t(k)] : nullptr;
}

void ShellPart::AlarmButtonClick(int alarm) {
  if (alarm < 1 || alarm > settings::kAlarmCount) return;
  Alarms.Edited = alarm;
  // Makes the buttons act as one group. The picked button is set again as well, because clicking a
  // button that is already down has just released it.
  for (int k = 1; k <= settings::kAlarmCount; ++k) AlarmButtons[std::size_t(k)]->setChecked(k == alarm);
  ShowEditedAlarm();
}

// Runs on a click and also from AlarmStep after a date alarm has rung, so it takes the state from
// the button and not from the caller.
void ShellPart::ToolButton54Click() {
  const bool on = ToolButton54->isChecked();
  Settings.Lx2003.SingleAlarmOn = on;
  if (settings::TAlarmTextRec* texts = EditedAlarmTexts()) texts->On = on;
  DateTimePicker4->setEnabled(on && DateCheck->isChecked());
  DateTimePicker5->setEnabled(on && TimeCheck->isChecked());
}

void ShellPart::DateTimePicker4Change() {
  const QDate date = DateTimePicker4->date();
  settings::TAlarmTimeRec& own = Settings.Lx2003.SingleAlarmTime;
  own.Year = quint16(date.year());
  own.Month = quint16(date.month());
  own.Day = quint16(date.day());
  // Only the three date fields are copied, never the whole record: the single alarm's time and
  // sound can differ from those of the numbered alarm.
  if (settings::TAlarmTimeRec* time = EditedAlarmTime()) {
    time->Year = own.Year;
    time->Month = own.Month;
    time->Day = own.Day;
  }
}

void ShellPart::DateTimePicker5Change() {
  const QTime t = DateTimePicker5->time();
  settings::TAlarmTimeRec& own = Settings.Lx2003.SingleAlarmTime;
  own.Hours = quint16(t.hour());
  own.Minutes = quint16(t.minute());
  own.Seconds = quint16(t.second());
  // Copied field by field for the same reason as the date: the numbered alarm keeps its own date
  // and sound.
  if (settings::TAlarmTimeRec* time = EditedAlarmTime()) {
    time->Hours = own.Hours;
    time->Minutes = own.Minutes;
    time->Seconds = own.Seconds;
  }
}

void ShellPart::ComboBox9Change() {
  const int index = ComboBox9->currentIndex();
  ToolButton59->setEnabled(index == shell::kAlarmSoundUserFile);
  // An empty list has index -1, which is stored as sound 0 because the field is unsigned.
  Settings.Lx2003.AlarmSoundChoice() = quint16(std::max(index, 0));
  if (settings::TAlarmTimeRec* time = EditedAlarmTime()) time->Sound = quint16(std::max(index, 0));
}

void ShellPart::SpeedButton86Click() {
  const QString file = Services().dialogs.OpenFileName(
      QString(), core::JoinPath(ProgramFolder, QStringLiteral("Sounds")),
      QStringLiteral("Wave Files (*.wav)|*.WAV|Midi Files (*.mid)|*.MID"));
  if (file.isEmpty()) return;
  // The sound index needs no change here, since ShowAlarmValues and ComboBox9Change enable this
  // button only for the user file entry.
  Settings.Lx2003.AlarmSoundPath = file.left(kMaxSoundPath);
  if (settings::TAlarmTextRec* texts = EditedAlarmTexts()) texts->Path = Settings.Lx2003.AlarmSoundPath;
}

void ShellPart::TimeCheckClick() {
  const bool checked = TimeCheck->isChecked();
  Settings.Lx2003.SingleAlarmByTime = checked;
  settings::TAlarmTextRec* texts = EditedAlarmTexts();
  if (texts) texts->ByTime = checked;
  // Without a picked alarm there is no switch to go by, so the picker stays disabled even when the
  // box is checked.
  DateTimePicker5->setEnabled(checked && texts && texts->On);
}

void ShellPart::DateCheckClick() {
  const bool checked = DateCheck->isChecked();
  settings::TAlarmTextRec* texts = EditedAlarmTexts();
  // With no alarm picked, clearing the box changes nothing in the settings, while checking it is
  // still stored for the single alarm.
  if (!texts && !checked) return;
  Settings.Lx2003.SingleAlarmByDate = checked;
  if (texts) texts->ByDate = checked;
  DateTimePicker4->setEnabled(checked && texts && texts->On);
}

// Runs on the user's typing only, not on setText from ShowAlarmValues. An empty note is stored as
// empty and becomes the default when the alarm rings.
void ShellPart::AlarmNoteEditChange() {
  const QString note = AlarmNoteEdit->text();
  Settings.Lx2003.SingleAlarmNote = note;
  if (settings::TAlarmTextRec* texts = EditedAlarmTexts()) texts->Note = note;
}
