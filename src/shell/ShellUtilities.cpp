/*
 * Answers the program's questions about the system and does small sums on the answers. The
 * functions are independent and keep no state between calls; results mostly go into reference
 * parameters, with a bool or a result code saying whether they count. Registry access passes
 * through one helper that hands its code back. For disks, FixedDrives gathers the sizes and
 * BuildDriveSpaceReport turns them into text and percentages. A file search starts in
 * ListFilesRecursive, which splits the pattern from the folder and lets SearchFolder walk down,
 * both filling one result and one set of visited folders.
 */
#include "shell/ShellUtilities.h"

#include <QPrinterInfo>

#include <QDir>
#include <QInputDevice>
#include <QLocale>
#include <QStorageInfo>
#include <QSysInfo>
#include <algorithm>
#include <cmath>
#include <set>
#include <sys/stat.h>

#include "calendartexts/LocaleTexts.h"
#include "core/DelphiFormat.h"
#include "core/ProgramPaths.h"
#include "platform/Registry.h"
#include "platform/Sound.h"

namespace shell {

// Windows 9x versions must match exactly or they give -2. In the NT branch 5.1 becomes 5 + 1 = 6
// and 5.2 becomes 7, every 6.x becomes 11, and 7 or above falls through to 100.
int OsVersionCodeOf(const WindowsVersion& v) {
  switch (v.platform) {
    case WindowsPlatform::Win9x:
      if (v.major == 4 && v.minor == 0) return 0;
      // The letter is looked for at index 1 because the reported text starts with a space, as in "
      // A ". The length test comes first so that a shorter text is not indexed past its end.
      if (v.major == 4 && v.minor == 10) return v.servicePack.size() >= 2 && v.servicePack[1] == u'A' ? 2 : 1;
      if (v.major == 4 && v.minor == 90) return 3;
      return -2;
    case WindowsPlatform::NT:
      if (v.major < 4) return 10;
      if (v.major == 4) return 4;
      // The limit of 4 keeps 5 + minor at 9 or less, clear of 10, which stands for NT 3.x.
      if (v.major == 5) return v.minor <= 4 ? 5 + v.minor : 100;
      if (v.major == 6) return 11;
      return 100;
    case WindowsPlatform::Other:
      break;
  }
  return 100;
}

// Codes 8 and 9, which versions 5.3 and 5.4 would give, have no name of their own and end in the
// default text together with 100. The negative code -2 is caught before the switch.
QString OsVersionName(int code) {
  if (code < 0) return QStringLiteral("Microsoft Windows (Unknown 16)");
  switch (code) {
    case 0: return QStringLiteral("Microsoft Windows 95");
    case 1: return QStringLiteral("Microsoft Windows 98");
    case 2: return QStringLiteral("Microsoft Windows 98SE");
    case 3: return QStringLiteral("Microsoft Windows ME");
    case 4: return QStringLiteral("Microsoft Windows NT");
    case 5: return QStringLiteral("Microsoft Windows 2000");
    case 6: return QStringLiteral("Microsoft Windows XP");
    case 7: return QStringLiteral("Microsoft Windows 2003");
    case 10: return QStringLiteral("Microsoft Windows NT 3.x");
    case 11: return QStringLiteral("Microsoft Vista");
    default: return QStringLiteral("Microsoft Windows (Unknown 32/64)");
  }
}

QString RunningSystemName() { return QSysInfo::prettyProductName(); }

// Decided by the architecture's name: "x86_64" and "arm64" contain the digits, "i386" does not.
bool IsWow64() { return QSysInfo::currentCpuArchitecture().contains(QLatin1String("64")); }

// ---- Registry ----

namespace {
void ReadString(platform::Registry& registry, core::RegistryRoot root, const QString& key, const QString& name,
                QString& text, int& code) {
  code = registry.ReadString(root, key, name, text, /*createKey=*/true);
}
}  // namespace

void ReadMachineString(platform::Registry& registry, const QString& key, const QString& name, QString& text,
                       int& code) {
  ReadString(registry, core::RegistryRoot::LocalMachine, key, name, text, code);
}

void ReadUserString(platform::Registry& registry, const QString& key, const QString& name, QString& text,
                    int& code) {
  ReadString(registry, core::RegistryRoot::CurrentUser, key, name, text, code);
}

void WriteMachineString(platform::Registry& registry, const QString& key, const QString& name, const QString& text,
                        int& code) {
  code = registry.WriteString(core::RegistryRoot::LocalMachine, key, name, text);
}

// The file name is appended to the stored folder as it stands, so that folder must end in its own
// separator. The path goes to the caller only after both the registry read and the file test have
// succeeded.
bool OutlookExePath(platform::Registry& registry, QString& path) {
  QString folder;
  int code;
  ReadMachineString(registry, QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\OUTLOOK.EXE"),
                    QStringLiteral("Path"), folder, code);
  if (code != core::kRegDone) return false;
  const QString candidate = folder + QStringLiteral("OUTLOOK.EXE");
  if (!core::FileExists(candidate)) return false;
  path = candidate;
  return true;
}

// Unlike the helpers above, this read does not create the key, so asking leaves no trace. A
// version that is stored but empty counts as none.
bool InternetExplorerVersion(platform::Registry& registry, QString& text) {
  if (registry.ReadString(core::RegistryRoot::LocalMachine, QStringLiteral("Software\\Microsoft\\Internet Explorer"),
                          QStringLiteral("Version"), text, /*createKey=*/false) != core::kRegDone)
    text.clear();
  return !text.isEmpty();
}

// ---- Folders and system facts ----

void TempFolderPath(QString& text) {
  text = QDir::tempPath();
  // The temporary folder normally comes without a final slash, but a root folder already ends in
  // one and must not get a second.
  if (!text.endsWith(u'/')) text += u'/';
}

// The 655,360 bytes added are 0.625 MB, which lifts a total slightly under a round size: exactly
// 1023 MB becomes 1023.625 and is given as 1024.
qint64 TotalRamMegabytes(qint64 totalBytes) {
  // Summed in 64 bits: machines with more than 4 GB would wrap in 32.
  return static_cast<qint64>(std::nearbyint(static_cast<long double>(totalBytes + 655360) / 1048576.0L));
}

void TotalRamText(qint64 totalBytes, QString& text) { text = QString::number(TotalRamMegabytes(totalBytes)); }

void DefaultPrinterName(QString& text) { text = QPrinterInfo::defaultPrinterName().left(255); }

// A null pointer means there is no sound service and gives false without a call.
bool HasSoundCard(const platform::Sound* sound) { return sound && sound->HasOutputDevice(); }

bool HasMouse() {
  for (const QInputDevice* device : QInputDevice::devices()) {
    const auto type = device->type();
    if (type == QInputDevice::DeviceType::Mouse || type == QInputDevice::DeviceType::TouchPad) return true;
  }
  return false;
}

void LocaleInfoText(int item, QString& text) {
  text = item == kLocaleEnglishLanguage ? calendar::WindowsEnglishLanguageName(QLocale().language()) : QString();
}

// ---- Disk space ----

std::vector<DriveSpace> FixedDrives() {
  // These file systems can sit on an ordinary device node, as a disc does, so the device name
  // alone would let them through.
  static const QByteArray kRemovableOrVirtual[] = {"iso9660", "udf", "squashfs", "tmpfs", "devtmpfs"};
  std::vector<DriveSpace> drives;
  std::set<QByteArray> devices;  // a disk mounted twice (bind mounts) is one drive
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    const QByteArray device = volume.device();
    // The root file system counts whatever its device is called. Other volumes need a /dev/ name,
    // which drops network shares and memory file systems.
    bool fixed = volume.isRoot();
    if (!fixed && device.startsWith("/dev/") && !device.startsWith("/dev/loop")) {
      fixed = true;
      for (const QByteArray& type : kRemovableOrVirtual)
        if (volume.fileSystemType() == type) fixed = false;
    }
    // The device is recorded only for volumes that passed the test above. When one device is
    // mounted several times, the first mount listed gives the drive its root path.
    if (!fixed || !devices.insert(device).second) continue;
    // bytesAvailable leaves out blocks reserved for the system, so the report counts those as
    // used.
    drives.push_back({volume.rootPath(), volume.bytesAvailable(), volume.bytesTotal()});
  }
  return drives;
}

bool GetDriveSpace(const QString& root, qint64& freeBytes, qint64& totalBytes) {
  const QStorageInfo info(root);
  if (root.isEmpty() || !info.isValid() || !info.isReady()) {
    freeBytes = -1;
    totalBytes = -1;
    return false;
  }
  freeBytes = info.bytesAvailable();
  totalBytes = info.bytesTotal();
  return true;
}

DriveSpaceReport BuildDriveSpaceReport(const std::vector<DriveSpace>& drives) {
  DriveSpaceReport report;
  // 128 lies outside the range 0 to 100, so an unfilled slot cannot be mistaken for a percentage.
  report.usedPercent.fill(kNoDrive);
  int slot = 0;
  for (const DriveSpace& drive : drives) {
    if (drive.totalBytes <= 0) continue;  // no size, no share
    const long double freeBytes = drive.freeBytes;
    const long double total = drive.totalBytes;
    // With 200 GB in total and 50 GB free this is 150 / 200 * 100 = 75. The free share in the line
    // is taken as 100 - 75 and not rounded separately, so the two always add up to 100.
    const int used = static_cast<int>(std::nearbyint(static_cast<double>((total - freeBytes) / total * 100.0L)));
    report.lines.append(drive.root + QStringLiteral(", ") + core::Format(u"Free Space: %12.0n", {freeBytes}) +
                        QStringLiteral(", ") + core::Format(u"Total Space: %12.0n", {total}) +
                        QStringLiteral(",  Used: ") + QString::number(used) + QStringLiteral("%, Free: ") +
                        QString::number(100 - used) + u'%');
    // Drives past the last slot still get their line of text. Drives without a size were skipped
    // earlier and use up no slot.
    if (slot < kDriveSlots) report.usedPercent[slot] = static_cast<quint8>(used);
    ++slot;
  }
  return report;
}

// ---- File search ----

namespace {
// `folder` must be empty or end in '/', because names are appended to it directly. A folder's own
// files are counted before its subfolders are entered, so a match deeper down replaces lastMatch.
// With depthLeft at 0 the files are still searched, but nothing below them.
void SearchFolder(const QString& folder, const QStringList& pattern, dev_t device, int depthLeft,
                  std::set<std::pair<dev_t, ino_t>>& visited, FileSearchResult& result) {
  const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
  // Name filters ignore letter case unless told otherwise, as file names do on Windows.
  for (const QString& name : dir.entryList(pattern, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase)) {
    result.lastMatch = folder + name;
    ++result.count;
  }
  if (depthLeft <= 0) return;
  // Without QDir::Hidden, hidden folders are not listed; links to folders are not followed.
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                           QDir::Name | QDir::IgnoreCase)) {
    if (name.startsWith(u'.')) continue;
    const QString sub = folder + name + u'/';
    struct stat st {};
    // A different device number marks a mount point, where the search stops. A folder that cannot
    // be examined, perhaps because it has just been removed, is passed over.
    if (::lstat(QFile::encodeName(sub).constData(), &st) != 0 || st.st_dev != device) continue;
    if (!visited.insert({st.st_dev, st.st_ino}).second) continue;  // a folder mounted twice
    SearchFolder(sub, pattern, device, depthLeft - 1, visited, result);
  }
}
}  // namespace

void ListFilesRecursive(const QString& patternPath, FileSearchResult& result, int depthLimit) {
  const QString normalised = core::NormaliseSeparators(patternPath);
  const qsizetype cut = normalised.lastIndexOf(u'/');
  QString folder = cut < 0 ? QString() : core::ResolvePath(normalised.left(cut + 1));
  if (!folder.isEmpty() && !folder.endsWith(u'/')) folder += u'/';
  QString pattern = normalised.mid(cut + 1);
  if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");  // every name, with a dot or not

  struct stat st {};
  const QByteArray start = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
  // A start folder that does not exist leaves the result as the caller passed it. stat follows
  // links, so the start folder itself may be one, unlike those found below it.
  if (::stat(start.constData(), &st) != 0) return;
  // The start folder is entered as visited at once, so a second mount of it further down is not
  // searched again.
  std::set<std::pair<dev_t, ino_t>> visited{{st.st_dev, st.st_ino}};
  SearchFolder(folder, QStringList{pattern}, st.st_dev, depthLimit, visited, result);
}

// ---- Web addresses ----

bool IsWebAddress(const QString& text, QUrl* url) {
  // Strict mode refuses malformed text instead of repairing it. A bare name without a scheme
  // parses as a path, has no host and is refused as well.
  const QUrl parsed(text.trimmed(), QUrl::StrictMode);
  if (!parsed.isValid() || parsed.host().isEmpty()) return false;
  const QString scheme = parsed.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return false;
  if (url) *url = parsed;
  return true;
}

// A 1920 by 1080 screen with offset 0 gives (672, 300).
QPoint CentredFullSizeOrigin(QSize screen, int smallScreenOffset) {
  // Integer division truncates toward zero, as div does, also on a screen smaller than the window.
  return {(screen.width() - 576) / 2, (screen.height() - 480 + smallScreenOffset) / 2};
}

// ---- Memory and uptime ----

QString UptimeText(qint64 milliseconds) {
  // 176,400,000 ms holds 2 days and leaves 3,600,000, which is 1 hour and leaves 0 minutes.
  // Seconds are dropped: 59,999 ms still reads "0 Mins".
  qint64 rest = std::max<qint64>(milliseconds, 0);
  const qint64 days = rest / 86400000;
  rest %= 86400000;
  const qint64 hours = rest / 3600000;
  rest %= 3600000;
  const qint64 minutes = rest / 60000;
  QString text = QStringLiteral("Uptime: ");
  auto count = [&text](qint64 value, QStringView one, QStringView more) {
    text += QString::number(value);
    text += value == 1 ? one : more;
  };
  if (days > 0) count(days, u" Day ", u" Days ");
  if (hours > 0) count(hours, u" Hour ", u" Hours ");
  count(minutes, u" Min", u" Mins");
  return text;
}

void AppendFreeRamText(QString& out, qint64 availableBytes) {
  // Hundredths of a megabyte, halves up.
  const qint64 hundredths = (std::max<qint64>(availableBytes, 0) * 100 + 524288) / 1048576;
  const qint64 whole = hundredths / 100;
  if (whole < 10) out += u' ';  // at least five characters
  core::AppendInteger(out, whole);
  out += u'.';
  core::AppendInteger(out, hundredths % 100, 2);
}

}  // namespace shell
