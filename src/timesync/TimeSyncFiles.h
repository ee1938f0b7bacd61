#pragma once
// The files of the clock synchronisation window, all in the program folder:
// - TIMESERVER.TXT: one time server per line;
// - TIMEMEMO.INI [Default]: the timed mode's rates and the server last used;
// - TIMEMEMO.TXT: the log, a line appended per entry; when it reaches 1 MB it is moved to
//   TIMEMEMO.TXT.1 (replacing an older one) and a new log begins, so it never grows without end;
// - TIMESTAMP.TXT: one line, the local time of the last successful setting.
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace core {
class ProfileFile;
}

namespace timesync {

inline constexpr char16_t kTimeServerFile[] = u"TIMESERVER.TXT";
inline constexpr char16_t kTimeMemoFile[] = u"TIMEMEMO.INI";
inline constexpr char16_t kTimeLogFile[] = u"TIMEMEMO.TXT";
inline constexpr char16_t kOldTimeLogFile[] = u"TIMEMEMO.TXT.1";
inline constexpr char16_t kTimeStampFile[] = u"TIMESTAMP.TXT";
inline constexpr qint64 kTimeLogLimitBytes = qint64(1) << 20;

// The values of TIMEMEMO.INI [Default].
struct TTimeMemoSettings {
  int RefRate = 15;      // seconds between two checks of the timed mode
  int SyncEvery = 60;    // least seconds between two settings of the timed mode
  double MinSync = 0.1;  // seconds of offset above which the timed mode sets the clock
  double MaxSync = 3600; // the largest difference in seconds the timed mode corrects
  QString NTPhost;       // the server shown
};

// Reads [Default]; each key that is missing or holds no usable value keeps its default
// (NTPhost: `shownHost`). A rate below one second or above a day, a negative SyncEvery and a
// negative MinSync or MaxSync are not usable.
TTimeMemoSettings TimeMemoSettingsOf(const core::ProfileFile& file, const QString& shownHost);
TTimeMemoSettings ReadTimeMemoSettings(const QString& programFolder, const QString& shownHost);
// Writes [Default] with "FileName", "RecFile" and "AutoSync" after the five values, keeping
// the file's other lines. False with `error` when the file could not be written (the old file
// is then as it was) or could not be read before.
[[nodiscard]] bool WriteTimeMemoSettings(const QString& programFolder, const TTimeMemoSettings& settings,
                                         QString* error);

// The servers of TIMESERVER.TXT, from its bytes: each line with its blanks and control
// characters taken off, empty lines left out, at most kMaxTimeServers of at most 255
// characters. A file larger than 64 KiB is not a server list.
inline constexpr int kMaxTimeServers = 100;
QStringList TimeServersFromBytes(QByteArrayView bytes);
// False when the file is missing or cannot be read.
[[nodiscard]] bool ReadTimeServers(const QString& programFolder, QStringList& servers);

// The first line of TIMESTAMP.TXT's bytes, without control characters.
QString LastSyncTextFromBytes(QByteArrayView bytes);
// The same from the file, or "Not known!" when it is missing, unreadable or over 64 KiB.
QString ReadLastSyncText(const QString& programFolder);
// Rewrites TIMESTAMP.TXT with the one line, atomically.
[[nodiscard]] bool WriteLastSyncText(const QString& programFolder, const QString& text, QString* error = nullptr);

// Appends a line to TIMEMEMO.TXT (created when missing); a log of kTimeLogLimitBytes or more
// is first moved to TIMEMEMO.TXT.1. False when the line could not be written.
bool AppendTimeLog(const QString& programFolder, const QString& line, qint64 limitBytes = kTimeLogLimitBytes);

// The switches of the command line (the program's name left out): "-s" starts the timed
// mode when the window is made, "-d" does so too and keeps the window hidden. Only the
// exact texts count ("-S" and "/s" do not).
struct TSyncSwitches {
  bool SyncAtStart = false;
  bool StartHidden = false;
};
TSyncSwitches SyncSwitchesOf(const QStringList& arguments);

}  // namespace timesync
