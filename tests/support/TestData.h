#pragma once
// The path of a file under the calling test folder's data/ (ORLENDA_TEST_DATA_DIR, set for each
// test program).
#include <string>
#include <string_view>

namespace testsupport {

inline std::string TestDataPath(std::string_view name) {
  // Appended piece by piece: g++ 12 warns falsely (-Warray-bounds, -Wrestrict) about a chain of
  // + on a temporary string at -O2 and above.
  std::string path = ORLENDA_TEST_DATA_DIR;
  path += '/';
  path += name;
  return path;
}

}  // namespace testsupport
