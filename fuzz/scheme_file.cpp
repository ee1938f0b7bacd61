// The event scheme file (organiser::TEventStore::ReadEvents, ParseSchemeLines) and its
// writer (WriteEventsToDisk).
//
// Input: the file's bytes.
// Holds for any input: the file reads, with at most 200 events of eleven texts of at most
// 255 characters; a scheme not read whole is refused by the writer and the file keeps its
// bytes; a scheme read whole is written, reads back whole with the same events (season codes
// under their base names), and writing it again gives the same bytes.
#include <QFile>

#include "FuzzSupport.h"
#include "core/PlainText.h"
#include "organiser/EventStore.h"

using organiser::TEventRec;

namespace {

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
