#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/Jpeg.h"
#include "support/LibjpegWriter.h"
#include "support/ManyScanJpeg.h"

namespace {

// A picture with a flat colour in each quarter, so that JPEG's losses stay small.
QImage Quarters(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool right = x >= width / 2, bottom = y >= height / 2;
      image.setPixel(x, y, !right && !bottom ? qRgb(200, 30, 30)
                           : right && !bottom ? qRgb(30, 200, 30)
                           : !right           ? qRgb(30, 30, 200)
                                              : qRgb(240, 240, 240));
    }
  return image;
}

void ExpectNear(QRgb actual, QRgb expected, int tolerance) {
  EXPECT_NEAR(qRed(actual), qRed(expected), tolerance);
  EXPECT_NEAR(qGreen(actual), qGreen(expected), tolerance);
  EXPECT_NEAR(qBlue(actual), qBlue(expected), tolerance);
}

QByteArray Encoded(const QImage& image) {
  QByteArray data;
  EXPECT_TRUE(core::EncodeJpeg(image, 90, data));
  return data;
}

class JpegTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir.path() + u'/' + name; }
  QTemporaryDir dir;
};

TEST_F(JpegTest, SavedPictureLoadsBackAs24BitWithItsColours) {
  const QString path = Path(QStringLiteral("Backgrounds/Seashore.JPG"));
  QDir().mkpath(dir.path() + QStringLiteral("/Backgrounds"));
  QString error;
  ASSERT_TRUE(core::SaveJpeg(Quarters(64, 48), path, 90, &error)) << error.toStdString();

  QImage loaded;
  // Found as the program spells it: other letter case, Windows separators.
  ASSERT_TRUE(core::LoadJpeg(dir.path() + QStringLiteral("\\BACKGROUNDS\\seashore.jpg"), loaded, &error))
      << error.toStdString();
  EXPECT_EQ(loaded.size(), QSize(64, 48));
  EXPECT_EQ(loaded.format(), QImage::Format_RGB888);
  ExpectNear(loaded.pixel(8, 8), qRgb(200, 30, 30), 6);
  ExpectNear(loaded.pixel(56, 8), qRgb(30, 200, 30), 6);
  ExpectNear(loaded.pixel(8, 40), qRgb(30, 30, 200), 6);
  ExpectNear(loaded.pixel(56, 40), qRgb(240, 240, 240), 6);
  // A 32-bit picture goes to the encoder as it is and makes the file its 24-bit copy makes.
  EXPECT_EQ(Encoded(Quarters(64, 48)), Encoded(Quarters(64, 48).convertToFormat(QImage::Format_RGB888)));
}

TEST_F(JpegTest, GreyPictureLoadsAsRgb) {
  QImage grey(16, 16, QImage::Format_Grayscale8);
  grey.fill(77);
  QImage loaded;
  ASSERT_TRUE(core::DecodeJpeg(Encoded(grey), loaded));
  EXPECT_EQ(loaded.format(), QImage::Format_RGB888);
  ExpectNear(loaded.pixel(5, 5), qRgb(77, 77, 77), 2);
}

// libjpeg itself writes a CMYK file the way print programs do (with the Adobe marker,
// inverted), which must come out in its RGB colours.
TEST_F(JpegTest, CmykPictureIsConvertedToRgb) {
  // Red, written as inverted CMYK: no cyan, full magenta and yellow, no black.
  QImage red(16, 16, QImage::Format_RGB888);
  red.fill(Qt::red);
  const QByteArray data = testsupport::LibjpegEncode(red, JCS_CMYK, false, 95);

  QImage loaded;
  ASSERT_TRUE(core::DecodeJpeg(data, loaded));
  ExpectNear(loaded.pixel(8, 8), qRgb(255, 0, 0), 4);
}

TEST_F(JpegTest, DamagedFilesFailWithAReasonAndNeverEndTheProgram) {
  const QByteArray good = Encoded(Quarters(32, 32));
  // The frame header's height and width (big-endian, after the SOF0 marker, length and
  // precision) claim 60000 x 60000 pixels.
  QByteArray huge = good;
  const qsizetype sof = huge.indexOf("\xFF\xC0");
  ASSERT_GT(sof, 0);
  huge[sof + 5] = char(0xEA);
  huge[sof + 6] = char(0x60);
  huge[sof + 7] = char(0xEA);
  huge[sof + 8] = char(0x60);

  const struct {
    const char* what;
    QByteArray data;
  } cases[] = {
      {"empty", QByteArray()},
      {"not a JPEG", QByteArray("BM this is no picture at all")},
      {"start marker and noise", QByteArray("\xFF\xD8\xFF\x00\x13\x37garbage", 14)},
      {"cut inside the headers", good.left(120)},
      {"size of gigabytes", huge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QImage image(4, 4, QImage::Format_RGB888);
    QString error;
    EXPECT_FALSE(core::DecodeJpeg(c.data, image, &error));
    EXPECT_TRUE(image.isNull());
    EXPECT_FALSE(error.isEmpty());
    // The header alone already refuses them (start-up checks pictures it decodes later so).
    QSize size(4, 4);
    error.clear();
    EXPECT_FALSE(core::JpegSize(c.data, size, &error));
    EXPECT_FALSE(size.isValid());
    EXPECT_FALSE(error.isEmpty());
  }
  QSize size;
  ASSERT_TRUE(core::JpegSize(Encoded(Quarters(40, 24)), size));
  EXPECT_EQ(size, QSize(40, 24));

  QImage image;
  QString error;
  EXPECT_FALSE(core::LoadJpeg(Path(QStringLiteral("missing.jpg")), image, &error));
  EXPECT_FALSE(error.isEmpty());
}

// Every scan of a progressive picture makes the decoder pass over the whole picture again: a
// picture of a few kilobytes could keep the window busy for minutes. A progressive picture
// needs about ten scans; one of more than kMaxJpegScans is refused.
TEST_F(JpegTest, PicturesOfTooManyScansAreRefused) {
  for (int scans : {10, core::kMaxJpegScans, core::kMaxJpegScans + 1, 20000}) {
    SCOPED_TRACE(scans);
    QImage image;
    QString error;
    const bool read = core::DecodeJpeg(testsupport::ManyScanJpeg(64, 48, scans), image, &error);
    ASSERT_EQ(read, scans <= core::kMaxJpegScans) << error.toStdString();
    if (read) {
      EXPECT_EQ(image.size(), QSize(64, 48));
      ExpectNear(image.pixel(30, 20), qRgb(128, 128, 128), 2);
    } else {
      EXPECT_TRUE(image.isNull());
      EXPECT_EQ(error, "The picture has too many scans.");
    }
  }
}

// The largest picture a page can show is a screen of 7680 by 4320; a header that claims
// more is refused before anything is allocated.
TEST_F(JpegTest, PicturesLargerThanAScreenAreRefused) {
  EXPECT_EQ(core::kMaxJpegPixels, 7680 * 4320);
  const QByteArray good = Encoded(Quarters(16, 16));
  const qsizetype sof = good.indexOf("\xFF\xC0");
  ASSERT_GT(sof, 0);
  const auto claiming = [&](int width, int height) {
    QByteArray data = good;
    data[sof + 5] = char(height >> 8);
    data[sof + 6] = char(height & 255);
    data[sof + 7] = char(width >> 8);
    data[sof + 8] = char(width & 255);
    return data;
  };
  QImage image;
  QString error;
  EXPECT_FALSE(core::DecodeJpeg(claiming(10000, 10000), image, &error));
  EXPECT_EQ(error, "The picture is too large.");
  EXPECT_FALSE(core::DecodeJpeg(claiming(7681, 4320), image, &error));
  EXPECT_TRUE(image.isNull());
}

TEST_F(JpegTest, PictureCutShortInItsDataShowsWhatWasRead) {
  QImage noisy = Quarters(256, 256);
  for (int y = 128; y < 256; ++y)
    for (int x = 0; x < 256; ++x) noisy.setPixel(x, y, qRgb((x * 37) & 255, (y * 91) & 255, (x * y) & 255));
  const QByteArray good = Encoded(noisy);
  QImage image;
  QString error;
  ASSERT_TRUE(core::DecodeJpeg(good.left(good.size() * 2 / 3), image, &error)) << error.toStdString();
  EXPECT_EQ(image.size(), QSize(256, 256));
  ExpectNear(image.pixel(8, 8), qRgb(200, 30, 30), 6);
}

TEST_F(JpegTest, FailedSaveKeepsTheOldFile) {
  const QString path = Path(QStringLiteral("snapshot.jpg"));
  ASSERT_TRUE(core::SaveJpeg(Quarters(8, 8), path, 80));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray before = f.readAll();
  f.close();

  QString error;
  EXPECT_FALSE(core::SaveJpeg(QImage(), path, 80, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(core::SaveJpeg(Quarters(8, 8), Path(QStringLiteral("no such folder/x.jpg")), 80, &error));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);
}

}  // namespace
