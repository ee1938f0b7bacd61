#include "platform/EventLoop.h"

#include <QtGlobal>

namespace platform {

namespace {
constexpr char kNoGlib[] = "QT_NO_GLIB";
}

bool MayUseQtEventLoop(bool noGlibSet, const QByteArray& platformTheme) {
  return !noGlibSet && !platformTheme.toLower().contains("gtk");
}

QtEventLoopChoice::QtEventLoopChoice() {
  if (MayUseQtEventLoop(qEnvironmentVariableIsSet(kNoGlib), qgetenv("QT_QPA_PLATFORMTHEME")))
    set_ = qputenv(kNoGlib, "1");
}

void QtEventLoopChoice::Forget() {
  if (set_) qunsetenv(kNoGlib);
  set_ = false;
}

}  // namespace platform
