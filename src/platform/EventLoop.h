#pragma once
// The event loop the program runs on. Qt's own loop wakes the program for its timers and
// sockets at less cost than the GLib loop Qt takes by default, and the program ticks every
// second for as long as it runs. A desktop theme built on GTK needs the GLib loop, and so
// does a user who asks for it: they keep it.
#include <QByteArray>

namespace platform {

// Whether the program may run on Qt's own loop: QT_NO_GLIB is not set either way, and the
// platform theme (QT_QPA_PLATFORMTHEME) is not a GTK one.
bool MayUseQtEventLoop(bool noGlibSet, const QByteArray& platformTheme);

// Before the application object: asks Qt for its own loop when the program may use it. The
// switch lives in the environment only while the application object is made: the programs
// that Orlenda starts (a browser, a file manager) must not inherit it.
class QtEventLoopChoice {
 public:
  QtEventLoopChoice();
  // Once the application object exists.
  void Forget();

 private:
  bool set_ = false;
};

}  // namespace platform
