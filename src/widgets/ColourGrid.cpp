/*
 * Draws a grid of colour cells and lets a left click choose one. Painting and hit testing both
 * take their geometry from CellRect, so a click lands on the cell that is seen there. The choice
 * is kept as an index in foreground_, which SetForegroundIndex changes before it asks for a
 * repaint.
 */
#include "widgets/ColourGrid.h"

#include <QMouseEvent>
#include <QPainter>

namespace widgets {

TColorGrid::TColorGrid(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

const std::array<QColor, TColorGrid::kColourCount>& TColorGrid::Colours() {
  static const std::array<QColor, kColourCount> colours = {
      QColor(0, 0, 0),       QColor(128, 0, 0),   QColor(0, 128, 0),   QColor(128, 128, 0),
      QColor(0, 0, 128),     QColor(128, 0, 128), QColor(0, 128, 128), QColor(128, 128, 128),
      QColor(192, 192, 192), QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(255, 255, 0),
      QColor(0, 0, 255),     QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 255)};
  return colours;
}

void TColorGrid::SetForegroundIndex(int index) {
  // Keeps foreground_ a valid index, which ForegroundColor relies on when it reads the array.
  if (index < 0 || index >= kColourCount) return;
  foreground_ = index;
  update();
}

QRect TColorGrid::CellRect(int index) const {
  const int rows = kColourCount / kColumns;
  // Whole-pixel cells: a width of 75 gives 18 each, and the last 3 pixels belong to no cell.
  const int w = width() / kColumns, h = height() / rows;
  return QRect((index % kColumns) * w, (index / kColumns) * h, w, h);
}

int TColorGrid::CellAt(const QPoint& point) const {
  for (int i = 0; i < kColourCount; ++i)
    if (CellRect(i).contains(point)) return i;
  return -1;
}

void TColorGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int i = 0; i < kColourCount; ++i) {
    const QRect cell = CellRect(i).adjusted(1, 1, -1, -1);
    painter.fillRect(cell, Colours()[std::size_t(i)]);
    painter.setPen(QColor(128, 128, 128));
    // A one-pixel pen draws a rectangle's right and bottom edges one pixel beyond its size, hence
    // the smaller rectangle.
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
  }
  // The chosen cell: a frame that shows on dark and light colours alike.
  const QRect chosen = CellRect(foreground_).adjusted(1, 1, -2, -2);
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(chosen);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(chosen.adjusted(1, 1, -1, -1));
}

void TColorGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int cell = CellAt(event->position().toPoint());
  if (cell < 0) return;
  // The index is set before OnChange runs, so the callback reads the new colour; clicking the
  // chosen cell again reports too.
  SetForegroundIndex(cell);
  if (OnChange) OnChange();
}

}  // namespace widgets
