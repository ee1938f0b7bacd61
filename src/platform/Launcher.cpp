#include "platform/Launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

bool DesktopLauncher::OpenUrl(const QUrl& url) { return url.isValid() && QDesktopServices::openUrl(url); }

bool DesktopLauncher::OpenFile(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

bool DesktopLauncher::StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) {
  return QProcess::startDetached(program, arguments, workingFolder);
}

QString DesktopLauncher::FindProgram(const QString& name) const { return QStandardPaths::findExecutable(name); }

}  // namespace platform
