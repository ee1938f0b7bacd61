/*
 * Turns Windows-1252 files into lists of lines and back, with loading and saving kept whole, while
 * a small reader hands the loaded lines out one at a time.
 */
#include "core/TextFile.h"

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/PlainText.h"

namespace core {

QString CutToSlot(const QString& text, int capacity) {
  if (capacity < 0) capacity = 0;
  return text.size() > capacity ? text.left(capacity) : text;
}

QStringList SplitTextLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c == u'\n' || c == u'\r') {
      lines.append(text.mid(start, i - start));
      // Steps over the LF of a CR LF pair so it counts as one line end: "a\r\nb\rc" gives a, b and
      // c.
      if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
      start = i + 1;
    }
  }
  if (start < n) lines.append(text.mid(start));
  return lines;
}

bool ReadTextLines(const QString& path, QStringList& lines, qint64 maxBytes, ReadFault* fault) {
  lines.clear();
  QByteArray data;
  const ReadFault read = ReadFileBytes(path, data, maxBytes);
  if (fault) *fault = read;
  if (read != ReadFault::None) return false;
  lines = SplitTextLines(DecodeCp1252(data));
  return true;
}

bool WriteTextLines(const QString& path, const QStringList& lines, QString* error, const QString& insideFolder) {
  QByteArray data;
  qsizetype size = 0;
  // Two more for each line's CR LF; the sum only sizes the buffer.
  for (const QString& l : lines) size += l.size() + 2;
  data.reserve(size);
  for (const QString& l : lines) {
    data += EncodeCp1252(OneLineText(l));
    data += "\r\n";
  }
  return WriteFileAtomically(path, data, error, insideFolder);
}

QString TextLineReader::ReadLine(int capacity) {
  if (pos_ >= lines_.size()) return {};
  // The position moves a whole line on even when the text is cut, so the tail never turns up as
  // the next field.
  const QString& line = lines_[pos_++];
  return capacity >= 0 ? CutToSlot(line, capacity) : line;
}

}  // namespace core
