#pragma once
// The plain pieces of the first start after installation, of the upgrade from the earlier
// release and of the program's own shortcuts: the installation records, the shortcut sets
// and the conversion of the earlier release's event schemes.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/DesktopEntry.h"

namespace shell {

// ---- Installation records (under the machine-wide root of the registry) ----

inline constexpr char16_t kUninstallKey[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Orlenda";
struct RegistryText {
  const char16_t* name;
  const char16_t* value;
};
// "Product", "Version", "Build", "Date" after "Path", in the order they are written.
inline constexpr RegistryText kInstallationValues[] = {
    {u"Product", u"Orlenda"}, {u"Version", u"v1.03"}, {u"Build", u"1"}, {u"Date", u"1st October 2007"}};
inline constexpr char16_t kFirstRunDisplayName[] = u"Orlenda 2005";
inline constexpr char16_t kUpgradeDisplayName[] = u"Orlenda 2007";
inline constexpr char16_t kUninstallerFile[] = u"LXINSTALL.EXE";

// ---- Shortcuts ----

// Where the shortcut folders are named in the registry store: the all-users Programs and
// Desktop folders under the machine-wide root.
inline constexpr char16_t kShellFoldersKey[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
inline constexpr char16_t kCommonProgramsValue[] = u"Common Programs";
inline constexpr char16_t kCommonDesktopValue[] = u"Common Desktop";

inline constexpr char16_t kShortcutDescription[] = u"v1.03 Build 1 - 1st October 2007";
inline constexpr char16_t kShortcutSetFolder[] = u"Orlenda 2007";
// The Internet links folder shipped in the program folder, and the older ones a Favorites
// folder may still hold.
inline constexpr char16_t kLinksFolder[] = u"LX 2007 URLs";
inline const QStringList kOlderLinksFolders = {QStringLiteral("LX 2003 URLs"), QStringLiteral("LX 2004 URLs"),
                                               QStringLiteral("LX 2005 URLs"), QStringLiteral("LX 2006 URLs")};

// What the shortcuts other than the program's own lead to, inside the program folder: the
// manual's contents page and the read-me.
inline constexpr char16_t kManualContentsPage[] = u"Help/LXMANUAL/index.html";
inline constexpr char16_t kReadMeFile[] = u"README.TXT";

// The folders a shortcut set is made from; each with a trailing '/' or empty.
struct ShortcutPlaces {
  QString programFolder;   // ProgramFolder
  QString programFile;     // the running program
  QString windowsFolder;   // the Windows folder stand-in
  QString commonPrograms;  // the menu folder (no trailing '/' needed)
  QString commonDesktop;   // the desktop folder
  QString webSite;         // the program's web site, an http(s) address
};

// One shortcut to make: its folder (empty: none, the shortcut is skipped) and the entry.
struct PlannedShortcut {
  QString folder;
  platform::ShortcutEntry entry;
};

// Every shortcut leads to something there: the program is started by its shortcut; the help
// is a link to the manual's contents page, the read-me one to the program folder's read-me,
// "Orlenda Online" one to the web site. There is no installer or uninstaller program on this
// system, so their shortcuts are not made.
//
// The shortcut set of the current family of systems: four in the menu folder
// `commonPrograms`/"Orlenda 2007", then the program and (with the read-me flag) the read-me
// on the desktop.
std::vector<PlannedShortcut> XPShortcuts(const ShortcutPlaces& places, bool withReadMe);
// The set of the 95 family: four in `windowsFolder` "Start Menu/Programs/Orlenda 2007"
// (without description), then the program and (with the flag) the read-me on the desktop.
std::vector<PlannedShortcut> Win98Shortcuts(const ShortcutPlaces& places, bool withReadMe);
// The menu folder of a set (made before the shortcuts are written).
QString ShortcutSetFolder(const ShortcutPlaces& places, bool ninetyFiveFamily);

// ---- Event schemes of the earlier release ----

inline constexpr char16_t kOldSchemeVersion[] = u"3.00";
inline constexpr char16_t kConvertedSchemeVersion[] = u"6.00";
inline constexpr int kOldSchemeSlots = 9;
inline constexpr char16_t kExtraEventsFile[] = u"Data\\v6 Extra Events.TXT";
// The largest old scheme or extra-events file read (200 events of 12 short lines, with room).
inline constexpr qint64 kMaxOldSchemeBytes = qint64(4) << 20;
// "Data\Scheme30" n ".txt" and "Data\Scheme60" n ".txt", n = 1 to 9.
QString OldSchemeFile(int n);
QString ConvertedSchemeFile(int n);

// The lines of a converted scheme: "6.00", the old count with the extra events added, every
// further line of the old file, then the extra events' lines (each event 12 lines). False
// when the old file is no "3.00" scheme (its first line says otherwise), and it is then not
// converted. An old count that is no number counts as 0.
[[nodiscard]] bool ConvertOldScheme(const QStringList& oldLines, const QStringList& extraLines, QStringList& converted);

// ---- Start messages ----

inline constexpr char16_t kUpgradedMessage[] =
    u"Upgrade to Orlenda 2007, v1.03 successful.\rBuild 1, Monday 1st October 2007.";
inline constexpr char16_t kLocationsResetMessage[] =
    u"Orlenda v1.03 has reset your 8 favoured locations to default.\rThis is due to recent changes in Daylight "
    u"Saving Time in 2007.\r\rPlease now choose your home and favoured locations.";
inline constexpr char16_t kInstalledMessage[] =
    u"Orlenda 2007, v1.03 successfully installed!\rBuild 1, Monday 1st October 2007.";
inline constexpr char16_t kEventSchemeReminder[] =
    u"Remember to change your events list to match your country!\rOrlenda defaults to Great Britain for "
    u"events.\r\rDo you wish to change your event scheme?";
// The second start's question: whether the computer's zone matches the home zone.
QString HomeLocationReminder(bool zonesDiffer, const QString& homeLocationZoneText);

}  // namespace shell
