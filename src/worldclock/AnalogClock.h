#pragma once
// The round analog clock of the world clocks and the comparison window: a face with tick
// marks or hour digits, three polygon hands, a 12- or 24-hour dial, and offsets (DifHour,
// DifMinute) by which it runs ahead of or behind the local time. The face is drawn once into
// a picture; each second of its own timer redraws only the hands over it, and a clock that is
// not on screen does nothing on its ticks.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QTime>
#include <QWidget>
#include <functional>

#include "worldclock/AnalogClockGeometry.h"

class QTimer;

namespace platform {
class Clock;
}

namespace worldclock {

class TVeltAnalogClock : public QWidget {
  Q_OBJECT
 public:
  using TNotifyEvent = std::function<void(TVeltAnalogClock*)>;
  using TMouseEvent = std::function<void(TVeltAnalogClock*, Qt::MouseButton)>;

  struct TColours {
    QColor Hour{0, 128, 128};
    QColor Minute{0, 128, 128};
    QColor Second{Qt::black};
    QColor Face, FaceOutline, Back;  // the button face colour of the palette at first
    QColor HourOutline{Qt::black};
    QColor MinuteOutline{Qt::black};
    QColor SecondOutline{Qt::black};
    QColor SmallTick, LargeTick;  // the button face colour at first
    QColor SecondsTick{Qt::black};
  };
  struct TTicks {
    int SecondsTick = 1;  // half-sizes in pixels
    int SmallTick = 2;
    int LargeTick = 4;
    bool ShowSecondsTick = true;
    bool ShowSmallTick = true;
    bool ShowLargeTick = true;
    bool ShowDigitsOnClock = false;  // hour digits in place of the hour ticks
  };
  struct THands {
    double ScaleSecond = 0.95;  // lengths as fractions of HandRadius
    double ScaleMinute = 0.95;
    double ScaleHour = 0.73;
    double HourHandWidth = 0.09;  // half-widths as fractions of HandRadius
    double MinuteHandWidth = 0.07;
    double SecondHandWidth = 0;
    bool ShowSeconds = true;
  };
  // Fixed hands drawn in grey in place of the live ones; -1 for none.
  struct TShadows {
    int Hour = -1;
    int Minute = -1;
    int Second = -1;  // kept, never drawn
  };

  explicit TVeltAnalogClock(QWidget* parent = nullptr, const platform::Clock* clock = nullptr);
  ~TVeltAnalogClock() override;

  // After the properties are set: the digit box follows the text font.
  void Loaded();

  const TColours& Colours() const { return colours_; }
  const TTicks& Ticks() const { return ticks_; }
  const THands& Hands() const { return hands_; }
  const TShadows& Shadows() const { return shadows_; }
  // Worked out again when drawn or asked for after a change of size, font or ticks: a clock on
  // a page not yet shown measures no font.
  const TClockGeometry& Geometry() const;
  // The box an hour digit is centred in: empty until Loaded or SetTextFont, then measured from
  // the text font when first needed, so a clock that draws ticks in place of digits never
  // loads that font.
  TDigitBox DigitBox() const;

  // Hand colours and widths redraw the hands at once through a tick.
  void SetColorHour(const QColor& c) { SetAndTick(colours_.Hour, c); }
  void SetColorMinute(const QColor& c) { SetAndTick(colours_.Minute, c); }
  void SetColorSecond(const QColor& c) { SetAndTick(colours_.Second, c); }
  void SetColorHourOutline(const QColor& c) { SetAndTick(colours_.HourOutline, c); }
  void SetColorMinuteOutline(const QColor& c) { SetAndTick(colours_.MinuteOutline, c); }
  void SetColorSecondOutline(const QColor& c) { SetAndTick(colours_.SecondOutline, c); }
  void SetHourHandWidth(double w) { SetAndTick(hands_.HourHandWidth, w); }
  void SetMinuteHandWidth(double w) { SetAndTick(hands_.MinuteHandWidth, w); }
  void SetSecondHandWidth(double w) { SetAndTick(hands_.SecondHandWidth, w); }
  // The face's colours, ticks and hand lengths redraw the whole clock.
  void SetColorFace(const QColor& c) { SetAndRepaint(colours_.Face, c); }
  void SetColorFaceOutline(const QColor& c) { SetAndRepaint(colours_.FaceOutline, c); }
  void SetColorBack(const QColor& c) { SetAndRepaint(colours_.Back, c); }
  void SetColorSmallTick(const QColor& c) { SetAndRepaint(colours_.SmallTick, c); }
  void SetColorLargeTick(const QColor& c) { SetAndRepaint(colours_.LargeTick, c); }
  void SetColorSecondsTick(const QColor& c) { SetAndRepaint(colours_.SecondsTick, c); }
  void SetSecondsTick(int halfSize) { SetAndRepaint(ticks_.SecondsTick, halfSize); }
  void SetSmallTick(int halfSize) { SetAndRepaint(ticks_.SmallTick, halfSize); }
  void SetLargeTick(int halfSize) { SetAndRepaint(ticks_.LargeTick, halfSize); }
  void SetScaleSecond(double f) { SetAndRepaint(hands_.ScaleSecond, f); }
  void SetScaleMinute(double f) { SetAndRepaint(hands_.ScaleMinute, f); }
  void SetScaleHour(double f) { SetAndRepaint(hands_.ScaleHour, f); }
  void SetShowSecondsTick(bool on) { SetAndRepaint(ticks_.ShowSecondsTick, on); }
  void SetShowSmallTick(bool on);
  void SetShowLargeTick(bool on);
  void SetShowSeconds(bool on);
  void SetShowDigitsOnClock(bool on);

  // The text font of the digits and its colour; both redraw the clock.
  const QFont& TextFont() const { return textFont_; }
  const QColor& TextColor() const { return textColor_; }
  void SetTextFont(const QFont& font);
  void SetTextColor(const QColor& color);

  // The offsets, kept reduced (ReducedDifHour under the current mode, ReducedDifMinute);
  // they redraw the hands.
  int DifHour() const { return difHour_; }
  int DifMinute() const { return difMinute_; }
  void SetDifHour(int hours);
  void SetDifMinute(int minutes);

  void SetShadowHour(int hour) { SetShadow(shadows_.Hour, hour); }
  void SetShadowMinute(int minute) { SetShadow(shadows_.Minute, minute); }
  void SetShadowSecond(int second) { SetShadow(shadows_.Second, second); }

  // The time the clock shows before its offsets: with UseCurrentTime each drawing of the
  // hands moves it on to the current time of day.
  QTime Time() const { return time_; }
  void SetTime(const QTime& time);
  bool UseCurrentTime() const { return useCurrentTime_; }
  void SetUseCurrentTime(bool on) { useCurrentTime_ = on; }
  bool UpdateDisplay() const { return updateDisplay_; }
  void SetUpdateDisplay(bool on) { updateDisplay_ = on; }
  // The mode is only stored: the offsets are not reduced again and nothing is redrawn.
  TVeltAnalogClockMode Mode() const { return mode_; }
  void SetMode(TVeltAnalogClockMode mode) { mode_ = mode; }

  // A picture in place of the face, placed at (ImageX, ImageY), -1 centring it; the colour of
  // its top-left pixel is transparent.
  void SetImage(const QPixmap& picture) { image_ = picture; }
  void SetImageX(int x) { SetAndRepaint(imageX_, x); }
  void SetImageY(int y) { SetAndRepaint(imageY_, y); }

  static QString Version() { return QStringLiteral("1.43"); }
  void SetVersion(const QString&) {}  // fixed: a write is discarded

  // Fired from the tick: every second, and one tick late at a wrap of the second (OnMinute)
  // or of the minute (OnHour).
  TNotifyEvent OnSecond, OnMinute, OnHour;
  TMouseEvent OnMouseDown;

  // The full redraw: geometry, face and hands.
  void Repaint();
  // One tick of the clock's timer.
  void ClockTimerTick();
  // The time the hands show now (after the offsets).
  TShownTime ShownTime() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The clock's own timer runs only while the clock is on the screen: a hidden clock's tick
  // does nothing, and eight clocks woke the idle program eight more times a second.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  template <class T>
  void SetAndTick(T& field, const T& value) {
    field = value;
    ClockTimerTick();
    update();
  }
  template <class T>
  void SetAndRepaint(T& field, const T& value) {
    field = value;
    Repaint();
  }
  void SetShadow(int& field, int value);
  // The digits' box sets the hands' length and the radius of the ring of digits on the face.
  void RemeasureDigits() { digitBoxStale_ = geometryStale_ = faceDirty_ = true; }
  // The digits' half width as the clock's geometry takes it: unused (and unmeasured) when
  // ticks are drawn in place of digits.
  int GeometryDigitHalfWidth() const { return ticks_.ShowDigitsOnClock ? DigitBox().HalfWidth : 0; }
  void DrawFace();
  void DrawTicksAndDigits(QPainter& painter);
  void DrawTickMark(QPainter& painter, QPoint at, int halfSize, const QColor& colour, int frame);
  // Moves Time on (with UseCurrentTime) and works out the hands' time; true when it changed.
  bool DrawHands();
  void DrawHand(QPainter& painter, const QColor& fill, const QColor& outline, double width, double length,
                double angle) const;
  QTime Now() const;

  const platform::Clock* clock_;
  QTimer* clockTimer_;
  TColours colours_;
  TTicks ticks_;
  THands hands_;
  TShadows shadows_;
  QFont textFont_;
  QColor textColor_{Qt::black};
  mutable TDigitBox digitBox_;
  mutable bool digitBoxStale_ = false;
  mutable TClockGeometry geometry_;
  mutable QSize geometrySize_;  // the size geometry_ was worked out for (none yet: invalid)
  mutable bool geometryStale_ = false;
  QPixmap faceBitmap_;
  bool faceDirty_ = true;
  QPixmap image_;
  int imageX_ = -1;
  int imageY_ = -1;
  int difHour_ = 0;
  int difMinute_ = 0;
  QTime time_;
  QTime previousTime_{0, 0};
  TShownTime shown_;
  bool useCurrentTime_ = true;
  bool updateDisplay_ = true;
  bool ticking_ = false;
  TVeltAnalogClockMode mode_ = TVeltAnalogClockMode::acmHours12;
};

}  // namespace worldclock
