#pragma once
#include <functional>

namespace platform {

// Ends the process with an exit code. Callers on an exit path never continue after Exit.
class ProcessExit {
 public:
  virtual ~ProcessExit() = default;
  [[noreturn]] virtual void Exit(int code) = 0;
};

// Runs the shutdown hook (the main window removes its tray icons and closes its files),
// then ends the process with the code.
class LinuxProcessExit final : public ProcessExit {
 public:
  void SetShutdownHook(std::function<void()> hook) { hook_ = std::move(hook); }
  [[noreturn]] void Exit(int code) override;

 private:
  std::function<void()> hook_;
};

}  // namespace platform
