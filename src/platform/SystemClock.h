#pragma once
#include <QDateTime>
#include <QString>

namespace platform {

// The computer's clock in UTC, read and set. Setting needs the right to change the clock;
// a refusal is reported, never ignored.
class SystemClock {
 public:
  virtual ~SystemClock() = default;
  virtual QDateTime ReadUtc() const = 0;
  [[nodiscard]] virtual bool SetUtc(const QDateTime& utc, QString* error) = 0;
};

}  // namespace platform
