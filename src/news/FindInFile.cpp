#include "news/FindInFile.h"

#include <QFile>
#include <algorithm>
#include <vector>

#include "core/AtomicFile.h"

namespace news {
namespace {

char Upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

}  // namespace

qint64 FindInFile(const QString& fileName, QByteArrayView text, bool caseSensitive) {
  if (fileName.isEmpty() || text.isEmpty() || text.size() >= kFindBlockBytes) return -1;
  QFile file;
  if (core::OpenForReading(file, fileName) != core::ReadFault::None) return -1;
  std::vector<char> wanted(text.begin(), text.end());
  if (!caseSensitive) std::transform(wanted.begin(), wanted.end(), wanted.begin(), Upper);
  std::vector<char> block(static_cast<size_t>(kFindBlockBytes));
  qint64 blockStart = 0;
  for (;;) {
    if (!file.seek(blockStart)) return -1;
    const qint64 got = file.read(block.data(), kFindBlockBytes);
    if (got <= 0) return -1;
    const auto end = block.begin() + got;
    if (!caseSensitive) std::transform(block.begin(), end, block.begin(), Upper);
    const auto hit = std::search(block.begin(), end, wanted.begin(), wanted.end());
    if (hit != end) return blockStart + (hit - block.begin());
    if (got < kFindBlockBytes || file.atEnd()) return -1;
    // The next block repeats the last bytes of this one: a text that starts in them and
    // ends in the next block is found there.
    blockStart += got - qint64(wanted.size());
  }
}

}  // namespace news
