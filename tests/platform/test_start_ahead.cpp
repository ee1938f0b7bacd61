#include "platform/StartAhead.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <atomic>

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
