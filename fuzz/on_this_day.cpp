// The On This Day files: the split of Data\OTHISDAY.TXT into day files and a day file read
// into the page's memo (organiser::OnThisDayDayLines, OnThisDayMemoText), and one day file
// saved back (SaveOnThisDayText, ReadOnThisDayText). The split's writing of 366 files is the
// same writer for every day, so the parsing is fuzzed in memory and one day goes to disk.
//
// Input: the bytes, used as the split's source and as one day file.
// Holds for any input: every day gets ten lines; a day's text holds no control character but
// the line break; a text saved and read again is the same text, and the file it replaced is
// its backup.
#include <QDir>
#include <QFile>

#include "FuzzSupport.h"
#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/ProgramPaths.h"
#include "core/TextFile.h"
#include "organiser/OnThisDay.h"

using namespace organiser;

namespace {

bool PlainMemoText(const QString& text) {
  for (QChar c : text)
    if (c != u'\n' && (c.unicode() < 0x20 || c.unicode() == 0x7F)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QStringList source = core::SplitTextLines(core::DecodeCp1252(bytes));
  for (int day = 0; day < 366; ++day) {
    const QStringList lines = OnThisDayDayLines(source, day);
    fuzz::Check(lines.size() == 10, "every day gets ten lines");
    fuzz::Check(PlainMemoText(OnThisDayMemoText(lines)), "a day's text holds no control character");
  }

  const QString folder = fuzz::ScratchFolder();
  static const bool made = QDir().mkpath(core::JoinPath(folder, u"On This Day/061 - 091 March"));
  fuzz::Check(made, "a scratch folder can be made");
  const QString stem = OnThisDayStem(folder, 2001, 3, 1);
  QFile::remove(stem + QStringLiteral(".BAK"));
  QString error;
  fuzz::Check(core::WriteFileAtomically(stem + QStringLiteral(".TXT"), bytes, &error, folder), "a day file is written",
              error);
  QString text, again;
  const bool read = ReadOnThisDayText(stem, text);
  // Only a file larger than a day file is refused, and it is never saved over.
  if (!read) {
    fuzz::Check(bytes.size() > kMaxOnThisDayFileBytes, "a day file reads");
    fuzz::Check(!SaveOnThisDayText(stem, text, folder, &error), "a day file that cannot be read is not saved over");
    return 0;
  }
  fuzz::Check(PlainMemoText(text), "a day's text holds no control character");
  fuzz::Check(text == OnThisDayMemoText(core::SplitTextLines(core::DecodeCp1252(bytes))),
              "a day file reads as its lines");
  fuzz::Check(SaveOnThisDayText(stem, text, folder, &error), "an edit is saved", error);
  fuzz::Check(ReadOnThisDayText(stem, again) && again == text, "a saved text reads back the same");
  QByteArray backup;
  fuzz::Check(core::ReadWholeFile(stem + QStringLiteral(".BAK"), backup, kMaxOnThisDayFileBytes) && backup == bytes,
              "the backup is the file the save replaced");
  return 0;
}
