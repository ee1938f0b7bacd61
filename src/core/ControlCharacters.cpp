#include "core/ControlCharacters.h"

namespace core {

QString WithoutControlCharacters(QStringView text) {
  QString clean;
  clean.reserve(text.size());
  bool inBreak = false;  // a CR LF pair (or any run of breaks and tabs) is one blank
  for (QChar c : text) {
    const bool isBreak =
        c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85);
    if (isBreak && !inBreak) clean += u' ';
    inBreak = isBreak;
    if (c.category() != QChar::Other_Control) clean += c;
  }
  return clean;
}

}  // namespace core
