// The page display list: what the canvas records, font heights in page units, the brush rules
// for texts, and where a replayed page lands in pixels.
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <gtest/gtest.h>

#include "PrintingTestSupport.h"
#include "printing/PageCanvas.h"
#include "printing/PageReplay.h"
#include "printing/TextMeasurer.h"

using namespace printing;

namespace {

struct FontCase {
  int points;
  int resolution;
  int height;
};

TEST(PageCanvas, PointSizesBecomeHeightsAtTheFontResolution) {
  // 12 pt is 5.0 mm at 300 and 6.0 mm at 360; halves round away from zero.
  const FontCase cases[] = {{12, 300, 50}, {12, 360, 60}, {24, 300, 100}, {9, 300, 38}, {10, 96, 13}, {5, 360, 25}};
  for (const FontCase& c : cases) {
    PageFont font;
    font.PixelsPerInch = c.resolution;
    font.SetSize(c.points);
    EXPECT_EQ(font.Height, c.height) << c.points << " pt at " << c.resolution;
    EXPECT_EQ(font.Size(), c.points);
  }
}

TEST(PageCanvas, ASizeSetBeforeTheResolutionKeepsTheOldResolution) {
  PageRecord page;
  printingtest::FixedMeasurer measurer;
  PageCanvas canvas(page, measurer);
  canvas.Font.PixelsPerInch = 600;
  canvas.Font.SetSize(12);
  canvas.Font.PixelsPerInch = 300;
  EXPECT_EQ(canvas.Font.Height, 100);  // 12 pt at 600, not the 50 of 300
  canvas.Font.SetSize(12);
  EXPECT_EQ(canvas.Font.Height, 50);
}

TEST(PageCanvas, RecordsTextsLinesAndShapesInPageUnits) {
  PageRecord page;
  printingtest::FixedMeasurer measurer;
  PageCanvas canvas(page, measurer);
  canvas.Font.PixelsPerInch = 300;
  canvas.Font.SetSize(12);
  canvas.Font.Color = kNavy;
  canvas.TextOut(75, -75, QStringLiteral("2008"));
  canvas.Pen.Width = 3;
  canvas.MoveTo(75, -200);
  canvas.LineTo(1980, -200);
  canvas.LineTo(1980, -900);
  canvas.Font.Color = kRed;
  canvas.TextOut(75, -300, QStringLiteral("6"));

  ASSERT_EQ(page.Ops.size(), 4u);
  const PageOp* year = page.FindText(QStringLiteral("2008"));
  ASSERT_NE(year, nullptr);
  EXPECT_EQ(QPoint(year->X1, year->Y1), QPoint(75, -75));
  EXPECT_EQ(page.Fonts[year->Font].Height, 50);
  EXPECT_EQ(page.Fonts[year->Font].Color, kNavy);
  const auto lines = page.OpsOf(OpKind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(QLine(lines[1]->X1, lines[1]->Y1, lines[1]->X2, lines[1]->Y2), QLine(1980, -200, 1980, -900));
  EXPECT_EQ(lines[1]->Pen.Width, 3);
  // Two colours of one face: two fonts, each kept once.
  EXPECT_EQ(page.Fonts.size(), 2u);
  EXPECT_EQ(canvas.TextWidth(QStringLiteral("2008")), 100);
}

TEST(PageCanvas, TextsAreOpaqueOnlyOnceABrushColourIsSet) {
  PageRecord page;
  printingtest::FixedMeasurer measurer;
  PageCanvas canvas(page, measurer);
  canvas.TextOut(0, 0, QStringLiteral("clear"));
  canvas.SetBrushColor(kSilver);
  canvas.TextOut(0, -100, QStringLiteral("opaque"));
  canvas.SetBrushClear();
  canvas.TextOut(0, -200, QStringLiteral("clear again"));
  EXPECT_EQ(page.FindText(QStringLiteral("clear"))->Brush.Style, TBrushStyle::bsClear);
  EXPECT_EQ(page.FindText(QStringLiteral("opaque"))->Brush.Style, TBrushStyle::bsSolid);
  EXPECT_EQ(page.FindText(QStringLiteral("opaque"))->Brush.Color, kSilver);
  EXPECT_EQ(page.FindText(QStringLiteral("clear again"))->Brush.Style, TBrushStyle::bsClear);
}

TEST(PageCanvas, ATextTooWideOrTooTallForItsRoomIsPrintedWholeAndSmallerOnItsBaseline) {
  // n characters are n x height / 2 wide; the ink of a line is as high as the font.
  struct InkMeasurer final : TextMeasurer {
    int TextWidth(const PageFont& font, const QString& text) const override { return fixed.TextWidth(font, text); }
    int TextHeight(const PageFont& font) const override { return fixed.TextHeight(font); }
    double Ascent(const PageFont& font) const override { return fixed.Ascent(font); }
    double InkHeight(const PageFont& font) const override { return font.Height; }
    printingtest::FixedMeasurer fixed;
  };
  PageRecord page;
  InkMeasurer measurer;
  PageCanvas canvas(page, measurer);
  canvas.Font.Height = 40;
  canvas.TextOutWithin(100, -100, QStringLiteral("fits"), 80);  // 80 wide
  canvas.TextOutWithin(100, -200, QStringLiteral("British Summer Time Begins"), 300);
  const PageOp* fits = page.FindText(QStringLiteral("fits"));
  ASSERT_NE(fits, nullptr);
  EXPECT_EQ(QPoint(fits->X1, fits->Y1), QPoint(100, -100));
  EXPECT_EQ(page.Fonts[fits->Font].Height, 40);
  const PageOp* shrunk = page.FindText(QStringLiteral("British Summer Time Begins"));
  ASSERT_NE(shrunk, nullptr);
  const int height = page.Fonts[shrunk->Font].Height;
  EXPECT_EQ(height, 23);  // the largest height whose 26 characters fit 300
  EXPECT_EQ(shrunk->X1, 100);
  // The baseline (the ascent, the height in this measurer, below the top) stays where it was.
  EXPECT_EQ(shrunk->Y1 - height, -200 - 40);
  EXPECT_EQ(canvas.Font.Height, 40);  // the font is left as it was

  // Rows 30 apart leave room for ink 29 high (the height, in this measurer): the text is made
  // smaller on its baseline, and so is the font made to fit.
  canvas.TextOutWithin(100, -300, QStringLiteral("(31)"), 1000, 30);
  const PageOp* row = page.FindText(QStringLiteral("(31)"));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(page.Fonts[row->Font].Height, 29);
  EXPECT_EQ(row->Y1 - 29, -300 - 40);
  canvas.TextOutWithin(100, -400, QStringLiteral("(32)"), 1000, 41);  // room enough
  EXPECT_EQ(page.Fonts[page.FindText(QStringLiteral("(32)"))->Font].Height, 40);
  canvas.FitFontToPitch(30);
  EXPECT_EQ(canvas.Font.Height, 29);
  canvas.FitFontToPitch(60);
  EXPECT_EQ(canvas.Font.Height, 29);  // never made larger
}

TEST(PrintFonts, ArialAndAFontTheComputerLacksAreDrawnWithTheirMetricTwin) {
  // The pages are laid out for Arial: whether or not Arial is installed, its texts measure as
  // Liberation Sans, its metric twin; so does a font the computer does not have.
  const FontTextMeasurer measurer;
  const QString text = QStringLiteral("WeTh 3:20 pm T: 06:15 14:56 100% Thursday");
  for (const bool bold : {false, true}) {
    PageFont twin;
    twin.Name = QStringLiteral("Liberation Sans");
    twin.Height = 100;
    twin.Bold = bold;
    for (const char* name : {"Arial", "No Such Font Anywhere", "arial"}) {
      PageFont font = twin;
      font.Name = QString::fromLatin1(name);
      EXPECT_EQ(measurer.TextWidth(font, text), measurer.TextWidth(twin, text)) << name;
    }
  }
  for (const auto& [name, family] : {std::pair{"No Such Font Anywhere", "Liberation Sans"},
                                     std::pair{"Times New Roman", "Liberation Serif"},
                                     std::pair{"Courier New", "Liberation Mono"}}) {
    PageFont font;
    font.Name = QString::fromLatin1(name);
    font.Height = 50;
    const QString drawn = QFontInfo(QFontOf(font)).family();
    EXPECT_TRUE(drawn == QString::fromLatin1(name) || drawn == QString::fromLatin1(family)) << name << ": " << drawn.toStdString();
  }
  // The ink of a line (parentheses to descenders) is less than its character cell, and more
  // than the digits alone.
  PageFont sans;
  sans.Name = QStringLiteral("Arial");
  sans.Height = 100;
  EXPECT_GT(measurer.InkHeight(sans), 90);
  EXPECT_LT(measurer.InkHeight(sans), measurer.TextHeight(sans));
  // A font the computer has is used as it is.
  EXPECT_EQ(PrintFamily(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
}

// The families are looked up once, and again when the program's fonts change: a name missing at
// first is drawn in its own face once the program adds it, and in the twin once it is gone.
TEST(PrintFonts, AFontAddedOrRemovedChangesTheFamilyDrawn) {
  const QString name = QStringLiteral("Orlenda Test Face");
  EXPECT_EQ(PrintFamily(name), QStringLiteral("Liberation Sans"));
  QFile file(QStringLiteral(ORLENDA_TEST_DATA_DIR "/test_face.ttf"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
  ASSERT_GE(id, 0);
  EXPECT_EQ(PrintFamily(name), name);
  QFontDatabase::removeApplicationFont(id);
  EXPECT_EQ(PrintFamily(name), QStringLiteral("Liberation Sans"));
}

// A page replayed at 254 pixels per inch: one pixel per page unit, so page (x, y) is pixel
// (x, -y).
QImage ReplayAtOnePixelPerUnit(const PageRecord& page, QSize size = QSize(400, 400)) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  ReplayPage(painter, page, PagePlacement{0, 0, 1, 1});
  return image;
}

TEST(PageReplay, ShapesLandWhereThePageSaysWithYGoingUp) {
  PageRecord page;
  printingtest::FixedMeasurer measurer;
  PageCanvas canvas(page, measurer);
  canvas.SetBrushColor(kRed);
  canvas.FillRect(100, -50, 200, -150);
  canvas.SetBrushClear();
  canvas.Pen.Color = kNavy;
  canvas.MoveTo(10, -300);
  canvas.LineTo(390, -300);
  const QImage image = ReplayAtOnePixelPerUnit(page);
  EXPECT_EQ(image.pixel(150, 100), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(150, 30), qRgb(255, 255, 255));  // above the rectangle
  EXPECT_EQ(image.pixel(200, 300), qRgb(0, 0, 128));
}

TEST(PageReplay, TextHangsBelowItsTopLeftCorner) {
  PageRecord page;
  printingtest::FixedMeasurer measurer;
  PageCanvas canvas(page, measurer);
  canvas.Font.PixelsPerInch = 300;
  canvas.Font.SetSize(24);  // 100 units high
  canvas.TextOut(50, -100, QStringLiteral("HH"));
  const QImage image = ReplayAtOnePixelPerUnit(page);
  const auto inkInRows = [&](int from, int to) {
    for (int y = from; y < to; ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
  };
  EXPECT_FALSE(inkInRows(0, 100));   // nothing above the text's top
  EXPECT_TRUE(inkInRows(100, 200));  // the capitals within the cell below it
  EXPECT_FALSE(inkInRows(220, 400));
}

TEST(PageReplay, AMissingPatternPicturePaintsSolid) {
  PageRecord page;
  printingtest::FixedMeasurer measurer;
  PageCanvas canvas(page, measurer);
  canvas.Brush.Color = kBlack;
  canvas.SetBrushPattern(QImage());  // the picture file could not be read
  canvas.FillRect(0, 0, 100, -100);
  QImage pattern(2, 2, QImage::Format_RGB32);
  pattern.fill(Qt::white);
  pattern.setPixel(0, 0, qRgb(0, 0, 255));
  canvas.SetBrushPattern(pattern);
  canvas.FillRect(200, 0, 300, -100);

  EXPECT_EQ(page.Ops[0].Brush.Style, TBrushStyle::bsSolid);
  const QImage image = ReplayAtOnePixelPerUnit(page);
  EXPECT_EQ(image.pixel(50, 50), qRgb(0, 0, 0));
  // The pattern tiles at one pixel per unit.
  EXPECT_EQ(image.pixel(250, 50), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(251, 50), qRgb(255, 255, 255));
}

TEST(PageReplay, PicturesDrawUnscaledAtOnePixelPerUnitOrStretched) {
  PageRecord page;
  printingtest::FixedMeasurer measurer;
  PageCanvas canvas(page, measurer);
  QImage icon(32, 32, QImage::Format_RGB32);
  icon.fill(qRgb(0, 128, 0));
  canvas.Draw(10, -10, icon);
  canvas.StretchDraw(100, -100, 300, -150, icon);
  canvas.StretchDraw(0, 0, 10, 10, QImage());  // nothing to draw: nothing recorded
  ASSERT_EQ(page.Ops.size(), 2u);
  EXPECT_EQ(QPoint(page.Ops[0].X2, page.Ops[0].Y2), QPoint(42, -42));
  const QImage image = ReplayAtOnePixelPerUnit(page);
  EXPECT_EQ(image.pixel(40, 40), qRgb(0, 128, 0));
  EXPECT_EQ(image.pixel(45, 45), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(290, 140), qRgb(0, 128, 0));
}

}  // namespace
