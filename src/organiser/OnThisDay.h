#pragma once
// The On This Day notes: one small text file per day of the calendar year, in twelve month
// folders under "On This Day" in the program folder, made once from Data\OTHISDAY.TXT.
// No widgets.
#include <QString>
#include <QStringList>

#include "core/AtomicFile.h"

namespace organiser {

// The day file's path without ".TXT" for a date (program folder, "On This Day", the month's
// folder, DDD, the month's code and dd); the same month and day give the same file in every
// year.
QString OnThisDayStem(const QString& programFolder, int year, int month, int day);

// The largest files read: the source (366 blocks of ten lines) and one day's notes.
inline constexpr qint64 kMaxOnThisDaySourceBytes = qint64(4) << 20;
inline constexpr qint64 kMaxOnThisDayFileBytes = qint64(1) << 20;

// The ten lines of day `dayIndex` (0 = 1 January to 365 = 31 December of a leap year) in the
// source's lines: empty where the source ends early.
QStringList OnThisDayDayLines(const QStringList& source, int dayIndex);
// A day file's lines as the memo shows them: joined by line breaks, control characters left
// out.
QString OnThisDayMemoText(QStringList lines);

// Makes the twelve month folders and every day file that does not exist yet, each from its
// ten lines of the source (empty lines where the source is missing, unreadable or ends
// early). A day file that exists keeps the user's text. Writes nothing it cannot and tells
// nothing.
void SplitOnThisDay(const QString& programFolder);

// A day's text as the memo shows it: the file's lines joined by line breaks, control
// characters left out. False (and `text` empty) when the file cannot be read (`fault` says
// why).
[[nodiscard]] bool ReadOnThisDayText(const QString& stem, QString& text, core::ReadFault* fault = nullptr);

// Stores an edited text: the day file as it was becomes the backup (stem + ".BAK"), then
// the text replaces the day file in one step. False (with `error`) leaves the day file as
// it was; a day file that is there but cannot be read is never written over.
[[nodiscard]] bool SaveOnThisDayText(const QString& stem, const QString& text, const QString& programFolder,
                                     QString* error);

enum class TRestoreResult { Restored, NoBackup, Failed };
// Puts the backup back over the day file in one step; the backup is gone afterwards. On
// failure both files stay as they were and `error` says why.
TRestoreResult RestoreOnThisDayBackup(const QString& stem, const QString& programFolder, QString* error);

}  // namespace organiser
