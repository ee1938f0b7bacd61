#pragma once
// The event loop the program runs on. Qt's own loop wakes the program for its timers and
// sockets at less cost than the GLib loop Qt takes by default, and the program ticks every
// second for as long as it runs. A desktop theme built on GTK needs the GLib loop (its own
// dialogs run on it), and so does a user who asks for it: they keep it.
#include <QByteArray>
#include <QByteArrayList>

namespace platform {

// What decides the loop: QT_NO_GLIB (a user who sets it chooses, either way), the platform
// theme asked for (QT_QPA_PLATFORMTHEME or a "-platformtheme" argument) and, when none is,
// the desktop (XDG_CURRENT_DESKTOP), whose GTK theme Qt takes by itself on the desktops
// built on GTK.
struct EventLoopEnvironment {
  bool noGlibSet = false;
  QByteArray platformTheme;
  QByteArray currentDesktop;
  QByteArrayList arguments;
};
bool MayUseQtEventLoop(const EventLoopEnvironment& environment);

// Before the application object: asks Qt for its own loop when the program may use it. The
// switch lives in the environment only while the application object is made: the programs
// that Orlenda starts (a browser, a file manager) must not inherit it.
class QtEventLoopChoice {
 public:
  QtEventLoopChoice(int argc, char** argv);
  // Once the application object exists.
  void Forget();

 private:
  bool set_ = false;
};

}  // namespace platform
