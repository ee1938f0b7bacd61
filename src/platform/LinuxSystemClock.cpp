#include "platform/LinuxSystemClock.h"

#include <ctime>

#include "core/SystemError.h"

namespace platform {

QDateTime LinuxSystemClock::ReadUtc() const {
  timespec now{};
  if (clock_gettime(CLOCK_REALTIME, &now) != 0) return QDateTime::currentDateTimeUtc();
  return QDateTime::fromMSecsSinceEpoch(qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000, Qt::UTC);
}

bool LinuxSystemClock::SetUtc(const QDateTime& utc, QString* error) {
  if (!utc.isValid()) {
    if (error) *error = QStringLiteral("The new time is not a valid time.");
    return false;
  }
  const qint64 msecs = utc.toMSecsSinceEpoch();
  timespec to{};
  to.tv_sec = static_cast<time_t>(msecs / 1000);
  to.tv_nsec = static_cast<long>(msecs % 1000) * 1000000;
  if (to.tv_nsec < 0) {
    to.tv_sec -= 1;
    to.tv_nsec += 1000000000;
  }
  if (clock_settime(CLOCK_REALTIME, &to) != 0) {
    if (error) *error = core::LastSystemError();
    return false;
  }
  return true;
}

}  // namespace platform
