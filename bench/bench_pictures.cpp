// Start-up's pictures: every required picture checked and loaded, the user's three page
// pictures with their brightness pictures, the month picture, the catalog template and the
// About picture, as start-up loads them. Uses the build's program folder when it holds the
// pictures, otherwise a temporary one with pictures of typical sizes.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "BenchPlatform.h"
#include "core/Jpeg.h"
#include "core/ProgramPaths.h"
#include "shell/Brightness.h"
#include "shell/StartupFiles.h"
#include "shell/TForm1.h"
#include "OffscreenMain.h"
#include "support/ManyScanJpeg.h"

namespace {

constexpr int kTheme = 1;
constexpr int kMonth = 3;

bool IsPicture(const QString& name) {
  const QString lower = name.toLower();
  return lower.endsWith(QStringLiteral(".bmp")) || lower.endsWith(QStringLiteral(".jpg"));
}

// Every picture start-up loads, relative to the program folder.
QStringList StartupPictureFiles() {
  QStringList files;
  for (const QString& file : shell::RequiredFileManifest())
    if (IsPicture(file)) files.append(file);
  files << shell::MoonPhaseFallBackFile() << shell::AstronomyFallBackFile() << shell::EventsFallBackFile();
  files += shell::ThemeFiles(kTheme);
  return files;
}

// A picture with gradients and fine detail, so that decoding costs what a photograph costs.
QImage Drawn(QSize size, int seed) {
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient g(0, 0, size.width(), size.height());
  g.setColorAt(0, QColor::fromHsv((seed * 37) % 360, 160, 220));
  g.setColorAt(1, QColor::fromHsv((seed * 37 + 150) % 360, 200, 90));
  p.fillRect(image.rect(), g);
  for (int i = 0; i < size.width() * size.height() / 400; ++i) {
    p.setPen(QColor::fromHsv((i * 53 + seed) % 360, 120, 255));
    p.drawEllipse((i * 97) % size.width(), (i * 61) % size.height(), 3 + i % 17, 3 + i % 11);
  }
  return image;
}

QSize TypicalSize(const QString& file) {
  const QString lower = file.toLower();
  if (lower.contains(u"newworldzone")) return {1200, 600};
  if (lower.contains(u"about")) return {576, 454};
  if (lower.startsWith(u"moons")) return {103, 103};
  if (lower.contains(u"moon") && lower.endsWith(u".bmp")) return {260, 288};
  if (lower.contains(u"3.bmp") || lower.contains(u" - ")) return {32, 32};
  if (lower.contains(u"type-")) return {150, 200};
  return {560, 300};  // page pictures, month pictures, templates
}

struct Folder {
  QTemporaryDir temp;
  QString path;
};

Folder& ProgramFolder() {
  static Folder folder = [] {
    Folder f;
    QString build = QStringLiteral(ORLENDA_FACTORY_DIR);
    if (!build.endsWith(u'/')) build += u'/';
    bool complete = true;
    for (const QString& file : StartupPictureFiles()) complete = complete && core::FileExists(core::JoinPath(build, file));
    if (complete) {
      f.path = build;
      return f;
    }
    f.path = f.temp.path() + u'/';
    int seed = 0;
    for (const QString& file : StartupPictureFiles()) {
      QString path = f.path + file;
      path.replace(u'\\', u'/');
      QDir().mkpath(QFileInfo(path).path());
      const QImage image = Drawn(TypicalSize(file), ++seed);
      const bool written = file.toLower().endsWith(u".jpg") ? core::SaveJpeg(image, path, 85) : image.save(path, "BMP");
      if (!written) qFatal("the benchmark's pictures cannot be written to %s", qPrintable(path));
    }
    return f;
  }();
  return folder;
}

void BM_LoadStartupPictures(benchmark::State& state) {
  BenchPlatform platform;
  TForm1 form(platform.services);
  form.ProgramFolder = ProgramFolder().path;
  TForm1::MonthPictureChoice choice;
  choice.wallpaperTheme = kTheme;
  for (auto _ : state) {
    QString moon = core::JoinPath(form.ProgramFolder, shell::MoonPhaseFallBackFile());
    QString astronomy = core::JoinPath(form.ProgramFolder, shell::AstronomyFallBackFile());
    QString events = core::JoinPath(form.ProgramFolder, shell::EventsFallBackFile());
    form.LoadCategoryAndMoonPictures();
    form.LoadZoneMapPicture();
    form.LoadSecondPictures();
    form.LoadUserPictures(moon, astronomy, events, kMonth, choice);
    benchmark::DoNotOptimize(form.Pictures.MonthPictureJpeg.constBits());
  }
}
BENCHMARK(BM_LoadStartupPictures)->Unit(benchmark::kMillisecond);

// One slider step on a page picture: the rebuild the user waits for while dragging.
void BM_BrightenPagePicture(benchmark::State& state) {
  const QImage source = shell::BrightnessSource(Drawn({560, 300}, 7));
  int offset = -100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(shell::BrightenedPicture(source, offset).constBits());
    offset = offset >= 100 ? -100 : offset + 1;
  }
}
BENCHMARK(BM_BrightenPagePicture)->Unit(benchmark::kMicrosecond);

// A crafted progressive picture of twenty thousand scans (the shape of one that took minutes
// to decode): refused after its first hundred scans, well within a second.
void BM_RefuseManyScanJpeg(benchmark::State& state) {
  const QByteArray data = testsupport::ManyScanJpeg(2560, 1600, 20000);
  state.counters["file KB"] = double(data.size()) / 1024;
  for (auto _ : state) {
    QImage image;
    if (core::DecodeJpeg(data, image)) state.SkipWithError("the picture was not refused");
    benchmark::DoNotOptimize(image);
  }
}
BENCHMARK(BM_RefuseManyScanJpeg)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
