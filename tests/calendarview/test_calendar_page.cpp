// The show-date road on the Calendar page, the grids it fills and the clicks on them.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

#include "CalendarPageFixture.h"
#include "calendarview/ShownMonth.h"
#include "calendar/FixtureLines.h"
#include "core/DateTimeBase.h"
#include "core/Jpeg.h"
#include "organiser/DiaryViews.h"
#include "printing/CatalogTypes.h"
#include "printing/PrintInputs.h"
#include "shell/StartupFiles.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"

namespace {

using calendarviewtest::CalendarPageTest;
using testsupport::ExitCodeOf;

const QColor kNavy(0, 0, 0x80);
using calendarviewtest::kWhite;
const QColor kSilver(0xC0, 0xC0, 0xC0);

class ShowDateRoad : public CalendarPageTest {
 protected:
  // A decoded picture as the page's box draws it, stretched to the box.
  QImage AsTheBoxDrawsIt(const QImage& decoded) const {
    widgets::TPictureBox box;
    box.resize(form->StarSignImage->size());
    box.SetStretch(true);
    box.SetPicture(decoded);
    return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
};

TEST_F(ShowDateRoad, FillsBothGridsAndTheirHeaders) {
  form->EnsureCatalogPage();  // its month box follows the road
  Show(QDate(2008, 5, 20));
  Show(QDate(2009, 2, 1));  // a Sunday
  const auto& main = form->MainGrid;
  const auto& second = form->SecondGrid;
  // The compact page's grid waits for its page, and then shows the last month the road showed.
  EXPECT_EQ(second.Cells[6]->text(), "");
  form->PageControl1->SetActivePageIndex(TForm1::kCompactPage);
  // Monday first: 26 to 31 January, the 1st in cell 7.
  EXPECT_EQ(main.Cells[0]->objectName(), "Label21");
  EXPECT_EQ(main.Cells[0]->text(), "26");
  EXPECT_EQ(main.Cells[6]->text(), "1");
  EXPECT_EQ(main.Cells[41]->text(), "8");
  EXPECT_EQ(second.Cells[6]->objectName(), "Label419");
  EXPECT_EQ(second.Cells[6]->text(), "1");
  EXPECT_EQ(main.Headers[0]->text(), "Mo");
  EXPECT_EQ(second.Headers[6]->objectName(), "Label418");
  EXPECT_EQ(second.Headers[6]->text(), "Su");
  // Neighbouring months in silver with the arrow, the others with the hand.
  EXPECT_EQ(FontColour(main.Cells[0]), kSilver);
  EXPECT_EQ(main.Cells[0]->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(main.Cells[7]->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(second.Cells[41]->cursor().shape(), Qt::ArrowCursor);
  // Week numbers in plain digits: 1 February 2009 is in week 5.
  EXPECT_EQ(main.Weeks[0]->objectName(), "Label245");
  EXPECT_EQ(main.Weeks[0]->text(), "5");
  EXPECT_EQ(second.Weeks[5]->objectName(), "Label431");
  EXPECT_EQ(FontColour(main.Weeks[0]), kNavy);
  // The stored grid carries the month of every cell; the printed calendars get a copy.
  EXPECT_EQ(form->Shown.MonthGrid[1].MonthName, "January");
  EXPECT_EQ(form->Shown.PrintMonthGrid[7].MonthName, "February");
  EXPECT_EQ(form->Shown.MonthFirstCell, 6);
  EXPECT_EQ(form->Shown.ChosenWeekday, 6);
  EXPECT_EQ(form->ComboBox2->currentIndex(), 1);

  // January 2010 begins on a Friday of week 53: the next row is week 1, not 01.
  Show(QDate(2010, 1, 4));
  EXPECT_EQ(main.Weeks[0]->text(), "53");
  EXPECT_EQ(main.Weeks[1]->text(), "1");
}

TEST_F(ShowDateRoad, MarksTodayInNavyAndAnotherDayInWhite) {
  // The compact grid's markers as a calendar font of 10 points makes them, lower than a cell.
  for (QFrame* marker : {form->Shape46, form->Shape44}) marker->resize(marker->width(), 15);
  Show(QDate(2012, 3, 14));  // today
  EXPECT_EQ(FontColour(form->MainGrid.Cells[16]), kNavy);
  EXPECT_EQ(form->Shape9->pos(), QPoint(361, 154));
  // The compact grid's markers stand around the digits of the day's cell: centred on it.
  const QRect cell = form->SecondGrid.Cells[16]->geometry();
  for (const QFrame* marker : {form->Shape46, form->Shape44}) {
    EXPECT_EQ(marker->x(), 62);
    EXPECT_EQ(cell.x(), 62);
    EXPECT_NEAR(marker->geometry().center().y(), cell.center().y(), 1) << marker->objectName().toStdString();
  }
  EXPECT_EQ(form->Shape10->pos(), QPoint(361, 154));
  EXPECT_FALSE(form->Shape10->isHidden());

  // Another day of this month: white; the today markers stay on today's cell.
  Show(QDate(2012, 3, 22));
  EXPECT_EQ(FontColour(form->MainGrid.Cells[24]), kWhite);
  EXPECT_NE(FontColour(form->MainGrid.Cells[16]), kNavy);
  EXPECT_EQ(form->Shape9->pos(), QPoint(297 + 32 * 3, 97 + 19 * 4));
  EXPECT_EQ(form->Shape10->pos(), QPoint(361, 154));
  EXPECT_FALSE(form->Shape10->isHidden());
  EXPECT_FALSE(form->Shape44->isHidden());

  // Another month hides them.
  Show(QDate(2012, 4, 14));
  EXPECT_TRUE(form->Shape10->isHidden());
  EXPECT_TRUE(form->Shape44->isHidden());
}

TEST_F(ShowDateRoad, LeavesNoTimeOfDay) {
  Show(QDate(2012, 5, 9), QTime(17, 45, 30));
  EXPECT_EQ(form->DateTimePicker1->dateTime(), QDateTime(QDate(2012, 5, 9), QTime(0, 0)));
  EXPECT_EQ(core::TimePart(form->Startup.PreviousDate), 0.0);
  EXPECT_EQ(form->DateTimePicker3->date(), QDate(2012, 5, 9));
  EXPECT_EQ(form->DateTimePicker1->displayFormat(), "dd MMMM yyyy");
  EXPECT_EQ(Shown(), QDate(2012, 5, 9));
  EXPECT_EQ(form->Shown.SpinnerMonth, 5);
  EXPECT_EQ(form->Shown.SpinnerDay, 9);
}

TEST_F(ShowDateRoad, LoadsTheMonthPictureOncePerMonth) {
  Show(QDate(2012, 3, 1));
  const qint64 march = form->Pictures.MonthPictureJpeg.cacheKey();
  EXPECT_EQ(form->Pictures.MonthPictureMonth, 3);
  EXPECT_EQ(form->StarSignImage->Picture().cacheKey(), march);
  Show(QDate(2012, 3, 20));
  Show(QDate(2013, 3, 2));  // the same month of another year shows the same picture
  EXPECT_EQ(form->Pictures.MonthPictureJpeg.cacheKey(), march);
  Show(QDate(2012, 4, 1));
  EXPECT_NE(form->Pictures.MonthPictureJpeg.cacheKey(), march);
  EXPECT_EQ(form->Pictures.MonthPictureMonth, 4);

  // The page gets the picture decoded at the smallest size that still fills its box, and kept
  // as the box draws it, pixel for pixel; a printout gets it whole, as its file holds it, and
  // the next month's printout the next month's.
  QImage photo(640, 480, QImage::Format_RGB888);
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x % 256, y % 256, 90));
  ASSERT_TRUE(core::SaveJpeg(photo, MonthPicturePath(6), 90));
  Show(QDate(2012, 6, 1));
  const QImage shown = form->Pictures.MonthPictureJpeg;
  const QSize box = form->StarSignImage->size();
  QImage whole, half;
  ASSERT_TRUE(shell::LoadPictureFile(MonthPicturePath(6), whole));
  ASSERT_TRUE(shell::LoadPictureFile(MonthPicturePath(6), half, nullptr, box));
  EXPECT_EQ(half.size(), QSize(320, 240));  // a half covers 180 x 135, a quarter would not
  EXPECT_EQ(shown.size(), box);
  EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), AsTheBoxDrawsIt(half));
  EXPECT_EQ(form->StarSignImage->grab().toImage().convertToFormat(QImage::Format_RGB32), AsTheBoxDrawsIt(half));
  EXPECT_EQ(form->MonthPictureForPrint(), whole);
  EXPECT_EQ(form->GatherPrintInputs().MonthPicture, whole);
  Show(QDate(2012, 7, 1));
  EXPECT_EQ(form->MonthPictureForPrint().size(), QSize(16, 12));
}

// The pictures of the months on either side are decoded while the window waits, and a step
// takes them as they are, unless their file has changed since.
TEST_F(ShowDateRoad, AStepFindsTheNextOrPreviousMonthsPictureDecodedAhead) {
  // A file is kept only once it has stood unchanged for a second.
  QThread::msleep(1100);
  const auto decodedAlone = [&](int month) {
    QImage picture;
    EXPECT_TRUE(shell::LoadPictureFile(MonthPicturePath(month), picture, nullptr, form->StarSignImage->size()));
    return picture;
  };
  const auto keptKeys = [&] {
    std::set<qint64> keys;
    for (const auto& kept : form->KeptMonthPictures) keys.insert(kept.Picture.cacheKey());
    return keys;
  };
  Show(QDate(2012, 3, 10));
  ASSERT_TRUE(form->MonthPicturesAheadTimer && form->MonthPicturesAheadTimer->isActive());
  form->DecodeMonthPicturesAhead();
  for (const auto& [date, month] : {std::pair{QDate(2012, 4, 10), 4}, {QDate(2012, 3, 1), 3}, {QDate(2012, 2, 3), 2}}) {
    Show(date);
    EXPECT_TRUE(keptKeys().count(form->Pictures.MonthPictureJpeg.cacheKey())) << month;
    EXPECT_EQ(form->Pictures.MonthPictureJpeg.convertToFormat(QImage::Format_RGB32), AsTheBoxDrawsIt(decodedAlone(month)))
        << month;
    EXPECT_EQ(form->StarSignImage->Picture().cacheKey(), form->Pictures.MonthPictureJpeg.cacheKey());
    form->DecodeMonthPicturesAhead();
  }
  // January waits decoded; its file is replaced, and has stood for a second, before the step.
  QImage photo(640, 480, QImage::Format_RGB888);
  photo.fill(qRgb(200, 40, 90));
  ASSERT_TRUE(core::SaveJpeg(photo, MonthPicturePath(1), 90));
  QThread::msleep(1100);
  Show(QDate(2012, 1, 5));
  EXPECT_EQ(form->Pictures.MonthPictureJpeg.convertToFormat(QImage::Format_RGB32), AsTheBoxDrawsIt(decodedAlone(1)));
  const QColor corner = form->Pictures.MonthPictureJpeg.pixelColor(5, 5);
  EXPECT_NEAR(corner.red(), 200, 3);
  EXPECT_NEAR(corner.green(), 40, 3);
  EXPECT_NEAR(corner.blue(), 90, 3);
}

TEST_F(ShowDateRoad, AMissingOrDamagedMonthPictureStopsTheProgram) {
  Show(QDate(2012, 3, 1));
  QFile::remove(MonthPicturePath(5));
  EXPECT_EQ(ExitCodeOf([&] { Show(QDate(2012, 5, 1)); }), 1);
  WriteFile(MonthPicturePath(6), "not a picture");
  form = std::make_unique<TForm1>(fakes.Services());
  form->ProgramFolder = ProgramFolder();
  form->EventFileName = WriteEventScheme();
  form->Settings.Lx600.WallpaperTheme = 1;
  EXPECT_EQ(ExitCodeOf([&] { Show(QDate(2012, 6, 1)); }), 1);
}

TEST_F(ShowDateRoad, TheDiaryDayButtonWorksFor2000To2010) {
  for (const auto& [year, enabled] : {std::pair{1999, false}, {2000, true}, {2010, true}, {2011, false}}) {
    Show(QDate(year, 7, 1));
    EXPECT_EQ(form->ToolButton55->isEnabled(), enabled) << year;
  }
}

TEST_F(ShowDateRoad, RedrawsThePreviewOnlyWhenAsked) {
  form->PageControl1->SetActivePageIndex(TForm1::kPreferencesPage);
  Show(QDate(2012, 3, 1));
  EXPECT_EQ(form->PreviewGrid.Cells[0]->text(), "");
  // Asked for on another page, the preview waits for its own, with the month of the road that
  // asked: a later month shown meanwhile does not change it.
  form->PageControl1->SetActivePageIndex(TForm1::kCalendarPage);
  form->RefreshPreview = true;
  Show(QDate(2012, 3, 2));
  EXPECT_FALSE(form->RefreshPreview);
  Show(QDate(2012, 8, 3));
  EXPECT_EQ(form->PreviewGrid.Cells[0]->text(), "");
  form->PageControl1->SetActivePageIndex(TForm1::kPreferencesPage);
  EXPECT_EQ(form->PreviewGrid.Cells[0]->objectName(), "Label283");
  EXPECT_EQ(form->PreviewGrid.Cells[0]->text(), "27");
  EXPECT_EQ(form->PreviewGrid.Cells[41]->objectName(), "Label340");
  // No marker lies behind the preview: the chosen day's white text gets its own background.
  EXPECT_EQ(FontColour(form->PreviewGrid.Cells[4]), kWhite);
  EXPECT_TRUE(form->PreviewGrid.Cells[4]->autoFillBackground());
  EXPECT_FALSE(form->PreviewGrid.Cells[3]->autoFillBackground());
  Show(QDate(2012, 8, 2));
  EXPECT_EQ(form->PreviewGrid.Cells[0]->text(), "27");  // still March
}

// The home's daylight-saving days of the shown year, for every year, against Python's dates.
TEST_F(ShowDateRoad, WorksOutTheHomeDaylightSavingDaysOfTheShownYear) {
  const std::map<std::string, worldclock::TDSTRule> rules{
      {"EU", {0, 6, 3, 0, 6, 10}}, {"US", {2, 6, 3, 1, 6, 11}}, {"AU", {1, 6, 10, 1, 6, 4}},
      {"FIX", {21, 7, 3, 29, 7, 2}}, {"FOURTH", {4, 4, 4, 9, 0, 9}}};
  int years = 0;
  for (const std::string& line : calendartest::FixtureLines("shown_months.txt")) {
    if (line.rfind("DST", 0) != 0) continue;
    std::istringstream in(line);
    std::string tag, rule;
    int year = 0, start = 0, end = 0;
    in >> tag >> rule >> year >> start >> end;
    form->Locations.HomeDSTRule = rules.at(rule);
    Show(QDate(year, 1, 10));
    ASSERT_EQ(form->Locations.HomeDSTStartDay, start) << line;
    ASSERT_EQ(form->Locations.HomeDSTEndDay, end) << line;
    ++years;
  }
  EXPECT_EQ(years, 5 * (2150 - 1753 + 1));
  // Daylight saving switched off: no days.
  form->Settings.Lx600.DaylightType = 2;
  Show(QDate(2012, 1, 10));
  EXPECT_EQ(form->Locations.HomeDSTStartDay, 0);
  EXPECT_EQ(form->Locations.HomeDSTEndDay, 0);
}

class DayCells : public CalendarPageTest {};

TEST_F(DayCells, ALeftOrMiddleClickShowsTheDayOfTheShownMonth) {
  Show(QDate(2009, 3, 10));  // 1 March 2009 is a Sunday; 31 days
  Press(form->MainGrid.Cells[36], Qt::LeftButton);  // Label239
  EXPECT_EQ(form->MainGrid.Cells[36]->objectName(), "Label239");
  EXPECT_EQ(Shown(), QDate(2009, 3, 31));
  EXPECT_FALSE(form->Shown.TodayShownByReset);
  EXPECT_EQ(form->OnThisDayPicker->date(), QDate(2009, 3, 31));
  Press(form->MainGrid.Cells[12], Qt::MiddleButton);
  EXPECT_EQ(Shown(), QDate(2009, 3, 7));
  // The neighbouring months' cells do nothing.
  for (const int cell : {0, 5, 37, 41}) {
    Press(form->MainGrid.Cells[static_cast<size_t>(cell)], Qt::LeftButton);
    EXPECT_EQ(Shown(), QDate(2009, 3, 7)) << cell;
  }
  // Sunday first: the same month opens with a whole week of February.
  form->Settings.Lx600.SundayFirst = true;
  Show(QDate(2009, 3, 10));
  Press(form->MainGrid.Cells[6], Qt::LeftButton);
  EXPECT_EQ(Shown(), QDate(2009, 3, 10));
  Press(form->MainGrid.Cells[7], Qt::LeftButton);  // Label210
  EXPECT_EQ(Shown(), QDate(2009, 3, 1));
}

TEST_F(DayCells, TheSecondGridActsAsTheMainOneWhileTheOldStyleViewIsOff) {
  Show(QDate(2009, 3, 10));
  Press(form->SecondGrid.Cells[8], Qt::LeftButton);
  EXPECT_EQ(Shown(), QDate(2009, 3, 3));
  form->Calendar.JulianMode = true;
  Press(form->SecondGrid.Cells[9], Qt::LeftButton);
  EXPECT_EQ(Shown(), QDate(2009, 3, 3));
}

TEST_F(DayCells, ARightClickAnywhereReturnsToToday) {
  for (QWidget* control : std::initializer_list<QWidget*>{form->MainGrid.Cells[0], form->MainGrid.Cells[20],
                                                          form->MainGrid.Cells[41], form->Shape5}) {
    Show(QDate(2009, 3, 10));
    form->Shown.TodayShownByReset = false;
    Press(control, Qt::RightButton);
    EXPECT_EQ(Shown(), QDate(2012, 3, 14)) << control->objectName().toStdString();
    EXPECT_TRUE(form->Shown.TodayShownByReset);
    EXPECT_EQ(form->DateTimePicker3->date(), QDate(2012, 3, 14));
    EXPECT_EQ(form->OnThisDayPicker->date(), QDate(2012, 3, 14));
  }
  // The compact page's panel shows today the same way.
  Show(QDate(2009, 3, 10));
  Press(form->Panel8, Qt::RightButton);
  EXPECT_EQ(Shown(), QDate(2012, 3, 14));
  EXPECT_EQ(form->DateTimePicker3->date(), QDate(2012, 3, 14));
  // A left click on the frame does nothing.
  Show(QDate(2009, 3, 10));
  Press(form->Shape5, Qt::LeftButton);
  EXPECT_EQ(Shown(), QDate(2009, 3, 10));
  // With the old-style view on, the shown date stays.
  form->Calendar.JulianMode = true;
  Press(form->MainGrid.Cells[3], Qt::RightButton);
  EXPECT_EQ(Shown(), QDate(2009, 3, 10));
}

TEST_F(DayCells, TodayAfter2010DisablesTheDiaryButtons) {
  fakes.clock.Set(QDateTime(QDate(2011, 1, 3), QTime(9, 0)));
  form->RightButtonCal();
  EXPECT_FALSE(form->ToolButton55->isEnabled());
  EXPECT_FALSE(form->ToolButton58->isEnabled());
  fakes.clock.Set(QDateTime(QDate(2010, 12, 31), QTime(9, 0)));
  form->RightButtonCal();
  EXPECT_TRUE(form->ToolButton55->isEnabled());
  EXPECT_TRUE(form->ToolButton58->isEnabled());
}

TEST_F(DayCells, OnAnotherPageTheCompactPickerCarriesTheDate) {
  form->PageControl1->SetActivePageIndex(TForm1::kCompactPage);
  Show(QDate(2009, 3, 10));
  Press(form->SecondGrid.Cells[20], Qt::LeftButton);
  EXPECT_EQ(Shown(), QDate(2009, 3, 15));
  EXPECT_EQ(form->DateTimePicker3->date(), QDate(2009, 3, 15));
  EXPECT_EQ(form->DateTimePicker1->date(), QDate(2009, 3, 15));
}

TEST_F(DayCells, AHeadersRightClickSwitchesTheWeekStart) {
  Show(QDate(2009, 3, 10));
  Press(form->MainGrid.Headers[3], Qt::LeftButton);
  EXPECT_FALSE(form->Settings.Lx600.SundayFirst);
  Press(form->MainGrid.Headers[3], Qt::RightButton);
  EXPECT_TRUE(form->Settings.Lx600.SundayFirst);
  EXPECT_TRUE(form->SunMonCheckBox->isChecked());
  EXPECT_EQ(form->MainGrid.Headers[0]->text(), "Su");
  EXPECT_EQ(form->PreviewGrid.Headers[0]->text(), "Su");
  for (QLabel* week : form->MainGrid.Weeks) EXPECT_EQ(week->text(), "");
  form->PageControl1->SetActivePageIndex(TForm1::kCompactPage);
  EXPECT_EQ(form->SecondGrid.Cells[0]->text(), "26");
  for (QLabel* week : form->SecondGrid.Weeks) EXPECT_EQ(week->text(), "");
  // The option's own step returns to today, and the preview shows today's month.
  EXPECT_EQ(Shown(), QDate(2012, 3, 14));
  form->PageControl1->SetActivePageIndex(TForm1::kPreferencesPage);
  EXPECT_EQ(form->PreviewGrid.Cells[0]->text(), "26");
  Press(form->SecondGrid.Headers[0], Qt::RightButton);
  EXPECT_FALSE(form->Settings.Lx600.SundayFirst);
  EXPECT_FALSE(form->SunMonCheckBox->isChecked());
  EXPECT_EQ(form->MainGrid.Weeks[0]->text(), "9");
  EXPECT_EQ(FontColour(form->MainGrid.Weeks[0]), kNavy);
}

TEST_F(DayCells, TheMoonLinkOpensTheMoonTab) {
  Press(form->Label75, Qt::LeftButton);
  EXPECT_EQ(form->PageControl1->ActivePageIndex(), TForm1::kMoonPage);
}

TEST_F(DayCells, TheOldStyleGridShowsFixedWeekRowsAroundTheChange) {
  calendar::TMonthGrid grid;
  calendar::TWeekNumbers weeks;
  form->Calendar.Reform1752 = true;
  form->JulianMonth = 9;
  form->JulianYear = 1752;
  calendar::BuildMonthGrid(false, true, 9, 1752, grid, weeks);
  form->JulCalDisplay(grid, weeks);
  EXPECT_EQ(form->SecondGrid.Weeks[0]->text(), "36");
  EXPECT_EQ(form->SecondGrid.Weeks[5]->text(), "41");
  form->Calendar.Reform1752 = false;
  calendar::BuildMonthGrid(false, false, 9, 1752, grid, weeks);
  form->JulCalDisplay(grid, weeks);
  EXPECT_EQ(form->SecondGrid.Weeks[0]->text(), QString::number(weeks[1]));
  form->Settings.Lx600.SundayFirst = true;
  form->JulCalDisplay(grid, weeks);
  for (QLabel* week : form->SecondGrid.Weeks) EXPECT_EQ(week->text(), "");
}

// What the Catalog tab reads of the road, and what of it the road leaves alone.
class CatalogFromTheRoad : public CalendarPageTest {};

TEST_F(CatalogFromTheRoad, AYearReportKeepsTheMonthBoxAndTheReportYearFollowsTheShownYear) {
  form->EnsureCatalogPage();
  const std::set<int> yearReports = {1, 4, 10, 11, 18};
  for (const printing::CatalogType& type : printing::CatalogTypes()) {
    for (QToolButton* button : form->CatalogButtons)
      if (button) button->setChecked(button == form->CatalogButtons[static_cast<size_t>(type.id)]);
    const QSignalBlocker quiet(form->ComboBox2);
    form->ComboBox2->setCurrentIndex(0);
    Show(QDate(2005 + type.id, 7, 9));
    EXPECT_EQ(form->ComboBox2->currentIndex(), yearReports.count(type.id) ? 0 : 6) << type.button;
    EXPECT_EQ(form->UpDown12->value(), 2005 + type.id) << type.button;
  }
  // Set by the road, the spinner's own step (which shows a date of its year) did not run.
  EXPECT_EQ(Shown(), QDate(2028, 7, 9));
  form->RightButtonCal();
  EXPECT_EQ(form->UpDown12->value(), 2012);
  EXPECT_EQ(form->ReportYearEdit->text(), "2012");
}

TEST_F(CatalogFromTheRoad, ThePrintedMonthIsTheShownGridWithItsMarks) {
  Show(QDate(2012, 3, 22));
  const printing::PrintInputs shown = form->GatherPrintInputs();
  for (int cell = 1; cell <= 42; ++cell) {
    EXPECT_EQ(shown.PrintMonthGrid[cell].Text, form->Shown.PrintMonthGrid[cell].Text) << cell;
    EXPECT_EQ(shown.PrintMonthGrid[cell].Colour, form->Shown.PrintMonthGrid[cell].Colour) << cell;
  }
  EXPECT_EQ(shown.PrintMonthGrid[25].Text, "22");
  EXPECT_EQ(shown.PrintMonthGrid[25].Colour, calendarview::kCellWhite);
  // A month the calendar does not show is laid out for the print.
  form->ChosenMonth = 5;
  const printing::PrintInputs other = form->GatherPrintInputs();
  EXPECT_EQ(other.PrintMonthGrid[1].Text, "30");  // Monday 30 April 2012
  EXPECT_EQ(other.PrintMonthGrid[2].Text, "1");
}

// The side panel's mode buttons and the diary memos the road fills.
class SidePanel : public CalendarPageTest {
 protected:
  QPlainTextEdit* Day() const { return form->DiaryControls.Memo4; }
  QPlainTextEdit* Week(int i) const { return form->DiaryControls.WeekMemos[static_cast<size_t>(i)]; }
  bool Showing(const QWidget* panel) const { return panel->isVisibleTo(form->CalendarTabSheet); }
};

TEST_F(SidePanel, TheDiaryButtonsShowTheShownDatesTextsAndTheRoadKeepsThemCurrent) {
  ASSERT_TRUE(organiser::StoreDiaryDay(form->DiaryTable, form->Diary2010, QDate(2005, 6, 1), "Wednesday's"));
  ASSERT_TRUE(organiser::StoreDiaryDay(form->DiaryTable, form->Diary2010, QDate(2005, 6, 2), "Thursday's"));
  Show(QDate(2005, 6, 1));
  form->ToolButton55Click();
  EXPECT_EQ(form->Settings.Lx2003.CalendarViewMode, 3);
  EXPECT_TRUE(form->ToolButton55->isChecked());
  EXPECT_TRUE(Showing(form->DiaryControls.DayView));
  // In the quotation's place, beside the Moon's picture.
  EXPECT_FALSE(Showing(form->Label109));
  EXPECT_FALSE(Showing(form->Label102));
  EXPECT_FALSE(form->DiaryControls.Panel->geometry().intersects(form->Image1->geometry()));
  EXPECT_EQ(Day()->toPlainText(), "Wednesday's");
  EXPECT_FALSE(Day()->isReadOnly());
  // Another day through the road: the memo follows.
  Press(form->MainGrid.Cells[3], Qt::LeftButton);  // Thursday 2 June
  EXPECT_EQ(Day()->toPlainText(), "Thursday's");

  form->ToolButton58Click();
  EXPECT_EQ(form->Settings.Lx2003.CalendarViewMode, 4);
  EXPECT_TRUE(form->ToolButton58->isChecked());
  EXPECT_FALSE(form->ToolButton55->isChecked());
  EXPECT_TRUE(Showing(form->DiaryControls.WeekView));
  EXPECT_EQ(Week(2)->toPlainText(), "Wednesday's");
  EXPECT_EQ(Week(3)->toPlainText(), "Thursday's");

  // Back to today, 2012: the week's days have no slot and stay read-only.
  form->RightButtonCal();
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(Week(i)->isReadOnly()) << i;

  form->ToolButton56Click();
  EXPECT_EQ(form->Settings.Lx2003.CalendarViewMode, 0);
  EXPECT_TRUE(form->ToolButton56->isChecked());
  EXPECT_FALSE(Showing(form->DiaryControls.Panel));
  EXPECT_TRUE(Showing(form->Label109));
  form->ToolButton57Click();
  EXPECT_EQ(form->Settings.Lx2003.CalendarViewMode, 2);
  EXPECT_TRUE(form->ToolButton57->isChecked());
  EXPECT_FALSE(Showing(form->DiaryControls.Panel));
}

}  // namespace
