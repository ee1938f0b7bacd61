#pragma once
// The rules of start-up that are plain values: today's On This Day file, the tools-menu items
// a version code hides or shows, the new-version notice, the automatic backup, the program's
// version texts, and the installation of the program's fonts into the Windows folder.
#include <QString>
#include <QStringList>

namespace shell {

// ---- The program's own version ----

inline constexpr char16_t kProgramVersion[] = u"v1.03";
inline constexpr char16_t kProgramBuild[] = u"1";
inline constexpr char16_t kProgramDate[] = u"1st October 2007";

// "v1.03 (Build 1), 1st October 2007", the About page's version line.
QString VersionLine();
// "v1.03 (Build 1), " + the system's name + ", 1st October 2007", the Help page's line.
QString VersionLineWithSystem(const QString& systemName);

// ---- On This Day ----

// Today's On This Day file relative to "On This Day\", without ".TXT": the month folder and
// the file name, e.g. "061 - 091 March\061MAR01". The files are numbered as in a leap year,
// so in a common year 1 March is number 61 and 29 February keeps 60 for itself.
QString OnThisDayFileName(int year, int month, int day);
// The month folder of "On This Day\" for a month 1 .. 12, e.g. "061 - 091 March"; empty for
// any other number.
QString OnThisDayMonthFolder(int month);

// ---- Tools-menu items by the version code ----

struct MenuItemsByVersion {
  QStringList hidden;     // the items to hide
  QString autorunCaption; // the new caption of the two autorun items; empty: unchanged
};

// The items hidden before anything is shown (code v): the 95-family disk tools from v > 3,
// the XP-only items from v > 6, the autorun items always, the volume items below 1 or on
// 2003. `cdAutorunEnabled` only matters below 3, where the autorun items get their caption.
MenuItemsByVersion HiddenMenuItems(int osVersionCode, bool cdAutorunEnabled);
// The items shown again once the screen size is known: the desktop save and restore (not on
// v 11) and their separator, on the NT family with a screen more than 600 pixels high.
QStringList MenuItemsShownAgain(int osVersionCode, int screenHeight);

// ---- The new-version notice ----

// True when the news file names a later release than this one: its version is later than
// "v1.03" number by number ("1.10" is later than "1.9"), or equals it and the build is later
// than "1".
bool NewVersionAvailable(const QString& latestVersion, const QString& latestBuild);
// "New version of Orlenda ready for download - v1.10 (Build 2), 1st March 2008".
QString NewVersionNotice(const QString& latestVersion, const QString& latestBuild, const QString& latestDate);

// ---- The automatic backup ----

// Every 21st start (counted after this start is counted) backs up to the Windows drive.
inline constexpr int kAutomaticBackupEvery = 21;
inline constexpr bool AutomaticBackupDue(int startCounter) { return startCounter % kAutomaticBackupEvery == 0; }

// ---- Fonts ----

// Copies each of the program's fonts that the Windows folder lacks from the program folder's
// FONTS\ into the Windows folder (making its font folder), as an installer puts them there.
// Fonts already in the Windows folder are left alone, and a font the program folder does not
// have is not invented: the font check then names it. The fonts copied are listed in
// `installed`; false (with `error`) when one could not be copied or there is no Windows
// folder (empty) to copy to.
[[nodiscard]] bool InstallProgramFonts(const QString& programFolder, const QString& windowsFolder, int osVersionCode,
                                       QStringList* installed = nullptr, QString* error = nullptr);

}  // namespace shell
