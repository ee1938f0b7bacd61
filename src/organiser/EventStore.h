#pragma once
// The event definitions of the chosen scheme and the scheme file Data\Scheme6NN.TXT: the
// version line, the count, an empty line, then per event its eleven fields, one a line, and
// an empty line (3 + 12n lines, Windows-1252, CR LF).
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/FileStamp.h"

namespace organiser {

// A scheme stores at most this many events, and at most this many of them are dated.
inline constexpr int kMaxEvents = 200;
inline constexpr int kMaxActiveEvents = 50;
// Lines of one event in the file: its eleven fields and the empty line after them.
inline constexpr int kEventFieldCount = 11;
inline constexpr int kEventLines = kEventFieldCount + 1;

inline const QString kSchemeVersion = QStringLiteral("7.00");

// One event definition: eleven text slots, in the order of their lines in the file.
struct TEventRec {
  QString Name;  // the stored name; what the year's dating builds goes to ShownName
  QString Day;
  QString Weekday;
  QString Month;
  QString WeekendShift;
  QString Reserved;
  QString Active;
  QString Calculated;
  QString Category;
  QString OneOff;
  QString Year;
  // The name built for the chosen year (seasons, Chinese New Year, Passover); empty when the
  // event shows its stored name. Never written to the file.
  QString ShownName;

  bool IsActive() const { return Active == QLatin1String("True"); }
  bool IsCalculated() const { return Calculated == QLatin1String("True"); }
  const QString& DisplayName() const { return ShownName.isEmpty() ? Name : ShownName; }
  // The eleven stored fields in file order.
  QStringList Fields() const;
  friend bool operator==(const TEventRec&, const TEventRec&) = default;
};

// What a scheme file's lines hold.
struct TSchemeRead {
  QString Version;
  std::vector<TEventRec> Events;
  // The file was taken in whole: a count of 0..200 that is a number, every event's lines
  // present, no line cut to the slot, nothing after the last event. Only such a scheme may
  // be written back; anything else would lose what the reader left out.
  bool Whole = false;
  // Why the scheme was not read whole (empty when it was).
  QString Problem;
};

// The rule changes that a file of an older version ("3.00", "6.00") gets on reading: the US
// clock changes move to the second Sunday of March and the first Sunday of November.
bool IsOldSchemeVersion(const QString& version);
void UpgradeOldEvent(TEventRec& event);

// Reads a scheme from its lines: at most 200 events (a count that is no number reads 0);
// missing lines read empty, longer lines are cut to 255 characters. Old versions are upgraded
// in memory.
TSchemeRead ParseSchemeLines(const QStringList& lines);
// The lines of a current-version file holding `events`. The four season codes (47 to 50)
// are stored under their base names, every other event under its stored name.
QStringList SchemeFileLines(const std::vector<TEventRec>& events);

// Sorts by stored name in the order of the file's bytes (capitals before small letters, a
// prefix before the longer name), keeping the order of equal names.
void SortEventsByName(std::vector<TEventRec>& events);
// Whether another event than `except` (an index, or -1) already has exactly `name`.
bool IsDuplicateEventName(const std::vector<TEventRec>& events, const QString& name, int except = -1);

// The chosen scheme in memory and its file.
class TEventStore {
 public:
  enum class ReadResult { Read, Missing };

  QString EventFileName;
  // The folder whose rule on links the writes keep (core/AtomicFile.h): the program folder.
  QString InsideFolder;

  const std::vector<TEventRec>& Events() const { return scheme_.Events; }
  std::vector<TEventRec>& Events() { return scheme_.Events; }
  int EventCount() const { return int(scheme_.Events.size()); }
  const QString& Version() const { return scheme_.Version; }
  bool ReadWhole() const { return scheme_.Whole; }

  // Reads EventFileName whole. A missing file reads nothing and leaves the events as they
  // were. A file unchanged since it was last read whole gives the events parsed then (every
  // shown date reads the scheme again). An old version read whole is rewritten in the
  // current format at once; `message` tells of a rewrite that failed (the old file then
  // stays) or of a damaged file.
  ReadResult ReadEvents(QString* message = nullptr);
  // Writes the events to EventFileName atomically and reads it back. False with `message`
  // when nothing was written: the scheme was not read whole, or the write failed (the old
  // file then stays as it was).
  [[nodiscard]] bool WriteEventsToDisk(QString* message = nullptr);

 private:
  TSchemeRead scheme_;
  // The last whole read of a settled file, and which file and version it was.
  std::optional<TSchemeRead> parsed_;
  QString parsedPath_;
  core::FileStamp parsedStamp_;
};

}  // namespace organiser
