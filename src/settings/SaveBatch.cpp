/*
 * Writes whole settings files and gathers the failures for one closing message. WriteNew and the
 * header's Update add error texts to failures_, and Report, called after the writes, shows them.
 */
#include "settings/SaveBatch.h"

#include <QFileInfo>
#include <algorithm>

#include "core/AtomicFile.h"
#include "platform/Dialogs.h"

namespace settings::detail {

void SaveBatch::WriteNew(QStringView name, const QByteArray& contents) {
  const QString path = core::JoinPath(folder_, name);
  // The name may contain a subfolder, so the folder to create is taken from the joined path.
  const QString parent = QFileInfo(path).path();
  if (!core::DirectoryExists(parent) && !core::ForceDirectories(parent)) {
    AddFailure(QStringLiteral("Cannot create the folder %1").arg(parent));
    return;
  }
  QString error;
  if (!core::WriteFileAtomically(path, contents, &error, folder_)) AddFailure(error);
}

bool SaveBatch::Report(platform::Dialogs& dialogs, QStringList* shown) const {
  if (failures_.isEmpty()) return true;
  if (shown) {
    // With A already told, a batch failing on A stays silent, but one failing on A and B lists
    // both.
    if (std::all_of(failures_.begin(), failures_.end(), [&](const QString& f) { return shown->contains(f); }))
      return false;
    for (const QString& f : failures_)
      if (!shown->contains(f)) shown->append(f);
  }
  dialogs.MessageDlg(QStringLiteral("Orlenda could not save all of its settings.\r\r") + failures_.join(u'\r') +
                         QStringLiteral("\r\rThese files keep their earlier settings. Your changes stay in use "
                                        "until Orlenda closes; apply them again once the files can be written."),
                     platform::MsgType::Error, platform::mbOK);
  return false;
}

}  // namespace settings::detail
