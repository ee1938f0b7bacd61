#pragma once
// A test fixture with a fresh temporary program folder and temporary XDG folders (config,
// data, cache), so nothing a test writes reaches the user's real files.
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The program folder with a trailing '/'.
  const QString& ProgramFolder() const { return programFolder_; }
  // A path inside the program folder ('\' allowed).
  QString InProgramFolder(const QString& relative) const;
  // Writes a file (creating its folders) with the given bytes.
  static void WriteFile(const QString& path, const QByteArray& bytes);
  static QByteArray ReadFile(const QString& path);
  // Copies the program folder the build made (the factory's output) into the temporary one.
  void CopyFactoryFolder();
  // An event scheme without events in Data\ (kept when there is one): the show-date road and
  // the refreshes read the scheme, and a missing one ends the program. Gives its path.
  QString WriteEventScheme() const;

 private:
  std::unique_ptr<QTemporaryDir> root_;
  QString programFolder_;
  QByteArray savedXdg_[3];
  bool hadXdg_[3] = {false, false, false};
};

}  // namespace testsupport
