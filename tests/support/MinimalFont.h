#pragma once
// A TrueType font small enough to write in a test or a fuzz seed (the program's fonts are copies
// of desktop fonts, far too large for either).
#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace testsupport {

// A TrueType font of one empty glyph with the given family and style: the tables FreeType
// needs to open a face, and the name table read from it.
inline QByteArray MinimalTrueTypeFont(const QString& family, const QString& style) {
  const auto be = [](QByteArray& out, std::initializer_list<std::pair<int, quint64>> fields) {
    for (const auto& [bytes, value] : fields)
      for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out += char((value >> shift) & 0xFF);
  };
  QByteArray name;
  QByteArray strings;
  be(name, {{2, 0}, {2, 2}, {2, 6 + 12 * 2}});
  for (const auto& [id, text] : {std::pair{1, family}, std::pair{2, style}}) {
    QByteArray utf16;
    for (const QChar c : text) be(utf16, {{2, c.unicode()}});
    be(name, {{2, 3}, {2, 1}, {2, 0x409}, {2, quint32(id)}, {2, quint32(utf16.size())}, {2, quint32(strings.size())}});
    strings += utf16;
  }
  name += strings;
  QByteArray head, hhea, maxp, hmtx, loca;
  // Version, revision, checksum adjustment, magic, flags, units per em, two dates (0), the box,
  // style, smallest size, direction, short offsets, glyph format.
  be(head, {{4, 0x10000}, {4, 0x10000}, {4, 0}, {4, 0x5F0F3CF5}, {2, 0}, {2, 1000}, {8, 0}, {8, 0}, {2, 0}, {2, 0},
            {2, 0}, {2, 0}, {2, 0}, {2, 3}, {2, 2}, {2, 0}, {2, 0}});
  be(hhea, {{4, 0x10000}, {2, 800}, {2, 0xFF38}, {2, 0}, {2, 500}});
  for (int i = 0; i < 11; ++i) be(hhea, {{2, i == 3 ? 1u : 0u}});
  be(hhea, {{2, 1}});
  be(maxp, {{4, 0x10000}, {2, 1}});
  for (int i = 0; i < 13; ++i) be(maxp, {{2, i == 4 ? 2u : 0u}});
  be(hmtx, {{2, 500}, {2, 0}});
  be(loca, {{2, 0}, {2, 0}});
  const std::pair<const char*, QByteArray> tables[] = {{"glyf", QByteArray(4, '\0')}, {"head", head}, {"hhea", hhea},
                                                       {"hmtx", hmtx}, {"loca", loca}, {"maxp", maxp}, {"name", name}};
  const quint32 count = std::size(tables);
  QByteArray font;
  be(font, {{4, 0x10000}, {2, count}, {2, 64}, {2, 2}, {2, 16 * count - 64}});
  QByteArray body;
  for (const auto& [tag, data] : tables) {
    font += tag;
    be(font, {{4, 0}, {4, quint32(12 + 16 * count + body.size())}, {4, quint32(data.size())}});
    body += data + QByteArray((4 - data.size() % 4) % 4, '\0');
  }
  return font + body;
}

}  // namespace testsupport
