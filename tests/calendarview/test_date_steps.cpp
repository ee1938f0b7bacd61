// The date steppers: every step as a table of (date, control, page) -> (shown date, month
// spinner, roads run), then the handlers on the window.
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "CalendarPageFixture.h"
#include "calendarview/DateSteps.h"
#include "organiser/OrganiserPart.h"
#include "widgets/TabSheets.h"
#include "widgets/UpDown.h"

namespace {

using calendar::TCalendarDate;
using calendarview::DateControl;
using calendarview::DateRoad;
using calendarviewtest::CalendarPageTest;

// Date arithmetic is checked first without a window: each table row fills a TDateStepInput, goes
// through StepDate once, and its date, month spinner value and list of roads are compared with the
// row. The DateSteppers fixture then drives the real form by clicks or direct handler calls and
// reads the outcome back from the pickers, spinners, labels and grid cells. Its tests start from
// 10 March 2009 on the Calendar page, and later steps build on the date left by earlier ones, so
// the order of lines inside a test matters. Both halves expect today to be 14 March 2012.
constexpr int kCalendar = 0, kOnThisDay = 5, kCompact = 12, kMoon = 1;
// Passed to StepDate as Today. The window tests expect this same date after a return to today, so
// it has to agree with the date the fixture gives the form.
constexpr TCalendarDate kToday{2012, 3, 14};
// These lists are compared whole, so the number and order of roads count as well as their kind.
// kNone means that no road runs, which differs from running a road with an unchanged date.
const std::vector<DateRoad> kShow{DateRoad::ShowDate};
const std::vector<DateRoad> kCompactRoad{DateRoad::CompactPicker};
const std::vector<DateRoad> kNotes{DateRoad::OnThisDay};
const std::vector<DateRoad> kNone{};

struct StepCase {
  const char* name;
  TCalendarDate from;
  DateControl control;
  // Only the spinner, box and menu rows give this a meaning: a year for the year spinner, a month
  // number for the others. The arrow and Today rows pass 0.
  int position;
  int page;
  TCalendarDate to;
  // Real values are months 1 to 12, so -1 cannot be mistaken for one.
  int monthSpinner;  // -1: left where it was
  std::vector<DateRoad> roads;
};

TEST(DateSteps, EveryControlAtItsEdgesAndOnEveryKindOfPage) {
  // The same NextDay step expects ShowDate on the Calendar page, CompactPicker on the compact page
  // and OnThisDay on the On This Day page, so the page picks the road while the control picks the
  // date. The ends of the range are not symmetrical: NextYear in 2150 runs no road, but
  // PreviousYear in 1753 runs ShowDate with the same date. A month spinner position moves at most
  // one year: from March 2009, 40 acts like 13 and gives January 2010, and -40 acts like 0 and
  // gives December 2008. Menu position 14 stays in the year, as December.
  const StepCase cases[] = {
      // Days: the range's ends hold, months and years roll over.
      {"next day at the end", {2150, 12, 31}, DateControl::NextDay, 0, kCalendar, {2150, 12, 31}, -1, kShow},
      {"previous day at the start", {1753, 1, 1}, DateControl::PreviousDay, 0, kCalendar, {1753, 1, 1}, -1, kShow},
      {"previous day into February", {2009, 3, 1}, DateControl::PreviousDay, 0, kCalendar, {2009, 2, 28}, -1, kShow},
      {"previous day into last year", {2009, 1, 1}, DateControl::PreviousDay, 0, kCalendar, {2008, 12, 31}, -1, kShow},
      {"next day into next year", {2008, 12, 31}, DateControl::NextDay, 0, kCalendar, {2009, 1, 1}, -1, kShow},
      {"next day on the compact page", {2009, 3, 5}, DateControl::NextDay, 0, kCompact, {2009, 3, 6}, -1, kCompactRoad},
      {"next day on On This Day", {2009, 3, 5}, DateControl::NextDay, 0, kOnThisDay, {2009, 3, 6}, -1, kNotes},
      {"previous day on the Moon tab", {2009, 3, 5}, DateControl::PreviousDay, 0, kMoon, {2009, 3, 4}, -1, kNotes},
      // Months: the day is clamped; only the next-month arrow moves the spinner.
      {"next month at the end", {2150, 12, 15}, DateControl::NextMonth, 0, kCalendar, {2150, 12, 15}, 12, kShow},
      {"previous month at the start", {1753, 1, 15}, DateControl::PreviousMonth, 0, kCalendar, {1753, 1, 15}, -1, kShow},
      {"next month from 31 January 2009", {2009, 1, 31}, DateControl::NextMonth, 0, kCalendar, {2009, 2, 28}, 2, kShow},
      {"next month from 31 January 2008", {2008, 1, 31}, DateControl::NextMonth, 0, kCalendar, {2008, 2, 29}, 2, kShow},
      {"previous month from 31 March", {2009, 3, 31}, DateControl::PreviousMonth, 0, kCalendar, {2009, 2, 28}, -1, kShow},
      {"next month into next year", {2009, 12, 10}, DateControl::NextMonth, 0, kCompact, {2010, 1, 10}, 1, kCompactRoad},
      // Years.
      {"next year from 29 February", {2008, 2, 29}, DateControl::NextYear, 0, kCalendar, {2009, 2, 28}, -1, kShow},
      {"next year in 2150 does nothing", {2150, 6, 1}, DateControl::NextYear, 0, kCalendar, {2150, 6, 1}, -1, kNone},
      {"previous year in 1753 shows it again", {1753, 6, 1}, DateControl::PreviousYear, 0, kCalendar, {1753, 6, 1}, -1, kShow},
      {"previous year from 29 February", {2008, 2, 29}, DateControl::PreviousYear, 0, kCalendar, {2007, 2, 28}, -1, kShow},
      // The year spinner: positions past the range give its ends.
      {"year spinner past the end", {2009, 2, 28}, DateControl::YearSpinner, 2151, kCalendar, {2150, 2, 28}, -1, kShow},
      {"year spinner far past the end", {2009, 2, 28}, DateControl::YearSpinner, 99999, kCalendar, {2150, 2, 28}, -1, kShow},
      {"year spinner before the start", {2009, 2, 28}, DateControl::YearSpinner, 1752, kCalendar, {1753, 2, 28}, -1, kShow},
      {"year spinner far before the start", {2009, 2, 28}, DateControl::YearSpinner, -5, kCalendar, {1753, 2, 28}, -1, kShow},
      {"year spinner to a common year", {2008, 2, 29}, DateControl::YearSpinner, 2009, kOnThisDay, {2009, 2, 28}, -1, kNotes},
      // The month spinner: 13 and 0 reach into the neighbouring years, held at the ends.
      {"month spinner up from December", {2009, 12, 31}, DateControl::MonthSpinner, 13, kCalendar, {2010, 1, 31}, 1, kShow},
      {"month spinner up in December 2150", {2150, 12, 31}, DateControl::MonthSpinner, 13, kCalendar, {2150, 12, 31}, 12, kShow},
      {"month spinner down in January 1753", {1753, 1, 31}, DateControl::MonthSpinner, 0, kCalendar, {1753, 1, 31}, 1, kShow},
      {"month spinner down from January", {2010, 1, 31}, DateControl::MonthSpinner, 0, kCalendar, {2009, 12, 31}, 12, kShow},
      {"month spinner to February", {2009, 3, 31}, DateControl::MonthSpinner, 2, kCompact, {2009, 2, 28}, 2, kCompactRoad},
      {"month spinner far up", {2009, 3, 5}, DateControl::MonthSpinner, 40, kCalendar, {2010, 1, 5}, 1, kShow},
      {"month spinner far down", {2009, 3, 5}, DateControl::MonthSpinner, -40, kCalendar, {2008, 12, 5}, 12, kShow},
      // The month box and menu: the Calendar page's road on every page.
      {"month box April from 31 May", {2009, 5, 31}, DateControl::MonthBox, 4, 9, {2009, 4, 30}, 4, kShow},
      {"menu February from 31 January 2008", {2008, 1, 31}, DateControl::MonthMenu, 2, kCalendar, {2008, 2, 29}, 2, kShow},
      {"menu February from 31 January 2009", {2009, 1, 31}, DateControl::MonthMenu, 2, kCalendar, {2009, 2, 28}, 2, kShow},
      {"menu September from 31 May", {2009, 5, 31}, DateControl::MonthMenu, 9, kOnThisDay, {2009, 9, 30}, 9, kShow},
      {"menu July from 31 August", {2009, 8, 31}, DateControl::MonthMenu, 7, kCalendar, {2009, 7, 31}, 7, kShow},
      {"menu the month shown", {2009, 8, 31}, DateControl::MonthMenu, 8, kCalendar, {2009, 8, 31}, 8, kShow},
      {"menu past December", {2009, 8, 31}, DateControl::MonthMenu, 14, kCalendar, {2009, 12, 31}, 12, kShow},
      // Today: three roads whatever page shows.
      {"today", {2009, 8, 31}, DateControl::Today, 0, kMoon, kToday, -1,
       {DateRoad::OnThisDay, DateRoad::ShowDate, DateRoad::CompactPicker}},
  };
  for (const StepCase& c : cases) {
    // A new input for each row keeps values from leaking between rows. SpinnerMonth and SpinnerDay
    // stay at their defaults, since no row here uses the Events year spinner.
    calendarview::TDateStepInput in;
    in.Shown = c.from;
    in.Control = c.control;
    in.Position = c.position;
    in.Page = c.page;
    in.Today = kToday;
    const calendarview::TDateStep step = calendarview::StepDate(in);
    // These are EXPECT checks, so one wrong value still lets the other two and the remaining rows
    // report; the row's name tells them apart.
    EXPECT_EQ(step.Date, c.to) << c.name;
    EXPECT_EQ(step.MonthSpinner, c.monthSpinner) << c.name;
    EXPECT_EQ(step.Roads, c.roads) << c.name;
  }
}

// The Events tab's year spinner builds its date from the month and day the road last showed,
// so the day is clamped against that month, and the year is held within the range.
TEST(DateSteps, TheEventsYearSpinnerClampsAgainstTheSpinnersMonth) {
  calendarview::TDateStepInput in;
  // Shown is deliberately at odds with the spinner's 29 February: a step that used it would give
  // 10 March in the new year instead of a February date.
  in.Shown = {2008, 3, 10};  // the On This Day road moved the month without the road
  in.Control = DateControl::EventsYearSpinner;
  in.SpinnerMonth = 2;
  in.SpinnerDay = 29;
  // ShowDate is expected even though this page sends the day arrows to OnThisDay.
  in.Page = kOnThisDay;
  struct Case {
    int position;
    TCalendarDate to;
  };
  // From 29 February, 2009 has no such day and gives the 28th, while 2012 is a leap year and keeps
  // the 29th. 2151 is first held to 2150 and 1000 to 1753, both common years, so the clamp to the
  // 28th has to use the held year.
  for (const Case& c : {Case{2009, {2009, 2, 28}}, Case{2012, {2012, 2, 29}}, Case{2151, {2150, 2, 28}},
                        Case{1000, {1753, 2, 28}}}) {
    in.Position = c.position;
    const calendarview::TDateStep step = calendarview::StepDate(in);
    EXPECT_EQ(step.Date, c.to) << c.position;
    EXPECT_EQ(step.Roads, kShow) << c.position;
    EXPECT_EQ(step.MonthSpinner, -1);
  }
}

// The handlers on the window: the pickers, the roads and the spinners as a user sees them.
class DateSteppers : public CalendarPageTest {
 protected:
  // The base SetUp has to come first, before form is touched. The page is chosen before Show, so
  // the tests begin with the March 2009 grid drawn on the Calendar page.
  void SetUp() override {
    CalendarPageTest::SetUp();
    form->PageControl1->SetActivePageIndex(TForm1::kCalendarPage);
    Show(QDate(2009, 3, 10));
  }
};

// The date goes 10 March, 11 March, 11 April, 11 March and back to 10 March, one control at a
// time.
TEST_F(DateSteppers, ArrowsShowTheNewDateInEveryPicker) {
  Press(form->SpeedButton1, Qt::LeftButton);
  EXPECT_EQ(Shown(), QDate(2009, 3, 11));
  EXPECT_EQ(form->DateTimePicker1->date(), QDate(2009, 3, 11));
  EXPECT_EQ(form->DateTimePicker3->date(), QDate(2009, 3, 11));
  EXPECT_EQ(form->OnThisDayPicker->date(), QDate(2009, 3, 11));
  // Cells count from 0 and weeks start on Monday here. March 2009 begins on a Sunday, so the 1st
  // is in cell 6 and the 11th in cell 16.
  EXPECT_EQ(form->MainGrid.Cells[16]->text(), "11");
  // A deliberately wrong month: finding 4 after the click shows that the next-month arrow wrote
  // the spinner.
  form->UpDown10->SetPosition(7);
  form->SpeedButton13->click();
  EXPECT_EQ(Shown(), QDate(2009, 4, 11));
  EXPECT_EQ(form->UpDown10->Position(), 4);
  form->SpeedButton2->click();
  EXPECT_EQ(Shown(), QDate(2009, 3, 11));
  EXPECT_EQ(form->UpDown10->Position(), 4);  // the previous-month arrow leaves it
  form->DayLessButton->click();
  EXPECT_EQ(Shown(), QDate(2009, 3, 10));
  EXPECT_EQ(form->UpDown7->Position(), 2009);
}

TEST_F(DateSteppers, OnTheOnThisDayPageADayArrowMovesTheNotesButNotTheGrid) {
  form->PageControl1->SetActivePageIndex(TForm1::kOnThisDayPage);
  // Read while March 2009 is drawn, when the first cell is 23 February. April's grid would begin
  // with 30 March, so a redraw after the step would change this text.
  const QString firstCell = form->MainGrid.Cells[0]->text();
  Show(QDate(2009, 3, 31));
  form->PageControl1->SetActivePageIndex(TForm1::kOnThisDayPage);
  form->SpeedButton8Click();
  EXPECT_EQ(Shown(), QDate(2009, 4, 1));
  EXPECT_EQ(form->OnThisDayPicker->date(), QDate(2009, 4, 1));
  EXPECT_EQ(form->MainGrid.Cells[0]->text(), firstCell);  // still March's grid
  // The month recorded by the ShowDate road stays at March while the shown date is already in
  // April. This is the mismatch that the Events year spinner has to cope with.
  EXPECT_EQ(form->Shown.SpinnerMonth, 3);
}

TEST_F(DateSteppers, TheSpinnersReachIntoTheNeighbouringYears) {
  form->ChosenMonth = 12;
  Show(QDate(2009, 12, 31));
  form->UpDown10->SetPosition(12);
  // Stepping from 12 gives position 13, which the handler reads as January of the next year and
  // then writes back as 1. Step comes before the handler call because the handler works from the
  // new position.
  form->UpDown10->Step(+1);
  form->UpDown10Click();
  EXPECT_EQ(Shown(), QDate(2010, 1, 31));
  EXPECT_EQ(form->UpDown10->Position(), 1);
  EXPECT_EQ(form->UpDown7->Position(), 2010);  // through the road
  form->UpDown7->SetPosition(2150);
  // 2151 is past the range, so the year is held at 2150 while 31 January is kept. ToolButton55 is
  // expected to be disabled once that last year is shown.
  form->UpDown7->Step(+1);
  form->UpDown7Click();
  EXPECT_EQ(Shown(), QDate(2150, 1, 31));
  EXPECT_FALSE(form->ToolButton55->isEnabled());
  // A right click returns to today through RightButtonCal: the month spinner follows.
  form->UpDown10MouseDown(Qt::RightButton);
  EXPECT_EQ(Shown(), QDate(2012, 3, 14));
  EXPECT_EQ(form->UpDown10->Position(), 3);
  EXPECT_EQ(form->UpDown7->Position(), 2012);
}

// Each choice starts from the date now shown, not from a remembered day: 30 March becomes 28
// February, and going back to March gives the 28th, not the 30th.
TEST_F(DateSteppers, TheMonthMenuClampsTheDayAndKeepsItLowered) {
  Show(QDate(2009, 3, 30));
  form->MonthItemClick(2);
  EXPECT_EQ(Shown(), QDate(2009, 2, 28));
  EXPECT_EQ(form->UpDown10->Position(), 2);
  form->MonthItemClick(3);
  EXPECT_EQ(Shown(), QDate(2009, 3, 28));
  // The menu pops up from the picture, beside the cursor.
  EXPECT_FALSE(form->MonthSelector->actions().isEmpty());
  // Item 1 is January, so the item indexes match the month numbers given to MonthItemClick.
  EXPECT_EQ(form->MonthSelectorItems[1]->objectName(), "January1");
}

TEST_F(DateSteppers, ShiftWithTheMonthBoxSetsThePrintedMonthsToDecember) {
  // The fake key state must be set before the handler runs, as it decides whether the printed
  // months change too.
  fakes.system.shift = true;
  form->EnsureCatalogPage();
  form->ComboBox2->setCurrentIndex(3);  // April
  form->ComboBox2Change();
  // Box indexes start at 0: index 3 is month 4, and 12 - 4 + 1 = 9 months sits at index 8.
  EXPECT_EQ(form->ComboBox5->currentIndex(), 8);  // nine months, April to December
  EXPECT_EQ(Shown(), QDate(2009, 4, 10));
  EXPECT_EQ(form->UpDown10->Position(), 4);
}

TEST_F(DateSteppers, RightClicksOnTheBackgroundsShowTodayThroughTheRoadAlone) {
  // The spinner's 7 and the picker's 2001 are markers. If the click ran the notes road or moved
  // the month spinner, one of them would be overwritten.
  form->UpDown10->SetPosition(7);
  form->OnThisDayPicker->setDate(QDate(2001, 1, 1));
  Press(form->CalendarTabSheet, Qt::RightButton);
  EXPECT_EQ(Shown(), QDate(2012, 3, 14));
  EXPECT_EQ(form->OnThisDayPicker->date(), QDate(2001, 1, 1));
  EXPECT_EQ(form->UpDown10->Position(), 7);
  // Going back to 2009 makes the next click's effect visible; without it the date would already be
  // today.
  Show(QDate(2009, 3, 10));
  form->FormMouseDown(Qt::RightButton);
  EXPECT_EQ(Shown(), QDate(2012, 3, 14));
  Show(QDate(2009, 3, 10));
  Press(form->CalendarTabSheet, Qt::LeftButton);
  EXPECT_EQ(Shown(), QDate(2009, 3, 10));
}

// The Moon page is used because a day arrow there runs only the notes road, so the other picker
// and the grid can change only if Today runs the remaining roads.
TEST_F(DateSteppers, TodayRunsEveryRoad) {
  form->PageControl1->SetActivePageIndex(TForm1::kMoonPage);
  form->Button13->click();
  EXPECT_EQ(Shown(), QDate(2012, 3, 14));
  EXPECT_EQ(form->OnThisDayPicker->date(), QDate(2012, 3, 14));
  EXPECT_EQ(form->DateTimePicker3->date(), QDate(2012, 3, 14));
  // March 2012 begins on a Thursday, so its Monday-first grid opens with 27 February; the March
  // 2009 grid opened with the 23rd.
  EXPECT_EQ(form->MainGrid.Cells[0]->text(), "27");  // the grid was redrawn
}

TEST_F(DateSteppers, TheCompactPagesYearArrowsStepTheShownDateWhileTheViewIsOff) {
  form->PageControl1->SetActivePageIndex(TForm1::kCompactPage);
  form->SpeedButton33->click();
  EXPECT_EQ(Shown(), QDate(2010, 3, 10));
  // The two clicks are checked together: they take one year and one month off 10 March 2010,
  // giving 10 February 2009. The next pair adds one month and one day.
  form->SpeedButton23->click();
  form->SpeedButton29->click();
  EXPECT_EQ(Shown(), QDate(2009, 2, 10));
  form->SpeedButton32->click();
  form->SpeedButton31->click();
  EXPECT_EQ(Shown(), QDate(2009, 3, 11));
  EXPECT_EQ(form->SecondGrid.Cells[16]->text(), "11");
}

TEST_F(DateSteppers, TheEventsYearSpinnerShowsItsYearOnEveryPage) {
  form->PageControl1->SetActivePageIndex(TForm1::kEventsPage);
  Show(QDate(2008, 2, 29));
  form->UpDown5->SetPosition(2009);
  // The handler receives the position as its argument, so the later call with 3000 needs no
  // matching spinner position and is held to 2150.
  form->UpDown5Click(2009);
  EXPECT_EQ(Shown(), QDate(2009, 2, 28));
  EXPECT_EQ(form->Label195->text(), "2009");
  EXPECT_EQ(form->MainGrid.Cells[6]->text(), "1");  // February 2009 begins on a Sunday
  form->UpDown5Click(3000);
  EXPECT_EQ(Shown(), QDate(2150, 2, 28));
  // Its right button: this year's events; the grid keeps its month.
  form->UpDown5MouseDown(Qt::RightButton);
  EXPECT_EQ(form->ChosenYear, 2012);
  EXPECT_EQ(form->UpDown5->Position(), 2012);
  EXPECT_EQ(form->Label195->text(), "2012");
  EXPECT_EQ(form->DateTimePicker1->date(), QDate(2012, 3, 14));
  // February 2150 also begins on a Sunday, so the 1st is still in cell 6. A redraw for March 2012
  // would put the 4th there.
  EXPECT_EQ(form->MainGrid.Cells[6]->text(), "1");
}

// The On This Day page's own arrows step the notes' date; the month grid stays.
TEST_F(DateSteppers, TheOnThisDayPagesArrowsStepItsDate) {
  Show(QDate(2009, 3, 31));
  form->PageControl1->SetActivePageIndex(TForm1::kOnThisDayPage);
  const QString firstCell = form->MainGrid.Cells[0]->text();
  // The rows form a chain, each starting from the date the row before left: next day to 1 April,
  // previous month to 1 March, previous day to 28 February, next month to 28 March.
  const struct {
    QToolButton* arrow;
    QDate shown;
  } steps[] = {{form->SpeedButton8, QDate(2009, 4, 1)},
               {form->SpeedButton6, QDate(2009, 3, 1)},
               {form->SpeedButton7, QDate(2009, 2, 28)},
               {form->SpeedButton9, QDate(2009, 3, 28)}};
  for (const auto& step : steps) {
    // Adds the arrow's object name to a failure, since all four rows share one check.
    SCOPED_TRACE(step.arrow->objectName().toStdString());
    step.arrow->click();
    EXPECT_EQ(form->OnThisDayPicker->date(), step.shown);
  }
  EXPECT_EQ(form->MainGrid.Cells[0]->text(), firstCell);
}

}  // namespace
