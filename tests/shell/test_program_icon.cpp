// The program's icon drawn ahead on another thread, or on the spot when that never ran.
#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>
#include <thread>

#include "shell/ProgramIcon.h"

namespace {

QList<QImage> Pictures(const QIcon& icon) {
  QList<QImage> pictures;
  for (const QSize& size : icon.availableSizes()) pictures << icon.pixmap(size).toImage();
  return pictures;
}

TEST(ProgramIcon, ADrawingThatNeverRanLeavesTheFirstAskerToDrawIt) {
  { const std::function<void()> dropped = shell::ProgramIconDrawing(); }
  const QIcon icon = shell::ProgramIcon();
  EXPECT_EQ(icon.availableSizes().size(), 5);
  EXPECT_FALSE(icon.pixmap(64).toImage().isNull());
}

TEST(ProgramIcon, TheDrawingAheadGivesTheWindowAndTheTrayTheirPictures) {
  std::thread drawing(shell::ProgramIconDrawing());
  drawing.join();
  const QIcon ahead = shell::ProgramIcon();
  ASSERT_EQ(ahead.availableSizes().size(), 5);
  EXPECT_EQ(Pictures(ahead), Pictures(shell::TrayIcon(u"NLXICON")));
  // The other looks are drawn as they are asked for.
  EXPECT_NE(Pictures(shell::TrayIcon(u"PLXDAY")), Pictures(ahead));
}

}  // namespace
