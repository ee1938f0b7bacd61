// The reader of a font file's names (platform::FontFaceNamesOf), which decides whether start-up
// registers a program font: FreeType opens the face and the family and style are copied out.
//
// Input: the file's bytes.
// Holds for any input: no crash or leak; a face read has a family.
#include "FuzzSupport.h"
#include "platform/FontFaces.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const std::optional<platform::FontFaceNames> face = platform::FontFaceNamesOf(bytes);
  fuzz::Check(!face || !face->family.isEmpty(), "a face read has a family");
  return 0;
}
