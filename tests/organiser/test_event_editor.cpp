// The event editor's rules: Save's checks and their order, the record it stores, names made
// fit for the file, the delete of one stored event, and the tab's status and rule lines.
#include <gtest/gtest.h>

#include "organiser/EventEditor.h"

using namespace organiser;

namespace {

// The other fields keep their defaults, since the tests that use this helper compare names and
// positions.
TEventRec Stored(const QString& name) {
  TEventRec e;
  e.Name = name;
  return e;
}

// Several rows fail more than one check at once, and so pin the order: the name goes before the
// day, the day before the weekday and month, and an impossible date before a duplicate name. An
// empty message means that the choice is accepted.
TEST(EventEditor, SaveChecksInTheirOrder) {
  const std::vector<TEventRec> events{Stored("May Day"), Stored("Ann")};
  // A combo box gives -1 when nothing is chosen. Day item 0 is "Last" and item n is the nth day,
  // while weekdays and months count from 0, so 6, kMonday, 4 asks for a sixth Monday in May, which
  // cannot exist.
  constexpr int kNone = -1, kMonday = 0, kNA = kNoWeekdayItem;
  // "Last" has no date without both a weekday and a month, so a gap in either gives the joint
  // message. Day 3 with no month gives the message about the month alone.
  const QString name = "You must give your event a name!", weekAndMonth = "You must select a week day and month for your event!",
                day = "You must select a day number!", month = "You must select a calendar month!",
                invalid = "Not a valid calendar date!\r\rSelect Weekday as N/A or select Date less than 6th!",
                duplicate = "Duplicate event name!";
  struct Case {
    const char* name;
    int day, weekday, month;
    bool newMode;
    QString message;
  } cases[] = {
      {"", kNone, kNone, kNone, true, name},
      {"", 6, kMonday, 4, true, name},  // the name goes first
      {"New", kNone, kNone, kNone, true, day},
      {"New", kNone, kMonday, 4, true, day},
      {"New", 0, kNA, 4, true, weekAndMonth},
      {"New", 0, kNone, 4, true, weekAndMonth},
      {"New", 0, kMonday, kNone, true, weekAndMonth},
      {"New", 3, kMonday, kNone, true, month},
      {"New", 6, kMonday, 4, true, invalid},
      {"New", 6, kNone, 4, true, invalid},  // no weekday chosen counts as not "N/A"
      {"New", 5, kMonday, 4, true, ""},     // the fifth Monday, dated as the last
      {"New", 0, kMonday, 4, true, ""},
      {"New", 31, kNA, 3, true, ""},              // 31 April: stored, the dating clamps it
      {"New", 12, kNA, kNoMonthItem, true, ""},   // month "N/A": stored, left undated
      {"May Day", 1, kNA, 4, true, duplicate},
      {"May Day", 6, kMonday, 4, true, invalid},  // the date before the duplicate
      {"May day", 1, kNA, 4, true, ""},            // a case variant is another name
      {"May Day", 1, kNA, 4, false, ""},           // editing never checks duplicates
  };
  for (const Case& c : cases) {
    TEventChoice choice;
    choice.Name = c.name;
    choice.Day = c.day;
    choice.Weekday = c.weekday;
    choice.Month = c.month;
    EXPECT_EQ(EventChoiceRefusal(choice, c.newMode, events), c.message)
        << c.name << " " << c.day << "/" << c.weekday << "/" << c.month;
  }
}

// The duplicate check needs the name as it will be stored. The 256 typed characters are cut to 255
// and then equal the stored name; checked uncut they would pass as new, and the scheme would hold
// two events of one name.
TEST(EventEditor, NamesAreCutAndKeptOnOneLineBeforeTheyAreChecked) {
  const QString stored(255, QLatin1Char('a'));
  const QString typed = stored + "b";
  EXPECT_EQ(StorableName(typed), stored);
  // A scheme file holds one field to a line, so a line break inside a name would push the later
  // fields out of place. A CR LF pair becomes one space, not two.
  EXPECT_EQ(StorableName("Two\r\nlines\tand\nmore"), "Two lines and more");
  TEventChoice choice;
  choice.Name = StorableName(typed);
  // Day 1, no weekday and January pass the other checks, so the refusal below can come from the
  // name alone.
  choice.Day = 1;
  choice.Weekday = kNoWeekdayItem;
  choice.Month = 0;
  EXPECT_EQ(EventChoiceRefusal(choice, true, {Stored(stored)}), "Duplicate event name!");
}

// The fields come out in the order of the scheme file. The shift stands fifth, the active flag,
// taken from the second argument, seventh, the category ninth, and the one-off flag and its year
// last.
TEST(EventEditor, TheRecordSaveStores) {
  TEventChoice choice;
  choice.Name = "Trip & <b>";
  choice.Day = 14;
  choice.Weekday = -1;
  choice.Month = 6;
  choice.Shift = 3;
  choice.Category = 17;
  choice.Perpetual = true;
  choice.YearText = "2031";
  // The unchosen weekday, -1, is stored as 7, the "N/A" item. A perpetual event ends in False and
  // 2002, and the year 2031 in the choice is dropped.
  EXPECT_EQ(EventFromChoice(choice, "False").Fields(),
            QStringList({"Trip & <b>", "14", "7", "6", "3", "0", "False", "False", "17", "False", "2002"}));
  choice.Perpetual = false;
  choice.Weekday = 2;
  // As a one-off event it ends in True and keeps 2031; a chosen weekday goes through unchanged.
  EXPECT_EQ(EventFromChoice(choice, "True").Fields(),
            QStringList({"Trip & <b>", "14", "2", "6", "3", "0", "True", "False", "17", "True", "2031"}));
}

// Positions count from 1. Deleting 2 from A B C D E puts E in B's place, A E C D, and the sort
// makes that A C D E. Position 0 or one past the count changes nothing and returns false.
TEST(EventEditor, DeleteMovesTheLastEventInAndSortsAgain) {
  std::vector<TEventRec> events{Stored("A"), Stored("B"), Stored("C"), Stored("D"), Stored("E")};
  EXPECT_TRUE(DeleteStoredEvent(events, 2));
  std::vector<QString> names;
  for (const TEventRec& e : events) names.push_back(e.Name);
  EXPECT_EQ(names, (std::vector<QString>{"A", "C", "D", "E"}));
  EXPECT_TRUE(DeleteStoredEvent(events, 4));  // the last one
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(events.back().Name, "D");
  EXPECT_FALSE(DeleteStoredEvent(events, 0));
  EXPECT_FALSE(DeleteStoredEvent(events, 4));
  EXPECT_EQ(events.size(), 3u);

  // The event an editor opened, as the store holds it now.
  EXPECT_EQ(FindEditedEvent(events, 2, "C"), 2);
  // The name decides when the position is out of date: 1 now holds A, so C is found at 2, and 7 is
  // past the end, yet D is found at 3. A result of 0 means that no event has the name.
  EXPECT_EQ(FindEditedEvent(events, 1, "C"), 2);
  EXPECT_EQ(FindEditedEvent(events, 7, "D"), 3);
  EXPECT_EQ(FindEditedEvent(events, 1, "Gone"), 0);
}

TEST(EventEditor, StatusAndRuleLinesOfTheTab) {
  EXPECT_EQ(EventStatusLine(12, 5, 3, false), "Events: 12 of 200, Active: 5, No: 3 (Off)");
  EXPECT_EQ(EventStatusLine(12, 5, 4, true), "Events: 12 of 200, Active: 5, No: 4 (On)");
  // Number 0 means that no event is selected, so the line reads "Off" even though the flag is
  // true.
  EXPECT_EQ(EventStatusLine(11, 5, 0, true), "Events: 11 of 200, Active: 5, No: 0 (Off)");

  const QStringList days = EventDayItems(), weekdays{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                                                     "Saturday", "Sunday"},
                    months{"January", "February", "March", "April", "May", "June", "July", "August", "September",
                           "October", "November", "December"};
  // "Last" and then 1st to 31st make 32 items, so an item's index is its day number.
  ASSERT_EQ(days.size(), 32);
  EXPECT_EQ(days[0], "Last");
  EXPECT_EQ(days[2], "2nd");
  EXPECT_EQ(days[13], "13th");
  EXPECT_EQ(days[23], "23rd");
  EXPECT_EQ(days[31], "31st");
  // The fields are item numbers as text. Weekday 7 and month 12 lie one past their lists and stand
  // for "N/A".
  const auto rule = [&](const char* day, const char* weekday, const char* month) {
    TEventRec e;
    e.Day = day;
    e.Weekday = weekday;
    e.Month = month;
    return EventRuleLine("Ev", e, days, weekdays, months);
  };
  EXPECT_EQ(rule("51", "7", "12"), "Ev: LX Calculated, Sunday occurring 4 weeks before Christmas Day ");
  EXPECT_EQ(rule("40", "7", "12"),
            "Ev: LX Calculated, First Sunday after the the first full moon on or after the March equinox ");
  EXPECT_EQ(rule("55", "7", "12"), "Ev: LX Calculated,  ");
  // Without a weekday its place stays empty, which leaves two blanks before the month.
  EXPECT_EQ(rule("25", "7", "11"), "Ev: 25th  December");
  EXPECT_EQ(rule("2", "6", "4"), "Ev: 2nd Sunday in May");
  EXPECT_EQ(rule("0", "0", "12"), "Ev: Last Monday in ");
  EXPECT_EQ(CalculatedRuleText(33), CalculatedRuleText(54));
  EXPECT_EQ(CalculatedRuleText(32), "");
  EXPECT_EQ(EventCategoryNames().size(), 20);
  EXPECT_EQ(EventCategoryNames()[14], "Public Holiday");
}

}  // namespace
