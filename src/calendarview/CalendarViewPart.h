#pragma once
// The Calendar tab: the shown date, its month grid, mini calendars and side panels.
#include "calendar/CalendarRules.h"

class QDateEdit;
class TForm1;

class CalendarViewPart {
 public:
  // The shown date, 1 January 1753 to 31 December 2150; DateTimePicker1Change makes its
  // date the chosen date. DateTimePicker3 is the compact view's.
  QDateEdit* DateTimePicker1 = nullptr;
  QDateEdit* DateTimePicker3 = nullptr;

  // The date the calendar view shows.
  int ChosenYear = 0;
  int ChosenMonth = 0;
  int ChosenDay = 0;
  // The calendar the views follow: JulianMode is on while the old-style view is; Reform1752
  // is the chosen reform ("AD1752: "). Start-up sets both.
  calendar::CalendarMode Calendar;
  // The old-style view: the cell of the changeover and the month and year it shows.
  int JulianCell = 0;
  int JulianMonth = 0;
  int JulianYear = 0;
  // The next date view also redraws the Preferences tab's preview grid.
  bool RefreshPreview = false;

  // The one road of a shown date: takes DateTimePicker1's date as the chosen date. The
  // views that show it join here as they are built.
  void DateTimePicker1Change();
  // Leaves the old-style (Julian) view; every full-size page's tab runs it when shown. The
  // view's own controls join here when it is built.
  void ClearJulianCalendar() { Calendar.JulianMode = false; }
  // The calendar tab's side panel: the mini calendars, the month's moon phases (mode 0) and
  // the diary day and week views (modes 3 and 4). Nothing to show yet.
  void CalcMiniCalendar() {}
  void ToolButton56Click() {}
  // Back to today: the chosen date, the pickers and the views; the tick runs it after a jump
  // of the clock and at the change of day.
  void RightButtonCal() {}
  void ToolButton55Click() {}
  void ToolButton58Click() {}

 protected:
  CalendarViewPart() = default;
  void BuildCalendarViewPart();
  TForm1& Form();
};
