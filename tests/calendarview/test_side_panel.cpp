// The Calendar page's side panel and the lines the date road writes under the grid: the mini
// calendars and their modes, the Moon line's clicks, the statistics and their start date, and
// the Sun of the shown date over a scripted library and once over the library the build made.
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <gtest/gtest.h>

#include "CalendarPageFixture.h"
#include "calendarview/MiniCalendars.h"
#include "core/DateTimeBase.h"
#include "printing/PrintInputs.h"
#include "skytexts/BuiltSkyLibrary.h"
#include "skytexts/FakeSkyLibrary.h"
#include "widgets/TabSheets.h"

namespace {

using calendarviewtest::CalendarPageTest;

class SidePanelModes : public CalendarPageTest {
 protected:
  bool Showing(const QWidget* panel) const { return panel->isVisibleTo(form->CalendarTabSheet); }
  QString MiniTitle(int m) const { return form->SidePanel.Minis[static_cast<size_t>(m)].Title->text(); }
};

TEST_F(SidePanelModes, MiniCalendarsFollowTheModeAndTheShownMonth) {
  Show(QDate(2012, 12, 14));
  form->ToolButton57Click();
  EXPECT_EQ(form->Settings.Lx2003.CalendarViewMode, 2);
  EXPECT_TRUE(Showing(form->SidePanel.Panel17));
  EXPECT_FALSE(Showing(form->MoonPhasePanel));
  EXPECT_EQ(form->SidePanel.Panel17->pos(), QPoint(285, 246));
  EXPECT_EQ(form->SidePanel.MiniCalendarBox->currentIndex(), 2);
  EXPECT_EQ(MiniTitle(0), QStringLiteral("January 2013"));
  EXPECT_EQ(MiniTitle(1), QStringLiteral("February 2013"));
  // Week numbers and cells of the labels; the grids the printed calendars read match them.
  const auto& january = form->SidePanel.Minis[0];
  EXPECT_EQ(january.Cells[1]->text(), QStringLiteral("1"));
  EXPECT_EQ(january.Weeks[0]->text(), QStringLiteral("1"));
  EXPECT_EQ(form->MiniGrid1[2].Text, "1");
  EXPECT_EQ(form->MiniGrid2[6].Text, "2");  // Saturday 2 February 2013
  EXPECT_EQ(form->MiniGrid2[6].Colour, calendar::kCellRed);
  EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("L01")), january.Cells[7]);
  EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label558")), january.Cells[39]);

  // Item 1 of the chooser shows the date again with the month before and after.
  form->SidePanel.MiniCalendarBox->setCurrentIndex(1);
  form->MiniCalendarBoxChange();
  EXPECT_EQ(form->Settings.Lx2003.CalendarViewMode, 1);
  EXPECT_EQ(MiniTitle(0), QStringLiteral("November 2012"));
  EXPECT_EQ(MiniTitle(1), QStringLiteral("January 2013"));
  EXPECT_TRUE(form->ToolButton57->isChecked());
  // The road keeps them current.
  Show(QDate(2012, 11, 3));
  EXPECT_EQ(MiniTitle(0), QStringLiteral("October 2012"));
  const printing::PrintInputs print = form->GatherPrintInputs();
  for (int cell = 1; cell <= 42; ++cell) EXPECT_EQ(print.MiniGrid1[cell].Text, form->MiniGrid1[cell].Text) << cell;

  // Sunday-first weeks have no week numbers.
  form->Settings.Lx600.SundayFirst = true;
  form->CalcMiniCalendar();
  for (const auto& mini : form->SidePanel.Minis)
    for (const QLabel* week : mini.Weeks) EXPECT_TRUE(week->text().isEmpty());

  form->SidePanel.MiniCalendarBox->setCurrentIndex(0);
  form->MiniCalendarBoxChange();
  EXPECT_EQ(form->Settings.Lx2003.CalendarViewMode, 0);
  EXPECT_TRUE(Showing(form->MoonPhasePanel));
  EXPECT_FALSE(Showing(form->SidePanel.Panel17));
  EXPECT_TRUE(form->ToolButton56->isChecked());
}

TEST_F(SidePanelModes, MoonLineClicksSwitchTheMode) {
  Show(QDate(2012, 12, 14));
  form->ToolButton56Click();
  // A left click in the moon-phase mode changes nothing.
  Press(form->SidePanel.Label3, Qt::LeftButton);
  EXPECT_EQ(form->Settings.Lx2003.CalendarViewMode, 0);
  // Right clicks alternate between the next two months and the months around.
  const int expected[] = {2, 1, 2};
  for (int mode : expected) {
    Press(form->SidePanel.Label3, Qt::RightButton);
    EXPECT_EQ(form->Settings.Lx2003.CalendarViewMode, mode);
    EXPECT_EQ(form->SidePanel.MiniCalendarBox->currentIndex(), mode);
    EXPECT_TRUE(form->ToolButton57->isChecked());
    EXPECT_TRUE(Showing(form->SidePanel.Panel17));
  }
  EXPECT_EQ(MiniTitle(0), QStringLiteral("January 2013"));
  Press(form->SidePanel.Label3, Qt::MiddleButton);
  EXPECT_EQ(form->Settings.Lx2003.CalendarViewMode, 2);
  Press(form->SidePanel.Label3, Qt::LeftButton);
  EXPECT_EQ(form->Settings.Lx2003.CalendarViewMode, 0);
  EXPECT_TRUE(form->ToolButton56->isChecked());
  EXPECT_TRUE(Showing(form->MoonPhasePanel));
  // From a diary view a right click goes to the months around the shown one.
  form->ToolButton55Click();
  Press(form->SidePanel.Label3, Qt::RightButton);
  EXPECT_EQ(form->Settings.Lx2003.CalendarViewMode, 1);
  EXPECT_FALSE(Showing(form->DiaryControls.Panel));
}

// While the moon phases stand in their place the mini calendars' grids follow the shown month
// and their labels wait; called up by a right click on the Moon line, they show the month shown
// then and the week's first day chosen meanwhile.
TEST_F(SidePanelModes, HiddenMiniCalendarsComeUpWithTheShownMonth) {
  Show(QDate(2012, 12, 14));
  form->ToolButton56Click();
  Show(QDate(2013, 5, 10));
  EXPECT_FALSE(Showing(form->SidePanel.Panel17));
  EXPECT_EQ(form->MiniGrid1[6].Text, "1");  // Saturday 1 June 2013
  Press(form->SidePanel.Label3, Qt::RightButton);
  EXPECT_TRUE(Showing(form->SidePanel.Panel17));
  EXPECT_EQ(MiniTitle(0), QStringLiteral("June 2013"));
  EXPECT_EQ(MiniTitle(1), QStringLiteral("July 2013"));
  EXPECT_EQ(form->SidePanel.Minis[0].Cells[5]->text(), QStringLiteral("1"));

  form->ToolButton56Click();
  form->SunMonCheckBox->setChecked(true);
  form->SunMonCheckBoxClick();
  Show(QDate(2014, 2, 3));
  Press(form->SidePanel.Label3, Qt::RightButton);
  EXPECT_EQ(MiniTitle(0), QStringLiteral("March 2014"));
  EXPECT_EQ(form->SidePanel.Minis[0].Cells[6]->text(), QStringLiteral("1"));  // Saturday 1 March, Sunday first
  for (const QLabel* week : form->SidePanel.Minis[0].Weeks) EXPECT_TRUE(week->text().isEmpty());
}

TEST_F(SidePanelModes, StatisticsCountFromTheStartDate) {
  form->Settings.Lx600.StatisticsUseToday = true;
  Show(QDate(2012, 3, 1));
  EXPECT_EQ(form->Label102->text().toStdString(),
            "Days: -13, Weekends: 2, Working Days: 10 (2 Weeks, 0 Days), Day: 61-305");
  EXPECT_EQ(form->Label109->text().toStdString(),
            "[14/3/2012] Mon: 2, Tue: 2, Wed: 2, Thu: 2, Fri: 2, Sat: 2, Sun: 2 [1/3/2012]");
  // A fixed start date: the handlers store it, the lines follow at the next showing.
  form->DateTimePicker2->setDate(QDate(2012, 3, 1));
  form->SidePanel.CurrentDateButton2->click();
  EXPECT_FALSE(form->Settings.Lx600.StatisticsUseToday);
  EXPECT_TRUE(form->DateTimePicker2->isEnabled());
  EXPECT_EQ(form->Settings.Lx600.StatisticsDate, core::EncodeDate(2012, 3, 1));
  EXPECT_TRUE(form->Label102->text().startsWith(QStringLiteral("Days: -13")));
  Show(QDate(2012, 3, 14));
  EXPECT_EQ(form->Label102->text().toStdString(),
            "Days: 13, Weekends: 2, Working Days: 10 (2 Weeks, 0 Days), Day: 74-292");
  form->DateTimePicker2->setDate(QDate(2012, 3, 13));
  EXPECT_EQ(form->Settings.Lx600.StatisticsDate, core::EncodeDate(2012, 3, 13));
  EXPECT_TRUE(form->Label102->text().startsWith(QStringLiteral("Days: 13,")));
  form->SidePanel.CurrentdateButton1->click();
  EXPECT_TRUE(form->Settings.Lx600.StatisticsUseToday);
  EXPECT_FALSE(form->DateTimePicker2->isEnabled());
}

// The Sun of the shown date through the road, over a scripted library.
class ShownDateSky : public CalendarPageTest {
 protected:
  void SetUp() override {
    CalendarPageTest::SetUp();
    lib.sun = skytest::Events(ASTROLIB_STATUS_NORMAL, {6, 15}, {12, 22}, {18, 30});
    lib.sun.Extras[ASTROLIB_EXTRA_RISE_AZIMUTH] = 95.2;
    lib.sun.Extras[ASTROLIB_EXTRA_SET_AZIMUTH] = 264.6;
    lib.moon = skytest::Events(ASTROLIB_STATUS_NORMAL, {7, 12}, {13, 40}, {20, 5});
    form->UseSkyLibrary(&lib);
    form->Settings.Lx600.Clock24Hour = true;
    form->Settings.Lx2003.SolarEvent = true;
  }
  skytest::FakeSkyLibrary lib;
};

TEST_F(ShownDateSky, TodayByResetCountsDownAndAClickedTodayShowsTheKeysLine) {
  fakes.clock.Set(QDateTime(QDate(2012, 3, 14), QTime(5, 0)));
  form->RightButtonCal();
  EXPECT_EQ(form->Label487->text(), QStringLiteral("The sun will rise in 1 hr 15 mins time (06:15)"));
  EXPECT_EQ(form->Label448->text(), QStringLiteral("Rise: 06:15, Transit: 12:22, Set: 18:30"));
  EXPECT_EQ(form->Label446->text(), QStringLiteral("R: 07:12  T: 13:40  S: 20:05"));
  EXPECT_EQ(form->SidePanel.Label3->text(), QStringLiteral("Rise: 07:12, Transit: 13:40, Set: 20:05"));
  // Today picked on the grid: the line of the keys held (none: rise, set and twilight).
  Press(form->MainGrid.Cells[16], Qt::LeftButton);  // Wednesday 14 March
  ASSERT_EQ(form->ChosenDay, 14);
  EXPECT_TRUE(form->Label487->text().startsWith(QStringLiteral("Rise: 06:15, Set: 18:30, Twilight: ")))
      << form->Label487->text().toStdString();
  fakes.system.ctrl = true;
  Press(form->MainGrid.Cells[17], Qt::LeftButton);
  EXPECT_EQ(form->Label487->text(), QStringLiteral("Rise: 06:15 ( 95\u00B0 E), Set: 18:30 (265\u00B0 W)"));
  fakes.system.shift = true;
  Press(form->MainGrid.Cells[17], Qt::LeftButton);
  EXPECT_EQ(form->Label487->text(), QStringLiteral("Sunrise: 06:15, Transit: 12:22, Sunset: 18:30"));
}

TEST_F(ShownDateSky, MidnightSunInBothSunLines) {
  form->Locations.HomeLatitude = 70;
  lib.sun = skytest::Events(ASTROLIB_STATUS_SUN_ALWAYS_UP, {88, 0}, {12, 1}, {88, 0}, true);
  fakes.system.alt = true;
  Show(QDate(2012, 6, 21));
  EXPECT_EQ(form->Label487->text(), QStringLiteral("Sun constantly above horizon!"));
  EXPECT_EQ(form->Label448->text(), QStringLiteral("Sun constantly above horizon!"));
}

// London on 15 January 2026 through the library the build made: rise and set within a minute
// of the reference (07:59:25 and 16:20:48 by python3-ephem), civil twilight about 40 minutes.
TEST_F(CalendarPageTest, LondonThroughTheBuiltLibrary) {
  const skytexts::SkyLibrary* sky = skytest::BuiltSkyLibrary();
  ASSERT_NE(sky, nullptr) << "the build has not made the astronomy library";
  form->UseSkyLibrary(sky);
  form->Locations.HomeLatitude = 51.5074;
  form->Locations.HomeLongitude = 0.1278;
  form->Locations.HomeTimeZone = 0;
  form->Settings.Lx600.Clock24Hour = true;
  form->Settings.Lx600.TwilightType = 0;
  form->Settings.Lx600.DaylightType = 2;
  Show(QDate(2026, 1, 15));
  const QRegularExpression line(QStringLiteral(R"(^Rise: (\d\d):(\d\d), Set: (\d\d):(\d\d), Twilight: (\d\d):(\d\d), (\d\d):(\d\d)$)"));
  const QRegularExpressionMatch m = line.match(form->Label487->text());
  ASSERT_TRUE(m.hasMatch()) << form->Label487->text().toStdString();
  const auto minutes = [&m](int group) { return m.captured(group).toInt() * 60 + m.captured(group + 1).toInt(); };
  EXPECT_NEAR(minutes(1), 7 * 60 + 59.4, 1.0);
  EXPECT_NEAR(minutes(3), 16 * 60 + 20.8, 1.0);
  EXPECT_NEAR(minutes(1) - minutes(5), 40, 4);
  EXPECT_NEAR(minutes(7) - minutes(3), 40, 4);
  form->UseSkyLibrary(nullptr);
}

}  // namespace
