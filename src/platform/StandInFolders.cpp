#include "platform/StandInFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/ProgramPaths.h"

namespace platform {

QString ProgramDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Orlenda");
}

QString StandInFolder(const QString& configured, const QString& name) {
  QString folder;
  if (configured.isEmpty()) {
    folder = ProgramDataFolder() + u'/' + name;
    // Earlier versions put the folders under the data folder of the organisation and the
    // program, both named Orlenda: the fonts and backups there are moved, not left behind.
    const QString older = ProgramDataFolder() + QStringLiteral("/Orlenda/") + name;
    if (!QFileInfo::exists(folder) && QFileInfo(older).isDir() && QDir().mkpath(ProgramDataFolder())) {
      QDir().rename(older, folder);
      QDir().rmdir(ProgramDataFolder() + QStringLiteral("/Orlenda"));  // only once it is empty
    }
  } else {
    folder = core::ResolvePath(configured);
  }
  while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
  if (!QDir().mkpath(folder)) return {};
  return folder;
}

}  // namespace platform
