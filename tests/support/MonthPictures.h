#pragma once
// The month pictures of one picture set in a test's program folder. Every road to a month
// shows that month's picture, and a missing one stops the program as a missing file would, so
// a form that ticks or changes the shown date needs them, as the installed folder has them.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include "core/Jpeg.h"
#include "core/ProgramPaths.h"
#include "shell/DisplayRoutines.h"

namespace testsupport {

// Small pictures of one colour each, a different colour per month.
inline void WriteMonthPictures(const QString& programFolder, int wallpaperTheme) {
  for (int month = 1; month <= 12; ++month) {
    QString relative;
    shell::MonthBackgroundPath(wallpaperTheme, 0.0, month, relative);
    const QString path = core::JoinPath(programFolder, u'\\' + relative);
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(qRgb(10 * month, 100, 200 - 10 * month));
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(core::SaveJpeg(image, path, 90)) << path.toStdString();
  }
}

}  // namespace testsupport
