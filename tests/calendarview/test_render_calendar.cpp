// Renders the Calendar page, the compact page and the Preferences preview after a start on
// the shipped folder, for a few months and both week starts, to PNG files to be looked at.
// Run on purpose only, with ORLENDA_PNG_DIR naming the folder for the pictures:
//   build/tests/calendarview/test_calendarview --gtest_also_run_disabled_tests --gtest_filter='RenderCalendar.*'
#include <QApplication>
#include <QCheckBox>
#include <QToolButton>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"
#include "support/ShippedWindow.h"
#include "widgets/TabSheets.h"

namespace {

class RenderCalendar : public testsupport::ProgramFolderTest {};

TEST_F(RenderCalendar, DISABLED_MonthsAndWeekStarts) {
  CopyFactoryFolder();
  testsupport::ShippedWindow window(InProgramFolder(QStringLiteral("orlenda")),
                                    QDateTime(QDate(2012, 3, 14), QTime(14, 2, 11)));
  TForm1& form = *window.form;
  const QString& folder = window.PngFolder;
  struct Shot {
    const char* name;
    QDate date;
    bool sundayFirst;
    int page;
    int sidePanelMode = 0;
  };
  const Shot shots[] = {
      {"today-monday", QDate(2012, 3, 14), false, TForm1::kCalendarPage},
      {"other-day-monday", QDate(2012, 3, 22), false, TForm1::kCalendarPage},
      {"feb2009-sunday", QDate(2009, 2, 1), true, TForm1::kCalendarPage},
      {"sep2008-monday", QDate(2008, 9, 30), false, TForm1::kCalendarPage},
      {"compact-today", QDate(2012, 3, 14), false, TForm1::kCompactPage},
      {"compact-feb2009-sunday", QDate(2009, 2, 28), true, TForm1::kCompactPage},
      {"preferences-sunday", QDate(2012, 3, 14), true, TForm1::kPreferencesPage},
      {"diary-day", QDate(2005, 6, 2), false, TForm1::kCalendarPage, 3},
      {"diary-week", QDate(2005, 6, 2), false, TForm1::kCalendarPage, 4},
      {"minis-next-two", QDate(2012, 12, 14), false, TForm1::kCalendarPage, 2},
      {"minis-around-sunday", QDate(2012, 11, 3), true, TForm1::kCalendarPage, 1},
  };
  for (const Shot& shot : shots) {
    form.PageControl1->SetActivePageIndex(shot.page);
    const bool compact = shot.page == TForm1::kCompactPage;
    form.resize(compact ? TForm1::kCompactClientWidth : TForm1::kClientWidth, (compact ? 288 : TForm1::kClientHeight) + 30);
    form.Settings.Lx600.SundayFirst = shot.sundayFirst;
    form.ShowWeekStartOption();
    form.RefreshPreview = true;
    form.DateTimePicker1->setDate(shot.date);
    if (shot.sidePanelMode == 3)
      form.ToolButton55Click();
    else if (shot.sidePanelMode == 4)
      form.ToolButton58Click();
    else if (shot.sidePanelMode == 0)
      form.ToolButton56Click();
    else
      form.ShowSidePanelMode(shot.sidePanelMode);
    form.DateTimePicker1Change();
    // The sky lines as long as they get, to see that they keep clear of the grid.
    for (QLabel* line : {form.Label448, form.Label446, form.Label493, form.Label487, form.Label492, form.Label490,
                         form.Label517})
      if (line->text().isEmpty())
        line->setText(QStringLiteral("Rise: 06:15 ( 95\u00B0 E), Transit: 12:22 (38\u00B0), Set: 18:30 (265\u00B0 W) - ") +
                      line->objectName());
    QApplication::processEvents();
    EXPECT_TRUE(form.grab().save(QStringLiteral("%1/calendar-%2.png").arg(folder, QLatin1String(shot.name))));
  }

  // The compact page's old-style view: the changeover month of each reform, one with a day
  // marked (its Sun and Moon lines), then switched off again.
  form.PageControl1->SetActivePageIndex(TForm1::kCompactPage);
  form.resize(TForm1::kCompactClientWidth, 288 + 30);
  form.Settings.Lx600.SundayFirst = false;
  form.DateTimePicker3->setDate(QDate(2012, 3, 14));
  form.DateTimePicker3Change();
  for (const bool reform1752 : {true, false}) {
    form.CheckBox22->setChecked(reform1752);
    form.CheckBox22Click();
    form.ToolButton9->setChecked(true);
    form.ToolButton9Click();
    QApplication::processEvents();
    const QString name = reform1752 ? QStringLiteral("1752") : QStringLiteral("1582");
    EXPECT_TRUE(form.grab().save(QStringLiteral("%1/calendar-compact-oldstyle-%2.png").arg(folder, name)));
    form.SecondGridCellMouseDown(20, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(form.grab().save(QStringLiteral("%1/calendar-compact-oldstyle-%2-marked.png").arg(folder, name)));
    form.ToolButton9->setChecked(false);
    form.ToolButton9Click();
  }
  QApplication::processEvents();
  EXPECT_TRUE(form.grab().save(QStringLiteral("%1/calendar-compact-oldstyle-off.png").arg(folder)));
  form.PageControl1->SetActivePageIndex(TForm1::kCalendarPage);
  form.resize(TForm1::kClientWidth, TForm1::kClientHeight + 30);
  QApplication::processEvents();
  EXPECT_TRUE(form.grab().save(QStringLiteral("%1/calendar-after-oldstyle.png").arg(folder)));
}

}  // namespace
