/*
 * Finds hour-line angles by trigonometry, and the Sun's apparent hour angle, solar time and
 * altitude from a TAstronomy model.
 */
#include "astronomy/Sundial.h"

#include <cmath>

#include "astronomy/AngleHelpers.h"

namespace astronomy {

double SundialHourLineDegrees(double latitudeDegrees, double hourAngleDegrees) {
  const double h = static_cast<double>(hourAngleDegrees * kPi / 180.0L);
  const double sinLatitude = std::sin(static_cast<double>(latitudeDegrees * kPi / 180.0L));
  // atan2 keeps the quadrant beyond 6 hours: latitude 30, hour angle 120 gives about 139, not -41.
  return std::atan2(sinLatitude * std::sin(h), std::cos(h)) * static_cast<double>(180.0L / kPi);
}

TSundialSun SundialSun(const TPlanetObserver& observer) {
  TAstronomy a = ObserverModel(observer);
  // Must precede SunPosition, which reads the sidereal angle set here; floor turns -0.25 into
  // 0.75.
  a.SetLocalCivilTime(observer.LocalMoment - std::floor(observer.LocalMoment));
  TSunPositionRec sun;
  a.SunPosition(sun);

  TSundialSun out;
  double hours = std::fmod(static_cast<double>(sun.AppHourAngle.LonHours), 24.0);
  if (hours < 0) hours += 24.0;
  // An hour angle of 20 hours becomes solar time 8 and -60 degrees.
  out.SolarTimeHours = std::fmod(hours + 12.0, 24.0);
  out.HourAngleDegrees = (hours > 12.0 ? hours - 24.0 : hours) * 15.0;
  out.AltitudeDegrees = static_cast<double>(sun.AppHorizon.LatDegrees);
  return out;
}

}  // namespace astronomy
