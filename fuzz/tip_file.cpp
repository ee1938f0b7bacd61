// The tip window's reader of TIPS.TXT (shell::ReadTipLines, shell::TipAt).
//
// Input: the file's bytes.
// Holds for any input: the file reads with at least one tip (an empty file is one empty
// tip); every tip as shown is free of control characters; a tip number outside the file
// shows an empty tip.
#include <QStringList>

#include "FuzzSupport.h"
#include "shell/TipOfTheDay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QStringList lines;
  fuzz::Check(shell::ReadTipLines(fuzz::ScratchFile(QStringLiteral("TIPS.TXT"), bytes), lines), "a scratch file reads");
  fuzz::Check(!lines.isEmpty(), "a file holds at least one tip");
  for (qsizetype n = 0; n < lines.size(); ++n) {
    const QString tip = shell::TipAt(lines, n);
    for (const QChar c : tip)
      fuzz::Check(c.unicode() >= 0x20 && c.unicode() != 0x7F && (c.unicode() < 0x80 || c.unicode() > 0x9F),
                  "a tip shows no control character", tip);
  }
  fuzz::Check(shell::TipAt(lines, -1).isEmpty() && shell::TipAt(lines, lines.size()).isEmpty(),
              "a tip outside the file is empty");
  return 0;
}
