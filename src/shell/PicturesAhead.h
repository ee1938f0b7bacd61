#pragma once
// Pictures that start-up always reads, read and decoded on a worker thread while the main
// thread makes the window. The start-up steps take them from here; a picture that was not
// asked for, or did not decode, is read by the step itself, with the step's own checks and
// messages, so what start-up does and says is the same with or without them.
#include <QFuture>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include "core/FileStamp.h"

namespace shell {

class TPicturesAhead {
 public:
  TPicturesAhead() = default;
  // Starts reading `paths` (full paths, as core::JoinPath makes them) on the global pool.
  explicit TPicturesAhead(QStringList paths);
  TPicturesAhead(TPicturesAhead&& other) noexcept;
  TPicturesAhead& operator=(TPicturesAhead&& other) noexcept;
  TPicturesAhead(const TPicturesAhead&) = delete;
  TPicturesAhead& operator=(const TPicturesAhead&) = delete;
  // Waits for the reading: it never runs on past the object that asked for it.
  ~TPicturesAhead();

  // The picture read ahead from `path`, after waiting for the reading if it still runs. False
  // when `path` was not asked for or did not read as a picture. A picture can be taken again
  // (the catalog's sample is read by two steps).
  bool Take(const QString& path, QImage& picture);

 private:
  void Finish();

  QStringList paths_;
  QFuture<QList<QImage>> reading_;
  QList<QImage> pictures_;  // by the index of paths_, once the reading is done
};

// The box the Calendar page shows its month picture in.
inline constexpr QSize kMonthPictureBox(180, 135);

// A theme's month picture decoded for the box that shows it, with its file's stamp taken
// before the read.
struct TKeptMonthPicture {
  QString Path;
  QSize Size;  // the size it was decoded for
  core::FileStamp Stamp;
  QImage Picture;
};

// Month pictures decoded on a worker thread: the shown month's at start, the months' on
// either side once a month has been shown a while. They are kept as pictures kept from before
// (ShellPart::KeptMonthPictures), so each file's stamp still decides and a missing or damaged
// file is told of by the step that shows it, as ever.
struct TDecodedMonthPictures {
  QList<TKeptMonthPicture> Pictures;  // the ones that decoded
  QStringList Wanted;                 // the pictures to keep beside them
};

class TMonthPicturesDecoding {
 public:
  TMonthPicturesDecoding() = default;
  // Decodes each of `pictures` (path, size and stamp given, taken before the read) on the
  // global pool.
  TMonthPicturesDecoding(QList<TKeptMonthPicture> pictures, QStringList wanted);
  TMonthPicturesDecoding(TMonthPicturesDecoding&& other) noexcept;
  TMonthPicturesDecoding& operator=(TMonthPicturesDecoding&& other) noexcept;
  TMonthPicturesDecoding(const TMonthPicturesDecoding&) = delete;
  TMonthPicturesDecoding& operator=(const TMonthPicturesDecoding&) = delete;
  // Waits for the decoding: it never runs on past the object that asked for it.
  ~TMonthPicturesDecoding();

  // The decoded pictures, after waiting for them, once.
  TDecodedMonthPictures Take();

 private:
  friend TMonthPicturesDecoding ShownMonthPictureAhead(const QString& programFolder, int month, QSize box);
  QFuture<TDecodedMonthPictures> decoding_;
};

// The theme's picture of the month a start shows, decoded while the main thread makes the
// window: the picture set of the settings, a northern home (start-up reads the home later) and
// `month`. Nothing is decoded when the user shows a picture of their own.
TMonthPicturesDecoding ShownMonthPictureAhead(const QString& programFolder, int month, QSize box);

// The theme's picture file of `month` (full path) for a home at `homeLatitude`.
QString ThemeMonthPicturePath(const QString& programFolder, int wallpaperTheme, double homeLatitude, int month);

// A month picture read for the Calendar page, kept as its box of size `shown` draws it: each
// paint of the box is then a plain copy, where the decoder's 24-bit pixels at twice the size
// were converted and scaled every time.
bool LoadShownMonthPicture(const QString& path, QImage& picture, QString* reason, QSize shown);

// The pictures of the program folder that every start reads: the event categories, the moon
// sprites, the moon backgrounds, the phase icons and the catalog's sample, as full paths.
QStringList AlwaysReadPictures(const QString& programFolder);

}  // namespace shell
