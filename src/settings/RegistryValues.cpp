#include "settings/RegistryValues.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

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
  // every later start fail on a missing file; the running program's own folder is used then,
  // as it is for a folder that is not to be trusted.
  const QString named = core::NormaliseSeparators(path.trimmed());
  if (result == core::kRegDone && QDir::isAbsolutePath(named)) {
    QString folder = core::ResolvePath(FolderOf(named));
    if (!folder.endsWith(u'/')) folder += u'/';
    if (TrustedProgramFolder(folder)) return folder;
  }
  return FolderOf(programFile);
}

bool TrustedProgramFolder(const QString& folder) {
  const QString resolved = core::ResolvePath(folder);
  if (!QDir::isAbsolutePath(resolved)) return false;
  const QFileInfo info(resolved);  // a link is judged by the folder it leads to
  if (!info.isDir() || info.ownerId() != ::geteuid()) return false;
  return !(info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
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
