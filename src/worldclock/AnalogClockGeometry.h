#pragma once
// The arithmetic of the analog clock: where its face, ticks and hands go, which time it
// shows for its offsets, and the angles and points of its hands. Screen x grows to the right
// and y downwards; angles are in radians, clockwise from 12 o'clock. No widget needed.
#include <QPoint>
#include <QString>
#include <array>

namespace worldclock {

enum class TVeltAnalogClockMode { acmHours12, acmHours24 };

struct TClockGeometry {
  int CentreX = 0;
  int CentreY = 0;
  int HandRadius = 0;
  int TickMargin = 0;
  int FaceRadius = 0;  // the smaller half-side: the face circle touches the nearer edges
  // How far the ticks and digits lie from the centre.
  int RingDistance() const { return HandRadius + TickMargin / 2; }
  bool operator==(const TClockGeometry&) const = default;
};

// The geometry of a clock of `width` x `height`; the hands stop short of the digit ring when
// the digits are shown, else of the large ticks.
TClockGeometry ClockGeometry(int width, int height, bool showDigits, int digitHalfWidth, int largeTick);

// Half the size of the box a digit is centred in, from the font's average character width
// and character height in pixels.
struct TDigitBox {
  int HalfWidth = 0;
  int HalfHeight = 0;
  bool operator==(const TDigitBox&) const = default;
};
TDigitBox DigitBoxOf(int averageCharWidth, int charHeight);

// The offsets as the clock keeps them: hours modulo 12 (or 24 on the 24-hour dial) and
// minutes modulo 60, each keeping the sign of the value (-13 hours is -1).
int ReducedDifHour(int hours, TVeltAnalogClockMode mode);
int ReducedDifMinute(int minutes);

// The time a clock shows for a time of day moved by its offsets. The hour may pass 23 (23:00
// five hours on shows hour 28); the dial takes it modulo 12 or 24.
struct TShownTime {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  bool operator==(const TShownTime&) const = default;
};
TShownTime DecodeShiftedTime(int hour, int minute, int second, int difHour, int difMinute);

double MinuteAngle(double value);  // minutes and seconds
double HourAngle(int hour, int minute, TVeltAnalogClockMode mode);

// The point at `distance` from the centre at `angle`, each coordinate's offset truncated.
QPoint PointAt(int centreX, int centreY, double distance, double angle);

// A hand's outline: side A, tip, side B, tail and side A again. The half-width is
// HandRadius * widthFactor, the length HandRadius * lengthFactor and the tail 2.5 half-widths;
// a width factor of 0 gives a line from the centre to the tip.
using THandPolygon = std::array<QPoint, 5>;
THandPolygon HandPolygon(const TClockGeometry& geometry, double widthFactor, double lengthFactor, double angle);

// The digit at ring position 0, 5, ..., 55: "12", "1" .. "11" on the 12-hour dial; "0", "2",
// .., "22" on the 24-hour dial.
QString DigitText(int position, TVeltAnalogClockMode mode);

}  // namespace worldclock
