#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/LinuxSystem.h"
#include "platform/StandInFolders.h"
#include "platform/XdgShell.h"
#include "support/ProgramFolderFixture.h"
#include "support/ReadOnlyFolder.h"

using namespace platform;

namespace {

class XdgShellTest : public testsupport::ProgramFolderTest {
 protected:
  // Reads the variable at the moment of the call, so an expectation follows the environment the
  // test really runs in.
  static QString Env(const char* name) { return qEnvironmentVariable(name); }
  XdgShell shell;
};

TEST_F(XdgShellTest, SpecialFoldersFollowXdgAndStandInsAreMadeOnFirstUse) {
  EXPECT_EQ(shell.FolderPath(SpecialFolder::Programs), Env("XDG_DATA_HOME") + QStringLiteral("/applications"));
  EXPECT_EQ(shell.FolderPath(SpecialFolder::Startup), Env("XDG_CONFIG_HOME") + QStringLiteral("/autostart"));
  EXPECT_EQ(shell.FolderPath(SpecialFolder::AppData), Env("XDG_DATA_HOME"));

  // Asking for the path is also what creates the folder, so the check that it is a directory has
  // to come after this call.
  const QString windows = shell.FolderPath(SpecialFolder::Windows);
  EXPECT_EQ(windows, Env("XDG_DATA_HOME") + QStringLiteral("/Orlenda/Windows"));
  EXPECT_TRUE(QFileInfo(windows).isDir());

  // A configured place is used as given, made when missing.
  XdgShell placed(InProgramFolder(QStringLiteral("My Windows/")));
  // The place was configured with a trailing slash, and the answer comes back without it.
  EXPECT_EQ(placed.FolderPath(SpecialFolder::Windows), InProgramFolder(QStringLiteral("My Windows")));
  EXPECT_TRUE(QFileInfo(InProgramFolder(QStringLiteral("My Windows"))).isDir());
  // An empty configured place selects the default folder, here the one ending in Drive A.
  const QString driveA = StandInFolder({}, QString::fromUtf16(kDriveAStandIn));
  EXPECT_TRUE(driveA.endsWith(QStringLiteral("/Drive A")));
  EXPECT_TRUE(QFileInfo(driveA).isDir());
}

// Named as the program names itself, the application's data folder would be Orlenda/Orlenda:
// the stand-ins stay one level under Orlenda/, and one an earlier version put a level deeper
// is moved up with what it holds.
TEST_F(XdgShellTest, StandInFoldersAreOneLevelUnderTheProgramsDataFolder) {
  // Both names belong to the whole process, so they are put back at the end for the tests that
  // follow. The checks in between are EXPECTs, which carry on after a failure; an ASSERT there
  // would return early and leave the changed names set.
  const QString savedApplication = QCoreApplication::applicationName();
  const QString savedOrganisation = QCoreApplication::organizationName();
  QCoreApplication::setApplicationName(QStringLiteral("Orlenda"));
  QCoreApplication::setOrganizationName(QStringLiteral("Orlenda"));
  const QString data = Env("XDG_DATA_HOME");
  WriteFile(data + QStringLiteral("/Orlenda/Orlenda/Drive A/LX2003 BACKUP/DATA.INI"), "kept");

  EXPECT_EQ(XdgShell().FolderPath(SpecialFolder::Windows), data + QStringLiteral("/Orlenda/Windows"));
  EXPECT_EQ(StandInFolder({}, QString::fromUtf16(kDriveAStandIn)), data + QStringLiteral("/Orlenda/Drive A"));
  EXPECT_EQ(ReadFile(data + QStringLiteral("/Orlenda/Drive A/LX2003 BACKUP/DATA.INI")), "kept");
  EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/Orlenda/Orlenda")));

  QCoreApplication::setApplicationName(savedApplication);
  QCoreApplication::setOrganizationName(savedOrganisation);
}

// A shortcut is a desktop entry named after it; read back, it leads where it was made to.
TEST_F(XdgShellTest, ShortcutsAreDesktopEntriesThatReadBackToTheirTargets) {
  // No step here makes the Orlenda 2007 subfolder, so CreateShortcut must cope with a folder that
  // is not there yet.
  const QString folder = shell.FolderPath(SpecialFolder::Programs) + QStringLiteral("/Orlenda 2007/");
  ShortcutEntry program;
  program.name = QStringLiteral("Orlenda 2007");
  program.target = QStringLiteral("/opt/orlenda/orlenda");
  program.arguments = {QStringLiteral("-d"), QStringLiteral("C:\\x 100%")};
  program.workingFolder = QStringLiteral("/opt/orlenda/");
  program.description = QStringLiteral("v1.03 Build 1 - 1st October 2007");
  const QString entry = folder + ShortcutFileName(program.name);
  EXPECT_TRUE(entry.endsWith(u"/Orlenda 2007/Orlenda 2007.desktop"));
  ASSERT_TRUE(shell.CreateShortcut(entry, program));
  // The argument C:\x 100% has one backslash. Quoting for Exec doubles it and the escaping of
  // entry values doubles it again, so the file holds four, typed as eight in this literal. The
  // percent sign is doubled because a single one starts a field code.
  EXPECT_EQ(ReadFile(entry), QByteArray("[Desktop Entry]\nType=Application\nVersion=1.5\n"
                                        "Name=Orlenda 2007\n"
                                        "Comment=v1.03 Build 1 - 1st October 2007\n"
                                        "Exec=\"/opt/orlenda/orlenda\" \"-d\" \"C:\\\\\\\\x 100%%\"\n"
                                        "Path=/opt/orlenda/\nTerminal=false\n"));
  EXPECT_TRUE(QFileInfo(entry).permissions() & QFile::ExeOwner);
  ShortcutEntry back;
  ASSERT_TRUE(ReadShortcutFile(entry, back));
  EXPECT_EQ(back, program);
  QString target;
  ResolveShortcutTarget(entry, target);
  EXPECT_EQ(target, "/opt/orlenda/orlenda");

  // A document is a link; a file's path is written as a file: address and read back as a path.
  ShortcutEntry readMe;
  readMe.kind = ShortcutEntry::Kind::Link;
  // The leading space and the newline must come out as \s and \n: a plain space after the equals
  // sign would be ignored on reading, and a plain newline would end the entry's line.
  readMe.name = QStringLiteral(" Read Me\n");
  // Left plain in an address, the # would start a fragment and the path read back would stop at
  // READ ME.
  readMe.target = InProgramFolder(QStringLiteral("READ ME#1.RTF"));
  // A slash let through into the file name would point into a folder called x instead of naming
  // one file.
  const QString link = folder + ShortcutFileName(QStringLiteral("x/Read Me"));
  ASSERT_TRUE(shell.CreateShortcut(link, readMe));
  EXPECT_TRUE(ReadFile(link).contains("Type=Link\nVersion=1.5\nName=\\sRead Me\\n\nURL=file:///")) << ReadFile(link).toStdString();
  // The variable still holds the application entry read above, so reading has to replace the old
  // fields, not add to them, for the comparison to hold.
  ASSERT_TRUE(ReadShortcutFile(link, back));
  EXPECT_EQ(back, readMe);
  ResolveShortcutTarget(link, target);
  EXPECT_EQ(target, readMe.target);
}

// Entries other programs wrote: quoting, escapes, field codes, programs found on PATH, and
// what cannot be followed ("????").
TEST_F(XdgShellTest, ResolvingOtherProgramsEntries) {
  // Looked up on PATH here too, so the first row holds wherever sh is installed.
  const QString sh = QStandardPaths::findExecutable(QStringLiteral("sh"));
  ASSERT_FALSE(sh.isEmpty());
  const struct {
    const char* bytes;
    QString target;
  } cases[] = {
      {"# made by hand\r\n[Desktop Entry]\r\nName[de]=X\r\nExec = sh -c 'x' %U\r\nType=Application\r\n", sh},
      {"[Other]\nExec=/bin/false\n[Desktop Entry]\nType=Application\nExec=\"/opt/my app/run\" %f\n", "/opt/my app/run"},
      {"[Desktop Entry]\nType=Link\nURL=https://www.orlenda.example/\n", "https://www.orlenda.example/"},
      {"[Desktop Entry]\nType=Application\nExec=no-such-program-anywhere\n", "????"},
      {"[Desktop Entry]\nType=Application\nExec=./relative\n", "????"},
      {"[Desktop Entry]\nType=Application\nExec=\"/unclosed\n", "????"},
      {"[Desktop Entry]\nType=Directory\nExec=/bin/true\n", "????"},
      {"[Desktop Entry]\nType=Application\nExec=%U\n", "????"},
      {"Exec=/bin/true\n", "????"},
      {"[Desktop Entry]\nType=Application\nExec=/bin/\xff\n", "????"},
  };
  for (const auto& c : cases) {
    const QString file = InProgramFolder(QStringLiteral("entry.desktop"));
    WriteFile(file, c.bytes);
    // Fresh for each row, so an answer left by the row before cannot pass as this one's.
    QString target;
    ResolveShortcutTarget(file, target);
    EXPECT_EQ(target, c.target) << c.bytes;
  }
  QString target;
  ResolveShortcutTarget(InProgramFolder(QStringLiteral("missing.desktop")), target);
  EXPECT_EQ(target, "????");

  QStringList words;
  ASSERT_TRUE(SplitExecLine(QStringLiteral("a \"b c\" \"\" \"d\\\"e\\\\\" 5%% %i"), words));
  EXPECT_EQ(words, (QStringList{"a", "b c", "", "d\"e\\", "5%"}));
}

// Copying merges into the target: a file of the same name is replaced, and a file found only in
// the target stays.
TEST_F(XdgShellTest, CopyFolderReplacesFilesAndDoesNotFollowLinkedFolders) {
  const QString from = InProgramFolder(QStringLiteral("Data"));
  const QString to = InProgramFolder(QStringLiteral("Backup/Data"));
  WriteFile(from + QStringLiteral("/LX600.INI"), "new");
  WriteFile(from + QStringLiteral("/Sub/Deep/a.txt"), "a");
  WriteFile(to + QStringLiteral("/LX600.INI"), "old");
  WriteFile(to + QStringLiteral("/Other.txt"), "kept");
  // The link leads from Sub back to the top folder, so a copy that followed it would walk into the
  // same tree again and again.
  ASSERT_TRUE(QFile::link(from, from + QStringLiteral("/Sub/loop")));

  ASSERT_TRUE(shell.CopyFolder(from, to));
  EXPECT_EQ(ReadFile(to + QStringLiteral("/LX600.INI")), "new");
  EXPECT_EQ(ReadFile(to + QStringLiteral("/Sub/Deep/a.txt")), "a");
  EXPECT_EQ(ReadFile(to + QStringLiteral("/Other.txt")), "kept");
  EXPECT_FALSE(QFileInfo::exists(to + QStringLiteral("/Sub/loop")));

  EXPECT_FALSE(shell.CopyFolder(InProgramFolder(QStringLiteral("Missing")), to));
}

// A backup copied over an older one: a file that cannot be copied leaves the older copy
// of it in place instead of deleting it first.
TEST_F(XdgShellTest, AFileThatCannotBeCopiedKeepsItsOlderCopy) {
  const QString from = InProgramFolder(QStringLiteral("Data"));
  const QString to = InProgramFolder(QStringLiteral("Backup/Data"));
  WriteFile(from + QStringLiteral("/DIARY.TXT"), "new diary");
  WriteFile(to + QStringLiteral("/DIARY.TXT"), "older diary");
  ASSERT_TRUE(QFile::setPermissions(from + QStringLiteral("/DIARY.TXT"), QFileDevice::Permissions()));
  {
    // Gives up the right to read any file (also as root); the folders stay writable.
    QTemporaryDir elsewhere;
    testsupport::ScopedReadOnlyFolder noOverride(elsewhere.path());
    EXPECT_FALSE(shell.CopyFolder(from, to));
  }
  QFile::setPermissions(from + QStringLiteral("/DIARY.TXT"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(ReadFile(to + QStringLiteral("/DIARY.TXT")), "older diary");
  // Hidden files are listed as well, so a half-written temporary file left by the failed copy
  // would show up here.
  EXPECT_EQ(QDir(to).entryList(QDir::Files | QDir::Hidden), QStringList{"DIARY.TXT"});
}

// Success is judged by the file leaving its place; a second move of the same path finds nothing
// there and must return false.
TEST_F(XdgShellTest, MoveToTrashKeepsTheFileInTheTrash) {
  const QString file = InProgramFolder(QStringLiteral("Autorun/old.desktop"));
  WriteFile(file, "entry");
  ASSERT_TRUE(shell.MoveToTrash(file));
  EXPECT_FALSE(QFileInfo::exists(file));
  EXPECT_FALSE(shell.MoveToTrash(file));
}

TEST(LinuxSystem, MachineFactsFromSixtyFourBitSources) {
  // The first number is the uptime in seconds and the second is ignored: 350735.47 gives 350735470
  // milliseconds. Text that yields no usable number gives -1, which a real uptime cannot be.
  EXPECT_EQ(ParseProcUptime("350735.47 234388.90\n"), 350735470);
  EXPECT_EQ(ParseProcUptime("5000000000.00 1.00"), qint64(5000000000) * 1000);  // past 32 bits
  EXPECT_EQ(ParseProcUptime("garbage"), -1);
  EXPECT_EQ(ParseProcUptime("1e300 1.00"), -1);  // no 64-bit count of milliseconds
  EXPECT_EQ(ParseProcUptime(""), -1);

  LinuxSystem system;
  // These values differ from machine to machine, so the test asks no more than that they are above
  // zero.
  EXPECT_GT(system.TotalMemoryBytes(), 0);
  EXPECT_GT(system.UptimeMilliseconds(), 0);
  EXPECT_FALSE(system.CtrlDown());  // no keyboard in the offscreen session
  const HeldKeys held = system.KeysHeld();
  EXPECT_FALSE(held.Shift || held.Ctrl || held.Alt);
}

}  // namespace
