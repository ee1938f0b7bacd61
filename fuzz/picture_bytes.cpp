// The reader of the program's pictures other than JPEG (shell::ReadPictureBytes): BMP and PNG
// by the toolkit's own readers, named by the bytes' head, anything else by the toolkit's
// search among its readers.
//
// Input: the file's bytes.
// Holds for any input: the bytes read to the picture the toolkit's search reads from them, or
// to none where it finds none.
#include <QImage>

#include "FuzzSupport.h"
#include "shell/StartupFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QImage image;
  const bool read = shell::ReadPictureBytes(bytes, image);
  const QImage searched = QImage::fromData(bytes);
  fuzz::Check(read == !searched.isNull(), "the bytes read where the toolkit's search reads them");
  fuzz::Check(!read || image == searched, "the picture read is the one the search reads");
  return 0;
}
