#include "support/Fakes.h"

namespace testsupport {

int FakeDialogs::MessageDlg(const QString& text, platform::MsgType type, unsigned buttons, const QString& caption) {
  return Record(text, type, buttons, caption, {});
}

int FakeDialogs::Record(const QString& text, platform::MsgType type, unsigned buttons, const QString& caption,
                        const QStringList& buttonCaptions) {
  int answer;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  } else if (buttons & platform::mbCancel) {
    answer = platform::mrCancel;
  } else if (buttons & platform::mbNo) {
    answer = platform::mrNo;
  } else {
    answer = platform::mrOk;
  }
  messages_.push_back({text, type, buttons, caption, answer, buttonCaptions});
  // A copy: the callback may show further messages.
  const ShownMessage shown = messages_.back();
  if (onMessage) onMessage(shown);
  return answer;
}

int FakeDialogs::MessageDlgWithCaptions(const QString& text, platform::MsgType type, unsigned buttons,
                                        const QStringList& captions) {
  return Record(text, type, buttons, {}, captions);
}

void FakeDialogs::ShowMessage(const QString& text) { MessageDlg(text, platform::MsgType::Custom, platform::mbOK, {}); }

void FakeDialogs::ShowException(const QString& message) {
  exceptions_.append(message);
  MessageDlg(message, platform::MsgType::Error, platform::mbOK, {});
}

namespace {
QString Next(std::deque<QString>& q) {
  if (q.empty()) return {};
  QString s = q.front();
  q.pop_front();
  return s;
}
}  // namespace

QString FakeDialogs::OpenFileName(const QString& title, const QString& folder, const QString& filter) {
  fileRequests_.push_back({title, folder, filter});
  return Next(fileNames_);
}
QString FakeDialogs::SaveFileName(const QString& title, const QString& folder, const QString& filter) {
  fileRequests_.push_back({title, folder, filter});
  return Next(fileNames_);
}
QString FakeDialogs::ChooseFolder(const QString& title, const QString& folder) {
  fileRequests_.push_back({title, folder, {}});
  return Next(fileNames_);
}

bool FakeDialogs::InputQuery(const QString& caption, const QString& prompt, QString& value) {
  inputRequests_.push_back({caption, prompt, value});
  if (inputs_.empty()) return false;
  const std::optional<QString> typed = inputs_.front();
  inputs_.pop_front();
  if (!typed) return false;
  value = *typed;
  return true;
}

QColor FakeDialogs::ChooseColour(const QColor& initial) {
  colourRequests_.push_back(initial);
  if (colours_.empty()) return {};
  const QColor colour = colours_.front();
  colours_.pop_front();
  return colour;
}

void FakeProcessExit::Exit(int code) {
  codes_.push_back(code);
  if (onExit) onExit(code);
  throw ProcessExitCalled{code};
}

void FakeRegistry::DenyKey(platform::RegistryRoot root, const QString& key) {
  denied_.insert(QString::number(int(root)) + key.toLower());
}

bool FakeRegistry::Denied(platform::RegistryRoot root, const QString& key) const {
  return denied_.contains(QString::number(int(root)) + key.toLower());
}

int FakeRegistry::OpenKey(platform::RegistryRoot root, const QString& key, bool create) {
  return Denied(root, key) ? core::kRegKeyNotOpened : StoreRegistry::OpenKey(root, key, create);
}
int FakeRegistry::ReadString(platform::RegistryRoot root, const QString& key, const QString& name, QString& value,
                             bool createKey) {
  return Denied(root, key) ? core::kRegKeyNotOpened : StoreRegistry::ReadString(root, key, name, value, createKey);
}
int FakeRegistry::ReadInteger(platform::RegistryRoot root, const QString& key, const QString& name, qint32& value,
                              bool createKey) {
  return Denied(root, key) ? core::kRegKeyNotOpened : StoreRegistry::ReadInteger(root, key, name, value, createKey);
}
int FakeRegistry::ReadBinary(platform::RegistryRoot root, const QString& key, const QString& name, QByteArray& value,
                             bool createKey) {
  return Denied(root, key) ? core::kRegKeyNotOpened : StoreRegistry::ReadBinary(root, key, name, value, createKey);
}
int FakeRegistry::WriteString(platform::RegistryRoot root, const QString& key, const QString& name,
                              const QString& value) {
  return Denied(root, key) ? core::kRegKeyNotOpened : StoreRegistry::WriteString(root, key, name, value);
}
int FakeRegistry::WriteInteger(platform::RegistryRoot root, const QString& key, const QString& name, qint32 value) {
  return Denied(root, key) ? core::kRegKeyNotOpened : StoreRegistry::WriteInteger(root, key, name, value);
}
int FakeRegistry::WriteBinary(platform::RegistryRoot root, const QString& key, const QString& name,
                              const QByteArray& value) {
  return Denied(root, key) ? core::kRegKeyNotOpened : StoreRegistry::WriteBinary(root, key, name, value);
}

FakePlatform::FakePlatform() : services_{clock, dialogs, exit, registry, launcher} {
  services_.system = &system;
  services_.shell = &shell;
  services_.tray = &tray;
  services_.sound = &sound;
  services_.dialer = &dialer;
  services_.systemClock = &systemClock;
  services_.http = &http;
}

void FakeHttp::Download(const QUrl& url, const QString& targetFile, qint64 maxBytes, int timeoutMs,
                        std::function<void(const platform::DownloadResult&)> done) {
  downloads.push_back(url);
  if (url.host() != QLatin1String("127.0.0.1")) {
    platform::DownloadResult refused;
    refused.error = QStringLiteral("tests download from the loopback interface only");
    if (done) done(refused);
    return;
  }
  real.Download(url, targetFile, maxBytes, timeoutMs, std::move(done));
}

}  // namespace testsupport
