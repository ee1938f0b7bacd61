#include "platform/LinuxSystem.h"

#include <QDBusConnection>
#include <QDir>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <sys/sysinfo.h>
#include <unistd.h>

namespace platform {

// A receiver for the session bus's ActiveChanged signals.
class LinuxSystem::ScreenSaverWatcher final : public QObject {
  Q_OBJECT
 public:
  std::function<void(bool)> changed;
 public slots:
  void ActiveChanged(bool active) {
    if (changed) changed(active);
  }
};

LinuxSystem::LinuxSystem() = default;

LinuxSystem::~LinuxSystem() { delete watcher_; }

bool LinuxSystem::SubscribeScreenSaverActiveChanged(std::function<void(bool active)> changed) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  if (!watcher_) {
    watcher_ = new ScreenSaverWatcher;
    bool heard = false;
    for (const QString& service : {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("org.gnome.ScreenSaver")}) {
      const QString path = u'/' + QString(service).replace(u'.', u'/');
      heard |= bus.connect(QString(), path, service, QStringLiteral("ActiveChanged"), watcher_, SLOT(ActiveChanged(bool)));
      // Some desktops send it from the root path.
      heard |= bus.connect(QString(), QStringLiteral("/ScreenSaver"), service, QStringLiteral("ActiveChanged"), watcher_,
                           SLOT(ActiveChanged(bool)));
    }
    if (!heard) {
      delete watcher_;
      watcher_ = nullptr;
      return false;
    }
  }
  watcher_->changed = std::move(changed);
  return true;
}

namespace {
bool ModifierDown(Qt::KeyboardModifier modifier) {
  return (QGuiApplication::queryKeyboardModifiers() & modifier) != 0;
}
}  // namespace

bool LinuxSystem::CtrlDown() const { return ModifierDown(Qt::ControlModifier); }
bool LinuxSystem::ShiftDown() const { return ModifierDown(Qt::ShiftModifier); }
bool LinuxSystem::AltDown() const { return ModifierDown(Qt::AltModifier); }

HeldKeys LinuxSystem::KeysHeld() const {
  const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
  return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier)};
}

namespace {
// Reads an area of the screen it lies on; offsets are counted from that screen's corner.
QImage GrabFromScreen(const QRect& area) {
  // Wayland lets no program read what other windows show.
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return {};
  QScreen* screen = area.isValid() ? QGuiApplication::screenAt(area.center()) : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect on = area.isValid() ? area : screen->geometry();
  const QRect whole = screen->geometry();
  return screen->grabWindow(0, on.x() - whole.x(), on.y() - whole.y(), on.width(), on.height()).toImage();
}
}  // namespace

QImage LinuxSystem::GrabScreen() { return GrabFromScreen(QRect()); }

QImage LinuxSystem::GrabScreenArea(const QRect& area) { return area.isEmpty() ? QImage() : GrabFromScreen(area); }

int LinuxSystem::ColourDepth() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->depth() : 0;
}

qint64 LinuxSystem::TotalMemoryBytes() const {
  struct sysinfo info {};
  if (::sysinfo(&info) != 0) return 0;
  return static_cast<qint64>(info.totalram) * static_cast<qint64>(info.mem_unit);
}

qint64 LinuxSystem::AvailableMemoryBytes() const {
  struct sysinfo info {};
  if (::sysinfo(&info) != 0) return 0;
  return (static_cast<qint64>(info.freeram) + static_cast<qint64>(info.bufferram)) *
         static_cast<qint64>(info.mem_unit);
}

bool LinuxSystem::SetScreenSaverActive(bool active) {
  if (active == (inhibitCookie_ == 0)) return true;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
  const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");
  if (active) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("UnInhibit"));
    call << inhibitCookie_;
    const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
    if (reply.type() == QDBusMessage::ErrorMessage) return false;
    inhibitCookie_ = 0;
    return true;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Inhibit"));
  call << QStringLiteral("Orlenda") << QStringLiteral("The screen saver is switched off in Orlenda");
  const QDBusReply<quint32> reply = bus.call(call, QDBus::Block, 2000);
  if (!reply.isValid() || reply.value() == 0) return false;
  inhibitCookie_ = reply.value();
  return true;
}

bool LinuxSystem::StartScreenSaver() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
  QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/ScreenSaver"), service,
                                                     QStringLiteral("SetActive"));
  call << true;
  const QDBusReply<bool> reply = bus.call(call, QDBus::Block, 2000);
  return reply.isValid() && reply.value();
}

bool LinuxSystem::Power(PowerAction action) {
  const char* method = nullptr;
  switch (action) {
    case PowerAction::Shutdown: method = "PowerOff"; break;
    case PowerAction::Restart: method = "Reboot"; break;
    case PowerAction::Suspend: method = "Suspend"; break;
    case PowerAction::Hibernate: method = "Hibernate"; break;
    case PowerAction::LogOff: return false;  // the session's own manager decides that
  }
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) return false;
  const QString service = QStringLiteral("org.freedesktop.login1");
  const QString path = QStringLiteral("/org/freedesktop/login1");
  const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
  // Ask first whether the action is possible at all ("yes", "challenge": the user will be
  // asked; "no", "na": not for this user or this machine). The action itself is sent without
  // waiting: the desktop may ask for a password meanwhile, and the window must not freeze.
  QDBusMessage can = QDBusMessage::createMethodCall(service, path, manager, QStringLiteral("Can") + QLatin1String(method));
  const QDBusReply<QString> answer = bus.call(can, QDBus::Block, 3000);
  if (!answer.isValid()) return false;
  if (answer.value() != QLatin1String("yes") && answer.value() != QLatin1String("challenge")) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(service, path, manager, QLatin1String(method));
  call << true;  // interactive: the system may ask the user for permission
  return bus.send(call);
}

QStringList LinuxSystem::DiscDrives() const {
  QStringList drives;
  const QDir dev(QStringLiteral("/dev"));
  QStringList names = dev.entryList({QStringLiteral("sr*")}, QDir::System | QDir::Files | QDir::NoDotAndDotDot);
  // sr2 before sr10.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  for (const QString& name : names) drives << dev.filePath(name);
  return drives;
}

bool LinuxSystem::EjectDisc(const QString& device) {
  const QByteArray path = QFile::encodeName(device);
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const bool done = ::ioctl(fd, CDROMEJECT, 0) == 0;
  ::close(fd);
  return done;
}

qint64 ParseProcUptime(const QByteArray& text) {
  const QByteArray first = text.trimmed().split(' ').value(0);
  bool ok = false;
  const double seconds = first.toDouble(&ok);
  // Beyond what milliseconds in 64 bits hold is a damaged file, not an uptime.
  constexpr double kMostSeconds = 9.2e15;
  if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > kMostSeconds) return -1;
  return std::llround(seconds * 1000.0);
}

qint64 LinuxSystem::UptimeMilliseconds() const {
  QFile file(QStringLiteral("/proc/uptime"));
  if (file.open(QIODevice::ReadOnly)) {
    const qint64 ms = ParseProcUptime(file.readAll());
    if (ms >= 0) return ms;
  }
  struct sysinfo info {};
  if (::sysinfo(&info) != 0) return 0;
  return static_cast<qint64>(info.uptime) * 1000;
}

}  // namespace platform

#include "LinuxSystem.moc"
