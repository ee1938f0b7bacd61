#include "platform/StartAhead.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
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
