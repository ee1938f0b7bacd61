// The newsletter's RTF as the News page shows it (news::ReadRtf).
//
// Input: the file's bytes.
// Holds for any input: the reading ends; what is not RTF gives no text; the text has no
// control character but the paragraph break, no half of a surrogate pair, and is never
// longer than the file.
#include "FuzzSupport.h"
#include "news/NewsRtf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView file(reinterpret_cast<const char*>(data), qsizetype(size));
  const news::TRtfText read = news::ReadRtf(file);
  fuzz::Check(read.IsRtf || read.Text.isEmpty(), "what is not RTF shows nothing");
  fuzz::Check(read.Text.size() <= file.size(), "the text is not longer than the file");
  for (qsizetype i = 0; i < read.Text.size(); ++i) {
    const QChar ch = read.Text[i];
    fuzz::Check(ch == u'\n' || (ch.unicode() >= 0x20 && (ch.unicode() < 0x7F || ch.unicode() > 0x9F)),
                "no control characters", QString::number(ch.unicode(), 16));
    if (ch.isHighSurrogate()) {
      fuzz::Check(i + 1 < read.Text.size() && read.Text[i + 1].isLowSurrogate(), "surrogates come in pairs");
      ++i;
    } else {
      fuzz::Check(!ch.isLowSurrogate(), "surrogates come in pairs");
    }
  }
  return 0;
}
