#include "settings/DamagedSettings.h"

#include <QFile>

#include "core/AtomicFile.h"
#include "core/ProgramPaths.h"
#include "settings/FirstRunSettings.h"

namespace settings {

QString DamagedCopyName(const QString& file) { return file + QStringLiteral(".damaged"); }

QString DamagedSettingsMessage(const QStringList& files, bool rewritten) {
  const bool one = files.size() == 1;
  QString text = (one ? QStringLiteral("Orlenda's settings file %1 is damaged.")
                      : QStringLiteral("Orlenda's settings files %1 are damaged."))
                     .arg(files.join(QStringLiteral(", ")));
  text += QStringLiteral("\r\rOrlenda is using its first-run settings in place of what it could not read.");
  if (rewritten)
    text += one ? QStringLiteral("\r\rThe file has been written again with the settings in use; the damaged one is "
                                 "kept as %1.")
                      .arg(DamagedCopyName(files.first()))
                : QStringLiteral("\r\rThe files have been written again with the settings in use; each damaged one is "
                                 "kept beside it, with \".damaged\" added to its name.");
  return text;
}

bool RewriteDamagedSettingsFiles(const QString& folder, const QStringList& files, const TSettings& s,
                                 QString* error) {
  QStringList failures;
  for (const QString& file : files) {
    const QString path = core::JoinPath(folder, file);
    // Opened, not read: a damaged file can be of any size (or a device without end).
    if (QFile text(path); !text.open(QIODevice::ReadOnly)) {
      failures << QStringLiteral("%1 cannot be read").arg(path);
      continue;
    }
    QString reason;
    if (!core::KeepAside(path, core::JoinPath(folder, DamagedCopyName(file)), &reason, folder) ||
        !core::WriteFileAtomically(path, SettingsFileText(file, s), &reason, folder))
      failures << reason;
  }
  if (error) *error = failures.join(u'\n');
  return failures.isEmpty();
}

}  // namespace settings
