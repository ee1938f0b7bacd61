#include "platform/StartAhead.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

// main returns before it waits when a later start hands its command line over: the thread
// must end with the object (a joinable std::thread destroyed ends the process), a second wait
// must not join it again, and a piece moved over is waited for by its new owner.
TEST(WorkAhead, EndsItsThreadWithOrWithoutAWait) {
  std::atomic<int> done{0};
  { platform::WorkAhead notWaitedFor([&done] { ++done; }); }
  EXPECT_EQ(done, 1);
  platform::WorkAhead ahead([&done] { ++done; });
  ahead.Wait();
  ahead.Wait();
  EXPECT_EQ(done, 2);
  {
    platform::WorkAhead moved;
    moved = platform::WorkAhead([&done] { ++done; });
  }
  EXPECT_EQ(done, 3);
}

TEST(WorkAhead, FontConfigIsReadyOnceWaitedFor) {
  platform::WorkAhead fontConfig = platform::FontConfigAhead();
  fontConfig.Wait();
  const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
  ASSERT_NE(fonts, nullptr);
  EXPECT_GT(fonts->nfont, 0);
}

// The bus library forks to try dbus-launch only when it finds no bus any other way; "no bus" is
// said in its place only where that try could not start one either.
TEST(SessionBus, NoBusToFindOnlyWhenNothingCouldGiveOne) {
  struct Case {
    const char* what;
    platform::SessionBusClues clues;
    std::set<std::string> files;  // every file there is runnable
    bool noBus;
  };
  const std::optional<std::string> none;
  const Case cases[] = {
      {"an address given", {"unix:path=/run/user/1000/bus", none, "/usr/bin"}, {}, false},
      {"an empty address given", {"", none, "/usr/bin"}, {}, false},
      {"a bus in the runtime folder", {none, "/run/user/1000", "/usr/bin"}, {"/run/user/1000/bus"}, false},
      {"a runtime folder without a bus", {none, "/run/user/1000", "/usr/bin:/bin"}, {}, true},
      {"dbus-launch in the library's folder", {none, none, "/opt/bin"}, {"/usr/bin/dbus-launch"}, false},
      {"dbus-launch on the search path", {none, none, "/usr/bin:/opt/dbus/bin"}, {"/opt/dbus/bin/dbus-launch"}, false},
      {"no search path: the default one", {none, none, none}, {"/bin/dbus-launch"}, false},
      {"no search path, dbus-launch elsewhere", {none, none, none}, {"/opt/dbus/bin/dbus-launch"}, true},
      {"an empty entry is the current folder", {none, none, "/opt/bin::/sbin"}, {"./dbus-launch"}, false},
      {"nothing anywhere", {none, none, "/usr/local/bin:/usr/bin:/bin"}, {}, true},
  };
  for (const Case& c : cases) {
    const auto there = [&c](const std::string& path) { return c.files.count(path) > 0; };
    EXPECT_EQ(platform::NoSessionBusToFind(c.clues, there, there), c.noBus) << c.what;
  }
}

// A session that names its bus keeps it; the address said in place of none fails at once.
TEST(SessionBus, AGivenAddressIsKept) {
  const char* before = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string kept = before ? before : "";
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus", 1);
  platform::NoBusLaunchThatCannotRun();
  EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/run/user/1000/bus");
  if (before)
    setenv("DBUS_SESSION_BUS_ADDRESS", kept.c_str(), 1);
  else
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  struct stat info {};
  EXPECT_NE(stat("/dev/null/no-session-bus", &info), 0);
  EXPECT_EQ(std::string(platform::kNoSessionBusAddress), "unix:path=/dev/null/no-session-bus");
}

namespace {

// How many pages of [from, from + bytes) are in memory.
std::size_t ResidentPages(const char* from, std::size_t bytes) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> in(bytes / page);
  if (mincore(const_cast<char*>(from), bytes, in.data()) != 0) return 0;
  return static_cast<std::size_t>(std::count_if(in.begin(), in.end(), [](unsigned char c) { return c & 1; }));
}

}  // namespace

// The run is laid out in the heap, mostly untouched until Warm faults every page of it in, and
// the block kept above it holds it in the heap while blocks come and go below the break.
TEST(HeapAhead, WarmsOneRunOfTheHeapThatStaysMapped) {
  if (!platform::HeapAhead::kInThisBuild) GTEST_SKIP() << "the sanitizers' allocator lays the heap out otherwise";
  constexpr std::size_t kAsked = 4 << 20;
  const platform::HeapAhead heap(kAsked);
  const std::size_t bytes = heap.WarmBytes();
  // Pieces the allocator finds in free blocks left by earlier tests are not part of the run.
  ASSERT_GE(bytes, kAsked / 2);
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t pages = bytes / page;
  const char* from = heap.WarmBegin();
  EXPECT_LT(ResidentPages(from, bytes), pages / 4);
  heap.Warm();
  EXPECT_EQ(ResidentPages(from, bytes), pages);
  std::vector<void*> blocks;
  for (int i = 0; i < 1000; ++i) blocks.push_back(std::malloc(2000));
  for (void* block : blocks) std::free(block);
  EXPECT_EQ(ResidentPages(from, bytes), pages);
}
