/*
 * Checks start-up rules by passing in a date, version code or count and comparing the result with
 * text worked out by hand. The day file rule is checked twice, against a table and against the
 * files the build's factory wrote. The font tests need real files, so they run on the fixture's
 * program folder with a Windows folder inside it: the install step copies into that folder, and
 * the check for a missing font then reads the same folder.
 */
#include <QDate>
#include <QFile>
#include <gtest/gtest.h>

#include "core/ProgramPaths.h"
#include "shell/StartupFiles.h"
#include "shell/StartupRules.h"
#include "support/ProgramFolderFixture.h"
#include "support/QStringPrinter.h"

namespace {

// The number in the name is the day's place in a leap year, whatever the year given. 1 March 2026
// is day 60 of its own year, but January's 31 and February's 29 days put it at 061. The range in
// the folder part follows the same count, so 060 stays unused in a common year.
TEST(OnThisDayFileName, CountsDaysAsInALeapYear) {
  struct Case {
    QDate date;
    const char* name;
  };
  const Case cases[] = {
      {QDate(2026, 1, 1), "001 - 031 January\\001JAN01"},
      {QDate(2026, 2, 28), "032 - 060 February\\059FEB28"},
      {QDate(2026, 3, 1), "061 - 091 March\\061MAR01"},  // 29 February keeps its number
      {QDate(2024, 2, 29), "032 - 060 February\\060FEB29"},
      {QDate(2024, 3, 1), "061 - 091 March\\061MAR01"},
      {QDate(2100, 3, 1), "061 - 091 March\\061MAR01"},  // not a leap year
      {QDate(2000, 12, 31), "336 - 366 December\\366DEC31"},
      {QDate(2026, 12, 31), "336 - 366 December\\366DEC31"},
      {QDate(2026, 9, 30), "245 - 274 September\\274SEP30"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shell::OnThisDayFileName(c.date.year(), c.date.month(), c.date.day()), c.name) << c.date.toString().toStdString();
}

// Every day of a leap and a common year names a day file the build's program folder has.
TEST(OnThisDayFileName, NamesTheShippedDayFiles) {
  const QString folder = QStringLiteral(ORLENDA_FACTORY_DIR) + QStringLiteral("/On This Day/");
  // A factory that wrote no day files is broken, not a reason to pass.
  ASSERT_TRUE(core::DirectoryExists(folder)) << "the factory has not written the On This Day files";
  // One leap and one common year, so that both 060FEB29 and the jump from 059 to 061 are met. The
  // inner loop stops when adding a day moves into the next year.
  for (int year : {2024, 2026})
    for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1))
      ASSERT_TRUE(core::FileExists(folder + shell::OnThisDayFileName(year, day.month(), day.day()) + ".TXT"))
          << day.toString().toStdString();
}

TEST(NewVersionNotice, ShownOnlyForALaterVersionOrBuild) {
  struct Case {
    const char* version;
    const char* build;
    bool later;
  };
  // Each pair is compared with the running release, 1.03 build 1. The build decides only between
  // equal versions: 1.02 build 9 is not later, while 1.04 build 0 is. A version without a point,
  // such as 2, still compares, and an empty version or build gives no notice.
  const Case cases[] = {{"1.03", "2", true},  {"1.03", "1", false}, {"1.10", "1", true}, {"1.02", "9", false},
                        {"1.04", "0", true},  {"", "", false},      {"1.03", "", false}, {"2", "1", true}};
  for (const Case& c : cases)
    EXPECT_EQ(shell::NewVersionAvailable(c.version, c.build), c.later) << c.version << " build " << c.build;
  EXPECT_EQ(shell::NewVersionNotice("1.03", "2", "1st November 2007"),
            "New version of Orlenda ready for download - v1.03 (Build 2), 1st November 2007");
}

TEST(AutomaticBackup, RunsOnEveryTwentyFirstStart) {
  for (int count : {21, 42, 63}) EXPECT_TRUE(shell::AutomaticBackupDue(count)) << count;
  for (int count : {1, 20, 22, 41}) EXPECT_FALSE(shell::AutomaticBackupDue(count)) << count;
}

TEST(ToolsMenuByVersion, HidesTheItemsEachSystemLacks) {
  const QStringList diskTools{"Scandisk1", "ScanDisk2", "MSConfig321", "MicrosoftConfig321"};
  const QStringList xpItems{"SystemRestore1", "Backup1", "SaveDesktop1", "RestoreDesktop1"};
  const QStringList autorun{"AutorunMenu", "DeactivateAutorunCD1"};
  const QStringList volume{"VolumeControl1", "Test2"};

  // List equality includes the order, so the names must come back in the order the groups are
  // joined here.
  EXPECT_EQ(shell::HiddenMenuItems(11, false).hidden, diskTools + xpItems + autorun);  // Vista and later
  EXPECT_EQ(shell::HiddenMenuItems(7, false).hidden, diskTools + xpItems + volume + autorun);  // 2003
  EXPECT_EQ(shell::HiddenMenuItems(6, false).hidden, diskTools + autorun);                    // XP
  EXPECT_EQ(shell::HiddenMenuItems(3, false).hidden, autorun);                                // ME
  // The volume items follow the autorun items here, but come before them for code 7.
  EXPECT_EQ(shell::HiddenMenuItems(0, true).hidden, autorun + volume);                        // 95
  // Below 3 the autorun items say what a click will do.
  EXPECT_EQ(shell::HiddenMenuItems(2, true).autorunCaption, "Deactivate Autorun CD");
  EXPECT_EQ(shell::HiddenMenuItems(2, false).autorunCaption, "Activate Autorun CD");
  EXPECT_TRUE(shell::HiddenMenuItems(3, true).autorunCaption.isEmpty());

  // The second argument is the screen height: 768 brings N12 back and 600 does not. Codes 11 and 3
  // show that the version limits the list too. The extra parentheses keep the commas inside the
  // braces from splitting the macro's arguments.
  EXPECT_EQ(shell::MenuItemsShownAgain(6, 768), (QStringList{"SaveDesktop1", "RestoreDesktop1", "N12"}));
  EXPECT_EQ(shell::MenuItemsShownAgain(11, 768), QStringList{"N12"});
  EXPECT_TRUE(shell::MenuItemsShownAgain(6, 600).isEmpty());
  EXPECT_TRUE(shell::MenuItemsShownAgain(3, 1024).isEmpty());
}

TEST(VersionLines, NameTheReleaseAndTheSystem) {
  EXPECT_EQ(shell::VersionLine(), "v1.03 (Build 1), 1st October 2007");
  EXPECT_EQ(shell::VersionLineWithSystem("Debian GNU/Linux 12"),
            "v1.03 (Build 1), Debian GNU/Linux 12, 1st October 2007");
}

class FontInstallTest : public testsupport::ProgramFolderTest {
 protected:
  QString Windows() const { return InProgramFolder(QStringLiteral("windows")); }
};

TEST_F(FontInstallTest, CopiesOnlyTheFontsTheWindowsFolderLacks) {
  // The program's copies and the installed copy hold different text, so the later reads show which
  // file ended up in the Windows folder.
  WriteFile(InProgramFolder(QStringLiteral("FONTS/LX5FONT.fon")), "program lx5");
  WriteFile(InProgramFolder(QStringLiteral("FONTS/BROADWAY.TTF")), "program broadway");
  // The Windows folder's own copy (any letter case) is kept as it is.
  WriteFile(Windows() + QStringLiteral("/fonts/broadway.ttf"), "installed broadway");
  QStringList installed;
  ASSERT_TRUE(shell::InstallProgramFonts(ProgramFolder(), Windows(), 11, &installed));
  ASSERT_EQ(installed.size(), 1);
  EXPECT_EQ(ReadFile(Windows() + QStringLiteral("/fonts/LX5FONT.fon")), "program lx5");
  EXPECT_EQ(ReadFile(Windows() + QStringLiteral("/fonts/broadway.ttf")), "installed broadway");
  // An empty result means both fonts were found, including the one stored under a lower case name.
  EXPECT_TRUE(shell::MissingProgramFont(Windows(), 11).isEmpty());
  // Nothing left to install the second time.
  installed.clear();
  // Having nothing to copy still counts as success; only the list tells the two runs apart.
  ASSERT_TRUE(shell::InstallProgramFonts(ProgramFolder(), Windows(), 11, &installed));
  EXPECT_TRUE(installed.isEmpty());
}

TEST_F(FontInstallTest, NothingIsInstalledWithoutAWindowsFolder) {
  WriteFile(InProgramFolder(QStringLiteral("FONTS/LX5FONT.fon")), "program lx5");
  QStringList installed;
  EXPECT_FALSE(shell::InstallProgramFonts(ProgramFolder(), QString(), 11, &installed));
  EXPECT_TRUE(installed.isEmpty());
}

TEST_F(FontInstallTest, TheOldSystemFolderAndAFontNobodyHas) {
  WriteFile(InProgramFolder(QStringLiteral("FONTS/LX5FONT.fon")), "program lx5");
  // The list of installed fonts may be left out. Code 3 installs into SYSTEM instead of fonts, and
  // the call succeeds although the program folder has no BROADWAY.TTF to copy.
  ASSERT_TRUE(shell::InstallProgramFonts(ProgramFolder(), Windows(), 3));
  EXPECT_TRUE(core::FileExists(Windows() + QStringLiteral("/SYSTEM/LX5FONT.fon")));
  // BROADWAY.TTF is nowhere: the check names it.
  EXPECT_EQ(shell::MissingProgramFont(Windows(), 3), core::JoinPath(Windows(), u"SYSTEM/BROADWAY.TTF"));
}

}  // namespace
