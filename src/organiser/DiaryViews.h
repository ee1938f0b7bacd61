#pragma once
// The diary's day and week views: which diary day each memo stands for, whether it may be
// edited, the captions and the counter, and the store of the edited texts. No widgets.
//
// One rule decides a memo's day and editability, for the views, the return to today and the
// year spinners, and the store works its days out again with the same rule, so a memo that
// a caller left editable by mistake still never reaches a day that has none.
#include <QDate>
#include <QString>
#include <array>

#include "shell/Diary.h"

namespace organiser {

// The side panel's diary modes.
inline constexpr int kDiaryDayMode = 3;
inline constexpr int kDiaryWeekMode = 4;

// The diary day a memo stands for: its own date. A memo without a day shows nothing and is
// read-only.
struct TDiarySlot {
  bool Editable = false;
  QDate Date;  // the memo's date, also for a memo without a day
  int Year() const { return Date.year(); }
  int DayOfYear() const { return Date.dayOfYear(); }
  friend bool operator==(const TDiarySlot&, const TDiarySlot&) = default;
};

// The day view of `shown`: editable for the years 2000 to 2010.
TDiarySlot DiaryDaySlot(const QDate& shown);
// The week view of `shown`: Monday to Sunday of its week. A day has a slot when the shown
// year and the day's own year both lie in 2000 to 2010, except the days of January 2010 in
// the last week of 2009 (the 2009 table has no room after its last day).
std::array<TDiarySlot, 7> DiaryWeekSlots(const QDate& shown);

// "Monday 5 March 2001" (the day view) and "Monday, 5 March 2001" (the week view); month
// names are the locale's.
QString DiaryDayCaption(const QDate& date);
QString DiaryWeekCaption(const QDate& date);
// The day view's counter: "Monday 5 March 2001 (12/255)".
QString DiaryCounterText(const QString& caption, qsizetype characters);
// What the views show, in place of their fields, for a date whose year has no diary: "The
// diary keeps the years 2000 to 2010."
QString DiaryYearsText();

// The text a memo shows.
QString DiarySlotText(const shell::TDiaryTable& table, const shell::TDiary2010& diary, const TDiarySlot& slot);

// Stores the edited texts into the tables (each cut to 255 characters): the day view's text
// for `shown`, or the week view's seven texts (Monday first) into the days that have a
// slot. False when the shown year has no diary (nothing is stored).
bool StoreDiaryDay(shell::TDiaryTable& table, shell::TDiary2010& diary, const QDate& shown, const QString& text);
bool StoreDiaryWeek(shell::TDiaryTable& table, shell::TDiary2010& diary, const QDate& shown,
                    const std::array<QString, 7>& texts);

}  // namespace organiser
