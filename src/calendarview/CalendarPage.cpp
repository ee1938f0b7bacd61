// The Calendar page: the month picture, the month grid with its markers, the link to the Moon
// tab and the side panel's mode buttons.
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include "calendarview/CalendarViewPart.h"
#include "calendarview/GridLabels.h"
#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/MouseHook.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"

namespace {

// Main grid: Label21 ... Label244 row by row, the week labels Label245 ... Label250, the
// headers Label81, Label251 ... Label256.
constexpr calendarview::TGridNames kMainGridNames{
    {21,  84,  101, 104, 200, 201, 202, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223,
     224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 243, 244},
    {81, 251, 252, 253, 254, 255, 256},
    {245, 246, 247, 248, 249, 250}};
// Headers at (297, 97), cells of 32 x 19 below them: the markers' positions.
constexpr calendarview::TGridPlacement kMainGridPlace{{297, 97}, {32, 19}, 263};


}  // namespace

void CalendarViewPart::BuildCalendarPage() {
  using shell::NewControl;
  TForm1& form = Form();
  QWidget* page = form.CalendarTabSheet;
  DateTimePicker1 = NewControl<QDateEdit>(page, "DateTimePicker1", QRect(8, 8, 180, 24));
  // The date road runs on the user's changes only; code that sets a picker calls it itself.
  QObject::connect(DateTimePicker1, &QDateEdit::editingFinished, &form,
                   [&form] { form.RunGuarded([&form] { form.DateTimePicker1Change(); }); });

  StarSignImage = NewControl<widgets::TPictureBox>(page, "StarSignImage", QRect(8, 97, 180, 135));
  StarSignImage->SetStretch(true);

  // Behind the grid, lowest first: its white frame, the chosen-day marker, the today marker.
  Shape5 = calendarview::MakeShape(page, "Shape5", Qt::white, QColor(0xC0, 0xC0, 0xC0), QRect(261, 95, 264, 136));
  Shape9 = calendarview::MakeChosenDayMarker(page, "Shape9", kMainGridPlace.cell);
  Shape10 = calendarview::MakeTodayMarker(page, "Shape10", kMainGridPlace.cell);
  MainGrid = calendarview::MakeGridLabels(page, kMainGridPlace, kMainGridNames);
  for (int cell = 0; cell < 42; ++cell)
    widgets::OnMouseDown(MainGrid.Cells[static_cast<size_t>(cell)], [&form, cell](Qt::MouseButton button) {
      form.RunGuarded([&] { form.DayCellMouseDown(cell, button); });
    });
  for (QLabel* header : MainGrid.Headers)
    widgets::OnMouseDown(header, [&form](Qt::MouseButton button) {
      form.RunGuarded([&] { form.WeekdayHeaderMouseDown(button); });
    });
  widgets::OnMouseDown(Shape5, [&form](Qt::MouseButton button) {
    form.RunGuarded([&] { form.Shape5MouseDown(button); });
  });

  Label75 = NewControl<QLabel>(page, "Label75", QRect(297, 236, 160, 16));
  Label75->setText(QStringLiteral("Moon Phases \u00BB"));
  Label75->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label75->setCursor(Qt::PointingHandCursor);
  widgets::OnClick(Label75, [&form] { form.RunGuarded([&] { form.Label75Click(); }); });

  // The side panel's modes: moon phases, mini calendars, the diary's day and week pages.
  struct ModeButton {
    QToolButton* CalendarViewPart::*button;
    const char* name;
    const char* caption;
    void (CalendarViewPart::*click)();
  };
  const ModeButton modes[] = {
      {&CalendarViewPart::ToolButton56, "ToolButton56", "Moon", &CalendarViewPart::ToolButton56Click},
      {&CalendarViewPart::ToolButton57, "ToolButton57", "Months", &CalendarViewPart::ToolButton57Click},
      {&CalendarViewPart::ToolButton55, "ToolButton55", "Day", &CalendarViewPart::ToolButton55Click},
      {&CalendarViewPart::ToolButton58, "ToolButton58", "Week", &CalendarViewPart::ToolButton58Click},
  };
  int left = 8;
  for (const ModeButton& mode : modes) {
    QToolButton* button = NewControl<QToolButton>(page, mode.name, QRect(left, 236, 56, 22));
    button->setText(QString::fromLatin1(mode.caption));
    button->setCheckable(true);
    button->setAutoExclusive(true);
    QObject::connect(button, &QToolButton::clicked, &form,
                     [&form, click = mode.click] { form.RunGuarded([&] { (form.*click)(); }); });
    this->*mode.button = button;
    left += 60;
  }

  // The sun and moon lines share the page with the grid: three rows above it, four below the
  // month picture, and the Moon's picture in the corner under the grid.
  int row = 0;
  for (QLabel* line : {form.Label448, form.Label446, form.Label493}) line->setGeometry(8, 36 + 17 * row++, 560, 16);
  row = 0;
  for (QLabel* line : {form.Label487, form.Label492, form.Label490, form.Label517})
    line->setGeometry(8, 262 + 17 * row++, 452, 16);
  form.Image1->move(465, 231);
}
