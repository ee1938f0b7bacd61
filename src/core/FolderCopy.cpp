/*
 * Copies a folder tree, or the matching files directly in one folder, passing each file to
 * CopyFileAtomically. Both routes resolve the paths, check the source and make the target folder
 * before the first file is copied. MatchingFiles chooses the names for the second route, and both
 * leave out names that end in kPartialCopySuffix.
 */
#include "core/FolderCopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/AtomicFile.h"
#include "core/ProgramPaths.h"

namespace core {

namespace {

// The temporary name CopyFileAtomically writes beside its target.
bool IsPartialCopy(const QString& name) { return name.endsWith(kPartialCopySuffix); }

// Lets a caller set the message and return in one statement; a null `error` drops the message.
bool Fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

bool CopyFolderTree(const QString& from, const QString& to, QString* error, const QString& insideFolder,
                    const CopyProgress& progress, ExistingFiles existing) {
  const QString source = ResolvePath(from);
  const QString target = ResolvePath(to);
  if (!QFileInfo(source).isDir()) return Fail(error, QStringLiteral("The folder %1 does not exist.").arg(source));
  if (!QDir().mkpath(target)) return Fail(error, QStringLiteral("Cannot create the folder %1.").arg(target));
  const QDir sourceDir(source);
  QDirIterator it(source, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString entry = it.next();
    const QFileInfo info = it.fileInfo();
    // Keeps the place below the source: for source /a and target /t, /a/b/c.txt goes to
    // /t/b/c.txt.
    const QString copy = target + u'/' + sourceDir.relativeFilePath(entry);
    // A link to a folder fails this test and the isFile test below, so it is skipped; a link to a
    // regular file passes the second one and is copied.
    if (info.isDir() && !info.isSymLink()) {
      if (!QDir().mkpath(copy)) return Fail(error, QStringLiteral("Cannot create the folder %1.").arg(copy));
    } else if (info.isFile() && !IsPartialCopy(info.fileName())) {
      // Comes before the progress call, so files that are kept are not reported.
      if (existing == ExistingFiles::Keep && QFileInfo::exists(copy)) continue;
      if (progress) progress(entry);
      if (!CopyFileAtomically(entry, copy, error, insideFolder)) return false;
    }
  }
  return true;
}

QStringList MatchingFiles(const QString& folder, const QString& pattern) {
  // The converted expression is anchored at both ends: "*.txt" does not match "a.txt.bak".
  const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
                                 QRegularExpression::CaseInsensitiveOption);
  QStringList names;
  const QDir dir(ResolvePath(folder));
  // Regular files only: a device (or a link to one) would never end.
  for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
    if (info.isFile() && !IsPartialCopy(info.fileName()) && match.match(info.fileName()).hasMatch())
      names << info.fileName();
  return names;
}

bool CopyMatchingFiles(const QString& folder, const QString& pattern, const QString& to, QString* error,
                       const QString& insideFolder, ExistingFiles existing) {
  const QString source = ResolvePath(folder);
  if (!QFileInfo(source).isDir()) return Fail(error, QStringLiteral("The folder %1 does not exist.").arg(source));
  const QString target = ResolvePath(to);
  if (!QDir().mkpath(target)) return Fail(error, QStringLiteral("Cannot create the folder %1.").arg(target));
  // The list is complete before the first copy starts, so files that appear meanwhile do not join
  // it.
  for (const QString& name : MatchingFiles(source, pattern)) {
    const QString copy = JoinPath(target, u'/' + name);
    if (existing == ExistingFiles::Keep && QFileInfo::exists(copy)) continue;
    if (!CopyFileAtomically(source + u'/' + name, copy, error, insideFolder)) return false;
  }
  return true;
}

}  // namespace core
