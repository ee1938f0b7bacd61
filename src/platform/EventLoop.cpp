#include "platform/EventLoop.h"

#include <QtGlobal>

namespace platform {

namespace {

constexpr char kNoGlib[] = "QT_NO_GLIB";

bool IsGtkTheme(const QByteArray& theme) { return theme.toLower().contains("gtk"); }

}  // namespace

bool MayUseQtEventLoop(const EventLoopEnvironment& environment) {
  if (environment.noGlibSet) return false;
  QByteArray theme = environment.platformTheme;
  const QByteArrayList& arguments = environment.arguments;
  for (qsizetype i = 0; i + 1 < arguments.size(); ++i)
    if (arguments[i] == "-platformtheme" || arguments[i] == "--platformtheme") theme = arguments[i + 1];
  if (!theme.isEmpty()) return !IsGtkTheme(theme);
  // No theme asked for: Qt takes the GTK one on these desktops when it is installed.
  for (const QByteArray& desktop : environment.currentDesktop.toLower().split(':'))
    for (const char* gtkDesktop : {"gnome", "x-cinnamon", "unity", "mate", "xfce", "lxde", "pantheon", "budgie"})
      if (desktop.contains(gtkDesktop)) return false;
  return true;
}

QtEventLoopChoice::QtEventLoopChoice(int argc, char** argv) {
  EventLoopEnvironment environment;
  environment.noGlibSet = qEnvironmentVariableIsSet(kNoGlib);
  environment.platformTheme = qgetenv("QT_QPA_PLATFORMTHEME");
  environment.currentDesktop = qgetenv("XDG_CURRENT_DESKTOP");
  for (int i = 0; i < argc; ++i) environment.arguments << QByteArray(argv[i]);
  if (MayUseQtEventLoop(environment)) set_ = qputenv(kNoGlib, "1");
}

void QtEventLoopChoice::Forget() {
  if (set_) qunsetenv(kNoGlib);
  set_ = false;
}

}  // namespace platform
