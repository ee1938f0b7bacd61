#pragma once
// Tells when the system's clock was set, or the machine woke from sleep: the moments when
// timers that count the machine's running time (the toolkit's) fall behind the wall clock.
// On Linux a timer on the real-time clock that the kernel cancels on either (a kernel older
// than 5.11 does not cancel it on waking). Where the kernel refuses, it never tells.
#include <functional>

class QSocketNotifier;

namespace platform {

class ClockChangeWatch final {
 public:
  // `changed` runs from the event loop of the thread that made the watch.
  explicit ClockChangeWatch(std::function<void()> changed);
  ~ClockChangeWatch();
  ClockChangeWatch(const ClockChangeWatch&) = delete;
  ClockChangeWatch& operator=(const ClockChangeWatch&) = delete;

  bool Watching() const { return fd_ >= 0; }

 private:
  bool Arm();
  void Read();

  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  std::function<void()> changed_;
};

}  // namespace platform
