/*
 * Paints one image and hands presses and moves first to the owner's callbacks, where set, then to
 * QWidget, whose default lets a press go on to the parent.
 */
#include "widgets/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace widgets {

// Without tracking, moves would arrive only while a button is held.
TPictureBox::TPictureBox(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void TPictureBox::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void TPictureBox::SetStretch(bool on) {
  stretch_ = on;
  update();
}

void TPictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_.isNull()) return;
  if (stretch_) painter.drawImage(rect(), picture_);
  else painter.drawImage(0, 0, picture_);
}

void TPictureBox::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown) OnMouseDown(event->position().toPoint(), event->button(), event->buttons());
  QWidget::mousePressEvent(event);
}

void TPictureBox::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) OnMouseMove(event->position().toPoint(), event->buttons());
  QWidget::mouseMoveEvent(event);
}

}  // namespace widgets
