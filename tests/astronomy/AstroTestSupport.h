#pragma once
// Small helpers of the astronomy tests: instants from dates and back, and the fixture files.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astronomy/AstroTime.h"
#include "astronomy/SolverStatus.h"
#include "core/DateTimeBase.h"
#include "support/TestData.h"

namespace astrotest {

using astronomy::UniversalTime;

inline double DaysAt(int y, int m, int d, int h = 0, int min = 0) {
  return core::EncodeDate(y, m, d) + (h * 60.0 + min) / 1440.0;
}
// A clock instant.
inline UniversalTime At(int y, int m, int d, int h = 0, int min = 0) {
  return UniversalTime(DaysAt(y, m, d, h, min));
}

// The instant a search found; a failed search fails the test (and gives the zero instant).
inline UniversalTime Found(const astronomy::SolverResult<UniversalTime>& result) {
  EXPECT_EQ(result.Status, astronomy::SolverStatus::Success);
  return result.Value;
}

inline std::string DateText(double instant) {
  int y, m, d;
  core::DecodeDate(instant, y, m, d);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
  return buf;
}

inline std::string DateTimeText(double instant) {
  int h, min, s, ms;
  core::DecodeTime(instant, h, min, s, ms);
  char buf[16];
  std::snprintf(buf, sizeof buf, " %02d:%02d:%02d", h, min, s);
  return DateText(instant) + buf;
}
inline std::string DateText(UniversalTime instant) { return DateText(instant.Days()); }
inline std::string DateTimeText(UniversalTime instant) { return DateTimeText(instant.Days()); }

// The lines of a fixture under tests/astronomy/data, without its comment lines.
inline std::vector<std::string> FixtureLines(const std::string& name) {
  std::ifstream in(testsupport::TestDataPath(name));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

constexpr double kMinute = 1.0 / 1440.0;
constexpr double kSecond = 1.0 / 86400.0;

}  // namespace astrotest
