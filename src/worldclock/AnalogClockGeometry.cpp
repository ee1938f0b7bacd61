/*
 * Turns a clock's size, digit metrics and time offsets into whole-pixel positions and angles,
 * keeping no state between calls. ClockGeometry fixes the centre and radii that HandPolygon scales
 * its hands by, while DecodeShiftedTime supplies the hour and minute that HourAngle and
 * MinuteAngle turn into directions. Offsets should pass through the two reducing functions first,
 * because the time shift corrects for at most one day below midnight.
 */
#include "worldclock/AnalogClockGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace worldclock {
namespace {

constexpr int kLeastTickMargin = 6;
constexpr double kTailPerHalfWidth = 2.5;

// Round half to even, as the clock's measurements are rounded.
int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

// At 100 x 80 with ticks of half-size 4, the centre is (50, 40), the face radius 40, the margin
// max(6, 50 / 8) = 6 and the hand radius 30.
TClockGeometry ClockGeometry(int width, int height, bool showDigits, int digitHalfWidth, int largeTick) {
  TClockGeometry g;
  g.CentreX = width / 2;
  g.CentreY = height / 2;
  g.FaceRadius = std::min(g.CentreX, g.CentreY);
  g.TickMargin = std::max(kLeastTickMargin, (g.FaceRadius + 10) / 8);
  g.HandRadius = g.FaceRadius - g.TickMargin - (showDigits ? digitHalfWidth : largeTick);
  return g;
}

TDigitBox DigitBoxOf(int averageCharWidth, int charHeight) {
  const double a = averageCharWidth;
  const double h = charHeight;
  return {RoundEven(a + 6 * a / 10), RoundEven((h + h / 3) / 2)};
}

int ReducedDifHour(int hours, TVeltAnalogClockMode mode) {
  return hours % (mode == TVeltAnalogClockMode::acmHours24 ? 24 : 12);
}

int ReducedDifMinute(int minutes) { return minutes % 60; }

TShownTime DecodeShiftedTime(int hour, int minute, int second, int difHour, int difMinute) {
  int total = hour * 60 + minute + difHour * 60 + difMinute;
  // Reduced offsets reach down to -23:59, so one added day is enough: 00:00 shifted by -1:15 gives
  // -75, then 1365, shown as 22:45.
  if (total < 0) total += 1440;
  return {total / 60, total % 60, second};
}

double MinuteAngle(double value) { return 2 * std::numbers::pi * value / 60; }

double HourAngle(int hour, int minute, TVeltAnalogClockMode mode) {
  const int hoursOnDial = mode == TVeltAnalogClockMode::acmHours24 ? 24 : 12;
  // The minutes move the hour hand on within its hour: 3:30 on the 12-hour dial gives 90 + 15 =
  // 105 degrees, in radians.
  return (hour % hoursOnDial) * 2 * std::numbers::pi / hoursOnDial + MinuteAngle(minute) / hoursOnDial;
}

QPoint PointAt(int centreX, int centreY, double distance, double angle) {
  return {centreX + static_cast<int>(std::trunc(distance * std::sin(angle))),
          centreY + static_cast<int>(std::trunc(-distance * std::cos(angle)))};
}

THandPolygon HandPolygon(const TClockGeometry& g, double widthFactor, double lengthFactor, double angle) {
  const double r = g.HandRadius;
  const double halfWidth = r * widthFactor;
  const double quarter = std::numbers::pi / 2;
  const QPoint sideA = PointAt(g.CentreX, g.CentreY, halfWidth, angle - quarter);
  return {sideA, PointAt(g.CentreX, g.CentreY, r * lengthFactor, angle),
          PointAt(g.CentreX, g.CentreY, halfWidth, angle + quarter),
          PointAt(g.CentreX, g.CentreY, kTailPerHalfWidth * halfWidth, angle + std::numbers::pi), sideA};
}

QString DigitText(int position, TVeltAnalogClockMode mode) {
  const int hour = position / 5;
  if (mode == TVeltAnalogClockMode::acmHours24) return QString::number(hour * 2);
  return QString::number(hour == 0 ? 12 : hour);
}

}  // namespace worldclock
