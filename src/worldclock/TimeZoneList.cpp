/*
 * Reads the zone lines and turns a record's one-based zone number into the offset held in that
 * line.
 */
#include "worldclock/TimeZoneList.h"

#include "core/TextFile.h"
#include "worldclock/LocationRecords.h"

namespace worldclock {

bool ReadTimeZoneList(const QString& path, QStringList& zones, core::ReadFault* fault) {
  return core::ReadTextLines(path, zones, kMaxTimeZoneFileBytes, fault);
}

TZoneOffset ZoneOffsetOfLine(const QString& line) {
  TZoneOffset z;
  z.Line = line;
  // Skips the first character: "(+05.50) x" gives "+05.50". A shorter line gives a shorter or
  // empty text.
  z.Text = line.mid(1, 6);
  z.Hours = RecordNumber(z.Text);
  return z;
}

TZoneOffset ZoneOffset(const QStringList& zones, int zoneNumber) {
  if (zoneNumber < 1 || zoneNumber > zones.size()) return {};
  return ZoneOffsetOfLine(zones[zoneNumber - 1]);
}

}  // namespace worldclock
