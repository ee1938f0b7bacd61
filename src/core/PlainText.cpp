#include "core/PlainText.h"

namespace core {
namespace {

bool IsControl(QChar c) { return c.category() == QChar::Other_Control; }

// A control character that parts words (a tab, a vertical tab, a form feed, a next-line).
bool IsSpacing(QChar c) { return c == u'\t' || c == u'\v' || c == u'\f' || c == QChar(0x85); }

// Each line break (CR LF counting as one) becomes `mark`, each spacing control a blank, so
// the words on either side stay apart; other control characters go.
QString ReplaceLineBreaks(QStringView text, QChar mark) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      out += mark;
    } else if (IsSpacing(c)) {
      out += u' ';
    } else if (!IsControl(c)) {
      out += c;
    }
  }
  return out;
}

}  // namespace

QString WithoutControlCharacters(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (!IsControl(c))
      out += c;
    else if (IsSpacing(c) || c == u'\n' || c == u'\r')
      out += u' ';
  }
  return out;
}

QString OneLineText(QStringView text) { return ReplaceLineBreaks(text, kLineBreakMark); }

QString TextFromOneLine(QStringView text) {
  QString out = text.toString();
  out.replace(kLineBreakMark, QLatin1Char('\n'));
  return out;
}

QString OneLineName(QStringView text) { return ReplaceLineBreaks(text, QLatin1Char(' ')); }

}  // namespace core
