#include "factory/FactoryFiles.h"

#include <QFile>

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/ProgramPaths.h"
#include "core/TextFile.h"

namespace factory {
namespace {

bool MakeParentFolder(const QString& path, QString* error) {
  const QString normal = core::NormaliseSeparators(path);
  const qsizetype slash = normal.lastIndexOf(u'/');
  if (slash <= 0) return true;
  if (core::ForceDirectories(normal.left(slash))) return true;
  return Fail(error, QStringLiteral("Cannot create the folder of %1").arg(path));
}

}  // namespace

bool Fail(QString* error, const QString& message) {
  if (error) *error = message;
  return false;
}

bool ParseInt(const QString& text, int& value) {
  bool ok = false;
  value = text.toInt(&ok);
  return ok;
}

bool ReadSource(const QString& name, QStringList& lines, QString* error) {
  lines.clear();
  QFile file(QStringLiteral(":/sources/") + name);
  if (!file.open(QIODevice::ReadOnly))
    return Fail(error, QStringLiteral("The text source %1 is not part of the factory").arg(name));
  const QStringList all = core::SplitTextLines(QString::fromUtf8(file.readAll()));
  for (const QString& line : all)
    if (!line.startsWith(u'#')) lines.append(line);
  return true;
}

bool FitsCp1252(const QString& text) {
  for (const QChar ch : text)
    if (core::UnicodeToCp1252(ch) == '?' && ch != u'?') return false;
  return true;
}

QStringList SplitFields(const QString& line) { return line.split(u'\t'); }

bool WriteDataFile(const QString& folder, const QString& relative, const QStringList& lines,
                   QString* error) {
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (!FitsCp1252(lines[i]))
      return Fail(error, QStringLiteral("%1, line %2 has a character outside Windows-1252: %3")
                             .arg(relative)
                             .arg(i + 1)
                             .arg(lines[i]));
  const QString path = core::JoinPath(folder, relative);
  if (!MakeParentFolder(path, error)) return false;
  return core::WriteTextLines(path, lines, error);
}

bool WriteBinaryFile(const QString& folder, const QString& relative, const QByteArray& data,
                     QString* error) {
  const QString path = core::JoinPath(folder, relative);
  if (!MakeParentFolder(path, error)) return false;
  return core::WriteFileAtomically(path, data, error);
}

}  // namespace factory
