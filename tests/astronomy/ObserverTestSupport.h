#pragma once
// Helpers shared by the observer, Sun and planet tests: the reference files written by the
// generators in data/, and differences of clock hours.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "support/TestData.h"

namespace observer_test {

// The data lines (not comments) of a reference file in data/, split at blanks.
inline std::vector<std::vector<std::string>> ReadReferenceRows(const std::string& name) {
  std::ifstream in(testsupport::TestDataPath(name));
  EXPECT_TRUE(in) << name;
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::vector<std::string> row;
    for (std::string field; fields >> field;) row.push_back(field);
    rows.push_back(row);
  }
  return rows;
}

// a - b in hours on a 24-hour circle, in (-12, 12].
inline double HoursApart(double a, double b) {
  double d = std::fmod(a - b, 24.0);
  if (d > 12) d -= 24;
  if (d <= -12) d += 24;
  return d;
}

}  // namespace observer_test
