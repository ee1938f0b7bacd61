/*
 * An event filter owned by the widget runs the handler ahead of the widget's own handling and then
 * lets the press go on.
 */
#include "widgets/MousePress.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace widgets {
namespace {

class MousePressFilter final : public QObject {
 public:
  MousePressFilter(QWidget* widget, std::function<void()> handler) : QObject(widget), handler_(std::move(handler)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The handler must not be empty: calling an empty std::function throws.
    if (event->type() == QEvent::MouseButtonPress) handler_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> handler_;
};

}  // namespace

void OnMousePress(QWidget* widget, std::function<void()> handler) { new MousePressFilter(widget, std::move(handler)); }

}  // namespace widgets
