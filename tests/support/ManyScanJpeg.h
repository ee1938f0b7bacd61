#pragma once
// A progressive JPEG of a flat grey picture with as many scans as asked for: the encoder's
// own ten scans, then its last scan repeated. Decoders accept the repeats (with a warning),
// and each one makes them pass over the whole picture again: the shape of a crafted file
// that keeps a picture viewer busy for minutes.
#include <QByteArray>
#include <cstdio>
#include <cstdlib>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace testsupport {

inline QByteArray ManyScanJpeg(int width, int height, int scans) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = JDIMENSION(width);
  cinfo.image_height = JDIMENSION(height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_simple_progression(&cinfo);
  const int ownScans = cinfo.num_scans;
  jpeg_start_compress(&cinfo, TRUE);
  QByteArray row(width * 3, char(128));
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW line = reinterpret_cast<JSAMPROW>(row.data());
    jpeg_write_scanlines(&cinfo, &line, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  const QByteArray encoded(reinterpret_cast<const char*>(buffer), qsizetype(size));
  std::free(buffer);

  // The last scan runs from its start-of-scan marker to the end-of-image marker.
  const qsizetype lastScan = encoded.lastIndexOf("\xFF\xDA");
  const qsizetype end = encoded.size() - 2;
  QByteArray data = encoded.left(end);
  const QByteArray repeat = encoded.mid(lastScan, end - lastScan);
  for (int n = ownScans; n < scans; ++n) data += repeat;
  return data + "\xFF\xD9";
}

}  // namespace testsupport
