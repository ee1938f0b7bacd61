/*
 * Paints a clock in two layers: a kept picture of the face with its ticks or digits, and hands
 * drawn afresh over it on each paint. A one-second timer, running while the widget is shown, calls
 * the owner's handlers and asks for a paint when the visible time has changed. The time goes from
 * time_ through the hour and minute shift into shown_, which the hands are drawn from. Setters
 * that affect the face go through Repaint, which only marks the geometry and picture as stale; the
 * next paint rebuilds them, geometry first, because the drawing methods read geometry_ directly.
 */
#include "worldclock/AnalogClock.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "platform/Clock.h"

namespace worldclock {
namespace {

constexpr int kTickInterval = 1000;
constexpr int kDefaultPointSize = 8;
const QColor kShadowGrey{128, 128, 128};

// Clears a flag on every way out of a scope, an exception included.
class FlagGuard {
 public:
  explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
  // The flag is set to false, not back to its earlier value, so guards on one flag must not be
  // nested.
  ~FlagGuard() { flag_ = false; }
  FlagGuard(const FlagGuard&) = delete;
  FlagGuard& operator=(const FlagGuard&) = delete;

 private:
  bool& flag_;
};

}  // namespace

TVeltAnalogClock::TVeltAnalogClock(QWidget* parent, const platform::Clock* clock)
    : QWidget(parent), clock_(clock), clockTimer_(new QTimer(this)) {
  const QColor buttonFace = palette().color(QPalette::Button);
  colours_.Face = colours_.FaceOutline = colours_.Back = buttonFace;
  colours_.SmallTick = colours_.LargeTick = buttonFace;
  textFont_ = QApplication::font();
  textFont_.setPointSize(kDefaultPointSize);
  // Qt need not clear the background first, since each paint covers the whole widget with the face
  // picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(150, 150);
  time_ = Now();
  clockTimer_->setInterval(kTickInterval);
  connect(clockTimer_, &QTimer::timeout, this, [this] { ClockTimerTick(); });
}

void TVeltAnalogClock::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Starting a timer that already runs would begin its interval again and delay the next tick.
  if (!clockTimer_->isActive()) clockTimer_->start();
}

void TVeltAnalogClock::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  clockTimer_->stop();
}

TVeltAnalogClock::~TVeltAnalogClock() = default;

void TVeltAnalogClock::Loaded() { RemeasureDigits(); }

QTime TVeltAnalogClock::Now() const {
  const QTime now = clock_ ? clock_->Now().time() : QTime::currentTime();
  // Milliseconds are dropped, so 10:15:30.750 becomes 10:15:30 and compares equal to any other
  // reading within that second.
  return QTime(now.hour(), now.minute(), now.second());
}

TDigitBox TVeltAnalogClock::DigitBox() const {
  if (digitBoxStale_) {
    const QFontMetrics metrics(textFont_);
    digitBox_ = DigitBoxOf(metrics.averageCharWidth(), metrics.height());
    digitBoxStale_ = false;
  }
  return digitBox_;
}

void TVeltAnalogClock::SetTextFont(const QFont& font) {
  textFont_ = font;
  RemeasureDigits();
  Repaint();  // so that a new font or colour shows at once
}

void TVeltAnalogClock::SetTextColor(const QColor& color) {
  textColor_ = color;
  Repaint();
}

void TVeltAnalogClock::SetShowSmallTick(bool on) {
  ticks_.ShowSmallTick = on;
  Repaint();
}

void TVeltAnalogClock::SetShowLargeTick(bool on) {
  ticks_.ShowLargeTick = on;
  Repaint();
}

void TVeltAnalogClock::SetShowSeconds(bool on) {
  hands_.ShowSeconds = on;
  Repaint();
}

void TVeltAnalogClock::SetShowDigitsOnClock(bool on) {
  ticks_.ShowDigitsOnClock = on;
  Repaint();
}

void TVeltAnalogClock::SetDifHour(int hours) {
  difHour_ = ReducedDifHour(hours, mode_);
  // The shift moves only the hands, so shown_ is worked out again and the face picture is kept.
  DrawHands();
  update();
}

void TVeltAnalogClock::SetDifMinute(int minutes) {
  difMinute_ = ReducedDifMinute(minutes);
  DrawHands();
  update();
}

void TVeltAnalogClock::SetShadow(int& field, int value) {
  if (field == value) return;
  field = value;
  Repaint();
}

void TVeltAnalogClock::SetTime(const QTime& time) {
  if (time_ == time) return;
  // The given time lasts only while useCurrentTime_ is off; otherwise DrawHands, called by
  // Repaint, replaces it with the clock's.
  time_ = time;
  Repaint();
}

const TClockGeometry& TVeltAnalogClock::Geometry() const {
  // A new size is noticed here, but a change of digits or tick size leaves the size alone and
  // needs the stale flag.
  if (geometryStale_ || geometrySize_ != size()) {
    geometry_ = ClockGeometry(width(), height(), ticks_.ShowDigitsOnClock, GeometryDigitHalfWidth(), ticks_.LargeTick);
    geometrySize_ = size();
    geometryStale_ = false;
  }
  return geometry_;
}

void TVeltAnalogClock::Repaint() {
  // Nothing is drawn yet, so several setters called in a row cost one rebuild of the face at the
  // next paint.
  geometryStale_ = true;
  faceDirty_ = true;
  previousTime_ = QTime(0, 0);
  DrawHands();
  update();
}

void TVeltAnalogClock::ClockTimerTick() {
  // A handler that runs an event loop, such as a dialog's, can let the timer fire again inside
  // this call; that inner tick is dropped.
  if (ticking_) return;
  const FlagGuard guard(ticking_);
  if (!updateDisplay_ || !isVisible()) return;
  const TShownTime now = DecodeShiftedTime(time_.hour(), time_.minute(), time_.second(), difHour_, difMinute_);
  const TShownTime before =
      DecodeShiftedTime(previousTime_.hour(), previousTime_.minute(), previousTime_.second(), difHour_, difMinute_);
  if (OnSecond) OnSecond(this);
  // A wrap shows as a smaller value than before: with no shift, going from 10:59:59 to 11:00:00
  // gives 59 > 0 for both seconds and minutes, so OnMinute runs and then OnHour.
  if (OnMinute && before.Second > now.Second) OnMinute(this);
  if (OnHour && before.Minute > now.Minute) OnHour(this);
  // This comes after the handlers because one that calls a setter may end in Repaint, which puts
  // previousTime_ at midnight.
  previousTime_ = time_;
  // Only a change the hands show is drawn; the face stays in its picture.
  if (DrawHands()) update();
}

// Draws nothing itself: it brings shown_ up to date and tells whether a visible hand moved.
// Without a second hand, a change of seconds alone returns false, so ticks within the same minute
// cause no paint.
bool TVeltAnalogClock::DrawHands() {
  if (useCurrentTime_) time_ = Now();
  const TShownTime shown = DecodeShiftedTime(time_.hour(), time_.minute(), time_.second(), difHour_, difMinute_);
  const bool changed = shown.Hour != shown_.Hour || shown.Minute != shown_.Minute ||
                       (hands_.ShowSeconds && shown.Second != shown_.Second);
  shown_ = shown;
  return changed;
}

void TVeltAnalogClock::DrawFace() {
  const qreal ratio = devicePixelRatioF();
  // The picture is sized in device pixels while the painter works in widget units: 150 by 150 at a
  // ratio of 2 needs 300 by 300.
  if (faceBitmap_.size() != size() * ratio) faceBitmap_ = QPixmap(size() * ratio);
  faceBitmap_.setDevicePixelRatio(ratio);
  QPainter p(&faceBitmap_);
  p.fillRect(rect(), colours_.Back);
  if (!image_.isNull()) {
    // -1 centres the image on that axis: a width of 150 and an image 100 wide give 75 - 50 = 25.
    const int x = imageX_ == -1 ? width() / 2 - image_.width() / 2 : imageX_;
    const int y = imageY_ == -1 ? height() / 2 - image_.height() / 2 : imageY_;
    QPixmap picture = image_;
    // The colour of the top left pixel counts as transparent wherever it occurs in the image. The
    // mask goes on a copy, so image_ stays as it was set.
    const QColor transparent = picture.toImage().pixelColor(0, 0);
    picture.setMask(picture.createMaskFromColor(transparent, Qt::MaskInColor));
    p.drawPixmap(x, y, picture);
  } else {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colours_.FaceOutline, 1));
    p.setBrush(colours_.Face);
    const int r = geometry_.FaceRadius;
    // The half pixel puts the one-pixel outline on pixel centres: centre 75 and radius 70 give an
    // ellipse from 5.5 to 144.5, whose outline covers 5 to 145.
    p.drawEllipse(QRectF(geometry_.CentreX - r + 0.5, geometry_.CentreY - r + 0.5, 2 * r - 1, 2 * r - 1));
    p.setRenderHint(QPainter::Antialiasing, false);
  }
  DrawTicksAndDigits(p);
}

void TVeltAnalogClock::DrawTicksAndDigits(QPainter& p) {
  const double ring = geometry_.RingDistance();
  const auto at = [&](int i) { return PointAt(geometry_.CentreX, geometry_.CentreY, ring, MinuteAngle(i)); };
  // Multiples of five are left to the loop below, which places the hour marks.
  if (ticks_.ShowSecondsTick)
    for (int i = 1; i < 60; ++i)
      if (i % 5 != 0) DrawTickMark(p, at(i), ticks_.SecondsTick, colours_.SecondsTick, 1);
  p.setFont(textFont_);
  p.setPen(textColor_);
  for (int i = 0; i < 60; i += 5) {
    const bool quarter = i % 15 == 0;
    // Positions 0, 15, 30 and 45 follow the large tick switch and the other eight the small one.
    // The same switches choose which digits appear when digits replace the marks.
    if (!(quarter ? ticks_.ShowLargeTick : ticks_.ShowSmallTick)) continue;
    const QPoint point = at(i);
    if (ticks_.ShowDigitsOnClock) {
      const TDigitBox digits = DigitBox();
      const QRect box(point.x() - digits.HalfWidth, point.y() - digits.HalfHeight, 2 * digits.HalfWidth,
                      2 * digits.HalfHeight);
      p.setPen(textColor_);
      p.drawText(box, Qt::AlignCenter, DigitText(i, mode_));
    } else if (quarter) {
      DrawTickMark(p, point, ticks_.LargeTick, colours_.LargeTick, 2);
    } else {
      DrawTickMark(p, point, ticks_.SmallTick, colours_.SmallTick, 1);
    }
  }
}

void TVeltAnalogClock::DrawTickMark(QPainter& p, QPoint at, int halfSize, const QColor& colour, int frame) {
  // The square from (x - s, y - s) up to, not including, (x + s, y + s), with a raised edge.
  const QRect square(at.x() - halfSize, at.y() - halfSize, 2 * halfSize, 2 * halfSize);
  // A half size of zero or less draws no mark.
  if (square.isEmpty()) return;
  p.fillRect(square, colour);
  const QColor light = palette().color(QPalette::Light);
  const QColor dark = palette().color(QPalette::Dark);
  // The edge stops where the square runs out: a half size of 1 gives a width of 2, so a frame of 2
  // draws one ring only.
  for (int k = 0; k < frame && square.width() > 2 * k; ++k) {
    const QRect edge = square.adjusted(k, k, -k, -k);
    p.setPen(light);
    p.drawLine(edge.topLeft(), edge.topRight());
    p.drawLine(edge.topLeft(), edge.bottomLeft());
    p.setPen(dark);
    p.drawLine(edge.bottomLeft(), edge.bottomRight());
    p.drawLine(edge.topRight(), edge.bottomRight());
  }
}

void TVeltAnalogClock::DrawHand(QPainter& p, const QColor& fill, const QColor& outline, double width,
                                double length, double angle) const {
  const THandPolygon points = HandPolygon(geometry_, width, length, angle);
  p.setPen(QPen(outline, 1));
  p.setBrush(fill);
  p.drawPolygon(points.data(), static_cast<int>(points.size()));
}

void TVeltAnalogClock::paintEvent(QPaintEvent*) {
  // Comparing device pixels also catches a move to a screen with another pixel ratio, where the
  // widget's own size stays the same.
  const bool resized = faceBitmap_.size() != size() * devicePixelRatioF();
  Geometry();  // the face, ticks and hands below draw from it
  if (faceDirty_ || resized) {
    DrawFace();
    faceDirty_ = false;
  }
  QPainter p(this);
  p.drawPixmap(0, 0, faceBitmap_);
  // The time is read again so that a paint between ticks shows the present second. The next tick
  // then compares with what was painted here.
  DrawHands();
  p.setRenderHint(QPainter::Antialiasing);
  const TShownTime t = shown_;
  // -1 stands for the live hand. Any other value holds the hour hand at that hour in grey outline,
  // though the shown minute still enters its angle; a held minute hand does not move at all.
  if (shadows_.Hour == -1)
    DrawHand(p, colours_.Hour, colours_.HourOutline, hands_.HourHandWidth, hands_.ScaleHour,
             HourAngle(t.Hour, t.Minute, mode_));
  else
    DrawHand(p, palette().color(QPalette::Button), kShadowGrey, hands_.HourHandWidth, hands_.ScaleHour,
             HourAngle(shadows_.Hour, t.Minute, mode_));
  if (shadows_.Minute == -1)
    DrawHand(p, colours_.Minute, colours_.MinuteOutline, hands_.MinuteHandWidth, hands_.ScaleMinute,
             MinuteAngle(t.Minute));
  else
    DrawHand(p, kShadowGrey, kShadowGrey, hands_.MinuteHandWidth, hands_.ScaleMinute, MinuteAngle(shadows_.Minute));
  if (hands_.ShowSeconds)
    DrawHand(p, colours_.Second, colours_.SecondOutline, hands_.SecondHandWidth, hands_.ScaleSecond,
             MinuteAngle(t.Second));
}

void TVeltAnalogClock::mousePressEvent(QMouseEvent* event) {
  // The handler runs first; the base class then ignores the press, which lets it travel on to the
  // parent widget.
  if (OnMouseDown) OnMouseDown(this, event->button());
  QWidget::mousePressEvent(event);
}

}  // namespace worldclock
