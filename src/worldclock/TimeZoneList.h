#pragma once
// The time-zone list, Data\TimeZones.TXT: one zone per line, no header, each line the text of
// one item of the zone lists. A record's zone number k names line k (item k - 1). Characters
// 2 to 7 of a line hold the zone's offset from UT in hours as a signed decimal number
// ("+05.50"): its offset text; the rest of the line is free text.
#include <QString>
#include <QStringList>

#include "core/AtomicFile.h"

namespace worldclock {

// The largest zone list read: a few hundred lines of a few dozen characters, with room.
inline constexpr qint64 kMaxTimeZoneFileBytes = qint64(1) << 20;

// Every line of the file, in order. False (and an empty list) when it cannot be read
// (`fault` says why).
[[nodiscard]] bool ReadTimeZoneList(const QString& path, QStringList& zones, core::ReadFault* fault = nullptr);

struct TZoneOffset {
  QString Line;   // the whole line of the zone
  QString Text;   // its six-character offset text
  double Hours = 0;  // the offset text's value; 0 when it is not a number
  bool operator==(const TZoneOffset&) const = default;
};

// The offset of the zone on a line.
TZoneOffset ZoneOffsetOfLine(const QString& line);
// The offset of zone number k (line k of the list); all empty and 0 for a number outside
// the list.
TZoneOffset ZoneOffset(const QStringList& zones, int zoneNumber);

}  // namespace worldclock
