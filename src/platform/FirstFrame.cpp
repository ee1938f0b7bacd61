#include "platform/FirstFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace platform {

namespace {

// Watches a window for its first exposure. It lets the toolkit handle the event (which
// draws the window) and only then, at the loop's next turn, runs the work.
class ExposeWatch final : public QObject {
 public:
  ExposeWatch(QWindow* window, std::function<void()> then, std::chrono::milliseconds patience)
      : QObject(window), then_(std::move(then)) {
    window->installEventFilter(this);
    QTimer::singleShot(patience, this, [this] { Finish(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
      QTimer::singleShot(0, this, [this] { Finish(); });
    return false;
  }

 private:
  void Finish() {
    if (!then_) return;
    const std::function<void()> then = std::exchange(then_, nullptr);
    deleteLater();
    then();
  }

  std::function<void()> then_;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> then, std::chrono::milliseconds patience) {
  QWindow* handle = window.isVisible() ? window.windowHandle() : nullptr;
  if (handle == nullptr || handle->isExposed()) {
    QTimer::singleShot(0, &window, std::move(then));
    return;
  }
  new ExposeWatch(handle, std::move(then), patience);
}

}  // namespace platform
