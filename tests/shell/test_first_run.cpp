// The first start after installation, the upgrade, the reminders of the early starts, the
// automatic backup and the program's shortcuts, on a copy of the shipped program folder.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

#include "core/ProfileFile.h"
#include "core/ProgramPaths.h"
#include "core/TextFile.h"
#include "organiser/EventStore.h"
#include "platform/XdgShell.h"
#include "settings/RegistryValues.h"
#include "shell/Backup.h"
#include "shell/FirstRun.h"
#include "support/Fakes.h"
#include "widgets/TabSheets.h"
#include "FormFixture.h"
#include "StartupFixture.h"

namespace {

using platform::RegistryRoot;
using shelltest::kNoExit;

QString Machine(testsupport::FakeRegistry& registry, const QString& key, const QString& name) {
  QString value;
  if (registry.ReadString(RegistryRoot::LocalMachine, key, name, value, false) != 0) return QStringLiteral("<none>");
  return value;
}

class FirstRunTest : public shelltest::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    ASSERT_TRUE(menus_.isValid() && desktop_.isValid());
  }
  // A new start whose shortcut folders are temporary ones named in the registry store.
  void Restart(int storedCount) {
    SetIni(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Times LX Used: "), storedCount);
    NewForm();
    const QString key = QString::fromUtf16(shell::kShellFoldersKey);
    fakes->registry.WriteString(RegistryRoot::LocalMachine, key, QStringLiteral("Common Programs"), menus_.path());
    fakes->registry.WriteString(RegistryRoot::LocalMachine, key, QStringLiteral("Common Desktop"), desktop_.path());
  }
  QString Installed() const { return QString::fromUtf16(shell::kInstalledMessage); }
  QString Menus() const { return menus_.path() + QStringLiteral("/Orlenda 2007/"); }
  QString Desktop() const { return desktop_.path() + u'/'; }

  QTemporaryDir menus_, desktop_;
};

class FirstRunShortcuts : public shelltest::FormTest {};

// Count 0: shortcuts with the read-me, both registry records, the snapshot in Backups\, the
// On This Day split, count 1 stored and the "installed" message at the end of the start.
TEST_F(FirstRunTest, FirstStartInstallsAndSaysSo) {
  Restart(0);
  fakes->clock.SetOffsetHours(1);  // a second-start question would show this
  ASSERT_EQ(Start(), kNoExit);
  EXPECT_EQ(Messages(), QStringList{Installed()});
  ASSERT_FALSE(fakes->sound.played.empty());
  EXPECT_TRUE(fakes->sound.played.back().path.endsWith(u"Sounds/DRUM.WAV"));

  auto& registry = fakes->registry;
  const QString program = QStringLiteral("Software\\Orlenda\\");
  EXPECT_EQ(Machine(registry, program, QStringLiteral("Path")), InProgramFolder(QStringLiteral("orlenda")));
  EXPECT_EQ(Machine(registry, program, QStringLiteral("Product")), "Orlenda");
  EXPECT_EQ(Machine(registry, program, QStringLiteral("Version")), "v1.03");
  EXPECT_EQ(Machine(registry, program, QStringLiteral("Build")), "1");
  EXPECT_EQ(Machine(registry, program, QStringLiteral("Date")), "1st October 2007");
  const QString uninstall = QString::fromUtf16(shell::kUninstallKey);
  EXPECT_EQ(Machine(registry, uninstall, QStringLiteral("DisplayName")), "Orlenda 2005");
  EXPECT_EQ(Machine(registry, uninstall, QStringLiteral("UninstallString")), WindowsFolder() + "LXINSTALL.EXE");

  // Four in the menu folder, two on the desktop (with the read-me); no installer, none to
  // uninstall.
  QStringList made;
  for (const auto& s : fakes->shell.shortcuts) made << s.entryPath;
  EXPECT_EQ(made, (QStringList{Menus() + "Orlenda 2007.desktop", Menus() + "Orlenda Help.desktop",
                               Menus() + "Orlenda Online.desktop", Menus() + "Orlenda Read Me.desktop",
                               Desktop() + "Orlenda 2007.desktop", Desktop() + "Orlenda Read Me.desktop"}));
  const platform::ShortcutEntry& start = fakes->shell.shortcuts.front().entry;
  EXPECT_EQ(start.kind, platform::ShortcutEntry::Kind::Application);
  EXPECT_EQ(start.target, InProgramFolder(QStringLiteral("orlenda")));
  EXPECT_EQ(start.workingFolder, ProgramFolder());
  EXPECT_EQ(start.description, "v1.03 Build 1 - 1st October 2007");
  EXPECT_EQ(fakes->shell.shortcuts[3].entry.kind, platform::ShortcutEntry::Kind::Link);
  EXPECT_EQ(fakes->shell.shortcuts[3].entry.target, InProgramFolder(QStringLiteral("README.TXT")));
  EXPECT_TRUE(QFileInfo(Menus()).isDir());

  // The snapshot holds the settings and data files as they were before the start counted.
  EXPECT_EQ(core::ProfileFile(InProgramFolder(QStringLiteral("Backups/INI/LX600.INI")))
                .ReadInteger(u"Settings", u"Times LX Used: ", -1), 0);
  for (const char* name : {"Scheme601.TXT", "QUOTES.DAT", "Memorised Locations.TXT"})
    EXPECT_EQ(ReadFile(InProgramFolder(QStringLiteral("Backups/Data/") + name)),
              ReadFile(InProgramFolder(QStringLiteral("Data/") + name))) << name;
  EXPECT_EQ(IniValue(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Times LX Used: ")), 1);

  // A lost count makes a later start a first run again: the snapshot stays as it was.
  WriteFile(InProgramFolder(QStringLiteral("Data/Scheme601.TXT")), "7.00\r\n0\r\n\r\n");
  const QByteArray snapshot = ReadFile(InProgramFolder(QStringLiteral("Backups/Data/Scheme601.TXT")));
  Restart(0);
  ASSERT_EQ(Start(), kNoExit);
  EXPECT_EQ(ReadFile(InProgramFolder(QStringLiteral("Backups/Data/Scheme601.TXT"))), snapshot);
}

// The reminders of the 2nd and 5th starts, the automatic backup of the 21st and nothing on
// the others; Yes opens the page the message speaks of.
TEST_F(FirstRunTest, EarlyStartsRemindAndTheTwentyFirstBacksUp) {
  SetIni(QStringLiteral("LX2006.INI"), QStringLiteral("Auto Backups"), QStringLiteral("Automatic:"), 1);
  const QString zoneQuestion = QStringLiteral("Do you wish to check your home location?");
  for (const int stored : {1, 4, 20, 21}) {
    Restart(stored);
    fakes->clock.SetOffsetHours(1);  // the computer's zone; the shipped home is London (0)
    fakes->dialogs.QueueAnswer(platform::mrYes);
    ASSERT_EQ(Start(), kNoExit) << stored;
    const QStringList shown = Messages();
    ASSERT_EQ(shown.size(), stored == 21 ? 0 : 1) << stored << shown.join(u" | ").toStdString();
    if (stored == 1) {
      EXPECT_TRUE(shown[0].startsWith(u"Your Windows time zone does not match your selected home time zone!\r"
                                      u"Current Location: ")) << shown[0].toStdString();
      EXPECT_TRUE(shown[0].endsWith(QStringLiteral("\r\r") + zoneQuestion));
      EXPECT_EQ(form->PageControl1->ActivePageIndex(), ShellPart::kLocationPage);
      EXPECT_TRUE(form->isVisible());
    } else if (stored == 4) {
      EXPECT_EQ(shown[0], QString::fromUtf16(shell::kEventSchemeReminder));
      EXPECT_EQ(form->PageControl1->ActivePageIndex(), ShellPart::kEventEditorPage);
    } else if (stored == 20) {
      const QString t = WindowsFolder() + QStringLiteral("LX2003 BACKUP");
      EXPECT_EQ(shown[0], QStringLiteral("Data files successfully backed up to your Windows drive.\r") + t +
                              QStringLiteral("\r\rThursday, 5 March 2026 - 14:02:11"));
      EXPECT_EQ(ReadFile(t + QStringLiteral("/Data/Scheme601.TXT")),
                ReadFile(InProgramFolder(QStringLiteral("Data/Scheme601.TXT"))));
      const shell::BackupRecord record = shell::ReadBackupRecord(t);
      EXPECT_EQ(record.date, "Thursday, 5 March 2026");
      EXPECT_EQ(record.time, "14:02:11");
      EXPECT_EQ(form->Help526->text(), "Last Backup: Thursday, 5 March 2026 - 14:02:11");
    }
  }
  // With the zones equal the second start only reminds.
  Restart(1);
  ASSERT_EQ(Start(), kNoExit);
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].startsWith(u"Remember to change you location to match your position on Earth!\r"));
}

// An earlier release's scheme of 40 events becomes one of 61, sorted by name; a scheme of
// another version is left alone, and the upgrade runs once.
TEST_F(FirstRunTest, UpgradeConvertsTheOldSchemesOnce) {
  QStringList factory;
  ASSERT_TRUE(core::ReadTextLines(InProgramFolder(QStringLiteral("Data/Scheme601.TXT")), factory, core::kNoReadLimit));
  QStringList old{QStringLiteral("3.00"), QStringLiteral("40")};
  old << factory.mid(2, 1 + 40 * organiser::kEventLines);
  ASSERT_TRUE(core::WriteTextLines(InProgramFolder(QStringLiteral("Data/Scheme302.txt")), old));
  QStringList extra;
  ASSERT_TRUE(core::ReadTextLines(InProgramFolder(QStringLiteral("Data/v6 Extra Events.TXT")), extra, core::kNoReadLimit));
  QStringList converted;
  ASSERT_TRUE(shell::ConvertOldScheme(old, extra, converted));
  EXPECT_EQ(converted.mid(0, 2), (QStringList{"6.00", "61"}));
  EXPECT_EQ(converted.size(), 3 + 61 * organiser::kEventLines);
  EXPECT_FALSE(shell::ConvertOldScheme(QStringList{"6.00", "40"}, extra, converted));
  WriteFile(InProgramFolder(QStringLiteral("Data/Scheme303.txt")), "6.00\r\n0\r\n\r\n");

  SetIni(QStringLiteral("LX2002.INI"), QStringLiteral("Upgrade"), QStringLiteral("Stage: "), 1);
  SetIni(QStringLiteral("LX2003UP.INI"), QStringLiteral("Upgrade"), QStringLiteral("Copy Data: "), 1);
  Restart(0);  // an upgrade that is also the first start
  fakes->dialogs.QueueAnswer(platform::mrOk);
  fakes->dialogs.QueueAnswer(platform::mrOk);
  ASSERT_EQ(Start(), kNoExit);
  EXPECT_EQ(Messages(), (QStringList{QString::fromUtf16(shell::kUpgradedMessage),
                                     QString::fromUtf16(shell::kLocationsResetMessage), Installed()}));
  EXPECT_EQ(IniValue(QStringLiteral("LX2002.INI"), QStringLiteral("Upgrade"), QStringLiteral("Stage: ")), 0);
  EXPECT_EQ(IniValue(QStringLiteral("LX2003UP.INI"), QStringLiteral("Upgrade"), QStringLiteral("Copy Data: ")), 0);
  EXPECT_EQ(Machine(fakes->registry, QString::fromUtf16(shell::kUninstallKey), QStringLiteral("DisplayName")),
            "Orlenda 2007");
  EXPECT_FALSE(core::FileExists(InProgramFolder(QStringLiteral("Data/Scheme603.txt"))));

  organiser::TEventStore store;
  store.EventFileName = InProgramFolder(QStringLiteral("Data/Scheme602.txt"));
  ASSERT_EQ(store.ReadEvents(), organiser::TEventStore::ReadResult::Read);
  EXPECT_TRUE(store.ReadWhole());
  EXPECT_EQ(store.EventCount(), 61);
  std::vector<organiser::TEventRec> sorted = store.Events();
  organiser::SortEventsByName(sorted);
  EXPECT_EQ(sorted, store.Events());

  // Written back as done: the next start neither converts nor says so again.
  const QByteArray convertedFile = ReadFile(store.EventFileName);
  WriteFile(InProgramFolder(QStringLiteral("Data/Scheme302.txt")), "3.00\r\n0\r\n\r\n");
  Restart(5);
  ASSERT_EQ(Start(), kNoExit);
  EXPECT_FALSE(Messages().contains(QString::fromUtf16(shell::kUpgradedMessage)));
  EXPECT_EQ(ReadFile(store.EventFileName), convertedFile);
}

// The command makes the shortcuts again, as desktop entries that lead back to their files,
// and puts a fresh copy of the Internet links into the Favorites in place of older ones.
TEST_F(FirstRunShortcuts, CreateShortcutsWritesReadsBackAndRegenerates) {
  QTemporaryDir menus, desktop, windows;
  platform::XdgShell xdg(windows.path());
  fakes.Services().shell = &xdg;
  const QString key = QString::fromUtf16(shell::kShellFoldersKey);
  fakes.registry.WriteString(RegistryRoot::LocalMachine, key, QStringLiteral("Common Programs"), menus.path());
  fakes.registry.WriteString(RegistryRoot::LocalMachine, key, QStringLiteral("Common Desktop"), desktop.path());
  form->ProgramFile = InProgramFolder(QStringLiteral("orlenda"));
  WriteFile(InProgramFolder(QStringLiteral("LX 2007 URLs/Orlenda Home Page.desktop")),
            "[Desktop Entry]\nType=Link\nName=Orlenda Home Page\nURL=https://www.orlenda.example/\n");
  const QString favorites = xdg.FolderPath(platform::SpecialFolder::Favorites);
  WriteFile(favorites + QStringLiteral("/LX 2005 URLs/old.desktop"), "older links");

  form->CreateShortcut1Click();
  const QString set = menus.path() + QStringLiteral("/Orlenda 2007/");
  EXPECT_EQ(QDir(set).entryList(QDir::Files, QDir::Name),
            (QStringList{"Orlenda 2007.desktop", "Orlenda Help.desktop", "Orlenda Online.desktop",
                         "Orlenda Read Me.desktop"}));
  EXPECT_EQ(QDir(desktop.path()).entryList(QDir::Files, QDir::Name), QStringList{"Orlenda 2007.desktop"});
  QString target;
  platform::ResolveShortcutTarget(set + QStringLiteral("Orlenda 2007.desktop"), target);
  EXPECT_EQ(target, form->ProgramFile);
  platform::ResolveShortcutTarget(set + QStringLiteral("Orlenda Help.desktop"), target);
  EXPECT_EQ(target, InProgramFolder(QStringLiteral("Help/LXMANUAL/index.html")));
  platform::ResolveShortcutTarget(set + QStringLiteral("Orlenda Online.desktop"), target);
  EXPECT_EQ(target, "https://www.orlenda.example/");
  EXPECT_FALSE(QFileInfo::exists(favorites + QStringLiteral("/LX 2005 URLs")));
  platform::ResolveShortcutTarget(favorites + QStringLiteral("/LX 2007 URLs/Orlenda Home Page.desktop"), target);
  EXPECT_EQ(target, "https://www.orlenda.example/");
  const QString copied = QStringLiteral("Orlenda Internet links copied successfully to\r") + favorites +
                         QStringLiteral("\r\rLinks appear inside the LX 2007 URL's folder.");
  EXPECT_EQ(fakes.dialogs.MessageTexts(), QStringList{copied});

  // Made again: a shortcut the user deleted is back.
  QFile::remove(desktop.path() + QStringLiteral("/Orlenda 2007.desktop"));
  form->CreateShortcut1Click();
  platform::ResolveShortcutTarget(desktop.path() + QStringLiteral("/Orlenda 2007.desktop"), target);
  EXPECT_EQ(target, form->ProgramFile);
  EXPECT_EQ(fakes.dialogs.MessageTexts().last(), copied);

  // Links that cannot be copied are not reported as copied; without a Favorites folder the
  // warning of the missing folder.
  QDir(InProgramFolder(QStringLiteral("LX 2007 URLs"))).removeRecursively();
  form->CreateShortcut1Click();
  EXPECT_TRUE(fakes.dialogs.MessageTexts().last().startsWith(u"Orlenda Internet links not copied to\r"));
  fakes.Services().shell = &fakes.shell;
  form->CreateShortcut1Click();
  EXPECT_EQ(fakes.dialogs.MessageTexts().last(), "Orlenda Internet links not copied as Favorites folder not found!");
}

// Every shortcut made, in the menu and on the desktop, with the read-me of the first start
// too, leads to a file the shipped program folder holds or to a web page.
TEST_F(FirstRunShortcuts, EveryShortcutLeadsToAnExistingFileOrAWebPage) {
  CopyFactoryFolder();
  QTemporaryDir menus, desktop, windows;
  platform::XdgShell xdg(windows.path());
  fakes.Services().shell = &xdg;
  const QString key = QString::fromUtf16(shell::kShellFoldersKey);
  fakes.registry.WriteString(RegistryRoot::LocalMachine, key, QStringLiteral("Common Programs"), menus.path());
  fakes.registry.WriteString(RegistryRoot::LocalMachine, key, QStringLiteral("Common Desktop"), desktop.path());
  form->ProgramFile = InProgramFolder(QStringLiteral("orlenda"));
  WriteFile(form->ProgramFile, "the program");
  form->GenerateXPShortcuts(true);
  form->CreateShortcut1Click();

  QStringList entries;
  for (const QString& folder : {menus.path() + QStringLiteral("/Orlenda 2007"), desktop.path()})
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.desktop")}, QDir::Files))
      entries << folder + u'/' + name;
  ASSERT_EQ(entries.size(), 6) << entries.join(u' ').toStdString();
  for (const QString& entry : entries) {
    SCOPED_TRACE(entry.toStdString());
    QString target;
    platform::ResolveShortcutTarget(entry, target);
    const bool webPage = target.startsWith(u"https://") || target.startsWith(u"http://");
    EXPECT_TRUE(webPage || QFileInfo(target).isFile()) << target.toStdString();
  }
}

}  // namespace
