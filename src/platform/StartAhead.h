#pragma once
// Start-up work that needs no window but would hold up its making: each piece runs on a
// thread of its own while the main thread goes on, and is waited for before its result is
// first needed.
#include <functional>
#include <thread>

namespace platform {

class WorkAhead {
 public:
  WorkAhead() = default;
  // Runs `work` on a thread of its own. Without a thread to spare nothing runs: each piece is
  // one that its first user does itself when it finds it undone.
  explicit WorkAhead(std::function<void()> work);
  WorkAhead(WorkAhead&&) noexcept = default;
  WorkAhead& operator=(WorkAhead&& other) noexcept;
  // Waits for the work: the thread never outlives the object (an early return of main).
  ~WorkAhead();

  void Wait();

 private:
  std::thread thread_;
};

// fontconfig's own start (its configuration files read, its font caches opened), a good part
// of the first text any Qt program measures. It needs no application object, so it runs
// while that object connects to the display and loads its plugins; it is waited for before
// anything measures a text, since fontconfig keeps the first of two starts that run at once
// and drops the other.
WorkAhead FontConfigAhead();

// The connection to the session bus, which the first change of a control's text asks for
// (Qt's accessibility bridge) and the main thread would otherwise wait for while it makes the
// window. Made after the application object; a later asker waits for it or finds it made.
WorkAhead SessionBusAhead();

}  // namespace platform
