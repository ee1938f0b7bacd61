/*
 * Appends one line to a log as Windows-1252 bytes, at the path WriteTargetOf settles on.
 */
#include "core/LogFile.h"

#include <QFile>

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/PlainText.h"

namespace core {

bool AppendLogLine(const QString& fileName, const QString& line, const QString& insideFolder) {
  QString target;
  if (!WriteTargetOf(fileName, insideFolder, target)) return false;
  QFile file(target);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  const bool written = WriteAll(file, EncodeCp1252(OneLineText(line)) + "\r\n");
  file.close();
  // Closing flushes what QFile still buffers, so a full disk may show only in error() now.
  return written && file.error() == QFileDevice::NoError;
}

}  // namespace core
