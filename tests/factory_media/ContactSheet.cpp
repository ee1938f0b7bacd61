// Not a test: draws every generated picture onto one sheet for a person to look at.
//   test_factory_media --gtest_also_run_disabled_tests --gtest_filter=*ContactSheet*
// writes $ORLENDA_CONTACT_SHEET (default /tmp/contact.png); $ORLENDA_SHEET_FILTER keeps
// only the pictures whose path contains it, $ORLENDA_SHEET_BOX and $ORLENDA_SHEET_COLS set
// the cell size and the columns, and $ORLENDA_MEDIA_FOLDER keeps the generated files there.
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "media/ImageFiles.h"
#include "media/MediaFactory.h"

namespace {

QImage LoadPicture(const QString& path) {
  if (path.endsWith(".jpg", Qt::CaseInsensitive)) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    QImage img;
    QString error;
    factory::media::DecodeJpeg(f.readAll(), img, error);
    return img;
  }
  return QImage(path);
}

TEST(FactoryMediaSheet, DISABLED_ContactSheet) {
  QTemporaryDir temporary;
  const QString folder = qEnvironmentVariable("ORLENDA_MEDIA_FOLDER", temporary.path());
  QString error;
  ASSERT_TRUE(factory::media::WriteAllMedia(folder, &error)) << error.toStdString();
  const QString filter = qEnvironmentVariable("ORLENDA_SHEET_FILTER");
  const int box = qEnvironmentVariableIntValue("ORLENDA_SHEET_BOX") > 0
                      ? qEnvironmentVariableIntValue("ORLENDA_SHEET_BOX") : 160;
  QStringList paths;
  QDirIterator it(folder, {"*.bmp", "*.BMP", "*.jpg", "*.JPG"}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString p = it.next();
    if (filter.isEmpty() || p.contains(filter)) paths << p;
  }
  paths.sort();
  const int cols = qEnvironmentVariableIntValue("ORLENDA_SHEET_COLS") > 0 ? qEnvironmentVariableIntValue("ORLENDA_SHEET_COLS") : 8;
  const int cellW = box + 10, cellH = box + 24;
  QImage sheet(cols * cellW, ((paths.size() + cols - 1) / cols) * cellH, QImage::Format_RGB32);
  sheet.fill(QColor(90, 90, 90));
  QPainter p(&sheet);
  QFont font = p.font();
  font.setPixelSize(10);
  p.setFont(font);
  for (int i = 0; i < paths.size(); ++i) {
    const QImage img = LoadPicture(paths[i]);
    const int x = (i % cols) * cellW + 5, y = (i / cols) * cellH + 4;
    QImage shown = img;
    if (img.width() > box || img.height() > box)
      shown = img.scaled(box, box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    else if (img.width() * 2 <= box && img.height() * 2 <= box)
      shown = img.scaled(img.size() * (box / std::max(img.width(), img.height())));
    p.drawImage(x, y, shown);
    p.setPen(Qt::white);
    p.drawText(QRect(x, y + box + 2, box, 18), Qt::AlignLeft,
               QString("%1 %2x%3").arg(QFileInfo(paths[i]).fileName()).arg(img.width()).arg(img.height()));
  }
  p.end();
  const QString out = qEnvironmentVariable("ORLENDA_CONTACT_SHEET", "/tmp/contact.png");
  ASSERT_TRUE(sheet.save(out));
}

}  // namespace
