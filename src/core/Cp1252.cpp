/*
 * Converts text between Windows-1252 bytes and UTF-16, one byte for one code unit, so lengths and
 * positions agree on both sides. Both directions share one table for 0x80 to 0x9F, which keeps
 * encoding the inverse of decoding.
 */
#include "core/Cp1252.h"

#include <array>

namespace core {
namespace {

// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QChar Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return QChar(kHighControls[byte - 0x80]);
  return QChar(char16_t(byte));
}

char UnicodeToCp1252(QChar ch) {
  const char16_t u = ch.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return char(u);
  // Code units 0x80 to 0x9F also come here: U+0081 finds itself at index 1 and gives 0x81 again,
  // while U+0080 has no entry and becomes '?'.
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == u) return char(0x80 + i);
  return '?';
}

QString DecodeCp1252(QByteArrayView bytes) {
  QString out;
  DecodeCp1252(bytes, out);
  return out;
}

void DecodeCp1252(QByteArrayView bytes, QString& out) {
  out.resize(bytes.size());
  QChar* const dst = out.data();
  const char* const src = bytes.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) dst[i] = Cp1252ToUnicode(static_cast<unsigned char>(src[i]));
}

QByteArray EncodeCp1252(QStringView text) {
  QByteArray out(text.size(), Qt::Uninitialized);
  char* dst = out.data();
  for (qsizetype i = 0; i < text.size(); ++i) dst[i] = UnicodeToCp1252(text[i]);
  return out;
}

}  // namespace core
