#pragma once
// One batch of settings-file writes. Each file is rewritten atomically; a file that cannot
// be written (or that exists but cannot be read, so that rewriting it would lose what it
// holds) is left exactly as it was and noted, and the batch goes on with the next file.
#include <QString>
#include <QStringList>
#include <QStringView>

#include "core/ProfileFile.h"
#include "core/ProgramPaths.h"
#include "settings/SettingsIo.h"

namespace platform {
class Dialogs;
}

namespace settings::detail {

// The files are those of the program folder `folder`, so a link among them is written through
// only when it leads inside that folder (core::WriteTargetOf).
class SaveBatch {
 public:
  explicit SaveBatch(QString folder) : folder_(std::move(folder)) {}

  // Changes the values that `fill` writes in an existing file (or a new one), keeping
  // everything else of the file byte for byte. A file that is there but cannot be read is
  // not rewritten (ProfileFile refuses it).
  template <class Fill>
  void Update(QStringView name, Fill&& fill) {
    core::ProfileFile file(core::JoinPath(folder_, name));
    Writer writer(file);
    fill(writer);
    QString error;
    if (!file.UpdateFile(&error, folder_)) AddFailure(error);
  }

  // Writes a file anew with exactly `contents`, creating its folder when needed.
  void WriteNew(QStringView name, const QByteArray& contents);

  void AddFailure(const QString& what) { failures_.append(what); }
  const QStringList& Failures() const { return failures_; }
  // True when everything was written; otherwise one error message lists the failures. With
  // `shown`, the same failures are told once: failures all in `shown` already give no
  // message, and those told are added to it.
  bool Report(platform::Dialogs& dialogs, QStringList* shown = nullptr) const;

 private:
  QString folder_;
  QStringList failures_;
};

}  // namespace settings::detail
