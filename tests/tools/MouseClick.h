#pragma once
// A mouse click (press and release) delivered to a widget as the window system would.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace toolstest {

inline void MouseClick(QWidget* widget, Qt::MouseButton button, QPoint at) {
  const QPointF global = widget->mapToGlobal(QPointF(at));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, button, button, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

}  // namespace toolstest
