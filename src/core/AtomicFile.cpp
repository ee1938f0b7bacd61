#include "core/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/ProgramPaths.h"
#include "core/SystemError.h"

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
    if (error) *error = QStringLiteral("Cannot replace %1: %2").arg(target, LastSystemError());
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

ReadFault OpenForReading(QFile& file, const QString& path, qint64 maxBytes) {
  const QByteArray name = QFile::encodeName(ResolvePath(path));
  // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadFault::Missing : ReadFault::Unreadable;
  struct stat info {};
  ReadFault fault = ReadFault::None;
  if (::fstat(fd, &info) != 0)
    fault = ReadFault::Unreadable;
  else if (!S_ISREG(info.st_mode))
    fault = ReadFault::NotRegular;
  else if (maxBytes >= 0 && info.st_size > maxBytes)
    fault = ReadFault::TooLarge;
  else if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
    fault = ReadFault::Unreadable;
  else if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    fault = ReadFault::Unreadable;
  if (fault != ReadFault::None) ::close(fd);
  return fault;
}

ReadFault ReadFileBytes(const QString& path, QByteArray& data, qint64 maxBytes) {
  data.clear();
  QFile file;
  if (const ReadFault fault = OpenForReading(file, path, maxBytes); fault != ReadFault::None) return fault;
  // In pieces up to one byte past the limit: the file may grow after it was opened, and one
  // read of maxBytes + 1 would take a buffer of that size for every file, however small. The
  // bytes go straight into room for the size the file has now, without a piece buffer per read.
  const qint64 now = file.size();
  data.reserve(qsizetype(maxBytes < 0 ? now + 1 : std::min(now, maxBytes) + 1));
  constexpr qint64 kPiece = 16 * 1024;
  char piece[kPiece];
  while (maxBytes < 0 || data.size() <= maxBytes) {
    const qint64 want = maxBytes < 0 ? kPiece : std::min(kPiece, maxBytes + 1 - data.size());
    const qint64 got = file.read(piece, want);
    if (got <= 0) break;
    data.append(piece, qsizetype(got));
  }
  // A read that fails part of the way gives only part of the file: that is no reading.
  if (file.error() != QFileDevice::NoError) {
    data.clear();
    return ReadFault::Unreadable;
  }
  if (maxBytes >= 0 && data.size() > maxBytes) {
    data.clear();
    return ReadFault::TooLarge;
  }
  return ReadFault::None;
}

bool ReadWholeFile(const QString& path, QByteArray& data, qint64 maxBytes, bool* tooLarge) {
  const ReadFault fault = ReadFileBytes(path, data, maxBytes);
  if (tooLarge) *tooLarge = fault == ReadFault::TooLarge;
  return fault == ReadFault::None;
}

QString ByteSizeText(qint64 bytes) {
  if (bytes >= (qint64(1) << 20) && bytes % (qint64(1) << 20) == 0) return QStringLiteral("%1 MB").arg(bytes >> 20);
  if (bytes >= 1024 && bytes % 1024 == 0) return QStringLiteral("%1 KB").arg(bytes >> 10);
  return QStringLiteral("%1 bytes").arg(bytes);
}

QString UnreadableFileMessage(const QString& path, ReadFault fault, qint64 maxBytes) {
  return QStringLiteral("Orlenda cannot read %1: %2.\r\rThe file is kept as it is, and Orlenda will not write over it.")
      .arg(QDir::toNativeSeparators(path), ReadFaultText(fault, maxBytes));
}

QString ReadFaultText(ReadFault fault, qint64 maxBytes) {
  switch (fault) {
    case ReadFault::None: return {};
    case ReadFault::Missing: return QStringLiteral("the file does not exist");
    case ReadFault::NotRegular:
      return QStringLiteral("it is not a file but a device, a pipe or a folder");
    case ReadFault::TooLarge:
      return QStringLiteral("it is larger than %1, more than such a file holds").arg(ByteSizeText(maxBytes));
    case ReadFault::Unreadable: return QStringLiteral("the system does not let Orlenda read it");
  }
  return {};
}

}  // namespace core
