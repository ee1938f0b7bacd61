// The system clock: the local time it gives, with the zone's offset asked once a minute,
// is the local time the toolkit gives, in zones east and west, with and without summer time.
#include <QDateTime>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

#include "platform/Clock.h"

namespace {

class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    if (const char* was = std::getenv("TZ")) old_ = was, had_ = true;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneScope() {
    if (had_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::string old_;
  bool had_ = false;
};

TEST(SystemClock, NowIsTheLocalTimeOfTheZone) {
  for (const char* zone : {"UTC0", "Europe/London", "America/New_York", "Asia/Kathmandu", "Australia/Adelaide"}) {
    SCOPED_TRACE(zone);
    const ZoneScope scope(zone);
    const platform::SystemClockTime clock;  // a new clock asks the zone afresh
    for (int i = 0; i < 3; ++i) {  // the first asks the zone, the others use what it said
      const QDateTime before = QDateTime::currentDateTime();
      const QDateTime now = clock.Now();
      const QDateTime after = QDateTime::currentDateTime();
      EXPECT_EQ(now.offsetFromUtc(), before.offsetFromUtc());
      EXPECT_LE(before.toMSecsSinceEpoch(), now.toMSecsSinceEpoch());
      EXPECT_LE(now.toMSecsSinceEpoch(), after.toMSecsSinceEpoch());
      // The wall clock's reading, as every caller takes it.
      EXPECT_LE(QDateTime(before.date(), before.time()).msecsTo(QDateTime(now.date(), now.time())), 1000);
      EXPECT_GE(QDateTime(now.date(), now.time()).msecsTo(QDateTime(after.date(), after.time())), 0);
    }
  }
}

}  // namespace
