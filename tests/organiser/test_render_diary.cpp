// Renders the On This Day page and the Calendar page's diary day and week views after a start
// on the shipped folder, to be looked at. Run on purpose only, with ORLENDA_PNG_DIR naming the
// folder for the pictures:
//   build/tests/organiser/test_organiser --gtest_also_run_disabled_tests --gtest_filter='RenderDiary.*'
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"
#include "support/ShippedWindow.h"
#include "widgets/TabSheets.h"

namespace {

class RenderDiary : public testsupport::ProgramFolderTest {};

TEST_F(RenderDiary, DISABLED_OnThisDayAndDiaryViews) {
  CopyFactoryFolder();
  testsupport::ShippedWindow window(InProgramFolder(QStringLiteral("orlenda")),
                                    QDateTime(QDate(2026, 3, 5), QTime(14, 2, 11)));
  TForm1& form = *window.form;
  const QString& folder = window.PngFolder;
  auto save = [&](const QString& name) {
    QApplication::processEvents();
    EXPECT_TRUE(form.grab().save(QStringLiteral("%1/%2.png").arg(folder, name)));
  };

  form.PageControl1->SetActivePageIndex(TForm1::kOnThisDayPage);
  form.OnThisDayPicker->setDate(QDate(2008, 2, 29));
  save(QStringLiteral("diary-onthisday"));

  form.PageControl1->SetActivePageIndex(TForm1::kCalendarPage);
  form.DateTimePicker1->setDate(QDate(2003, 1, 1));
  form.DateTimePicker1Change();
  shell::SetDiaryText(form.DiaryTable, form.Diary2010, 2002, 365, QStringLiteral("New Year's Eve party at Anna's"));
  shell::SetDiaryText(form.DiaryTable, form.Diary2010, 2003, 1,
                      QStringLiteral("Walk on the beach\nthen lunch with the family, a long text that runs on"));
  for (int mode : {3, 4}) {
    form.Settings.Lx2003.CalendarViewMode = mode;
    form.ShowDiaryView(mode);
    form.DiaryDisplay();
    if (mode == 3) form.DiaryControls.Memo4->appendPlainText(QStringLiteral("Back to work tomorrow."));
    save(QStringLiteral("diary-calendar-mode%1").arg(mode));
  }
}

// The day and week views of 15 December 2026: the line of the years the diary keeps.
TEST_F(RenderDiary, DISABLED_DiaryViewsOfAYearWithoutADiary) {
  CopyFactoryFolder();
  testsupport::ShippedWindow window(InProgramFolder(QStringLiteral("orlenda")),
                                    QDateTime(QDate(2026, 12, 15), QTime(9, 30, 0)));
  TForm1& form = *window.form;
  form.PageControl1->SetActivePageIndex(TForm1::kCalendarPage);
  for (int mode : {3, 4}) {
    form.Settings.Lx2003.CalendarViewMode = mode;
    form.ShowDiaryView(mode);
    form.DateTimePicker1->setDate(QDate(2026, 12, 15));
    form.DateTimePicker1Change();
    QApplication::processEvents();
    EXPECT_TRUE(form.grab().save(QStringLiteral("%1/diary-2026-mode%2.png").arg(window.PngFolder).arg(mode)));
  }
}

}  // namespace
