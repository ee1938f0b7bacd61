#pragma once
// The calendar tests' fixture and the standard calendar they compare with. The calendar keeps
// no state: each test names the calendar mode it asks about.
#include <gtest/gtest.h>

#include <chrono>

#include "calendar/CalendarRules.h"

namespace calendartest {

class CalendarTest : public ::testing::Test {};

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
