#pragma once
// A picture written by libjpeg itself, in a colour space and scan mode of the caller's choice
// (grey, CMYK in Adobe's inverted form, progressive), where the program's own writer only
// makes baseline colour pictures. The pictures are the tests' own: an error may end the run.
#include <QByteArray>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <vector>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace testsupport {

// `ownScans`, when given, receives the number of scans the encoder wrote.
inline QByteArray LibjpegEncode(const QImage& picture, J_COLOR_SPACE space, bool progressive, int quality = 75,
                                int* ownScans = nullptr) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  const int components = space == JCS_GRAYSCALE ? 1 : space == JCS_CMYK ? 4 : 3;
  cinfo.image_width = JDIMENSION(rgb.width());
  cinfo.image_height = JDIMENSION(rgb.height());
  cinfo.input_components = components;
  cinfo.in_color_space = space;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  if (progressive) jpeg_simple_progression(&cinfo);
  if (ownScans) *ownScans = cinfo.num_scans;
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(std::size_t(rgb.width()) * std::size_t(components));
  while (cinfo.next_scanline < cinfo.image_height) {
    const unsigned char* in = rgb.constScanLine(int(cinfo.next_scanline));
    for (int x = 0; x < rgb.width(); ++x, in += 3) {
      unsigned char* out = &row[std::size_t(x) * std::size_t(components)];
      if (space == JCS_GRAYSCALE) {
        out[0] = static_cast<unsigned char>((in[0] * 3 + in[1] * 6 + in[2]) / 10);
      } else {
        for (int c = 0; c < 3; ++c) out[c] = in[c];
        if (space == JCS_CMYK) out[3] = 255;  // Adobe's inverted form: 255 is no ink
      }
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  QByteArray data(reinterpret_cast<const char*>(buffer), qsizetype(size));
  std::free(buffer);
  return data;
}

}  // namespace testsupport
