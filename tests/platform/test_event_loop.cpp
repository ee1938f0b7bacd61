// The choice of Qt's own event loop: taken unless the user or a GTK desktop theme wants GLib's,
// and never left in the environment of the programs Orlenda starts.
#include <QByteArray>
#include <gtest/gtest.h>

#include "platform/EventLoop.h"

namespace {

// The environment as it was, back after each test.
class EventLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    noGlibSet_ = qEnvironmentVariableIsSet("QT_NO_GLIB");
    noGlib_ = qgetenv("QT_NO_GLIB");
    qunsetenv("QT_NO_GLIB");
  }
  void TearDown() override {
    if (noGlibSet_)
      qputenv("QT_NO_GLIB", noGlib_);
    else
      qunsetenv("QT_NO_GLIB");
  }

 private:
  bool noGlibSet_ = false;
  QByteArray noGlib_;
};

TEST_F(EventLoopTest, QtsOwnLoopUnlessTheUserOrAGtkThemeWantsGlib) {
  const struct {
    bool noGlibSet;
    const char* theme;
    bool qtLoop;
  } cases[] = {
      {false, "", true},      {false, "xdgdesktopportal", true}, {false, "qt6ct", true},
      {false, "gtk3", false}, {false, "GTK2", false},             {true, "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::MayUseQtEventLoop(c.noGlibSet, c.theme), c.qtLoop) << c.theme << ' ' << c.noGlibSet;
}

TEST_F(EventLoopTest, TheSwitchIsGoneOnceTheApplicationExistsAndTheUsersOwnStays) {
  {
    platform::QtEventLoopChoice choice;
    EXPECT_EQ(qgetenv("QT_NO_GLIB"), "1");
    choice.Forget();
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_NO_GLIB"));
  }
  qputenv("QT_NO_GLIB", "0");
  platform::QtEventLoopChoice choice;
  choice.Forget();
  EXPECT_EQ(qgetenv("QT_NO_GLIB"), "0");
}

}  // namespace
