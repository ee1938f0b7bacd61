// The event scheme that comes with the program and the events an upgrade adds to old schemes,
// from scheme601.txt and v6extra.txt.
#include <algorithm>

#include "core/Cp1252.h"
#include "factory/FactoryFiles.h"
#include "factory/FactorySteps.h"

namespace factory {
namespace {

constexpr int kMaxEvents = 200;
constexpr int kMaxActive = 50;
constexpr int kExtraEvents = 21;  // the converted count of an old scheme adds exactly this many

// One event of a source: name, day, weekday, month (0 to 11), weekend shift, active,
// calculated, category, one-off, year; the file adds the reserved "0" after the shift.
using Event = QStringList;
constexpr int kSchemeSourceFields = 10;

bool ReadEvents(const QString& source, QList<Event>& events, QString* error) {
  QStringList lines;
  if (!ReadSource(source, lines, error)) return false;
  for (const QString& line : lines) {
    if (line.isEmpty()) continue;
    const Event f = SplitFields(line);
    const QString where = source + QStringLiteral(", ") + f.value(0);
    int day = 0, weekday = 0, month = 0, shift = 0, category = 0, year = 0;
    if (f.size() != kSchemeSourceFields || f[0].isEmpty() || !ParseInt(f[1], day) ||
        !ParseInt(f[2], weekday) || !ParseInt(f[3], month) || !ParseInt(f[4], shift) ||
        !ParseInt(f[7], category) || !ParseInt(f[9], year))
      return Fail(error, where + QStringLiteral(": ten fields, numbers where numbers belong"));
    const bool calculated = f[6] == u"True";
    if (f[6] != u"True" && f[6] != u"False") return Fail(error, where + QStringLiteral(": Calculated is True or False"));
    if (f[5] != u"True" && f[5] != u"False") return Fail(error, where + QStringLiteral(": Active is True or False"));
    if (f[8] != u"True" && f[8] != u"False") return Fail(error, where + QStringLiteral(": OneOff is True or False"));
    const bool ruleOk = calculated ? (day >= 33 && day <= 54)
                        : weekday == 7 ? (day >= 1 && day <= 31 && month >= 0 && month <= 11)
                                       : (day >= 0 && day <= 5 && weekday >= 0 && month >= 0 && month <= 11);
    if (!ruleOk || weekday < 0 || weekday > 7 || shift < 0 || shift > 5 || category < 0 || category > 19)
      return Fail(error, where + QStringLiteral(": the rule is out of range"));
    events.append(f);
  }
  return true;
}

// The lines of one event in the file: its eleven fields and the empty line after them.
void AppendEvent(QStringList& lines, const Event& f) {
  lines << f[0] << f[1] << f[2] << f[3] << f[4] << QStringLiteral("0") << f[5] << f[6] << f[7]
        << f[8] << f[9] << QString();
}

}  // namespace

bool WriteEventSchemes(const QString& folder, QString* error) {
  QList<Event> scheme;
  if (!ReadEvents(QStringLiteral("scheme601.txt"), scheme, error)) return false;
  const auto active = std::count_if(scheme.begin(), scheme.end(), [](const Event& e) { return e[5] == u"True"; });
  if (scheme.size() > kMaxEvents || active > kMaxActive)
    return Fail(error, QStringLiteral("scheme601.txt: at most 200 events and 50 active ones"));
  // The event editor keeps a scheme sorted by name, comparing the bytes of the names.
  std::stable_sort(scheme.begin(), scheme.end(), [](const Event& a, const Event& b) {
    return core::EncodeCp1252(a[0]) < core::EncodeCp1252(b[0]);
  });
  QStringList lines{QStringLiteral("7.00"), QString::number(scheme.size()), QString()};
  for (const Event& e : scheme) AppendEvent(lines, e);
  if (!WriteDataFile(folder, QStringLiteral("Data/Scheme601.TXT"), lines, error)) return false;

  QList<Event> extra;
  if (!ReadEvents(QStringLiteral("v6extra.txt"), extra, error)) return false;
  if (extra.size() != kExtraEvents)
    return Fail(error, QStringLiteral("v6extra.txt must hold exactly 21 events"));
  QStringList extraLines;
  for (const Event& e : extra) AppendEvent(extraLines, e);
  return WriteDataFile(folder, QStringLiteral("Data/v6 Extra Events.TXT"), extraLines, error);
}

}  // namespace factory
