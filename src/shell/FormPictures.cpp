// Start-up's pictures and fonts, and the brightness of the three page pictures.
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "core/FileStamp.h"
#include "core/Jpeg.h"
#include "core/ProgramPaths.h"
#include "platform/FontFaces.h"
#include "platform/PlatformServices.h"
#include "shell/Brightness.h"
#include "shell/DisplayRoutines.h"
#include "shell/LatePictures.h"
#include "shell/ShellPart.h"
#include "shell/ShellUtilities.h"
#include "shell/StartupFiles.h"
#include "shell/TForm1.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"

namespace {

constexpr int kMoonSpriteSize = 103;

QImage To24Bit(const QImage& picture) { return shell::BrightnessSource(picture); }

// A required picture: a missing file stops the program through FileError, one that cannot be
// read through DamagedFileError.
QImage ReadRequiredPicture(ShellPart& part, const QString& path) {
  part.FileError(path);
  QImage picture;
  if (!part.PicturesAhead.Take(path, picture) && !shell::LoadPictureFile(path, picture)) part.DamagedFileError(path);
  return picture;
}

}  // namespace

namespace {

QString DamagedFileMessage(const QString& fileName) {
  return QStringLiteral("Orlenda file damaged! \r\r") + fileName + QStringLiteral("\r\rPlease re-install Orlenda.");
}

}  // namespace

void ShellPart::LateDamagedFileWarning(const QString& fileName) {
  Services().dialogs.MessageDlg(DamagedFileMessage(fileName), platform::MsgType::Warning, platform::mbOK);
}

void ShellPart::DamagedFileError(const QString& fileName) { ErrorExit(DamagedFileMessage(fileName), &fileName); }

QImage ShellPart::LoadRequiredPicture(const QString& relativePath) {
  return ReadRequiredPicture(*this, core::JoinPath(ProgramFolder, relativePath));
}

void ShellPart::CheckLatePicture(const QString& relativePath, TPictures::TLatePicture& late, QImage& picture) {
  const QString path = core::JoinPath(ProgramFolder, relativePath);
  FileError(path);
  late = {path, {}, {}};
  picture = QImage();
  QByteArray bytes;
  QSize size;
  if (core::ReadPictureFile(path, bytes) && bytes.startsWith("\xFF\xD8")) {
    if (!core::JpegSize(bytes, size)) DamagedFileError(path);
    late.Bytes = bytes;
    return;
  }
  if (!shell::LoadPictureFile(path, picture)) DamagedFileError(path);
}

void ShellPart::CreateBrightnessSources(QSize size) {
  QImage grey(size, QImage::Format_RGB888);
  grey.fill(QColor(128, 128, 128));
  Pictures.EventsSourceBitmap = grey;
  Pictures.MoonPhaseSourceBitmap = grey;
  BrightenEventsImage();
  BrightenMoonPhaseImage();
}

void ShellPart::LoadCategoryAndMoonPictures() {
  const QStringList categories = shell::EventCategoryPictureFiles();
  for (int i = 0; i < shell::kEventCategoryCount; ++i)
    Pictures.EventCategoryBitmaps[std::size_t(i)] = LoadRequiredPicture(categories[i]);
  const QStringList sprites = shell::MoonSpriteFiles();
  for (int i = 1; i <= Pictures.MoonSpriteBitmaps.size(); ++i)
    Pictures.MoonSpriteBitmaps[i] = To24Bit(LoadRequiredPicture(sprites[i - 1]));
  for (QImage& work : Pictures.MoonWorkBitmaps) {
    work = QImage(kMoonSpriteSize, kMoonSpriteSize, QImage::Format_RGB888);
    work.fill(Qt::black);
  }
}

void ShellPart::LoadZoneMapPicture() {
  // Only the size, from the file's head: the picture waits for its page (LatePictures.h).
  const QString path = core::JoinPath(ProgramFolder, shell::ZoneMapFile());
  FileError(path);
  const QSize size = shell::PictureFileSize(core::ResolvePath(path));
  if (!size.isValid()) DamagedFileError(path);
  Views.Image7 = QImage();
  Pictures.ZoneMapWidth = size.width();
  Pictures.ZoneMapHeight = size.height();
  if (PageControl1 && PageControl1->ActivePageIndex() == kLocationPage) shell::ShowZoneMapPicture(Form());
}

namespace shell {

namespace {

// Decodes a picture start-up left, once: true when it did (also when it failed).
bool TakeLatePicture(TForm1& form, ShellPart::TPictures::TLatePicture& late, QImage& picture) {
  if (late.Bytes.isEmpty()) return false;
  QImage decoded;
  if (!core::DecodeJpeg(late.Bytes, decoded)) form.LateDamagedFileWarning(late.Path);
  late.Bytes = QByteArray();
  picture = decoded;
  return true;
}

}  // namespace

void ShowLatePictures(TForm1& form, int page) {
  ShellPart::TPictures& pictures = form.Pictures;
  ShellPart::TPictureViews& views = form.Views;
  switch (page) {
    case ShellPart::kLocationPage:
      ShowZoneMapPicture(form);
      form.ReadLeftGlobeLayers();
      break;
    case ShellPart::kMoonPage:
    case ShellPart::kEventsPage:
    case ShellPart::kAstronomyPage:
      form.ShowLatePagePicture(page);
      break;
    case ShellPart::kOnThisDayPage:
      if (TakeLatePicture(form, pictures.LateOnThisDay, pictures.OnThisDayJpeg)) {
        views.OnThisDayImg = pictures.OnThisDayJpeg;
        if (form.OnThisDayImg) form.OnThisDayImg->SetPicture(views.OnThisDayImg);
      }
      break;
    case ShellPart::kPlanetsPage:
      if (TakeLatePicture(form, pictures.LatePlanets, pictures.PlanetsJpeg)) views.PlanetsImg = pictures.PlanetsJpeg;
      if (TakeLatePicture(form, pictures.LateClouds, pictures.CloudsJpeg)) views.CloudsImg = pictures.CloudsJpeg;
      break;
    case ShellPart::kCatalogPage:
      // The template is seen only as the tab's thumbnail.
      if (TakeLatePicture(form, pictures.LateCatalog, pictures.CatalogJpeg)) {
        views.CatalogImg = pictures.CatalogJpeg;
        form.ShowCatalogPictures();
      }
      break;
    case ShellPart::kAboutPage:
      if (TakeLatePicture(form, pictures.LateAbout, pictures.AboutJpeg)) {
        views.AboutImg = pictures.AboutJpeg;
        pictures.AboutFadeBitmap = pictures.AboutJpeg;
        if (form.AboutImage) form.AboutImage->SetPicture(views.AboutImg);
      }
      break;
    default:
      break;
  }
}

void ShowZoneMapPicture(TForm1& form) {
  // Start-up has kept the size of a map it has not read.
  if (!form.Views.Image7.isNull() || form.Pictures.ZoneMapWidth <= 0) return;
  const QImage map = ReadRequiredPicture(form, core::JoinPath(form.ProgramFolder, ZoneMapFile()));
  form.Views.Image7 = map;
  form.Pictures.ZoneMapWidth = map.width();
  form.Pictures.ZoneMapHeight = map.height();
  if (form.Image7) {
    form.Image7->SetPicture(map);
    form.Image7->resize(map.size());
  }
}

}  // namespace shell

void ShellPart::CheckRequiredFiles(shell::StartupCheck group) {
  for (const QString& file : shell::RequiredFiles(group)) FileError(core::JoinPath(ProgramFolder, file));
}

void ShellPart::CheckFonts() {
  QString windows;
  WindowsFolderPath(windows);
  const QString missing = shell::MissingProgramFont(windows, shell::OsVersionCode());
  if (!missing.isEmpty())
    ErrorExit(QStringLiteral("Orlenda fonts missing! \r\r") + missing + QStringLiteral("\r\rPlease re-install Orlenda."),
              &missing);
  // Fonts are made known to this program only; a file the toolkit cannot read as a font is
  // passed over (the labels then use a substitute). A face the desktop already has is left to
  // it: the copy would change no text, and registering it reads every glyph.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    for (const QString& font : shell::ProgramFontFiles(windows, shell::OsVersionCode())) {
      const std::optional<platform::FontFaceNames> face = platform::ReadFontFaceNames(font);
      if (!face || !platform::DesktopHasFontFace(*face)) QFontDatabase::addApplicationFont(font);
    }
}

void ShellPart::LoadSecondPictures() {
  const QStringList backs = shell::MoonBackgroundFiles();
  for (int i = 1; i <= Pictures.MoonBackBitmaps.size(); ++i)
    Pictures.MoonBackBitmaps[i] = LoadRequiredPicture(backs[i - 1]);
  Pictures.ZoneMapBitmap = QImage();
  const QStringList icons = shell::PhaseIconFiles();
  for (int i = 1; i <= Pictures.PhaseIconBitmaps.size(); ++i)
    Pictures.PhaseIconBitmaps[i] = LoadRequiredPicture(icons[i - 1]);
  Pictures.CatalogSampleBitmap = LoadRequiredPicture(shell::CatalogSampleFile());
  Views.PreviewImg = Pictures.CatalogSampleBitmap;
  // These three wait for their pages (LatePictures.h).
  CheckLatePicture(shell::OnThisDayPictureFile(), Pictures.LateOnThisDay, Pictures.OnThisDayJpeg);
  Views.OnThisDayImg = Pictures.OnThisDayJpeg;
  CheckLatePicture(shell::CloudsPictureFile(), Pictures.LateClouds, Pictures.CloudsJpeg);
  Views.CloudsImg = Pictures.CloudsJpeg;
  CheckLatePicture(shell::PlanetsPictureFile(), Pictures.LatePlanets, Pictures.PlanetsJpeg);
  Views.PlanetsImg = Pictures.PlanetsJpeg;
  if (PageControl1) shell::ShowLatePictures(Form(), PageControl1->ActivePageIndex());
}

namespace {

QString CannotShowPictureMessage(const QString& path, const QString& reason) {
  return QStringLiteral("Orlenda cannot show the picture\r\r") + path + QStringLiteral("\r\r") + reason +
         QStringLiteral("\r\rThe standard picture is shown instead.");
}

}  // namespace

QImage ShellPart::LoadPagePicture(QString& path, const QString& fallBack) {
  QImage picture;
  QString reason;
  if (shell::LoadPictureFile(path, picture, &reason)) return picture;
  const QString fallBackPath = core::JoinPath(ProgramFolder, fallBack);
  if (core::ResolvePath(path) == fallBackPath) DamagedFileError(path);
  // The user's picture is there but cannot be shown: the standard picture takes its place
  // in memory, as for a missing one, and the user is told why.
  Services().dialogs.MessageDlg(CannotShowPictureMessage(path, reason), platform::MsgType::Warning, platform::mbOK);
  path = fallBackPath;
  return LoadRequiredPicture(fallBack);
}

QImage ShellPart::CheckPagePicture(QString& path, const QString& fallBack, TPictures::TLatePicture& late) {
  late = {};
  QByteArray bytes;
  QSize size;
  if (core::ReadPictureFile(path, bytes) && bytes.startsWith("\xFF\xD8") && core::JpegSize(bytes, size)) {
    late = {path, bytes, fallBack};
    return {};
  }
  return LoadPagePicture(path, fallBack);
}

void ShellPart::ShowLatePagePicture(int page) {
  struct Slot {
    TPictures::TLatePicture* late;
    QString* setting;
    QImage* jpeg;
    QImage* source;
    QImage* thumbnail;
    void (ShellPart::*brighten)();
  };
  settings::TLx600Settings& paths = Settings.Lx600;
  Slot slot{};
  if (page == kMoonPage)
    slot = {&Pictures.LateMoonPhase,  &paths.MoonPhasePicturePath, &Pictures.MoonPhaseJpeg,
            &Pictures.MoonPhaseSourceBitmap, &Views.ThumbNail1, &ShellPart::BrightenMoonPhaseImage};
  else if (page == kEventsPage)
    slot = {&Pictures.LateEvents,         &paths.EventsPicturePath, &Pictures.EventsJpeg,
            &Pictures.EventsSourceBitmap, &Views.Thumbnail2,        &ShellPart::BrightenEventsImage};
  else if (page == kAstronomyPage)
    slot = {&Pictures.LateSunMoon,         &paths.AstronomyPicturePath, &Pictures.SunMoonJpeg,
            &Pictures.SunMoonSourceBitmap, &Views.Thumbnail3,           &ShellPart::BrightenSunAndMoonImage};
  if (!slot.late || slot.late->Bytes.isEmpty()) return;
  const TPictures::TLatePicture late = std::exchange(*slot.late, {});
  QImage picture;
  QString reason;
  if (!core::DecodeJpeg(late.Bytes, picture, &reason)) {
    // Its header read at the start, the rest of it does not: the standard picture takes its
    // place and the setting, as for a picture that could not be read at the start. The program
    // goes on without a standard picture that is damaged itself.
    const QString fallBackPath = core::JoinPath(ProgramFolder, late.FallBack);
    if (core::ResolvePath(late.Path) == fallBackPath) {
      LateDamagedFileWarning(late.Path);
    } else {
      Services().dialogs.MessageDlg(CannotShowPictureMessage(late.Path, reason), platform::MsgType::Warning,
                                    platform::mbOK);
      *slot.setting = fallBackPath;
      if (!shell::LoadPictureFile(fallBackPath, picture)) LateDamagedFileWarning(fallBackPath);
    }
  }
  *slot.jpeg = picture;
  *slot.source = To24Bit(picture);
  (this->*slot.brighten)();
  *slot.thumbnail = picture;
}

void ShellPart::LoadUserPictures(QString& moonPhasePicturePath, QString& astronomyPicturePath,
                                 QString& eventsPicturePath, int month, const MonthPictureChoice& choice) {
  FileError2(moonPhasePicturePath, astronomyPicturePath, eventsPicturePath);

  // Each page picture is checked now and decoded as its page first comes up (LatePictures.h);
  // one that is no JPEG, or whose header does not read, is dealt with now.
  Pictures.MoonPhaseJpeg =
      CheckPagePicture(moonPhasePicturePath, shell::MoonPhaseFallBackFile(), Pictures.LateMoonPhase);
  Pictures.MoonPhaseSourceBitmap = To24Bit(Pictures.MoonPhaseJpeg);
  BrightenMoonPhaseImage();
  Views.ThumbNail1 = Pictures.MoonPhaseJpeg;

  Pictures.EventsJpeg = CheckPagePicture(eventsPicturePath, shell::EventsFallBackFile(), Pictures.LateEvents);
  Pictures.EventsSourceBitmap = To24Bit(Pictures.EventsJpeg);
  BrightenEventsImage();
  Views.Thumbnail2 = Pictures.EventsJpeg;

  Pictures.SunMoonJpeg = CheckPagePicture(astronomyPicturePath, shell::AstronomyFallBackFile(), Pictures.LateSunMoon);
  Pictures.SunMoonSourceBitmap = To24Bit(Pictures.SunMoonJpeg);
  BrightenSunAndMoonImage();
  Views.Thumbnail3 = Pictures.SunMoonJpeg;

  LoadMonthPicture(month, choice);

  CheckLatePicture(shell::CatalogTemplateFile(choice.wallpaperTheme), Pictures.LateCatalog, Pictures.CatalogJpeg);
  Views.CatalogImg = Pictures.CatalogJpeg;
  Views.dxfLabel14 = shell::ThemeName(choice.wallpaperTheme);

  CheckLatePicture(shell::AboutPictureFile(), Pictures.LateAbout, Pictures.AboutJpeg);
  Views.AboutImg = Pictures.AboutJpeg;
  Pictures.AboutFadeBitmap = Pictures.AboutJpeg;
  if (PageControl1) shell::ShowLatePictures(Form(), PageControl1->ActivePageIndex());
}

namespace {

// The pictures on either side are decoded ahead once the page is drawn, on a worker: soon
// enough for a user who steps on at a few clicks a second to find them ready.
constexpr int kMonthPicturesAheadDelayMs = 100;

using shell::LoadShownMonthPicture;
using shell::ThemeMonthPicturePath;

// The pictures of the months after and before `month`.
QStringList NeighbourMonthPicturePaths(const QString& programFolder, int wallpaperTheme, double homeLatitude, int month) {
  return {ThemeMonthPicturePath(programFolder, wallpaperTheme, homeLatitude, month % 12 + 1),
          ThemeMonthPicturePath(programFolder, wallpaperTheme, homeLatitude, (month + 10) % 12 + 1)};
}

// Month pictures are decoded no larger than the Calendar page shows them (the printouts read
// them whole).
QSize ShownMonthPictureSize(TForm1& form) { return form.StarSignImage ? form.StarSignImage->size() : QSize(); }

using KeptMonthPictures = std::array<ShellPart::TKeptMonthPicture, 3>;

// The kept picture of `path` at `size`, while its file is as it was when decoded.
bool TakeKeptMonthPicture(const KeptMonthPictures& kept, const QString& path, QSize size,
                          const core::FileStamp& stamp, QImage& picture) {
  for (const ShellPart::TKeptMonthPicture& entry : kept)
    if (!entry.Picture.isNull() && entry.Path == path && entry.Size == size && entry.Stamp == stamp) {
      picture = entry.Picture;
      return true;
    }
  return false;
}

// Keeps a decoded picture in the place of the same file's, or of one not among `wanted`.
void KeepMonthPicture(KeptMonthPictures& kept, ShellPart::TKeptMonthPicture entry, const QStringList& wanted) {
  auto place = std::find_if(kept.begin(), kept.end(), [&](const auto& e) { return e.Path == entry.Path; });
  if (place == kept.end())
    place = std::find_if(kept.begin(), kept.end(), [&](const auto& e) { return !wanted.contains(e.Path); });
  if (place != kept.end()) *place = std::move(entry);
}

}  // namespace

void ShellPart::LoadMonthPicture(int month, const MonthPictureChoice& choice) {
  const QString themePath = ThemeMonthPicturePath(ProgramFolder, choice.wallpaperTheme, choice.homeLatitude, month);
  Pictures.MonthPictureMonth = month;
  FileError(themePath);
  KeepDecodedMonthPictures();

  const QSize shown = ShownMonthPictureSize(Form());
  QImage picture;
  QString reason;
  if (choice.userMonthPicture && !LoadShownMonthPicture(choice.userMonthPicturePath, picture, &reason, shown))
    Services().dialogs.MessageDlg(QStringLiteral("Orlenda cannot show your month picture\r\r") +
                                      choice.userMonthPicturePath + QStringLiteral("\r\r") + reason +
                                      QStringLiteral("\r\rThe picture of the month is shown instead."),
                                  platform::MsgType::Warning, platform::mbOK);
  Pictures.MonthPicturePath = picture.isNull() ? themePath : choice.userMonthPicturePath;
  if (picture.isNull()) {
    // The stamp is taken before the read: a file changed during it is read again next time.
    core::FileStamp stamp;
    const bool settled = core::SettledFileStamp(themePath, stamp);
    if (!settled || !TakeKeptMonthPicture(KeptMonthPictures, themePath, shown, stamp, picture)) {
      if (!LoadShownMonthPicture(themePath, picture, nullptr, shown)) DamagedFileError(themePath);
      if (settled)
        KeepMonthPicture(KeptMonthPictures, {themePath, shown, stamp, picture},
                         NeighbourMonthPicturePaths(ProgramFolder, choice.wallpaperTheme, choice.homeLatitude, month)
                             << themePath);
    }
  }
  if (!MonthPicturesAheadTimer) {
    MonthPicturesAheadTimer = new QTimer(&Form());
    MonthPicturesAheadTimer->setSingleShot(true);
    MonthPicturesAheadTimer->setInterval(kMonthPicturesAheadDelayMs);
    QObject::connect(MonthPicturesAheadTimer, &QTimer::timeout, &Form(),
                     [this] { Form().RunGuarded([this] { DecodeMonthPicturesAhead(); }); });
  }
  MonthPicturesAheadTimer->start();
  Pictures.MonthPictureJpeg = picture;
  Pictures.MonthPrintPicture = QImage();
  Views.UserImageCheckBox = choice.userMonthPicture;
  Views.StarSignImage = Pictures.MonthPictureJpeg;
  Views.ThumbNail0 = Pictures.MonthPictureJpeg;
}

void ShellPart::KeepDecodedMonthPictures() {
  shell::TDecodedMonthPictures decoded = MonthPicturesDecoding.Take();
  for (shell::TKeptMonthPicture& picture : decoded.Pictures)
    KeepMonthPicture(KeptMonthPictures, std::move(picture), decoded.Wanted);
}

void ShellPart::DecodeMonthPicturesAhead() {
  // The user's own picture is the same for every month.
  if (Settings.Lx2005.UserMonthPicture || Pictures.MonthPictureMonth < 1) return;
  KeepDecodedMonthPictures();
  const QSize shown = ShownMonthPictureSize(Form());
  const QStringList neighbours = NeighbourMonthPicturePaths(ProgramFolder, Settings.Lx600.WallpaperTheme,
                                                            Form().Locations.HomeLatitude, Pictures.MonthPictureMonth);
  QList<shell::TKeptMonthPicture> wanting;
  for (const QString& path : neighbours) {
    core::FileStamp stamp;
    QImage picture;
    // A missing or damaged file is left to the step that shows it, with its message.
    if (core::SettledFileStamp(path, stamp) && !TakeKeptMonthPicture(KeptMonthPictures, path, shown, stamp, picture))
      wanting.append({path, shown, stamp, {}});
  }
  // Decoded on a worker, so that the window answers meanwhile.
  if (!wanting.isEmpty())
    MonthPicturesDecoding =
        shell::TMonthPicturesDecoding(std::move(wanting), QStringList(neighbours) << Pictures.MonthPicturePath);
}

QImage ShellPart::MonthPictureForPrint() {
  if (Pictures.MonthPrintPicture.isNull() &&
      !shell::LoadPictureFile(Pictures.MonthPicturePath, Pictures.MonthPrintPicture))
    return Views.StarSignImage;
  return Pictures.MonthPrintPicture;
}

// Each rebuild shows its picture at once on its page.
void ShellPart::BrightenEventsImage() {
  Views.EventsImage = shell::BrightenedPicture(Pictures.EventsSourceBitmap, Pictures.TrackBar1Position);
  if (auto* shown = Form().EventsImage) shown->SetPicture(Views.EventsImage);
}

void ShellPart::BrightenMoonPhaseImage() {
  Views.MoonPhaseImage = shell::BrightenedPicture(Pictures.MoonPhaseSourceBitmap, Pictures.TrackBar3Position);
  if (auto* shown = Form().MoonPhaseImage) shown->SetPicture(Views.MoonPhaseImage);
}

void ShellPart::BrightenSunAndMoonImage() {
  Views.SunAndMoonImage = shell::BrightenedPicture(Pictures.SunMoonSourceBitmap, Pictures.TrackBar4Position);
  // The page shows the middle of the picture in its strip.
  if (auto* shown = Form().SunAndMoonImage) {
    const QSize strip = shown->size();
    const QImage& whole = Views.SunAndMoonImage;
    shown->SetPicture(whole.copy(QRect(QPoint((whole.width() - strip.width()) / 2, (whole.height() - strip.height()) / 2), strip)));
  }
}
