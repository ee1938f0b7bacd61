#pragma once
// The chosen year's events: the year's rule dates (Easter and the feasts that move with it,
// Advent, the season starts, Chinese New Year and Passover), the dating of one event into a
// row of the year's event table, and the step of the search for the next event.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "calendar/Easter.h"
#include "organiser/EventStore.h"

namespace skytexts {
class SkyLibrary;
}

namespace organiser {

// Categories 0 to 19 have a picture (Anniversary .. Wedding).
inline constexpr int kEventCategoryCount = 20;

// One row of the year's event table.
//   dated:  the event's date in the chosen year with its texts;
//   ">>":   a one-off event of another year: "N/A", ">>", the event's year; day 32, month 12;
//   empty:  no texts, weekday 0, day 31, month 12 (compares as 31 December).
struct TEventListRec {
  QString Name;
  QString WeekdayText;
  QString DayText;
  QString MonthText;
  int Weekday = 0;  // 0 = Monday
  int Day = 31;
  int Month = 12;
  int Category = 0;
  bool IsEmpty() const { return Name.isEmpty() && WeekdayText.isEmpty() && DayText.isEmpty() && MonthText.isEmpty(); }
  friend bool operator==(const TEventListRec&, const TEventListRec&) = default;
};

// Rows 1 to 50 hold the year's active events; row 0 is the date sort's swap buffer.
using TMonthEventList = std::array<TEventListRec, kMaxActiveEvents + 1>;

// Makes a row empty; its category stays.
void EmptyEventRow(TEventListRec& row);

// What the dating needs of the home location.
struct TEventHome {
  double Latitude = 0;  // south negative; the equator counts as north
  double TimeZone = 0;  // hours ahead of UT
  int DaylightType = 0;
  friend bool operator==(const TEventHome&, const TEventHome&) = default;
};

// A date with its weekday; Found false when the year has none the program can work out.
struct TRuleDate {
  int Weekday = 0;
  int Day = 0;
  int Month = 0;
  bool Found = false;
};

struct TSeasonDate {
  TRuleDate Date;
  int Hour = 0;
  int Minute = 0;
};

// The rule dates of one year and home.
struct TYearQuantities {
  int Year = 0;
  bool South = false;  // the home lies south of the equator: the season words swap
  int WeekdayOfJan1 = 0;
  bool LeapYear = false;
  int DaysInYear = 365;
  int EasterDayNumber = 0;
  std::array<calendar::TWeekdayDate, 14> MovableFeasts{};  // in the order of kMovableFeastOffsets
  calendar::TWeekdayDate Advent;
  std::array<TSeasonDate, 4> Seasons{};  // March, June, September, December
  TRuleDate ChineseNewYear;
  int ChineseYearBranch = 0;  // 0 = Rat .. 11 = Pig
  TRuleDate Passover;
};

// Works the rule dates of `year` out. The season starts come from the astronomy library
// (none without one); a year the Chinese or Jewish calendar cannot reckon has no such date.
TYearQuantities YearQuantities(int year, const TEventHome& home, const skytexts::SkyLibrary* sky);

// The year's rule dates, kept while year, home and library stay the same: the showing of a
// date reads the scheme again, but the year seldom changes between two reads.
class TYearQuantitiesCache {
 public:
  const TYearQuantities& Get(int year, const TEventHome& home, const skytexts::SkyLibrary* sky);

 private:
  struct Key {
    int Year = 0;
    TEventHome Home;
    const skytexts::SkyLibrary* Sky = nullptr;
    friend bool operator==(const Key&, const Key&) = default;
  };
  std::optional<Key> key_;
  TYearQuantities value_;
};

// The Chinese year's animal by its branch: "Rat" .. "Pig".
QString ChineseAnimal(int yearBranch);

// One active event dated in the chosen year.
struct TDatedEvent {
  TEventListRec Row;
  // The row is a dated one whose category has a picture (0 to 19): the event gets an item in
  // the list of the year's events.
  bool Listed = false;
  // The name the year gives the event (season starts, Chinese New Year, Passover); empty when
  // it shows its stored name.
  QString ShownName;
};

// Dates an active event in the year of `yq`. An event that cannot be dated (a month it does
// not name, a weekday above 7, an occurrence outside 0 to 5, an unknown rule code, fields that
// are no numbers) gets an empty row; a fixed day its month does not have is moved to the
// nearest day it has.
TDatedEvent DateEvent(const TEventRec& event, const TYearQuantities& yq);

// "Name: Tue 13 Feb, 2024": the text of an event's item in the list of the year's events.
QString YearEventItemText(const TEventListRec& row, int year);

// The year's events of a scheme: the table, the counts and the list of the year's events.
struct TYearEvents {
  TMonthEventList Rows;
  int ActiveEventCount = 0;
  int InactiveEventCount = 0;
  // The list of the year's events: one item per listed event, in file order.
  struct TItem {
    QString Text;
    int Category = 0;
  };
  std::vector<TItem> Items;
};

// Dates every active event of `events` into `year.Rows` (rows 1 to 50 in file order, the
// rest emptied; categories of empty rows stay) and sets each event's shown name. Active
// events after the fiftieth stay active but get no row and no item.
void DateYearEvents(std::vector<TEventRec>& events, const TYearQuantities& yq, TYearEvents& year);

// The search for the first event on or after the chosen date over a table sorted by date:
// one row at a time, with the state the caller keeps between calls (start with Found and
// OnChosenDate false and NextRow 50).
struct TNextEventSearch {
  bool Found = false;
  int NextDay = 0;
  int NextMonth = 0;
  int NextRow = kMaxActiveEvents;
  bool OnChosenDate = false;
};
void FindNextEvent(int year, int day, int month, int row, int chosenYear, int chosenMonth, int chosenDay,
                   TNextEventSearch& search);

}  // namespace organiser
