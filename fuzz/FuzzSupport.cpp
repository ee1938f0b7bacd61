#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

std::vector<QByteArray> SplitInput(const std::uint8_t* data, std::size_t size, int count) {
  std::vector<QByteArray> parts;
  const char* bytes = reinterpret_cast<const char*>(data);
  std::size_t start = 0;
  for (std::size_t i = 0; i < size && int(parts.size()) + 1 < count; ++i) {
    if (bytes[i] != '\0') continue;
    parts.emplace_back(bytes + start, qsizetype(i - start));
    start = i + 1;
  }
  parts.emplace_back(bytes + start, qsizetype(size - start));
  return parts;
}

QString ScratchFolder() {
  // One folder for the whole process, removed when it ends normally.
  static const QTemporaryDir folder([] {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return base + QStringLiteral("/orlenda-fuzz-XXXXXX");
  }());
  if (!folder.isValid()) Fail("a scratch folder can be made", folder.errorString());
  return folder.path();
}

QString ScratchPath(const QString& name) { return ScratchFolder() + u'/' + name; }

QString ScratchFile(const QString& name, QByteArrayView data) {
  const QString path = ScratchPath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data.data(), data.size()) != data.size())
    Fail("a scratch file can be written", path);
  return path;
}

void Fail(const char* property, const QString& detail) {
  std::fprintf(stderr, "\nFUZZ CHECK FAILED: %s\n%s\n", property, qUtf8Printable(detail));
  std::fflush(stderr);
  std::abort();
}

}  // namespace fuzz
