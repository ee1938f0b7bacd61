#include "shell/StartupRules.h"

#include <QFile>
#include <QFileInfo>

#include "calendar/CalendarRules.h"
#include "core/AtomicFile.h"
#include "core/ProgramPaths.h"
#include "news/NewsCheck.h"
#include "shell/StartupFiles.h"

namespace shell {

QString VersionLine() {
  return QString::fromUtf16(kProgramVersion) + QStringLiteral(" (Build ") + QString::fromUtf16(kProgramBuild) +
         QStringLiteral("), ") + QString::fromUtf16(kProgramDate);
}

QString VersionLineWithSystem(const QString& systemName) {
  return QString::fromUtf16(kProgramVersion) + QStringLiteral(" (Build ") + QString::fromUtf16(kProgramBuild) +
         QStringLiteral("), ") + systemName + QStringLiteral(", ") + QString::fromUtf16(kProgramDate);
}

namespace {

struct OnThisDayMonth {
  const char* folder;
  const char* code;
  int firstNumber;  // leap-year day number of the 1st
};

const OnThisDayMonth kOnThisDayMonths[12] = {
    {"001 - 031 January", "JAN", 1},    {"032 - 060 February", "FEB", 32}, {"061 - 091 March", "MAR", 61},
    {"092 - 121 April", "APR", 92},     {"122 - 152 May", "MAY", 122},     {"153 - 182 June", "JUN", 153},
    {"183 - 213 July", "JUL", 183},     {"214 - 244 August", "AUG", 214},  {"245 - 274 September", "SEP", 245},
    {"275 - 305 October", "OCT", 275},  {"306 - 335 November", "NOV", 306}, {"336 - 366 December", "DEC", 336}};

}  // namespace

QString OnThisDayFileName(int year, int month, int day) {
  // Today is always after the last calendar reform, where every calendar mode gives the
  // Gregorian calendar.
  constexpr calendar::CalendarMode kToday = calendar::kGregorianMode;
  int number = calendar::DayNumberOfDate(kToday, day, month, year);
  if (!calendar::LeapYearWithReform(kToday, year) && number >= 60) ++number;
  int m = 11;
  while (m > 0 && number < kOnThisDayMonths[m].firstNumber) --m;
  const OnThisDayMonth& entry = kOnThisDayMonths[m];
  return QString::fromLatin1(entry.folder) + u'\\' + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')) +
         QLatin1String(entry.code) + QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
}

QString OnThisDayMonthFolder(int month) {
  if (month < 1 || month > 12) return {};
  return QString::fromLatin1(kOnThisDayMonths[month - 1].folder);
}

MenuItemsByVersion HiddenMenuItems(int v, bool cdAutorunEnabled) {
  MenuItemsByVersion items;
  QStringList& hidden = items.hidden;
  if (v > 3) hidden << QStringLiteral("Scandisk1") << QStringLiteral("ScanDisk2") << QStringLiteral("MSConfig321")
                    << QStringLiteral("MicrosoftConfig321");
  if (v > 6) {
    hidden << QStringLiteral("SystemRestore1") << QStringLiteral("Backup1") << QStringLiteral("SaveDesktop1")
           << QStringLiteral("RestoreDesktop1");
    if (v < 11) hidden << QStringLiteral("VolumeControl1") << QStringLiteral("Test2");
  }
  hidden << QStringLiteral("AutorunMenu") << QStringLiteral("DeactivateAutorunCD1");
  if (v < 1) hidden << QStringLiteral("VolumeControl1") << QStringLiteral("Test2");
  if (v < 3)
    items.autorunCaption =
        cdAutorunEnabled ? QStringLiteral("Deactivate Autorun CD") : QStringLiteral("Activate Autorun CD");
  hidden.removeDuplicates();
  return items;
}

QStringList MenuItemsShownAgain(int v, int screenHeight) {
  QStringList shown;
  if (v > 3 && screenHeight > 600) {
    if (v != 11) shown << QStringLiteral("SaveDesktop1") << QStringLiteral("RestoreDesktop1");
    shown << QStringLiteral("N12");
  }
  return shown;
}

bool NewVersionAvailable(const QString& latestVersion, const QString& latestBuild) {
  return news::IsLaterRelease(latestVersion, latestBuild, kProgramVersion, kProgramBuild);
}

QString NewVersionNotice(const QString& latestVersion, const QString& latestBuild, const QString& latestDate) {
  return QStringLiteral("New version of Orlenda ready for download - v") + latestVersion + QStringLiteral(" (Build ") +
         latestBuild + QStringLiteral("), ") + latestDate;
}

bool InstallProgramFonts(const QString& programFolder, const QString& windowsFolder, int osVersionCode,
                         QStringList* installed, QString* error) {
  // Without a Windows folder there is nowhere to install to (and the names below would
  // start at the root of the file system).
  if (windowsFolder.isEmpty()) {
    if (error) *error = QStringLiteral("There is no folder for the program's fonts.");
    return false;
  }
  bool ok = true;
  for (const QString& target : ProgramFontFiles(windowsFolder, osVersionCode)) {
    if (core::FileExists(target)) continue;
    const QString source = core::JoinPath(programFolder, QStringLiteral("FONTS/") + QFileInfo(target).fileName());
    if (!core::FileExists(source)) continue;
    // A half-copied font would pass the check and fail later: the copy is atomic.
    if (!core::ForceDirectories(QFileInfo(target).path()) || !core::CopyFileAtomically(source, target)) {
      if (error) *error = QStringLiteral("Cannot copy %1 to %2").arg(source, target);
      ok = false;
      continue;
    }
    if (installed) installed->append(target);
  }
  return ok;
}

}  // namespace shell
