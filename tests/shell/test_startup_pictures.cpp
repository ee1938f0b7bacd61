#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "FormFixture.h"
#include "core/ProgramPaths.h"
#include "printing/PrintInputs.h"
#include "shell/Brightness.h"
#include "shell/DisplayRoutines.h"
#include "shell/LatePictures.h"
#include "shell/PicturesAhead.h"
#include "shell/StartupFiles.h"
#include "support/ManyScanJpeg.h"
#include "widgets/PictureBox.h"

using shell::StartupCheck;

namespace {

bool IsPicture(const QString& name) {
  return name.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive) ||
         name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive);
}

class StartupPicturesTest : public shelltest::FormTest {
 protected:
  // Writes one required file: a picture for picture names, a line of text otherwise.
  void WriteRequired(const QString& relative, QRgb colour = qRgb(90, 120, 150)) {
    const QString path = InProgramFolder(relative);
    if (IsPicture(relative))
      WritePicture(path, colour);
    else
      WriteFile(path, "x\r\n");
  }
  void WriteGroup(StartupCheck group) {
    for (const QString& file : shell::RequiredFiles(group)) WriteRequired(file);
  }

  // The step of start-up that checks (and loads) a group.
  void RunStep(StartupCheck group) {
    switch (group) {
      case StartupCheck::CategoryAndMoonPictures:
        form->LoadCategoryAndMoonPictures();
        break;
      case StartupCheck::ZoneMap:  // and its picture, read when first seen
        form->LoadZoneMapPicture();
        shell::ShowZoneMapPicture(*form);
        break;
      case StartupCheck::SecondPictures:
        form->LoadSecondPictures();
        break;
      default:
        form->CheckRequiredFiles(group);
    }
  }

  // The files of the user-picture step: fall-backs, the theme's month picture and template,
  // the About picture.
  void WriteUserPictureFiles(int theme) {
    WritePicture(InProgramFolder(shell::MoonPhaseFallBackFile()), qRgb(10, 10, 10));
    WritePicture(InProgramFolder(shell::AstronomyFallBackFile()), qRgb(200, 60, 20));
    WritePicture(InProgramFolder(shell::EventsFallBackFile()), qRgb(20, 90, 200));
    const QStringList themeFiles = shell::ThemeFiles(theme);
    for (int m = 0; m < 12; ++m) WritePicture(InProgramFolder(themeFiles[m]), qRgb(10 * m, 100, 100));
    WritePicture(InProgramFolder(shell::CatalogTemplateFile(theme)), qRgb(250, 250, 0));
    WritePicture(InProgramFolder(shell::AboutPictureFile()), qRgb(0, 250, 0));
  }

  QString Shown(int i) const { return fakes.dialogs.Messages()[std::size_t(i)].text; }
};

void ExpectColour(const QImage& image, QRgb colour, int tolerance = 4) {
  ASSERT_FALSE(image.isNull());
  const QRgb p = image.pixel(image.width() / 2, image.height() / 2);
  EXPECT_NEAR(qRed(p), qRed(colour), tolerance);
  EXPECT_NEAR(qGreen(p), qGreen(colour), tolerance);
  EXPECT_NEAR(qBlue(p), qBlue(colour), tolerance);
}

// Walks every group of required files as a start on an empty folder would meet them: each
// start stops naming the first file still missing, which is then supplied, until the
// group passes. The files named must be the manifest's, in its order.
TEST_F(StartupPicturesTest, EachStepNamesTheFirstMissingFileInManifestOrder) {
  QStringList named;
  for (StartupCheck group : shell::StartupChecks()) {
    for (;;) {
      NewForm();
      fakes.dialogs.Clear();
      try {
        RunStep(group);
        break;
      } catch (const testsupport::ProcessExitCalled& e) {
        ASSERT_EQ(e.code, 1);
      }
      ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
      const QString prefix = QStringLiteral("Orlenda file missing! \r\r");
      const QString text = Shown(0);
      ASSERT_TRUE(text.startsWith(prefix)) << text.toStdString();
      const QString path = text.mid(prefix.size()).section(u'\r', 0, 0);
      const QString relative = QDir(ProgramFolder()).relativeFilePath(path);
      named.append(relative);
      ASSERT_LE(named.size(), shell::RequiredFileManifest().size()) << named.join(u'\n').toStdString();
      WriteRequired(relative);
    }
  }
  QStringList expected = shell::RequiredFileManifest();
  for (QString& file : expected) file.replace(u'\\', u'/');
  ASSERT_EQ(named.size(), expected.size());
  for (qsizetype i = 0; i < named.size(); ++i) EXPECT_EQ(named[i].toLower().toStdString(), expected[i].toLower().toStdString());
  EXPECT_EQ(named.size(), QSet<QString>(named.begin(), named.end()).size()) << "a file is listed twice";
}

TEST_F(StartupPicturesTest, PicturesAreKeptWithTheirSizesAndTheMoonSpritesAs24Bit) {
  WriteGroup(StartupCheck::CategoryAndMoonPictures);
  WritePicture(InProgramFolder(QStringLiteral("Backgrounds/19 - Wedding.bmp")), qRgb(255, 0, 0), QSize(16, 16));
  WritePicture(InProgramFolder(QStringLiteral("Moons/Leftmoon.bmp")), qRgb(1, 2, 3), QSize(103, 103));
  WritePicture(InProgramFolder(shell::ZoneMapFile()), qRgb(0, 0, 255), QSize(60, 30));
  WriteGroup(StartupCheck::SecondPictures);
  WritePicture(InProgramFolder(shell::CloudsPictureFile()), qRgb(180, 180, 220), QSize(32, 24));

  form->LoadCategoryAndMoonPictures();
  form->LoadZoneMapPicture();
  form->LoadSecondPictures();

  EXPECT_EQ(form->Pictures.EventCategoryBitmaps[19].size(), QSize(16, 16));
  ExpectColour(form->Pictures.EventCategoryBitmaps[19], qRgb(255, 0, 0), 0);
  for (const QImage& sprite : form->Pictures.MoonSpriteBitmaps) EXPECT_EQ(sprite.format(), QImage::Format_RGB888);
  EXPECT_EQ(form->Pictures.MoonSpriteBitmaps[1].size(), QSize(103, 103));
  for (const QImage& work : form->Pictures.MoonWorkBitmaps) {
    EXPECT_EQ(work.size(), QSize(103, 103));
    EXPECT_EQ(work.format(), QImage::Format_RGB888);
  }
  // The map's size comes with the start, its picture when it is first seen.
  EXPECT_EQ(form->Pictures.ZoneMapWidth, 60);
  EXPECT_EQ(form->Pictures.ZoneMapHeight, 30);
  EXPECT_TRUE(form->Views.Image7.isNull());
  shell::ShowZoneMapPicture(*form);
  EXPECT_EQ(form->Views.Image7.size(), QSize(60, 30));
  ExpectColour(form->Views.Image7, qRgb(0, 0, 255), 0);
  EXPECT_EQ(form->Image7->Picture().cacheKey(), form->Views.Image7.cacheKey());
  EXPECT_TRUE(form->Pictures.ZoneMapBitmap.isNull());
  EXPECT_FALSE(form->Pictures.MoonBackBitmaps[8].isNull());
  EXPECT_FALSE(form->Pictures.PhaseIconBitmaps[4].isNull());
  EXPECT_EQ(form->Views.PreviewImg, form->Pictures.CatalogSampleBitmap);
  // The page pictures are checked with the start and read as their pages first come up.
  EXPECT_TRUE(form->Views.CloudsImg.isNull());
  EXPECT_TRUE(form->Views.OnThisDayImg.isNull());
  shell::ShowLatePictures(*form, TForm1::kPlanetsPage);
  EXPECT_EQ(form->Pictures.CloudsJpeg.size(), QSize(32, 24));
  ExpectColour(form->Views.CloudsImg, qRgb(180, 180, 220));
  EXPECT_FALSE(form->Views.PlanetsImg.isNull());
  EXPECT_TRUE(form->Views.OnThisDayImg.isNull());
  shell::ShowLatePictures(*form, TForm1::kOnThisDayPage);
  EXPECT_FALSE(form->Views.OnThisDayImg.isNull());
  EXPECT_TRUE(fakes.dialogs.Messages().empty());
}

// The pictures read ahead are the ones the steps keep: each file is read once in a start, and
// the catalog's sample serves both steps that show it.
TEST_F(StartupPicturesTest, StepsKeepThePicturesReadAhead) {
  WriteGroup(StartupCheck::CategoryAndMoonPictures);
  WriteGroup(StartupCheck::SecondPictures);
  const QString wedding = InProgramFolder(QStringLiteral("Backgrounds/19 - Wedding.bmp"));
  const QString sample = InProgramFolder(shell::CatalogSampleFile());
  WritePicture(wedding, qRgb(255, 0, 0), QSize(16, 16));
  WritePicture(sample, qRgb(0, 255, 0), QSize(24, 12));
  form->PicturesAhead = shell::TPicturesAhead(shell::AlwaysReadPictures(ProgramFolder()));
  QImage waited;
  ASSERT_TRUE(form->PicturesAhead.Take(core::JoinPath(ProgramFolder(), shell::CatalogSampleFile()), waited));
  // Written again after the reading: the steps do not read them a second time.
  WritePicture(wedding, qRgb(0, 0, 255), QSize(16, 16));
  WritePicture(sample, qRgb(0, 0, 255), QSize(24, 12));

  form->LoadCategoryAndMoonPictures();
  form->LoadSecondPictures();
  form->SpeedButton28Click();

  ExpectColour(form->Pictures.EventCategoryBitmaps[19], qRgb(255, 0, 0), 0);
  for (const QImage& sprite : form->Pictures.MoonSpriteBitmaps) EXPECT_EQ(sprite.format(), QImage::Format_RGB888);
  ExpectColour(form->Pictures.CatalogSampleBitmap, qRgb(0, 255, 0), 0);
  EXPECT_EQ(form->Views.PreviewImg, form->Pictures.CatalogSampleBitmap);
  EXPECT_TRUE(fakes.dialogs.Messages().empty());
}

TEST_F(StartupPicturesTest, ReadAheadGivesOnlyWhatItWasAskedForAndRead) {
  const QString good = InProgramFolder(QStringLiteral("good.bmp"));
  const QString damaged = InProgramFolder(QStringLiteral("damaged.bmp"));
  const QString missing = InProgramFolder(QStringLiteral("missing.bmp"));
  WritePicture(good, qRgb(10, 20, 30), QSize(8, 4));
  WriteFile(damaged, "BM not really");

  shell::TPicturesAhead ahead(QStringList{good, damaged, missing});
  QImage taken;
  EXPECT_FALSE(ahead.Take(InProgramFolder(QStringLiteral("other.bmp")), taken));
  EXPECT_FALSE(ahead.Take(damaged, taken));
  EXPECT_FALSE(ahead.Take(missing, taken));
  ASSERT_TRUE(ahead.Take(good, taken));
  EXPECT_EQ(taken.size(), QSize(8, 4));
  EXPECT_EQ(taken.pixel(3, 2), qRgb(10, 20, 30));
  QImage again;
  ASSERT_TRUE(ahead.Take(good, again));
  EXPECT_EQ(again, taken);
  // Handed on, the reading goes with it.
  shell::TPicturesAhead kept = std::move(ahead);
  EXPECT_FALSE(ahead.Take(good, again));
  EXPECT_TRUE(kept.Take(good, again));
}

// The shown month's picture is decoded ahead for the picture set the settings name, and the
// month picture's step takes it; nothing is decoded for a user who shows a picture of their own.
TEST_F(StartupPicturesTest, TheMonthPictureDecodedAheadIsTheOneTheStepShows) {
  WriteUserPictureFiles(2);
  WriteFile(InProgramFolder(QStringLiteral("LX600.INI")), "[Settings]\r\nWallpapers By: =2\r\n");
  WriteFile(InProgramFolder(QStringLiteral("LX2005.INI")), "[Image]\r\nUser:=0\r\n");
  // A picture is kept only once its file has stood unchanged for a second.
  QThread::msleep(1100);
  const QSize box = shell::kMonthPictureBox;
  const QString march = shell::ThemeMonthPicturePath(ProgramFolder(), 2, 0.0, 3);
  const shell::TDecodedMonthPictures ahead = shell::ShownMonthPictureAhead(ProgramFolder(), 3, box).Take();
  ASSERT_EQ(ahead.Pictures.size(), 1);
  EXPECT_EQ(ahead.Pictures[0].Path, march);
  EXPECT_EQ(ahead.Pictures[0].Size, box);
  EXPECT_EQ(ahead.Wanted, QStringList{march});
  QImage alone;
  ASSERT_TRUE(shell::LoadShownMonthPicture(march, alone, nullptr, box));
  EXPECT_EQ(ahead.Pictures[0].Picture, alone);

  ASSERT_EQ(form->StarSignImage->size(), box);
  form->MonthPicturesDecoding = shell::ShownMonthPictureAhead(ProgramFolder(), 3, box);
  TForm1::MonthPictureChoice choice;
  choice.wallpaperTheme = 2;
  form->LoadMonthPicture(3, choice);
  EXPECT_TRUE(form->MonthPicturesDecoding.Take().Pictures.isEmpty());  // taken by the step
  ExpectColour(form->Pictures.MonthPictureJpeg, qRgb(20, 100, 100));
  EXPECT_TRUE(fakes.dialogs.Messages().empty());

  WriteFile(InProgramFolder(QStringLiteral("LX2005.INI")), "[Image]\r\nUser:=1\r\n");
  EXPECT_TRUE(shell::ShownMonthPictureAhead(ProgramFolder(), 3, box).Take().Pictures.isEmpty());
}

// A required picture that is there but damaged stops the start like a missing one, with
// its own message and the same log line, and never crashes.
TEST_F(StartupPicturesTest, DamagedRequiredPictureStopsNamingIt) {
  const struct {
    StartupCheck group;
    QString file;
    QByteArray bytes;
  } cases[] = {
      {StartupCheck::CategoryAndMoonPictures, QStringLiteral("Backgrounds/02 - Birthday.bmp"), "BM not really"},
      // The map's head is read at the start: a damaged one stops the start there.
      {StartupCheck::ZoneMap, QStringLiteral("Backgrounds/NewWorldZone5.bmp"), "BM not really"},
      {StartupCheck::SecondPictures, QStringLiteral("Backgrounds/Clouds.jpg"), QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00garbage")},
  };
  // The same with the pictures every start reads being read ahead on another thread: the one
  // that does not read is read again by its step, which stops.
  for (const bool ahead : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.file.toStdString() + (ahead ? " read ahead" : ""));
      WriteGroup(c.group);
      WriteFile(InProgramFolder(c.file), c.bytes);
      QFile::remove(ErrorLog());
      NewForm();
      if (ahead) form->PicturesAhead = shell::TPicturesAhead(shell::AlwaysReadPictures(ProgramFolder()));
      fakes.dialogs.Clear();
      EXPECT_EQ(ExitCodeOf([&] { RunStep(c.group); }), 1);
      const QString path = core::JoinPath(ProgramFolder(), c.file);
      ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
      EXPECT_EQ(Shown(0), QStringLiteral("Orlenda file damaged! \r\r") + path + QStringLiteral("\r\rPlease re-install Orlenda."));
      EXPECT_EQ(ReadFile(ErrorLog()),
                QByteArray("Last Program Termination: 05/03/2026 14:02:11, ") + path.toLocal8Bit() + "\r\n");
    }
  }
}

TEST_F(StartupPicturesTest, UserPicturesFallBackWhenMissingOrUnreadableAndFeedTheBrightness) {
  WriteUserPictureFiles(2);
  const QString myMoon = InProgramFolder(QStringLiteral("My Pictures/moon.jpg"));
  WritePicture(myMoon, qRgb(100, 100, 100));
  const QString myEvents = InProgramFolder(QStringLiteral("My Pictures/events.jpg"));
  WriteFile(myEvents, QByteArray("\xFF\xD8 not a picture after all"));
  const QString myMonth = InProgramFolder(QStringLiteral("My Pictures/month.jpg"));
  WriteFile(myMonth, "neither is this");
  QString moon = myMoon, astronomy = QStringLiteral("/gone/mars.jpg"), events = myEvents;
  form->Pictures.TrackBar3Position = 40;

  TForm1::MonthPictureChoice choice;
  choice.wallpaperTheme = 2;
  choice.userMonthPicture = true;
  choice.userMonthPicturePath = myMonth;
  form->LoadUserPictures(moon, astronomy, events, 3, choice);

  EXPECT_FALSE(fakes.exit.Called());
  // A page picture that reads is decoded as its page first comes up, with the brightness
  // its slider has then.
  EXPECT_TRUE(form->Views.MoonPhaseImage.isNull());
  EXPECT_TRUE(form->Views.SunAndMoonImage.isNull());
  // A printout before the Moon Phases page came up prints the moon picture all the same.
  const QImage printed = form->GatherPrintInputs().MoonPicture;
  ASSERT_FALSE(printed.isNull());
  EXPECT_EQ(printed, form->Views.MoonPhaseImage);
  for (int page : {TForm1::kMoonPage, TForm1::kEventsPage, TForm1::kAstronomyPage}) shell::ShowLatePictures(*form, page);
  // The moon picture is the user's, shown 40 lighter; its thumbnail is the picture itself.
  EXPECT_EQ(moon, myMoon);
  EXPECT_EQ(form->Pictures.MoonPhaseSourceBitmap.format(), QImage::Format_RGB888);
  ExpectColour(form->Views.MoonPhaseImage, qRgb(140, 140, 140));
  ExpectColour(form->Views.ThumbNail1, qRgb(100, 100, 100));
  // The missing astronomy picture falls back silently, the unreadable events picture with a
  // message; both settings now hold their fall-backs.
  EXPECT_EQ(astronomy, core::JoinPath(ProgramFolder(), shell::AstronomyFallBackFile()));
  ExpectColour(form->Views.SunAndMoonImage, qRgb(200, 60, 20));
  EXPECT_EQ(events, core::JoinPath(ProgramFolder(), shell::EventsFallBackFile()));
  ExpectColour(form->Views.EventsImage, qRgb(20, 90, 200));
  EXPECT_EQ(form->Views.Thumbnail2, form->Pictures.EventsJpeg);
  // The unreadable month picture of the user gives way to the theme's March.
  EXPECT_EQ(form->Pictures.MonthPictureMonth, 3);
  ExpectColour(form->Views.StarSignImage, qRgb(20, 100, 100));
  EXPECT_EQ(form->Views.ThumbNail0, form->Pictures.MonthPictureJpeg);
  EXPECT_TRUE(form->Views.UserImageCheckBox);
  EXPECT_EQ(form->Views.dxfLabel14, QStringLiteral("Nature 2"));
  // The catalog template and the About picture come with their pages.
  EXPECT_TRUE(form->Views.CatalogImg.isNull());
  EXPECT_TRUE(form->Views.AboutImg.isNull());
  form->EnsureCatalogPage();  // as its tab comes up, before its pictures
  shell::ShowLatePictures(*form, TForm1::kCatalogPage);
  ExpectColour(form->Views.CatalogImg, qRgb(250, 250, 0));
  ASSERT_FALSE(form->CatalogImg->pixmap().isNull());
  ExpectColour(form->CatalogImg->pixmap().toImage(), qRgb(250, 250, 0));  // the tab's thumbnail
  shell::ShowLatePictures(*form, TForm1::kAboutPage);
  ExpectColour(form->Views.AboutImg, qRgb(0, 250, 0));
  EXPECT_EQ(form->Pictures.AboutFadeBitmap, form->Pictures.AboutJpeg);

  ASSERT_EQ(fakes.dialogs.Messages().size(), 2u);
  EXPECT_TRUE(Shown(0).startsWith(QStringLiteral("Orlenda cannot show the picture\r\r") + myEvents + u'\r'));
  EXPECT_TRUE(Shown(0).endsWith(QStringLiteral("\r\rThe standard picture is shown instead.")));
  EXPECT_TRUE(Shown(1).startsWith(QStringLiteral("Orlenda cannot show your month picture\r\r") + myMonth + u'\r'));
  EXPECT_EQ(fakes.dialogs.Messages()[1].type, platform::MsgType::Warning);
}

// A picture whose header reads but whose picture does not (here: far too many scans) is found
// out as its page first comes up. A user's picture gives way to the standard one, in memory
// and in its setting, with the start-up's message; a shipped one is told of and left out, and
// the program goes on. Each is told of once.
TEST_F(StartupPicturesTest, PictureFoundDamagedOnItsPageIsToldOfOnceAndTheProgramGoesOn) {
  WriteUserPictureFiles(1);
  WriteFile(InProgramFolder(shell::AboutPictureFile()), testsupport::ManyScanJpeg(64, 48, 20000));
  const QString myMoon = InProgramFolder(QStringLiteral("My Pictures/moon.jpg"));
  WriteFile(myMoon, testsupport::ManyScanJpeg(64, 48, 20000));
  QString& moon = form->Settings.Lx600.MoonPhasePicturePath;
  moon = myMoon;
  QString astronomy = core::JoinPath(ProgramFolder(), shell::AstronomyFallBackFile());
  QString events = core::JoinPath(ProgramFolder(), shell::EventsFallBackFile());
  TForm1::MonthPictureChoice choice;
  choice.wallpaperTheme = 1;
  form->LoadUserPictures(moon, astronomy, events, 3, choice);
  EXPECT_TRUE(fakes.dialogs.Messages().empty());

  for (int twice = 0; twice < 2; ++twice) {
    shell::ShowLatePictures(*form, TForm1::kMoonPage);
    shell::ShowLatePictures(*form, TForm1::kAboutPage);
  }
  EXPECT_FALSE(fakes.exit.Called());
  ExpectColour(form->Views.MoonPhaseImage, qRgb(10, 10, 10));
  EXPECT_EQ(moon, core::JoinPath(ProgramFolder(), shell::MoonPhaseFallBackFile()));
  EXPECT_TRUE(form->Views.AboutImg.isNull());
  ASSERT_EQ(fakes.dialogs.Messages().size(), 2u);
  EXPECT_TRUE(Shown(0).startsWith(QStringLiteral("Orlenda cannot show the picture\r\r") + myMoon + u'\r'));
  EXPECT_EQ(Shown(1), QStringLiteral("Orlenda file damaged! \r\r") + core::JoinPath(ProgramFolder(), shell::AboutPictureFile()) +
                          QStringLiteral("\r\rPlease re-install Orlenda."));
}

// The shipped picture chosen and damaged: there is nothing to fall back to.
TEST_F(StartupPicturesTest, DamagedFallBackInUseStopsAtOnce) {
  WriteUserPictureFiles(1);
  WriteFile(InProgramFolder(shell::EventsFallBackFile()), "\xFF\xD8 damaged");
  QString moon = core::JoinPath(ProgramFolder(), shell::MoonPhaseFallBackFile());
  QString astronomy = core::JoinPath(ProgramFolder(), shell::AstronomyFallBackFile());
  QString events = core::JoinPath(ProgramFolder(), u"BACKGROUNDS\\seashore.jpg");
  TForm1::MonthPictureChoice choice;
  choice.wallpaperTheme = 1;
  EXPECT_EQ(ExitCodeOf([&] { form->LoadUserPictures(moon, astronomy, events, 3, choice); }), 1);
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(Shown(0).startsWith(QStringLiteral("Orlenda file damaged! \r\r") + events + u'\r'));
}

TEST_F(StartupPicturesTest, MonthPictureIsTheUsersOwnOrTheThemesByHemisphere) {
  WriteUserPictureFiles(2);
  const QString myMonth = InProgramFolder(QStringLiteral("My Pictures/month.jpg"));
  WritePicture(myMonth, qRgb(255, 255, 255));

  TForm1::MonthPictureChoice choice;
  choice.wallpaperTheme = 2;
  choice.userMonthPicture = true;
  choice.userMonthPicturePath = myMonth;
  form->LoadMonthPicture(3, choice);
  ExpectColour(form->Pictures.MonthPictureJpeg, qRgb(255, 255, 255));
  EXPECT_TRUE(form->Views.UserImageCheckBox);

  // A southern home in March sees September.
  choice.userMonthPicture = false;
  choice.homeLatitude = -33.9;
  form->LoadMonthPicture(3, choice);
  ExpectColour(form->Pictures.MonthPictureJpeg, qRgb(80, 100, 100));
  EXPECT_FALSE(form->Views.UserImageCheckBox);
  EXPECT_TRUE(fakes.dialogs.Messages().empty());
}

// A theme outside 1 to 3 has no folder: the month picture and the template are looked for
// in the program folder itself.
TEST_F(StartupPicturesTest, ThemeOutsideOneToThreeLooksInTheProgramFolderItself) {
  WriteUserPictureFiles(1);
  QString moon, astronomy, events;
  TForm1::MonthPictureChoice choice;
  choice.wallpaperTheme = 0;
  EXPECT_EQ(ExitCodeOf([&] { form->LoadUserPictures(moon, astronomy, events, 3, choice); }), 1);
  EXPECT_EQ(Shown(0), QStringLiteral("Orlenda file missing! \r\r") + ProgramFolder() +
                          QStringLiteral("March.JPG\r\rPlease re-install Orlenda."));

  WritePicture(InProgramFolder(QStringLiteral("March.JPG")), qRgb(1, 1, 1));
  NewForm();
  fakes.dialogs.Clear();
  EXPECT_EQ(ExitCodeOf([&] { form->LoadUserPictures(moon, astronomy, events, 3, choice); }), 1);
  EXPECT_EQ(Shown(0), QStringLiteral("Orlenda file missing! \r\r") + ProgramFolder() +
                          QStringLiteral("Template.jpg\r\rPlease re-install Orlenda."));
}

TEST_F(StartupPicturesTest, MissingFontStopsWithItsOwnMessageAndPresentFontsPass) {
  const QString windows = QDir::cleanPath(InProgramFolder(QStringLiteral("../Windows")));
  fakes.shell.folders[platform::SpecialFolder::Windows] = windows;
  const QString lx5 = core::JoinPath(windows, u"/FONTS/LX5FONT.fon");
  const QString broadway = core::JoinPath(windows, u"/FONTS/BROADWAY.TTF");

  const struct {
    QStringList present;
    QString named;
  } cases[] = {{{}, lx5}, {{broadway}, lx5}, {{lx5}, broadway}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named.toStdString());
    QDir(windows).removeRecursively();
    for (const QString& font : c.present) WriteFile(font, "not a real font");
    QFile::remove(ErrorLog());
    NewForm();
    fakes.dialogs.Clear();
    EXPECT_EQ(ExitCodeOf([&] { form->CheckFonts(); }), 1);
    ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
    EXPECT_EQ(Shown(0), QStringLiteral("Orlenda fonts missing! \r\r") + c.named + QStringLiteral("\r\rPlease re-install Orlenda."));
    EXPECT_EQ(fakes.dialogs.Messages()[0].type, platform::MsgType::Error);
    EXPECT_EQ(ReadFile(ErrorLog()),
              QByteArray("Last Program Termination: 05/03/2026 14:02:11, ") + c.named.toLocal8Bit() + "\r\n");
  }

  // Both there (in any letter case); a file the toolkit cannot read as a font is passed over.
  WriteFile(windows + QStringLiteral("/FONTS/broadway.ttf"), "not a real font");
  NewForm();
  fakes.dialogs.Clear();
  form->CheckFonts();
  EXPECT_FALSE(form->Exit.ClosingDown);
  EXPECT_TRUE(fakes.dialogs.Messages().empty());
}

TEST_F(StartupPicturesTest, OptionalSoundsAreOfferedOnlyWhenPresent) {
  for (const char* name : {"Sounds/grandfather.wav", "Sounds/CHIME2.WAV", "Sounds/Laser.wav", "Sounds/ROOSTER.WAV"})
    WriteFile(InProgramFolder(QString::fromLatin1(name)), "RIFF");
  const auto entries = [this](shell::SoundList list) {
    QStringList texts;
    for (const shell::OptionalSound& s : shell::PresentOptionalSounds(ProgramFolder(), list))
      texts.append(s.entry + u' ' + QString::number(s.choice));
    return texts;
  };
  // Without Big Ben the chime list has Grandfather followed directly by Chime No 2.
  EXPECT_EQ(entries(shell::SoundList::Chimes), (QStringList{"Grandfather 5", "Chime No 2 7"}));
  EXPECT_EQ(entries(shell::SoundList::Alarms), (QStringList{"Laser Beam 5", "Rooster 7"}));
}

// ---- Brightness ----

TEST(PictureBrightness, EveryColourByteMovesByTheOffsetWithinZeroTo255) {
  const struct {
    uchar source;
    int offset;
    uchar shown;
  } cases[] = {{200, 0, 200}, {230, 40, 255}, {25, -40, 0}, {100, 37, 137}, {100, -37, 63},
               {0, 255, 255}, {255, -255, 0}, {128, 127, 255}, {1, -1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.source) << " + " << c.offset);
    // Each of the three colour bytes of every pixel, whatever its place in the row.
    QImage source(3, 2, QImage::Format_RGB888);
    source.fill(QColor(c.source, c.source, c.source));
    const QImage shown = shell::BrightenedPicture(source, c.offset);
    ASSERT_EQ(shown.size(), source.size());
    ASSERT_EQ(shown.format(), QImage::Format_RGB888);
    for (int y = 0; y < 2; ++y)
      for (int i = 0; i < 9; ++i) EXPECT_EQ(shown.constScanLine(y)[i], c.shown);
  }
}

TEST(PictureBrightness, OffsetZeroGivesTheSourceByteForByteAndOtherFormatsReadAs24Bit) {
  QImage source(5, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) source.setPixel(x, y, qRgb(x * 50, y * 90, 255 - x * 40));
  const QImage shown = shell::BrightenedPicture(source, 0);
  EXPECT_EQ(shown, source.convertToFormat(QImage::Format_RGB888));
  EXPECT_EQ(shell::BrightenedPicture(source, 10).pixel(4, 2), qRgb(210, 190, 105));
}

TEST_F(StartupPicturesTest, RebuildsStartFromTheUntouchedSource) {
  form->CreateBrightnessSources(QSize(40, 30));
  EXPECT_EQ(form->Views.EventsImage.size(), QSize(40, 30));
  ExpectColour(form->Views.EventsImage, qRgb(128, 128, 128), 0);
  ExpectColour(form->Views.MoonPhaseImage, qRgb(128, 128, 128), 0);

  form->Pictures.TrackBar1Position = -28;
  form->BrightenEventsImage();
  ExpectColour(form->Views.EventsImage, qRgb(100, 100, 100), 0);
  form->Pictures.TrackBar1Position = 40;
  form->BrightenEventsImage();
  ExpectColour(form->Views.EventsImage, qRgb(168, 168, 168), 0);
  ExpectColour(form->Pictures.EventsSourceBitmap, qRgb(128, 128, 128), 0);
}

// ---- Width estimate and month picture path ----

TEST(DisplayRoutines, TextWidthEstimateAddsTheClassWidths) {
  const struct {
    const char16_t* text;
    int width;
  } cases[] = {{u"", 1},          {u"Il' :", 1 + 2 + 2 + 2 + 3 + 2}, {u"ftJk", 1 + 5 + 5 + 6 + 6},
               {u"a9+Z", 1 + 28}, {u"ABm", 1 + 8 + 8 + 9},           {u"MW", 1 + 10 + 14},
               {u".,-\u00E9", 1 + 16}};
  for (const auto& c : cases)
    EXPECT_EQ(shell::TextPixelWidthEstimate(QStringView(c.text)), c.width) << QString::fromUtf16(c.text).toStdString();
}

TEST(DisplayRoutines, MonthPictureByThemeAndHemisphere) {
  const struct {
    int theme;
    double latitude;
    int month;
    int maxLength;
    const char* path;
  } cases[] = {
      {2, -33.9, 3, 255, "Seasons_Nature_02\\September.JPG"},
      {0, 51.5, 3, 255, "\\March.JPG"},
      {1, 0.0, 1, 255, "Seasons_Nature_01\\January.JPG"},
      {3, -0.1, 1, 255, "Seasons_Nature_03\\July.JPG"},
      {3, -45, 6, 255, "Seasons_Nature_03\\December.JPG"},
      {3, -45, 7, 255, "Seasons_Nature_03\\January.JPG"},
      {1, -45, 12, 255, "Seasons_Nature_01\\June.JPG"},
      {4, 10, 12, 255, "\\December.JPG"},
      {1, 10, 2, 21, "Seasons_Nature_01\\Feb"},
      {1, 10, 0, 255, "unchanged"},
      {1, 10, 13, 255, "unchanged"},
  };
  for (const auto& c : cases) {
    QString path = QStringLiteral("unchanged");
    shell::MonthBackgroundPath(c.theme, c.latitude, c.month, path, c.maxLength);
    EXPECT_EQ(path, QString::fromLatin1(c.path)) << c.theme << " " << c.latitude << " " << c.month;
  }
}

}  // namespace

// The toolkit's own readers take BMP and PNG by their heads; other formats, and a head that
// misleads, go to the toolkit's search: each picture reads as QImage reads it.
TEST(PictureBytes, EachFormatReadsAsTheToolkitReadsItAndAMisleadingHeadFallsBack) {
  QImage source(7, 4, QImage::Format_RGB32);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 7; ++x) source.setPixel(x, y, qRgb(x * 30, y * 60, 200 - x * 20));
  const auto bytes = [&source](const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(source.save(&buffer, format));
    return data;
  };
  QTemporaryDir dir;
  for (const char* format : {"BMP", "PNG", "PPM"}) {
    SCOPED_TRACE(format);
    const QByteArray data = bytes(format);
    QImage read;
    ASSERT_TRUE(shell::ReadPictureBytes(data, read));
    EXPECT_EQ(read, QImage::fromData(data));
    const QString path = dir.filePath(QStringLiteral("picture.") + QString::fromLatin1(format).toLower());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(data) == data.size());
    file.close();
    EXPECT_EQ(shell::PictureFileSize(path), QSize(7, 4));
  }
  // "BM" at the head of what is no bitmap: the search is asked, and finds nothing.
  QImage none;
  EXPECT_FALSE(shell::ReadPictureBytes(QByteArrayLiteral("BM not a picture"), none));
  EXPECT_TRUE(none.isNull());
  EXPECT_FALSE(shell::PictureFileSize(dir.filePath(QStringLiteral("missing.bmp"))).isValid());
}
