#include "core/LogFile.h"

#include <QFile>

#include "core/Cp1252.h"
#include "core/ProgramPaths.h"

namespace core {

bool AppendLogLine(const QString& fileName, const QString& line) {
  QFile file(ResolvePath(fileName));
  if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
    file.write(EncodeCp1252(line) + "\r\n");
    file.close();
  }
  return true;
}

}  // namespace core
