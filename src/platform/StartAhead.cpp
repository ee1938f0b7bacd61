#include "platform/StartAhead.h"

#include <QDBusConnection>
#include <fontconfig/fontconfig.h>

#include <system_error>
#include <utility>

namespace platform {

WorkAhead::WorkAhead(std::function<void()> work) {
  try {
    thread_ = std::thread(std::move(work));
  } catch (const std::system_error&) {
  }
}

WorkAhead& WorkAhead::operator=(WorkAhead&& other) noexcept {
  Wait();
  thread_ = std::move(other.thread_);
  return *this;
}

WorkAhead::~WorkAhead() { Wait(); }

void WorkAhead::Wait() {
  if (thread_.joinable()) thread_.join();
}

WorkAhead FontConfigAhead() {
  return WorkAhead([] { FcInit(); });
}

WorkAhead SessionBusAhead() {
  return WorkAhead([] { (void)QDBusConnection::sessionBus(); });
}

}  // namespace platform
