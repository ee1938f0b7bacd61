// The old-style view of the compact page: every month it can show against an outside
// reference, its arrows and limits, the switch, the marks, the clicks and the month menu.
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sstream>

#include "CalendarPageFixture.h"
#include "calendar/FixtureLines.h"
#include "calendar/MonthGrid.h"
#include "calendarview/OldStyleView.h"
#include "skytexts/FakeSkyLibrary.h"
#include "widgets/TabSheets.h"

namespace {

using calendarview::OldStyleArrow;
using calendarview::TOldStyleMonth;
using calendarviewtest::CalendarPageTest;

using calendarviewtest::kWhite;
// Checks the old-style month view first through plain functions and then on a form. The free tests
// hand months, typed years and cell numbers straight to the calendar code and compare what comes
// back. The page tests pick a reform with Choose, turn the view on with SwitchOn, then call the
// form's handlers or press labels and read the widgets again. Two dates live side by side on the
// form: the view's own month in JulianMonth and JulianYear, and the ordinary date that Shown()
// returns. Most page tests end by proving that work on the first has left the second alone.
const QColor kBlack(0, 0, 0);
const QColor kRed(0xFF, 0, 0);

// The weekday of the 1st (0 = Monday) and the days of each month from January of year 1 to
// December 1752, under both changes, against python3-convertdate (Julian) and datetime
// (Gregorian): generate_oldstyle_months.py. Both week starts lay the 1st in its weekday's column.
TEST(OldStyleMonths, EveryMonthHasTheWeekdayAndTheDaysOfTheReference) {
  // Each line holds a year, twelve weekday/days entries without the 1752 reform, a bar, and twelve
  // entries with it. The count is asserted first because an empty list would let the loop below
  // pass without testing anything.
  const std::vector<std::string> lines = calendartest::FixtureLines("oldstyle_months.txt");
  ASSERT_EQ(lines.size(), 1752u) << "fixture missing";
  for (const std::string& line : lines) {
    std::istringstream fields(line);
    int year = 0;
    fields >> year;
    // The order false, true must match the order of the two halves of the line, since both are
    // read from the same stream.
    for (const bool reform1752 : {false, true}) {
      // The bar has to be taken off the stream before the second twelve entries; left there, it
      // would be read as January's entry.
      if (reform1752) {
        std::string bar;
        fields >> bar;
        ASSERT_EQ(bar, "|") << line;
      }
      for (int month = 1; month <= 12; ++month) {
        std::string entry;
        fields >> entry;
        int weekday = -1, days = -1;
        ASSERT_EQ(std::sscanf(entry.c_str(), "%d/%d", &weekday, &days), 2) << line;
        for (const bool sundayFirst : {false, true}) {
          calendar::TMonthGrid grid;
          calendar::TWeekNumbers weeks;
          (void)calendar::BuildMonthGrid(sundayFirst, reform1752, month, year, grid, weeks);
          int first = -1, count = 0;
          for (int cell = 1; cell <= 42; ++cell) {
            // Silver marks the days of the neighbouring months, so what is left is counted as the
            // month itself. Counting cells instead of reading the last number gives the true
            // length of a shortened month: September 1752 ends at 30 but has 19 cells.
            if (grid[cell].Colour == calendar::kCellSilver) continue;
            if (first < 0) first = cell;
            ++count;
          }
          const int column = (first - 1) % 7;
          // The reference counts from Monday = 0, so a Sunday-first column is turned back by one:
          // column 0 (Sunday) gives 6 and column 1 (Monday) gives 0.
          const int shownWeekday = sundayFirst ? (column + 6) % 7 : column;
          ASSERT_EQ(grid[first].Text, "1") << year << '-' << month << " reform1752 " << reform1752;
          ASSERT_EQ(shownWeekday, weekday) << year << '-' << month << " reform1752 " << reform1752 << " sf "
                                           << sundayFirst;
          ASSERT_EQ(count, days) << year << '-' << month << " reform1752 " << reform1752;
        }
      }
    }
  }
}

// A month step carries over the year's end, so 12/1582 goes forward to 1/1583. A step that would
// leave the range returns the month it was given, and a year step keeps the month number.
TEST(OldStyleArrows, StayWithinJanuaryOfYear1AndDecember1752) {
  struct Case {
    TOldStyleMonth from;
    OldStyleArrow arrow;
    TOldStyleMonth to;
  };
  const Case cases[] = {
      {{11, 1752}, OldStyleArrow::MonthForward, {12, 1752}},
      {{12, 1752}, OldStyleArrow::MonthForward, {12, 1752}},
      {{12, 1582}, OldStyleArrow::MonthForward, {1, 1583}},
      {{1, 1}, OldStyleArrow::MonthBack, {1, 1}},
      {{1, 1583}, OldStyleArrow::MonthBack, {12, 1582}},
      {{5, 1}, OldStyleArrow::YearBack, {5, 1}},
      {{5, 1752}, OldStyleArrow::YearForward, {5, 1752}},
      {{5, 1751}, OldStyleArrow::YearForward, {5, 1752}},
  };
  for (const Case& c : cases) {
    const TOldStyleMonth got = calendarview::StepOldStyleMonth(c.from, c.arrow);
    EXPECT_EQ(got, c.to) << c.from.Month << '/' << c.from.Year << " arrow " << static_cast<int>(c.arrow);
  }
}

// A number outside the range is moved to the nearest end: 2009, with its blanks ignored, becomes
// 1752, and 0 becomes 1. Text that is empty, holds a letter or is too long for an integer leaves
// the shown month as it was, so the twenty nines are not held at 1752.
TEST(OldStyleYearBox, ATypedYearIsHeldWithinTheViewAndOtherTextKeepsTheMonth) {
  const TOldStyleMonth shown{3, 1600};
  EXPECT_EQ(calendarview::TypedOldStyleYear(shown, "1066"), (TOldStyleMonth{3, 1066}));
  EXPECT_EQ(calendarview::TypedOldStyleYear(shown, " 2009 "), (TOldStyleMonth{3, 1752}));
  EXPECT_EQ(calendarview::TypedOldStyleYear(shown, "0"), (TOldStyleMonth{3, 1}));
  EXPECT_EQ(calendarview::TypedOldStyleYear(shown, ""), shown);
  EXPECT_EQ(calendarview::TypedOldStyleYear(shown, "17a2"), shown);
  EXPECT_EQ(calendarview::TypedOldStyleYear(shown, "99999999999999999999"), shown);
}

TEST(OldStyleCells, MarkerPlacesAndTheColoursThatComeBack) {
  EXPECT_EQ(calendarview::OldStyleMarker(1), (calendarview::TMarkerPlace{2, 22}));
  // Columns are 30 pixels apart and rows 20. Cell 20 is the sixth cell of the third row, so it
  // stands at 2 + 5 * 30 = 152 and 22 + 2 * 20 = 62.
  EXPECT_EQ(calendarview::OldStyleMarker(20), (calendarview::TMarkerPlace{152, 62}));
  EXPECT_EQ(calendarview::OldStyleMarker(42), (calendarview::TMarkerPlace{182, 122}));
  // Monday first: Saturday and Sunday red; Sunday first: Sunday and Saturday.
  const int mondayFirst[] = {0, 0, 0, 0, 0, 255, 255};
  const int sundayFirst[] = {255, 0, 0, 0, 0, 0, 255};
  for (int column = 1; column <= 7; ++column) {
    EXPECT_EQ(calendarview::WeekdayColourOfColumn(column, false), mondayFirst[column - 1]) << column;
    EXPECT_EQ(calendarview::WeekdayColourOfColumn(column, true), sundayFirst[column - 1]) << column;
  }
}

// The view on the compact page, from start-up's state (the changeover month of the setting).
class OldStyleView : public CalendarPageTest {
 protected:
  // The base set-up comes first because the lines after it use the form. The compact page is made
  // current before the date is shown, so the date is shown with that page in front.
  void SetUp() override {
    CalendarPageTest::SetUp();
    form->UseSkyLibrary(&sky);
    form->PageControl1->SetActivePageIndex(TForm1::kCompactPage);
    Show(QDate(2009, 3, 5));
  }
  // Changes the box first and calls the handler after it, as a real click would; setChecked by
  // itself does not emit clicked().
  void Choose(bool reform1752) {
    form->CheckBox22->setChecked(reform1752);
    form->CheckBox22Click();
  }
  // Takes the same two steps for the view's button. It picks no month of its own, so what appears
  // depends on the last Choose or on the month the view was left at.
  void SwitchOn() {
    form->ToolButton9->setChecked(true);
    form->ToolButton9Click();
  }
  // The texts of the second grid's cells that belong to the month, in order.
  std::vector<QString> MonthDays() const {
    std::vector<QString> days;
    // The grid counts its cells from 1 and the labels from 0, hence the cell - 1. The grid's
    // colour decides which cells belong to the month while the text comes from the label, so a
    // grid and labels that disagree show up in the tests.
    for (int cell = 1; cell <= 42; ++cell)
      if (form->JulianGrid[cell].Colour != calendar::kCellSilver)
        days.push_back(form->SecondGrid.Cells[static_cast<size_t>(cell - 1)]->text());
    return days;
  }
  // The grid cell (1..42) that shows `day` of the month.
  int CellOf(int day) const {
    // Silver cells are passed over because a number can stand in the table twice, once for this
    // month and once for a neighbour.
    for (int cell = 1; cell <= 42; ++cell)
      if (form->JulianGrid[cell].Colour != calendar::kCellSilver && form->JulianGrid[cell].Text == std::to_string(day))
        return cell;
    // 0 means that the month has no such day, as with 5 September 1752. It must not be handed to
    // Cell, where 0 - 1 would become a huge index.
    return 0;
  }
  QLabel* Cell(int cell) const { return form->SecondGrid.Cells[static_cast<size_t>(cell - 1)]; }
  // The form is given the address of this object, so it is a member that lasts through the test
  // body and not a local of SetUp.
  skytest::FakeSkyLibrary sky;
};

TEST_F(OldStyleView, SwitchingOnShowsTheChangeoverMonthOfTheChosenReform) {
  Choose(true);
  SwitchOn();
  EXPECT_TRUE(form->Calendar.JulianMode);
  EXPECT_EQ(form->JulLabel->text(), "September");
  EXPECT_EQ(form->JulYearEdit2->text(), "1752");
  const std::vector<QString> days = MonthDays();
  // The month runs 1, 2, 14 to 30, which makes 2 + 17 = 19 days.
  ASSERT_EQ(days.size(), 19u);
  EXPECT_EQ(days[1], "2");
  EXPECT_EQ(days[2], "14");
  EXPECT_EQ(form->Label446->text(), "Gregorian Calendar starts 14th Sep 1752 AD");
  EXPECT_EQ(form->Label446->palette().color(QPalette::WindowText), kWhite);
  EXPECT_EQ(form->Label448->text(), "Click on any date to view the rise/set times!");
  EXPECT_FALSE(form->SpeedButton30->isEnabled());
  EXPECT_FALSE(form->SpeedButton31->isEnabled());
  // isHidden tells whether the widget itself was hidden, whatever the state of the window around
  // it; isVisible would also depend on its parents.
  EXPECT_TRUE(form->DateTimePicker3->isHidden());
  EXPECT_FALSE(form->Panel33->isHidden());
  EXPECT_FALSE(form->Panel34->isHidden());
  EXPECT_FALSE(form->JulYearEdit2->isHidden());
  EXPECT_TRUE(form->Shape44->isHidden());
  // With no day marked the marker rests at 200, well below the last row, whose marker top is 122.
  EXPECT_EQ(form->Shape46->y(), 200);
  // With Monday-first weeks the changeover month has its fixed week rows.
  EXPECT_EQ(form->SecondGrid.Weeks[0]->text(), "36");
  EXPECT_EQ(form->SecondGrid.Weeks[5]->text(), "41");
  // The shown date stays.
  EXPECT_EQ(Shown(), QDate(2009, 3, 5));

  // The other reform, chosen while the view is on, shows at the next display.
  form->ToolButton9->setChecked(false);
  form->ToolButton9Click();
  // The view is off at this point, so the new choice is first seen when SwitchOn draws again. The
  // next test changes the reform while the view is on.
  Choose(false);
  SwitchOn();
  const std::vector<QString> october = MonthDays();
  // The month runs 1 to 4 and 15 to 31, which makes 4 + 17 = 21 days, so the gap lies between
  // entries 3 and 4.
  ASSERT_EQ(october.size(), 21u);
  EXPECT_EQ(october[3], "4");
  EXPECT_EQ(october[4], "15");
  EXPECT_EQ(form->JulLabel->text(), "October");
  EXPECT_EQ(form->Label446->text(), "Gregorian Calendar starts 15th Oct 1582 AD");
  EXPECT_FALSE(form->Settings.Ve2004.Reform1752);
}

TEST_F(OldStyleView, TheReformChoiceRedrawsNothingUntilTheNextDisplay) {
  Choose(true);
  SwitchOn();
  Choose(false);
  EXPECT_EQ(form->JulLabel->text(), "September");
  EXPECT_EQ(MonthDays().size(), 19u);
  // The month arrow leads to November 1582 and not to October 1752: the choice had already moved
  // the view's month to October 1582, although the labels still showed September.
  form->SpeedButton32Click();
  EXPECT_EQ(form->JulLabel->text(), "November");
  EXPECT_EQ(form->JulYearEdit2->text(), "1582");
}

// SpeedButton32 and SpeedButton29 step the month forward and back, SpeedButton33 and SpeedButton23
// the year. Starting from October 1582, three steps forward pass the year's end.
TEST_F(OldStyleView, ArrowsStepTheOldStyleMonthWithinItsLimits) {
  Choose(false);
  SwitchOn();
  form->SpeedButton32Click();
  form->SpeedButton32Click();
  form->SpeedButton32Click();  // December 1582 -> January 1583
  EXPECT_EQ(form->JulLabel->text(), "January");
  EXPECT_EQ(form->JulYearEdit2->text(), "1583");
  EXPECT_EQ(form->SecondGrid.Weeks[0]->text(), "51");
  form->SpeedButton29Click();
  EXPECT_EQ(form->SecondGrid.Weeks[5]->text(), "1");  // December 1582's last row
  // From December 1582 it takes 170 steps to reach 1752, so the last 30 of the 200 press against
  // the limit and must change nothing.
  for (int i = 0; i < 200; ++i) form->SpeedButton33Click();
  EXPECT_EQ(form->JulYearEdit2->text(), "1752");
  EXPECT_EQ(form->JulLabel->text(), "December");
  form->SpeedButton32Click();
  EXPECT_EQ(form->JulLabel->text(), "December");
  EXPECT_EQ(form->JulYearEdit2->text(), "1752");
  // Writing the fields directly saves some 1750 clicks. From year 2 the first step back reaches
  // year 1 and the second has to stay there.
  form->JulianYear = 2;
  form->JulianMonth = 1;
  form->SpeedButton23Click();
  form->SpeedButton23Click();
  EXPECT_EQ(form->JulYearEdit2->text(), "1");
  form->SpeedButton29Click();
  EXPECT_EQ(form->JulLabel->text(), "January");
  EXPECT_EQ(form->JulYearEdit2->text(), "1");
  // The shown date never moves.
  EXPECT_EQ(Shown(), QDate(2009, 3, 5));
}

TEST_F(OldStyleView, ATypedYearShowsLikeAnArrowAndOtherTextRestoresTheYear) {
  Choose(true);
  SwitchOn();
  form->JulYearEdit2->setText("1066");
  form->JulYearEdit2Exit();
  EXPECT_EQ(form->JulianYear, 1066);
  EXPECT_EQ(form->JulLabel->text(), "September");
  // September 1066 has its full 30 days: the gap belongs to the changeover year and not to each
  // September.
  EXPECT_EQ(MonthDays().size(), 30u);
  form->JulYearEdit2->setText("");
  form->JulYearEdit2Exit();
  EXPECT_EQ(form->JulYearEdit2->text(), "1066");
  form->JulYearEdit2->setText("5000");
  form->JulYearEdit2Exit();
  EXPECT_EQ(form->JulianYear, 1752);
}

TEST_F(OldStyleView, ALeftClickMarksADayAndTheNextClickUnmarksIt) {
  Choose(true);
  SwitchOn();
  // Under this reform the 14th follows the 2nd in cell 4, so the 20th stands in cell 10 and the
  // 21st in cell 11.
  const int twentieth = CellOf(20), twentyFirst = CellOf(21);
  Press(Cell(twentieth), Qt::LeftButton);
  EXPECT_EQ(FontColour(Cell(twentieth)), kWhite);
  const calendarview::TMarkerPlace place = calendarview::OldStyleMarker(twentieth);
  EXPECT_EQ(form->Shape46->x(), place.Left);
  // The heights are compared by their centres, with one pixel allowed because the centre of a
  // rectangle is rounded to whole pixels.
  EXPECT_NEAR(form->Shape46->geometry().center().y(), Cell(twentieth)->geometry().center().y(), 1);
  EXPECT_EQ(form->JulianCell, twentieth);
  EXPECT_NE(form->Label448->text(), "Click on any date to view the rise/set times!");
  Press(Cell(twentyFirst), Qt::MiddleButton);
  EXPECT_EQ(FontColour(Cell(twentyFirst)), kWhite);
  // 20 September 1752 (Wednesday) is black again; a weekend day gets its red back.
  EXPECT_EQ(FontColour(Cell(twentieth)), kBlack);
  const int twentyThird = CellOf(23);  // a Saturday
  // The Saturday is marked and then left for the 20th, which shows that unmarking restores the
  // colour of the column and does not simply paint black.
  Press(Cell(twentyThird), Qt::LeftButton);
  Press(Cell(twentieth), Qt::LeftButton);
  EXPECT_EQ(FontColour(Cell(twentyThird)), kRed);

  // A left or middle click on a day of another month changes nothing.
  const QPoint marker = form->Shape46->pos();
  // September 1752 ends in cell 20, so cell 42 belongs to October.
  Press(Cell(42), Qt::LeftButton);
  Press(Cell(42), Qt::MiddleButton);
  EXPECT_EQ(form->Shape46->pos(), marker);
  EXPECT_EQ(form->JulianCell, twentieth);
}

TEST_F(OldStyleView, ARightClickAnywhereJumpsToTheChangeoverMonthUnmarked) {
  Choose(false);
  SwitchOn();
  // The year step has to come before the click: October 1582 has no 10th, while October 1581 has
  // one.
  form->SpeedButton23Click();
  Press(Cell(CellOf(10)), Qt::LeftButton);
  Press(Cell(42), Qt::RightButton);  // a silver cell
  EXPECT_EQ(form->JulLabel->text(), "October");
  EXPECT_EQ(form->JulYearEdit2->text(), "1582");
  EXPECT_EQ(form->Shape46->y(), 200);
  EXPECT_EQ(form->Label446->text(), "Gregorian Calendar starts 15th Oct 1582 AD");
  EXPECT_EQ(form->Label448->text(), "Click on any date to view the rise/set times!");
  // The panel behind the grid does the same.
  form->SpeedButton33Click();
  Press(form->Panel8, Qt::RightButton);
  EXPECT_EQ(form->JulYearEdit2->text(), "1582");
  EXPECT_EQ(Shown(), QDate(2009, 3, 5));
}

TEST_F(OldStyleView, AnyButtonOnAHeaderSwitchesTheWeekStartWhileOn) {
  Choose(true);
  SwitchOn();
  Press(form->SecondGrid.Headers[2], Qt::LeftButton);
  EXPECT_TRUE(form->Settings.Lx600.SundayFirst);
  EXPECT_TRUE(form->SunMonCheckBox->isChecked());
  EXPECT_EQ(form->SecondGrid.Headers[0]->text(), "Su");
  // Sunday-first weeks carry no numbers, and that holds for the changeover month's fixed rows too.
  for (QLabel* week : form->SecondGrid.Weeks) EXPECT_EQ(week->text(), "");
  EXPECT_EQ(form->JulLabel->text(), "September");
  // The option's return to today leaves the shown date while the view is on.
  EXPECT_EQ(Shown(), QDate(2009, 3, 5));
  Press(form->SecondGrid.Headers[0], Qt::MiddleButton);
  EXPECT_FALSE(form->Settings.Lx600.SundayFirst);
  EXPECT_EQ(form->SecondGrid.Headers[0]->text(), "Mo");
  EXPECT_EQ(form->SecondGrid.Weeks[0]->text(), "36");
}

TEST_F(OldStyleView, SwitchingOffShowsTodayAndGivesTheLinesTheirColourBack) {
  // The colour and the parent are read before the view goes on, because the view turns the line
  // white and the test wants the earlier values back.
  const QColor normal = form->Label446->palette().color(QPalette::WindowText);
  QWidget* home = form->Label446->parentWidget();
  Choose(true);
  SwitchOn();
  form->ToolButton9->setChecked(false);
  form->ToolButton9Click();
  EXPECT_FALSE(form->Calendar.JulianMode);
  EXPECT_EQ(Shown(), QDate(2012, 3, 14));
  EXPECT_EQ(form->DateTimePicker3->date(), QDate(2012, 3, 14));
  EXPECT_EQ(form->SecondGrid.Cells[0]->text(), "27");  // 27 February 2012 opens March 2012
  EXPECT_TRUE(form->SpeedButton30->isEnabled());
  EXPECT_TRUE(form->SpeedButton31->isEnabled());
  EXPECT_FALSE(form->DateTimePicker3->isHidden());
  EXPECT_TRUE(form->Panel33->isHidden());
  EXPECT_TRUE(form->JulYearEdit2->isHidden());
  EXPECT_EQ(form->Label446->palette().color(QPalette::WindowText), normal);
  EXPECT_EQ(form->Label446->parentWidget(), home);
}

TEST_F(OldStyleView, AnotherPageLeavesTheViewAndKeepsTheShownDate) {
  Choose(true);
  SwitchOn();
  form->SpeedButton32Click();
  // Leaving this way also lifts the button and enables the controls again, but unlike switching
  // off by the button it does not go to today.
  form->ClearJulianCalendar();
  EXPECT_FALSE(form->Calendar.JulianMode);
  EXPECT_FALSE(form->ToolButton9->isChecked());
  EXPECT_TRUE(form->SpeedButton30->isEnabled());
  EXPECT_TRUE(form->SpeedButton31->isEnabled());
  EXPECT_TRUE(form->Panel34->isHidden());
  EXPECT_EQ(Shown(), QDate(2009, 3, 5));
  // The view's month survives: switching on again shows October 1752.
  SwitchOn();
  // September plus the one arrow step gives October. Switching on does not go back to the
  // changeover month; choosing a reform or a right click does.
  EXPECT_EQ(form->JulLabel->text(), "October");
}

TEST_F(OldStyleView, TheMonthMenuShowsAMonthOfTheOldStyleYear) {
  Choose(true);
  SwitchOn();
  form->SpeedButton23Click();  // September 1751
  form->MonthItemClick(2);
  EXPECT_EQ(form->JulLabel->text(), "February");
  EXPECT_EQ(form->JulYearEdit2->text(), "1751");
  EXPECT_EQ(MonthDays().size(), 28u);
  // The year arrow goes from February 1751 to February 1752, so item 9 then lands on the
  // changeover month with its 19 days and fixed week rows.
  form->SpeedButton33Click();
  form->MonthItemClick(9);
  EXPECT_EQ(MonthDays().size(), 19u);
  EXPECT_EQ(form->SecondGrid.Weeks[0]->text(), "36");
  EXPECT_EQ(Shown(), QDate(2009, 3, 5));
  EXPECT_EQ(form->DateTimePicker1->date(), QDate(2009, 3, 5));
}

// The view is never switched on here, so this covers the picker's ordinary use: the handler shows
// the date and the text spells out the month.
TEST_F(OldStyleView, TheCompactPickerShowsAPickedDateInItsLongFormat) {
  form->DateTimePicker3->setDate(QDate(2009, 3, 5));
  form->DateTimePicker3Change();
  EXPECT_EQ(Shown(), QDate(2009, 3, 5));
  EXPECT_EQ(form->DateTimePicker3->text(), "05 March 2009");
}

}  // namespace
