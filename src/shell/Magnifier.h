#pragma once
// The screen magnifier: a small window that shows the screen around the mouse pointer
// enlarged, refreshed by its own timer, with an optional cross-hair at the pointer; and the
// names of the snapshots the main window's keys take.
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QSlider;
class QTimer;

namespace shell {

// The window's size limits.
inline constexpr QSize kMagnifierMinSize{158, 177};
inline constexpr QSize kMagnifierMaxSize{350, 350};
// The slider's range: the picture is 2 x position times the screen.
inline constexpr int kMagnifierMinPosition = 1;
inline constexpr int kMagnifierMaxPosition = 8;

// The screen area shown in a picture of `picture` pixels at slider `position`: a square of
// round(W / (4 position)) by round(H / (4 position)) pixels either side of the pointer
// (halves to even), moved onto `screen` where it sticks out (left, top, right, bottom in that
// order, so a source wider than the screen keeps its right edge on it).
QRect MagnifierSource(QPoint pointer, QSize picture, int position, const QRect& screen);

struct MagnifierCrossHairLines {
  QLine horizontal;
  QLine vertical;
};
// The cross-hair in picture coordinates: at the pointer's place in the enlarged source (not
// always the centre: the source stops at the screen's edges), half the picture long each way.
MagnifierCrossHairLines MagnifierCrossHair(QPoint pointer, const QRect& source, QSize picture, int position);

// A snapshot's file name for the moment `dateTime` (a date-time value):
// "LXSNAP_ddmmyy_hhnnss.BMP", or ".JPG" for a JPEG.
QString SnapshotFileName(double dateTime, bool jpeg);

}  // namespace shell

class TForm11 : public QWidget {
 public:
  explicit TForm11(QWidget* parent = nullptr);
  ~TForm11() override;

  QLabel* Image11 = nullptr;   // the enlarged picture
  QTimer* Timer11 = nullptr;   // the refresh timer
  QLabel* Panel11 = nullptr;   // shown instead of the picture while the pointer is over the window
  QGroupBox* GroupBox11 = nullptr;
  QLabel* LabelA1 = nullptr;   // "Zoom:"
  QLabel* LabelA2 = nullptr;   // the smallest magnification, left of the slider
  QLabel* LabelA3 = nullptr;   // the largest, right of it
  QLabel* LabelA4 = nullptr;   // the magnification now
  QSlider* Slider = nullptr;
  QCheckBox* cbSrediste = nullptr;  // draw the cross-hair

  // Where the pointer is, the screen it is on, and the pixels of a screen area (a null
  // picture when the desktop does not let programs read the screen). The window's own
  // defaults use the window system; tests put their own in.
  std::function<QPoint()> PointerPosition;
  std::function<QRect(QPoint)> ScreenArea;
  std::function<QImage(const QRect&)> GrabArea;

  // One refresh: the panel while the pointer is over the window, else the enlarged picture.
  void Timer11Timer();
  // Centres the panel and clears the picture (the next refresh fills it at the new size).
  void FormResize();
  void FormDestroy();
  // What the picture shows now.
  const QImage& Picture() const { return picture_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void ShowMagnification();
  QImage picture_;
};
