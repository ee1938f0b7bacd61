#pragma once
// The texts of the clock synchronisation window: the lines of its log (TIMEMEMO.TXT and the
// on-screen log) and of its labels, and the record of the last setting.
#include <QString>
#include <QStringList>

#include "core/DateTimeBase.h"

namespace timesync {

// "13-12-2026 08:15:42.123": day-month-year, 24-hour time and milliseconds.
QString TimeLogStamp(core::TDateTime value);
// "Sunday, 13 December 2026 at 9:05:07".
QString LastSyncStamp(core::TDateTime local);

// A check: now (UTC) | server time (UTC) | offset | delay | (the line ends with " | ").
QString CheckLine(core::TDateTime utcNow, core::TDateTime serverTime, double offset, double delay);
// A setting: the check's line with "OK!" when the clock was set, else "Failed!".
QString ClockSetLine(core::TDateTime utcNow, core::TDateTime serverTime, double offset, double delay, bool set);
// A setting nobody watched that was not made: the check's line with "Not set: " + `reason`.
QString ClockNotSetLine(core::TDateTime utcNow, core::TDateTime serverTime, double offset, double delay,
                        const QString& reason);
QString ConnectionErrorLine(core::TDateTime utcNow);  // "... Server or connection error!"
QString StopLine(core::TDateTime utcNow);             // "... Stop"
QString ServerLine(const QString& host);              // "NTP Server : host"
// What the log gets when the timed mode starts: a blank line, the server, a blank line, the
// column captions and a line of dashes under them.
QStringList TimedModeStartLines(const QString& host, const QString& captions);
// The column captions over the log's lines, aligned with the dashes of TimedModeStartLines.
QString LogColumnCaptions();

// "PC Time: " + the local time; "NT Time: " + the local time corrected by the offset, and,
// when `difference` is given, ", Difference: " + the offset with three decimals + `unit`.
QString PcTimeText(core::TDateTime localNow);
QString ServerTimeText(core::TDateTime localNow, double offset);
QString ServerTimeWithDifferenceText(core::TDateTime localNow, double offset, const QString& unit);

}  // namespace timesync
