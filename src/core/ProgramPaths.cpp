#include "core/ProgramPaths.h"

#include <dirent.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core {

QString NormaliseSeparators(QStringView path) {
  // One pass over the characters into a buffer of the full length, cut at the end: paths are
  // looked up at every file a start reads.
  QString out(path.size(), Qt::Uninitialized);
  QChar* const begin = out.data();
  QChar* end = begin;
  for (QChar c : path) {
    if (c == u'\\') c = u'/';
    if (c == u'/' && end != begin && end[-1] == u'/') continue;
    *end++ = c;
  }
  out.truncate(end - begin);
  return out;
}

namespace {

// The entry of `dir` whose name equals `name` without regard to case, or an empty string; of
// several, the first in the order of their names. The names alone are read, nothing is looked
// up for each entry.
QString FindCaseBlind(const QString& dir, const QString& name) {
  DIR* const listing = ::opendir(dir.isEmpty() ? "." : QFile::encodeName(dir).constData());
  if (!listing) return {};
  QString found;
  while (const dirent* entry = ::readdir(listing)) {
    const QString e = QFile::decodeName(entry->d_name);
    if (e == u"." || e == u"..") continue;
    if (e.compare(name, Qt::CaseInsensitive) == 0 && (found.isEmpty() || e < found)) found = e;
  }
  ::closedir(listing);
  return found;
}

}  // namespace

QString ResolvePath(QStringView path) {
  const QString norm = NormaliseSeparators(path);
  if (norm.isEmpty()) return norm;
  if (QFileInfo::exists(norm)) return norm;  // the common case: nothing to look up

  const bool absolute = norm.startsWith(u'/');
  const QStringList parts = norm.split(u'/', Qt::KeepEmptyParts);
  QString result = absolute ? QStringLiteral("/") : QString();
  bool onDisk = true;  // false once a component is missing: the rest is kept as written
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString& part = parts[i];
    if (part.isEmpty()) continue;  // the leading '/' or a trailing one
    QString chosen = part;
    if (onDisk && part != QStringLiteral(".") && part != QStringLiteral("..")) {
      const QString candidate = result + part;
      if (!QFileInfo::exists(candidate)) {
        const QString found = FindCaseBlind(result, part);
        if (found.isEmpty())
          onDisk = false;
        else
          chosen = found;
      }
    }
    result += chosen;
    if (i + 1 < parts.size()) result += u'/';
  }
  return result;
}

QString JoinPath(QStringView folder, QStringView name) {
  QString joined = folder.toString();
  if (!joined.isEmpty() && !name.isEmpty()) joined += u'/';
  joined += name;
  return ResolvePath(joined);
}

bool FileExists(QStringView path) {
  if (path.isEmpty()) return false;
  const QFileInfo fi(ResolvePath(path));
  return fi.exists() && !fi.isDir();
}

bool DirectoryExists(QStringView path) {
  if (path.isEmpty()) return false;
  return QFileInfo(ResolvePath(path)).isDir();
}

bool ForceDirectories(QStringView path) {
  const QString resolved = ResolvePath(path);
  if (resolved.isEmpty()) return false;
  return QDir().mkpath(resolved);
}

}  // namespace core
