#pragma once
// A main window on fake platform services with a temporary program folder, as start-up
// leaves it once the program folder is known.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <functional>
#include <ostream>
#include <memory>

#include "core/Jpeg.h"
#include "shell/TForm1.h"
#include "support/ExitCode.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"
#include "support/QStringPrinter.h"

using testsupport::ExitCodeOf;

namespace shelltest {

class FormTest : public testsupport::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    fakes.clock.Set(QDateTime(QDate(2026, 3, 5), QTime(14, 2, 11)));
    NewForm();
  }

  void NewForm() {
    form = std::make_unique<TForm1>(fakes.Services());
    form->ProgramFolder = ProgramFolder();
    form->EventFileName = WriteEventScheme();
  }

  // A small picture of one colour; a JPEG when the name says so, else a BMP.
  static void WritePicture(const QString& path, QRgb colour, QSize size = QSize(6, 4)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(path).path());
    if (path.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive))
      ASSERT_TRUE(core::SaveJpeg(image, path, 95)) << path.toStdString();
    else
      ASSERT_TRUE(image.save(path, "BMP")) << path.toStdString();
  }

  // Ticks at `now` as the timer would, one tick after the previous one.
  void TickAt(const QDateTime& now) {
    fakes.clock.Set(now);
    form->Timer1Timer();
  }
  // The first tick of a sequence: start-up has just taken the moment before it.
  void StartTicksAt(const QDateTime& now) {
    form->Startup.LastTickTime = platform::ToDateTimeValue(now.addSecs(-1));
    TickAt(now);
  }

  QString ErrorLog() const { return InProgramFolder(QStringLiteral("DIAGNOSTICS/LXERRLOG.TXT")); }

  testsupport::FakePlatform fakes;
  std::unique_ptr<TForm1> form;
};

}  // namespace shelltest
