#pragma once
// Start-up work that needs no window but would hold up its making: each piece runs on a
// thread of its own while the main thread goes on, and is waited for before its result is
// first needed.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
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

// Qt's list of the system's fonts, which the first text any window measures makes (every
// font fontconfig knows, asked for and entered one by one), and the fonts that stand in for
// the application's font where it lacks a character. The list is the process's, not a
// thread's, and is made once whoever asks first, so it is made here while the main thread
// goes on to make the window. Needs the application object. `then` runs on the same thread
// once the list is made.
WorkAhead FontListAhead(std::function<void()> then = {});

// The connection to the session bus, which the first change of a control's text asks for
// (Qt's accessibility bridge) and the main thread would otherwise wait for while it makes the
// window. Made after the application object; a later asker waits for it or finds it made.
// `then` runs on the same thread once the connection is made or has failed.
WorkAhead SessionBusAhead(std::function<void()> then = {});

// Where the session's bus would be found, as the bus library looks for it: the address the
// session gives, else the bus in the user's runtime folder, else one that dbus-launch starts
// (the library runs it from its own folder, /usr/bin, then from the search path).
struct SessionBusClues {
  std::optional<std::string> address;        // DBUS_SESSION_BUS_ADDRESS
  std::optional<std::string> runtimeFolder;  // XDG_RUNTIME_DIR
  std::optional<std::string> searchPath;     // PATH
};

// Whether no session bus can be found: no address, no bus in the runtime folder and no
// dbus-launch to start one. `exists` and `runnable` ask the file system about a path.
bool NoSessionBusToFind(const SessionBusClues& clues, const std::function<bool(const std::string&)>& exists,
                        const std::function<bool(const std::string&)>& runnable);

// The address given when no session bus can be found: one that fails at once.
inline constexpr const char* kNoSessionBusAddress = "unix:path=/dev/null/no-session-bus";

// When no session bus can be found, says so to the bus library before anything connects: it
// would otherwise fork the program to try dbus-launch, which is not there. The fork only fails,
// but it write-protects every page the program has while the window is being made, and each
// first write to one faults again (tens of milliseconds of a start). The library, and the
// programs started from this one, then fail at once where they would have failed after the
// fork. Changes the environment: for the start of main, before any other thread runs.
void NoBusLaunchThatCannotRun();

// The main thread's heap for the making of the window, laid out in one piece at the start and
// written to ahead by another thread. The first write to each new page of memory costs a fault
// in the kernel, some microseconds on a virtual machine, and the window's making writes to
// about a thousand of them; faulted in ahead, the main thread finds them ready. The piece goes
// back to the allocator at once but for its highest block, kept so that the allocator does not
// give the rest back to the system (it trims only what lies above its last block in use).
class HeapAhead {
 public:
  // Not in a build with the address sanitizer, whose allocator lays the heap out otherwise.
  static constexpr bool kInThisBuild =
#if defined(__SANITIZE_ADDRESS__)
      false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
      false;
#else
      true;
#endif
#else
      true;
#endif

  explicit HeapAhead(std::size_t bytes);
  ~HeapAhead();
  HeapAhead(const HeapAhead&) = delete;
  HeapAhead& operator=(const HeapAhead&) = delete;

  // Faults the piece in. For a thread of its own, and after anything that forks: a fork
  // write-protects every page the program has, and the first write to each faults again.
  void Warm() const;
  // The pages Warm faults in (none when the piece did not come out in one run of the heap).
  const char* WarmBegin() const { return from_; }
  std::size_t WarmBytes() const { return static_cast<std::size_t>(to_ - from_); }

 private:
  char* from_ = nullptr;
  char* to_ = nullptr;
  void* fence_ = nullptr;
};

}  // namespace platform
