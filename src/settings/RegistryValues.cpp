#include "settings/RegistryValues.h"

#include <QFileInfo>

#include "core/ProgramPaths.h"
#include "platform/Registry.h"

namespace settings {
namespace {

QString FolderOf(const QString& file) {
  QString folder = QFileInfo(core::NormaliseSeparators(file)).absolutePath();
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}

}  // namespace

QString ProgramFolderFromRegistry(platform::Registry& registry, const QString& programFile) {
  QString path;
  const int result = registry.ReadString(core::RegistryRoot::LocalMachine, QStringView(kProgramKey).toString(),
                                         QStringView(kProgramPathValue).toString(), path, false);
  // A "Path" left behind by a program folder that has since been moved or deleted would make
  // every later start fail on a missing file; the running program's own folder is used then.
  if (result == core::kRegDone && !path.trimmed().isEmpty()) {
    const QString folder = FolderOf(path.trimmed());
    if (core::DirectoryExists(folder)) {
      QString resolved = core::ResolvePath(folder);
      if (!resolved.endsWith(u'/')) resolved += u'/';
      return resolved;
    }
  }
  return FolderOf(programFile);
}

bool ReadDiagnosticsSwitch(platform::Registry& registry) {
  QString value;
  const int result = registry.ReadString(core::RegistryRoot::LocalMachine, QStringView(kProgramKey).toString(),
                                         QStringView(kDiagnosticsValue).toString(), value, false);
  return result == core::kRegDone && value == u"1";
}

void ResetDiagnosticsSwitch(platform::Registry& registry) {
  registry.WriteString(core::RegistryRoot::LocalMachine, QStringView(kProgramKey).toString(),
                       QStringView(kDiagnosticsValue).toString(), QStringLiteral("0"));
}

}  // namespace settings
