#pragma once
// Reading and writing the settings files of the program folder.
//
// Start-up reads the files in batches between its other steps; each Read function below is
// one batch, to be called in the order listed (ReadAllStartupSettings runs them all). Every
// value is read with the variable's present value as its default, so a missing key, a
// value that is not a number and a count or table index outside its table all leave the
// variable as it was. `problems`, when given, collects every such key.
//
// Apply (the Preferences page's Apply button) writes every option back; each file is
// rewritten atomically, a file that cannot be written keeps its old contents, the other
// files are still written, and one message names what failed. The program goes on.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

#include "settings/Settings.h"

namespace core {
class ProfileFile;
}
namespace platform {
class Dialogs;
}

namespace settings {

// The settings files, relative to the program folder.
inline constexpr char16_t kLx600File[] = u"LX600.INI";
inline constexpr char16_t kLx2002File[] = u"LX2002.INI";
inline constexpr char16_t kLx2003File[] = u"LX2003.INI";
inline constexpr char16_t kLx2003UpFile[] = u"LX2003UP.INI";
inline constexpr char16_t kVe2004File[] = u"VE2004.INI";
inline constexpr char16_t kLx2005File[] = u"LX2005.INI";
inline constexpr char16_t kLx2006File[] = u"LX2006.INI";
inline constexpr char16_t kSchemesFile[] = u"Data\\SCHEMES.INI";
inline constexpr char16_t kContrastFile[] = u"CONTRAST.INI";
inline constexpr char16_t kDeskClockFile[] = u"LXCLOCK.INI";
inline constexpr char16_t kNewsFile[] = u"ruve2007.ini";
inline constexpr char16_t kOldNewsFile[] = u"OLDNEWS7.INI";
inline constexpr char16_t kTimeMemoFile[] = u"TIMEMEMO.INI";
inline constexpr char16_t kEuroRateFile[] = u"EURORATE.INI";

// What reads could not use: "FILE [Section] key" for each key that is not in its file, and
// for each key whose text is no value of its type or range. `files` names each file with a
// problem once, in the order they were met; `absent` those of them that are not there at all.
struct ReadProblems {
  QStringList missing;
  QStringList unusable;
  QStringList files;
  QStringList absent;
  bool Empty() const { return files.isEmpty(); }
  void Note(const QString& file, QStringView section, QStringView key, bool isUnusable);
  void NoteAbsent(const QString& file);
};

// Where the reads below find the settings files: the program folder (what every caller gives),
// or the files' texts held in memory, named as above (for checking the readers alone, without
// a folder; a file not held reads as an empty one).
class SettingsSource {
 public:
  SettingsSource(const QString& programFolder) : folder_(programFolder) {}  // NOLINT: a folder is the usual source
  explicit SettingsSource(const QHash<QString, QByteArray>& texts) : texts_(&texts) {}
  core::ProfileFile Open(QStringView name) const;

 private:
  QString folder_;
  const QHash<QString, QByteArray>* texts_ = nullptr;
};

// Start-up's batches, in the order start-up reads them.

// The first batch (after the required files are checked): ruve2007.ini, LX2005.INI (the
// time-zone map position is also kept as the saved position), VE2004.INI.
void ReadNewsMapAndWorldSettings(const SettingsSource& programFolder, TSettings& s, ReadProblems* problems = nullptr);

// LX600.INI [Fonts] and [Colours]: the ring position ("Font Size: 12"), then slots 1 to 11.
// A position outside 1 to 10 keeps the present one, and 0 becomes 1. A colour outside the
// colour values (0 to $FFFFFF) is held to the nearer end.
void ReadAppearanceRing(const SettingsSource& programFolder, TSettings& s, ReadProblems* problems = nullptr);

// LX600.INI [Settings], LX2002.INI, then Data\SCHEMES.INI [Location] (its values win) and
// its [Events] scheme names 1 to SchemeCount. A stored DaylightType of 1 becomes 0 and a
// stored StartPageIndex of 9 becomes 0.
void ReadOptionSettings(const SettingsSource& programFolder, TSettings& s, ReadProblems* problems = nullptr);

// LX600.INI [Pictures] and [MSINFO], the catalog print settings of LX2003.INI and
// LX2006.INI, LX2006.INI's other values, "DPI:", and LX600.INI [Statistics].
void ReadPictureAndPrintSettings(const SettingsSource& programFolder, TSettings& s, ReadProblems* problems = nullptr);

// LX600.INI [Chimes].
void ReadChimeSettings(const SettingsSource& programFolder, TSettings& s, ReadProblems* problems = nullptr);

// CONTRAST.INI.
void ReadContrastSettings(const SettingsSource& programFolder, TSettings& s, ReadProblems* problems = nullptr);

// LX2003.INI [Prefs 2003] and [Alarm Clock]; AutoDetectNews is then true whatever the
// file said.
void ReadPrefs2003Settings(const SettingsSource& programFolder, TSettings& s, ReadProblems* problems = nullptr);

// LX600.INI [Events] scheme names 1 to SchemeCount, read again: a name there wins over the
// one of Data\SCHEMES.INI.
void ReadSchemeNamesAgain(const SettingsSource& programFolder, TSettings& s, ReadProblems* problems = nullptr);

// LXCLOCK.INI [Settings], every key with the present value as its default. Equal text and
// background colours, and an empty font name, take the shipped values
// (ShippedDeskClockSettings).
void ReadDeskClockSettings(const SettingsSource& programFolder, TDeskClockSettings& d, ReadProblems* problems = nullptr);

// The desk clock's Save: LXCLOCK.INI written anew with its ten keys in their order, then the
// holiday city into VE2004.INI [Location] "Holiday: " with the file's other values kept; each
// file atomically. True when both were written; otherwise one error message names what
// failed, and a file that could not be written keeps its old contents.
[[nodiscard]] bool SaveDeskClockSettings(const QString& programFolder, const TDeskClockSettings& d,
                                         int holidayLocation, platform::Dialogs& dialogs);

// All of the above, in order.
void ReadAllStartupSettings(const SettingsSource& programFolder, TSettings& s, ReadProblems* problems = nullptr);

// Start-up's own write of the start count (LX600.INI [Settings] "Times LX Used: "). False
// with `error` when the file could not be written; the program goes on (the count is the
// program's own bookkeeping, so the caller logs the failure instead of showing it).
[[nodiscard]] bool WriteStartCounter(const QString& programFolder, const TSettings& s, QString* error);

// The Apply button's write-back, after the caller has shown the busy cursor, played the
// snap sound and set RefreshNeeded: LX600.INI, LX2002.INI, LX2003.INI, Data\SCHEMES.INI,
// VE2004.INI, LX2005.INI, CONTRAST.INI, LX2006.INI, each key in its fixed order; then the
// time-zone map position becomes the saved position, and the autostart entry is written
// (startWithDesktop: the "Run at Startup" box is checked; `programFile` is the running
// program's absolute path) or removed (a failed removal is not reported). True when
// everything was written; otherwise one error message lists the failures, unless the
// same failures were told before in this run (`shownFailures`, kept by the caller).
[[nodiscard]] bool ApplySettings(const QString& programFolder, TSettings& s, bool startWithDesktop,
                                 const QString& programFile, platform::Dialogs& dialogs,
                                 QStringList* shownFailures = nullptr);

// The appearance ring's own save (the ring's save and restore, not Apply): the twelve slots
// of `s.Appearance` into LX600.INI [Fonts] and [Colours], the file rewritten atomically with
// its other values kept. True when written; otherwise one error message names the failure
// and the old file stays.
bool SaveAppearanceRing(const QString& programFolder, const TSettings& s, platform::Dialogs& dialogs);

// The Catalog tab's Save: the print settings of all 23 catalog slots (LX2003.INI [Print
// Preview] and LX2006.INI [Print Selection], slot 1 to 23) and "DPI:", each file rewritten
// atomically with its other values kept. True when both were written; otherwise one error
// message names what failed.
bool SaveCatalogSettings(const QString& programFolder, const TSettings& s, platform::Dialogs& dialogs);

// The scheme list as a new scheme leaves it: the ten names ("" for numbers without a scheme),
// "Scheme Count: " and "Scheme Chosen: ", in LX600.INI ([Events], [Settings]) and then in
// Data\SCHEMES.INI ([Events], [Location]), each file rewritten atomically with its other values
// kept. False with `error` naming what could not be written.
[[nodiscard]] bool WriteSchemeSettings(const QString& programFolder, const TSettings& s, QString* error);

// The status line of the last backup: "Last Backup: " + date + " - " + time from the backup
// record windowsFolder + "\LX2003 BACKUP\DATA.INI", or "Last Backup: Not Known" without one.
QString LastBackupText(const QString& windowsFolder);

// EURORATE.INI [EURORATES] "USD: ", "GBP: ", "JPY: " (units per euro), each with the
// present value as default. The file's lines are written "USD:=1.41": the key matches
// because blanks around key names do not count.
void ReadEuroRatesFile(const SettingsSource& programFolder, std::array<double, kCurrencyRateCount>& unitsPerEuro);

// Why a news file (a download, with this program's rates put in) may not replace
// ruve2007.ini; empty when it reads as a whole news file: every key start-up and the pages
// read is there and reads back as written (numbers as numbers, a text no longer than a
// read returns), each link is a web address (http: or https:), and [News] "Day: ",
// "Month: ", "Year: " give a date. A file that falls short would make the next start call
// ruve2007.ini damaged and lose its links.
QString NewsFileProblem(const core::ProfileFile& file);

// ruve2007.ini [Currencies] "USDToEUR", "GBPToEUR", "JPYToEUR" (euros per unit) and "Date",
// each with the present value as default: a missing key, and a rate that is not a finite
// number ("abc", "inf"), keep what was there. A rate of 0 or below is read as it stands;
// whoever divides by it checks it. Nothing happens when the file cannot be read.
void ReadCurrencyRates(const SettingsSource& programFolder, std::array<double, kCurrencyRateCount>& eurosPerUnit,
                       QString& ratesDate);

}  // namespace settings
