#pragma once
#include <functional>
#include <gtest/gtest.h>

#include "support/Fakes.h"

namespace testsupport {

// Runs `action`, which must end the process through the fake exit, and gives the exit code
// (-1, and a test failure, when the program did not end).
inline int ExitCodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ProcessExitCalled& e) {
    return e.code;
  }
  ADD_FAILURE() << "the program did not end";
  return -1;
}

}  // namespace testsupport
