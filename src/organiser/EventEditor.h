#pragma once
// The event editor's rules without its window: the texts of its lists and of the event
// editor tab's lines, the checks of Save with their messages, the record Save stores, and the
// delete of one stored event.
#include <QString>
#include <QStringList>
#include <vector>

#include "organiser/EventStore.h"

namespace organiser {

// The last items of the weekday and month lists: no weekday (a fixed date), no month.
inline constexpr int kNoWeekdayItem = 7;
inline constexpr int kNoMonthItem = 12;
// The weekend shift buttons 0 (none) to 5.
inline constexpr int kWeekendShiftCount = 6;
// A perpetual event is stored with this year.
inline const QString kPerpetualYear = QStringLiteral("2002");

// The captions that carry the editor's mode.
inline const QString kNewEventCaption = QStringLiteral("Create New Event");
inline const QString kEditEventCaption = QStringLiteral("Edit Existing Event");

// The 32 day items: "Last" for item 0, then "1st" .. "31st" (with a weekday items 1 to 5
// read as the first to the fifth).
QStringList EventDayItems();
// The twenty category names, Anniversary to Wedding.
QStringList EventCategoryNames();
// The rule text of a calculated event's code (33 to 54); empty for any other code.
QString CalculatedRuleText(int code);

// "Events: 12 of 200, Active: 5, No: 3 (Off)"; `selected` is the item's number, 0 for none.
QString EventStatusLine(int total, int active, int selected, bool selectedActive);
// "Name: A B C": a calculated event's "LX Calculated," and its rule; otherwise the day item,
// the weekday followed by " in" (none for "N/A") and the month (none for "N/A"). The blanks
// stay when a part is empty. `name` is the name as shown (the year's for calculated events).
QString EventRuleLine(const QString& name, const TEventRec& event, const QStringList& dayItems,
                      const QStringList& weekdayNames, const QStringList& monthNames);

// A name as typed, made fit for a line of a file: line breaks become blanks, and it is cut to
// 255 characters.
QString StorableName(const QString& typed);

// What the editor's controls hold; -1 where a list has no item selected.
struct TEventChoice {
  QString Name;
  int Day = -1;
  int Weekday = -1;
  int Month = -1;
  int Shift = 0;
  int Category = 0;
  bool Perpetual = true;
  QString YearText;
};

// The message of the first of Save's checks that the choice fails, empty when it passes
// them all. The duplicate check runs in new mode only (an exact, case-sensitive match).
QString EventChoiceRefusal(const TEventChoice& choice, bool newMode, const std::vector<TEventRec>& events);
inline const QString kMaxStoredEventsMessage = QStringLiteral("Maximum of 200 stored events!");

// The record Save stores for a choice that passed the checks (a missing weekday is "N/A");
// `active` is kept from the stored event in edit mode, "False" for a new one.
TEventRec EventFromChoice(const TEventChoice& choice, const QString& active);

// Removes event `number` (1 .. count): the last event takes its place and the events are
// sorted by name again. False (nothing changed) for a number outside the store.
bool DeleteStoredEvent(std::vector<TEventRec>& events, int number);

// The position (1 ..) of the event the editor opened, as the store now holds it: `number`
// when that event still has `storedName`, else the first event of that name; 0 when there
// is none.
int FindEditedEvent(const std::vector<TEventRec>& events, int number, const QString& storedName);

}  // namespace organiser
