// Start-up's work that waits for the window's first drawing: the tray icon, held until then.
#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#include "platform/FirstFrame.h"
#include "platform/QtTray.h"

namespace {

// Exercises work put off until a window has been drawn, and tray icons held back until they are
// released. The widget counts its paint events, which lets the first test tell whether the
// deferred work ran before or after a drawing. The second test changes icons while the tray is
// held and then looks at which ones the release brings out.
class CountingWidget : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    ++paints;
    QPainter(this).fillRect(rect(), Qt::white);
  }
};

// Gives up after five seconds without failing, so the caller has to check its condition again
// afterwards.
void RunLoopUntil(const std::function<bool()>& done) {
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(FirstFrameTest, TheWorkRunsAfterTheWindowIsDrawnOrAtOnceForAHiddenOne) {
  {
    CountingWidget window;
    window.resize(200, 100);
    window.show();
    // -1 stands for work not yet run; 0 would mean that it ran before any paint.
    int paintsWhenRun = -1;
    platform::AfterFirstFrame(window, [&] { paintsWhenRun = window.paints; });
    EXPECT_EQ(paintsWhenRun, -1);  // never from inside the call
    RunLoopUntil([&] { return paintsWhenRun >= 0; });
    EXPECT_GE(paintsWhenRun, 1);
  }
  {
    CountingWidget hidden;
    int runs = 0;
    platform::AfterFirstFrame(hidden, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    RunLoopUntil([&] { return runs > 0; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(hidden.paints, 0);
  }
}

TEST(FirstFrameTest, HeldTrayIconsAppearOnReleaseUnlessHiddenMeanwhile) {
  QPixmap picture(16, 16);
  picture.fill(Qt::blue);
  const QIcon icon(picture);
  platform::QtTray tray;
  tray.Hold();
  tray.Show(0, icon, QStringLiteral("Orlenda"));
  tray.Show(1, icon, QStringLiteral("Alarm"));
  tray.ShowBalloon(1, QStringLiteral("Alarm"), QStringLiteral("Wake up"), platform::BalloonIcon::Information, 1000);
  // Changing the picture of a held icon must not bring it out early.
  tray.SetIcon(0, icon);
  tray.Hide(1);
  EXPECT_FALSE(tray.Visible(0));
  EXPECT_FALSE(tray.Visible(1));
  tray.Release();
  EXPECT_TRUE(tray.Visible(0));
  EXPECT_FALSE(tray.Visible(1));
  // Released: shows are at once again.
  tray.Show(2, icon, QStringLiteral("Timer"));
  EXPECT_TRUE(tray.Visible(2));
}

}  // namespace
