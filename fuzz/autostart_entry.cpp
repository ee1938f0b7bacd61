// The autorun manager's reading of an autostart desktop entry (shell::ReadAutostartFacts).
//
// Input: the file's bytes.
// Holds for any input: the program is never empty ("????" when the file does not name one),
// and the name and the program are at most 255 characters without control characters.
#include "FuzzSupport.h"
#include "shell/AutoRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const shell::TAutostartFacts facts = shell::ReadAutostartFacts(bytes);
  fuzz::Check(!facts.Target.isEmpty(), "an entry always shows a program");
  for (const QString& text : {facts.Name, facts.Target}) {
    fuzz::Check(text.size() <= 255, "a text fits its slot", text);
    for (const QChar c : text)
      fuzz::Check(c.unicode() >= 0x20 && c.unicode() != 0x7F, "a text has no control character", text);
  }
  return 0;
}
