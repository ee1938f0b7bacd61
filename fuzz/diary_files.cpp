// The diary files (shell::ReadDiaryTableFile, ReadDiary2010File) and their writers.
//
// Input: the file's bytes, read both as DIARY.TXT and as DIARY_2010.TXT.
// Holds for any input: every day of the diary has a text of at most 255 characters; the
// files written from what was read read back as the same diary, and the first week of each
// year is repeated after the year before.
#include "FuzzSupport.h"
#include "core/DateTimeBase.h"
#include "shell/Diary.h"

using namespace shell;

namespace {

void CheckDays(const TDiaryTable& table, const TDiary2010& diary) {
  for (int year = kDiaryFirstYear; year <= kDiaryLastYear; ++year) {
    const int days = core::IsGregorianLeap(year) ? 366 : 365;
    for (int day = 1; day <= days; ++day)
      fuzz::Check(DiaryText(table, diary, year, day).size() <= 255, "a day's text fits its slot");
    if (year > kDiaryFirstYear && year < kDiaryLastYear)
      for (int day = 1; day <= 7; ++day)
        fuzz::Check(table[(core::IsGregorianLeap(year - 1) ? 366 : 365) + day].texts[year - 1 - kDiaryFirstYear] ==
                        DiaryText(table, diary, year, day),
                    "the first week is repeated after the year before");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString path = fuzz::ScratchFile(QStringLiteral("DIARY.TXT"), bytes);
  TDiaryTable table, tableRead;
  TDiary2010 diary, diaryRead;
  fuzz::Check(ReadDiaryTableFile(path, table) && ReadDiary2010File(path, diary), "a scratch file reads");
  AddContinuationRecords(table);
  CheckDays(table, diary);

  const QString tableCopy = fuzz::ScratchPath(QStringLiteral("DIARY_COPY.TXT"));
  const QString diaryCopy = fuzz::ScratchPath(QStringLiteral("DIARY_2010_COPY.TXT"));
  QString error;
  fuzz::Check(WriteDiaryTableFile(tableCopy, table, &error, fuzz::ScratchFolder()) &&
                  WriteDiary2010File(diaryCopy, diary, &error, fuzz::ScratchFolder()),
              "a scratch file is written", error);
  fuzz::Check(ReadDiaryTableFile(tableCopy, tableRead) && ReadDiary2010File(diaryCopy, diaryRead),
              "a written file reads");
  AddContinuationRecords(tableRead);
  fuzz::Check(tableRead == table && diaryRead == diary, "written diary files read back the same diary");
  return 0;
}
