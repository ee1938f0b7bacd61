#include "platform/ClockChangeWatch.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>
#include <utility>

namespace platform {

ClockChangeWatch::ClockChangeWatch(std::function<void()> changed) : changed_(std::move(changed)) {
  fd_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd_ < 0) return;
  if (!Arm()) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read);
  QObject::connect(notifier_, &QSocketNotifier::activated, notifier_, [this] { Read(); });
}

ClockChangeWatch::~ClockChangeWatch() {
  delete notifier_;
  if (fd_ >= 0) ::close(fd_);
}

bool ClockChangeWatch::Arm() {
  // An alarm far beyond any run of the program: what matters is that the kernel cancels it when
  // the clock is set.
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  itimerspec when{};
  when.it_value.tv_sec = now.tv_sec + 10L * 365 * 86400;
  return ::timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr) == 0;
}

void ClockChangeWatch::Read() {
  std::uint64_t expirations = 0;
  const ssize_t got = ::read(fd_, &expirations, sizeof expirations);
  const bool cancelled = got < 0 && errno == ECANCELED;
  // Read again from the new clock; a watch the kernel will not arm again stops.
  if (!Arm()) notifier_->setEnabled(false);
  if (cancelled && changed_) changed_();
}

}  // namespace platform
