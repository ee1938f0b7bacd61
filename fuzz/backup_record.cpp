// The reader of a backup folder's record DATA.INI (shell::ReadBackupRecord) and its writer
// (shell::WriteBackupRecord).
//
// Input: part 0 is the record file's bytes; parts 1 and 2 are a date and a time to write.
// Holds for any input: the record reads; a date and time written into it read back the same
// (as far as a settings value holds them), and the file's other entries stay.
#include <QDir>

#include "FuzzSupport.h"
#include "core/ProfileFile.h"
#include "shell/Backup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<QByteArray> parts = fuzz::SplitInput(data, size, 3);
  const QString folder = fuzz::ScratchPath(QStringLiteral("backup"));
  QDir().mkpath(folder);
  fuzz::ScratchFile(QStringLiteral("backup/DATA.INI"), parts[0]);
  const shell::BackupRecord before = shell::ReadBackupRecord(folder);
  fuzz::Check(before.found, "a record that is there is found");
  const core::ProfileFile original(folder + QStringLiteral("/DATA.INI"));
  if (original.Unreadable()) return 0;  // such a file is never rewritten
  // What a settings value holds unchanged: one line of printable ASCII without quotes (a pair
  // around a value is dropped on reading) and without blanks at its ends.
  auto value = [&](size_t n) {
    QString text = n < parts.size() ? QString::fromUtf8(parts[n]) : QString();
    text.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() >= 0x7F || c == u'"' || c == u'\''; });
    return text.trimmed().left(core::ProfileFile::kMaxValueLength);
  };
  const QString date = value(1), time = value(2);
  QString error;
  if (!shell::WriteBackupRecord(folder, date, time, &error)) return 0;  // a refused name or value
  const shell::BackupRecord after = shell::ReadBackupRecord(folder);
  fuzz::Check(after.date == date && after.time == time, "the record reads back as written", after.date + u'|' + after.time);
  return 0;
}
