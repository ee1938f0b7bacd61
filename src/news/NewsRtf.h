#pragma once
// The newsletter's RTF as plain text with its paragraphs. The file comes from a server: the
// reader only ever collects text. Pictures, objects, fields' instructions and every other
// destination are skipped, nothing in the file is run or opened, groups nest at most
// kMaxRtfDepth deep, and a damaged file gives the text read up to the damage.
#include <QByteArrayView>
#include <QString>

namespace news {

inline constexpr int kMaxRtfDepth = 100;

struct TRtfText {
  bool IsRtf = false;  // the data begins with "{\rtf"; otherwise there is no text
  QString Text;        // paragraphs separated by "\n", without control characters otherwise
};

TRtfText ReadRtf(QByteArrayView data);

}  // namespace news
