// The diary files of the program folder: read once at start-up, written back when the
// diary is saved.
#include <iterator>

#include "core/AtomicFile.h"
#include "core/ProgramPaths.h"
#include "platform/PlatformServices.h"
#include "shell/Diary.h"
#include "shell/ShellPart.h"
#include "shell/TForm1.h"

namespace {
const char16_t kDiaryFile[] = u"DATA\\DIARY.TXT";
const char16_t kDiary2010File[] = u"DATA\\DIARY_2010.TXT";
}  // namespace

void ShellPart::ReadDiaryFiles() {
  shell::ClearDiaryTable(DiaryTable);
  // 2000 to 2009 are optional: without the file the diary of those years starts empty.
  // A file that is there but cannot be read (too large for a diary, or no file at all but a
  // pipe or a device) is told and kept: the diary of its years starts empty and is not saved
  // over it.
  const auto tell = [this](const QString& path, core::ReadFault fault, qint64 maxBytes) {
    Services().dialogs.MessageDlg(core::UnreadableFileMessage(path, fault, maxBytes) +
                                      QStringLiteral("\r\rThe diary of its years starts empty."),
                                  platform::MsgType::Warning, platform::mbOK);
  };
  const QString file = core::JoinPath(ProgramFolder, kDiaryFile);
  core::ReadFault fault = core::ReadFault::None;
  diaryUnreadable_[0] = !shell::ReadDiaryTableFile(file, DiaryTable, &fault) && fault != core::ReadFault::Missing;
  if (diaryUnreadable_[0]) tell(file, fault, shell::kMaxDiaryFileBytes);
  const QString file2010 = core::JoinPath(ProgramFolder, kDiary2010File);
  FileError(file2010);
  diaryUnreadable_[1] = !shell::ReadDiary2010File(file2010, Diary2010, &fault);
  if (diaryUnreadable_[1]) tell(file2010, fault, shell::kMaxDiary2010FileBytes);
  shell::AddContinuationRecords(DiaryTable);
}

bool ShellPart::SaveDiaryFiles() {
  struct Target {
    const char16_t* name;
    bool (*write)(const ShellPart&, const QString&, QString*);
  };
  static const Target kTargets[] = {
      {kDiaryFile, [](const ShellPart& p, const QString& path, QString* error) {
         return shell::WriteDiaryTableFile(path, p.DiaryTable, error, p.ProgramFolder);
       }},
      {kDiary2010File, [](const ShellPart& p, const QString& path, QString* error) {
         return shell::WriteDiary2010File(path, p.Diary2010, error, p.ProgramFolder);
       }},
  };
  bool saved = true;
  for (std::size_t i = 0; i < std::size(kTargets); ++i) {
    const Target& target = kTargets[i];
    const QString path = core::JoinPath(ProgramFolder, target.name);
    QString error;
    if (diaryUnreadable_[i])
      error = QStringLiteral("The file could not be read when Orlenda started, so its texts were not loaded.");
    else if (target.write(*this, path, &error))
      continue;
    saved = false;
    Services().dialogs.MessageDlg(QStringLiteral("Orlenda could not save the diary.\r\r") + path + QStringLiteral("\r\r") +
                                      error + QStringLiteral("\r\rThe file keeps its earlier texts."),
                                  platform::MsgType::Error, platform::mbOK);
  }
  return saved;
}
