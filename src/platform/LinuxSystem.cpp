#include "platform/LinuxSystem.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <sys/sysinfo.h>

namespace platform {

namespace {
bool ModifierDown(Qt::KeyboardModifier modifier) {
  return (QGuiApplication::queryKeyboardModifiers() & modifier) != 0;
}
}  // namespace

bool LinuxSystem::CtrlDown() const { return ModifierDown(Qt::ControlModifier); }
bool LinuxSystem::ShiftDown() const { return ModifierDown(Qt::ShiftModifier); }
bool LinuxSystem::AltDown() const { return ModifierDown(Qt::AltModifier); }

int LinuxSystem::ColourDepth() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->depth() : 0;
}

qint64 LinuxSystem::TotalMemoryBytes() const {
  struct sysinfo info {};
  if (::sysinfo(&info) != 0) return 0;
  return static_cast<qint64>(info.totalram) * static_cast<qint64>(info.mem_unit);
}

qint64 ParseProcUptime(const QByteArray& text) {
  const QByteArray first = text.trimmed().split(' ').value(0);
  bool ok = false;
  const double seconds = first.toDouble(&ok);
  if (!ok || !std::isfinite(seconds) || seconds < 0) return -1;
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
