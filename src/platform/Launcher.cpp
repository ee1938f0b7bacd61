#include "platform/Launcher.h"

#include <QDesktopServices>
#include <QProcess>

namespace platform {

bool DesktopLauncher::OpenUrl(const QUrl& url) { return url.isValid() && QDesktopServices::openUrl(url); }

bool DesktopLauncher::OpenFile(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

bool DesktopLauncher::StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) {
  return QProcess::startDetached(program, arguments, workingFolder);
}

}  // namespace platform
