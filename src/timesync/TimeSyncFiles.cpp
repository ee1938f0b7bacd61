/*
 * Keeps the clock window's settings, server list, log and last setting in text files of the
 * program folder. Reading is split in two: one function fetches the file, another
 * (TimeMemoSettingsOf, TimeServersFromBytes, LastSyncTextFromBytes) interprets its content and
 * needs no path. Host names and the stamp lose their control characters and are cut to a slot on
 * the way in. Nothing is cached between calls.
 */
#include "timesync/TimeSyncFiles.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/LogFile.h"
#include "core/PlainText.h"
#include "core/ProfileFile.h"
#include "core/ProgramPaths.h"
#include "core/TextFile.h"

namespace timesync {

namespace {

constexpr QStringView kSection = u"Default";
// Limits the server list and also the read of the last setting's stamp file.
constexpr qint64 kMaxListBytes = 64 * 1024;
constexpr int kMaxRateSeconds = 86400;

QString InFolder(const QString& folder, const char16_t* name) { return core::JoinPath(folder, name); }

}  // namespace

// The defaults are the struct's own initial values: each is passed as the fallback for a missing
// key and stays when the value read is out of range. A RefRate of 0 leaves 15, while 86400 is
// still taken.
TTimeMemoSettings TimeMemoSettingsOf(const core::ProfileFile& file, const QString& shownHost) {
  TTimeMemoSettings s;
  const int refRate = file.ReadInteger(kSection, u"RefRate", s.RefRate);
  if (refRate >= 1 && refRate <= kMaxRateSeconds) s.RefRate = refRate;
  const int syncEvery = file.ReadInteger(kSection, u"SyncEvery", s.SyncEvery);
  if (syncEvery >= 0) s.SyncEvery = syncEvery;
  const double minSync = file.ReadFloat(kSection, u"MinSync", s.MinSync);
  if (minSync >= 0) s.MinSync = minSync;
  const double maxSync = file.ReadFloat(kSection, u"MaxSync", s.MaxSync);
  if (maxSync >= 0) s.MaxSync = maxSync;
  // The trim comes last, so a blank left at the end by the cut goes too. A name of blanks alone
  // ends up empty and gives way to the shown host.
  s.NTPhost = core::CutToSlot(core::WithoutControlCharacters(file.ReadString(kSection, u"NTPhost", shownHost))).trimmed();
  if (s.NTPhost.isEmpty()) s.NTPhost = shownHost;
  return s;
}

TTimeMemoSettings ReadTimeMemoSettings(const QString& programFolder, const QString& shownHost) {
  return TimeMemoSettingsOf(core::ProfileFile(InFolder(programFolder, kTimeMemoFile)), shownHost);
}

bool WriteTimeMemoSettings(const QString& programFolder, const TTimeMemoSettings& settings, QString* error) {
  core::ProfileFile file(InFolder(programFolder, kTimeMemoFile));
  file.WriteInteger(kSection, u"RefRate", settings.RefRate);
  file.WriteInteger(kSection, u"SyncEvery", settings.SyncEvery);
  file.WriteFloat(kSection, u"MinSync", settings.MinSync);
  file.WriteFloat(kSection, u"MaxSync", settings.MaxSync);
  file.WriteString(kSection, u"NTPhost", settings.NTPhost);
  // These three keys are written with fixed values and TimeMemoSettingsOf does not read them back.
  file.WriteString(kSection, u"FileName", QStringLiteral("TIMEMEMO.TXT"));
  file.WriteBool(kSection, u"RecFile", true);
  file.WriteBool(kSection, u"AutoSync", true);
  return file.UpdateFile(error, programFolder);
}

QStringList TimeServersFromBytes(QByteArrayView bytes) {
  QStringList servers;
  // Exactly 65536 bytes still count as a list; one more gives an empty one. The check is repeated
  // here for callers that pass bytes without ReadTimeServers.
  if (bytes.size() > kMaxListBytes) return servers;
  for (const QString& line : core::SplitTextLines(core::DecodeCp1252(bytes))) {
    const QString host = core::CutToSlot(core::WithoutControlCharacters(line)).trimmed();
    if (host.isEmpty()) continue;
    servers.append(host);
    // Counted after the append, so empty lines do not use up the limit.
    if (servers.size() == kMaxTimeServers) break;
  }
  return servers;
}

bool ReadTimeServers(const QString& programFolder, QStringList& servers) {
  // The bytes go to a local first: when the read fails, the caller's list stays as it was.
  QByteArray data;
  if (!core::ReadWholeFile(InFolder(programFolder, kTimeServerFile), data, kMaxListBytes)) return false;
  servers = TimeServersFromBytes(data);
  return true;
}

QString LastSyncTextFromBytes(QByteArrayView bytes) {
  const QStringList lines = core::SplitTextLines(core::DecodeCp1252(bytes));
  // An empty file gives an empty text, not "Not known!", which stands for a failed read.
  return lines.isEmpty() ? QString() : core::CutToSlot(core::WithoutControlCharacters(lines.first()));
}

QString ReadLastSyncText(const QString& programFolder) {
  QByteArray data;
  if (!core::ReadWholeFile(InFolder(programFolder, kTimeStampFile), data, kMaxListBytes))
    return QStringLiteral("Not known!");
  return LastSyncTextFromBytes(data);
}

bool WriteLastSyncText(const QString& programFolder, const QString& text, QString* error) {
  return core::WriteTextLines(InFolder(programFolder, kTimeStampFile), {text}, error, programFolder);
}

bool AppendTimeLog(const QString& programFolder, const QString& line, qint64 limitBytes) {
  const QString log = InFolder(programFolder, kTimeLogFile);
  QString target;
  // The size is tested before the line is added, so a log of 1048575 bytes still takes one more
  // line and is moved at the next call. A missing file has size 0 and is not moved under the
  // default limit.
  if (core::WriteTargetOf(log, programFolder, target) && QFileInfo(target).size() >= limitBytes) {
    // The full log becomes the old one; should that fail, the line still goes to the log.
    QString old;
    if (core::WriteTargetOf(InFolder(programFolder, kOldTimeLogFile), programFolder, old)) {
      // QFile::rename does not overwrite an existing file, so the older log has to go first.
      QFile::remove(old);
      (void)QFile::rename(target, old);  // a failed move only leaves the log as it was
    }
  }
  return core::AppendLogLine(log, line, programFolder);
}

// Switches are only ever turned on, so order and repeats do not matter, and other arguments are
// passed over.
TSyncSwitches SyncSwitchesOf(const QStringList& arguments) {
  TSyncSwitches switches;
  for (const QString& argument : arguments) {
    if (argument == u"-s") switches.SyncAtStart = true;
    if (argument == u"-d") switches.SyncAtStart = switches.StartHidden = true;
  }
  return switches;
}

}  // namespace timesync
