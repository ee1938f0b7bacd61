#include "platform/Registry.h"

#include <QStandardPaths>

namespace platform {

QString StoreRegistry::DefaultFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Orlenda/registry.ini");
}

}  // namespace platform
