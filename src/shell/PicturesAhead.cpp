/*
 * Picture files are read and decoded on the global thread pool, so that the thread that asks can
 * go on and collect the images later. One class keeps its paths and pictures matched by index and
 * lets a picture be taken repeatedly; the other hands over its whole result once. Both own a
 * future, can be moved but not copied, and wait for their work before they are destroyed or
 * assigned over. Errors inside the work end as null pictures or empty results, so callers test for
 * those and catch nothing.
 */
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
  // The worker gets its own copy of the paths and touches no member, so the object can be moved
  // while the reading runs.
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
        // An exception can leave the picture partly filled; a null one is what Take counts as not
        // read.
        picture = QImage();
      }
      // Failed pictures are appended too, to keep the indexes of paths_: if the second of three
      // files fails, the list still has three entries, with a null one at index 1.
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
    // Assigning over a future neither stops nor awaits its work, so the old reading is waited for
    // first.
    reading_.waitForFinished();
    paths_ = std::move(other.paths_);
    reading_ = std::exchange(other.reading_, {});
    pictures_ = std::move(other.pictures_);
  }
  return *this;
}

TPicturesAhead::~TPicturesAhead() { reading_.waitForFinished(); }

void TPicturesAhead::Finish() {
  // Collects the result once: the future is dropped afterwards, so a later call does nothing even
  // when the list of pictures came out empty.
  if (pictures_.isEmpty() && reading_.isValid()) {
    pictures_ = reading_.result();
    reading_ = {};
  }
}

bool TPicturesAhead::Take(const QString& path, QImage& picture) {
  const qsizetype index = paths_.indexOf(path);
  // An unknown path returns before Finish and so costs no wait. The match is by exact text.
  if (index < 0) return false;
  Finish();
  if (index >= pictures_.size() || pictures_[index].isNull()) return false;
  picture = pictures_[index];
  return true;
}

namespace {

// Nothing is thrown out of a decoding, where the wait for it would end the program.
template <class Work>
TDecodedMonthPictures Guarded(Work&& work) {
  try {
    return work();
  } catch (...) {
    return {};
  }
}

// Each picture that decodes, with its stamp as given.
QList<TKeptMonthPicture> Decoded(QList<TKeptMonthPicture> pictures) {
  // Files that fail are left out, so the result can be shorter than the list given; the order is
  // kept.
  QList<TKeptMonthPicture> decoded;
  for (TKeptMonthPicture& picture : pictures)
    if (LoadShownMonthPicture(picture.Path, picture.Picture, nullptr, picture.Size)) decoded << std::move(picture);
  return decoded;
}

}  // namespace

TMonthPicturesDecoding::TMonthPicturesDecoding(QList<TKeptMonthPicture> pictures, QStringList wanted)
    : decoding_(QtConcurrent::run([pictures = std::move(pictures), wanted = std::move(wanted)] {
        // An exception here empties Wanted along with Pictures.
        return Guarded([&] { return TDecodedMonthPictures{Decoded(pictures), wanted}; });
      })) {}

TMonthPicturesDecoding::TMonthPicturesDecoding(TMonthPicturesDecoding&& other) noexcept
    : decoding_(std::exchange(other.decoding_, {})) {}

TMonthPicturesDecoding& TMonthPicturesDecoding::operator=(TMonthPicturesDecoding&& other) noexcept {
  if (this != &other) {
    decoding_.waitForFinished();
    decoding_ = std::exchange(other.decoding_, {});
  }
  return *this;
}

TMonthPicturesDecoding::~TMonthPicturesDecoding() { decoding_.waitForFinished(); }

TDecodedMonthPictures TMonthPicturesDecoding::Take() {
  // A default object, or one already taken from, gives two empty lists.
  if (!decoding_.isValid()) return {};
  TDecodedMonthPictures decoded = decoding_.result();
  decoding_ = {};
  return decoded;
}

TMonthPicturesDecoding ShownMonthPictureAhead(const QString& programFolder, int month, QSize box) {
  TMonthPicturesDecoding ahead;
  ahead.decoding_ = QtConcurrent::run([programFolder, month, box] {
    return Guarded([&]() -> TDecodedMonthPictures {
      // The two settings the month picture's step goes by, as start-up reads them.
      settings::TSettings s = settings::FirstRunSettings();
      settings::ReadNewsMapAndWorldSettings(programFolder, s);
      if (s.Lx2005.UserMonthPicture) return {};
      settings::ReadOptionSettings(programFolder, s);
      const QString path = ThemeMonthPicturePath(programFolder, s.Lx600.WallpaperTheme, 0.0, month);
      // The stamp is taken before the read: a file changed during it is read again.
      core::FileStamp stamp;
      if (!core::SettledFileStamp(path, stamp)) return {};
      // The path is listed as wanted even when its picture did not decode.
      return {Decoded({{path, box, stamp, {}}}), {path}};
    });
  });
  return ahead;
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
