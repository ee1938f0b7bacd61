#pragma once
// A plain horizontal sundial for a latitude: the directions of its hour lines, and where the
// gnomon's shadow falls at a moment.
#include "astronomy/PlanetTable.h"

namespace astronomy {

// The angle of the hour line of a local hour angle (degrees, positive after noon) from the
// noon line on a horizontal dial at a latitude: tan(angle) = sin(latitude) tan(hour angle).
// Positive is clockwise seen from above with the noon line pointing away from the Sun at noon,
// so the same drawing serves both hemispheres. The lines of 6 and 18 o'clock lie at -90 and
// 90 degrees; hours further from noon lie beyond them.
double SundialHourLineDegrees(double latitudeDegrees, double hourAngleDegrees);

// The Sun at a moment as the dial shows it.
struct TSundialSun {
  double HourAngleDegrees = 0;  // apparent, -180 to 180, positive after noon
  double AltitudeDegrees = 0;   // the gnomon casts a shadow only above 0
  double SolarTimeHours = 0;    // apparent solar time, 0 to 24
  bool CastsShadow() const { return AltitudeDegrees > 0; }
};
TSundialSun SundialSun(const TPlanetObserver& observer);

}  // namespace astronomy
