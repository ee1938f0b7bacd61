#include "platform/Clock.h"

#include <QTimeZone>
#include <cmath>

namespace platform {

double ToDateTimeValue(const QDateTime& local) {
  static const QDate kEpoch(1899, 12, 30);
  const qint64 days = kEpoch.daysTo(local.date());
  const double frac = local.time().msecsSinceStartOfDay() / 86400000.0;
  // Before the epoch the whole part counts toward zero and the time stays positive.
  return days >= 0 ? days + frac : days - frac;
}

QDateTime FromDateTimeValue(double value) {
  static const QDate kEpoch(1899, 12, 30);
  const double whole = std::trunc(value);
  qint64 ms = std::llround(std::fabs(value - whole) * 86400000.0);
  qint64 days = static_cast<qint64>(whole);
  if (ms >= 86400000) {
    ms -= 86400000;
    days += value < 0 ? -1 : 1;
  }
  return QDateTime(kEpoch.addDays(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QDateTime SystemClockTime::Now() const {
  const qint64 utc = QDateTime::currentMSecsSinceEpoch();
  std::lock_guard<std::mutex> lock(mutex_);
  // The local zone's offset is asked once a minute: asking makes the C library look at the
  // zone's file again, every second of the tick otherwise. Zones change their offset on whole
  // minutes, so the offset is right to the second; a zone the user chooses anew is taken up
  // within the minute.
  if (utc < offsetFrom_ || utc >= offsetUntil_) {
    offsetSeconds_ = QDateTime::fromMSecsSinceEpoch(utc).offsetFromUtc();
    offsetFrom_ = utc - utc % kMinute;
    offsetUntil_ = offsetFrom_ + kMinute;
  }
  return QDateTime::fromMSecsSinceEpoch(utc, Qt::OffsetFromUTC, offsetSeconds_);
}

double SystemClockTime::StandardOffsetHours(const QDateTime& at) const {
  return QTimeZone::systemTimeZone().standardTimeOffset(at) / 3600.0;
}

bool SystemClockTime::IsDaylightTime(const QDateTime& at) const {
  return QTimeZone::systemTimeZone().isDaylightTime(at);
}

}  // namespace platform
