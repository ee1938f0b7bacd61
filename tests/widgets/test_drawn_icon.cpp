// An icon drawn the first time it is shown, and then the same as an icon of its picture.
#include <QApplication>
#include <QPainter>
#include <QToolButton>
#include <gtest/gtest.h>

#include "widgets/DrawnIcon.h"

namespace {

QPixmap Picture() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(120, 170, 230));
  p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
  return pixmap;
}

// Brings every image to one format, because QImage's == also compares the format and would call
// equal pixels stored differently unequal.
QImage ImageOf(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

TEST(DrawnIcon, IsDrawnOnceByTheFirstPaintNotByTheButtonsMaking) {
  int drawn = 0;
  QToolButton button;
  button.setIconSize(QSize(16, 16));
  // The counter is captured by reference and declared before the buttons, so it outlives each copy
  // of the icon they hold.
  button.setIcon(widgets::DrawnIcon([&drawn] {
    ++drawn;
    return Picture();
  }));
  button.resize(24, 23);
  // Asking isNull() must not run the function either, which is why the count is read after it.
  EXPECT_FALSE(button.icon().isNull());
  EXPECT_EQ(drawn, 0);
  // A copy given to another control shares the picture.
  QToolButton other;
  other.setIcon(button.icon());
  (void)button.grab();
  (void)other.grab();
  EXPECT_EQ(drawn, 1);
}

TEST(DrawnIcon, LooksAsAnIconOfItsPictureInEveryModeAndSize) {
  const QIcon plain(Picture());
  const QIcon drawn = widgets::DrawnIcon(Picture);
  // Against the 16-pixel picture, 12 asks for scaling down, 16 for the picture as it is and 24 for
  // more than it has.
  for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
    for (int extent : {12, 16, 24}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << extent << " pixels");
      EXPECT_EQ(drawn.actualSize(QSize(extent, extent), mode), plain.actualSize(QSize(extent, extent), mode));
      EXPECT_EQ(ImageOf(drawn.pixmap(extent, mode)), ImageOf(plain.pixmap(extent, mode)));
      EXPECT_EQ(ImageOf(drawn.pixmap(QSize(extent, extent), 2.0, mode)),
                ImageOf(plain.pixmap(QSize(extent, extent), 2.0, mode)));
    }
  QImage a(24, 24, QImage::Format_ARGB32_Premultiplied), b = a;
  a.fill(Qt::white);
  b.fill(Qt::white);
  QPainter pa(&a), pb(&b);
  // A rectangle of 20 by 18, away from the corner, also compares how the icon is placed in its
  // space.
  drawn.paint(&pa, QRect(2, 3, 20, 18), Qt::AlignCenter, QIcon::Disabled);
  plain.paint(&pb, QRect(2, 3, 20, 18), Qt::AlignCenter, QIcon::Disabled);
  pa.end();
  pb.end();
  EXPECT_EQ(a, b);
}

}  // namespace
