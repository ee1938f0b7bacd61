#include "shell/PicturesAhead.h"

#include <QtConcurrent/QtConcurrentRun>
#include <utility>

#include "core/ProgramPaths.h"
#include "settings/FirstRunSettings.h"
#include "settings/SettingsStore.h"
#include "shell/DisplayRoutines.h"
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

TMonthPictureAhead::TMonthPictureAhead(const QString& programFolder, int month, QSize box) {
  reading_ = QtConcurrent::run([programFolder, month, box] {
    TKeptMonthPicture kept;
    // Nothing is thrown out of here, where the wait for the decoding would end the program.
    try {
      // The two settings the month picture's step goes by, as start-up reads them.
      settings::TSettings s = settings::FirstRunSettings();
      settings::ReadNewsMapAndWorldSettings(programFolder, s);
      if (s.Lx2005.UserMonthPicture) return kept;
      settings::ReadOptionSettings(programFolder, s);
      const QString path = ThemeMonthPicturePath(programFolder, s.Lx600.WallpaperTheme, 0.0, month);
      core::FileStamp stamp;
      QImage picture;
      if (core::SettledFileStamp(path, stamp) && LoadShownMonthPicture(path, picture, nullptr, box))
        kept = {path, box, stamp, std::move(picture)};
    } catch (...) {
      kept = {};
    }
    return kept;
  });
}

TMonthPictureAhead::TMonthPictureAhead(TMonthPictureAhead&& other) noexcept : reading_(std::exchange(other.reading_, {})) {}

TMonthPictureAhead& TMonthPictureAhead::operator=(TMonthPictureAhead&& other) noexcept {
  if (this != &other) {
    reading_.waitForFinished();
    reading_ = std::exchange(other.reading_, {});
  }
  return *this;
}

TMonthPictureAhead::~TMonthPictureAhead() { reading_.waitForFinished(); }

TKeptMonthPicture TMonthPictureAhead::Take() {
  if (!reading_.isValid()) return {};
  TKeptMonthPicture kept = reading_.result();
  reading_ = {};
  return kept;
}

QString ThemeMonthPicturePath(const QString& programFolder, int wallpaperTheme, double homeLatitude, int month) {
  QString relative;
  MonthBackgroundPath(wallpaperTheme, homeLatitude, month, relative);
  return core::JoinPath(programFolder, u'\\' + relative);
}

bool LoadShownMonthPicture(const QString& path, QImage& picture, QString* reason, QSize shown) {
  if (!LoadPictureFile(path, picture, reason, shown)) return false;
  picture = PictureAsDrawnIn(picture, shown);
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
