/*
 * Holds the rules by which a choice made in the editor becomes a stored event, and the texts that
 * describe stored events. On the way to the store a choice goes through EventChoiceRefusal and
 * then EventFromChoice, which assumes the checks have passed and turns the list indexes into text.
 * EventRuleLine goes the other way, from the stored text back to list items. Stored events are
 * numbered from 1, and the numbers shift when the store is sorted, which is why FindEditedEvent
 * falls back on the name.
 */
#include "organiser/EventEditor.h"

#include <array>

#include "core/PlainText.h"
#include "core/TextFile.h"

namespace organiser {

QStringList EventDayItems() {
  QStringList items{QStringLiteral("Last")};
  for (int day = 1; day <= 31; ++day) {
    const int last = day % 10;
    const bool teen = day / 10 == 1;
    // The numbers 10 to 19 all take "th", which is tested first so that 11, 12 and 13 do not
    // become "11st", "12nd" and "13rd"; 21 has the tens digit 2 and gets "st".
    const char* suffix = teen || last == 0 || last > 3 ? "th" : last == 1 ? "st" : last == 2 ? "nd" : "rd";
    items << QString::number(day) + QLatin1String(suffix);
  }
  return items;
}

QStringList EventCategoryNames() {
  return {QStringLiteral("Anniversary"),    QStringLiteral("Astronomy"),       QStringLiteral("Birthday"),
          QStringLiteral("Calculated"),     QStringLiteral("Cinema"),          QStringLiteral("Coffee"),
          QStringLiteral("Concert"),        QStringLiteral("Date"),            QStringLiteral("Day Out"),
          QStringLiteral("Doctors"),        QStringLiteral("Drinks"),          QStringLiteral("Fixed Event"),
          QStringLiteral("Meal"),           QStringLiteral("Meeting"),         QStringLiteral("Public Holiday"),
          QStringLiteral("Religious Event"), QStringLiteral("Sports Event"),   QStringLiteral("Travel"),
          QStringLiteral("Vacation"),       QStringLiteral("Wedding")};
}

QString CalculatedRuleText(int code) {
  // The position in this table is the code less 33, so the order of the entries is fixed by the
  // codes in stored events. A new rule needs the array size and the upper bound below changed
  // together.
  static const std::array<const char*, 22> kRules{
      "47 days before Easter Sunday",
      "46 days before Easter Sunday",
      "21 days before Easter Sunday",
      "7 days before Easter Sunday",
      "3 days before Easter Sunday",
      "2 days before Easter Sunday",
      "1 day before Easter Sunday",
      "First Sunday after the the first full moon on or after the March equinox",
      "1 day after Easter Sunday",
      "39 days after Easter Sunday",
      "49 days after Easter Sunday",
      "50 days after Easter Sunday",
      "56 days after Easter Sunday",
      "60 days after Easter Sunday",
      "March Equinox",
      "June Solstice",
      "September Equinox",
      "December Solstice",
      "Sunday occurring 4 weeks before Christmas Day",
      "First New Moon of the year",
      "15th day of the Jewish month of Nissan",
      "47 days before Easter Sunday",
  };
  if (code < 33 || code > 54) return {};
  return QString::fromLatin1(kRules[std::size_t(code - 33)]);
}

QString EventStatusLine(int total, int active, int selected, bool selectedActive) {
  // With no item selected the line reads "(Off)", whatever selectedActive holds.
  return QStringLiteral("Events: %1 of 200, Active: %2, No: %3").arg(total).arg(active).arg(selected) +
         (selected >= 1 && selectedActive ? QStringLiteral(" (On)") : QStringLiteral(" (Off)"));
}

namespace {

QString ItemOf(const QStringList& items, int index) {
  return index >= 0 && index < items.size() ? items[index] : QString();
}

}  // namespace

QString EventRuleLine(const QString& name, const TEventRec& event, const QStringList& dayItems,
                      const QStringList& weekdayNames, const QStringList& monthNames) {
  // The record keeps its numbers as text. Text that is not a number converts to 0, which is the
  // first item of its list.
  const int d = event.Day.toInt();
  const int w = event.Weekday.toInt();
  const int m = event.Month.toInt();
  QString a, b, c;
  // List items end at 31, so a higher day value marks a calculated event, and its weekday and
  // month are not used.
  if (d >= 32) {
    a = QStringLiteral("LX Calculated,");
    b = CalculatedRuleText(d);
  } else {
    // Day 0, weekday 0 and month 4 read "Last Monday in May" with the names starting at Monday and
    // January. With weekday 7 the middle part is empty and two blanks stand between day and month.
    a = ItemOf(dayItems, d);
    if (w < kNoWeekdayItem) b = ItemOf(weekdayNames, w) + QStringLiteral(" in");
    if (m < kNoMonthItem) c = ItemOf(monthNames, m);
  }
  return name + QStringLiteral(": ") + a + u' ' + b + u' ' + c;
}

QString StorableName(const QString& typed) { return core::CutToSlot(core::OneLineName(typed)); }

// The order of the checks decides which message appears when several fail. A missing name comes
// first, and the duplicate check is reached only by a choice that is otherwise accepted.
QString EventChoiceRefusal(const TEventChoice& choice, bool newMode, const std::vector<TEventRec>& events) {
  if (choice.Name.isEmpty()) return QStringLiteral("You must give your event a name!");
  // Day 0 is "Last", which means something only together with a weekday, so here "N/A" is refused
  // as well as no selection.
  if (choice.Day == 0 && (choice.Weekday < 0 || choice.Weekday == kNoWeekdayItem || choice.Month < 0))
    return QStringLiteral("You must select a week day and month for your event!");
  if (choice.Day < 0) return QStringLiteral("You must select a day number!");
  if (choice.Month < 0) return QStringLiteral("You must select a calendar month!");
  // With a weekday the day counts that weekday within the month, so only items up to 5 fit. A
  // weekday of -1 is not "N/A" here, so it too is refused with a day above 5.
  if (choice.Weekday != kNoWeekdayItem && choice.Day > 5)
    return QStringLiteral("Not a valid calendar date!\r\rSelect Weekday as N/A or select Date less than 6th!");
  if (newMode && IsDuplicateEventName(events, choice.Name)) return QStringLiteral("Duplicate event name!");
  return {};
}

TEventRec EventFromChoice(const TEventChoice& choice, const QString& active) {
  TEventRec event;
  event.Name = choice.Name;
  event.Day = QString::number(choice.Day);
  // A list with no weekday selected is stored as 7, so EventRuleLine leaves the weekday out
  // instead of looking up item -1.
  event.Weekday = QString::number(choice.Weekday < 0 ? kNoWeekdayItem : choice.Weekday);
  event.Month = QString::number(choice.Month);
  event.WeekendShift = QString::number(choice.Shift);
  event.Reserved = QStringLiteral("0");
  event.Active = active;
  event.Calculated = QStringLiteral("False");
  event.Category = QString::number(choice.Category);
  event.OneOff = choice.Perpetual ? QStringLiteral("False") : QStringLiteral("True");
  // For a perpetual event the year text in the choice is ignored, even when the control still
  // shows one.
  event.Year = choice.Perpetual ? kPerpetualYear : choice.YearText;
  return event;
}

bool DeleteStoredEvent(std::vector<TEventRec>& events, int number) {
  if (number < 1 || number > int(events.size())) return false;
  // Copying the last event over the deleted one avoids moving all the others, but breaks the name
  // order, hence the sort. With five events, deleting number 2 puts the fifth in its place and
  // drops the fifth slot. Numbers held from before the call may then point at other events.
  events[std::size_t(number - 1)] = events.back();
  events.pop_back();
  SortEventsByName(events);
  return true;
}

int FindEditedEvent(const std::vector<TEventRec>& events, int number, const QString& storedName) {
  // The number is tried first because edit mode does not refuse a duplicate name: of two events
  // with one name, this finds the one that was opened as long as it has not moved.
  if (number >= 1 && number <= int(events.size()) && events[std::size_t(number - 1)].Name == storedName)
    return number;
  for (std::size_t i = 0; i < events.size(); ++i)
    if (events[i].Name == storedName) return int(i) + 1;
  return 0;
}

}  // namespace organiser
