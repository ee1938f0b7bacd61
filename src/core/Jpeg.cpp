#include "core/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "core/AtomicFile.h"

namespace core {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return. Ours jumps
// back to the call that started the work; the default one would end the process.
//
// The jumps skip only libjpeg's own C frames. The functions that call setjmp (RunDecode and
// RunEncode) keep all their state in a job object owned by their caller and have only
// trivially destructible locals, so a jump never skips a destructor; every C++ object (the
// picture, the bytes) is made or read by the caller before or after the jump can happen.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOnError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings (a file cut short, a damaged stretch of data) are not printed: libjpeg then
// delivers what it could decode, as picture viewers do.
void IgnoreMessage(j_common_ptr) {}

void InstallErrorManager(ErrorManager& err) {
  jpeg_std_error(&err.pub);
  err.pub.error_exit = JumpOnError;
  err.pub.output_message = IgnoreMessage;
  err.message[0] = '\0';
}

void SetMessage(ErrorManager& err, const char* text) {
  std::snprintf(err.message, sizeof err.message, "%s", text);
}

struct DecodeJob {
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  jpeg_progress_mgr progress;
  const unsigned char* data;
  unsigned long size;
  QImage* image;  // the caller's; made here only through a full expression
  // Only the header: the picture's size goes to width and height and nothing is decoded.
  bool headerOnly;
  // The smallest size the decoded picture must cover; empty for the whole picture.
  int atLeastWidth, atLeastHeight;
  qint64 width, height;
};

// Called by libjpeg as it works through the picture: ends the work, as an error does, once
// the picture has more scans than a picture needs.
void LimitScans(j_common_ptr common) {
  auto* cinfo = reinterpret_cast<j_decompress_ptr>(common);
  if (cinfo->input_scan_number <= kMaxJpegScans) return;
  auto* err = reinterpret_cast<ErrorManager*>(common->err);
  SetMessage(*err, "The picture has too many scans.");
  std::longjmp(err->jump, 1);
}

bool RunDecode(DecodeJob* job) {
  jpeg_decompress_struct* cinfo = &job->cinfo;
  cinfo->err = &job->err.pub;
  InstallErrorManager(job->err);
  if (setjmp(job->err.jump)) {
    jpeg_destroy_decompress(cinfo);
    return false;
  }
  jpeg_create_decompress(cinfo);
  job->progress.progress_monitor = LimitScans;
  cinfo->progress = &job->progress;
  jpeg_mem_src(cinfo, job->data, job->size);
  jpeg_read_header(cinfo, TRUE);

  // CMYK pictures (from print work) are decoded as they are stored and converted below;
  // everything else libjpeg turns into RGB itself.
  const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
  cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  if (job->atLeastWidth > 0 && job->atLeastHeight > 0)
    for (const unsigned denominator : {8u, 4u, 2u}) {
      const qint64 scaledWidth = (qint64(cinfo->image_width) + denominator - 1) / denominator;
      const qint64 scaledHeight = (qint64(cinfo->image_height) + denominator - 1) / denominator;
      if (scaledWidth >= job->atLeastWidth && scaledHeight >= job->atLeastHeight) {
        cinfo->scale_num = 1;
        cinfo->scale_denom = denominator;
        break;
      }
    }
  jpeg_calc_output_dimensions(cinfo);
  const qint64 width = cinfo->output_width, height = cinfo->output_height;
  if (width <= 0 || height <= 0 || width * height > kMaxJpegPixels) {
    SetMessage(job->err, "The picture is too large.");
    jpeg_destroy_decompress(cinfo);
    return false;
  }
  job->width = width;
  job->height = height;
  if (job->headerOnly) {
    jpeg_destroy_decompress(cinfo);
    return true;
  }
  *job->image = QImage(int(width), int(height), QImage::Format_RGB888);
  if (job->image->isNull()) {
    SetMessage(job->err, "Not enough memory for the picture.");
    jpeg_destroy_decompress(cinfo);
    return false;
  }
  jpeg_start_decompress(cinfo);

  JSAMPARRAY cmykRow = nullptr;
  if (cmyk)
    cmykRow = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                          JDIMENSION(width * 4), 1);
  // Adobe's programs store CMYK inverted (0 = full ink); others store it plainly.
  const bool inverted = cinfo->saw_Adobe_marker;
  while (cinfo->output_scanline < cinfo->output_height) {
    unsigned char* out = job->image->scanLine(int(cinfo->output_scanline));
    if (!cmyk) {
      JSAMPROW row = out;
      jpeg_read_scanlines(cinfo, &row, 1);
      continue;
    }
    jpeg_read_scanlines(cinfo, cmykRow, 1);
    const unsigned char* in = cmykRow[0];
    for (qint64 x = 0; x < width; ++x, in += 4) {
      const unsigned k = inverted ? in[3] : 255u - in[3];
      for (int c = 0; c < 3; ++c) {
        const unsigned ink = inverted ? in[c] : 255u - in[c];
        *out++ = static_cast<unsigned char>(ink * k / 255u);
      }
    }
  }
  jpeg_finish_decompress(cinfo);
  jpeg_destroy_decompress(cinfo);
  return true;
}

struct EncodeJob {
  jpeg_compress_struct cinfo;
  ErrorManager err;
  const QImage* rgb;  // Format_RGB888, or Format_RGB32 (its bytes as libjpeg's extended layout)
  int quality;
  unsigned char* buffer;  // made by libjpeg; the caller frees it
  unsigned long size;
};

bool RunEncode(EncodeJob* job) {
  jpeg_compress_struct* cinfo = &job->cinfo;
  cinfo->err = &job->err.pub;
  InstallErrorManager(job->err);
  if (setjmp(job->err.jump)) {
    jpeg_destroy_compress(cinfo);
    return false;
  }
  jpeg_create_compress(cinfo);
  jpeg_mem_dest(cinfo, &job->buffer, &job->size);
  cinfo->image_width = JDIMENSION(job->rgb->width());
  cinfo->image_height = JDIMENSION(job->rgb->height());
  cinfo->input_components = 3;
  cinfo->in_color_space = JCS_RGB;
#ifdef JCS_EXTENSIONS
  if (job->rgb->format() == QImage::Format_RGB32) {
    // 0xffRRGGBB words: B, G, R, X in memory on little-endian machines.
    cinfo->input_components = 4;
    cinfo->in_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  }
#endif
  jpeg_set_defaults(cinfo);
  jpeg_set_quality(cinfo, job->quality, TRUE);
  cinfo->optimize_coding = TRUE;
  jpeg_start_compress(cinfo, TRUE);
  while (cinfo->next_scanline < cinfo->image_height) {
    // libjpeg only reads the rows it is given.
    JSAMPROW row = const_cast<JSAMPROW>(job->rgb->constScanLine(int(cinfo->next_scanline)));
    jpeg_write_scanlines(cinfo, &row, 1);
  }
  jpeg_finish_compress(cinfo);
  jpeg_destroy_compress(cinfo);
  return true;
}

void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}

// Decodes `data` into `image`, or with `image` null reads its header only into `size`.
bool Decode(const QByteArray& data, QImage* image, QSize& size, QString* error, QSize atLeast = {}) {
  if (data.isEmpty()) {
    SetError(error, QStringLiteral("The file is empty."));
    return false;
  }
  QImage unused;
  DecodeJob job;
  std::memset(&job, 0, sizeof job);
  job.data = reinterpret_cast<const unsigned char*>(data.constData());
  job.size = static_cast<unsigned long>(data.size());
  job.image = image ? image : &unused;
  job.headerOnly = image == nullptr;
  job.atLeastWidth = atLeast.width();
  job.atLeastHeight = atLeast.height();
  if (RunDecode(&job)) {
    size = QSize(int(job.width), int(job.height));
    return true;
  }
  if (image) *image = QImage();
  SetError(error, QString::fromLatin1(job.err.message));
  return false;
}

}  // namespace

bool DecodeJpeg(const QByteArray& data, QImage& image, QString* error, QSize atLeast) {
  image = QImage();
  QSize size;
  return Decode(data, &image, size, error, atLeast);
}

bool JpegSize(const QByteArray& data, QSize& size, QString* error) {
  size = QSize();
  return Decode(data, nullptr, size, error);
}

bool ReadPictureFile(const QString& path, QByteArray& data, QString* error) {
  const ReadFault fault = ReadFileBytes(path, data, kMaxPictureFileBytes);
  if (fault == ReadFault::None) return true;
  SetError(error, fault == ReadFault::Missing || fault == ReadFault::Unreadable
                      ? QStringLiteral("The file cannot be opened.")
                      : QStringLiteral("The file cannot be used: %1.").arg(ReadFaultText(fault, kMaxPictureFileBytes)));
  return false;
}

bool LoadJpeg(const QString& path, QImage& image, QString* error) {
  QByteArray data;
  if (!ReadPictureFile(path, data, error)) {
    image = QImage();
    return false;
  }
  return DecodeJpeg(data, image, error);
}

bool EncodeJpeg(const QImage& image, int quality, QByteArray& data, QString* error) {
  data.clear();
  if (image.isNull() || image.width() > JPEG_MAX_DIMENSION || image.height() > JPEG_MAX_DIMENSION) {
    SetError(error, image.isNull() ? QStringLiteral("There is no picture to save.")
                                   : QStringLiteral("The picture is too large for a JPEG file."));
    return false;
  }
  // Both layouts go to the encoder as they are (32 bits with libjpeg-turbo's extended
  // layouts); any other is made 24-bit first.
#ifdef JCS_EXTENSIONS
  const bool direct = image.format() == QImage::Format_RGB888 || image.format() == QImage::Format_RGB32;
#else
  const bool direct = image.format() == QImage::Format_RGB888;
#endif
  const QImage rgb = direct ? image : image.convertToFormat(QImage::Format_RGB888);
  EncodeJob job;
  std::memset(&job, 0, sizeof job);
  job.rgb = &rgb;
  job.quality = quality < 1 ? 1 : quality > 100 ? 100 : quality;
  const bool done = RunEncode(&job);
  if (done) data = QByteArray(reinterpret_cast<const char*>(job.buffer), qsizetype(job.size));
  std::free(job.buffer);
  if (!done) SetError(error, QString::fromLatin1(job.err.message));
  return done;
}

bool SaveJpeg(const QImage& image, const QString& path, int quality, QString* error, const QString& insideFolder) {
  QByteArray data;
  if (!EncodeJpeg(image, quality, data, error)) return false;
  return WriteFileAtomically(path, data, error, insideFolder);
}

}  // namespace core
