#pragma once
// A search for a text in a file of any size, read in blocks of 32 KiB.
#include <QByteArrayView>
#include <QString>

namespace news {

inline constexpr qint64 kFindBlockBytes = 32768;

// The byte offset of the first occurrence of `text` in the file, or -1 (also for an empty
// name or text, a file that cannot be read, and a text as long as a block or longer). Each block after
// the first starts the length of the text before the end of the one before it, so a text
// across two blocks is found. Without `caseSensitive` the ASCII letters match either case.
qint64 FindInFile(const QString& fileName, QByteArrayView text, bool caseSensitive);

}  // namespace news
