/*
 * Reads the tip file into lines, draws a line number and strips the chosen line for display; the
 * window calls these in that order and shows the message text when reading fails.
 */
#include "shell/TipOfTheDay.h"

#include <QDir>
#include <QRandomGenerator>

#include "core/PlainText.h"
#include "core/TextFile.h"

namespace shell {

bool ReadTipLines(const QString& path, QStringList& lines) {
  if (!core::ReadTextLines(path, lines, kMaxTipFileBytes)) return false;
  // Read first, test for the end afterwards: an empty file still gives one (empty) line.
  if (lines.isEmpty()) lines.append(QString());
  return true;
}

QString TipAt(const QStringList& lines, qsizetype n) {
  if (n < 0 || n >= lines.size()) return {};
  return core::WithoutControlCharacters(lines[n]);
}

TipDraw RandomTipDraw() {
  // bounded() leaves out its upper limit, so 5 lines give 0 to 4; one line or none gives 0 without
  // a draw.
  return [](int count) { return count <= 1 ? 0 : int(QRandomGenerator::global()->bounded(count)); };
}

QString TipFileUnreadableMessage(const QString& path) {
  return QStringLiteral("The tips of the day could not be read from\r") + QDir::toNativeSeparators(path) +
         QStringLiteral("\r\rPlease re-install Orlenda to get them back.");
}

}  // namespace shell
