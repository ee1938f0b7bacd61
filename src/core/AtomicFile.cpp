#include "core/AtomicFile.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/ProgramPaths.h"

namespace core {

bool WriteFileAtomically(const QString& path, QByteArrayView data, QString* error) {
  const QString target = ResolvePath(path);
  QSaveFile file(target);
  file.setDirectWriteFallback(false);  // never write in place: the old file must survive
  auto fail = [&](const QString& why) {
    if (error) *error = QStringLiteral("Cannot write %1: %2").arg(target, why);
    file.cancelWriting();
    return false;
  };
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
  if (file.write(data.data(), data.size()) != data.size()) return fail(file.errorString());
  if (!file.commit()) {
    if (error) *error = QStringLiteral("Cannot write %1: %2").arg(target, file.errorString());
    return false;
  }
  return true;
}

bool CopyFileAtomically(const QString& from, const QString& to, QString* error) {
  const QString source = ResolvePath(from);
  const QString target = ResolvePath(to);
  const QString partial = target + QStringLiteral(".part~");
  QFile::remove(partial);
  QFile copy(source);
  if (!copy.copy(partial)) {
    if (error) *error = QStringLiteral("Cannot copy %1 to %2: %3").arg(source, target, copy.errorString());
    QFile::remove(partial);
    return false;
  }
  // rename() replaces an existing file in one step (QFile::rename would refuse it).
  if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
    if (error) *error = QStringLiteral("Cannot replace %1: %2").arg(target, QString::fromLocal8Bit(std::strerror(errno)));
    QFile::remove(partial);
    return false;
  }
  return true;
}

bool ReadWholeFile(const QString& path, QByteArray& data) {
  QFile file(ResolvePath(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  data = file.readAll();
  // A read that fails part of the way gives only part of the file: that is no reading.
  if (file.error() != QFileDevice::NoError) {
    data.clear();
    return false;
  }
  return true;
}

}  // namespace core
