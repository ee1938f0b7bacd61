#pragma once
// The clock synchronisation window: a server list, a button to check the server once, one to
// set the clock once, and Start/Stop of a timed mode that checks every RefRate seconds and
// corrects the clock when it drifts by more than MinSync seconds (at most once in SyncEvery
// seconds). It keeps a log (TIMEMEMO.TXT and the on-screen Memo1), the record of the last
// setting (TIMESTAMP.TXT) and its settings (TIMEMEMO.INI); TimeSyncFiles.h has the files.
//
// Queries never block: the window goes on while the server is asked, and the buttons that
// ask wait (greyed) until the answer or the time-out.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/DateTimeBase.h"
#include "timesync/SntpPacket.h"
#include "timesync/TimeSyncFiles.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace platform {
class Clock;
class Dialogs;
class SystemClock;
}  // namespace platform

namespace timesync {

class TSNTPSend;

// What the window needs from the program around it.
struct TAtomicEnvironment {
  platform::SystemClock* systemClock = nullptr;  // required: read and set in UTC
  platform::Clock* clock = nullptr;              // required: the local time shown
  platform::Dialogs* dialogs = nullptr;          // none: a failed settings write is not told
  QString programFolder;
  QStringList arguments;  // the command line without the program's name
  quint16 serverPort = kNtpPort;
  // The main window's line of the last setting (Help19).
  std::function<void(const QString&)> showLastSync;
};

class TAtomicForm : public QWidget {
  Q_OBJECT
 public:
  // Runs FormCreate; with "-s" or "-d" among the arguments the timed mode starts at once.
  explicit TAtomicForm(TAtomicEnvironment environment, QWidget* parent = nullptr);
  ~TAtomicForm() override;

  std::unique_ptr<TSNTPSend> SntpClient;
  core::TDateTime LastClockSetTime = 0;  // UTC: when the timed mode last set the clock
  TTimeMemoSettings Rates;               // RefRate, SyncEvery, MinSync, MaxSync of TIMEMEMO.INI
  bool SyncAtStart = false;              // "-s" or "-d"
  bool StartHidden = false;              // "-d"

  // ---- Controls (AtomicFormPage.cpp) ----
  QLabel* Label2 = nullptr;          // caption of the server list
  QComboBox* ComboBox1 = nullptr;    // the servers; its text is the server used
  QPushButton* BitBtn1 = nullptr;    // check once
  QPushButton* BitBtn2 = nullptr;    // set the clock now
  QPushButton* BitBtn3 = nullptr;    // "Start" / "Stop" of the timed mode
  QLabel* Label3 = nullptr;          // PC time
  QLabel* Label4 = nullptr;          // server time and difference
  QLabel* Label1 = nullptr;          // the last setting
  QLabel* Label8 = nullptr;          // the log's column captions
  QPlainTextEdit* Memo1 = nullptr;   // the on-screen log
  QTimer* Timer1 = nullptr;          // the timed mode

  // ---- Handlers ----
  void FormShow();
  void FormClose();
  void Timer1Timer();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  // Each asks the server and finishes when the answer or the time-out comes; `then` runs
  // after that.
  void CheckServerTime(bool timedMode, std::function<void()> then = {});
  void SyncClockNow(std::function<void()> then = {});
  // The setting nobody watches (the internet check's): the server is asked twice, and the
  // clock is set only when both replies agree within kUnattendedAgreement seconds and the
  // difference is MaxSync at most; otherwise the log says why and the setting is left to the
  // user in this window. `then` runs when it is over.
  void UnattendedSync(std::function<void()> then);
  static constexpr double kUnattendedAgreement = 1.0;
  // A question to the server is under way.
  bool Asking() const;
  // When Memo1 holds 100 lines or more, only its last 50 stay.
  void TrimTimeLogMemo();
  // Visual themes of the platform: none here, so the window keeps its plain height.
  static bool ThemesActive() { return false; }

  // Closes the window the way its close button does (FormClose runs also when it is hidden).
  void CloseWindow();
  // The user asked for the window: it shows even when "-d" keeps it hidden otherwise.
  void ShowFromMenu();
  int MemoLineCount() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void BuildControls();  // AtomicFormPage.cpp
  // Asks with the window's client: the buttons that ask are greyed until it is over.
  void Ask(bool setClock, std::function<void(bool valid, bool set)> then);
  // The labels, the record and the log line after a setting was tried.
  void ShowSetting(const TSNTPSend& client, bool set);
  void AddMemoLine(const QString& line);
  void Log(const QString& line);
  core::TDateTime LocalNow() const;
  core::TDateTime UtcNow() const;

  TAtomicEnvironment env_;
  bool settingsFailureTold_ = false;
  // The unattended setting's own client, so it never meets a question of the window's.
  std::unique_ptr<TSNTPSend> unattended_;
};

}  // namespace timesync
