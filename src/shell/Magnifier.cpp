/*
 * Enlarges the screen around the mouse pointer in a small tool window and names snapshot files.
 * Showing the window starts a timer and hiding it stops the timer. Each tick asks three
 * replaceable functions for the pointer, its screen and the pixels, with the geometry worked out
 * by free functions that need no window. The slider position sets how much screen is read: a
 * higher position reads a smaller area and stretches it over the same picture. A resize throws the
 * picture away, and the next tick with the pointer outside the window builds a new one.
 */
#include "shell/Magnifier.h"

#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "core/DelphiFormat.h"
#include "shell/NamedControl.h"

namespace shell {

// The position must be at least 1, which the slider's range ensures, because it divides here. A
// 220 by 196 picture at position 2 gives 27.5 and 24.5, rounded to 28 and 24, so the source is 56
// by 48 pixels.
QRect MagnifierSource(QPoint pointer, QSize picture, int position, const QRect& screen) {
  // Halves go to the even neighbour, as Round does.
  const int dx = static_cast<int>(std::nearbyint(picture.width() / (4.0 * position)));
  const int dy = static_cast<int>(std::nearbyint(picture.height() / (4.0 * position)));
  // Left, top, right and bottom as the window system counts them: right and bottom just past
  // the area.
  int left = pointer.x() - dx, top = pointer.y() - dy, right = pointer.x() + dx, bottom = pointer.y() + dy;
  // Added up by hand because QRect::right() and bottom() give the last pixel inside, one less than
  // the edges used here.
  const int screenRight = screen.x() + screen.width(), screenBottom = screen.y() + screen.height();
  // Both edges move together, so the source keeps its size and the zoom does not change at the
  // screen's border.
  auto shift = [](int& a, int& b, int by) {
    a += by;
    b += by;
  };
  // With dx 28 and the pointer at x = 10 on a screen starting at 0, the edges -18 and 38 become 0
  // and 56.
  if (left < screen.x()) shift(left, right, screen.x() - left);
  if (top < screen.y()) shift(top, bottom, screen.y() - top);
  if (right > screenRight) shift(left, right, screenRight - right);
  if (bottom > screenBottom) shift(top, bottom, screenBottom - bottom);
  return QRect(left, top, right - left, bottom - top);
}

MagnifierCrossHairLines MagnifierCrossHair(QPoint pointer, const QRect& source, QSize picture, int position) {
  // A screen pixel covers 2 x position picture pixels. At position 2, a pointer 10 pixels from the
  // source's left edge puts the upright line at x = 40.
  const int cx = 2 * position * (pointer.x() - source.x());
  const int cy = 2 * position * (pointer.y() - source.y());
  const int halfWidth = picture.width() / 4, halfHeight = picture.height() / 4;
  return {QLine(cx - halfWidth, cy, cx + halfWidth, cy), QLine(cx, cy - halfHeight, cx, cy + halfHeight)};
}

// The name is only as fine as a second, so two snapshots of one kind within the same second get
// the same name. In the pattern nn is the minutes, while mm is the month.
QString SnapshotFileName(double dateTime, bool jpeg) {
  return QStringLiteral("LXSNAP_") + core::FormatDateTime(u"ddmmyy_hhnnss", dateTime) +
         (jpeg ? QStringLiteral(".JPG") : QStringLiteral(".BMP"));
}

}  // namespace shell

namespace {

constexpr int kGroupHeight = 64;     // the zoom controls below the picture
constexpr int kRefreshMsecs = 100;

QString MagnificationText(int position) { return QStringLiteral("%1x").arg(2 * position); }

}  // namespace

TForm11::TForm11(QWidget* parent) : QWidget(parent, Qt::Tool) {
  using shell::NewControl;
  setObjectName(QStringLiteral("Form11"));
  setWindowTitle(QStringLiteral("Orlenda Magnifier"));
  // At the least height of 177 the picture still has 113 rows above the 64 taken by the controls.
  setMinimumSize(shell::kMagnifierMinSize);
  setMaximumSize(shell::kMagnifierMaxSize);

  Image11 = NewControl<QLabel>(this, "Image11");
  Image11->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image11->setStyleSheet(QStringLiteral("background: black"));

  Panel11 = NewControl<QLabel>(this, "Panel11", QRect(0, 0, 140, 44),
                               QStringLiteral("Move the pointer off the magnifier"));
  Panel11->setFrameShape(QFrame::Panel);
  Panel11->setFrameShadow(QFrame::Raised);
  Panel11->setAlignment(Qt::AlignCenter);
  Panel11->setWordWrap(true);
  Panel11->hide();

  GroupBox11 = NewControl<QGroupBox>(this, "GroupBox11");
  LabelA1 = NewControl<QLabel>(GroupBox11, "LabelA1");
  LabelA1->setText(QStringLiteral("Zoom:"));
  LabelA2 = NewControl<QLabel>(GroupBox11, "LabelA2");
  LabelA2->setText(MagnificationText(shell::kMagnifierMinPosition));
  LabelA3 = NewControl<QLabel>(GroupBox11, "LabelA3");
  LabelA3->setText(MagnificationText(shell::kMagnifierMaxPosition));
  LabelA4 = NewControl<QLabel>(GroupBox11, "LabelA4");
  Slider = NewControl<QSlider>(GroupBox11, "Slider");
  Slider->setOrientation(Qt::Horizontal);
  Slider->setRange(shell::kMagnifierMinPosition, shell::kMagnifierMaxPosition);
  Slider->setPageStep(1);
  Slider->setValue(2);
  cbSrediste = NewControl<QCheckBox>(GroupBox11, "cbSrediste");
  cbSrediste->setText(QStringLiteral("Cross-hair"));

  auto* rows = new QVBoxLayout(GroupBox11);
  rows->setContentsMargins(6, 4, 6, 4);
  rows->setSpacing(2);
  auto* sliderRow = new QHBoxLayout;
  sliderRow->addWidget(LabelA2);
  sliderRow->addWidget(Slider, 1);
  sliderRow->addWidget(LabelA3);
  auto* optionRow = new QHBoxLayout;
  optionRow->addWidget(LabelA1);
  optionRow->addWidget(LabelA4);
  optionRow->addStretch(1);
  optionRow->addWidget(cbSrediste);
  rows->addLayout(sliderRow);
  rows->addLayout(optionRow);

  QObject::connect(Slider, &QSlider::valueChanged, this, [this] { ShowMagnification(); });
  // The slider got its value before the signal was connected, so the first text, 4x, has to be set
  // by hand.
  ShowMagnification();

  PointerPosition = [] { return QCursor::pos(); };
  ScreenArea = [](QPoint at) {
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
  };
  // Until another function is put in, each grab yields a null picture and the window shows its
  // notice instead.
  GrabArea = [](const QRect&) { return QImage(); };

  // Created but not started: showEvent does that, so the first picture comes one interval after
  // the window appears.
  Timer11 = new QTimer(this);
  Timer11->setObjectName(QStringLiteral("Timer11"));
  Timer11->setInterval(kRefreshMsecs);
  QObject::connect(Timer11, &QTimer::timeout, this, [this] { Timer11Timer(); });

  resize(220, 260);
  // Qt holds back the resize event of a hidden widget until it is shown, so the first layout is
  // done directly.
  FormResize();
}

TForm11::~TForm11() { FormDestroy(); }

void TForm11::FormDestroy() {
  if (Timer11) Timer11->stop();
}

void TForm11::ShowMagnification() { LabelA4->setText(MagnificationText(Slider->value())); }

void TForm11::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

// The screen is read only while the window can be seen.
void TForm11::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Timer11->start();
}

void TForm11::hideEvent(QHideEvent* event) {
  Timer11->stop();
  QWidget::hideEvent(event);
}

// At 220 by 260 the picture gets 220 by 196 and the controls start at y = 196. The panel is
// centred on the whole window, not on the picture alone.
void TForm11::FormResize() {
  const int w = width(), h = height();
  Image11->setGeometry(0, 0, w, h - kGroupHeight);
  GroupBox11->setGeometry(0, h - kGroupHeight, w, kGroupHeight);
  Panel11->move(w / 2 - Panel11->width() / 2, h / 2 - Panel11->height() / 2);
  picture_ = QImage();
  Image11->clear();
}

void TForm11::Timer11Timer() {
  const QPoint pointer = PointerPosition();
  // The frame counts the title bar and borders too, and is in screen coordinates like the pointer.
  // Returning here leaves picture_ as it was, so Picture() still gives the last image while the
  // panel is up.
  if (frameGeometry().contains(pointer)) {
    if (!Panel11->isVisible()) Panel11->show();
    if (Image11->isVisible()) Image11->hide();
    return;
  }
  Panel11->hide();
  Image11->show();
  const QSize size = Image11->size();
  if (size.isEmpty()) return;
  const int position = Slider->value();
  const QRect source = shell::MagnifierSource(pointer, size, position, ScreenArea(pointer));
  const QImage grabbed = GrabArea(source);
  if (grabbed.isNull()) {
    // Wayland desktops do not let programs read the screen: say so in the picture.
    picture_ = QImage(size, QImage::Format_RGB32);
    picture_.fill(Qt::darkGray);
    QPainter painter(&picture_);
    painter.setPen(Qt::white);
    painter.drawText(picture_.rect().adjusted(6, 6, -6, -6), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("This desktop does not let Orlenda read the screen."));
  } else {
    // Stretched without smoothing, so the enlarged pixels stay sharp.
    picture_ = grabbed.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                   .convertToFormat(QImage::Format_RGB32);
    // Drawn after the stretching, so the lines stay thin at every zoom.
    if (cbSrediste->isChecked()) {
      const shell::MagnifierCrossHairLines lines = shell::MagnifierCrossHair(pointer, source, size, position);
      QPainter painter(&picture_);
      painter.setPen(Qt::black);
      painter.drawLine(lines.horizontal);
      painter.drawLine(lines.vertical);
    }
  }
  Image11->setPixmap(QPixmap::fromImage(picture_));
}
