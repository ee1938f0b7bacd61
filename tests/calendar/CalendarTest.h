#pragma once
// Every calendar test starts with both switches off and leaves them as it found them, so no
// test sees another's switch.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "calendar/CalendarRules.h"

namespace calendartest {

class CalendarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    outerJulianMode_ = calendar::JulianMode();
    outerReform1752_ = calendar::Reform1752();
    switches_.emplace(false, false);
  }
  void TearDown() override {
    // A routine under test that forgot to restore a switch shows here.
    EXPECT_FALSE(calendar::JulianMode()) << "JulianMode left on";
    EXPECT_FALSE(calendar::Reform1752()) << "Reform1752 left on";
    switches_.reset();
    EXPECT_EQ(calendar::JulianMode(), outerJulianMode_);
    EXPECT_EQ(calendar::Reform1752(), outerReform1752_);
  }

 private:
  std::optional<calendar::ScopedCalendarSwitches> switches_;
  bool outerJulianMode_ = false;
  bool outerReform1752_ = false;
};

// Reference values from the C++ standard calendar (proleptic Gregorian).
inline std::chrono::sys_days Days(int y, int m, int d) {
  return std::chrono::sys_days{std::chrono::year{y} / m / d};
}
// 0 = Monday .. 6 = Sunday.
inline int Weekday(std::chrono::sys_days d) {
  return static_cast<int>(std::chrono::weekday{d}.iso_encoding()) - 1;
}
inline std::chrono::year_month_day Ymd(std::chrono::sys_days d) { return std::chrono::year_month_day{d}; }
// The ISO 8601 week number of the week that holds d.
inline int IsoWeek(std::chrono::sys_days d) {
  const std::chrono::sys_days thursday = d - std::chrono::days{Weekday(d)} + std::chrono::days{3};
  const std::chrono::year y = Ymd(thursday).year();
  return static_cast<int>((thursday - std::chrono::sys_days{y / 1 / 1}).count() / 7 + 1);
}

}  // namespace calendartest
