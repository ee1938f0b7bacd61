#pragma once
// "Now" for the whole program: the tick, the alarms and every "today" read it here, so
// tests can set the time.
#include <QDateTime>
#include <mutex>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Local date and time.
  virtual QDateTime Now() const = 0;
  // The local zone's standard offset from UTC in hours, east positive (daylight saving not
  // included), at the given moment.
  virtual double StandardOffsetHours(const QDateTime& at) const = 0;
  // Whether the local zone keeps daylight saving at that moment.
  virtual bool IsDaylightTime(const QDateTime& at) const = 0;
};

// The date-time day count (days since 30 December 1899, time as the fraction) of a local time.
double ToDateTimeValue(const QDateTime& local);
QDateTime FromDateTimeValue(double value);

class SystemClockTime final : public Clock {
 public:
  // The local time as a fixed offset from UTC (the local zone's offset at that moment).
  QDateTime Now() const override;
  double StandardOffsetHours(const QDateTime& at) const override;
  bool IsDaylightTime(const QDateTime& at) const override;

 private:
  static constexpr qint64 kMinute = 60000;
  // The zone's offset, known for the UTC minute [offsetFrom_, offsetUntil_).
  mutable std::mutex mutex_;
  mutable qint64 offsetFrom_ = 0, offsetUntil_ = 0;
  mutable int offsetSeconds_ = 0;
};

}  // namespace platform
