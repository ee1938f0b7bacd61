/*
 * Carries a chosen date through to the calendar's controls. A grid click, a picker or a return to
 * today outside the old-style mode ends in DateTimePicker1Change, which has the month worked out
 * by ShowMonthOf, stores it in Shown and paints from there. The main grid is painted at once,
 * while the second grid and the preview wait until their pages are in view and CatchUpGrids is
 * called. Code here that sets a date picker blocks its signals and calls the date's road itself.
 */
#include "calendarview/CalendarViewPart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <utility>

#include "calendarview/GridLabels.h"
#include "calendarview/LabelUpdates.h"
#include "calendarview/ShownMonth.h"
#include "core/DateTimeBase.h"
#include "platform/Clock.h"
#include "shell/TForm1.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"
#include "widgets/UpDown.h"
#include "worldclock/DaylightRules.h"

namespace {

// Unpacks red from the low byte, then green, then blue: 255 becomes pure red (255, 0, 0).
QColor ColourOfValue(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

void SetCellColours(QLabel* label, const QColor& colour) {
  // An unchanged text colour leaves the whole palette alone, the background too. The white
  // background is therefore set only together with a new text colour, and a marker fill given by
  // ShowPreviewGrid stays while the cell keeps its colour.
  if (label->palette().color(QPalette::WindowText) == colour) return;
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Window, Qt::white);
  label->setPalette(palette);
}

using calendarview::SetText;

void SetCursorShape(QWidget* control, Qt::CursorShape shape) {
  if (control->cursor().shape() != shape) control->setCursor(shape);
}

// Caption and font colour of every cell, the cursor that tells which cells take a click, and
// the week numbers beside the rows. The labels stay transparent so that the day markers
// behind them show; the grid's white comes from the frame behind the markers.
void ShowGrid(CalendarViewPart::TGridLabels& labels, const calendar::TMonthGrid& grid,
              const calendar::TWeekNumbers* weeks, bool sundayFirst) {
  // The grid counts its cells from 1, the label array from 0.
  for (int cell = 1; cell <= 42; ++cell) {
    QLabel* label = labels.Cells[static_cast<size_t>(cell - 1)];
    SetText(label, QString::fromStdString(grid[cell].Text));
    SetCellColours(label, ColourOfValue(grid[cell].Colour));
  }
  // Without week numbers the caller wants captions and colours only: cursors and week labels stay
  // untouched.
  if (!weeks) return;
  for (int cell = 1; cell <= 42; ++cell)
    SetCursorShape(labels.Cells[static_cast<size_t>(cell - 1)],
                   grid[cell].Colour == calendar::kCellSilver ? Qt::ArrowCursor : Qt::PointingHandCursor);
  for (int row = 1; row <= 6; ++row) {
    QLabel* label = labels.Weeks[static_cast<size_t>(row - 1)];
    SetText(label, calendarview::WeekLabelText(sundayFirst, (*weeks)[row]));
    if (!sundayFirst) SetCellColours(label, ColourOfValue(calendarview::kCellNavy));
  }
}

}  // namespace

// The cast holds only because the object is really a TForm1; a CalendarViewPart made on its own
// must not call this.
TForm1& CalendarViewPart::Form() { return static_cast<TForm1&>(*this); }

// Must run before the handlers below: they use DateTimePicker1, the markers and the grid labels
// without a null check.
void CalendarViewPart::BuildCalendarViewPart() {
  BuildCalendarPage();
  BuildSidePanel();
  BuildStatisticsStart();
  BuildCompactPage();
  BuildPreferencesPreview();
  BuildDateSteppers();
  BuildOldStyleControls();
}

void CalendarViewPart::DateTimePicker1Change() {
  TForm1& form = Form();
  // 1. The new date at once, and the month shown before it.
  const QDate date = DateTimePicker1->date();
  const int y = date.year(), m = date.month(), d = date.day();
  int previousYear = 0, previousMonth = 0, previousDay = 0;
  // Read now, because step 20 overwrites PreviousDate. Step 14 compares the months: going from 30
  // September to 1 October redraws the moon phases in view mode 0, going from 1 to 2 October does
  // not.
  core::DecodeDate(form.Startup.PreviousDate, previousYear, previousMonth, previousDay);
  ChosenYear = y;
  ChosenMonth = m;
  ChosenDay = d;
  // 2.
  CalcMiniCalendar();
  // 3.
  ShowYearInSpinners(y);
  // 4. The month box is also the printed calendars' first month.
  form.FollowShownMonth(m);
  // 5.
  const QDate today = form.Services().clock.Now().date();
  const bool sundayFirst = form.Settings.Lx600.SundayFirst;
  const calendarview::TShownMonth shown = calendarview::ShowMonthOf(
      {{y, m, d}, {today.year(), today.month(), today.day()}, sundayFirst, Shown.CellMarkerOffset, Calendar});
  ToolButton55->setEnabled(shown.DiaryYear);
  // 6.
  ShowMonthPicture(m);
  // 7 and 8. The weekday headers of both grids.
  for (size_t column = 0; column < 7; ++column) {
    SetText(MainGrid.Headers[column], shown.Headers[column]);
    SetText(SecondGrid.Headers[column], shown.Headers[column]);
  }
  // 9. The picker keeps the bare date.
  Shown.SpinnerMonth = static_cast<quint16>(m);
  Shown.SpinnerDay = static_cast<quint16>(d);
  {
    // RightButtonCal sets the picker with the time of day included; here it drops to midnight,
    // without signals.
    const QSignalBlocker quiet(DateTimePicker1);
    DateTimePicker1->setDateTime(QDateTime(date, QTime(0, 0)));
  }
  Shown.ChosenWeekday = shown.ChosenWeekday;
  // 10 and 11. The home's daylight-saving days in the shown year.
  worldclock::TLocationState& home = form.Locations;
  // For a DaylightType of 2 or more the rule is not asked, and the home gets the start and end of
  // a default TDaylightDays.
  const worldclock::TDaylightDays homeDays = form.Settings.Lx600.DaylightType < 2
                                                 ? worldclock::DaylightDaysOfRule(home.HomeDSTRule, y)
                                                 : worldclock::TDaylightDays{};
  home.HomeDSTStartDay = homeDays.Start;
  home.HomeDSTEndDay = homeDays.End;
  Shown.MonthFirstCell = shown.MonthFirstCell;
  // 12. The grid and the markers.
  Shown.MonthGrid = shown.MonthGrid;
  // The grid and the week numbers must both be in Shown before step 13, since NewCalDisplay and
  // PrefCalDisplay may paint from it straight away.
  Shown.WeekNumbers = shown.WeekNumbers;
  Shape9->move(shown.MainMarker.Left, shown.MainMarker.Top);
  PlaceSecondMarker(Shape46, shown.SecondMarker);
  // The today markers take the same place as the chosen-day markers, but only when ShowMonthOf
  // says so; otherwise they keep their earlier place and only their visibility is set.
  if (shown.TodayMarkersMove) {
    Shape10->move(shown.MainMarker.Left, shown.MainMarker.Top);
    PlaceSecondMarker(Shape44, shown.SecondMarker);
  }
  Shape10->setVisible(shown.TodayMarkersVisible);
  Shape44->setVisible(shown.TodayMarkersVisible);
  // 13.
  OldCalDisplay(Shown.MonthGrid, Shown.WeekNumbers);
  NewCalDisplay();
  // A one-shot request, raised by SunMonCheckBoxClick. Other date changes leave the preview as it
  // is.
  if (RefreshPreview) {
    PrefCalDisplay();
    RefreshPreview = false;
  }
  Shown.PrintMonthGrid = Shown.MonthGrid;
  // 14. The first showing keeps the panel start-up filled.
  const int viewMode = form.Settings.Lx2003.CalendarViewMode;
  if ((previousMonth != m || previousYear != y) && viewMode == 0) ShowMonthMoonPhases();
  // 15 to 19.
  ShowDateStatistics();
  ShowDateSunLine();
  if (form.EventsSortedByName)
    form.SortByNameButtonClick();
  else
    form.SortByDateButtonClick();
  ShowDateMoonAndTwilight();
  ShowDateModifierVariants();
  // 20.
  form.Startup.PreviousDate = platform::ToDateTimeValue(DateTimePicker1->dateTime());
  {
    const QSignalBlocker quiet(DateTimePicker3);
    DateTimePicker3->setDate(date);
  }
  // 21.
  if (viewMode == 3 || viewMode == 4) ShowDateDiary();
  // 22.
  DateTimePicker1->setDisplayFormat(QStringLiteral("dd MMMM yyyy"));
}

// Hands the date to DateTimePicker1 and runs the one common road, which writes it back to this
// picker in step 20. Both writes are quiet, so the two pickers do not set each other off.
void CalendarViewPart::DateTimePicker3Change() {
  {
    const QSignalBlocker quiet(DateTimePicker1);
    DateTimePicker1->setDate(DateTimePicker3->date());
  }
  DateTimePicker1Change();
  DateTimePicker3->setDisplayFormat(QStringLiteral("dd MMMM yyyy"));
}

void CalendarViewPart::ShowMonthPicture(int month) {
  TForm1& form = Form();
  // Only a different month loads a picture here; a new theme or latitude alone does not.
  if (month != form.Pictures.MonthPictureMonth) {
    const settings::TSettings& s = form.Settings;
    form.LoadMonthPicture(month, {s.Lx600.WallpaperTheme, form.Locations.HomeLatitude, s.Lx2005.UserMonthPicture,
                                  s.Lx2005.UserMonthPicturePath});
  }
  // Start-up loads the first picture before the page shows it.
  if (StarSignImage->Picture().cacheKey() != form.Views.StarSignImage.cacheKey())
    StarSignImage->SetPicture(form.Views.StarSignImage);
}

void CalendarViewPart::OldCalDisplay(const calendar::TMonthGrid& grid, const calendar::TWeekNumbers& weeks) {
  ShowGrid(MainGrid, grid, &weeks, Form().Settings.Lx600.SundayFirst);
}

namespace {

// The preview has no markers behind it: the chosen day (white) and today (navy) get the
// markers' colours as their own background, so that they stay readable on the white grid.
void ShowPreviewGrid(CalendarViewPart::TGridLabels& labels, const calendar::TMonthGrid& grid) {
  // The week start passed here has no effect: with no week numbers ShowGrid returns before it
  // looks at it.
  ShowGrid(labels, grid, nullptr, false);
  for (int cell = 1; cell <= 42; ++cell) {
    QLabel* label = labels.Cells[static_cast<size_t>(cell - 1)];
    const int colour = grid[cell].Colour;
    const bool marked = colour == calendarview::kCellWhite || colour == calendarview::kCellNavy;
    if (marked) {
      // The fill has to follow ShowGrid, which resets the background to white whenever the text
      // colour changes.
      QPalette palette = label->palette();
      palette.setColor(QPalette::Window, colour == calendarview::kCellWhite ? calendarview::kChosenDayFill
                                                                           : calendarview::kTodayFill);
      label->setPalette(palette);
    }
    // Switched off for unmarked cells as well, so that a cell marked in an earlier showing loses
    // its fill.
    label->setAutoFillBackground(marked);
  }
}

}  // namespace

// Notes that the second grid is out of date and paints it now only if its page is in view. Several
// date changes made while the page is hidden thus cost one painting.
void CalendarViewPart::NewCalDisplay() {
  SecondGridOwed = true;
  if (Form().PageInView(TForm1::kCompactPage)) CatchUpGrids(TForm1::kCompactPage);
}

void CalendarViewPart::JulCalDisplay(const calendar::TMonthGrid& grid, const calendar::TWeekNumbers& weeks) {
  const calendar::TWeekNumbers shownWeeks =
      calendarview::ChangeoverWeekRows(Calendar.Reform1752, JulianYear, JulianMonth, weeks);
  // Settles any owed painting first. Otherwise the flag would stay up, and a later catch-up would
  // paint the date's month over the old-style month shown here.
  CatchUpGrids(TForm1::kCompactPage);
  ShowGrid(SecondGrid, grid, &shownWeeks, Form().Settings.Lx600.SundayFirst);
}

void CalendarViewPart::PrefCalDisplay() {
  // The preview keeps the month of the display that refreshed it.
  PreviewGridWaiting = Shown.MonthGrid;
  if (Form().PageInView(TForm1::kPreferencesPage)) CatchUpGrids(TForm1::kPreferencesPage);
}

// Paints what is owed to the given page and clears the debt, so a second call paints nothing. The
// second grid reads Shown at the time of painting and so gets the latest month, while the preview
// paints the copy PrefCalDisplay put aside. The page test stands before the exchange, so a call
// for another page leaves the flag up.
void CalendarViewPart::CatchUpGrids(int page) {
  // The second grid shows the month the date's road last set; the week start changes only
  // with a road.
  if (page == TForm1::kCompactPage && std::exchange(SecondGridOwed, false))
    ShowGrid(SecondGrid, Shown.MonthGrid, &Shown.WeekNumbers, Form().Settings.Lx600.SundayFirst);
  if (page == TForm1::kPreferencesPage && PreviewGridWaiting) {
    ShowPreviewGrid(PreviewGrid, *PreviewGridWaiting);
    PreviewGridWaiting.reset();
  }
}

// The cell number runs from 0 to 41, as BuildCalendarPage passes it. The right button goes back to
// today wherever it is pressed; another button picks the day under it.
void CalendarViewPart::DayCellMouseDown(int cell, Qt::MouseButton button) {
  if (button == Qt::RightButton) {
    RightButtonCal();
    return;
  }
  const int day =
      calendarview::DayOfCell(cell, Shown.MonthFirstCell, Form().Settings.Lx600.SundayFirst,
                              calendar::DaysInMonthWithReform(Calendar, ChosenMonth, ChosenYear));
  // No day of the month lies under this cell, so the date stays.
  if (day == 0) return;
  {
    const QSignalBlocker quiet(DateTimePicker1);
    // LeftButtonCal reads the new date from this picker, so it must be set before the call.
    DateTimePicker1->setDateTime(QDateTime(QDate(ChosenYear, ChosenMonth, day), QTime(0, 0)));
  }
  LeftButtonCal();
}

void CalendarViewPart::WeekdayHeaderMouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  // The option's box follows; its click handler redraws the grids for the new week start.
  TForm1& form = Form();
  form.Settings.Lx600.SundayFirst = !form.Settings.Lx600.SundayFirst;
  // The box must show the new value before the handler runs, because the handler copies the box
  // back into the setting and would otherwise undo the switch.
  SunMonCheckBox->setChecked(form.Settings.Lx600.SundayFirst);
  SunMonCheckBoxClick();
  // Needed in the old-style mode, where RightButtonCal skips the date's road and the main grid
  // would keep the old week start.
  DateTimePicker1Change();
}

void CalendarViewPart::Shape5MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) RightButtonCal();
}

// Expects the chosen date in DateTimePicker1 and copies it to the other pickers first, because
// DateTimePicker3Change takes its date from DateTimePicker3. Either branch ends in the same road.
void CalendarViewPart::LeftButtonCal() {
  TForm1& form = Form();
  Shown.TodayShownByReset = false;
  for (QDateEdit* picker : {DateTimePicker3, form.OnThisDayPicker}) {
    const QSignalBlocker quiet(picker);
    picker->setDateTime(DateTimePicker1->dateTime());
  }
  if (form.PageControl1->ActivePageIndex() == TForm1::kCalendarPage)
    DateTimePicker1Change();
  else
    DateTimePicker3Change();
}

void CalendarViewPart::RightButtonCal() {
  TForm1& form = Form();
  // 1 and 2.
  Shown.TodayShownByReset = true;
  // The clock is read once, so that the chosen date, the spinners and the pickers agree even
  // around midnight.
  const QDateTime now = form.Services().clock.Now();
  const QDate today = now.date();
  // 3 to 8 leave the old-style view's month alone.
  if (!Calendar.JulianMode) {
    // 4.
    ChosenYear = today.year();
    ChosenMonth = today.month();
    ChosenDay = today.day();
    ShowTodayInSpinners(today.year(), today.month());
    // 5.
    for (QDateEdit* picker : {DateTimePicker1, DateTimePicker3, form.OnThisDayPicker}) {
      const QSignalBlocker quiet(picker);
      picker->setDateTime(now);
    }
    // 6.
    const bool diaryYear = today.year() >= 2000 && today.year() <= 2010;
    // Both ends of the range count: 2000 and 2010 enable the buttons, 2011 disables them. Step 5
    // of DateTimePicker1Change then sets ToolButton55 again from ShowMonthOf's result.
    ToolButton55->setEnabled(diaryYear);
    ToolButton58->setEnabled(diaryYear);
    // 7.
    if (form.PageControl1->ActivePageIndex() == TForm1::kCalendarPage)
      DateTimePicker1Change();
    else
      DateTimePicker3Change();
    // 8. The quotation takes the place of the statistics lines.
    if (form.Settings.Lx2003.ShowQuotes) form.ShowQuoteOnCalendar();
  }
  // 9.
  AllowWeekDiaryEditing();
}

// Controls that are null are passed over. UpDown12 needs its signals blocked, since setting a spin
// box to a new value reports a change.
void CalendarViewPart::ShowYearInSpinners(int year) {
  TForm1& form = Form();
  // The spinners follow the shown year; set here, their own steps do not run.
  if (UpDown7) UpDown7->SetPosition(year);
  if (UpDown5) UpDown5->SetPosition(year);
  if (Label195) Label195->setText(QString::number(year));
  if (form.UpDown12) {
    const QSignalBlocker quiet(form.UpDown12);
    form.UpDown12->setValue(year);
  }
}

void CalendarViewPart::ShowTodayInSpinners(int year, int month) {
  ShowYearInSpinners(year);
  if (UpDown10) UpDown10->SetPosition(month);
}

void CalendarViewPart::ShowDateDiary() { Form().DiaryDisplay(); }

void CalendarViewPart::AllowWeekDiaryEditing() { Form().ShowDiaryEditability(); }

void CalendarViewPart::Label75Click() { Form().PageControl1->SetActivePageIndex(TForm1::kMoonPage); }

// The setting is written first because the preview headers and the date's road read it.
// RefreshPreview must be up before RightButtonCal, whose road uses it; in the old-style mode that
// road does not run and the request waits for the next DateTimePicker1Change. Outside that mode
// the shown date also goes back to today.
void CalendarViewPart::SunMonCheckBoxClick() {
  TForm1& form = Form();
  form.Settings.Lx600.SundayFirst = SunMonCheckBox->isChecked();
  CalcMiniCalendar();
  ShowPreviewHeaders();
  RefreshPreview = true;
  RightButtonCal();
}

// Works the other way round from SunMonCheckBoxClick: the setting goes into the box, quietly, so
// the date stays and no grid is repainted.
void CalendarViewPart::ShowWeekStartOption() {
  {
    const QSignalBlocker quiet(SunMonCheckBox);
    SunMonCheckBox->setChecked(Form().Settings.Lx600.SundayFirst);
  }
  ShowPreviewHeaders();
}

void CalendarViewPart::ShowPreviewHeaders() {
  const bool sundayFirst = Form().Settings.Lx600.SundayFirst;
  for (int column = 0; column < 7; ++column)
    SetText(PreviewGrid.Headers[static_cast<size_t>(column)], calendarview::WeekdayHeader(sundayFirst, column));
}
