#include "platform/StartAhead.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace platform {

WorkAhead::WorkAhead(std::function<void()> work) {
  try {
    thread_ = std::thread(std::move(work));
  } catch (const std::system_error&) {
  }
}

WorkAhead& WorkAhead::operator=(WorkAhead&& other) noexcept {
  Wait();
  thread_ = std::move(other.thread_);
  return *this;
}

WorkAhead::~WorkAhead() { Wait(); }

void WorkAhead::Wait() {
  if (thread_.joinable()) thread_.join();
}

bool NoSessionBusToFind(const SessionBusClues& clues, const std::function<bool(const std::string&)>& exists,
                        const std::function<bool(const std::string&)>& runnable) {
  if (clues.address) return false;
  if (clues.runtimeFolder && !clues.runtimeFolder->empty() && exists(*clues.runtimeFolder + "/bus")) return false;
  if (runnable("/usr/bin/dbus-launch")) return false;
  // The search path as a program started by name is looked for: without one, the system's
  // default; an empty entry is the current folder.
  const std::string path = clues.searchPath.value_or("/bin:/usr/bin");
  std::size_t from = 0;
  for (;;) {
    const std::size_t to = std::min(path.find(':', from), path.size());
    const std::string folder = to > from ? path.substr(from, to - from) : std::string(".");
    if (runnable(folder + "/dbus-launch")) return false;
    if (to == path.size()) return true;
    from = to + 1;
  }
}

void NoBusLaunchThatCannotRun() {
  const auto variable = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const SessionBusClues clues{variable("DBUS_SESSION_BUS_ADDRESS"), variable("XDG_RUNTIME_DIR"), variable("PATH")};
  const auto exists = [](const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
  };
  const auto runnable = [](const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
  };
  if (NoSessionBusToFind(clues, exists, runnable)) ::setenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBusAddress, 0);
}

WorkAhead FontConfigAhead() {
  return WorkAhead([] { FcInit(); });
}

WorkAhead FontListAhead(std::function<void()> then) {
  return WorkAhead([then = std::move(then)] {
    (void)QFontDatabase::families();
    // Loading the application's font once also keeps its stand-ins in the shared list; the
    // font itself stays with this thread.
    (void)QFontMetrics(QGuiApplication::font()).height();
    if (then) then();
  });
}

WorkAhead SessionBusAhead(std::function<void()> then) {
  return WorkAhead([then = std::move(then)] {
    (void)QDBusConnection::sessionBus();
    if (then) then();
  });
}

namespace {

// Just below the allocator's threshold for a block of its own mapping (128 KiB), so the pieces
// come from the heap, one after another, and few of the run's pages are written to for their
// bookkeeping before the run is faulted in.
constexpr std::size_t kHeapPiece = 124 * 1024;

// A read of the page by this thread. The populated page table entry is not yet one the
// processor has used, and on a virtual machine the first use still traps to the host; a read
// here takes that trap instead of the main thread's first write. Written as a plain load the
// compiler cannot see: the allocator on the main thread may be writing to the same page.
void ReadPage(const char* page) {
#if defined(__x86_64__) || defined(__i386__)
  char byte;
  asm volatile("movb (%1), %0" : "=q"(byte) : "r"(page) : "memory");
#elif defined(__aarch64__)
  unsigned byte;
  asm volatile("ldrb %w0, [%1]" : "=r"(byte) : "r"(page) : "memory");
#else
  (void)page;
#endif
}

}  // namespace

HeapAhead::HeapAhead(std::size_t bytes) {
  if (!kInThisBuild || bytes < 2 * kHeapPiece) return;
  std::vector<char*> pieces;
  pieces.reserve(bytes / kHeapPiece);
  for (std::size_t i = 0; i < bytes / kHeapPiece; ++i) {
    if (void* piece = std::malloc(kHeapPiece)) pieces.push_back(static_cast<char*>(piece));
  }
  if (pieces.size() < 2) {
    for (char* piece : pieces) std::free(piece);
    return;
  }
  std::sort(pieces.begin(), pieces.end());
  // The highest piece is kept: the allocator gives back to the system only what lies above its
  // last block in use. Below it, the run of pieces that follow each other with no more than a
  // block's bookkeeping between them (a piece taken from a free block lower down is not part
  // of it, nor is one the allocator mapped on its own).
  fence_ = pieces.back();
  std::size_t first = pieces.size() - 1;
  while (first > 0 && static_cast<std::size_t>(pieces[first] - pieces[first - 1]) <= kHeapPiece + 64) --first;
  const auto lowest = reinterpret_cast<std::uintptr_t>(pieces[first]);
  pieces.pop_back();
  for (char* piece : pieces) std::free(piece);
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t from = (lowest + page - 1) & ~(page - 1);
  const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(fence_) & ~(page - 1);
  if (from >= to) return;
  from_ = reinterpret_cast<char*>(from);
  to_ = reinterpret_cast<char*>(to);
}

HeapAhead::~HeapAhead() { std::free(fence_); }

void HeapAhead::Warm() const {
  if (from_ == to_) return;
  // Fails, and nothing is read, unless every page of the run is mapped and writable.
  if (madvise(from_, static_cast<std::size_t>(to_ - from_), MADV_POPULATE_WRITE) != 0) return;
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  for (const char* p = from_; p < to_; p += page) ReadPage(p);
}

}  // namespace platform
