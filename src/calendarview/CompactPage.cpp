// The compact page's month grid: the second grid on Panel8, with its markers.
#include <QDateEdit>
#include <QFrame>
#include <QLabel>

#include "calendarview/CalendarViewPart.h"
#include "calendarview/GridLabels.h"
#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/MouseHook.h"
#include "widgets/TabSheets.h"

namespace {

// The cell of row r, column c is Label 376 + 7(c - 1) + r: the numbers run down the columns.
constexpr calendarview::TGridNames SecondGridNames() {
  calendarview::TGridNames names{};
  for (int cell = 0; cell < 42; ++cell) names.cells[static_cast<size_t>(cell)] = 376 + 7 * (cell % 7) + cell / 7 + 1;
  names.headers = {375, 383, 390, 397, 404, 411, 418};
  names.weeks = {426, 427, 428, 429, 430, 431};
  return names;
}
// Inside Panel8: headers at (2, 2), cells of 30 x 20: the markers' positions.
constexpr calendarview::TGridPlacement kSecondGridPlace{{2, 2}, {30, 20}, 214};


}  // namespace

void CalendarViewPart::BuildCompactPage() {
  using shell::NewControl;
  TForm1& form = Form();
  QWidget* page = form.LXOriginalTabSheet;
  // Under the picker the product line and the date line (the shell's), then the grid.
  DateTimePicker3 = NewControl<QDateEdit>(page, "DateTimePicker3", QRect(8, 8, 180, 24));

  Panel8 = calendarview::MakeShape(page, "Panel8", Qt::white, QColor(0xC0, 0xC0, 0xC0), QRect(8, 100, 244, 144));
  Shape46 = calendarview::MakeChosenDayMarker(Panel8, "Shape46", kSecondGridPlace.cell);
  Shape44 = calendarview::MakeTodayMarker(Panel8, "Shape44", kSecondGridPlace.cell);
  widgets::OnMouseDown(Panel8, [&form](Qt::MouseButton button) {
    form.RunGuarded([&] { form.Panel8MouseDown(button); });
  });
  static constexpr calendarview::TGridNames kNames = SecondGridNames();
  SecondGrid = calendarview::MakeGridLabels(Panel8, kSecondGridPlace, kNames);
  // While the old-style view is off its cells and headers act as the main grid's.
  for (int cell = 0; cell < 42; ++cell)
    widgets::OnMouseDown(SecondGrid.Cells[static_cast<size_t>(cell)], [&form, cell](Qt::MouseButton button) {
      form.RunGuarded([&] { form.SecondGridCellMouseDown(cell + 1, button); });
    });
  for (QLabel* header : SecondGrid.Headers)
    widgets::OnMouseDown(header, [&form](Qt::MouseButton button) {
      form.RunGuarded([&] { form.SecondGridHeaderMouseDown(button); });
    });
}
