#include "platform/ProcessExit.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void LinuxProcessExit::Exit(int code) {
  if (auto hook = std::move(hook_)) hook();
  std::fflush(nullptr);
  std::exit(code);
}

}  // namespace platform
