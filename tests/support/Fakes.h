#pragma once
// Fakes of the platform interfaces: they record what the program asked of the outside world
// and answer from what the test set up.
#include <QDateTime>
#include <QImage>
#include <QSet>
#include <QUrl>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/PlatformServices.h"
#include "platform/ModuleHttp.h"

namespace testsupport {

class FakeClock final : public platform::Clock {
 public:
  explicit FakeClock(QDateTime now = QDateTime(QDate(2026, 6, 15), QTime(12, 0, 0)), double offsetHours = 0)
      : now_(std::move(now)), offsetHours_(offsetHours) {}
  QDateTime Now() const override { return now_; }
  double StandardOffsetHours(const QDateTime&) const override { return offsetHours_; }
  bool IsDaylightTime(const QDateTime&) const override { return daylight_; }

  void Set(const QDateTime& now) { now_ = now; }
  void Advance(qint64 msecs) { now_ = now_.addMSecs(msecs); }
  void SetOffsetHours(double hours) { offsetHours_ = hours; }
  void SetDaylight(bool on) { daylight_ = on; }

 private:
  QDateTime now_;
  double offsetHours_;
  bool daylight_ = false;
};

// One message the program showed.
struct ShownMessage {
  QString text;
  platform::MsgType type;
  unsigned buttons;
  QString caption;
  int answer;
  QStringList buttonCaptions;  // the captions given to the buttons, if any
};

// The computer's clock as the test sets it. Each read moves it on by `stepMsecs` (a
// round trip takes time); SetUtc records the time asked for and takes it when `allowSet`.
// The tests never set the real clock: they run as root on CI, where that would succeed.
class FakeSystemClock final : public platform::SystemClock {
 public:
  QDateTime ReadUtc() const override {
    const QDateTime now = utc;
    utc = utc.addMSecs(stepMsecs);
    return now;
  }
  bool SetUtc(const QDateTime& to, QString* error) override {
    setCalls.push_back(to);
    if (!allowSet) {
      if (error) *error = QStringLiteral("Operation not permitted");
      return false;
    }
    utc = to;
    return true;
  }

  mutable QDateTime utc{QDate(2026, 6, 15), QTime(11, 0, 0), Qt::UTC};
  qint64 stepMsecs = 0;
  bool allowSet = true;
  std::vector<QDateTime> setCalls;
};

class FakeDialogs final : public platform::Dialogs {
 public:
  // Answers given in order; when none is left, a box answers Cancel when it has one, else No,
  // else OK. File choosers answer from their own queue (empty: cancelled).
  void QueueAnswer(int modalResult) { answers_.push_back(modalResult); }
  void QueueFileName(const QString& name) { fileNames_.push_back(name); }

  int MessageDlg(const QString& text, platform::MsgType type, unsigned buttons, const QString& caption) override;
  int MessageDlgWithCaptions(const QString& text, platform::MsgType type, unsigned buttons,
                             const QStringList& captions) override;
  void ShowMessage(const QString& text) override;
  void ShowException(const QString& message) override;
  QString OpenFileName(const QString& title, const QString& folder, const QString& filter) override;
  QString SaveFileName(const QString& title, const QString& folder, const QString& filter) override;
  QString ChooseFolder(const QString& title, const QString& folder) override;
  // Input boxes answer from their own queue: a text as typed and OK, or cancelled when the
  // queue holds no text (std::nullopt) or is empty. Each box shown is kept.
  void QueueInput(std::optional<QString> typed) { inputs_.push_back(std::move(typed)); }
  bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
  struct InputRequest {
    QString caption, prompt, preset;
  };
  const std::vector<InputRequest>& InputRequests() const { return inputRequests_; }
  // The colour chooser answers from its own queue (empty: cancelled) and records the colour
  // it was opened at.
  void QueueColour(const QColor& colour) { colours_.push_back(colour); }
  QColor ChooseColour(const QColor& initial) override;
  const std::vector<QColor>& ColourRequests() const { return colourRequests_; }

  // Every file chooser shown, in order.
  struct FileRequest {
    QString title, folder, filter;
  };
  const std::vector<FileRequest>& FileRequests() const { return fileRequests_; }

  const std::vector<ShownMessage>& Messages() const { return messages_; }
  // The texts of the boxes shown, in order.
  QStringList MessageTexts() const {
    QStringList texts;
    for (const ShownMessage& m : messages_) texts << m.text;
    return texts;
  }
  const QStringList& Exceptions() const { return exceptions_; }
  void Clear() { messages_.clear(); exceptions_.clear(); }

  // Called while each box is "open", so a test can look at the program's state at that moment.
  std::function<void(const ShownMessage&)> onMessage;

 private:
  int Record(const QString& text, platform::MsgType type, unsigned buttons, const QString& caption,
             const QStringList& buttonCaptions);
  std::deque<int> answers_;
  std::deque<QString> fileNames_;
  std::deque<std::optional<QString>> inputs_;
  std::vector<InputRequest> inputRequests_;
  std::deque<QColor> colours_;
  std::vector<QColor> colourRequests_;
  std::vector<FileRequest> fileRequests_;
  std::vector<ShownMessage> messages_;
  QStringList exceptions_;
};

// What the fake process exit throws instead of ending the process, so a test sees the code
// and the caller never continues past the exit.
struct ProcessExitCalled {
  int code;
};

class FakeProcessExit final : public platform::ProcessExit {
 public:
  [[noreturn]] void Exit(int code) override;
  bool Called() const { return !codes_.empty(); }
  int LastCode() const { return codes_.empty() ? -1 : codes_.back(); }
  const std::vector<int>& Codes() const { return codes_; }

  // Called with the code just before the exit throws: the state the process would end in.
  std::function<void(int)> onExit;

 private:
  std::vector<int> codes_;
};

// The registry in memory; keys named in DenyKey cannot be opened or created (code 2).
class FakeRegistry final : public platform::StoreRegistry {
 public:
  FakeRegistry() : StoreRegistry(QString()) {}
  void DenyKey(platform::RegistryRoot root, const QString& key);

  int OpenKey(platform::RegistryRoot root, const QString& key, bool create) override;
  int ReadString(platform::RegistryRoot root, const QString& key, const QString& name, QString& value,
                 bool createKey) override;
  int ReadInteger(platform::RegistryRoot root, const QString& key, const QString& name, qint32& value,
                  bool createKey) override;
  int ReadBinary(platform::RegistryRoot root, const QString& key, const QString& name, QByteArray& value,
                 bool createKey) override;
  int WriteString(platform::RegistryRoot root, const QString& key, const QString& name, const QString& value) override;
  int WriteInteger(platform::RegistryRoot root, const QString& key, const QString& name, qint32 value) override;
  int WriteBinary(platform::RegistryRoot root, const QString& key, const QString& name, const QByteArray& value) override;

 private:
  bool Denied(platform::RegistryRoot root, const QString& key) const;
  QSet<QString> denied_;
};

class FakeLauncher final : public platform::Launcher {
 public:
  struct Started {
    QString program;
    QStringList arguments;
    QString folder;
  };
  bool OpenUrl(const QUrl& url) override { urls.push_back(url); return answer; }
  bool OpenFile(const QString& path) override { files.push_back(path); return answer; }
  bool StartProgram(const QString& program, const QStringList& arguments, const QString& folder) override {
    programs.push_back({program, arguments, folder});
    return answer;
  }
  // Programs on the fake PATH, by name, with their full path.
  QString FindProgram(const QString& name) const override {
    const auto it = onPath.find(name);
    return it == onPath.end() ? QString() : it->second;
  }
  std::map<QString, QString> onPath;
  std::vector<QUrl> urls;
  QStringList files;
  std::vector<Started> programs;
  bool answer = true;
};

// Modifier keys and machine facts as the test sets them; the system actions are recorded and
// answer `answer`.
class FakeSystem final : public platform::System {
 public:
  bool CtrlDown() const override { return ctrl; }
  bool ShiftDown() const override { return shift; }
  bool AltDown() const override { return alt; }
  bool StartScreenSaver() override { ++screenSaverStarts; return answer; }
  bool SetScreenSaverActive(bool active) override {
    screenSaverActive.push_back(active);
    if (answer) screenSaverEnabled = active;
    return answer;
  }
  bool IsScreenSaverActive() const override { return screenSaverEnabled; }
  bool SubscribeScreenSaverActiveChanged(std::function<void(bool)> changed) override {
    screenSaverChanged = std::move(changed);
    return answer;
  }
  bool Power(platform::PowerAction action) override { powerActions.push_back(action); return answer; }
  QStringList DiscDrives() const override { return discDrives; }
  bool EjectDisc(const QString& device) override { discEjects << device; return answer; }
  QImage GrabScreen() override { return screen; }
  int ColourDepth() const override { return colourDepth; }
  qint64 TotalMemoryBytes() const override { return totalMemory; }
  qint64 AvailableMemoryBytes() const override { return availableMemory; }
  qint64 UptimeMilliseconds() const override { return uptime; }

  bool ctrl = false;
  bool shift = false;
  bool alt = false;
  bool answer = true;
  int screenSaverStarts = 0;
  std::vector<bool> screenSaverActive;
  bool screenSaverEnabled = true;
  // The subscriber to the screen saver's start and end; a test calls it as the desktop would.
  std::function<void(bool)> screenSaverChanged;
  std::vector<platform::PowerAction> powerActions;
  QStringList discDrives;
  QStringList discEjects;
  QImage screen;
  int colourDepth = 32;
  qint64 totalMemory = qint64(8) << 30;
  qint64 availableMemory = qint64(3) << 30;
  qint64 uptime = 3600000;
};

// Records every sound the program plays; `playable` answers whether a file can be played.
class FakeSound final : public platform::Sound {
 public:
  struct Played {
    QString path;
    bool loop;
  };
  bool Play(const QString& path, bool loop) override {
    played.push_back({path, loop});
    return playable;
  }
  void Stop() override { ++stops; }
  bool HasOutputDevice() const override { return true; }

  std::vector<Played> played;
  int stops = 0;
  bool playable = true;
};

// Special folders from `folders` (empty when not set); shortcuts, trash moves, copies and the
// autostart entry are recorded and answer `answer`.
class FakeShell final : public platform::Shell {
 public:
  struct Shortcut {
    QString entryPath;
    platform::ShortcutEntry entry;
  };
  QString FolderPath(platform::SpecialFolder folder) const override {
    const auto it = folders.find(folder);
    return it == folders.end() ? QString() : it->second;
  }
  bool CreateShortcut(const QString& entryPath, const platform::ShortcutEntry& entry) override {
    shortcuts.push_back({entryPath, entry});
    return answer;
  }
  bool SetAutostart(bool on, const QString&, const QStringList&) override {
    if (answer) autostart = on;
    return answer;
  }
  bool AutostartEnabled() const override { return autostart; }
  bool MoveToTrash(const QString& path) override { trashed.append(path); return answer; }
  bool CopyFolder(const QString& from, const QString& to) override {
    copies.push_back({from, to});
    return answer;
  }

  std::map<platform::SpecialFolder, QString> folders;
  std::vector<Shortcut> shortcuts;
  QStringList trashed;
  std::vector<std::pair<QString, QString>> copies;
  bool autostart = false;
  bool answer = true;
};

// The notification area as the test sets it (`available`); every icon's state is kept, and
// Click delivers a click to the handler the program set.
class FakeTray final : public platform::Tray {
 public:
  struct Icon {
    QIcon icon;
    QString tip;
    bool shown = false;
    int showCount = 0;
  };
  struct Balloon {
    int id;
    QString title, text;
    platform::BalloonIcon icon;
    int msecs;
  };
  bool Available() const override { return available; }
  void Show(int id, const QIcon& icon, const QString& tip) override {
    Icon& i = icons[id];
    i.icon = icon;
    i.tip = tip;
    i.shown = true;
    ++i.showCount;
  }
  void SetIcon(int id, const QIcon& icon) override { icons[id].icon = icon; }
  void SetTip(int id, const QString& tip) override { icons[id].tip = tip; }
  void Hide(int id) override { icons[id].shown = false; }
  void ShowBalloon(int id, const QString& title, const QString& text, platform::BalloonIcon icon, int msecs) override {
    balloons.push_back({id, title, text, icon, msecs});
  }
  void SetClickHandler(std::function<void(int, platform::TrayClick)> handler) override { handler_ = std::move(handler); }
  // A click on icon `id`, as the desktop would deliver it; false when no handler is set.
  bool Click(int id, platform::TrayClick click) {
    if (!handler_) return false;
    handler_(id, click);
    return true;
  }

  bool available = true;
  std::map<int, Icon> icons;
  std::vector<Balloon> balloons;

 private:
  std::function<void(int, platform::TrayClick)> handler_;
};

// Records every call asked for.
class FakeDialer final : public platform::Dialer {
 public:
  struct Call {
    QString number, name;
  };
  void Dial(const QString& number, const QString& name) override { calls.push_back({number, name}); }
  std::vector<Call> calls;
};

// The connection state as the test sets it (offline unless a test says otherwise). Downloads
// go through the real adapter, and only to the loopback interface (a LoopbackHttpServer): any
// other address fails at once, so no test ever reaches the internet.
class FakeHttp final : public platform::Http {
 public:
  platform::ConnectionState Connection() const override { return connection; }
  void Download(const QUrl& url, const QString& targetFile, qint64 maxBytes, int timeoutMs,
                std::function<void(const platform::DownloadResult&)> done) override;
  void PrepareDownloads() override {
    ++prepared;
    real.PrepareDownloads();
  }

  platform::ConnectionState connection = platform::ConnectionState::Offline;
  std::vector<QUrl> downloads;  // every address asked for
  int prepared = 0;              // times asked to load what downloads need
  platform::ModuleHttp real{QStringLiteral(ORLENDA_PROGRAM_DIR)};
};

// All fakes together, with the services struct the main window takes.
class FakePlatform {
 public:
  FakePlatform();
  platform::PlatformServices& Services() { return services_; }

  FakeClock clock;
  FakeDialogs dialogs;
  FakeProcessExit exit;
  FakeRegistry registry;
  FakeLauncher launcher;
  FakeSystem system;
  FakeShell shell;
  FakeTray tray;
  FakeSound sound;
  FakeDialer dialer;
  FakeSystemClock systemClock;
  FakeHttp http;

 private:
  platform::PlatformServices services_;
};

}  // namespace testsupport
