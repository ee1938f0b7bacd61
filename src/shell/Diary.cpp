#include "shell/Diary.h"

#include "core/DateTimeBase.h"
#include "core/PlainText.h"
#include "core/TextFile.h"

namespace shell {
namespace {

int DaysInYear(int year) { return core::IsGregorianLeap(year) ? 366 : 365; }

bool IsDayOf(int year, int dayOfYear) { return HasDiary(year) && dayOfYear >= 1 && dayOfYear <= DaysInYear(year); }

// The next day's text as a save writes it (a tab as a blank, no other control character),
// so a save gives back what was read.
QString DayText(core::TextLineReader& reader) {
  return core::TextFromOneLine(core::OneLineText(reader.ReadLine(core::kTextSlotCapacity)));
}

}  // namespace

void ClearDiaryTable(TDiaryTable& table) {
  for (TDiaryDayRec& rec : table)
    for (QString& text : rec.texts) text.clear();
}

void ClearDiary2010(TDiary2010& diary) {
  for (QString& text : diary) text.clear();
}

bool ReadDiaryTableFile(const QString& path, TDiaryTable& table, core::ReadFault* fault) {
  core::TextLineReader reader;
  const bool read = reader.Open(path, kMaxDiaryFileBytes, fault);
  // A failed open leaves the reader empty, so every text below reads as empty.
  for (int d = 1; d <= kDiaryFileBlocks; ++d)
    for (QString& text : table[d].texts) text = DayText(reader);
  return read;
}

bool ReadDiary2010File(const QString& path, TDiary2010& diary, core::ReadFault* fault) {
  core::TextLineReader reader;
  const bool read = reader.Open(path, kMaxDiary2010FileBytes, fault);
  for (QString& text : diary) text = DayText(reader);
  return read;
}

void AddContinuationRecords(TDiaryTable& table) {
  for (int k = 0; k < kDiaryTableYears; ++k) {
    const int lastDay = DaysInYear(kDiaryFirstYear + k);
    const bool nextInTable = k + 1 < kDiaryTableYears;
    for (int day = 1; day <= 7; ++day)
      table[lastDay + day].texts[k] = nextInTable ? table[day].texts[k + 1] : QString();
  }
}

QStringList DiaryTableFileLines(const TDiaryTable& table) {
  QStringList lines;
  lines.reserve(kDiaryFileBlocks * kDiaryTableYears);
  for (int d = 1; d <= kDiaryFileBlocks; ++d)
    for (int k = 0; k < kDiaryTableYears; ++k)
      // Record 366 of a 365-day year holds a repeat of the next year, not a day of its own.
      lines.append(d <= DaysInYear(kDiaryFirstYear + k) ? table[d].texts[k] : QString());
  return lines;
}

QStringList Diary2010FileLines(const TDiary2010& diary) {
  QStringList lines;
  lines.reserve(kDiaryFileBlocks);
  for (const QString& text : diary) lines.append(text);
  return lines;
}

bool WriteDiaryTableFile(const QString& path, const TDiaryTable& table, QString* error,
                         const QString& insideFolder) {
  return core::WriteTextLines(path, DiaryTableFileLines(table), error, insideFolder);
}

bool WriteDiary2010File(const QString& path, const TDiary2010& diary, QString* error, const QString& insideFolder) {
  return core::WriteTextLines(path, Diary2010FileLines(diary), error, insideFolder);
}

QString DiaryText(const TDiaryTable& table, const TDiary2010& diary, int year, int dayOfYear) {
  if (!IsDayOf(year, dayOfYear)) return {};
  if (year == kDiaryLastYear) return diary[dayOfYear];
  return table[dayOfYear].texts[year - kDiaryFirstYear];
}

void SetDiaryText(TDiaryTable& table, TDiary2010& diary, int year, int dayOfYear, const QString& text) {
  if (!IsDayOf(year, dayOfYear)) return;
  const QString cut = core::CutToSlot(text);
  if (year == kDiaryLastYear) {
    diary[dayOfYear] = cut;
    return;
  }
  const int k = year - kDiaryFirstYear;
  table[dayOfYear].texts[k] = cut;
  // The first week of a year is repeated after the previous year's last day.
  if (dayOfYear <= 7 && k > 0) table[DaysInYear(year - 1) + dayOfYear].texts[k - 1] = cut;
}

}  // namespace shell
