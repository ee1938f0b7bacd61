/*
 * Composes the clock window's texts from stamps, formatted numbers and fixed words. No state is
 * kept and no clock is read: the caller passes in each time, so equal arguments give equal text.
 * CheckLine and ClockSetLine both go through ResultLine, which keeps their columns under the
 * captions and dashes that start a timed run.
 */
#include "timesync/TimeLogLines.h"

#include "core/DelphiFormat.h"

namespace timesync {

namespace {

// The quotes make the separators literal text; a bare colon would become the system's own time
// separator in a Delphi format. "nn" is minutes, as "mm" is the month. The stamp is 23 characters
// wide, like the first two columns.
constexpr QStringView kLogStampFormat = u"dd\"-\"mm\"-\"yyyy\" \"hh\":\"nn\":\"ss\".\"zzz";
using core::kSecondsPerDay;

// The widths 8 and 5 are minimums: an offset of 0.5 becomes "0.50" with four blanks before it,
// while a longer number pushes the later columns right.
QString ResultLine(core::TDateTime utcNow, core::TDateTime serverTime, double offset, double delay) {
  return TimeLogStamp(utcNow) + QStringLiteral(" | ") + TimeLogStamp(serverTime) + QStringLiteral(" | ") +
         core::Format(u"%8.2f", {offset}) + QStringLiteral(" | ") + core::Format(u"%5.2f", {delay}) +
         QStringLiteral(" | ");
}

}  // namespace

QString TimeLogStamp(core::TDateTime value) { return core::FormatDateTime(kLogStampFormat, value); }

QString LastSyncStamp(core::TDateTime local) {
  return core::FormatDateTime(u"dddd, d mmmm yyyy \"at\" h:nn:ss", local);
}

QString CheckLine(core::TDateTime utcNow, core::TDateTime serverTime, double offset, double delay) {
  return ResultLine(utcNow, serverTime, offset, delay);
}

QString ClockSetLine(core::TDateTime utcNow, core::TDateTime serverTime, double offset, double delay, bool set) {
  return ResultLine(utcNow, serverTime, offset, delay) + (set ? QStringLiteral("OK!") : QStringLiteral("Failed!"));
}

QString ConnectionErrorLine(core::TDateTime utcNow) {
  return TimeLogStamp(utcNow) + QStringLiteral(" Server or connection error!");
}

QString StopLine(core::TDateTime utcNow) { return TimeLogStamp(utcNow) + QStringLiteral(" Stop"); }

QString ServerLine(const QString& host) { return QStringLiteral("NTP Server : ") + host; }

QStringList TimedModeStartLines(const QString& host, const QString& captions) {
  return {QStringLiteral(" "), ServerLine(host), QStringLiteral(" "), captions,
          QStringLiteral("----------------------- | ----------------------- | -------- | ----- | -----")};
}

QString LogColumnCaptions() {
  return QStringLiteral("Time (UTC)              | Server Time (UTC)       | Offset s | Delay | Set");
}

QString PcTimeText(core::TDateTime localNow) { return QStringLiteral("PC Time: ") + TimeLogStamp(localNow); }

QString ServerTimeText(core::TDateTime localNow, double offset) {
  // The offset is in seconds and the time counts days, so an offset of 43200 moves the stamp by
  // half a day.
  return QStringLiteral("NT Time: ") + TimeLogStamp(localNow + offset / kSecondsPerDay);
}

QString ServerTimeWithDifferenceText(core::TDateTime localNow, double offset, const QString& unit) {
  return ServerTimeText(localNow, offset) + QStringLiteral(", Difference: ") + core::Format(u"%1.3f", {offset}) +
         unit;
}

}  // namespace timesync
