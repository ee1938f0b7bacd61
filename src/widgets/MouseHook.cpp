/*
 * Turns mouse events into handler calls through event filters that are children of the control, so
 * Qt deletes them with it. MouseFilter ends presses and releases there, while MouseWatcher passes
 * them on; each function makes one of the two and leaves the other handler empty. Qt runs the
 * filter installed last first, so a MouseFilter added after a MouseWatcher keeps presses from it.
 */
#include "widgets/MouseHook.h"

#include <QEvent>
#include <QMouseEvent>

namespace widgets {
namespace {

class MouseFilter final : public QObject {
 public:
  MouseFilter(QWidget* control, std::function<void(Qt::MouseButton)> down, std::function<void()> click)
      : QObject(control), down_(std::move(down)), click_(std::move(click)) {
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The control takes the press itself: it does not pass on to the control below.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // A double click arrives as press, release, double-click, release; taking the third as a
      // press makes it two clicks.
      if (mouse->button() == Qt::LeftButton) pressed_ = true;
      if (down_) down_(mouse->button());
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // Qt keeps sending mouse events to the control where the button went down, so a release can
      // come from outside it: at x = 120 on a control 100 wide, no click.
      const bool inside = static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
      if (mouse->button() == Qt::LeftButton && pressed_ && inside && click_) click_();
      if (mouse->button() == Qt::LeftButton) pressed_ = false;
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(Qt::MouseButton)> down_;
  std::function<void()> click_;
  bool pressed_ = false;
};

// Sees presses and moves without taking them from the control.
class MouseWatcher final : public QObject {
 public:
  MouseWatcher(QWidget* control, std::function<void(Qt::MouseButton)> down, std::function<void()> move)
      : QObject(control), down_(std::move(down)), move_(std::move(move)) {
    // Without tracking, Qt reports moves only while a button is held.
    if (move_) control->setMouseTracking(true);
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (down_ && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
      down_(static_cast<QMouseEvent*>(event)->button());
    if (move_ && event->type() == QEvent::MouseMove) move_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(Qt::MouseButton)> down_;
  std::function<void()> move_;
};

}  // namespace

void WatchMouseDown(QWidget* control, std::function<void(Qt::MouseButton)> handler) {
  new MouseWatcher(control, std::move(handler), {});
}

void OnMouseMove(QWidget* control, std::function<void()> handler) { new MouseWatcher(control, {}, std::move(handler)); }

void OnMouseDown(QWidget* control, std::function<void(Qt::MouseButton)> handler) {
  new MouseFilter(control, std::move(handler), {});
}

void OnClick(QWidget* control, std::function<void()> handler) { new MouseFilter(control, {}, std::move(handler)); }

}  // namespace widgets
