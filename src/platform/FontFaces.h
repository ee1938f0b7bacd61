#pragma once
// The names a font file gives its first face, read by FreeType: the family and style the
// desktop's font list would show for it. Only the file's head and name table are read, not
// the glyphs (the toolkit's own registration of a font works out which characters every
// glyph covers, which takes the time of a whole start-up step).
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

struct FontFaceNames {
  QString family;  // "DejaVu Sans"
  QString style;   // "Book"
};

// Empty when the file cannot be read, is no font FreeType knows, holds several faces or names
// no family.
// FreeType gives a name's letters outside ASCII as '?': such a face matches no family of the
// desktop's, and start-up registers it as it would any other.
std::optional<FontFaceNames> ReadFontFaceNames(const QString& path);
std::optional<FontFaceNames> FontFaceNamesOf(const QByteArray& bytes);

// True when the desktop's own fonts already hold a face of that family and style: a copy
// registered again would change no text.
bool DesktopHasFontFace(const FontFaceNames& face);

}  // namespace platform
