#include "settings/SaveBatch.h"

#include <QFileInfo>

#include "core/AtomicFile.h"
#include "platform/Dialogs.h"

namespace settings::detail {

void SaveBatch::WriteNew(QStringView name, const QByteArray& contents) {
  const QString path = core::JoinPath(folder_, name);
  const QString parent = QFileInfo(path).path();
  if (!core::DirectoryExists(parent) && !core::ForceDirectories(parent)) {
    AddFailure(QStringLiteral("Cannot create the folder %1").arg(parent));
    return;
  }
  QString error;
  if (!core::WriteFileAtomically(path, contents, &error, folder_)) AddFailure(error);
}

bool SaveBatch::Report(platform::Dialogs& dialogs) const {
  if (failures_.isEmpty()) return true;
  dialogs.MessageDlg(QStringLiteral("Orlenda could not save all of its settings.\r\r") + failures_.join(u'\r') +
                         QStringLiteral("\r\rThese files keep their earlier settings. Your changes stay in use "
                                        "until Orlenda closes; apply them again once the files can be written."),
                     platform::MsgType::Error, platform::mbOK);
  return false;
}

}  // namespace settings::detail
