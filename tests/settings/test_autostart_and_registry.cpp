// The autostart desktop entry, the registry values and the backup record.
#include <QDir>
#include <QFile>
#include <unistd.h>
#include <gtest/gtest.h>

#include "platform/Autostart.h"
#include "settings/RegistryValues.h"
#include "settings/SettingsStore.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"

using namespace settings;

namespace {

// Checks the values the program keeps outside its own data: the desktop entry that starts it at
// login, the folder and diagnostics values in the registry, and the text about the last backup.
// Files are written below the fixture's program folder or the configured config folder, and a
// FakeRegistry stands in for the registry, so each test states its starting point and reads the
// result back. Quoting comes first because the Exec line of the entry is built from it.
class Autostart : public testsupport::ProgramFolderTest {};

// Two layers of escaping are applied in order. Quoting puts a backslash before a quote, dollar,
// backtick or backslash and doubles a percent sign; the Exec value then doubles every backslash
// and writes a tab as \t. One backslash in a path therefore becomes two, then four, while a
// percent sign is doubled just once.
TEST(AutostartQuoting, ArgumentsAreQuotedAndEscapedAsDesktopEntriesRequire) {
  struct Case {
    QString argument;
    QString quoted;   // the quoting rule
    QString inExec;   // after the string escapes of the Exec value
  } const cases[] = {
      {"/usr/bin/orlenda", R"("/usr/bin/orlenda")", R"("/usr/bin/orlenda")"},
      {"/opt/My Apps/orlenda", R"("/opt/My Apps/orlenda")", R"("/opt/My Apps/orlenda")"},
      {R"(/a"b$c`d)", R"("/a\"b\$c\`d")", R"("/a\\"b\\$c\\`d")"},
      {R"(/a\b)", R"("/a\\b")", R"("/a\\\\b")"},
      {"/100%/x", R"("/100%%/x")", R"("/100%%/x")"},
      {"/a\tb", "\"/a\tb\"", R"("/a\tb")"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::QuoteExecArgument(c.argument), c.quoted) << c.argument.toStdString();
    EXPECT_EQ(platform::ExecLine(c.argument, {}), c.inExec) << c.argument.toStdString();
  }
  // Each argument gets its own quotes, so the space in the last one doesn't split it.
  EXPECT_EQ(platform::ExecLine("/usr/bin/orlenda", {"-s", "two words"}), R"("/usr/bin/orlenda" "-s" "two words")");
}

TEST_F(Autostart, EntryLivesUnderTheConfigFolderAndFallsBackToHome) {
  const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  EXPECT_EQ(platform::AutostartEntryPath(), config + "/autostart/orlenda.desktop");
  // The XDG rules accept only an absolute path here, so an empty or relative value counts as
  // unset.
  for (const char* value : {"", "relative/config"}) {
    qputenv("XDG_CONFIG_HOME", value);
    EXPECT_EQ(platform::AutostartEntryPath(), QDir::homePath() + "/.config/autostart/orlenda.desktop") << value;
  }
}

TEST_F(Autostart, WriteCreatesTheFolderAndRemoveIsQuietWhenThereIsNoEntry) {
  // Nothing has been written yet: removing an absent entry counts as success.
  EXPECT_TRUE(platform::RemoveAutostartEntry());
  ASSERT_TRUE(platform::WriteAutostartEntry("/opt/My Apps/orlenda", {}));
  // The whole file is compared, so the order of the keys and the final newline matter too.
  EXPECT_EQ(ReadFile(platform::AutostartEntryPath()),
            "[Desktop Entry]\nType=Application\nVersion=1.5\nName=Orlenda\n"
            "Comment=Calendar, clock and astronomy companion\nExec=\"/opt/My Apps/orlenda\"\n"
            "Terminal=false\nX-GNOME-Autostart-enabled=true\n");
  EXPECT_TRUE(platform::AutostartEntryExists());
  EXPECT_TRUE(platform::RemoveAutostartEntry());
  EXPECT_FALSE(platform::AutostartEntryExists());
}

class RegistryValues : public testsupport::ProgramFolderTest {
 protected:
  void SetPath(const QString& value) {
    registry.WriteString(core::RegistryRoot::LocalMachine, "Software\\Orlenda\\", "Path", value);
  }
  testsupport::FakeRegistry registry;
};

// Path names the program file, and the result is its folder with a closing slash. A missing value,
// an empty one or a folder that doesn't exist falls back to the folder of the running program.
TEST_F(RegistryValues, ProgramFolderComesFromThePathValueWhenItsFolderExists) {
  const QString running = "/usr/local/games/orlenda/orlenda";
  EXPECT_EQ(ProgramFolderFromRegistry(registry, running), "/usr/local/games/orlenda/");
  SetPath(ProgramFolder() + "orlenda");
  EXPECT_EQ(ProgramFolderFromRegistry(registry, running), ProgramFolder());
  SetPath("");
  EXPECT_EQ(ProgramFolderFromRegistry(registry, running), "/usr/local/games/orlenda/");
  SetPath(ProgramFolder() + "moved away/orlenda");
  EXPECT_EQ(ProgramFolderFromRegistry(registry, running), "/usr/local/games/orlenda/");
}

// The program folder decides which files are read and written: a "Path" naming a folder
// others may change, or one relative to wherever the program was started, is not used.
TEST_F(RegistryValues, APathToAFolderOthersControlIsIgnored) {
  const QString running = "/usr/local/games/orlenda/orlenda";
  const QString shared = ProgramFolder() + "shared/";
  QDir().mkpath(shared);
  ASSERT_TRUE(QFile::setPermissions(shared, QFile::permissions(shared) | QFile::WriteGroup | QFile::WriteOther));
  // Another user's folder: one handed over to someone else, or a system folder.
  QString foreign = "/usr/";
  // The system folder belongs to root, so for a test run as root it would not be another user's.
  // Only root can give a folder away, and in that case one is made and handed to user 65534.
  if (::geteuid() == 0) {
    foreign = ProgramFolder() + "foreign/";
    QDir().mkpath(foreign);
    ASSERT_EQ(::chown(foreign.toLocal8Bit().constData(), 65534, 65534), 0);
  }
  const QString startFolder = QDir::currentPath();
  // From here the relative paths below lead to folders that do exist. "./orlenda" and "orlenda"
  // even name the program folder, which is accepted further down by its full path, so they are
  // refused for being relative.
  QDir::setCurrent(ProgramFolder());
  for (const QString& path : {shared + "orlenda", foreign + "orlenda", QString("shared/orlenda"),
                              QString("./orlenda"), QString("orlenda")}) {
    SetPath(path);
    EXPECT_EQ(ProgramFolderFromRegistry(registry, running), "/usr/local/games/orlenda/") << path.toStdString();
  }
  EXPECT_FALSE(TrustedProgramFolder("shared"));
  QDir::setCurrent(startFolder);
  EXPECT_TRUE(TrustedProgramFolder(ProgramFolder()));
  // A folder only its owner may change is used.
  ASSERT_TRUE(QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
  // The same folder refused above is now accepted, so the write permissions alone made the
  // difference.
  SetPath(shared + "orlenda");
  EXPECT_EQ(ProgramFolderFromRegistry(registry, running), shared);
}

TEST_F(RegistryValues, DiagnosticsSwitchIsOnOnlyForOneAndResetsToZero) {
  EXPECT_FALSE(ReadDiagnosticsSwitch(registry));
  registry.WriteString(core::RegistryRoot::LocalMachine, "Software\\Orlenda", "Diagnostics", "1");
  EXPECT_TRUE(ReadDiagnosticsSwitch(registry));
  ResetDiagnosticsSwitch(registry);
  EXPECT_FALSE(ReadDiagnosticsSwitch(registry));
  QString value;
  // Reading the value directly shows that the reset stores "0" and doesn't merely delete the
  // entry, which would also read as off.
  ASSERT_EQ(registry.ReadString(core::RegistryRoot::LocalMachine, "Software\\Orlenda\\", "Diagnostics", value, false),
            core::kRegDone);
  EXPECT_EQ(value, "0");
}

TEST_F(RegistryValues, LastBackupTextComesFromTheBackupRecord) {
  const QString windows = ProgramFolder() + "Windows";
  EXPECT_EQ(LastBackupText(windows), "Last Backup: Not Known");
  // The stored values begin with an equals sign of their own and the lines end in CR LF; neither
  // may show in the text. The hour keeps its single digit.
  WriteFile(windows + "/LX2003 BACKUP/DATA.INI",
            "[Data Backup]\r\nDate: =Sunday, 13 December 2026\r\nTime: =9:05:07\r\n");
  EXPECT_EQ(LastBackupText(windows), "Last Backup: Sunday, 13 December 2026 - 9:05:07");
}

}  // namespace
