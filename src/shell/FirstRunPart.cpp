// The first start after installation, the upgrade from the earlier release, the reminders of
// the early starts, and the program's own shortcuts and Internet links.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "core/AtomicFile.h"
#include "core/FolderCopy.h"
#include "core/ProfileFile.h"
#include "core/ProgramPaths.h"
#include "core/TextFile.h"
#include "organiser/EventStore.h"
#include "platform/PlatformServices.h"
#include "settings/RegistryValues.h"
#include "settings/SettingsStore.h"
#include "shell/FirstRun.h"
#include "shell/ShellUtilities.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

namespace {

QString Text(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

// ---- Installation records ----

void ShellPart::WriteInstallationRecord() {
  platform::Registry& registry = Services().registry;
  // A registry that cannot be written is passed over: start-up goes on.
  int code = 0;
  const QString key = QString::fromUtf16(settings::kProgramKey);
  shell::WriteMachineString(registry, key, QString::fromUtf16(settings::kProgramPathValue), RunningProgramFile(), code);
  for (const shell::RegistryText& value : shell::kInstallationValues)
    shell::WriteMachineString(registry, key, Text(value.name), Text(value.value), code);
}

void ShellPart::WriteUninstallRecord(bool upgrade) {
  QString windows;
  WindowsFolderPath(windows);
  int code = 0;
  platform::Registry& registry = Services().registry;
  shell::WriteMachineString(registry, Text(shell::kUninstallKey), QStringLiteral("DisplayName"),
                            Text(upgrade ? shell::kUpgradeDisplayName : shell::kFirstRunDisplayName), code);
  shell::WriteMachineString(registry, Text(shell::kUninstallKey), QStringLiteral("UninstallString"),
                            windows + Text(shell::kUninstallerFile), code);
}

// ---- First run ----

void ShellPart::FirstRun() {
  TForm1& form = Form();
  // 1.
  if (shell::OsVersionCode() > 3)
    GenerateXPShortcuts(true);
  else
    Generate98Shortcuts(true);
  // 2.
  WriteInstallationRecord();
  // 3. The toolkit's font list follows the system's by itself; the appearance is applied so
  //    that the font lists show its font.
  form.ComboBox3Change();
  // 4.
  WriteUninstallRecord(false);
  // 5.
  TakeFirstRunSnapshot();
}

void ShellPart::TakeFirstRunSnapshot() {
  // Restoring the factory settings brings back what this snapshot holds, so a snapshot
  // that exists is never overwritten (a lost LX600.INI makes a later start a first run
  // again): only the files it lacks are added, which also completes an interrupted one.
  const QString backups = core::JoinPath(ProgramFolder, u"Backups");
  const QString ini = core::JoinPath(ProgramFolder, u"Backups\\INI");
  core::ForceDirectories(ini);
  QString error;
  bool done = true;
  if (core::DirectoryExists(ini))
    done = core::CopyMatchingFiles(ProgramFolder, QStringLiteral("*.ini"), ini, &error, ProgramFolder,
                                   core::ExistingFiles::Keep);
  const QString data = core::JoinPath(ProgramFolder, u"Data");
  if (done && core::DirectoryExists(data) && core::DirectoryExists(backups))
    done = core::CopyFolderTree(data, core::JoinPath(backups, u"/Data"), &error, ProgramFolder, {},
                                core::ExistingFiles::Keep);
  // The snapshot is the program's own bookkeeping: a failure is logged, not shown.
  if (!done) LogError(QStringLiteral("First Backup Incomplete"), error);
}

// ---- Upgrade ----

void ShellPart::Upgrade() {
  // 1. The uninstaller is kept in the Windows folder.
  QString windows;
  WindowsFolderPath(windows);
  const QString installer = core::JoinPath(ProgramFolder, shell::kUninstallerFile);
  if (!windows.isEmpty() && core::FileExists(installer)) {
    const QString placed = windows + Text(shell::kUninstallerFile);
    if (core::CopyFileAtomically(installer, placed))
      QFile::setPermissions(placed, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  }
  // 2.
  if (shell::OsVersionCode() > 3)
    GenerateXPShortcuts(false);
  else
    Generate98Shortcuts(false);
  // 3. and 4. Both flags are written back before the conversion, so an upgrade runs once.
  QString error;
  Settings.Lx2002.UpgradeStage = false;
  core::ProfileFile lx2002(core::JoinPath(ProgramFolder, settings::kLx2002File));
  lx2002.WriteBool(u"Upgrade", u"Stage: ", false);
  if (!lx2002.UpdateFile(&error, ProgramFolder)) LogError(QStringLiteral("Upgrade Flag Not Saved"), error);
  core::ProfileFile lx2003up(core::JoinPath(ProgramFolder, settings::kLx2003UpFile));
  if (lx2003up.ReadBool(u"Upgrade", u"Copy Data: ", false)) {
    lx2003up.WriteBool(u"Upgrade", u"Copy Data: ", false);
    if (!lx2003up.UpdateFile(&error, ProgramFolder)) LogError(QStringLiteral("Upgrade Flag Not Saved"), error);
    ConvertOldSchemes();
  }
  // 5.
  WriteUninstallRecord(true);
  WriteInstallationRecord();
}

void ShellPart::ConvertOldSchemes() {
  TForm1& form = Form();
  // Without the file of the added events a scheme is converted with its own events only, so
  // its count still matches what it holds.
  QStringList extra;
  (void)core::ReadTextLines(core::JoinPath(ProgramFolder, shell::kExtraEventsFile), extra, shell::kMaxOldSchemeBytes);
  for (int n = 1; n <= shell::kOldSchemeSlots; ++n) {
    const QString old = core::JoinPath(ProgramFolder, shell::OldSchemeFile(n));
    QStringList oldLines, converted;
    if (!core::FileExists(old) || !core::ReadTextLines(old, oldLines, shell::kMaxOldSchemeBytes)) continue;
    if (!shell::ConvertOldScheme(oldLines, extra, converted)) continue;
    const QString target = core::JoinPath(ProgramFolder, shell::ConvertedSchemeFile(n));
    QString error;
    if (!core::WriteTextLines(target, converted, &error, ProgramFolder)) {
      LogError(QStringLiteral("Event Scheme Not Converted"), error);
      continue;
    }
    // Read (which stores it in the current format), sorted by name and written back.
    form.EventFileName = target;
    form.ReadEvents(false);
    organiser::SortEventsByName(form.EventScheme.Store.Events());
    form.WriteEventsToDisk(false);
  }
}

// ---- Start messages ----

void ShellPart::ShowForStartMessage() {
  TForm1& form = Form();
  const int width = PageControl1->ActivePageIndex() == kCompactPage ? TForm1::kCompactClientWidth : TForm1::kClientWidth;
  form.resize(width, form.height());
  // The window comes to the front once; it is not kept there.
  form.raise();
  const QString drum = core::JoinPath(ProgramFolder, u"Sounds\\DRUM.WAV");
  if (platform::Sound* sound = Services().sound; sound && core::FileExists(drum)) sound->Play(drum, false);
}

void ShellPart::StartMessages(bool upgradeDone) {
  TForm1& form = Form();
  platform::Dialogs& dialogs = Services().dialogs;
  const int count = Settings.Lx600.StartCounter;
  // The Location tab is page 6 (page 5 is On This Day).
  if (upgradeDone) {
    ShowForStartMessage();
    dialogs.MessageDlg(Text(shell::kUpgradedMessage), platform::MsgType::Information, platform::mbOK);
    if (dialogs.MessageDlg(Text(shell::kLocationsResetMessage), platform::MsgType::Warning, platform::mbOK) ==
        platform::mrOk) {
      JumpToPage(kLocationPage, true);
      Details1Click();
    }
  }
  if (count == 1) {
    ShowForStartMessage();
    dialogs.MessageDlg(Text(shell::kInstalledMessage), platform::MsgType::Information, platform::mbOK);
  }
  if (count == 2) {
    double windowsZone = 0;
    LocalZoneOffsetHours(windowsZone);
    const bool differ = std::fabs(windowsZone - form.Locations.HomeTimeZone) > 1e-9;
    if (dialogs.MessageDlg(shell::HomeLocationReminder(differ, form.Locations.HomeZoneDescription),
                           platform::MsgType::Confirmation, platform::mbYes | platform::mbNo) == platform::mrYes) {
      JumpToPage(kLocationPage, true);
      Details1Click();
    }
  }
  if (count == 5 && dialogs.MessageDlg(Text(shell::kEventSchemeReminder), platform::MsgType::Confirmation,
                                       platform::mbYes | platform::mbNo) == platform::mrYes) {
    JumpToPage(kEventEditorPage, true);
    Details1Click();
  }
}

// ---- Shortcuts and Internet links ----

QString ShellPart::ShellFolderOf(const char16_t* value, platform::SpecialFolder fallBack) {
  // The folder named in the registry store; without one the desktop's own.
  QString folder;
  if (Services().registry.ReadString(platform::RegistryRoot::LocalMachine, Text(shell::kShellFoldersKey),
                                     Text(value), folder, /*createKey=*/false) != 0 ||
      folder.isEmpty())
    folder = Services().shell ? Services().shell->FolderPath(fallBack) : QString();
  if (!folder.isEmpty() && !folder.endsWith(u'/')) folder += u'/';
  return folder;
}

QString ShellPart::CommonProgramsFolder() {
  return ShellFolderOf(shell::kCommonProgramsValue, platform::SpecialFolder::Programs);
}

QString ShellPart::CommonDesktopFolder() {
  return ShellFolderOf(shell::kCommonDesktopValue, platform::SpecialFolder::Desktop);
}

void ShellPart::MakeShortcuts(bool ninetyFiveFamily, bool withReadMe) {
  platform::Shell* desktop = Services().shell;
  if (!desktop) return;
  shell::ShortcutPlaces places;
  places.programFolder = ProgramFolder;
  places.programFile = RunningProgramFile();
  WindowsFolderPath(places.windowsFolder);
  places.commonPrograms = CommonProgramsFolder();
  places.commonDesktop = CommonDesktopFolder();
  places.webSite = QString::fromLatin1(kMakerWebSite);
  const QString set = shell::ShortcutSetFolder(places, ninetyFiveFamily);
  if (!set.isEmpty()) core::ForceDirectories(set);
  const auto plan = ninetyFiveFamily ? shell::Win98Shortcuts(places, withReadMe) : shell::XPShortcuts(places, withReadMe);
  // A shortcut whose folder is unknown is skipped; one that cannot be written is not reported.
  for (const shell::PlannedShortcut& shortcut : plan) {
    const QString file = platform::ShortcutFileName(shortcut.entry.name);
    if (shortcut.folder.isEmpty() || file.isEmpty()) continue;
    QString folder = shortcut.folder;
    if (!folder.endsWith(u'/')) folder += u'/';
    (void)desktop->CreateShortcut(folder + file, shortcut.entry);
  }
}

void ShellPart::GenerateXPShortcuts(bool withReadMe) {
  if (shell::OsVersionCode() <= 3) return;
  MakeShortcuts(false, withReadMe);
}

void ShellPart::Generate98Shortcuts(bool withReadMe) {
  if (shell::OsVersionCode() > 3) return;
  MakeShortcuts(true, withReadMe);
}

void ShellPart::CreateShortcut1Click() {
  platform::Dialogs& dialogs = Services().dialogs;
  // 1.
  if (shell::OsVersionCode() > 3)
    GenerateXPShortcuts(false);
  else
    Generate98Shortcuts(false);
  // 2. The Favorites folder.
  platform::Shell* desktop = Services().shell;
  QString favorites = desktop ? desktop->FolderPath(platform::SpecialFolder::Favorites) : QString();
  while (favorites.size() > 1 && favorites.endsWith(u'/')) favorites.chop(1);
  if (favorites.isEmpty() || !core::DirectoryExists(favorites)) {
    // 5.
    dialogs.MessageDlg(QStringLiteral("Orlenda Internet links not copied as Favorites folder not found!"),
                       platform::MsgType::Warning, platform::mbOK);
    return;
  }
  // 3. and 4. Older link folders go to the trash, where the user can still find them.
  QStringList old = shell::kOlderLinksFolders;
  old << Text(shell::kLinksFolder);
  for (const QString& name : old) {
    const QString folder = core::JoinPath(favorites, u'/' + name);
    if (core::DirectoryExists(folder)) (void)desktop->MoveToTrash(folder);
  }
  QString error;
  const QString links = core::JoinPath(ProgramFolder, shell::kLinksFolder);
  if (!core::CopyFolderTree(links, favorites + u'/' + Text(shell::kLinksFolder), &error)) {
    dialogs.MessageDlg(QStringLiteral("Orlenda Internet links not copied to\r") + favorites + QStringLiteral("\r\r") +
                           error,
                       platform::MsgType::Warning, platform::mbOK);
    return;
  }
  dialogs.MessageDlg(QStringLiteral("Orlenda Internet links copied successfully to\r") + favorites +
                         QStringLiteral("\r\rLinks appear inside the LX 2007 URL's folder."),
                     platform::MsgType::Information, platform::mbOK);
}
