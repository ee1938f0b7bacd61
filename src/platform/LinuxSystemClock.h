#pragma once
#include "platform/SystemClock.h"

namespace platform {

// The computer's clock through clock_gettime and clock_settime (CLOCK_REALTIME). Setting it
// needs the right to change the time (CAP_SYS_TIME); without it SetUtc answers false and the
// error gives the system's reason.
class LinuxSystemClock final : public SystemClock {
 public:
  QDateTime ReadUtc() const override;
  [[nodiscard]] bool SetUtc(const QDateTime& utc, QString* error) override;
};

}  // namespace platform
