/*
 * Cuts one source text into a file per day, then reads, saves and restores those files one day at
 * a time. Callers build a stem, a path without its extension, and pass it to the read, save and
 * restore functions, which add the extension themselves. A save keeps the old text as the backup
 * and a restore uses that backup up, so there is one step back. Nothing is remembered between
 * calls except in the files.
 */
#include "organiser/OnThisDay.h"

#include <QDate>
#include <QFile>
#include <cstdio>

#include "core/AtomicFile.h"
#include "core/PlainText.h"
#include "core/ProgramPaths.h"
#include "core/SystemError.h"
#include "core/TextFile.h"
#include "shell/StartupRules.h"

namespace organiser {
namespace {

const QString kTxt = QStringLiteral(".TXT");
const QString kBak = QStringLiteral(".BAK");
constexpr int kLinesPerDay = 10;

QString DayPath(const QString& programFolder, const QString& name) {
  return core::JoinPath(programFolder, QStringLiteral("On This Day\\") + name);
}

}  // namespace

QString OnThisDayStem(const QString& programFolder, int year, int month, int day) {
  return DayPath(programFolder, shell::OnThisDayFileName(year, month, day));
}

QStringList OnThisDayDayLines(const QStringList& source, int dayIndex) {
  QStringList lines;
  for (int k = 0; k < kLinesPerDay; ++k) lines.append(source.value(qsizetype(dayIndex) * kLinesPerDay + k));
  return lines;
}

QString OnThisDayMemoText(QStringList lines) {
  // Each line is cleaned before the join, because the line break that joins them is itself a
  // control character.
  for (QString& line : lines) line = core::WithoutControlCharacters(line);
  return lines.join(u'\n');
}

void SplitOnThisDay(const QString& programFolder) {
  QStringList source;
  (void)core::ReadTextLines(core::JoinPath(programFolder, u"Data\\OTHISDAY.TXT"), source, kMaxOnThisDaySourceBytes);
  // The source's blocks follow the days of a leap year.
  const QDate first(2000, 1, 1);
  // Index 59 is 29 February, so the leap day has its own block and 1 March is index 60.
  for (int d = 0; d < 366; ++d) {
    const QDate date = first.addDays(d);
    const QString name = shell::OnThisDayFileName(date.year(), date.month(), date.day());
    // The name is a folder and a file parted by a backslash. The first of a month comes before its
    // other days, so the folder is there when they are written.
    if (date.day() == 1) (void)core::ForceDirectories(DayPath(programFolder, name.section(u'\\', 0, 0)));
    const QString path = DayPath(programFolder, name + kTxt);
    if (core::FileExists(path)) continue;
    (void)core::WriteTextLines(path, OnThisDayDayLines(source, d), nullptr, programFolder);
  }
}

bool ReadOnThisDayText(const QString& stem, QString& text, core::ReadFault* fault) {
  QStringList lines;
  const bool read = core::ReadTextLines(stem + kTxt, lines, kMaxOnThisDayFileBytes, fault);
  // Set whatever the read returned, so the caller's string does not keep the text of another day.
  text = OnThisDayMemoText(std::move(lines));
  return read;
}

bool SaveOnThisDayText(const QString& stem, const QString& text, const QString& programFolder, QString* error) {
  const QString path = stem + kTxt;
  QFile present;
  // A missing file passes this test, so the first save of a day can create it.
  if (const core::ReadFault fault = core::OpenForReading(present, path, kMaxOnThisDayFileBytes);
      fault != core::ReadFault::None && fault != core::ReadFault::Missing) {
    if (error) *error = core::UnreadableFileMessage(path, fault, kMaxOnThisDayFileBytes);
    return false;
  }
  // Closed before the file is set aside and replaced, since some systems refuse to rename an open
  // file.
  present.close();
  // The backup comes first: if it cannot be made, the day file is not touched.
  if (core::FileExists(path) && !core::KeepAside(path, stem + kBak, error, programFolder)) return false;
  return core::WriteTextLines(path, text.split(u'\n'), error, programFolder);
}

TRestoreResult RestoreOnThisDayBackup(const QString& stem, const QString& programFolder, QString* error) {
  if (!core::FileExists(stem + kBak)) return TRestoreResult::NoBackup;
  QString backup, day;
  // Both targets are resolved before the rename, so a failure of either changes nothing.
  if (!core::WriteTargetOf(stem + kBak, programFolder, backup, error) ||
      !core::WriteTargetOf(stem + kTxt, programFolder, day, error))
    return TRestoreResult::Failed;
  // One rename: the day file is replaced whole or not at all, never left missing.
  if (std::rename(QFile::encodeName(backup).constData(), QFile::encodeName(day).constData()) != 0) {
    // Read straight after the failed rename, before another call can replace the system's error.
    if (error) *error = core::LastSystemError();
    return TRestoreResult::Failed;
  }
  return TRestoreResult::Restored;
}

}  // namespace organiser
