#include "core/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "core/ProgramPaths.h"

namespace core {
namespace {

// Links are followed this many times at most (the system's own limit), so a loop of links
// ends.
constexpr int kMaxLinkHops = 40;

// A path with every link on it resolved, also when its last names do not exist yet: the
// nearest folder that exists is resolved and the rest kept as written.
QString Canonical(const QString& path) {
  QString rest;
  QString at = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  while (true) {
    const QString real = QFileInfo(at).canonicalFilePath();
    if (!real.isEmpty()) return QDir::cleanPath(real + rest);
    const qsizetype slash = at.lastIndexOf(u'/');
    if (slash <= 0) return QDir::cleanPath(at + rest);
    rest.prepend(at.mid(slash));
    at.truncate(slash);
  }
}

// Where `path` leads: the last name followed while it is a link (also one that leads nowhere
// yet), then every link on the way resolved.
QString FollowLinks(const QString& path) {
  QString at = QFileInfo(path).absoluteFilePath();
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    const QFileInfo info(at);
    if (!info.isSymLink()) break;
    at = info.symLinkTarget();  // absolute, also when the target is missing
  }
  const QFileInfo info(at);
  return QDir::cleanPath(Canonical(info.absolutePath()) + u'/' + info.fileName());
}

bool Inside(const QString& place, const QString& folder) {
  return place == folder || place.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

QString SystemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace

bool WriteTargetOf(const QString& path, const QString& insideFolder, QString& target, QString* error) {
  const QString resolved = ResolvePath(path);
  target = FollowLinks(resolved);
  if (insideFolder.isEmpty()) return true;
  const QString folder = Canonical(ResolvePath(insideFolder));
  if (Inside(target, folder)) return true;
  if (error)
    *error = QStringLiteral("Cannot write %1: it is a link to %2, which lies outside the program folder %3, "
                            "and Orlenda writes only inside its own folder.")
                 .arg(resolved, target, folder);
  return false;
}

bool WriteAll(QFileDevice& file, QByteArrayView data) {
  qsizetype done = 0;
  while (done < data.size()) {
    // A write that stops short (a full disk) sets no error; the next one fails with it.
    const qint64 n = file.write(data.data() + done, data.size() - done);
    if (n <= 0) return false;
    done += n;
  }
  return file.flush();
}

bool WriteFileAtomically(const QString& path, QByteArrayView data, QString* error, const QString& insideFolder) {
  QString target;
  if (!WriteTargetOf(path, insideFolder, target, error)) return false;
  QSaveFile file(target);
  file.setDirectWriteFallback(false);  // never write in place: the old file must survive
  auto fail = [&](const QString& why) {
    if (error) *error = QStringLiteral("Cannot write %1: %2").arg(target, why);
    file.cancelWriting();
    return false;
  };
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
  if (!WriteAll(file, data)) return fail(file.errorString());
  if (!file.commit()) {
    if (error) *error = QStringLiteral("Cannot write %1: %2").arg(target, file.errorString());
    return false;
  }
  return true;
}

bool CopyFileAtomically(const QString& from, const QString& to, QString* error, const QString& insideFolder) {
  const QString source = ResolvePath(from);
  QString target;
  if (!WriteTargetOf(to, insideFolder, target, error)) return false;
  const QString partial = QString(target).append(kPartialCopySuffix);
  QFile::remove(partial);
  QFile copy(source);
  if (!copy.copy(partial)) {
    if (error) *error = QStringLiteral("Cannot copy %1 to %2: %3").arg(source, target, copy.errorString());
    QFile::remove(partial);
    return false;
  }
  // rename() replaces an existing file in one step (QFile::rename would refuse it).
  if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
    if (error) *error = QStringLiteral("Cannot replace %1: %2").arg(target, SystemReason());
    QFile::remove(partial);
    return false;
  }
  return true;
}

bool KeepAside(const QString& path, const QString& copy, QString* error, const QString& insideFolder) {
  QString source, target;
  if (!WriteTargetOf(path, insideFolder, source, error) || !WriteTargetOf(copy, insideFolder, target, error))
    return false;
  const QString partial = QString(target).append(kPartialCopySuffix);
  QFile::remove(partial);
  if (::link(QFile::encodeName(source).constData(), QFile::encodeName(partial).constData()) == 0) {
    if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) == 0) return true;
    QFile::remove(partial);
  }
  return CopyFileAtomically(source, target, error);
}

bool ReadWholeFile(const QString& path, QByteArray& data, qint64 maxBytes, bool* tooLarge) {
  if (tooLarge) *tooLarge = false;
  data.clear();
  QFile file(ResolvePath(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  if (maxBytes < 0) {
    data = file.readAll();
  } else {
    // In pieces: one read of maxBytes + 1 would take a buffer of that size for every file,
    // however small (a megabyte for each settings file).
    constexpr qint64 kPiece = 64 * 1024;
    while (data.size() <= maxBytes) {
      const QByteArray piece = file.read(std::min(kPiece, maxBytes + 1 - data.size()));
      if (piece.isEmpty()) break;
      data += piece;
    }
  }
  // A read that fails part of the way gives only part of the file: that is no reading.
  if (file.error() != QFileDevice::NoError) {
    data.clear();
    return false;
  }
  if (maxBytes >= 0 && data.size() > maxBytes) {
    data.clear();
    if (tooLarge) *tooLarge = true;
    return false;
  }
  return true;
}

}  // namespace core
