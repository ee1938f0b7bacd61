#pragma once
// Pictures that start-up always reads, read and decoded on a worker thread while the main
// thread makes the window. The start-up steps take them from here; a picture that was not
// asked for, or did not decode, is read by the step itself, with the step's own checks and
// messages, so what start-up does and says is the same with or without them.
#include <QFuture>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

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

// The pictures of the program folder that every start reads: the event categories, the moon
// sprites, the moon backgrounds, the phase icons and the catalog's sample, as full paths.
QStringList AlwaysReadPictures(const QString& programFolder);

}  // namespace shell
