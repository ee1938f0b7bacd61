#pragma once
// The tips of the day: TIPS.TXT beside the running program, one tip per line, any number of
// lines of any length up to a megabyte in all.
#include <QString>
#include <QStringList>
#include <functional>

namespace shell {

inline constexpr char16_t kTipFileName[] = u"TIPS.TXT";
inline constexpr qint64 kMaxTipFileBytes = qint64(1) << 20;

// The tip file's lines as the tip window counts them: an empty file is one empty tip. False
// (with `lines` empty) when the file is missing, cannot be read or is larger than
// kMaxTipFileBytes.
[[nodiscard]] bool ReadTipLines(const QString& path, QStringList& lines);

// Tip `n` (0-based) as a label shows it: without control characters; empty for an `n`
// outside the lines.
QString TipAt(const QStringList& lines, qsizetype n);

// Draws a number from 0 to count - 1, every value equally likely; tests give their own.
using TipDraw = std::function<int(int count)>;
// The program's random draw.
TipDraw RandomTipDraw();

// The message shown in place of a tip when the tip file cannot be read.
QString TipFileUnreadableMessage(const QString& path);

}  // namespace shell
