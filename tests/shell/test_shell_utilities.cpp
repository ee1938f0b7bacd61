/*
 * Runs the shell's helper functions and compares their results with values worked out by hand. The
 * calculating helpers get fixed tables of inputs, while those that read drives, folders or the
 * registry run against the real machine, a program folder filled by the test, or fake platform
 * services. Several helpers write through reference parameters, so a test often puts a known value
 * in the variable first, to show whether a failed call clears it or leaves it alone. The registry
 * tests pass the same fakes to a form and to free functions, so one can read what the other
 * stored.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/ProgramPaths.h"
#include "shell/ShellUtilities.h"
#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"

using namespace shell;

namespace {

TEST(VersionCode, FollowsTheReportedVersion) {
  using P = WindowsPlatform;
  struct Case {
    P platform;
    int major, minor;
    const char* servicePack;
    int code;
  };
  // Codes do not rise with the version: NT 3.51 gives 10, while NT 5.4 gives 9. The service pack
  // is compared with its blanks, so for 4.10 " A " gives 2 but "A" gives 1, the same as none.
  // Pairs without a code of their own fall to -2 on Win9x and to 100 elsewhere, as 5.5 and 7.0 do.
  const Case cases[] = {
      {P::Win9x, 4, 0, "", 0},      {P::Win9x, 4, 10, " A ", 2},  {P::Win9x, 4, 10, "", 1},
      {P::Win9x, 4, 10, "A", 1},    {P::Win9x, 4, 90, "", 3},     {P::Win9x, 5, 0, "", -2},
      {P::NT, 3, 51, "", 10},       {P::NT, 4, 0, "", 4},         {P::NT, 5, 0, "", 5},
      {P::NT, 5, 1, "", 6},         {P::NT, 5, 2, "", 7},         {P::NT, 5, 3, "", 8},
      {P::NT, 5, 4, "", 9},         {P::NT, 5, 5, "", 100},       {P::NT, 6, 0, "", 11},
      {P::NT, 6, 1, "", 11},        {P::NT, 7, 0, "", 100},       {P::NT, 10, 0, "", 100},
      {P::Other, 6, 1, "", 100},
  };
  // All rows share one source line, so the streamed platform and version are what tell which row
  // failed.
  for (const Case& c : cases)
    EXPECT_EQ(OsVersionCodeOf({c.platform, c.major, c.minor, QString::fromLatin1(c.servicePack)}), c.code)
        << int(c.platform) << " " << c.major << "." << c.minor;
  // The running program behaves as on Vista and later.
  EXPECT_GE(OsVersionCode(), 11);
}

TEST(VersionCode, NamesEveryCode) {
  struct Case {
    int code;
    const char* name;
  };
  // Unlisted codes still get a name, chosen by sign: -2 and -7 share the 16-bit text, while 12 and
  // 100 share the 32/64-bit one.
  const Case cases[] = {{0, "Microsoft Windows 95"},         {1, "Microsoft Windows 98"},
                        {2, "Microsoft Windows 98SE"},       {3, "Microsoft Windows ME"},
                        {-2, "Microsoft Windows (Unknown 16)"}, {-7, "Microsoft Windows (Unknown 16)"},
                        {10, "Microsoft Windows NT 3.x"},    {4, "Microsoft Windows NT"},
                        {5, "Microsoft Windows 2000"},       {6, "Microsoft Windows XP"},
                        {7, "Microsoft Windows 2003"},       {8, "Microsoft Windows (Unknown 32/64)"},
                        {11, "Microsoft Vista"},             {100, "Microsoft Windows (Unknown 32/64)"},
                        {12, "Microsoft Windows (Unknown 32/64)"}};
  for (const Case& c : cases) EXPECT_EQ(OsVersionName(c.code), QString::fromLatin1(c.name)) << c.code;
}

// The notes beside the rows give the value that is rounded, which lies 0.625 MB (655,360 bytes)
// above the argument. So 917,504 bytes are 0.875 MB, become 1.5 and round to the even 2; 1,966,080
// bytes are 1.875 MB, become 2.5 and also round to 2.
TEST(SystemFacts, TotalRamInWholeMegabytesHalvesToEven) {
  EXPECT_EQ(TotalRamMegabytes(535756800), 512);        // 511 MB and a little
  EXPECT_EQ(TotalRamMegabytes(917504), 2);             // 1.5 -> 2
  EXPECT_EQ(TotalRamMegabytes(1966080), 2);            // 2.5 -> 2
  // The cast must come before the shift, since 16 << 30 is 2^34 and does not fit an int. The
  // result is 16385 because 16384.625 rounds up.
  EXPECT_EQ(TotalRamMegabytes(qint64(16) << 30), 16385);  // no 32-bit wrap-around
  QString text;
  TotalRamText(535756800, text);
  EXPECT_EQ(text, QStringLiteral("512"));
}

TEST(SystemFacts, LocaleLanguageName) {
  QString text = QStringLiteral("old");
  LocaleInfoText(kLocaleEnglishLanguage, text);
  EXPECT_EQ(text, QStringLiteral("English"));  // the tests' locale
  // An identifier that gives no text clears the variable, which still holds "English" here; the
  // registry readers below keep the old text instead.
  LocaleInfoText(0x1002, text);
  EXPECT_TRUE(text.isEmpty());
}

TEST(DriveReport, LinesAndUsedShares) {
  const DriveSpaceReport empty = BuildDriveSpaceReport({});
  EXPECT_TRUE(empty.lines.isEmpty());
  for (quint8 slot : empty.usedPercent) EXPECT_EQ(slot, kNoDrive);

  // Slots follow the lines, not the input: the drive without a size takes neither, so "/home",
  // third in the input, lands in slot 1. Its used share is 5 of 8, 62.5%, and the half goes to the
  // even 62. Free space is padded to 12 characters, and a longer number such as 12,345,678,901
  // simply runs wider.
  const DriveSpaceReport report = BuildDriveSpaceReport({{QStringLiteral("/"), 1000000, 4000000},
                                                         {QStringLiteral("/media/cd"), 0, 0},  // no size: left out
                                                         {QStringLiteral("/home"), 3, 8},  // 62.5 -> 62
                                                         {QStringLiteral("/data"), 12345678901, 123456789012}});
  ASSERT_EQ(report.lines.size(), 3);
  EXPECT_EQ(report.lines[0], QStringLiteral("/, Free Space:    1,000,000, Total Space:    4,000,000,  Used: 75%, Free: 25%"));
  EXPECT_EQ(report.lines[1], QStringLiteral("/home, Free Space:            3, Total Space:            8,  Used: 62%, Free: 38%"));
  EXPECT_EQ(report.lines[2],
            QStringLiteral("/data, Free Space: 12,345,678,901, Total Space: 123,456,789,012,  Used: 90%, Free: 10%"));
  EXPECT_EQ(report.usedPercent[0], 75);
  EXPECT_EQ(report.usedPercent[1], 62);
  EXPECT_EQ(report.usedPercent[2], 90);
  EXPECT_EQ(report.usedPercent[3], kNoDrive);
}

TEST(DriveReport, ReadsThisMachine) {
  const std::vector<DriveSpace> drives = FixedDrives();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives.front().root, QStringLiteral("/"));
  qint64 freeBytes = 0, total = 0;
  EXPECT_TRUE(GetDriveSpace(QDir::tempPath(), freeBytes, total));
  EXPECT_GT(total, 0);
  EXPECT_TRUE(freeBytes >= 0 && freeBytes <= total);
  // Both variables still hold the sizes from the successful call, so the -1 values show that a
  // failure overwrites them.
  EXPECT_FALSE(GetDriveSpace(QStringLiteral("/no/such/drive"), freeBytes, total));
  EXPECT_EQ(freeBytes, -1);
  EXPECT_EQ(total, -1);
}

class FileSearchTest : public testsupport::ProgramFolderTest {};

TEST_F(FileSearchTest, FindsMatchesBelowOrdinaryFoldersOnly) {
  const QString root = InProgramFolder(QStringLiteral("Search"));
  for (const char* file : {"top.exe", "Apps/MSINFO32.EXE", "Apps/.helper.exe", "Apps/notes.txt", "Apps/Tools/tool.Exe",
                           ".cache/cached.exe", "Deep/1/2/3/deep.exe"})
    WriteFile(root + u'/' + QString::fromLatin1(file), "x");
  // A link back up the tree would loop for ever if it were followed.
  ASSERT_TRUE(QFile::link(root, root + QStringLiteral("/Apps/loop")));

  FileSearchResult found;
  // The pattern mixes a backslash and capitals to show that neither matters. The five matches are
  // top.exe, MSINFO32.EXE, .helper.exe, tool.Exe and deep.exe.
  ListFilesRecursive(root + QStringLiteral("\\*.EXE"), found);
  EXPECT_EQ(found.count, 5);  // the hidden file in Apps is found, the hidden folder is not entered
  EXPECT_EQ(found.lastMatch, root + QStringLiteral("/Deep/1/2/3/deep.exe"));

  FileSearchResult shallow;
  // A depth of 1 reaches the files directly in Apps but not those in Apps/Tools, leaving three
  // matches.
  ListFilesRecursive(root + QStringLiteral("/*.exe"), shallow, 1);
  EXPECT_EQ(shallow.count, 3);
  EXPECT_EQ(shallow.lastMatch, root + QStringLiteral("/Apps/MSINFO32.EXE"));

  FileSearchResult one;
  one.count = 2;  // added to what the caller holds
  ListFilesRecursive(root + QStringLiteral("/msinfo32.exe"), one);
  EXPECT_EQ(one.count, 3);
  EXPECT_EQ(one.lastMatch, root + QStringLiteral("/Apps/MSINFO32.EXE"));
}

// The points fit a window of 576 by 480: (1024 - 576) / 2 = 224 and (768 - 480) / 2 = 144. The
// second argument moves the window down by half its value, so 56 gives 28. In the last case -1 / 2
// is 0 and -3 / 2 is -1.
TEST(WindowPlacement, FullSizePagesCentreTheWindowAsDivDoes) {
  EXPECT_EQ(CentredFullSizeOrigin({1024, 768}, 0), QPoint(224, 144));
  EXPECT_EQ(CentredFullSizeOrigin({800, 480}, 56), QPoint(112, 28));
  // On a screen smaller than the window the halves are cut toward zero, not rounded down.
  EXPECT_EQ(CentredFullSizeOrigin({575, 477}, 0), QPoint(0, -1));
}

TEST(WebAddress, OnlyHttpAndHttpsWithAHost) {
  const char* const kAccepted[] = {"http://example.com", "https://www.example.com/a?b=c#d", "HTTP://EXAMPLE.COM/",
                                   " https://example.com/ "};
  const char* const kRefused[] = {"file:///etc/passwd", "notepad.exe", "C:\\Windows\\notepad.exe", "mailto:a@b.c",
                                  "javascript:alert(1)", "ftp://example.com", "http://", "https:example.com",
                                  "//example.com", ""};
  for (const char* text : kAccepted) EXPECT_TRUE(IsWebAddress(QString::fromLatin1(text))) << text;
  for (const char* text : kRefused) EXPECT_FALSE(IsWebAddress(QString::fromLatin1(text))) << text;
}

class RegistryHelpersTest : public testsupport::ProgramFolderTest {
 protected:
  // GoogleTest builds a new fixture for each test, so keys, denials and folders set in one test do
  // not reach the next. Forms are locals of the test body and are destroyed before these fakes.
  testsupport::FakePlatform fakes;
};

// Code 0 means the text was read, 1 that the value is not there and 2 that the key is denied.
// RegRead looks under LocalMachine and RegRead2 under CurrentUser.
TEST_F(RegistryHelpersTest, ReadersGiveCodesAndKeepTheTextUnlessRead) {
  TForm1 form(fakes.Services());
  const QString key = QStringLiteral("Software\\Orlenda\\Test");
  QString text = QStringLiteral("before");
  int code = -1;
  form.RegRead(key, QStringLiteral("Path"), text, code);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(text, QStringLiteral("before"));
  EXPECT_TRUE(fakes.registry.KeyExists(platform::RegistryRoot::LocalMachine, key));  // made by the read

  WriteMachineString(fakes.registry, key, QStringLiteral("Path"), QStringLiteral("/opt/orlenda/"), code);
  EXPECT_EQ(code, 0);
  form.RegRead(key, QStringLiteral("Path"), text, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(text, QStringLiteral("/opt/orlenda/"));
  // The per-user key of the same name is another key.
  form.RegRead2(key, QStringLiteral("Path"), text, code);
  EXPECT_EQ(code, 1);

  fakes.registry.DenyKey(platform::RegistryRoot::CurrentUser, key);
  form.RegRead2(key, QStringLiteral("Path"), text, code);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(text, QStringLiteral("/opt/orlenda/"));
}

TEST_F(RegistryHelpersTest, MailProgramAndBrowserVersion) {
  const QString appKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\OUTLOOK.EXE");
  QString path = QStringLiteral("unchanged");
  EXPECT_FALSE(OutlookExePath(fakes.registry, path));
  int code;
  WriteMachineString(fakes.registry, appKey, QStringLiteral("Path"), ProgramFolder(), code);
  // The stored folder alone is not enough: until outlook.exe exists in it, the call fails and
  // leaves the path as it was.
  EXPECT_FALSE(OutlookExePath(fakes.registry, path));
  EXPECT_EQ(path, QStringLiteral("unchanged"));
  WriteFile(InProgramFolder(QStringLiteral("outlook.exe")), "x");
  EXPECT_TRUE(OutlookExePath(fakes.registry, path));
  EXPECT_EQ(QDir::cleanPath(core::ResolvePath(path)), InProgramFolder(QStringLiteral("outlook.exe")));

  const QString ieKey = QStringLiteral("Software\\Microsoft\\Internet Explorer");
  QString version = QStringLiteral("stale");
  // Unlike the path above, the version is emptied when nothing is found, so a stale one cannot be
  // taken for the answer.
  EXPECT_FALSE(InternetExplorerVersion(fakes.registry, version));
  EXPECT_TRUE(version.isEmpty());
  EXPECT_FALSE(fakes.registry.KeyExists(platform::RegistryRoot::LocalMachine, ieKey));  // not made by the read
  fakes.registry.WriteString(platform::RegistryRoot::LocalMachine, ieKey, QStringLiteral("Version"),
                             QStringLiteral("6.0"));
  EXPECT_TRUE(InternetExplorerVersion(fakes.registry, version));
  EXPECT_EQ(version, QStringLiteral("6.0"));
}

TEST_F(RegistryHelpersTest, WindowsFolderAndDriveShares) {
  TForm1 form(fakes.Services());
  fakes.shell.folders[platform::SpecialFolder::Windows] = InProgramFolder(QStringLiteral("Win"));
  QString folder;
  form.WindowsFolderPath(folder);
  EXPECT_EQ(folder, InProgramFolder(QStringLiteral("Win/")));

  // Without a Windows folder (its stand-in could not be made) the text stays empty: it
  // must never become "/", the root of the file system.
  fakes.shell.folders[platform::SpecialFolder::Windows] = QString();
  folder = QStringLiteral("old");
  form.WindowsFolderPath(folder);
  EXPECT_EQ(folder, QString());

  // The 7 marks every slot as stale, so the check after the last line shows that the report resets
  // slots without a drive.
  form.DriveUsagePercent.fill(7);
  const QStringList lines = form.FillDriveSpaceReport();
  EXPECT_FALSE(lines.isEmpty());
  EXPECT_LE(form.DriveUsagePercent[0], 100);
  // With as many lines as slots there is no unused slot, and the index would run past the end.
  if (lines.size() < kDriveSlots) {
    EXPECT_EQ(form.DriveUsagePercent[lines.size()], kNoDrive);
  }
}

}  // namespace
