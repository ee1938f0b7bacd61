// The choice of Qt's own event loop: taken unless the user or a GTK desktop theme wants GLib's,
// and never left in the environment of the programs Orlenda starts.
#include <QByteArray>
#include <gtest/gtest.h>

#include "platform/EventLoop.h"

namespace {

// The environment as it was, back after each test; each test starts without the variables.
class EventLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (Saved& saved : saved_) {
      saved.set = qEnvironmentVariableIsSet(saved.name);
      saved.value = qgetenv(saved.name);
      qunsetenv(saved.name);
    }
  }
  void TearDown() override {
    for (const Saved& saved : saved_)
      if (saved.set)
        qputenv(saved.name, saved.value);
      else
        qunsetenv(saved.name);
  }

 private:
  struct Saved {
    const char* name;
    bool set = false;
    QByteArray value;
  };
  Saved saved_[3] = {{"QT_NO_GLIB", false, {}}, {"QT_QPA_PLATFORMTHEME", false, {}}, {"XDG_CURRENT_DESKTOP", false, {}}};
};

TEST_F(EventLoopTest, QtsOwnLoopUnlessTheUserOrAGtkThemeWantsGlib) {
  const struct {
    bool noGlibSet;
    QByteArray theme, desktop;
    QByteArrayList arguments;
    bool qtLoop;
  } cases[] = {
      {false, "", "", {}, true},
      {false, "", "KDE", {}, true},
      {false, "xdgdesktopportal", "", {}, true},
      {false, "qt6ct", "GNOME", {}, true},  // a theme asked for decides, not the desktop
      {false, "gtk3", "", {}, false},
      {false, "GTK2", "KDE", {}, false},
      {false, "", "ubuntu:GNOME", {}, false},  // Qt would take the GTK theme by itself
      {false, "", "XFCE", {}, false},
      {false, "", "X-Cinnamon", {}, false},
      {false, "", "", {"orlenda", "-platformtheme", "gtk3"}, false},
      {false, "gtk3", "", {"orlenda", "-platformtheme", "xdgdesktopportal"}, true},
      {true, "", "", {}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::MayUseQtEventLoop({c.noGlibSet, c.theme, c.desktop, c.arguments}), c.qtLoop)
        << c.theme.constData() << ' ' << c.desktop.constData() << ' ' << c.noGlibSet;
}

TEST_F(EventLoopTest, TheSwitchIsGoneOnceTheApplicationExistsAndTheUsersOwnStays) {
  {
    platform::QtEventLoopChoice choice(0, nullptr);
    EXPECT_EQ(qgetenv("QT_NO_GLIB"), "1");
    choice.Forget();
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_NO_GLIB"));
  }
  qputenv("QT_NO_GLIB", "0");
  platform::QtEventLoopChoice choice(0, nullptr);
  choice.Forget();
  EXPECT_EQ(qgetenv("QT_NO_GLIB"), "0");
}

}  // namespace
