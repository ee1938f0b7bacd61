#pragma once
// The diary: one free text per day for the years 2000 to 2010.
//
// 2000 to 2009 live in DiaryTable, one record per day number with a text slot per year;
// 2010 lives in Diary2010. After each year's last day the table repeats the first seven
// days of the next year in that year's slot (records 366 to 372 after a 365-day year, 367 to
// 373 after a leap year), so a seven-day page that starts late in December reads seven
// consecutive records of one slot. Those repeats are made when the diary is read and kept
// up to date when a text is stored; they are never written to the files.
//
// Files (Windows-1252, CR LF, one text per line, a line cut to 255 characters on reading; a
// line break inside a text is stored as "¶" and read back as a line break):
// - DATA\DIARY.TXT: 3660 lines, 366 blocks of ten, block d holding day d of 2000 .. 2009;
//   line (d - 1) * 10 + (year - 2000) + 1. Block 366 of a 365-day year carries no day.
// - DATA\DIARY_2010.TXT: 366 lines, line d holding day d of 2010.
#include <QString>
#include <QStringList>
#include <array>

#include "core/AtomicFile.h"
#include "shell/OneBasedArray.h"

namespace shell {

inline constexpr int kDiaryFirstYear = 2000;
inline constexpr int kDiaryTableYears = 10;  // 2000 to 2009 in DiaryTable
inline constexpr int kDiaryLastYear = 2010;  // in Diary2010
inline constexpr int kDiaryTableRecords = 373;
inline constexpr int kDiaryFileBlocks = 366;

// The texts of one day number, slot k holding year 2000 + k.
struct TDiaryDayRec {
  std::array<QString, kDiaryTableYears> texts;
  friend bool operator==(const TDiaryDayRec&, const TDiaryDayRec&) = default;
};

using TDiaryTable = OneBasedArray<TDiaryDayRec, kDiaryTableRecords>;
using TDiary2010 = OneBasedArray<QString, kDiaryFileBlocks>;

void ClearDiaryTable(TDiaryTable& table);
void ClearDiary2010(TDiary2010& diary);

// The largest diary files read: 3660 and 366 lines of at most 255 characters, with room for
// longer lines (they are cut on reading). A larger file is no diary and is not read.
inline constexpr qint64 kMaxDiaryFileBytes = qint64(4) << 20;
inline constexpr qint64 kMaxDiary2010FileBytes = qint64(1) << 20;

// Fills records 1 to 366 from DIARY.TXT. A missing or unreadable file, or one with fewer
// lines, leaves the texts it does not hold empty; extra lines are ignored. False when the
// file could not be read (`fault` says why).
[[nodiscard]] bool ReadDiaryTableFile(const QString& path, TDiaryTable& table, core::ReadFault* fault = nullptr);
// Fills Diary2010 from DIARY_2010.TXT with the same rules.
[[nodiscard]] bool ReadDiary2010File(const QString& path, TDiary2010& diary, core::ReadFault* fault = nullptr);
// Makes the records after each year's last day: the slots of 2000 to 2008 receive 1 to 7 January
// of the next year, slot 2009's are emptied (2010 is not in the table).
void AddContinuationRecords(TDiaryTable& table);

// The lines of the two files as they are written (the repeats left out, so a file read and
// written again keeps its bytes).
QStringList DiaryTableFileLines(const TDiaryTable& table);
QStringList Diary2010FileLines(const TDiary2010& diary);
// Atomic writes of the two files; false (with `error`) leaves the old file as it was.
// `insideFolder` is the program folder (core::WriteTargetOf).
[[nodiscard]] bool WriteDiaryTableFile(const QString& path, const TDiaryTable& table, QString* error, const QString& insideFolder);
[[nodiscard]] bool WriteDiary2010File(const QString& path, const TDiary2010& diary, QString* error, const QString& insideFolder);

// True for the years the diary covers.
constexpr bool HasDiary(int year) { return year >= kDiaryFirstYear && year <= kDiaryLastYear; }
// The text of day `dayOfYear` (1 = 1 January) of `year`; empty outside the diary.
QString DiaryText(const TDiaryTable& table, const TDiary2010& diary, int year, int dayOfYear);
// Stores a text (cut to 255 characters) for a day of the diary, with its repeat after the
// previous year's last day; days outside the diary are ignored.
void SetDiaryText(TDiaryTable& table, TDiary2010& diary, int year, int dayOfYear, const QString& text);

}  // namespace shell
