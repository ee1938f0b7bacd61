#include "core/ControlCharacters.h"

namespace core {

QString WithoutControlCharacters(QStringView text) {
  QString clean;
  clean.reserve(text.size());
  for (QChar c : text) {
    if (c.category() != QChar::Other_Control)
      clean += c;
    else if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85))
      clean += u' ';
  }
  return clean;
}

}  // namespace core
