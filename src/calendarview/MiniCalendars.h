#pragma once
// The two mini calendars of the Calendar tab's side panel, worked out without a window: which
// months they show, their day cells, week numbers and weekday headers, and where the first two
// headers stand for the user's language. The printed three-month calendars read the grids.
#include <QString>
#include <array>
#include <optional>

#include "calendar/CalendarRules.h"
#include "calendar/MonthGrid.h"

namespace calendarview {

// The side panel's modes.
inline constexpr int kMoonPhasesMode = 0;
inline constexpr int kMinisBeforeAndAfterMode = 1;  // the previous and the next month
inline constexpr int kMinisNextTwoMode = 2;         // the next two months
inline constexpr int kDiaryDayMode = 3;
inline constexpr int kDiaryWeekMode = 4;

struct TMiniMonth {
  int Month = 0;
  int Year = 0;
  QString Title;                   // "January 2013"
  calendar::TMonthGrid Grid;       // Text and Colour of the 42 cells; no marks of the chosen day
  std::array<QString, 6> Weeks{};  // the rows' week numbers; empty for Sunday-first weeks
};

struct TMiniHeaders {
  std::array<QString, 7> Texts{};
  int FirstLeft = 4;               // the first header's left edge
  std::optional<int> SecondLeft;   // the second header's, when the language moves it
};

struct TMiniCalendars {
  std::array<TMiniMonth, 2> Months;
  TMiniHeaders Headers;  // the same for both
};

// The months the two mini calendars show for the shown month: the month before and the one
// after in mode 1, else the next two.
std::array<std::pair<int, int>, 2> MiniCalendarMonths(int month, int year, int viewMode);

// Header texts and places for weeks starting on Sunday or Monday in a language given by its
// English name (as Windows names it): the day names cut to one or two letters so that the
// narrow columns hold them, moved a little where a language's names would crowd.
TMiniHeaders MiniCalendarHeaders(bool sundayFirst, const QString& englishLanguage);

// Both mini calendars of the shown month `month` of `year`.
TMiniCalendars MiniCalendarsOf(int month, int year, int viewMode, bool sundayFirst, const QString& englishLanguage,
                               calendar::CalendarMode mode);

}  // namespace calendarview
