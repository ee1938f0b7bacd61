// The old-style view of the compact page: its switch, its month display, the second grid's
// clicks while it is on, its arrows and the change of calendar reform.
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include "calendar/MonthGrid.h"
#include "calendartexts/LocaleTexts.h"
#include "calendarview/CalendarViewPart.h"
#include "calendarview/DateSteps.h"
#include "calendarview/LabelUpdates.h"
#include "calendarview/OldStyleView.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

namespace {

using calendarview::SetFontColour;

}  // namespace

void CalendarViewPart::ShowOldStyleMonth(int month, int year) {
  calendar::TMonthGrid grid;
  calendar::TWeekNumbers weeks;
  (void)calendar::BuildMonthGrid(Form().Settings.Lx600.SundayFirst, Calendar.Reform1752, month, year, grid, weeks);
  JulCalDisplay(grid, weeks);
  JulLabel->setText(calendar::LongMonthName(month));
  JulYearEdit2->setText(QString::number(year));
  JulianGrid = grid;
}

void CalendarViewPart::ShowOldStyleLines() {
  TForm1& form = Form();
  ShowOldStyleSkyLines(true);
  form.Label446->setText(calendarview::ChangeoverCaption(Calendar.Reform1752));
  form.Label448->setText(calendarview::OldStyleHint());
}

void CalendarViewPart::PlaceSecondMarker(QFrame* marker, const calendarview::TMarkerPlace& place) {
  const int cell = SecondGrid.Cells[0] ? SecondGrid.Cells[0]->height() : marker->height();
  marker->move(place.Left, place.Top + (cell - marker->height()) / 2);
}

void CalendarViewPart::ToolButton9Click() {
  if (ToolButton9->isChecked()) {
    SpeedButton31->setEnabled(false);
    SpeedButton30->setEnabled(false);
    Calendar.JulianMode = true;
    DateTimePicker3->hide();
    Panel33->show();
    Panel34->show();
    ShowOldStyleMonth(JulianMonth, JulianYear);
    JulYearEdit2->show();
    // Over the product line, which the page made after them; the date line and its band
    // make way for the view's caption.
    Panel33->raise();
    Panel34->raise();
    JulYearEdit2->raise();
    for (QWidget* dateLine : {static_cast<QWidget*>(Form().Shape45), static_cast<QWidget*>(Form().Label447)})
      if (dateLine) dateLine->hide();
    Shape44->hide();
    Shape46->move(Shape46->x(), calendarview::kParkedMarkerTop);
    ShowOldStyleLines();
    return;
  }
  HideOldStyleControls();
  // Back to today, both grids in the new-style display.
  RightButtonCal();
}

void CalendarViewPart::HideOldStyleControls() {
  Calendar.JulianMode = false;
  {
    const QSignalBlocker quiet(ToolButton9);
    ToolButton9->setChecked(false);
  }
  Panel33->hide();
  Panel34->hide();
  JulYearEdit2->hide();
  for (QWidget* dateLine : {static_cast<QWidget*>(Form().Shape45), static_cast<QWidget*>(Form().Label447)})
    if (dateLine) dateLine->show();
  DateTimePicker3->show();
  SpeedButton31->setEnabled(true);
  SpeedButton30->setEnabled(true);
  // The Sun and Moon lines are the live ones again, in their own colour.
  ShowOldStyleSkyLines(false);
}

void CalendarViewPart::ClearJulianCalendar() {
  // Built before the pages: start-up's first page show may come early.
  if (!ToolButton9) {
    Calendar.JulianMode = false;
    return;
  }
  HideOldStyleControls();
}

void CalendarViewPart::CheckBox22Click() {
  Calendar.Reform1752 = CheckBox22->isChecked();
  // Kept with the settings that Apply writes.
  Form().Settings.Ve2004.Reform1752 = Calendar.Reform1752;
  // Nothing is redrawn: the view shows the new change's month at its next display.
  const calendarview::TOldStyleMonth changeover = calendarview::ChangeoverMonth(Calendar.Reform1752);
  JulianMonth = changeover.Month;
  JulianYear = changeover.Year;
}

void CalendarViewPart::ShowChangeoverMonth() {
  const calendarview::TOldStyleMonth changeover = calendarview::ChangeoverMonth(Calendar.Reform1752);
  JulianMonth = changeover.Month;
  JulianYear = changeover.Year;
  RootJulianCal(JulianMonth, JulianYear);
}

void CalendarViewPart::ShowOldStyleSkyLines(bool on) {
  TForm1& form = Form();
  QLabel* const lines[] = {form.Label446, form.Label448};
  if (!form.Label446 || !form.Label448 || on == (form.Label446->parentWidget() == Panel34)) return;
  if (on) {
    // The view's caption and hint take the two lines onto its own panel; the caption is white
    // on a dark band.
    SkyLineHome = {form.Label446->geometry(), form.Label448->geometry(), form.Label446->palette(),
                   form.Label446->autoFillBackground(), form.Label448->wordWrap(), form.Label448->alignment(),
                   form.Label446->font()};
    for (QLabel* line : lines) line->setParent(Panel34);
    form.Label446->setGeometry(kOldStyleCaptionPlace);
    form.Label448->setGeometry(kOldStyleHintPlace);
    // The Sun line of a marked day takes two lines of the narrow page.
    form.Label448->setWordWrap(true);
    form.Label448->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette caption = form.Label446->palette();
    caption.setColor(QPalette::WindowText, Qt::white);
    caption.setColor(QPalette::Window, calendarview::kOldStyleCaptionBand);
    form.Label446->setPalette(caption);
    form.Label446->setAutoFillBackground(true);
    // The longer caption fits the narrow page in a slightly smaller font.
    QFont small = form.Label446->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    form.Label446->setFont(small);
  } else {
    for (QLabel* line : lines) line->setParent(form.CalendarTabSheet);
    form.Label446->setGeometry(SkyLineHome.Label446);
    form.Label448->setGeometry(SkyLineHome.Label448);
    form.Label446->setPalette(SkyLineHome.Label446Palette);
    form.Label446->setAutoFillBackground(SkyLineHome.Label446Filled);
    form.Label446->setFont(SkyLineHome.Label446Font);
    form.Label448->setWordWrap(SkyLineHome.Label448Wrapped);
    form.Label448->setAlignment(SkyLineHome.Label448Alignment);
  }
  for (QLabel* line : lines) line->show();
}

void CalendarViewPart::RootJulianCal(int month, int year) {
  const bool sundayFirst = Form().Settings.Lx600.SundayFirst;
  for (size_t column = 0; column < 7; ++column)
    SecondGrid.Headers[column]->setText(calendarview::WeekdayHeader(sundayFirst, static_cast<int>(column)));
  ShowOldStyleMonth(month, year);
  Shape46->move(Shape46->x(), calendarview::kParkedMarkerTop);
  ShowOldStyleLines();
}

void CalendarViewPart::CleanJulCalendar(int cell) {
  if (cell < 1 || cell > 42 || JulianGrid[cell].Colour == calendar::kCellSilver) return;
  CatchUpGrids(TForm1::kCompactPage);
  SetFontColour(SecondGrid.Cells[static_cast<size_t>(cell - 1)],
                calendarview::WeekdayColourOfColumn((cell - 1) % 7 + 1, Form().Settings.Lx600.SundayFirst));
}

void CalendarViewPart::SecondGridCellMouseDown(int cell, Qt::MouseButton button) {
  if (!Calendar.JulianMode) {
    DayCellMouseDown(cell - 1, button);
    return;
  }
  if (button == Qt::RightButton) {
    ShowChangeoverMonth();
    return;
  }
  bool number = false;
  const int day = QString::fromStdString(JulianGrid[cell].Text).toInt(&number);
  if (!number || JulianGrid[cell].Colour == calendar::kCellSilver) return;
  const calendarview::TMarkerPlace place = calendarview::OldStyleMarker(cell);
  PlaceSecondMarker(Shape46, place);
  CleanJulCalendar(JulianCell);
  SetFontColour(SecondGrid.Cells[static_cast<size_t>(cell - 1)], calendarview::kCellWhite);
  JulianCell = cell;
  // The day comes from the cell, so the changeover month gives the true day numbers.
  Form().JulianSunAstronomy(day);
}

void CalendarViewPart::SecondGridHeaderMouseDown(Qt::MouseButton button) {
  if (!Calendar.JulianMode) {
    WeekdayHeaderMouseDown(button);
    return;
  }
  TForm1& form = Form();
  form.Settings.Lx600.SundayFirst = !form.Settings.Lx600.SundayFirst;
  {
    // Its handler runs once, here.
    const QSignalBlocker quiet(SunMonCheckBox);
    SunMonCheckBox->setChecked(form.Settings.Lx600.SundayFirst);
  }
  SunMonCheckBoxClick();
  RootJulianCal(JulianMonth, JulianYear);
}

void CalendarViewPart::StepOldStyle(calendarview::OldStyleArrow arrow) {
  Shape46->move(Shape46->x(), calendarview::kParkedMarkerTop);
  const calendarview::TOldStyleMonth next = calendarview::StepOldStyleMonth({JulianMonth, JulianYear}, arrow);
  JulianMonth = next.Month;
  JulianYear = next.Year;
  ShowOldStyleMonth(JulianMonth, JulianYear);
}

void CalendarViewPart::SpeedButton32Click() {
  if (Calendar.JulianMode)
    StepOldStyle(calendarview::OldStyleArrow::MonthForward);
  else
    SpeedButton13Click();
}

void CalendarViewPart::SpeedButton29Click() {
  if (Calendar.JulianMode)
    StepOldStyle(calendarview::OldStyleArrow::MonthBack);
  else
    SpeedButton2Click();
}

void CalendarViewPart::SpeedButton33Click() {
  if (Calendar.JulianMode)
    StepOldStyle(calendarview::OldStyleArrow::YearForward);
  else
    StepShownDate(calendarview::DateControl::NextYear);
}

void CalendarViewPart::SpeedButton23Click() {
  if (Calendar.JulianMode)
    StepOldStyle(calendarview::OldStyleArrow::YearBack);
  else
    StepShownDate(calendarview::DateControl::PreviousYear);
}

void CalendarViewPart::JulYearEdit2Exit() {
  if (!Calendar.JulianMode) return;
  const calendarview::TOldStyleMonth typed =
      calendarview::TypedOldStyleYear({JulianMonth, JulianYear}, JulYearEdit2->text());
  if (typed == calendarview::TOldStyleMonth{JulianMonth, JulianYear}) {
    // Not a year (or the same one): the box shows the month's year again.
    JulYearEdit2->setText(QString::number(JulianYear));
    return;
  }
  Shape46->move(Shape46->x(), calendarview::kParkedMarkerTop);
  JulianYear = typed.Year;
  ShowOldStyleMonth(JulianMonth, JulianYear);
}

void CalendarViewPart::Panel8MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  if (Calendar.JulianMode) {
    ShowChangeoverMonth();
    return;
  }
  const QDateTime now = Form().Services().clock.Now();
  {
    const QSignalBlocker quiet(DateTimePicker1);
    DateTimePicker1->setDateTime(now);
  }
  DateTimePicker1Change();
  {
    const QSignalBlocker quiet(DateTimePicker3);
    DateTimePicker3->setDate(now.date());
  }
  DateTimePicker3Change();
}
