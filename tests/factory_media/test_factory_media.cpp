// The generated pictures, sounds, fonts, help topics and map layers: every file start-up
// checks exists in its order, the pictures decode and fit what the program does with them,
// the sounds decode as PCM, and the layer files and the environment are consistent.
#include <QAudioDecoder>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "core/ProgramPaths.h"
#include "media/ImageFiles.h"
#include "media/MediaFactory.h"

namespace {

using factory::media::CheckedMediaFiles;

class FactoryMediaTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    ok_ = factory::media::WriteAllMedia(dir_->path(), &error_);
  }
  static void TearDownTestSuite() { delete dir_; }
  void SetUp() override { ASSERT_TRUE(ok_) << error_.toStdString(); }

  static QString Path(const QString& relative) { return core::JoinPath(dir_->path() + '/', relative); }
  static QByteArray Bytes(const QString& relative) {
    QFile f(Path(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static QStringList Files(const QStringList& patterns) {
    QStringList out;
    QDirIterator it(dir_->path(), patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    out.sort();
    return out;
  }

  static QTemporaryDir* dir_;
  static bool ok_;
  static QString error_;
};

QTemporaryDir* FactoryMediaTest::dir_ = nullptr;
bool FactoryMediaTest::ok_ = false;
QString FactoryMediaTest::error_;

quint32 Le32(const QByteArray& b, int at) {
  return quint8(b[at]) | quint8(b[at + 1]) << 8 | quint8(b[at + 2]) << 16 | quint32(quint8(b[at + 3])) << 24;
}
quint16 Le16(const QByteArray& b, int at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }

TEST_F(FactoryMediaTest, EveryFileStartUpChecksExistsInItsOrder) {
  const QStringList files = CheckedMediaFiles();
  ASSERT_EQ(files.first(), "Data\\TGWorld_Green.lyr");
  ASSERT_EQ(files.last(), "Backgrounds\\LX 2001 About.JPG");
  for (const QString& f : files) ASSERT_TRUE(core::FileExists(Path(f))) << "missing " << f.toStdString();
  // Not checked, but the program plays or offers them.
  for (const char* f : {"Sounds\\NULL.WAV", "Sounds\\GRANDFATHER.WAV", "Sounds\\BIG BEN.WAV", "Sounds\\CHIME2.WAV",
                        "Sounds\\ALARM.WAV", "Sounds\\LASER.WAV", "Sounds\\HONK.WAV", "Sounds\\ROOSTER.WAV",
                        "tglobe.env", "Backgrounds\\MyBrushBitmap.bmp", "Backgrounds\\MyBrushBitmap2.bmp"})
    EXPECT_TRUE(core::FileExists(Path(f))) << f;
  for (int type = 1; type <= 23; ++type)
    EXPECT_TRUE(core::FileExists(Path(QString("Backgrounds\\Type-%1.bmp").arg(type, 2, 10, QChar('0'))))) << type;
  for (const char* set : {"Seasons_Nature_02", "Seasons_Nature_03"})
    for (const char* m : {"January", "June", "December", "Template"})
      EXPECT_TRUE(core::FileExists(Path(QString("%1\\%2.jpg").arg(set, m)))) << set << m;
}

// The whole program folder of the build, once the factory has made its text files too: every
// file start-up checks, in the order it checks them.
TEST(FactoryProgramFolder, HoldsEveryCheckedFileAfterTheBuild) {
  const QString folder = QStringLiteral(ORLENDA_FACTORY_DIR) + '/';
  // A build whose factory wrote nothing is broken, not a reason to pass.
  ASSERT_TRUE(core::FileExists(folder + "LX600.INI")) << "the factory has not written " << folder.toStdString();
  const QStringList media = CheckedMediaFiles();
  QStringList all;
  all << media.mid(0, 9) << "Data\\QUOTES.DAT" << media.mid(9, 25);
#ifdef ORLENDA_EXPECT_ASTROLIB
  all << "KELMIRA_32B.DLL";
#endif
  for (const char* ini : {"LX600.INI", "LX2002.INI", "LX2003.INI", "VE2004.INI", "LX2005.INI", "LX2006.INI",
                          "LX2003UP.INI", "Data\\SCHEMES.INI", "CONTRAST.INI", "LXCLOCK.INI", "ruve2007.ini",
                          "OLDNEWS7.INI", "TIMEMEMO.INI", "TIMESERVER.TXT"})
    all << ini;
  all << media.mid(34);
  all << "Data\\TimeZones.TXT" << "Data\\Memorised Locations.TXT";
  for (const char* region : {"UK", "Europe", "North America", "South America", "Africa", "Middle East", "Asia",
                             "Australasia", "Caribbean", "User Defined"})
    all << QString("Data\\%1.TXT").arg(region);
  all << "Data\\Scheme601.TXT" << "DATA\\DIARY_2010.TXT";
  for (const QString& f : all) ASSERT_TRUE(core::FileExists(core::JoinPath(folder, f))) << "missing " << f.toStdString();
}

TEST_F(FactoryMediaTest, JpegsDecodeWithLibjpeg) {
  const QStringList jpegs = Files({"*.jpg", "*.JPG"});
  ASSERT_EQ(jpegs.size(), 39 + 7);  // 3 sets of 12 months and a template, 7 page pictures
  for (const QString& path : jpegs) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QImage img;
    QString error;
    ASSERT_TRUE(factory::media::DecodeJpeg(f.readAll(), img, error)) << path.toStdString() << error.toStdString();
    EXPECT_GE(img.width(), 400) << path.toStdString();
    EXPECT_GE(img.height(), 300) << path.toStdString();
  }
  // The About picture must cover the whole page it fades in on.
  QImage about;
  QString error;
  ASSERT_TRUE(factory::media::DecodeJpeg(Bytes("Backgrounds\\LX 2001 About.JPG"), about, error));
  EXPECT_GE(about.width(), 576);
  EXPECT_GE(about.height(), 454);
}

TEST_F(FactoryMediaTest, BrokenJpegIsReportedNotFatal) {
  QByteArray bytes = Bytes("Backgrounds\\Mars.JPG");
  QImage img;
  QString error;
  EXPECT_FALSE(factory::media::DecodeJpeg(bytes.left(2), img, error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(factory::media::DecodeJpeg(QByteArray("not a picture"), img, error));
}

TEST_F(FactoryMediaTest, BitmapsAre24BitUncompressed) {
  const QStringList bmps = Files({"*.bmp", "*.BMP"});
  ASSERT_EQ(bmps.size(), 4 + 8 + 4 + 20 + 23 + 2 + 2);
  for (const QString& path : bmps) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_GE(b.size(), 54);
    EXPECT_EQ(b.left(2), "BM") << path.toStdString();
    EXPECT_EQ(Le16(b, 28), 24) << path.toStdString();
    EXPECT_EQ(Le32(b, 30), 0u) << path.toStdString();
    EXPECT_EQ(Le32(b, 2), quint32(b.size())) << path.toStdString();
  }
}

// The live moon picture: a mask (black = dark) chooses per pixel between the lit and the
// unlit Moon, narrowed or widened by an ellipse, then turned; outside the disc everything
// has the rotation's fill colour.
QImage ComposeMoon(const QString& folder, bool waxing, int percent) {
  QImage lit(folder + "/Moons/Dark_Blue_Moon.bmp"), dark(folder + "/Moons/Dark_Blue_Moon_Dark.bmp");
  QImage mask(folder + (waxing ? "/Moons/Leftmoon.bmp" : "/Moons/Rightmoon.bmp"));
  mask = mask.convertToFormat(QImage::Format_RGB32);
  QPainter p(&mask);
  const QColor c = percent <= 50 ? Qt::black : Qt::white;
  p.setPen(c);
  p.setBrush(c);
  p.drawEllipse(QRect(QPoint(percent, 0), QPoint(103 - percent - 1, 102)));
  p.end();
  lit = lit.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < 102; ++y)
    for (int x = 0; x < 102; ++x)
      if ((mask.pixel(x, y) & 0xFFFFFF) == 0) lit.setPixel(x, y, dark.pixel(x, y));
  return lit;
}

double MeanBrightness(const QImage& img, int x0, int x1) {
  double sum = 0;
  int n = 0;
  for (int y = 30; y < 72; ++y)
    for (int x = x0; x < x1; ++x, ++n) sum += qGray(img.pixel(x, y));
  return sum / n;
}

TEST_F(FactoryMediaTest, MoonSpritesComposeIntoThePhases) {
  const QString folder = dir_->path();
  for (const char* name : {"Leftmoon", "Rightmoon", "Dark_Blue_Moon", "Dark_Blue_Moon_Dark"}) {
    const QImage img(folder + "/Moons/" + name + ".bmp");
    EXPECT_EQ(img.size(), QSize(103, 103)) << name;
  }
  const QImage lit(folder + "/Moons/Dark_Blue_Moon.bmp");
  for (QPoint corner : {QPoint(0, 0), QPoint(102, 0), QPoint(0, 102), QPoint(102, 102), QPoint(51, 102)})
    EXPECT_EQ(lit.pixel(corner) & 0xFFFFFF, 0x252563u) << corner.x() << "," << corner.y();
  EXPECT_GT(qGray(lit.pixel(51, 51)), 100);  // the full moon is bright in the middle

  // First quarter: lit on the right; last quarter: on the left; new moon dark all over.
  const QImage firstQuarter = ComposeMoon(folder, true, 50);
  EXPECT_GT(MeanBrightness(firstQuarter, 60, 95), 3 * MeanBrightness(firstQuarter, 8, 43));
  const QImage lastQuarter = ComposeMoon(folder, false, 50);
  EXPECT_GT(MeanBrightness(lastQuarter, 8, 43), 3 * MeanBrightness(lastQuarter, 60, 95));
  const QImage crescent = ComposeMoon(folder, true, 20), gibbous = ComposeMoon(folder, true, 80);
  EXPECT_LT(MeanBrightness(crescent, 8, 95), MeanBrightness(firstQuarter, 8, 95));
  EXPECT_GT(MeanBrightness(gibbous, 8, 95), MeanBrightness(firstQuarter, 8, 95));
  const QImage full = ComposeMoon(folder, true, 100), newMoon = ComposeMoon(folder, true, 0);
  EXPECT_GT(MeanBrightness(full, 8, 95), 4 * MeanBrightness(newMoon, 8, 95));
}

TEST_F(FactoryMediaTest, CategoryPicturesUsePureRedAsBackground) {
  const QStringList icons = Files({"?? - *.bmp"});
  ASSERT_EQ(icons.size(), 20);
  for (const QString& path : icons) {
    const QImage img(path);
    ASSERT_EQ(img.size(), QSize(15, 15)) << path.toStdString();  // fits a 17-pixel list row
    EXPECT_EQ(img.pixel(0, 0) & 0xFFFFFF, 0xFF0000u) << path.toStdString();
    int drawn = 0;
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 15; ++x) drawn += (img.pixel(x, y) & 0xFFFFFF) != 0xFF0000u;
    EXPECT_GT(drawn, 20) << path.toStdString();
  }
}

struct WavInfo {
  bool ok = false;
  int channels = 0, bits = 0, rate = 0;
  double seconds = 0;
};

WavInfo ParseWav(const QByteArray& b) {
  WavInfo w;
  if (b.size() < 44 || b.left(4) != "RIFF" || b.mid(8, 8) != "WAVEfmt " || Le16(b, 20) != 1) return w;
  w.channels = Le16(b, 22);
  w.rate = int(Le32(b, 24));
  w.bits = Le16(b, 34);
  if (b.mid(36, 4) != "data" || Le32(b, 40) + 44 != quint32(b.size()) || Le32(b, 4) + 8 != quint32(b.size())) return w;
  w.seconds = double(Le32(b, 40)) / (w.rate * w.channels * w.bits / 8);
  w.ok = true;
  return w;
}

TEST_F(FactoryMediaTest, SoundsArePcmWavesThatQtMultimediaDecodes) {
  const QStringList waves = Files({"*.WAV"});
  ASSERT_EQ(waves.size(), 13);
  for (const QString& path : waves) {
    const QByteArray bytes = Bytes("Sounds/" + QFileInfo(path).fileName());
    const WavInfo w = ParseWav(bytes);
    ASSERT_TRUE(w.ok) << path.toStdString();
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.rate, 22050);
    EXPECT_GT(w.seconds, 0.05) << path.toStdString();
    EXPECT_LT(w.seconds, 15.0) << path.toStdString();

    QAudioDecoder decoder;
    qint64 frames = 0;
    bool failed = false, done = false;
    QString why;
    QEventLoop loop;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] { frames += decoder.read().frameCount(); });
    QObject::connect(&decoder, &QAudioDecoder::finished, [&] { done = true; loop.quit(); });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), [&](QAudioDecoder::Error) {
      failed = true;
      why = decoder.errorString();
      loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    decoder.setSource(QUrl::fromLocalFile(path));
    decoder.start();
    if (!done && !failed) loop.exec();
    EXPECT_FALSE(failed) << path.toStdString() << ": " << why.toStdString();
    EXPECT_TRUE(done) << path.toStdString();
    EXPECT_NEAR(double(frames) / w.rate, w.seconds, 0.05) << path.toStdString();
  }
  // NULL.WAV stops the looping alarm by playing nothing audible.
  const QByteArray silent = Bytes("Sounds\\NULL.WAV");
  EXPECT_EQ(silent.mid(44).count('\0'), silent.size() - 44);
}

TEST_F(FactoryMediaTest, FontsLoadUnderTheirCheckedNames) {
  for (const char* f : {"FONTS\\LX5FONT.fon", "FONTS\\BROADWAY.TTF"}) {
    const int id = QFontDatabase::addApplicationFontFromData(Bytes(f));
    ASSERT_GE(id, 0) << f;
    EXPECT_FALSE(QFontDatabase::applicationFontFamilies(id).isEmpty()) << f;
    QFontDatabase::removeApplicationFont(id);
  }
  EXPECT_TRUE(Bytes("FONTS\\DejaVu licence.txt").contains("Bitstream"));
}

TEST_F(FactoryMediaTest, HelpHasATopicForEveryPageAndButton) {
  QStringList topics = {"HDK3B9ACA1A", "HDKEventEditor", "HDKReports", "HDKConversions", "index"};
  for (int t = 0x1D; t <= 0x2D; ++t) topics << QString("HDK3B9ACA%1").arg(t, 2, 16).toUpper();
  for (const QString& t : topics) {
    const QByteArray html = Bytes("Help\\LXMANUAL\\" + t + ".html");
    ASSERT_FALSE(html.isEmpty()) << t.toStdString();
    EXPECT_TRUE(html.contains("<h1>")) << t.toStdString();
  }
  for (const char* t : {"Help\\LX2003\\New7.html", "Help\\LX2003\\Bugs7.html", "Help\\FIN_CALC\\index.html"})
    EXPECT_FALSE(Bytes(t).isEmpty()) << t;
  // The contents page links every topic of its manual.
  const QByteArray index = Bytes("Help\\LXMANUAL\\index.html");
  for (const QString& t : topics) {
    if (t == "index") continue;
    EXPECT_TRUE(index.contains((t + ".html").toUtf8())) << t.toStdString();
  }
}

// Reads a layer file: its header values, and checks that each object has the points it says.
struct Layer {
  QString kind;
  int objects = 0, declared = 0;
  QSet<int> presenters;
  bool wellFormed = false;
};

Layer ReadLayer(const QByteArray& bytes) {
  Layer layer;
  const QStringList lines = QString::fromUtf8(bytes).split('\n');
  if (lines.value(0) != "ORLENDA LAYER 1") return layer;
  int i = 1;
  for (; i < lines.size() && !lines[i].startsWith("O "); ++i) {
    if (lines[i].startsWith("KIND ")) layer.kind = lines[i].mid(5);
    if (lines[i].startsWith("OBJECTS ")) layer.declared = lines[i].mid(8).toInt();
  }
  while (i < lines.size() && lines[i].startsWith("O ")) {
    const QStringList head = lines[i].split(' ');
    const int points = head.value(3).toInt();
    if (points < 1 || head.value(1).toInt() != layer.objects + 1) return layer;
    layer.presenters.insert(head.value(2).toInt());
    for (int k = 1; k <= points; ++k) {
      const QStringList ll = lines.value(i + k).split(' ');
      bool a = false, b = false;
      const double lat = ll.value(0).toDouble(&a), lon = ll.value(1).toDouble(&b);
      if (ll.size() != 2 || !a || !b || std::abs(lat) > 90 || std::abs(lon) > 180) return layer;
    }
    i += points + 1;
    ++layer.objects;
  }
  layer.wellFormed = lines.value(i) == "END" && layer.objects == layer.declared;
  return layer;
}

TEST_F(FactoryMediaTest, LayersAndEnvironmentAgree) {
  QSet<int> defined;
  QXmlStreamReader xml(Bytes("tglobe.env"));
  ASSERT_TRUE(xml.readNextStartElement());
  EXPECT_EQ(xml.name(), QLatin1String("TGlobe"));
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Presenter"))
      defined.insert(xml.attributes().value("id").toInt());
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_TRUE(defined.contains(99));  // the point presenter of the mark

  const struct {
    const char* file;
    const char* kind;
    int atLeast;
  } layers[] = {{"TGWorld_Green", "POLYGON", 200},   {"TGStates_Green", "POLYLINE", 500},
                {"TGCities_80G", "POINT", 50},        {"Statecap_Black_72", "POINT", 45},
                {"Other_Capitals76", "POINT", 190},   {"Other_Cities64", "POINT", 100},
                {"Australasia5", "POINT", 8},         {"Can_Caps3", "POINT", 10},
                {"Mx_Caps4", "POINT", 25}};
  for (const auto& l : layers) {
    const Layer layer = ReadLayer(Bytes(QString("Data\\%1.lyr").arg(l.file)));
    EXPECT_TRUE(layer.wellFormed) << l.file;
    EXPECT_EQ(layer.kind, l.kind) << l.file;
    EXPECT_GE(layer.objects, l.atLeast) << l.file;
    for (int p : layer.presenters) EXPECT_TRUE(defined.contains(p)) << l.file << " presenter " << p;
  }
}

}  // namespace
