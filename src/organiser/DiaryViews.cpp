/*
 * Works out which date each diary memo stands for and whether it may be edited, builds the
 * captions, and moves texts between memos and tables. DiaryDaySlot and DiaryWeekSlots make that
 * decision, and the reading and storing functions follow it. Nothing is remembered between calls:
 * the tables are passed in, and saving them to disk is left to the caller.
 */
#include "organiser/DiaryViews.h"

#include "calendartexts/LocaleTexts.h"

namespace organiser {
namespace {

const char* const kWeekdayWords[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// The date must be valid: dayOfWeek() runs from 1 for Monday to 7, but is 0 for an invalid date,
// which has no word in the table.
QString DateCaption(const QDate& date, const char* separator) {
  return QString::fromLatin1(kWeekdayWords[date.dayOfWeek() - 1]) + QLatin1String(separator) +
         QString::number(date.day()) + u' ' + calendar::LongMonthName(date.month()) + u' ' +
         QString::number(date.year());
}

}  // namespace

TDiarySlot DiaryDaySlot(const QDate& shown) { return {shell::HasDiary(shown.year()), shown}; }

std::array<TDiarySlot, 7> DiaryWeekSlots(const QDate& shown) {
  const int y = shown.year();
  // A Wednesday is day 3, so 1 - 3 steps back two days to Monday.
  const QDate monday = shown.addDays(1 - shown.dayOfWeek());
  std::array<TDiarySlot, 7> week;
  for (int i = 0; i < 7; ++i) {
    const QDate date = monday.addDays(i);
    const int own = date.year();
    const bool intoNextYear = own > y;
    // The shown year matters, not just the day's own. For 31 December 2009 the memos of 1 to 3
    // January 2010 are closed; for 1 January 2010 the same week is open throughout.
    week[std::size_t(i)] = {shell::HasDiary(y) && shell::HasDiary(own) && !(intoNextYear && own == shell::kDiaryLastYear),
                             date};
  }
  return week;
}

QString DiaryDayCaption(const QDate& date) { return DateCaption(date, " "); }

QString DiaryWeekCaption(const QDate& date) { return DateCaption(date, ", "); }

QString DiaryCounterText(const QString& caption, qsizetype characters) {
  return caption + QStringLiteral(" (") + QString::number(characters) + QStringLiteral("/255)");
}

QString DiaryYearsText() {
  return QStringLiteral("The diary keeps the years %1 to %2.").arg(shell::kDiaryFirstYear).arg(shell::kDiaryLastYear);
}

QString DiarySlotText(const shell::TDiaryTable& table, const shell::TDiary2010& diary, const TDiarySlot& slot) {
  return slot.Editable ? shell::DiaryText(table, diary, slot.Year(), slot.DayOfYear()) : QString();
}

bool StoreDiaryDay(shell::TDiaryTable& table, shell::TDiary2010& diary, const QDate& shown, const QString& text) {
  const TDiarySlot slot = DiaryDaySlot(shown);
  if (!slot.Editable) return false;
  shell::SetDiaryText(table, diary, slot.Year(), slot.DayOfYear(), text);
  return true;
}

bool StoreDiaryWeek(shell::TDiaryTable& table, shell::TDiary2010& diary, const QDate& shown,
                    const std::array<QString, 7>& texts) {
  if (!shell::HasDiary(shown.year())) return false;
  const std::array<TDiarySlot, 7> week = DiaryWeekSlots(shown);
  // Texts of closed days are skipped, yet the result is still true.
  for (std::size_t i = 0; i < 7; ++i)
    if (week[i].Editable) shell::SetDiaryText(table, diary, week[i].Year(), week[i].DayOfYear(), texts[i]);
  return true;
}

}  // namespace organiser
