#include "news/NewsRtf.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>

#include "core/Cp1252.h"

namespace news {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Destinations whose text is not part of the document's body.
bool IsSkippedDestination(QByteArrayView word) {
  static constexpr std::array<const char*, 42> kSkipped = {
      "fonttbl",   "colortbl",  "stylesheet", "info",      "pict",      "object",    "header",
      "headerl",   "headerr",   "headerf",    "footer",    "footerl",   "footerr",   "footerf",
      "footnote",  "fldinst",   "datastore",  "themedata", "listtable", "listoverridetable",
      "rsidtbl",   "generator", "xmlnstbl",   "latentstyles", "filetbl", "revtbl",  "userprops",
      "docvar",    "nonshppict", "shppict",   "bkmkstart", "bkmkend",   "objdata",  "result",
      "annotation", "atnid",    "atnauthor",  "comment",   "private",   "template", "xe",
      "tc"};
  for (const char* name : kSkipped)
    if (word == QByteArrayView(name)) return true;
  return false;
}

class RtfReader {
 public:
  explicit RtfReader(QByteArrayView data) : data_(data) {}

  QString Read() {
    groups_.push_back(Group{});
    // The first '{' is the document's own group.
    pos_ = 1;
    while (pos_ < data_.size()) {
      const char c = data_[pos_++];
      if (c == '{') {
        if (groups_.size() >= kMaxRtfDepth) break;  // nesting this deep is damage, not a document
        Group inner = groups_.back();
        inner.destinationChecked = false;
        inner.starred = false;
        groups_.push_back(inner);
        pendingSkip_ = 0;
      } else if (c == '}') {
        groups_.pop_back();
        pendingSkip_ = 0;
        if (groups_.isEmpty()) break;  // the end of the document
      } else if (c == '\\') {
        ControlWord();
      } else if (c == '\r' || c == '\n') {
        // Line ends in the file are not text.
      } else {
        Emit(core::Cp1252ToUnicode(static_cast<unsigned char>(c)));
      }
    }
    return Finished();
  }

 private:
  struct Group {
    bool skip = false;
    bool destinationChecked = false;  // the group's first control word has been seen
    bool starred = false;             // "\*": an optional destination the reader may skip
    int unicodeSkip = 1;              // "\ucN": characters after "\u" that stand in for it
  };

  void ControlWord() {
    if (pos_ >= data_.size()) return;
    const char c = data_[pos_];
    if (!IsLetter(c)) {
      ++pos_;
      ControlSymbol(c);
      return;
    }
    const qsizetype start = pos_;
    while (pos_ < data_.size() && IsLetter(data_[pos_]) && pos_ - start < 32) ++pos_;
    const QByteArrayView word = data_.sliced(start, pos_ - start);
    bool hasParameter = false;
    bool negative = false;
    long long parameter = 0;
    if (pos_ < data_.size() && data_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    const qsizetype digits = pos_;
    while (pos_ < data_.size() && IsDigit(data_[pos_]) && pos_ - digits < 10) {
      parameter = parameter * 10 + (data_[pos_] - '0');
      ++pos_;
    }
    hasParameter = pos_ > digits;
    if (negative) parameter = -parameter;
    if (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;  // the word's delimiter
    Word(word, hasParameter, parameter);
  }

  void ControlSymbol(char c) {
    Group& group = groups_.back();
    switch (c) {
      case '\\': case '{': case '}': Emit(QChar::fromLatin1(c)); break;
      case '*': group.starred = true; break;
      case '~': Emit(QChar(u' ')); break;
      case '_': Emit(QChar(u'-')); break;
      case '\r': case '\n': Paragraph(); break;
      case '\'': {
        if (pos_ + 1 < data_.size()) {
          const int high = HexValue(data_[pos_]);
          const int low = HexValue(data_[pos_ + 1]);
          if (high >= 0 && low >= 0) {
            pos_ += 2;
            Emit(core::Cp1252ToUnicode(static_cast<unsigned char>(high * 16 + low)));
          }
        }
        break;
      }
      default: break;  // "\-", "\|", "\:" and the like show nothing
    }
  }

  void Word(QByteArrayView word, bool hasParameter, long long parameter) {
    Group& group = groups_.back();
    const bool first = !group.destinationChecked;
    group.destinationChecked = true;
    if (first && (group.starred || IsSkippedDestination(word))) {
      // Text of a field shows its result ("fldrslt"), never its instruction.
      if (word != QByteArrayView("fldrslt")) group.skip = true;
    }
    if (word == QByteArrayView("bin")) {
      // Raw bytes follow, which may hold anything (braces too): never read as RTF.
      if (hasParameter && parameter > 0) pos_ += qsizetype(std::min<long long>(parameter, data_.size() - pos_));
      return;
    }
    if (word == QByteArrayView("uc")) {
      if (hasParameter && parameter >= 0 && parameter <= 10) group.unicodeSkip = int(parameter);
      return;
    }
    if (word == QByteArrayView("u")) {
      if (!hasParameter) return;
      long long unit = parameter;
      if (unit < 0) unit += 65536;
      if (unit >= 0 && unit <= 0xFFFF) EmitUnicode(char16_t(unit));
      pendingSkip_ = group.unicodeSkip;
      return;
    }
    pendingSkip_ = 0;
    if (word == QByteArrayView("par") || word == QByteArrayView("line") || word == QByteArrayView("sect") ||
        word == QByteArrayView("page") || word == QByteArrayView("row")) {
      Paragraph();
    } else if (word == QByteArrayView("tab") || word == QByteArrayView("cell")) {
      Emit(QChar(u' '));
    } else if (word == QByteArrayView("emdash")) {
      Emit(QChar(0x2014));
    } else if (word == QByteArrayView("endash")) {
      Emit(QChar(0x2013));
    } else if (word == QByteArrayView("bullet")) {
      Emit(QChar(0x2022));
    } else if (word == QByteArrayView("lquote")) {
      Emit(QChar(0x2018));
    } else if (word == QByteArrayView("rquote")) {
      Emit(QChar(0x2019));
    } else if (word == QByteArrayView("ldblquote")) {
      Emit(QChar(0x201C));
    } else if (word == QByteArrayView("rdblquote")) {
      Emit(QChar(0x201D));
    }
  }

  void Emit(QChar ch) {
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    if (groups_.back().skip) return;
    const char16_t u = ch.unicode();
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) return;  // control characters never show
    text_ += ch;
  }

  void EmitUnicode(char16_t unit) {
    if (groups_.back().skip) return;
    if (unit < 0x20 || (unit >= 0x7F && unit <= 0x9F)) return;
    text_ += QChar(unit);
  }

  void Paragraph() {
    if (groups_.back().skip) return;
    text_ += u'\n';
  }

  // The text without blanks at either end of its paragraphs (a tab that indents one
  // included) and without empty paragraphs at its end, and without any half of a surrogate
  // pair that has lost its other half.
  QString Finished() const {
    QString out;
    out.reserve(text_.size());
    for (qsizetype i = 0; i < text_.size(); ++i) {
      const QChar ch = text_[i];
      if (ch.isHighSurrogate()) {
        if (i + 1 < text_.size() && text_[i + 1].isLowSurrogate()) {
          out += ch;
          out += text_[++i];
        }
        continue;
      }
      if (ch.isLowSurrogate()) continue;
      if (ch == u'\n')
        while (out.endsWith(u' ')) out.chop(1);
      if (ch == u' ' && (out.isEmpty() || out.endsWith(u'\n'))) continue;
      out += ch;
    }
    while (!out.isEmpty() && (out.back() == u'\n' || out.back() == u' ')) out.chop(1);
    return out;
  }

  QByteArrayView data_;
  qsizetype pos_ = 0;
  QVarLengthArray<Group, 16> groups_;
  int pendingSkip_ = 0;  // fall-back characters of the last "\u" still to drop
  QString text_;
};

}  // namespace

TRtfText ReadRtf(QByteArrayView data) {
  TRtfText result;
  if (!data.startsWith(QByteArrayView("{\\rtf"))) return result;
  result.IsRtf = true;
  result.Text = RtfReader(data).Read();
  return result;
}

}  // namespace news
