// The picture of the Moon as it is lit now, composed from small drawn sprites and compared with
// reference pictures that were drawn once and looked at (data/moon/*.png).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cmath>

#include "TestMoonSprites.h"
#include "skytexts/MoonTexts.h"

namespace {

using skytexts::TMoonSprites;
using skytexts::UpdateMoonImage;

using skytest::kLit;
using skytest::kLitCrater;
using skytest::kUnlit;

TMoonSprites Sprites() { return skytest::MoonSprites(); }

struct PictureCase {
  const char* file;
  bool waxing;
  double percent;
  double tilt;
};
const PictureCase kPictures[] = {
    {"moon_000.png", true, 0, 0},    {"moon_050_waxing.png", true, 50, 0},   {"moon_050_waning.png", false, 50, 0},
    {"moon_100.png", false, 100, 0}, {"moon_025_tilt_30.png", true, 25, 30},
};

QString ReferencePath(const char* file) { return QStringLiteral(ORLENDA_TEST_DATA_DIR "/moon/") + QLatin1String(file); }

TEST(MoonPicture, MatchesTheReferencePictures) {
  const TMoonSprites sprites = Sprites();
  for (const PictureCase& c : kPictures) {
    const QImage picture = UpdateMoonImage(sprites, c.waxing, c.percent, c.tilt);
    EXPECT_EQ(picture.size(), QSize(103, 103));
    EXPECT_EQ(picture.format(), QImage::Format_RGB888);
    const QImage reference = QImage(ReferencePath(c.file)).convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(reference.isNull()) << c.file;
    EXPECT_TRUE(picture == reference) << c.file;
  }
}

TEST(MoonPicture, TheLitEdgeAndTheSky) {
  const TMoonSprites sprites = Sprites();
  auto at = [](const QImage& img, int x, int y) { return img.pixelColor(x, y); };
  // Half lit and waxing: the dark half and a strip three pixels wide (columns 50 to 52).
  QImage half = UpdateMoonImage(sprites, true, 50, 0);
  EXPECT_EQ(at(half, 52, 51), kUnlit);
  EXPECT_EQ(at(half, 53, 51), kLit);
  EXPECT_EQ(at(half, 20, 60), kUnlit);
  // Waning: the strip is dark on the lit left of the mask, the right is dark.
  half = UpdateMoonImage(sprites, false, 50, 0);
  EXPECT_EQ(at(half, 49, 51), kLit);
  EXPECT_EQ(at(half, 50, 51), kUnlit);
  EXPECT_EQ(at(half, 80, 60), kUnlit);
  // New and full.
  EXPECT_EQ(at(UpdateMoonImage(sprites, true, 0, 0), 80, 51), kUnlit);
  EXPECT_EQ(at(UpdateMoonImage(sprites, true, 100, 0), 20, 51), kLit);
  // The corners are sky whatever the turn; a turn by half a circle puts the crater low right.
  const QImage turned = UpdateMoonImage(sprites, true, 100, 180);
  EXPECT_EQ(at(turned, 0, 0), QColor(37, 37, 99));
  EXPECT_EQ(at(turned, 102, 102), QColor(37, 37, 99));
  EXPECT_EQ(at(turned, 102 - 34, 102 - 28), kLitCrater);
  EXPECT_EQ(at(turned, 34, 28), kLit);
}

TEST(MoonPicture, NotANumberDrawsANewMoonUnturned) {
  const TMoonSprites sprites = Sprites();
  EXPECT_TRUE(UpdateMoonImage(sprites, true, std::nan(""), std::nan("")) == UpdateMoonImage(sprites, true, 0, 0));
}

// Writes the reference pictures again; run it by hand with --gtest_also_run_disabled_tests
// and look at every picture before committing it.
TEST(MoonPicture, DISABLED_WriteReferencePictures) {
  QDir().mkpath(QStringLiteral(ORLENDA_TEST_DATA_DIR "/moon"));
  const TMoonSprites sprites = Sprites();
  for (const PictureCase& c : kPictures)
    ASSERT_TRUE(UpdateMoonImage(sprites, c.waxing, c.percent, c.tilt).save(ReferencePath(c.file)));
}

}  // namespace
