#pragma once
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

enum class PowerAction { Shutdown, Restart, Suspend, Hibernate, LogOff };

struct HeldKeys {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
};

// Facts about the machine and the few system actions the program offers. Actions that Linux
// has no equivalent for answer false, so callers can tell the user.
class System {
 public:
  virtual ~System() = default;
  virtual bool CtrlDown() const = 0;
  virtual bool ShiftDown() const = 0;
  virtual bool AltDown() const = 0;
  // All three at one moment. Asking the window system is a round trip to its server, so a
  // system that can should answer this with one question.
  virtual HeldKeys KeysHeld() const { return {ShiftDown(), CtrlDown(), AltDown()}; }
  virtual bool StartScreenSaver() = 0;
  // Lets the desktop's screen saver start again (true) or keeps it off (false); false when
  // the desktop offers no way to do so.
  virtual bool SetScreenSaverActive(bool active) = 0;
  // The screen saver is enabled: it may start when the desktop is idle (not kept off by this
  // program). Not whether it is running now.
  virtual bool IsScreenSaverActive() const = 0;
  // Has `changed` called with true when the desktop's screen saver starts and with false when
  // it ends, for as long as the program runs; a new subscription replaces the old one. Only
  // told, never asked: nothing here can keep the screen saver from starting. False when the
  // desktop does not tell (`changed` is then never called).
  virtual bool SubscribeScreenSaverActiveChanged(std::function<void(bool active)> changed) = 0;
  // Asks the system to power off, restart, suspend or hibernate; it may ask the user itself
  // and never forces other programs to close. False when the system's power service is
  // missing or does not allow it.
  virtual bool Power(PowerAction action) = 0;
  // The optical drives ("/dev/sr0", ...), in order.
  virtual QStringList DiscDrives() const = 0;
  // Opens the tray of one of them; false when it cannot.
  virtual bool EjectDisc(const QString& device) = 0;
  // The pixels of the whole screen; a null picture where the desktop does not let programs
  // read the screen (Wayland).
  virtual QImage GrabScreen() = 0;
  // The pixels of an area of the screen (in screen coordinates); null as above.
  virtual QImage GrabScreenArea(const QRect& area) {
    const QImage screen = GrabScreen();
    return screen.isNull() ? screen : screen.copy(area);
  }
  virtual int ColourDepth() const = 0;
  virtual qint64 TotalMemoryBytes() const = 0;
  // Physical memory free for programs, in bytes (0 when unknown).
  virtual qint64 AvailableMemoryBytes() const = 0;
  virtual qint64 UptimeMilliseconds() const = 0;
};

}  // namespace platform
