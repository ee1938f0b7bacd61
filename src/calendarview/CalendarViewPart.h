#pragma once
// The Calendar tab: the shown date, its month grid, mini calendars and side panels.
class TForm1;

class CalendarViewPart {
 protected:
  CalendarViewPart() = default;
  void BuildCalendarViewPart() {}
  TForm1& Form();
};
