/*
 * Builds the widgets of a month grid: numbered labels for headers, day cells and week numbers, and
 * the filled boxes used as frame and day markers. MakeGridLabels derives each position from one
 * origin and one cell size, and returns the labels by column, cell and row. The two marker
 * functions differ only in the colours they hand to MakeShape.
 */
#include "calendarview/GridLabels.h"

#include <QFrame>
#include <QLabel>

#include "widgets/NamedControl.h"

namespace calendarview {
namespace {

QLabel* GridLabel(QWidget* parent, int number, const QRect& place) {
  const QByteArray name = "Label" + QByteArray::number(number);
  // The name's bytes belong to the local array, which therefore has to outlive this call.
  auto* label = widgets::NewControl<QLabel>(parent, name.constData(), place);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

QFrame* MakeShape(QWidget* parent, const char* name, const QColor& fill, const QColor& border, const QRect& place) {
  auto* shape = widgets::NewControl<QFrame>(parent, name, place);
  shape->setFrameShape(QFrame::Box);
  QPalette palette = shape->palette();
  // Window is the fill and WindowText the colour a plain box frame is drawn in; the fill shows
  // only because autoFillBackground is turned on below.
  palette.setColor(QPalette::Window, fill);
  palette.setColor(QPalette::WindowText, border);
  shape->setPalette(palette);
  shape->setAutoFillBackground(true);
  return shape;
}

// The marker starts at the parent's top left corner, so the caller has to move it onto a day.
QFrame* MakeChosenDayMarker(QWidget* parent, const char* name, QSize cell) {
  return MakeShape(parent, name, kChosenDayFill, QColor(0x10, 0x30, 0x80), QRect(QPoint(0, 0), cell));
}

QFrame* MakeTodayMarker(QWidget* parent, const char* name, QSize cell) {
  return MakeShape(parent, name, kTodayFill, QColor(0x80, 0x00, 0x00), QRect(QPoint(0, 0), cell));
}

CalendarViewPart::TGridLabels MakeGridLabels(QWidget* parent, const TGridPlacement& place, const TGridNames& names) {
  CalendarViewPart::TGridLabels labels;
  const int w = place.cell.width(), h = place.cell.height();
  for (int column = 0; column < 7; ++column) {
    QLabel* header = GridLabel(parent, names.headers[static_cast<size_t>(column)],
                               QRect(place.origin + QPoint(column * w, 0), place.cell));
    // Black whatever the frame's border colour is.
    QPalette palette = header->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    header->setPalette(palette);
    labels.Headers[static_cast<size_t>(column)] = header;
  }
  for (int cell = 0; cell < 42; ++cell) {
    // Row 0 belongs to the headers, hence the + 1: cell 9 lands in column 2, two cell heights
    // below the origin.
    const QPoint at = place.origin + QPoint((cell % 7) * w, (cell / 7 + 1) * h);
    labels.Cells[static_cast<size_t>(cell)] =
        GridLabel(parent, names.cells[static_cast<size_t>(cell)], QRect(at, place.cell));
  }
  for (int row = 0; row < 6; ++row) {
    const int number = names.weeks[static_cast<size_t>(row)];
    // A row numbered 0 gets no label, and its slot is not written here.
    if (number == 0) continue;
    labels.Weeks[static_cast<size_t>(row)] =
        GridLabel(parent, number, QRect(QPoint(place.weekLeft, place.origin.y() + (row + 1) * h), place.cell));
  }
  return labels;
}

}  // namespace calendarview
