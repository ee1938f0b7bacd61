// The clock synchronisation window's files: TIMEMEMO.INI as the window reads it
// (timesync::ReadTimeMemoSettings) and writes it back, TIMESERVER.TXT (TimeServersFromBytes)
// and TIMESTAMP.TXT (ReadLastSyncText, WriteLastSyncText).
//
// Input: TIMEMEMO.INI's bytes, then optionally NUL and TIMESERVER.TXT's, NUL and
// TIMESTAMP.TXT's.
// Holds for any input: the rates are usable (a check interval of 1 s to a day, no negative
// value); what the window writes back reads back the same, and a file the window could not
// read is left as it was; the servers are at most 100 lines without control characters; the
// record of the last setting is one line and reads back as written.
#include <QFile>
#include <cmath>

#include "FuzzSupport.h"
#include "core/AtomicFile.h"
#include "timesync/TimeSyncFiles.h"

using namespace timesync;

namespace {

// Numbers are written with 15 significant digits, so one read from a longer text may come
// back a little different.
bool Near(double a, double b) { return std::fabs(a - b) <= 1e-13 * std::fmax(1.0, std::fabs(a)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<QByteArray> parts = fuzz::SplitInput(data, size, 3);
  const QString folder = fuzz::ScratchFolder();
  const QString ini = fuzz::ScratchFile(QStringLiteral("TIMEMEMO.INI"), parts[0]);

  const TTimeMemoSettings s = ReadTimeMemoSettings(folder, QStringLiteral("shown.example"));
  fuzz::Check(s.RefRate >= 1 && s.RefRate <= 86400, "the check interval is usable", QString::number(s.RefRate));
  fuzz::Check(s.SyncEvery >= 0 && s.MinSync >= 0 && s.MaxSync >= 0, "no rate is negative");
  fuzz::Check(!s.NTPhost.isEmpty(), "a server is shown");
  QString error;
  if (WriteTimeMemoSettings(folder, s, &error)) {
    const TTimeMemoSettings back = ReadTimeMemoSettings(folder, QStringLiteral("other.example"));
    fuzz::Check(back.RefRate == s.RefRate && back.SyncEvery == s.SyncEvery && Near(back.MinSync, s.MinSync) &&
                    Near(back.MaxSync, s.MaxSync) && back.NTPhost == s.NTPhost,
                "the settings read back as written", error);
  } else {
    QByteArray now;
    fuzz::Check(core::ReadWholeFile(ini, now, core::kNoReadLimit) && now == parts[0], "a file that was not written is unchanged", error);
  }

  const QStringList servers = TimeServersFromBytes(parts.size() > 1 ? parts[1] : QByteArray());
  fuzz::Check(servers.size() <= kMaxTimeServers, "at most 100 servers");
  for (const QString& host : servers) {
    fuzz::Check(!host.isEmpty() && host.size() <= 255, "a server is a short text");
    for (const QChar c : host) fuzz::Check(c.unicode() >= 0x20 && c.unicode() != 0x7f, "no control characters");
  }

  (void)fuzz::ScratchFile(QStringLiteral("TIMESTAMP.TXT"), parts.size() > 2 ? parts[2] : QByteArray());
  const QString last = ReadLastSyncText(folder);
  fuzz::Check(!last.contains(u'\n') && !last.contains(u'\r'), "the last setting is one line");
  if (WriteLastSyncText(folder, last)) fuzz::Check(ReadLastSyncText(folder) == last, "the record reads back");
  return 0;
}
