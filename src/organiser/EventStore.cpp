/*
 * Reads a scheme file into memory, and writes it back under the rule that a scheme not read whole
 * is never written over. ReadEvents decodes the bytes, lets ParseSchemeLines build the events and
 * note the first problem, and brings an old version up to date on disk. A whole, current scheme is
 * also kept with its file's stamp, so an unchanged file need not be parsed again.
 * WriteEventsToDisk ends by reading the file back, so memory then holds what the file holds.
 */
#include "organiser/EventStore.h"

#include <QFileInfo>
#include <algorithm>

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/PlainText.h"
#include "core/ProgramPaths.h"
#include "core/TextFile.h"

namespace organiser {

namespace {

// A scheme of 200 events of full lines is about 620 KB; anything far larger is not a scheme.
constexpr qint64 kMaxSchemeBytes = 4 * 1024 * 1024;

// The count line: leading blanks, an optional sign and digits; the rest of the line is
// ignored. False when no digit follows the blanks.
bool ReadCount(const QString& line, int& count) {
  qsizetype i = 0;
  while (i < line.size() && (line[i] == u' ' || line[i] == u'\t')) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == u'-' || line[i] == u'+')) negative = line[i++] == u'-';
  const qsizetype digits = i;
  qint64 value = 0;
  while (i < line.size() && line[i] >= u'0' && line[i] <= u'9') {
    // Digits after the value has passed the limit are skipped, so a long number cannot overflow.
    // With a limit of 200, "99999" stops growing at 999 and is returned as 201, which the caller
    // refuses as out of range; "12 events" gives 12.
    if (value <= kMaxEvents) value = value * 10 + (line[i].unicode() - u'0');
    ++i;
  }
  if (i == digits) return false;
  count = int(negative ? -std::min<qint64>(value, kMaxEvents + 1) : std::min<qint64>(value, kMaxEvents + 1));
  return true;
}

const QString& SeasonBaseName(const QString& code) {
  static const QString kNames[] = {QStringLiteral("Spring Begins"), QStringLiteral("Summer Begins"),
                                   QStringLiteral("Autumn Begins"), QStringLiteral("Winter Begins")};
  static const QString kNone;
  // Codes 47 to 50 stand for the four names in order, so "49" gives "Autumn Begins". The strings
  // are static, which keeps the returned reference valid.
  for (int i = 0; i < 4; ++i)
    if (code == QString::number(47 + i)) return kNames[i];
  return kNone;
}

}  // namespace

QStringList TEventRec::Fields() const {
  // This is the order of the lines in the file: it must match the list of fields ParseSchemeLines
  // fills, or a written scheme would be read back with its fields exchanged.
  return {Name, Day, Weekday, Month, WeekendShift, Reserved, Active, Calculated, Category, OneOff, Year};
}

bool IsOldSchemeVersion(const QString& version) {
  return version == QLatin1String("3.00") || version == QLatin1String("6.00");
}

void UpgradeOldEvent(TEventRec& event) {
  // The match is by exact name, so a renamed event keeps its old rule. Weekdays and months count
  // from 0: weekday 6 with month 2 is a Sunday in March, and with month 10 a Sunday in November.
  if (event.Name == QLatin1String("US DST Begins (02:00, US)")) {
    event.Day = QStringLiteral("2");
    event.Weekday = QStringLiteral("6");
    event.Month = QStringLiteral("2");
  } else if (event.Name == QLatin1String("US DST Ends (02:00, US)")) {
    event.Day = QStringLiteral("1");
    event.Weekday = QStringLiteral("6");
    event.Month = QStringLiteral("10");
  }
}

TSchemeRead ParseSchemeLines(const QStringList& lines) {
  TSchemeRead read;
  core::TextLineReader reader(lines);
  read.Version = reader.ReadLine(core::kTextSlotCapacity);
  const QString countLine = reader.ReadLine();
  int count = 0;
  if (!ReadCount(countLine, count)) {
    read.Problem = QStringLiteral("the count of events is no number");
    count = 0;
  } else if (count < 0 || count > kMaxEvents) {
    read.Problem = QStringLiteral("the count of events is not 0 to %1").arg(kMaxEvents);
    // A count out of range is brought to the nearest limit so that events can still be read and
    // shown; the problem noted above keeps the scheme from being whole.
    count = std::clamp(count, 0, kMaxEvents);
  }
  reader.Skip();
  const bool old = IsOldSchemeVersion(read.Version);
  bool cut = false;
  read.Events.reserve(size_t(count));
  for (int i = 0; i < count; ++i) {
    TEventRec event;
    for (QString* field : {&event.Name, &event.Day, &event.Weekday, &event.Month, &event.WeekendShift,
                           &event.Reserved, &event.Active, &event.Calculated, &event.Category, &event.OneOff,
                           &event.Year}) {
      const QString line = reader.ReadLine();
      // The length is tested on the line as read, because the field below is cut to the slot and
      // would no longer show it.
      cut = cut || line.size() > core::kTextSlotCapacity;
      // As the writer will hold it: a stray control character goes on reading, so the event
      // in memory is the one the file gets (a season code among them).
      *field = core::CutToSlot(core::OneLineText(line));
    }
    reader.Skip();
    if (old) UpgradeOldEvent(event);
    read.Events.push_back(std::move(event));
  }
  if (read.Problem.isEmpty()) {
    // The empty line after the last event may be missing; text after it may not.
    const qsizetype expected = 3 + qsizetype(kEventLines) * count;
    if (lines.size() < expected - 1)
      read.Problem = QStringLiteral("the file ends before its last event");
    else if (cut)
      read.Problem = QStringLiteral("a line is longer than %1 characters").arg(core::kTextSlotCapacity);
    else if (std::any_of(lines.begin() + std::min(expected, lines.size()), lines.end(),
                         [](const QString& l) { return !l.trimmed().isEmpty(); }))
      read.Problem = QStringLiteral("the file holds more than its count of events");
  }
  read.Whole = read.Problem.isEmpty();
  return read;
}

QStringList SchemeFileLines(const std::vector<TEventRec>& events) {
  QStringList lines;
  lines.reserve(3 + qsizetype(kEventLines) * qsizetype(events.size()));
  lines << kSchemeVersion << QString::number(events.size()) << QString();
  for (const TEventRec& event : events) {
    QStringList fields = event.Fields();
    // A season event is written under its plain name whatever Name holds, so "47" in Day gives
    // "Spring Begins". The event in memory takes that name when the file is read back.
    if (const QString& base = SeasonBaseName(event.Day); !base.isEmpty()) fields[0] = base;
    lines << fields << QString();
  }
  return lines;
}

void SortEventsByName(std::vector<TEventRec>& events) {
  // The names as the file holds them: byte order, so capitals come before small letters.
  std::vector<std::pair<QByteArray, TEventRec>> keyed;
  keyed.reserve(events.size());
  // The key is encoded before the pair takes over the event, so the name is still there to read.
  for (TEventRec& event : events) keyed.emplace_back(core::EncodeCp1252(event.Name), std::move(event));
  // The stable sort keeps events of equal name in their present order; by bytes "Zoo" comes before
  // "apple".
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) events[i] = std::move(keyed[i].second);
}

// Here except is an index from 0, not an event number from 1; -1 leaves no event out. Capitals and
// small letters count as different.
bool IsDuplicateEventName(const std::vector<TEventRec>& events, const QString& name, int except) {
  for (size_t i = 0; i < events.size(); ++i)
    if (int(i) != except && events[i].Name == name) return true;
  return false;
}

TEventStore::ReadResult TEventStore::ReadEvents(QString* message) {
  const QString path = core::ResolvePath(EventFileName);
  // A missing file leaves scheme_ as it was. A damaged or unreadable one still returns Read, so a
  // caller must look at Whole or the message.
  if (!QFileInfo(path).isFile()) return ReadResult::Missing;
  // The stamp is taken before the bytes: a change while reading gives the file a newer one.
  core::FileStamp stamp;
  const bool settled = core::SettledFileStamp(path, stamp);
  // Taking the kept copy also discards changes made to the events in memory since the last read.
  if (settled && parsed_ && parsedPath_ == path && parsedStamp_ == stamp) {
    scheme_ = *parsed_;
    return ReadResult::Read;
  }
  parsed_.reset();
  QByteArray data;
  bool tooLarge = false;
  if (!core::ReadWholeFile(path, data, kMaxSchemeBytes, &tooLarge)) {
    scheme_ = TSchemeRead{};
    scheme_.Problem = tooLarge ? QStringLiteral("the file is too large for an event scheme")
                               : QStringLiteral("the file cannot be read");
    if (message) *message = QStringLiteral("The event scheme %1 cannot be read: %2.").arg(EventFileName, scheme_.Problem);
    return ReadResult::Read;
  }
  scheme_ = ParseSchemeLines(core::SplitTextLines(core::DecodeCp1252(data)));
  // A damaged scheme is returned before it could be kept, so the next call reads the file afresh.
  if (!scheme_.Whole) {
    if (message)
      *message = QStringLiteral("The event scheme %1 is damaged (%2). What could be read is shown; the file will "
                                "not be changed.")
                     .arg(EventFileName, scheme_.Problem);
    return ReadResult::Read;
  }
  if (IsOldSchemeVersion(scheme_.Version)) {
    QString error;
    if (core::WriteTextLines(path, SchemeFileLines(scheme_.Events), &error, InsideFolder)) {
      // The version changes only after the file was written; after a failure the old one stays and
      // the next read tries again. Neither way is the scheme kept, as the stamp was taken before
      // the write.
      scheme_.Version = kSchemeVersion;
    } else if (message) {
      *message = QStringLiteral("The event scheme %1 could not be updated: %2").arg(EventFileName, error);
    }
    return ReadResult::Read;
  }
  if (settled) {
    parsed_ = scheme_;
    parsedPath_ = path;
    parsedStamp_ = stamp;
  }
  return ReadResult::Read;
}

bool TEventStore::WriteEventsToDisk(QString* message) {
  // This guard keeps a partly read scheme from replacing the fuller file on disk.
  if (!scheme_.Whole) {
    if (message)
      *message = QStringLiteral("The event scheme %1 was not read whole (%2), so it is not written over.")
                     .arg(EventFileName, scheme_.Problem.isEmpty() ? QStringLiteral("not read") : scheme_.Problem);
    return false;
  }
  if (scheme_.Events.size() > size_t(kMaxEvents)) scheme_.Events.resize(size_t(kMaxEvents));
  QString error;
  if (!core::WriteTextLines(core::ResolvePath(EventFileName), SchemeFileLines(scheme_.Events), &error,
                            InsideFolder)) {
    if (message) *message = QStringLiteral("The event scheme %1 could not be saved: %2").arg(EventFileName, error);
    return false;
  }
  QString readMessage;
  // Reading back brings in what writing changed, such as season names and cut fields. It also
  // makes a file that does not come back whole count as a failed save.
  if (ReadEvents(&readMessage) == ReadResult::Missing || !scheme_.Whole) {
    if (message) *message = readMessage;
    return false;
  }
  return true;
}

}  // namespace organiser
