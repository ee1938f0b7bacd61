// The On This Day files: the split of Data\OTHISDAY.TXT into day files, and a day file read
// into the page's memo and saved back (organiser::SplitOnThisDay, ReadOnThisDayText,
// SaveOnThisDayText).
//
// Input: the bytes, used as the split's source and as one day file.
// Holds for any input: the split makes all 366 day files; a day's text holds no control
// character but the line break; a text saved and read again is the same text, and the file
// it replaced is its backup.
#include <QDir>

#include "FuzzSupport.h"
#include "core/AtomicFile.h"
#include "core/ProgramPaths.h"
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
  const QString folder = fuzz::ScratchFolder();
  QDir(core::JoinPath(folder, u"On This Day")).removeRecursively();
  QDir().mkpath(core::JoinPath(folder, u"Data"));
  (void)fuzz::ScratchFile(QStringLiteral("Data/OTHISDAY.TXT"), bytes);
  SplitOnThisDay(folder);
  for (const auto& [m, d] : {std::pair{1, 1}, {2, 29}, {12, 31}}) {
    QString text;
    fuzz::Check(ReadOnThisDayText(OnThisDayStem(folder, 2000, m, d), text), "the split makes every day file");
    fuzz::Check(PlainMemoText(text), "a day's text holds no control character");
  }

  const QString stem = OnThisDayStem(folder, 2001, 3, 1);
  QString error;
  fuzz::Check(core::WriteFileAtomically(stem + QStringLiteral(".TXT"), bytes, &error, folder), "a day file is written",
              error);
  QString text, again;
  fuzz::Check(ReadOnThisDayText(stem, text), "a day file reads");
  fuzz::Check(PlainMemoText(text), "a day's text holds no control character");
  fuzz::Check(SaveOnThisDayText(stem, text, folder, &error), "an edit is saved", error);
  fuzz::Check(ReadOnThisDayText(stem, again) && again == text, "a saved text reads back the same");
  QByteArray backup;
  fuzz::Check(core::ReadWholeFile(stem + QStringLiteral(".BAK"), backup) && backup == bytes,
              "the backup is the file the save replaced");
  return 0;
}
