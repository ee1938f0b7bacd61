/*
 * Runs the clock synchronisation window on one SNTP client. A query leaves its results in the
 * client's fields, and the handlers turn them into labels, log lines and, once the clock is set, a
 * saved record. The buttons and the timer share CheckServerTime and SyncClockNow, which ask
 * whatever ServerHost the client holds, so it must be filled in first. A timed check may go on to
 * a setting, held back by LastClockSetTime.
 */
#include "timesync/AtomicForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <cmath>

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/SystemClock.h"
#include "timesync/SntpSend.h"
#include "timesync/TimeLogLines.h"

namespace timesync {

namespace {

using core::kSecondsPerDay;
// The gap between the two limits leaves room for 50 new lines before the next trim.
constexpr int kTrimAtLines = 100;
constexpr int kLinesKept = 50;
constexpr int kPlainHeight = 127;
constexpr int kThemedHeight = 134;

}  // namespace

TAtomicForm::TAtomicForm(TAtomicEnvironment environment, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), env_(std::move(environment)) {
  setObjectName(QStringLiteral("AtomicForm"));
  // The controls must exist first: FormCreate writes to them and may start Timer1.
  BuildControls();
  FormCreate();
}

// Defined here, where TSNTPSend is a complete type; the header has just its declaration, too
// little for unique_ptr to delete it.
TAtomicForm::~TAtomicForm() = default;

core::TDateTime TAtomicForm::LocalNow() const { return platform::ToDateTimeValue(env_.clock->Now()); }

// Reads through the client, so it can't be called before FormCreate has made it.
core::TDateTime TAtomicForm::UtcNow() const { return SntpClient->GetUtcNow(); }

void TAtomicForm::FormCreate() {
  Label3->clear();
  Label4->clear();
  SntpClient = std::make_unique<TSNTPSend>(*env_.systemClock);
  SntpClient->ServerPort = env_.serverPort;
  // Day 0 lies in 1899, so SyncEvery does not hold back the first correction.
  LastClockSetTime = 0;
  QStringList servers;
  // An unreadable or empty list leaves the entry that BuildControls put in the box.
  if (ReadTimeServers(env_.programFolder, servers) && !servers.isEmpty()) {
    ComboBox1->clear();
    ComboBox1->addItems(servers);
    ComboBox1->setCurrentIndex(0);
  }
  Rates = ReadTimeMemoSettings(env_.programFolder, ComboBox1->currentText());
  // The box is editable, so this host need not be in the list.
  ComboBox1->setCurrentText(Rates.NTPhost);
  const TSyncSwitches switches = SyncSwitchesOf(env_.arguments);
  SyncAtStart = switches.SyncAtStart;
  StartHidden = switches.StartHidden;
  Label1->setText(QStringLiteral("Synchronized: ") + ReadLastSyncText(env_.programFolder));
  // Comes last because the timed mode needs the client, the rates and the host set above.
  if (SyncAtStart) BitBtn3Click();
}

void TAtomicForm::FormShow() {
  // Always on top comes from the window's flags; only the height is left to set.
  resize(width(), ThemesActive() ? kThemedHeight : kPlainHeight);
}

void TAtomicForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous events come from the window system, such as a restore from the taskbar; they must
  // neither reset the height nor hide the window again.
  if (event->spontaneous()) return;
  if (StartHidden) {
    // "-d": the window stays out of sight while the timed mode runs.
    QTimer::singleShot(0, this, &QWidget::hide);
    return;
  }
  FormShow();
}

void TAtomicForm::ShowFromMenu() {
  // Cleared before show(), whose showEvent would otherwise hide the window again.
  StartHidden = false;
  show();
  raise();
  activateWindow();
}

void TAtomicForm::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TAtomicForm::CloseWindow() {
  if (isVisible()) {
    close();
  } else {
    FormClose();
  }
}

void TAtomicForm::FormClose() {
  // A copy, so Rates keeps its host as read while the file gets the one now in the box.
  TTimeMemoSettings s = Rates;
  s.NTPhost = ComboBox1->currentText();
  QString error;
  if (!WriteTimeMemoSettings(env_.programFolder, s, &error) && !settingsFailureTold_ && env_.dialogs) {
    // Told once a run: the internet check closes the window several times a day.
    settingsFailureTold_ = true;
    env_.dialogs->MessageDlg(QStringLiteral("The clock synchronisation settings could not be saved.\r") + error,
                             platform::MsgType::Warning, platform::mbOK);
  }
  Label3->clear();
  Label4->clear();
}

// Uses the host the client holds: BitBtn3Click sets it at the start, and a later Check or Set
// Clock changes it for the following ticks too.
void TAtomicForm::Timer1Timer() { CheckServerTime(true); }

void TAtomicForm::BitBtn1Click() {
  SntpClient->ServerHost = ComboBox1->currentText();
  Log(ServerLine(SntpClient->ServerHost));
  CheckServerTime(false);
}

void TAtomicForm::BitBtn2Click() {
  SntpClient->ServerHost = ComboBox1->currentText();
  Log(ServerLine(SntpClient->ServerHost));
  SyncClockNow();
}

void TAtomicForm::BitBtn3Click() {
  if (!Timer1->isActive()) {
    SntpClient->ServerHost = ComboBox1->currentText();
    SntpClient->MaxSetDifference = Rates.MaxSync;
    Timer1->setInterval(Rates.RefRate * 1000);
    Timer1->start();
    BitBtn3->setText(QStringLiteral("Stop"));
    // These go to the file alone; on screen Label8 already shows the captions.
    for (const QString& line : TimedModeStartLines(SntpClient->ServerHost, Label8->text()))
      (void)AppendTimeLog(env_.programFolder, line);
    // Checks at once, as the timer's first tick comes a whole interval later.
    CheckServerTime(true);
  } else {
    Timer1->stop();
    BitBtn3->setText(QStringLiteral("Start"));
    Log(StopLine(UtcNow()));
  }
}

void TAtomicForm::CheckServerTime(bool timedMode) {
  if (!SntpClient->QueryServerTime()) {
    Log(ConnectionErrorLine(UtcNow()));
  } else {
    const QString line = CheckLine(UtcNow(), SntpClient->ServerTime, SntpClient->ClockOffset,
                                   SntpClient->RoundTripDelay);
    const core::TDateTime now = LocalNow();
    Label3->setText(PcTimeText(now));
    Label4->setText(ServerTimeWithDifferenceText(now, SntpClient->ClockOffset, QStringLiteral("s")));
    // Logged before a possible setting, so the check stands above the setting it led to.
    Log(line);
    // Both tests are in seconds. With MinSync 2 and SyncEvery 600, an offset of -3.5 sets the
    // clock if the last setting was 15 minutes ago (900), but not if it was 5 (300).
    if (timedMode && std::fabs(SntpClient->ClockOffset) > Rates.MinSync &&
        (UtcNow() - LastClockSetTime) * kSecondsPerDay > Rates.SyncEvery) {
      SyncClockNow();
      // Read again after the setting, so the wait is counted on the corrected clock. It is stamped
      // whatever the outcome, so a refused setting also waits SyncEvery.
      LastClockSetTime = UtcNow();
    }
  }
  TrimTimeLogMemo();
}

void TAtomicForm::SyncClockNow() {
  bool set = false;
  // The return value tells of a valid reply, `set` of a changed clock: a difference above the
  // client's limit gives true with `set` false.
  if (!SntpClient->QueryAndSetClock(set)) {
    Log(ConnectionErrorLine(UtcNow()));
    return;
  }
  const QString line = ClockSetLine(UtcNow(), SntpClient->ServerTime, SntpClient->ClockOffset,
                                    SntpClient->RoundTripDelay, set);
  // Read after the setting, so the labels show the corrected time.
  const core::TDateTime now = LocalNow();
  Label3->setText(PcTimeText(now));
  if (set) {
    Label4->setText(ServerTimeText(now, SntpClient->ClockOffset));
    const QString stamp = LastSyncStamp(now);
    // A record that cannot be written only leaves the older one; the log still tells.
    (void)WriteLastSyncText(env_.programFolder, stamp);
    Label1->setText(QStringLiteral("Synchronized: ") + stamp);
    if (env_.showLastSync) env_.showLastSync(QStringLiteral("PC Clock ") + Label1->text());
  } else {
    Label4->setText(ServerTimeWithDifferenceText(now, SntpClient->ClockOffset, QString()));
  }
  Log(line);
}

int TAtomicForm::MemoLineCount() const {
  // An empty document still has one block, which must not count as a line.
  return Memo1->document()->isEmpty() ? 0 : Memo1->document()->blockCount();
}

void TAtomicForm::AddMemoLine(const QString& line) { Memo1->appendPlainText(line); }

void TAtomicForm::Log(const QString& line) {
  AddMemoLine(line);
  (void)AppendTimeLog(env_.programFolder, line);
}

void TAtomicForm::TrimTimeLogMemo() {
  const int lines = MemoLineCount();
  if (lines < kTrimAtLines) return;
  Memo1->setUpdatesEnabled(false);
  QTextCursor cursor(Memo1->document());
  cursor.movePosition(QTextCursor::Start);
  cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, lines - kLinesKept);
  cursor.removeSelectedText();
  Memo1->setUpdatesEnabled(true);
}

}  // namespace timesync
