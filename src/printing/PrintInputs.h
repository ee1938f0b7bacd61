#pragma once
// What the printed calendars print of the rest of the program, gathered into one value when a
// page is generated: the month the calendar view shows and its grids, the month picture, the
// organiser's event list and scheme name, the home clock and a source of moon phases. The
// main window fills it (PrintingPart::GatherPrintInputs); tests fill it by hand with fakes, so
// every printed calendar is drawn and checked without the parts it reads from.
//
// Colours are Windows colour values (PageRecord.h); grids are the 42-cell grids of the
// calendar (calendar/MonthGrid.h).
#include <QImage>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "calendar/CalendarRules.h"
#include "calendar/MonthGrid.h"
#include "printing/PageRecord.h"

namespace printing {

// The home clock: the zone and daylight-saving rules moon-phase and rise-and-set times are
// given in.
struct HomeClock {
  double TimeZone = 0;      // hours ahead of UT
  int DaylightType = 0;     // calendar::kDaylightByPeriod, kDaylightAllYear or none
  int DSTStartDay = 0;      // days of the year of the period in the shown year; 0: none
  int DSTEndDay = 0;
  int DSTStartDayFlag = 0;  // passed through to the astronomy library
  bool Clock24Hour = false;
};

// A principal moon phase as the astronomy gives it: in home STANDARD time.
enum class PhaseKind { NewMoon = 0, FirstQuarter = 1, FullMoon = 2, LastQuarter = 3 };
struct MoonPhase {
  int Day = 0;  // of the month asked for
  int Kind = 0; // PhaseKind as a number; other values are printed without an icon
  int Hour = 0;
  int Minute = 0;
  bool operator==(const MoonPhase&) const = default;
};

// The principal moon phases of a month, in time order (at most six), for the home clock's
// zone. The program's source is the astronomy library; tests give fixed phases.
class MoonPhaseProvider {
 public:
  virtual ~MoonPhaseProvider() = default;
  virtual std::vector<MoonPhase> PhasesOfMonth(int month, int year, const HomeClock& home) const = 0;
};

// A phase on the home clock, as it is printed: daylight saving applied, and the date it then
// falls on (an hour moved past midnight moves the phase to the next day, month or year).
struct PrintedPhase {
  int Day = 0;
  int Month = 0;
  int Year = 0;
  int Kind = 0;
  QString TimeText;  // "07:05 pm", or "19:05" on the 24-hour clock
};

// The phases of `month` of `year` moved to the home clock, in the order given; a phase without
// a valid day of the month, hour or minute is left out. Month lengths follow `mode`.
std::vector<PrintedPhase> PhasesOnHomeClock(const std::vector<MoonPhase>& phases, int month, int year,
                                            const HomeClock& home, calendar::CalendarMode mode);
// "07:05 pm" / "19:05": two-digit hour and minute, with the am/pm suffix on the 12-hour clock.
QString PhaseTimeText(int hour, int minute, bool clock24Hour);

// The sun, the moon and the moon's lit fraction of a day at home, as the day table of the
// astronomy month prints them. A text the source cannot give is its own note ("Above",
// "* Constantly Below Horizon *", "N/A") or empty; a fraction it cannot give is none.
struct DaySky {
  QString SunText;   // "06:12  12:03  17:55" (12- or 24-hour by the home clock), "Above", "Below"
  QString MoonText;  // "R: 07:12  T: 13:40  S: 20:05", always on the 24-hour clock
  std::optional<double> MoonFraction;  // 0 to 1, at the start of the day
};
class DaySkyProvider {
 public:
  virtual ~DaySkyProvider() = default;
  virtual DaySky OfDay(int day, int month, int year) const = 0;
};

// The rise, transit and set of the planets Mercury to Neptune at home on a day, as the Planets
// page gives them on the 24-hour clock ("07:31"); a planet that does not both rise and set has
// only its rise text ("Never rises", "Never sets").
struct PlanetTimes {
  QString Name;  // "Mercury"
  QString Rise;
  QString Transit;
  QString Set;
  bool operator==(const PlanetTimes&) const = default;
};
class DayPlanetsProvider {
 public:
  virtual ~DayPlanetsProvider() = default;
  virtual std::vector<PlanetTimes> OfDay(int day, int month, int year) const = 0;
};

// One row of the organiser's event list of the shown year, as printed.
struct TEventListRec {
  QString Name;
  QString WeekdayText;  // the abbreviated day name, or "N/A" for an event of another year
  QString DayText;      // two digits, or ">>" for an event that does not fall in the shown year
  QString FourthText;   // the abbreviated month name, or the event's year after ">>"
  int Weekday = 0;
  int Day = 31;         // 32 for an event outside the shown year
  int Month = 12;
  int Category = 0;
  bool Empty() const { return Name.isEmpty() && WeekdayText.isEmpty() && DayText.isEmpty() && FourthText.isEmpty(); }
};
inline constexpr int kEventListRows = 50;

// The mini-calendar mode that shows the month before and the month after; any other mode
// shows the two months after the shown one.
inline constexpr int kMiniBeforeAndAfter = 1;

struct PrintInputs {
  // The month and year the calendar view shows.
  int ChosenMonth = 1;
  int ChosenYear = 2000;
  // The calendar view's grid of the shown month as it keeps it for printing (its screen marks
  // of today and the chosen day, white and navy, included); the printed calendars normalise its
  // colours in place.
  calendar::TMonthGrid PrintMonthGrid;
  // The two mini calendars and the mode that chose their months.
  calendar::TMonthGrid MiniGrid1;
  calendar::TMonthGrid MiniGrid2;
  int CalendarViewMode = 0;
  // The week start and the calendar the views follow; the old-style view's year.
  bool SundayFirst = false;
  calendar::CalendarMode Calendar;
  int JulianYear = 2000;
  // The shown month's picture and the four phase icons (new moon, first quarter, full moon,
  // last quarter), drawn one pixel per 0.1 mm.
  QImage MonthPicture;
  std::array<QImage, 4> PhaseIcons;
  // The organiser's event list of ChosenYear (rows 1 to 50 at indexes 0 to 49) and the name
  // of the chosen event scheme.
  std::vector<TEventListRec> MonthEventList = std::vector<TEventListRec>(kEventListRows);
  QString SchemeName;
  HomeClock Home;
  // The colours of the colour lists, by item index.
  std::vector<TColor> ColourTable;
  // The moon phases; none: no phases are printed.
  const MoonPhaseProvider* Phases = nullptr;
  // The sun and moon of each day; none: the day table prints only its dates.
  const DaySkyProvider* Sky = nullptr;
  // The planets of each day; none: the planet table prints only its dates.
  const DayPlanetsProvider* Planets = nullptr;
  // The home location's description with its daylight-saving state ("London, UK, GMT +0, DST:
  // Yes") and without it, and the moon picture the main window shows.
  QString HomeDescription;
  QString HomeZoneDescription;
  QImage MoonPicture;
  // The position of the calendar view's year spinner: the diary's layout year and the year
  // planner's first year (normally ChosenYear).
  int SpinnerYear = 2000;
  // The diary texts of ChosenYear, day of the year 1 at index 0; empty for a year the diary
  // does not keep.
  std::vector<QString> DiaryTexts;
  // The pattern the diary and the planner fill their blank day rows with; a null picture
  // fills them solid black.
  QImage BlankFill;
};

// The diary text of a day of ChosenYear; empty when there is none.
QString DiaryTextOf(const PrintInputs& inputs, int dayOfYear);
// A colour of the colour lists by item index; black when nothing valid is chosen.
TColor TableColour(const std::vector<TColor>& colourTable, int colourIndex);

// The phases of the shown month on the home clock; none without a source of phases.
std::vector<PrintedPhase> ShownMonthPhases(const PrintInputs& inputs);
// The phases that fall in the shown month on the home clock, in time order: the shown month's
// own, less one that daylight saving moves into the next month, after one that it moves in
// from the last day of the month before.
std::vector<PrintedPhase> PhasesFallingInShownMonth(const PrintInputs& inputs);

// The month `offset` months from month/year (years carried over December and January).
struct MonthOfYear {
  int Month = 1;
  int Year = 2000;
  bool operator==(const MonthOfYear&) const = default;
};
MonthOfYear MonthAfter(int month, int year, int offset);
// The months of the two mini calendars: the month before and the one after in mode 1, else
// the two months after the shown one.
std::array<MonthOfYear, 2> MiniCalendarMonths(int month, int year, int calendarViewMode);

// The grid the calendar view shows for a month, as the printed calendars get it until the view
// keeps its own: the month laid out under the old-style rules of the reform chosen (the same as
// the Gregorian calendar for every year after the reform), neighbouring days silver, weekend
// days red, no screen marks.
calendar::TMonthGrid ViewMonthGrid(int month, int year, bool sundayFirst, bool reform1752);

// The colour rules of the printed day cells. Cell i (1..42) lies in column i mod 7, 0 meaning
// column 7; the weekend columns are 1 and 7 for Sunday-first weeks, 6 and 7 for Monday-first.
bool InWeekendColumn(int cell, bool sundayFirst);
// In the weekend columns every colour but silver becomes red, in place.
void ReddenWeekendColumns(calendar::TMonthGrid& grid, bool sundayFirst);
// The screen marks (white, navy) become black, then the weekend columns are reddened, in place:
// a printed day is black, red or silver.
void NormaliseDayColours(calendar::TMonthGrid& grid, bool sundayFirst);

// The colour of the event lists: navy with Shift held at Generate, else the colour list's
// entry (black when nothing valid is chosen).
TColor ListColour(bool generateShift, const std::vector<TColor>& colourTable, int colourIndex);

}  // namespace printing
