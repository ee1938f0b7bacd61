// The event scheme file (organiser::TEventStore::ReadEvents, ParseSchemeLines) and its
// writer (WriteEventsToDisk).
//
// Input: the file's bytes.
// Holds for any input: the file reads, with at most 200 events of eleven texts of at most
// 255 characters; a scheme not read whole is refused by the writer and the file keeps its
// bytes; a scheme read whole is written, reads back whole with the same events (season codes
// under their base names), and writing it again gives the same bytes. Dating the events in a
// year fills at most fifty rows, each dated in that year, ">>" or empty, and lists only dated
// rows with a picture; a fixed date that a weekend shift (1 to 5) moves lands on a weekday, or
// stays on the year's first or last day.
#include <QDate>
#include <QFile>
#include <algorithm>

#include "FuzzSupport.h"
#include "core/PlainText.h"
#include "organiser/EventStore.h"
#include "organiser/EventYear.h"

using organiser::TEventRec;

namespace {

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A weekend shift 1 to 5 of a fixed date, read as the dating reads its fields.
bool ShiftsFixedDate(const TEventRec& event) {
  bool weekdayOk = false, shiftOk = false;
  const int weekday = event.Weekday.trimmed().toInt(&weekdayOk, 10);
  const int shift = event.WeekendShift.trimmed().toInt(&shiftOk, 10);
  return !event.IsCalculated() && weekdayOk && weekday == 7 && shiftOk && shift >= 1 && shift <= 5;
}

// The year's table of the events read: every row is of one of the three kinds.
void CheckYearTable(std::vector<TEventRec> events) {
  static const organiser::TYearQuantities yq = organiser::YearQuantities(2024, {}, nullptr);
  organiser::TYearEvents year;
  organiser::DateYearEvents(events, yq, year);
  fuzz::Check(year.ActiveEventCount + year.InactiveEventCount == int(events.size()), "every event is counted");
  fuzz::Check(int(year.Items.size()) <= std::min(year.ActiveEventCount, organiser::kMaxActiveEvents),
              "at most one item per dated event");
  for (int r = 1; r <= organiser::kMaxActiveEvents; ++r) {
    const organiser::TEventListRec& row = year.Rows[size_t(r)];
    const bool dated = row.Month >= 1 && row.Month <= 12 && row.Day >= 1 &&
                       row.Day <= QDate(2024, row.Month, 1).daysInMonth() &&
                       QDate(2024, row.Month, row.Day).dayOfWeek() == row.Weekday + 1 && !row.DayText.isEmpty();
    const bool later = row.DayText == u">>" && row.Day == 32 && row.Month == 12;
    fuzz::Check(dated || later || (row.IsEmpty() && row.Day == 31 && row.Month == 12), "a row is dated, >> or empty");
    fuzz::Check(r <= year.ActiveEventCount || row.IsEmpty(), "rows after the active events are empty");
  }
  // Row r holds the r-th active event.
  int r = 0;
  for (const TEventRec& event : events) {
    if (!event.IsActive() || ++r > organiser::kMaxActiveEvents) continue;
    const organiser::TEventListRec& row = year.Rows[size_t(r)];
    if (!ShiftsFixedDate(event) || row.Day > 31 || row.DayText.isEmpty()) continue;
    const bool yearEnd = (row.Month == 1 && row.Day == 1) || (row.Month == 12 && row.Day == 31);
    fuzz::Check(row.Weekday < 5 || yearEnd, "a shifted date is a weekday or the year's first or last day");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  organiser::TEventStore store;
  store.EventFileName = fuzz::ScratchFile(QStringLiteral("Scheme601.TXT"), bytes);
  store.InsideFolder = fuzz::ScratchFolder();
  fuzz::Check(store.ReadEvents() == organiser::TEventStore::ReadResult::Read, "a scratch file reads");
  fuzz::Check(store.EventCount() <= organiser::kMaxEvents, "at most 200 events");
  for (const TEventRec& event : store.Events())
    for (const QString& field : event.Fields()) fuzz::Check(field.size() <= 255, "a field fits its slot");

  CheckYearTable(store.Events());

  if (!store.ReadWhole()) {
    QString message;
    fuzz::Check(!store.WriteEventsToDisk(&message) && !message.isEmpty(), "a damaged scheme is not written");
    fuzz::Check(FileBytes(store.EventFileName) == bytes, "a damaged scheme keeps its bytes");
    return 0;
  }
  const std::vector<TEventRec> read = store.Events();
  QString message;
  fuzz::Check(store.WriteEventsToDisk(&message), "a whole scheme is written", message);
  fuzz::Check(store.ReadWhole(), "a written scheme reads back whole");
  const std::vector<TEventRec>& back = store.Events();
  fuzz::Check(back.size() == read.size(), "a written scheme keeps its events");
  for (size_t i = 0; i < read.size(); ++i) {
    const QStringList was = read[i].Fields();
    const QStringList is = back[i].Fields();
    for (int f = 1; f < organiser::kEventFieldCount; ++f)
      fuzz::Check(is[f] == core::OneLineText(was[f]).left(255), "a written field reads back", is[f]);
  }
  const QByteArray written = FileBytes(store.EventFileName);
  fuzz::Check(store.WriteEventsToDisk(&message), "a scheme read back is written again", message);
  fuzz::Check(FileBytes(store.EventFileName) == written, "writing again gives the same bytes");
  return 0;
}
