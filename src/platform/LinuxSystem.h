#pragma once
#include <QByteArray>

#include "platform/System.h"

namespace platform {

// Facts about this machine and the modifier keys, from the window system, sysinfo() and
// /proc. The screen saver is kept off through the desktop's org.freedesktop.ScreenSaver
// service on the session bus (an inhibition that ends with the program at the latest), and
// started through the same service; its start and end are heard from the ActiveChanged
// signal of that service and of GNOME's org.gnome.ScreenSaver. Power actions go to the system
// bus's org.freedesktop.login1 manager, which asks the user itself where its policy says so
// and never forces programs to close. The disc tray opens by the CDROMEJECT request on
// /dev/sr*. The screen is read on X11; Wayland does not let programs read it (a null picture).
class LinuxSystem final : public System {
 public:
  LinuxSystem();
  ~LinuxSystem() override;
  bool CtrlDown() const override;
  bool ShiftDown() const override;
  bool AltDown() const override;
  HeldKeys KeysHeld() const override;
  bool StartScreenSaver() override;
  bool SetScreenSaverActive(bool active) override;
  bool IsScreenSaverActive() const override { return inhibitCookie_ == 0; }
  bool SubscribeScreenSaverActiveChanged(std::function<void(bool active)> changed) override;
  bool Power(PowerAction action) override;
  QStringList DiscDrives() const override;
  bool EjectDisc(const QString& device) override;
  QImage GrabScreen() override;
  QImage GrabScreenArea(const QRect& area) override;
  int ColourDepth() const override;
  qint64 TotalMemoryBytes() const override;
  qint64 AvailableMemoryBytes() const override;
  qint64 UptimeMilliseconds() const override;

 private:
  // The desktop's answer to our request to keep the screen saver off; 0 while it may run.
  quint32 inhibitCookie_ = 0;
  // Receives the desktop's ActiveChanged signal (made on the first subscription).
  class ScreenSaverWatcher;
  ScreenSaverWatcher* watcher_ = nullptr;
};

// The time since boot in milliseconds from the text of /proc/uptime ("12345.67 54321.00");
// -1 when the text is not of that form.
qint64 ParseProcUptime(const QByteArray& text);

}  // namespace platform
