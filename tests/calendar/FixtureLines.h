#pragma once
// The lines of a fixture file under tests/calendar/data, without its comment lines.
#include <fstream>
#include <string>
#include <vector>
#include "support/TestData.h"

namespace calendartest {

inline std::vector<std::string> FixtureLines(const char* name) {
  std::ifstream in(testsupport::TestDataPath(name));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

}  // namespace calendartest
