#pragma once
// The date steppers of the calendar: the arrows, spinners, the month box and menu and the
// Today button, worked out without a window. A step takes the shown date to a new one inside
// 1 January 1753 .. 31 December 2150 (the day clamped to the new month's length), says where
// the month spinner goes and which date roads then run, in their order. The handlers of
// CalendarViewPart set the pickers and run those roads.
#include <vector>

#include "calendar/CalendarRules.h"
#include "calendar/JulianDay.h"

namespace calendarview {

// The controls that move the shown date.
enum class DateControl {
  NextDay,           // SpeedButton1, SpeedButton8, SpeedButton31
  PreviousDay,       // DayLessButton, SpeedButton7, SpeedButton30
  NextMonth,         // SpeedButton13, SpeedButton9, SpeedButton32 (old-style view off)
  PreviousMonth,     // SpeedButton2, SpeedButton6, SpeedButton29 (old-style view off)
  NextYear,          // SpeedButton33 (old-style view off)
  PreviousYear,      // SpeedButton23 (old-style view off)
  YearSpinner,       // UpDown7: the spinner's position is the year
  MonthSpinner,      // UpDown10: positions 0 and 13 reach into the neighbouring years
  EventsYearSpinner, // UpDown5 on the Events tab: the year, with the spinners' month and day
  MonthBox,          // ComboBox2: the position is the month
  MonthMenu,         // MonthSelector's items: the position is the month
  Today,             // Button13
};

// The roads that show a date: the Calendar page's (DateTimePicker1Change), the compact
// page's picker (DateTimePicker3Change) and the On This Day page's (OnThisDayPickerChange),
// which sets the shown date without drawing the calendar.
enum class DateRoad { ShowDate, CompactPicker, OnThisDay };

// The page indexes of PageControl1 that pick a road (the shell's page numbers).
inline constexpr int kCalendarPageIndex = 0;
inline constexpr int kCompactPageIndex = 12;

// The road of the page that is showing: the Calendar page its own, the compact page its
// picker's, every other page the On This Day road.
DateRoad RoadOfPage(int pageIndex);

struct TDateStepInput {
  calendar::TCalendarDate Shown;  // ChosenYear, ChosenMonth, ChosenDay
  DateControl Control = DateControl::NextDay;
  int Position = 0;  // a spinner's position, the box's or menu's month
  int Page = 0;      // the page showing
  calendar::TCalendarDate Today;
  // The month and day the Events tab's year spinner builds its date from (SpinnerMonth,
  // SpinnerDay of the last date the road showed).
  int SpinnerMonth = 1;
  int SpinnerDay = 1;
  calendar::CalendarMode Mode;  // the day lengths; Gregorian while the old-style view is off
};

struct TDateStep {
  calendar::TCalendarDate Date;  // the date the pickers get
  int MonthSpinner = -1;         // UpDown10's new position; -1: it stays where it was
  std::vector<DateRoad> Roads;   // run in this order; empty: nothing happens
};

// The date `date` with its day lowered to the length of its month.
calendar::TCalendarDate ClampDay(calendar::TCalendarDate date, calendar::CalendarMode mode);

// One step of `in.Control`. Never leaves the range; positions out of range give the nearest
// year or month.
TDateStep StepDate(const TDateStepInput& in);

}  // namespace calendarview
