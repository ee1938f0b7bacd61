#include "platform/FontFaces.h"

#include <QFile>
#include <QFontDatabase>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform {

namespace {

// Reads the names of the face FreeType opens with `open`, then lets the library go.
template <typename Open>
std::optional<FontFaceNames> NamesOfFace(Open open) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return std::nullopt;
  std::optional<FontFaceNames> names;
  FT_Face face = nullptr;
  if (open(library, &face) == 0) {
    // A collection's other faces are not asked after: such a file is registered whole.
    if (face->num_faces == 1 && face->family_name && *face->family_name)
      names = FontFaceNames{QString::fromUtf8(face->family_name),
                            face->style_name ? QString::fromUtf8(face->style_name) : QString()};
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return names;
}

}  // namespace

std::optional<FontFaceNames> ReadFontFaceNames(const QString& path) {
  const QByteArray file = QFile::encodeName(path);
  return NamesOfFace([&file](FT_Library library, FT_Face* face) { return FT_New_Face(library, file.constData(), 0, face); });
}

std::optional<FontFaceNames> FontFaceNamesOf(const QByteArray& bytes) {
  return NamesOfFace([&bytes](FT_Library library, FT_Face* face) {
    return FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.constData()), FT_Long(bytes.size()), 0,
                              face);
  });
}

bool DesktopHasFontFace(const FontFaceNames& face) {
  // A family the desktop lacks has no styles (asking for the list of all families would cost
  // more than the registration this saves).
  return QFontDatabase::styles(face.family).contains(face.style, Qt::CaseInsensitive);
}

}  // namespace platform
