#include "platform/StandInFolders.h"

#include <QDir>
#include <QStandardPaths>

#include "core/ProgramPaths.h"

namespace platform {

QString StandInFolder(const QString& configured, const QString& name) {
  QString folder = configured.isEmpty()
                       ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' + name
                       : core::ResolvePath(configured);
  while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
  if (!QDir().mkpath(folder)) return {};
  return folder;
}

}  // namespace platform
