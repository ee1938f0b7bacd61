#include "platform/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace platform {

QFunctionPointer ResolveModuleEntry(const QString& folder, const char* file, const char* entry, QString* error) {
  const QString place = folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
  QLibrary module(QDir(place).filePath(QString::fromLatin1(file)));
  const QFunctionPointer found = module.resolve(entry);
  if (!found && error) *error = module.errorString();
  return found;
}

}  // namespace platform
