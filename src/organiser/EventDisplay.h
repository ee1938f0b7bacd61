#pragma once
// What the user reads of the chosen year's events: the table in date order, the event of the
// chosen date, the saint of the day, the next event, the rows of the Events tab and the list of
// the year's events in date order. Pure functions over the year's table.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "organiser/EventYear.h"

namespace organiser {

// Puts rows 1 to 50 into date order (month, then day); rows of one date keep their order, so
// the empty rows (31 December) stay after an event of 31 December and the rows of other years
// (day 32) come last.
void SortEventRowsByDate(TMonthEventList& rows);

// The largest saints' file read: 366 lines of a few words, with room.
inline constexpr qint64 kMaxSaintFileBytes = qint64(1) << 20;
// The saint texts, one per day of a common year: id 1 = 1 January .. 365 = 31 December.
// A missing, short or unreadable file leaves the days it lacks without a saint.
QStringList ReadSaintTexts(const QString& path);
// The saint's id of a date: 29 February takes 28 February's (59) and a leap year's later days
// the common year's.
int SaintId(int day, int month, int year);
QString SaintText(const QStringList& saints, int id);

// "Name: Tue, 13 Feb, 2024": an event's row with the chosen year.
QString EventRowText(const TEventListRec& row, int year);

// The event line, the saint line and the next-event line of the chosen date.
struct TEventLines {
  QString Event;
  QString Saint;
  QString Next;
  friend bool operator==(const TEventLines&, const TEventLines&) = default;
};
// `rows` in date order. A date without an event, an empty row found, or a next event that
// is an empty row or past the table, reads "N/A": no line keeps another date's text.
TEventLines EventDisplayLines(const TMonthEventList& rows, int year, int month, int day, const QStringList& saints,
                              bool showSaints);

// The name, weekday and date texts of one row of the Events tab.
std::array<QString, 3> EventRowLabelTexts(const TEventListRec& row);

// The list of the year's events in date order: the dated rows from the top of the sorted
// table, up to the first empty or other-year row; rows without a picture get no item.
std::vector<TYearEvents::TItem> DateOrderItems(const TMonthEventList& rows, int year);

}  // namespace organiser
