// The saints of the days, Data\SAINTS.TXT, as the event display reads and uses them
// (organiser::ReadSaintTexts, SaintText, EventDisplayLines).
//
// Input: the file's bytes.
// Holds for any input: every day of a leap year has a saint's text (empty when the file is
// short), none of them holds a line break, and the saint's line of a day names it.
#include "FuzzSupport.h"
#include "organiser/EventDisplay.h"

using namespace organiser;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QStringList saints = ReadSaintTexts(fuzz::ScratchFile(QStringLiteral("SAINTS.TXT"), bytes));
  for (int id = 0; id <= 367; ++id) {
    const QString saint = SaintText(saints, id);
    fuzz::Check(!saint.contains(u'\n') && !saint.contains(u'\r'), "a saint's text is one line");
    fuzz::Check(id >= 1 || saint.isEmpty(), "no saint before the first day");
  }
  const TMonthEventList rows{};
  for (const auto& [m, d] : {std::pair{2, 29}, {3, 1}, {12, 31}}) {
    const TEventLines lines = EventDisplayLines(rows, 2024, m, d, saints, true);
    const QString saint = SaintText(saints, SaintId(d, m, 2024));
    fuzz::Check(lines.Saint == QStringLiteral("Saint: ") + saint, "the saint's line names the day's saint");
  }
  return 0;
}
