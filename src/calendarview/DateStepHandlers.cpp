// The date steppers: arrows, spinners, the month box and menu, Today, and the right button's
// returns to today. The steps themselves are calendarview::StepDate; here they reach the
// pickers and the roads.
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include "calendarview/CalendarViewPart.h"
#include "calendarview/DateSteps.h"
#include "platform/Clock.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"
#include "widgets/UpDown.h"

// Turns clicks on arrows, spinners, the month box and the month menu into date steps and carries
// the results to the pickers and page roads. A handler names its control and, where there is one,
// a position; DateStepInput gathers the current state, StepDate works out the new date, and
// StepShownDate stores it, sets the pickers with their signals held back and then runs the chosen
// roads. Some right-button handlers bypass StepDate and set DateTimePicker1 themselves. The page
// numbers StepDate compares with must equal the form's, or a step would run another page's road.
static_assert(calendarview::kCalendarPageIndex == TForm1::kCalendarPage);
static_assert(calendarview::kCompactPageIndex == TForm1::kCompactPage);

namespace {

// The blocker holds the picker's signals until this function returns, so setting a date starts no
// road by itself. Callers set what they need first and then call the road explicitly.
void SetQuietly(QDateEdit* picker, const QDateTime& value) {
  const QSignalBlocker quiet(picker);
  picker->setDateTime(value);
}

}  // namespace

// A snapshot taken before anything changes, so StepDate needs neither the form nor the clock.
// Position counts only for spinners, the month box and the menu; arrows leave it at 0.
calendarview::TDateStepInput CalendarViewPart::DateStepInput(calendarview::DateControl control, int position) {
  TForm1& form = Form();
  const QDate today = form.Services().clock.Now().date();
  calendarview::TDateStepInput in;
  in.Shown = {ChosenYear, ChosenMonth, ChosenDay};
  in.Control = control;
  in.Position = position;
  in.Page = form.PageControl1->ActivePageIndex();
  in.Today = {today.year(), today.month(), today.day()};
  in.SpinnerMonth = Shown.SpinnerMonth;
  in.SpinnerDay = Shown.SpinnerDay;
  in.Mode = Calendar;
  return in;
}

void CalendarViewPart::StepShownDate(calendarview::DateControl control, int position) {
  TForm1& form = Form();
  const calendarview::TDateStep step = calendarview::StepDate(DateStepInput(control, position));
  // An empty road list means there is no step to make, as for next year at the end of the range;
  // leaving here keeps the chosen date and pickers untouched.
  if (step.Roads.empty()) return;

  // The month arrows and boxes keep the date they leave, for the road's month-change test.
  using calendarview::DateControl;
  // This has to come before the pickers are set below, since DateTimePicker1 still holds the old
  // date only until then.
  if (control == DateControl::NextMonth || control == DateControl::PreviousMonth ||
      control == DateControl::MonthBox || control == DateControl::MonthMenu)
    form.Startup.PreviousDate = platform::ToDateTimeValue(DateTimePicker1->dateTime());

  ChosenYear = step.Date.Year;
  ChosenMonth = step.Date.Month;
  ChosenDay = step.Date.Day;
  // Today keeps the clock's time of day; every other step lands on midnight.
  const QDateTime at = control == DateControl::Today
                           ? form.Services().clock.Now()
                           : QDateTime(QDate(ChosenYear, ChosenMonth, ChosenDay), QTime(0, 0));
  // The clamped day replaces the kept one: 29 February 2024 stepped to 2023 stores 28, and
  // stepping back to 2024 then gives the 28th, not the 29th.
  if (control == DateControl::EventsYearSpinner) Shown.SpinnerDay = static_cast<quint16>(ChosenDay);
  // The month box and menu leave the On This Day page's picker alone.
  const bool onThisDayPicker = control != DateControl::MonthBox && control != DateControl::MonthMenu;
  // The pickers are set before any road runs, because the roads start from the pickers' dates.
  SetQuietly(DateTimePicker1, at);
  SetQuietly(DateTimePicker3, at);
  if (onThisDayPicker) SetQuietly(form.OnThisDayPicker, at);
  // A MonthSpinner of -1 leaves UpDown10 alone. After a spinner step past December, position 13 is
  // put back to 1 here, ready for the next click.
  if (step.MonthSpinner >= 0 && control != DateControl::NextMonth) UpDown10->SetPosition(step.MonthSpinner);
  // Roads run in the order StepDate lists them; Today is the control that lists more than one.
  for (const calendarview::DateRoad road : step.Roads) {
    switch (road) {
      case calendarview::DateRoad::ShowDate:
        DateTimePicker1Change();
        break;
      case calendarview::DateRoad::CompactPicker:
        DateTimePicker3Change();
        break;
      case calendarview::DateRoad::OnThisDay:
        form.OnThisDayPickerChange();
        break;
    }
  }
  // The next-month arrow moves the spinner after the road.
  if (control == DateControl::NextMonth) UpDown10->SetPosition(step.MonthSpinner);
}

void CalendarViewPart::SpeedButton1Click() { StepShownDate(calendarview::DateControl::NextDay); }
void CalendarViewPart::DayLessButtonClick() { StepShownDate(calendarview::DateControl::PreviousDay); }
void CalendarViewPart::SpeedButton13Click() { StepShownDate(calendarview::DateControl::NextMonth); }
void CalendarViewPart::SpeedButton2Click() { StepShownDate(calendarview::DateControl::PreviousMonth); }

// The diary views can be opened for 2000 to 2010, both ends included; for 2011 both buttons are
// disabled.
void CalendarViewPart::ShowDiaryYearControls(int year) {
  const bool diaryYear = year >= 2000 && year <= 2010;
  ToolButton55->setEnabled(diaryYear);
  ToolButton58->setEnabled(diaryYear);
  // The memos follow the diary's own rule for the days they show.
  AllowWeekDiaryEditing();
}

void CalendarViewPart::UpDown7Click() {
  // The spinner's position may lie outside the range, so the calls after the step use ChosenYear,
  // which holds the clamped year.
  StepShownDate(calendarview::DateControl::YearSpinner, UpDown7->Position());
  ShowDiaryYearControls(ChosenYear);
  ShowYearInSpinners(ChosenYear);
}

void CalendarViewPart::UpDown10Click() {
  StepShownDate(calendarview::DateControl::MonthSpinner, UpDown10->Position());
  ShowDiaryYearControls(ChosenYear);
}

// The year arrives as an argument, and the events are refreshed last so that they see the year
// already stepped.
void CalendarViewPart::UpDown5Click(int position) {
  StepShownDate(calendarview::DateControl::EventsYearSpinner, position);
  ShowYearInSpinners(ChosenYear);
  Form().RefreshEventsAndRows();
}

void CalendarViewPart::ComboBox2Change() {
  TForm1& form = Form();
  const int index = form.ComboBox2->currentIndex();
  // With nothing selected the index is -1, which must not reach the step as month 0.
  if (index < 0) return;
  // Shift: the printed calendars run from the chosen month to December.
  if (form.ShiftKeyDown() && form.ComboBox5) form.ComboBox5->setCurrentIndex(11 - index);
  // The box counts from 0 and StepDate from 1, so index 2 becomes month 3, March.
  StepShownDate(calendarview::DateControl::MonthBox, index + 1);
}

void CalendarViewPart::MonthItemClick(int month) {
  TForm1& form = Form();
  if (Calendar.JulianMode) {
    // The old-style view's month, in its own year; the shown date stays.
    JulianMonth = month;
    ShowOldStyleMonth(JulianMonth, JulianYear);
    return;
  }
  StepShownDate(calendarview::DateControl::MonthMenu, month);
  // The menu's step runs only the show-date road, whichever page is up, so the Moon page is
  // redrawn separately.
  if (form.PageControl1->ActivePageIndex() == TForm1::kMoonPage) form.MoonPhaseDisplayB();
}

void CalendarViewPart::Button13Click() { StepShownDate(calendarview::DateControl::Today); }

void CalendarViewPart::Image2MouseDown(Qt::MouseButton /*button*/) {
  TForm1& form = Form();
  // popup returns at once; the choice arrives later through MonthItemClick.
  form.MonthSelector->popup(QCursor::pos() + QPoint(-90, 10));
}

// Only DateTimePicker1 is set here, and its road is called by hand because the blocked signal will
// not start it.
void CalendarViewPart::CalendarTabSheetMouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  SetQuietly(DateTimePicker1, Form().Services().clock.Now());
  DateTimePicker1Change();
}

void CalendarViewPart::FormMouseDown(Qt::MouseButton button) { CalendarTabSheetMouseDown(button); }

// Unlike the page background, the spinners return to today through RightButtonCal.
void CalendarViewPart::UpDown7MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) RightButtonCal();
}
void CalendarViewPart::UpDown10MouseDown(Qt::MouseButton button) { UpDown7MouseDown(button); }
void CalendarViewPart::UpDown12MouseDown(Qt::MouseButton button) { UpDown7MouseDown(button); }

void CalendarViewPart::UpDown5MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  // This year's events; the month grid keeps the month it shows.
  TForm1& form = Form();
  const QDateTime now = form.Services().clock.Now();
  SetQuietly(DateTimePicker1, now);
  // No road runs here, so the year is the only part of the chosen date this handler writes.
  ChosenYear = now.date().year();
  ShowYearInSpinners(ChosenYear);
  form.RefreshEventsAndRows();
}

void CalendarViewPart::EventsImageMouseDown(Qt::MouseButton button) { UpDown5MouseDown(button); }
