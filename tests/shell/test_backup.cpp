// The backup window: the backups with their record and the earlier backup kept, the three
// restores from the first-run snapshot, and a backup killed half-way.
#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <csignal>
#include <cstdio>
#include <signal.h>
#include <map>
#include <thread>

#include "core/ProfileFile.h"
#include "core/ProgramPaths.h"
#include "platform/StandInFolders.h"
#include "shell/Backup.h"
#include "shell/TForm5.h"
#include "support/ReadOnlyFolder.h"
#include "FormFixture.h"

namespace {

using shelltest::FormTest;
using Files = std::map<QString, QByteArray>;

// Every file below `folder` by its relative path, the temporary copies left out.
Files FilesIn(const QString& folder) {
  Files files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    if (!path.endsWith(u".part~") && file.open(QIODevice::ReadOnly)) files[QDir(folder).relativeFilePath(path)] = file.readAll();
  }
  return files;
}

class BackupTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ASSERT_TRUE(windows_.isValid());
    fakes.shell.folders[platform::SpecialFolder::Windows] = windows_.path();
    form->ProgramFile = InProgramFolder(QStringLiteral("orlenda"));
    WriteFile(InProgramFolder(QStringLiteral("Data/CONTACTS.TXT")), "contacts of the first backup");
    WriteFile(InProgramFolder(QStringLiteral("Data/Sub/Deep.TXT")), "a folder within");
  }
  QString Target() const { return windows_.path() + QStringLiteral("/LX2003 BACKUP"); }
  // Runs the checked choice with the answers given.
  void Run(QRadioButton* TForm5::*choice, std::initializer_list<int> answers = {}) {
    for (int answer : answers) fakes.dialogs.QueueAnswer(answer);
    (form->Form5Window().*choice)->setChecked(true);
    form->Form5Window().Button2Click();
  }
  QTemporaryDir windows_;
};

// A second backup keeps the first in "Previous": record and data, byte for byte.
TEST_F(BackupTest, ASecondBackupKeepsTheFirstInPrevious) {
  Run(&TForm5::Restore6, {platform::mrOk});
  EXPECT_EQ(fakes.dialogs.MessageTexts(),
            (QStringList{"No backup of Orlenda data found on hard-disk!\rClick the OK button to backup your Orlenda data.",
                         "Data files successfully backed up to your Windows drive.\r" + Target() +
                             "\r\rThursday, 5 March 2026 - 14:02:11"}));
  const Files first = FilesIn(InProgramFolder(QStringLiteral("Data")));
  EXPECT_EQ(FilesIn(Target() + QStringLiteral("/Data")), first);
  EXPECT_EQ(form->Help526->text(), "Last Backup: Thursday, 5 March 2026 - 14:02:11");
  const QByteArray firstRecord = ReadFile(Target() + QStringLiteral("/DATA.INI"));

  WriteFile(InProgramFolder(QStringLiteral("Data/CONTACTS.TXT")), "contacts of the second");
  fakes.clock.Set(QDateTime(QDate(2026, 3, 6), QTime(9, 5, 7)));
  fakes.dialogs.Clear();
  form->AutoBackCheckBox->click();  // the Help page's option: no question
  ASSERT_TRUE(form->Settings.Lx2006.AutoBackups);
  Run(&TForm5::Restore6);
  EXPECT_EQ(fakes.dialogs.MessageTexts(),
            QStringList{"Data files successfully backed up to your Windows drive.\r" + Target() +
                        "\r\rFriday, 6 March 2026 - 9:05:07"});
  EXPECT_EQ(FilesIn(Target() + QStringLiteral("/Previous/Data")), first);
  EXPECT_EQ(ReadFile(Target() + QStringLiteral("/Previous/DATA.INI")), firstRecord);
  EXPECT_EQ(FilesIn(Target() + QStringLiteral("/Data")), FilesIn(InProgramFolder(QStringLiteral("Data"))));
  EXPECT_EQ(shell::ReadBackupRecord(Target()).date, "Friday, 6 March 2026");

  // The floppy's stand-in folder takes its own backup.
  fakes.dialogs.Clear();
  Run(&TForm5::Restore5, {platform::mrOk, platform::mrOk, platform::mrOk});
  const QString floppy = platform::StandInFolder({}, QStringLiteral("Drive A")) + QStringLiteral("/LX2003 BACKUP");
  EXPECT_EQ(fakes.dialogs.MessageTexts().last(),
            "Data files successfully backed up to floppy disk.\rFriday, 6 March 2026 - 9:05:07");
  EXPECT_EQ(FilesIn(floppy + QStringLiteral("/Data")), FilesIn(InProgramFolder(QStringLiteral("Data"))));
}

// A backup folder that cannot be written: the message, and the earlier backup and its
// record as they were.
TEST_F(BackupTest, AReadOnlyTargetChangesNothing) {
  form->Settings.Lx2006.AutoBackups = true;
  Run(&TForm5::Restore6);
  const Files before = FilesIn(Target());
  const QString status = form->Help526->text();
  WriteFile(InProgramFolder(QStringLiteral("Data/CONTACTS.TXT")), "contacts of the second");
  fakes.clock.Set(QDateTime(QDate(2026, 3, 6), QTime(9, 5, 7)));
  fakes.dialogs.Clear();
  {
    testsupport::ScopedReadOnlyFolder previous(Target() + QStringLiteral("/Previous"));
    testsupport::ScopedReadOnlyFolder target(Target());
    Run(&TForm5::Restore6);
  }
  EXPECT_EQ(fakes.dialogs.MessageTexts(), QStringList{"Unable to backup data files - Please check for disk space."});
  EXPECT_EQ(FilesIn(Target()), before);
  EXPECT_EQ(form->Help526->text(), status);
}

class RestoreTest : public BackupTest {
 protected:
  void SetUp() override {
    BackupTest::SetUp();
    Prepare();
  }
  // The snapshot, the program's files changed since, and a fresh start of the program.
  void Prepare() {
    NewForm();
    form->ProgramFile = InProgramFolder(QStringLiteral("orlenda"));
    fakes.dialogs.Clear();
    WriteFile(InProgramFolder(QStringLiteral("Backups/Data/Scheme601.TXT")), "7.00\r\n0\r\n\r\n");
    WriteFile(InProgramFolder(QStringLiteral("Backups/Data/Scheme602.TXT")), "7.00\r\n1\r\n\r\n");
    WriteFile(InProgramFolder(QStringLiteral("Backups/Data/SCHEMES.INI")), "[Location]\r\nLocation Code: =7\r\n");
    WriteFile(InProgramFolder(QStringLiteral("Backups/Data/QUOTES.DAT")), "quotes");
    WriteFile(InProgramFolder(QStringLiteral("Backups/Data/Memorised Locations.TXT")), "memorised");
    WriteFile(InProgramFolder(QStringLiteral("Backups/Data/User Defined.TXT")), "user defined");
    WriteFile(InProgramFolder(QStringLiteral("Backups/INI/LX600.INI")), "[Settings]\r\nTimes LX Used: =0\r\n");
    for (const char* name : {"Data/Scheme601.TXT", "Data/SCHEMES.INI", "Data/QUOTES.DAT", "Data/Memorised Locations.TXT",
                             "Data/User Defined.TXT", "LX600.INI"})
      WriteFile(InProgramFolder(QString::fromLatin1(name)), "changed since");
  }
  // The exit code the restore ended the program with, or -1.
  int Restore(QRadioButton* TForm5::*choice, int answer = platform::mrYes) {
    try {
      Run(choice, {answer});
    } catch (const testsupport::ProcessExitCalled& exit) {
      return exit.code;
    }
    return -1;
  }
  QByteArray Snapshot(const char* name) const { return ReadFile(InProgramFolder(QStringLiteral("Backups/") + name)); }
  QByteArray Now(const char* name) const { return ReadFile(InProgramFolder(QString::fromLatin1(name))); }
};

// Each restore puts back its snapshot files byte for byte, writes its settings and ends the
// program with its message.
TEST_F(RestoreTest, EachRestoreBringsBackItsFilesAndEndsTheProgram) {
  ASSERT_EQ(Restore(&TForm5::Restore2), 1);
  EXPECT_EQ(fakes.dialogs.Messages().front().caption, "Orlenda Restore Settings");
  EXPECT_EQ(fakes.dialogs.MessageTexts().last(), shell::RestoredMessage(shell::RestoreKind::Locations));
  EXPECT_TRUE(form->Exit.ClosingDown);
  EXPECT_EQ(Now("Data/Memorised Locations.TXT"), Snapshot("Data/Memorised Locations.TXT"));
  EXPECT_EQ(Now("Data/User Defined.TXT"), Snapshot("Data/User Defined.TXT"));
  EXPECT_EQ(Now("Data/Scheme601.TXT"), "changed since");
  const core::ProfileFile lx600(InProgramFolder(QStringLiteral("LX600.INI")));
  EXPECT_EQ(lx600.ReadInteger(u"Settings", u"Mem Location: ", -1), 1);
  EXPECT_EQ(lx600.ReadInteger(u"Settings", u"Continent: ", -1), 10);
  const core::ProfileFile schemes(InProgramFolder(QStringLiteral("Data/SCHEMES.INI")));
  EXPECT_EQ(schemes.ReadInteger(u"Location", u"Location Code: ", -1), 1);
  EXPECT_EQ(schemes.ReadInteger(u"Location", u"Mem Location: ", -1), 2);

  Prepare();
  ASSERT_EQ(Restore(&TForm5::Restore4), 1);
  EXPECT_EQ(fakes.dialogs.MessageTexts().last(), shell::RestoredMessage(shell::RestoreKind::EventSchemes));
  EXPECT_EQ(Now("Data/Scheme601.TXT"), Snapshot("Data/Scheme601.TXT"));
  EXPECT_EQ(Now("Data/Scheme602.TXT"), Snapshot("Data/Scheme602.TXT"));
  EXPECT_EQ(Now("Data/SCHEMES.INI"), Snapshot("Data/SCHEMES.INI"));
  EXPECT_EQ(Now("Data/QUOTES.DAT"), "changed since");
  const core::ProfileFile names(InProgramFolder(QStringLiteral("LX600.INI")));
  EXPECT_EQ(names.ReadInteger(u"Settings", u"Scheme Count: ", -1), 6);
  EXPECT_EQ(names.ReadInteger(u"Settings", u"Scheme Chosen: ", -1), 1);
  EXPECT_EQ(names.ReadString(u"Events", u"Scheme Name: 2", {}), "U.S.A.");
  EXPECT_EQ(names.ReadString(u"Events", u"Scheme Name: 7", QStringLiteral("none")), "");

  Prepare();
  ASSERT_EQ(Restore(&TForm5::Restore1), 1);
  EXPECT_EQ(fakes.dialogs.MessageTexts().last(), shell::RestoredMessage(shell::RestoreKind::FactorySettings));
  for (const char* name : {"Scheme601.TXT", "Scheme602.TXT", "SCHEMES.INI", "QUOTES.DAT", "User Defined.TXT"})
    EXPECT_EQ(Now((QByteArray("Data/") + name).constData()), Snapshot((QByteArray("Data/") + name).constData())) << name;
  EXPECT_EQ(Now("LX600.INI"), Snapshot("INI/LX600.INI"));
  EXPECT_FALSE(form->Quotes.QuoteFile.IsOpen());
}

// A snapshot file that is missing: the restore says so, changes nothing and the program runs
// on. A declined question does nothing either.
TEST_F(RestoreTest, AMissingSnapshotOrANoChangesNothing) {
  QFile::remove(InProgramFolder(QStringLiteral("Backups/Data/User Defined.TXT")));
  EXPECT_EQ(Restore(&TForm5::Restore2), -1);
  EXPECT_EQ(fakes.dialogs.MessageTexts().last(),
            shell::SnapshotMissingMessage(InProgramFolder(QStringLiteral("Backups/Data/User Defined.TXT"))));
  EXPECT_EQ(Now("Data/Memorised Locations.TXT"), "changed since");
  EXPECT_EQ(Now("LX600.INI"), "changed since");
  EXPECT_FALSE(form->Exit.ClosingDown);

  for (const char* gone : {"Backups/INI/LX600.INI", "Backups/Data/SCHEMES.INI"}) QFile::remove(InProgramFolder(gone));
  EXPECT_EQ(Restore(&TForm5::Restore1), -1);
  EXPECT_EQ(Restore(&TForm5::Restore4), -1);
  EXPECT_EQ(Now("Data/Scheme601.TXT"), "changed since");
  fakes.dialogs.Clear();
  EXPECT_EQ(Restore(&TForm5::Restore2, platform::mrNo), -1);
  EXPECT_EQ(fakes.dialogs.MessageTexts().size(), 1);
}

// The window as it opens, saved to ORLENDA_PNG_DIR to be looked at.
TEST_F(BackupTest, DISABLED_RenderBackupWindow) {
  const QString folder = qEnvironmentVariable("ORLENDA_PNG_DIR");
  ASSERT_FALSE(folder.isEmpty());
  form->BackupRestore1Click();
  QApplication::processEvents();
  EXPECT_TRUE(form->Form5Window().grab().save(folder + QStringLiteral("/backup-window.png")));
}

// The child of the test below: a backup that announces each file before it copies it and
// takes its time, so that the parent can kill it half-way.
TEST(BackupChild, DISABLED_BacksUpUntilKilled) {
  const QStringList folders = qEnvironmentVariable("ORLENDA_BACKUP_CHILD").split(u'|');
  ASSERT_EQ(folders.size(), 3);
  QString error;
  EXPECT_TRUE(shell::BackupDataFolder(folders[0], folders[1], folders[2], &error, [](const QString& file) {
    std::printf("copy %s\n", qPrintable(file));
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  })) << error.toStdString();
}

// A backup killed (SIGKILL) while it copies leaves no file half-copied, and the earlier
// backup whole: in "Previous", or still in the backup folder.
TEST_F(BackupTest, AKilledBackupLeavesTheEarlierBackupUsable) {
  const QString data = InProgramFolder(QStringLiteral("Data"));
  const QString previous = Target() + QStringLiteral("/Previous");
  auto version = [](const char* which, int n) {
    return QByteArray(which) + QByteArray::number(n) + QByteArray(100000 + n * 997, which[0]);
  };
  for (int n = 0; n < 40; ++n) {
    const QString name = QStringLiteral("/File%1.TXT").arg(n, 2, 10, QLatin1Char('0'));
    WriteFile(data + name, version("new", n));
    WriteFile(Target() + QStringLiteral("/Data") + name, version("old", n));
    WriteFile(previous + QStringLiteral("/Data") + name, version("older", n));
  }
  WriteFile(Target() + QStringLiteral("/DATA.INI"), "[Data Backup]\r\nDate: =old\r\n");
  const Files old = FilesIn(Target() + QStringLiteral("/Data"));

  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("ORLENDA_BACKUP_CHILD"), data + u'|' + Target() + u'|' + previous);
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_also_run_disabled_tests"),
               QStringLiteral("--gtest_filter=BackupChild.DISABLED_BacksUpUntilKilled")});
  ASSERT_TRUE(child.waitForStarted());
  // Killed once it has copied some ten files of the new data into the backup folder.
  int newCopies = 0;
  while (newCopies < 10 && child.state() == QProcess::Running) {
    if (!child.canReadLine() && !child.waitForReadyRead(10000)) break;
    while (child.canReadLine())
      if (child.readLine().startsWith(QByteArray("copy ") + data.toUtf8())) ++newCopies;
  }
  ASSERT_EQ(newCopies, 10) << child.readAllStandardError().toStdString();
  ::kill(pid_t(child.processId()), SIGKILL);
  ASSERT_TRUE(child.waitForFinished(10000));
  EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

  // The earlier backup went whole into "Previous" before the new data was copied.
  EXPECT_EQ(FilesIn(previous + QStringLiteral("/Data")), old);
  // Each file of the backup folder is its old or its new copy, never a part of one.
  const Files now = FilesIn(Target() + QStringLiteral("/Data"));
  ASSERT_EQ(now.size(), old.size());
  int replaced = 0;
  for (const auto& [name, bytes] : now) {
    const QByteArray fresh = ReadFile(data + u'/' + name);
    EXPECT_TRUE(bytes == old.at(name) || bytes == fresh) << name.toStdString();
    replaced += bytes == fresh;
  }
  EXPECT_GE(replaced, 9);
  EXPECT_LT(replaced, 40);
}

}  // namespace
