// The settings files of the shipped program folder, read as start-up reads them and written
// back by Apply, come out byte for byte as the factory wrote them.
#include <QFile>
#include <gtest/gtest.h>

#include "settings/SettingsStore.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"

class ShippedSettingsTest : public testsupport::ProgramFolderTest {};

TEST_F(ShippedSettingsTest, ApplyWritesTheShippedSettingsFilesBackUnchanged) {
  CopyFactoryFolder();
  const QStringList files = {"LX600.INI",  "LX2002.INI",  "LX2003.INI", "VE2004.INI",   "LX2005.INI",
                             "LX2006.INI", "Data/SCHEMES.INI", "CONTRAST.INI", "LXCLOCK.INI", "ruve2007.ini"};
  QMap<QString, QByteArray> before;
  for (const QString& f : files) {
    before[f] = ReadFile(InProgramFolder(f));
    ASSERT_FALSE(before[f].isEmpty()) << f.toStdString();
  }
  settings::TSettings s;
  settings::ReadProblems problems;
  settings::ReadAllStartupSettings(ProgramFolder(), s, &problems);
  EXPECT_TRUE(problems.Empty()) << (problems.missing + problems.unusable).join(u'\n').toStdString();

  testsupport::FakeDialogs dialogs;
  ASSERT_TRUE(settings::ApplySettings(ProgramFolder(), s, false, InProgramFolder("orlenda"), dialogs));
  EXPECT_TRUE(dialogs.Messages().empty());
  for (const QString& f : files) EXPECT_EQ(ReadFile(InProgramFolder(f)), before[f]) << f.toStdString();
}
