/*
 * Words the message about settings files that could not be used, and writes those files again from
 * the settings in memory. The two jobs are separate: the result of the rewriting reaches the
 * message only through its `rewritten` argument. Both take the names of the copies from
 * DamagedCopyName, so the message names the file that was really kept.
 */
#include "settings/DamagedSettings.h"

#include <QFile>

#include "core/AtomicFile.h"
#include "core/ProgramPaths.h"
#include "settings/FirstRunSettings.h"

namespace settings {

QString DamagedCopyName(const QString& file) { return file + QStringLiteral(".damaged"); }

QString DamagedSettingsMessage(const QStringList& files, bool rewritten, const QStringList& absent) {
  QStringList damaged;
  // `files` holds the missing files too; taking them out leaves those that have an old text to
  // keep.
  for (const QString& file : files)
    if (!absent.contains(file)) damaged << file;
  QStringList parts;
  if (!damaged.isEmpty())
    parts << (damaged.size() == 1 ? QStringLiteral("Orlenda's settings file %1 is damaged.")
                                  : QStringLiteral("Orlenda's settings files %1 are damaged."))
                 .arg(damaged.join(QStringLiteral(", ")));
  if (!absent.isEmpty())
    parts << (absent.size() == 1 ? QStringLiteral("Orlenda's settings file %1 is missing.")
                                 : QStringLiteral("Orlenda's settings files %1 are missing."))
                 .arg(absent.join(QStringLiteral(", ")));
  QString text = parts.join(u' ');
  text += QStringLiteral("\r\rOrlenda is using its first-run settings in place of what it could not read.");
  if (!rewritten) return text;
  // With nothing damaged there is no copy to mention. The singular text below needs files.size()
  // to be 1, so one damaged and one missing file together get the plural wording.
  if (damaged.isEmpty())
    text += absent.size() == 1 ? QStringLiteral("\r\rThe file has been made with the settings in use.")
                               : QStringLiteral("\r\rThe files have been made with the settings in use.");
  else if (files.size() == 1)
    text += QStringLiteral("\r\rThe file has been written again with the settings in use; the damaged one is "
                           "kept as %1.")
                .arg(DamagedCopyName(damaged.first()));
  else
    text += QStringLiteral("\r\rThe files have been written again with the settings in use; each damaged one is "
                           "kept beside it, with \".damaged\" added to its name.");
  return text;
}

bool RewriteDamagedSettingsFiles(const QString& folder, const QStringList& files, const TSettings& s,
                                 QString* error) {
  QStringList failures;
  // A failure is noted and the loop goes on, so one bad file does not keep the others from being
  // rewritten.
  for (const QString& file : files) {
    const QString path = core::JoinPath(folder, file);
    // Opened, not read: a damaged file can be of any size.
    QFile text;
    const core::ReadFault fault = core::OpenForReading(text, path);
    text.close();
    // Missing is let through because such a file only has to be made; any other fault leaves the
    // file untouched.
    if (fault != core::ReadFault::None && fault != core::ReadFault::Missing) {
      failures << QStringLiteral("%1 cannot be read: %2").arg(path, core::ReadFaultText(fault, -1));
      continue;
    }
    QString reason;
    const bool kept =
        fault == core::ReadFault::Missing || core::KeepAside(path, core::JoinPath(folder, DamagedCopyName(file)), &reason, folder);
    // The order protects the old text: when KeepAside fails, the || stops before the write and the
    // damaged file stays in place.
    if (!kept || !core::WriteFileAtomically(path, SettingsFileText(file, s), &reason, folder)) failures << reason;
  }
  // Set on success as well, to an empty string, so an earlier message does not linger; a null
  // `error` is allowed.
  if (error) *error = failures.join(u'\n');
  return failures.isEmpty();
}

}  // namespace settings
