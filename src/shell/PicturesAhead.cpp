#include "shell/PicturesAhead.h"

#include <QtConcurrent/QtConcurrentRun>
#include <utility>

#include "core/ProgramPaths.h"
#include "shell/StartupFiles.h"

namespace shell {

TPicturesAhead::TPicturesAhead(QStringList paths) : paths_(std::move(paths)) {
  reading_ = QtConcurrent::run([paths = paths_] {
    QList<QImage> pictures;
    pictures.reserve(paths.size());
    for (const QString& path : paths) {
      QImage picture;
      // A file that does not read leaves a null picture: its step reads it again and tells.
      // Nothing is thrown out of here, where the wait for the reading would end the program.
      try {
        (void)LoadPictureFile(path, picture);
      } catch (...) {
        picture = QImage();
      }
      pictures.append(std::move(picture));
    }
    return pictures;
  });
}

TPicturesAhead::TPicturesAhead(TPicturesAhead&& other) noexcept
    : paths_(std::move(other.paths_)), reading_(std::move(other.reading_)), pictures_(std::move(other.pictures_)) {
  other.reading_ = {};
}

TPicturesAhead& TPicturesAhead::operator=(TPicturesAhead&& other) noexcept {
  if (this != &other) {
    reading_.waitForFinished();
    paths_ = std::move(other.paths_);
    reading_ = std::exchange(other.reading_, {});
    pictures_ = std::move(other.pictures_);
  }
  return *this;
}

TPicturesAhead::~TPicturesAhead() { reading_.waitForFinished(); }

void TPicturesAhead::Finish() {
  if (pictures_.isEmpty() && reading_.isValid()) {
    pictures_ = reading_.result();
    reading_ = {};
  }
}

bool TPicturesAhead::Take(const QString& path, QImage& picture) {
  const qsizetype index = paths_.indexOf(path);
  if (index < 0) return false;
  Finish();
  if (index >= pictures_.size() || pictures_[index].isNull()) return false;
  picture = pictures_[index];
  return true;
}

QStringList AlwaysReadPictures(const QString& programFolder) {
  QStringList paths;
  for (const QString& relative : EventCategoryPictureFiles() + MoonSpriteFiles() + MoonBackgroundFiles() +
                                     PhaseIconFiles() + QStringList{CatalogSampleFile()})
    paths << core::JoinPath(programFolder, relative);
  return paths;
}

}  // namespace shell
