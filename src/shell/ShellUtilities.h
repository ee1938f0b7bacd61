#pragma once
// Small services that the whole program asks of the system: the version code that version-
// dependent choices compare, memory, disk space, a file search and the check that decides
// which addresses may be opened as web pages. Everything here is
// plain computation or a read-only question to the system; the form-level operations that
// use the platform services are members of ShellPart.
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <array>
#include <vector>

namespace platform {
class Registry;
class Sound;
}

namespace shell {

// ---- Version code ----

enum class WindowsPlatform { Win9x, NT, Other };

// What the system reports about its version (GetVersionEx's fields).
struct WindowsVersion {
  WindowsPlatform platform = WindowsPlatform::Other;
  int major = 0;
  int minor = 0;
  QString servicePack;  // e.g. " A " on Windows 98 SE
};

// The version code of a reported version. Callers compare codes by size: 3 or below is the
// 95 family, 4 or above the NT family, 11 or above Vista and later; 10 (NT 3.x) and 100
// (unknown) count as later than every named version.
int OsVersionCodeOf(const WindowsVersion& version);

// The program always behaves as on a current system of the NT family (Vista and later).
inline constexpr int kRunningOsVersionCode = 11;
inline int OsVersionCode() { return kRunningOsVersionCode; }

// The display name of a version code.
QString OsVersionName(int code);

// The name of the system the program really runs on, for texts shown to the user.
QString RunningSystemName();

// True when the operating system is 64-bit (the texts then say "64 bit").
bool IsWow64();

// ---- Registry helpers (result codes 0 done, 1 value missing, 2 key not opened) ----

// Read a string value of a machine-wide or per-user key; the key is created when missing
// (and the result is then 1). `text` is left alone unless the value exists.
void ReadMachineString(platform::Registry& registry, const QString& key, const QString& name, QString& text,
                       int& code);
void ReadUserString(platform::Registry& registry, const QString& key, const QString& name, QString& text,
                    int& code);
void WriteMachineString(platform::Registry& registry, const QString& key, const QString& name, const QString& text,
                        int& code);
// The mail program's file when its stored folder names one that exists; `path` is left
// alone otherwise.
[[nodiscard]] bool OutlookExePath(platform::Registry& registry, QString& path);
// The stored browser version; false (and `text` empty) when there is none.
[[nodiscard]] bool InternetExplorerVersion(platform::Registry& registry, QString& text);

// ---- Folders and system facts ----

// The temporary folder with a trailing '/'.
void TempFolderPath(QString& text);
// Total physical memory in whole megabytes: (bytes + 655,360) / 1,048,576, halves to even.
qint64 TotalRamMegabytes(qint64 totalBytes);
void TotalRamText(qint64 totalBytes, QString& text);
// True when a pointing device is known to the window system.
bool HasMouse();
// True when the sound service has an audio output to play on.
bool HasSoundCard(const platform::Sound* sound);
// The default printer's name (at most 255 characters); empty when there is none.
void DefaultPrinterName(QString& text);
// Locale texts by the Windows locale item number; only the English language name
// (kLocaleEnglishLanguage) is known, other items give an empty text.
inline constexpr int kLocaleEnglishLanguage = 0x1001;
void LocaleInfoText(int item, QString& text);

// ---- Memory and uptime ----

// "Uptime: " and the time since the system started: the days ("1 Day ", "2 Days "), the hours
// ("1 Hour ", "5 Hours ") when not zero, then the minutes always ("0 Mins", "1 Min",
// "2 Mins"): "Uptime: 2 Days 1 Hour 0 Mins". A negative time counts as zero.
QString UptimeText(qint64 milliseconds);
// The physical memory free for programs in megabytes with two decimals, right-aligned in at
// least five characters (" 3.50", "2048.00"), appended to `out` without allocating when it
// has room.
void AppendFreeRamText(QString& out, qint64 availableBytes);

// ---- Disk space ----

struct DriveSpace {
  QString root;  // the mount point, e.g. "/" or "/home"
  qint64 freeBytes = 0;
  qint64 totalBytes = 0;
};

inline constexpr int kDriveSlots = 26;
inline constexpr quint8 kNoDrive = 128;

struct DriveSpaceReport {
  QStringList lines;
  std::array<quint8, kDriveSlots> usedPercent;
};

// The fixed drives of this machine: the root file system and every other local disk
// (network, optical, loop and memory file systems are left out), in mount order.
std::vector<DriveSpace> FixedDrives();
// Free space available to the program and total size of the file system holding `root`;
// false with -1 in both when it cannot be read.
[[nodiscard]] bool GetDriveSpace(const QString& root, qint64& freeBytes, qint64& totalBytes);
// One line per drive with its free and total space and used share; the used percentages
// of the first 26 drives, the other slots 128.
DriveSpaceReport BuildDriveSpaceReport(const std::vector<DriveSpace>& drives);

// ---- File search ----

struct FileSearchResult {
  QString lastMatch;  // the last file found
  qint32 count = 0;   // how many were found (added to what the caller started with)
};

// Searches the folder of `patternPath` and every folder below it for files matching its
// last component (wildcards, letter case ignored; hidden files are found). Hidden folders
// are not entered, symbolic links to folders are not followed, the search stays on the
// file system it starts on and goes at most `depthLimit` folders deep.
inline constexpr int kSearchDepthLimit = 48;
void ListFilesRecursive(const QString& patternPath, FileSearchResult& result, int depthLimit = kSearchDepthLimit);

// ---- Web addresses ----

// True when `text` is an http: or https: address with a host; `url` receives it.
[[nodiscard]] bool IsWebAddress(const QString& text, QUrl* url = nullptr);

// ---- Window placement ----

// Where a full-size page puts the window when it centres it: left (screen width - 576) div 2,
// top (screen height - 480 + smallScreenOffset) div 2 (480: the window with its frame).
QPoint CentredFullSizeOrigin(QSize screen, int smallScreenOffset);

}  // namespace shell
