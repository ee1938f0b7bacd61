#pragma once
// The program's text data files: Windows-1252, one field per line, CR LF line ends
// (LF alone and a lone CR are accepted on reading), rewritten whole and atomically.
#include <QString>
#include <QStringList>

#include "core/AtomicFile.h"

namespace core {

// The capacity of a text slot: a fixed field of at most 255 characters.
inline constexpr int kTextSlotCapacity = 255;

// Cuts a text to a slot's capacity (or any smaller capacity a caller gives).
QString CutToSlot(const QString& text, int capacity = kTextSlotCapacity);

// Splits decoded text into lines; a line end at the very end adds no empty line.
QStringList SplitTextLines(const QString& text);

// Reads a text file of at most `maxBytes` bytes (the largest file of its kind) into lines.
// False (and `lines` empty) when it cannot be read; `fault` says why (core::ReadFileBytes).
[[nodiscard]] bool ReadTextLines(const QString& path, QStringList& lines, qint64 maxBytes, ReadFault* fault = nullptr);

// Writes the lines, each followed by CR LF, atomically. Each line stays one line: a line
// break in it is written as "¶" and other control characters are left out (OneLineText).
// False (with `error`) on failure; the old file is then unchanged. `insideFolder`: see
// core::WriteTargetOf.
[[nodiscard]] bool WriteTextLines(const QString& path, const QStringList& lines, QString* error = nullptr,
                    const QString& insideFolder = {});

// Line-by-line reading with the rules of the original text-file loops: a read past the
// end gives an empty text, and each read can be cut to a slot's capacity.
class TextLineReader {
 public:
  TextLineReader() = default;
  explicit TextLineReader(QStringList lines) : lines_(std::move(lines)) {}
  // Opens a file of at most `maxBytes` bytes; false when it cannot be read (the reader is
  // then empty and at its end, and `fault` says why).
  [[nodiscard]] bool Open(const QString& path, qint64 maxBytes, ReadFault* fault = nullptr) {
    pos_ = 0;
    return ReadTextLines(path, lines_, maxBytes, fault);
  }

  bool Eof() const { return pos_ >= lines_.size(); }
  qsizetype LineNumber() const { return pos_; }
  QString ReadLine(int capacity = -1);
  // Skips one line (a record separator).
  void Skip() { if (pos_ < lines_.size()) ++pos_; }

 private:
  QStringList lines_;
  qsizetype pos_ = 0;
};

}  // namespace core
