// Presses and clicks on controls without mouse signals of their own.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <vector>

#include "widgets/MouseHook.h"

namespace {

// A parent that records the presses that reach it.
class Recorder : public QWidget {
 public:
  int presses = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++presses; }
};

void Send(QWidget* control, QEvent::Type type, Qt::MouseButton button, QPointF at = {4, 4}) {
  // Qt reports the buttons still down after the event, so releasing the only one held leaves none.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, at, control->mapToGlobal(at), button, held, Qt::NoModifier);
  // Delivery is immediate, so a test can check right after Send; a mouse press the control ignores
  // goes on to its parent, which is how Recorder would see it.
  QApplication::sendEvent(control, &event);
}

TEST(MouseHook, PressesReachTheHandlerAndStopThere) {
  Recorder parent;
  auto* label = new QLabel(QStringLiteral("12"), &parent);
  label->setGeometry(0, 0, 30, 20);
  std::vector<Qt::MouseButton> buttons;
  widgets::OnMouseDown(label, [&](Qt::MouseButton button) { buttons.push_back(button); });
  Send(label, QEvent::MouseButtonPress, Qt::RightButton);
  Send(label, QEvent::MouseButtonPress, Qt::MiddleButton);
  EXPECT_EQ(buttons, (std::vector<Qt::MouseButton>{Qt::RightButton, Qt::MiddleButton}));
  // QLabel by itself ignores presses, so both would have been counted here if the hook had not
  // stopped them.
  EXPECT_EQ(parent.presses, 0);
}

TEST(MouseHook, AClickIsALeftPressAndReleaseOverTheControl) {
  QLabel label(QStringLiteral("Moon"));
  label.setGeometry(0, 0, 60, 20);
  int clicks = 0;
  widgets::OnClick(&label, [&] { ++clicks; });
  Send(&label, QEvent::MouseButtonPress, Qt::LeftButton);
  Send(&label, QEvent::MouseButtonRelease, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  // Released away from the control, or with another button: no click.
  Send(&label, QEvent::MouseButtonPress, Qt::LeftButton);
  // x = 200 lies outside the 60-pixel width, so this release ends the press without a click.
  Send(&label, QEvent::MouseButtonRelease, Qt::LeftButton, {200, 4});
  Send(&label, QEvent::MouseButtonPress, Qt::RightButton);
  Send(&label, QEvent::MouseButtonRelease, Qt::RightButton);
  // The last left press was already ended by the release at 200, so this one must find nothing to
  // complete.
  Send(&label, QEvent::MouseButtonRelease, Qt::LeftButton);  // no press before it
  EXPECT_EQ(clicks, 1);
}

}  // namespace
