// The Windows-1252 line reader of the text data files (core::ReadTextLines, TextLineReader)
// and its writer (core::WriteTextLines).
//
// Input: the file's bytes.
// Holds for any input: every byte decodes and encodes back to itself; no line holds a line
// break; the lines written read back in their one-line form; the line reader gives each line in
// turn, cut to its slot, and empty texts after the end.
#include <QStringList>

#include "FuzzSupport.h"
#include "core/Cp1252.h"
#include "core/PlainText.h"
#include "core/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString text = core::DecodeCp1252(bytes);
  fuzz::Check(text.size() == bytes.size() && core::EncodeCp1252(text) == bytes, "every byte survives a decode and encode");

  QStringList lines;
  fuzz::Check(core::ReadTextLines(fuzz::ScratchFile(QStringLiteral("lines.txt"), bytes), lines, core::kNoReadLimit), "a scratch file reads");
  fuzz::Check(lines == core::SplitTextLines(text), "a file reads as its text splits");
  for (const QString& line : lines)
    fuzz::Check(!line.contains(u'\r') && !line.contains(u'\n'), "no line holds a line break", line);

  const QString copy = fuzz::ScratchPath(QStringLiteral("written.txt"));
  QString error;
  fuzz::Check(core::WriteTextLines(copy, lines, &error), "a scratch file is written", error);
  QStringList reread;
  // The writer keeps each line on one line and drops control characters (a tab becomes a
  // blank): what reads back is each line in that form.
  QStringList oneLine;
  for (const QString& line : lines) oneLine.append(core::OneLineText(line));
  fuzz::Check(core::ReadTextLines(copy, reread, core::kNoReadLimit) && reread == oneLine, "written lines read back in their one-line form");

  core::TextLineReader reader(lines);
  for (const QString& line : lines) {
    fuzz::Check(!reader.Eof(), "the reader ends after the last line");
    fuzz::Check(reader.ReadLine(core::kTextSlotCapacity) == line.left(core::kTextSlotCapacity),
                "the reader gives each line cut to its slot", line);
  }
  fuzz::Check(reader.Eof() && reader.ReadLine().isEmpty(), "a read past the end gives an empty text");
  return 0;
}
