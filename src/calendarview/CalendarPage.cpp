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

// The Moon's picture in the strip right of the grid's frame (the date steppers stand between
// the month picture and the grid).
constexpr QRect kMoonPicture{530, 100, 40, 40};
// Today's five sky lines above the grid (which begins at 95).
constexpr int kSkyBandTop = 34, kSkyBandPitch = 12;
// The shown date's sun and moon lines, left of the side panel (which begins at 285).
constexpr int kDateLinesLeft = 8, kDateLinesWidth = 272;

QFont SmallerFont(QFont font) {
  font.setPointSizeF(font.pointSizeF() * 0.85);
  return font;
}


}  // namespace

void CalendarViewPart::BuildCalendarPage() {
  using shell::NewControl;
  TForm1& form = Form();
  QWidget* page = form.CalendarTabSheet;
  DateTimePicker1 = NewControl<QDateEdit>(page, "DateTimePicker1", QRect(8, 8, 180, 24));
  // The date road runs on the user's changes only; code that sets a picker calls it itself.
  QObject::connect(DateTimePicker1, &QDateEdit::editingFinished, &form,
                   [&form] { form.RunGuarded([&form] { form.DateTimePicker1Change(); }); });

  StarSignImage = NewControl<widgets::TPictureBox>(page, "StarSignImage", QRect(QPoint(8, 97), shell::kMonthPictureBox));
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

  // The Moon's picture stands right of the grid, its lit part and the link to the Moon page
  // under it in a smaller font to fit the strip.
  form.Image1->setGeometry(kMoonPicture);
  form.Image1->setScaledContents(true);
  form.Label517->setGeometry(kMoonPicture.left() - 2, kMoonPicture.bottom() + 3, kMoonPicture.width() + 4, 14);
  form.Label517->setAlignment(Qt::AlignCenter);
  Label75 = NewControl<QLabel>(page, "Label75", QRect(kMoonPicture.left() - 2, kMoonPicture.bottom() + 19,
                                                      kMoonPicture.width() + 4, 16));
  Label75->setText(QStringLiteral("Phases \u00BB"));
  QFont small = Label75->font();
  small.setPointSizeF(small.pointSizeF() * 0.75);
  Label75->setFont(small);
  form.Label517->setFont(small);
  Label75->setToolTip(QStringLiteral("The Moon page"));
  Label75->setAlignment(Qt::AlignCenter);
  Label75->setCursor(Qt::PointingHandCursor);
  widgets::OnClick(Label75, [&form] { form.RunGuarded([&form] { form.Label75Click(); }); });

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

  // Today's sky lines fill the band above the grid in a smaller print; the shown date's sun
  // line goes under the mode buttons, left of the side panel, with room for a second line.
  int row = 0;
  for (QLabel* line : {form.Label448, form.Label446, form.Label493, form.Label492, form.Label490}) {
    line->setFont(SmallerFont(line->font()));
    line->setGeometry(8, kSkyBandTop + kSkyBandPitch * row++, 560, kSkyBandPitch);
  }
  form.Label487->setFont(SmallerFont(form.Label487->font()));
  form.Label487->setGeometry(kDateLinesLeft, 262, kDateLinesWidth, 30);
  form.Label487->setWordWrap(true);
  form.Label487->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}
