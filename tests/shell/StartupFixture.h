#pragma once
// Start-up on a copy of the program folder the build makes, with fake platform services: a
// new start of the program for each NewForm and Start.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "core/ProfileFile.h"
#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"

namespace shelltest {

inline constexpr int kNoExit = -1;

class StartupTest : public testsupport::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    CopyFactoryFolder();
    // The program run on the build's folder counts its starts there: this is a first start.
    SetIni(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Times LX Used: "), 0);
    savedFolder_ = QDir::currentPath();
    ASSERT_TRUE(windows_.isValid());
    NewForm();
  }

  void TearDown() override {
    form.reset();
    fakes.reset();
    QDir::setCurrent(savedFolder_);
    ProgramFolderTest::TearDown();
  }

  // Fresh fakes and a fresh form, as a new start of the program: 5 March 2026 (a common
  // year), the Windows folder a temporary one, a notification area present.
  void NewForm() {
    form.reset();
    fakes = std::make_unique<testsupport::FakePlatform>();
    fakes->clock.Set(QDateTime(QDate(2026, 3, 5), QTime(14, 2, 11)));
    fakes->shell.folders[platform::SpecialFolder::Windows] = windows_.path();
    form = std::make_unique<TForm1>(fakes->Services());
    form->ProgramFile = InProgramFolder(QStringLiteral("orlenda"));
  }

  // Runs start-up; the exit code when it ended the program, else kNoExit.
  int Start() {
    try {
      form->FormCreate();
      // The event loop's first turns: the window's first drawing and what waits for it.
      for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    } catch (const testsupport::ProcessExitCalled& e) {
      return e.code;
    }
    return kNoExit;
  }

  void SetIni(const QString& file, const QString& section, const QString& key, int value) {
    core::ProfileFile ini(InProgramFolder(file));
    ini.WriteInteger(section, key, value);
    ASSERT_TRUE(ini.UpdateFile());
  }
  int IniValue(const QString& file, const QString& section, const QString& key) {
    return core::ProfileFile(InProgramFolder(file)).ReadInteger(section, key, -1);
  }

  QStringList Messages() const {
    QStringList texts;
    for (const testsupport::ShownMessage& m : fakes->dialogs.Messages()) texts << m.text;
    return texts;
  }

  QString WindowsFolder() const { return windows_.path() + u'/'; }
  QString ErrorLog() const { return InProgramFolder(QStringLiteral("DIAGNOSTICS/LXERRLOG.TXT")); }

  std::unique_ptr<testsupport::FakePlatform> fakes;
  std::unique_ptr<TForm1> form;
  QString savedFolder_;  // the process's current folder before start-up

 private:
  QTemporaryDir windows_;
};

}  // namespace shelltest
