#include "astrolib/MoonLight.h"

#include <algorithm>
#include <cmath>
#include "astronomy/AngleHelpers.h"

namespace astrolib {
namespace {

}  // namespace

MoonLight MoonLightFrom(const SkyPoint& sun, const SkyPoint& moon) {
  const double a0 = sun.rightAscension * astronomy::kRadiansPerDegree, d0 = sun.declination * astronomy::kRadiansPerDegree;
  const double a = moon.rightAscension * astronomy::kRadiansPerDegree, d = moon.declination * astronomy::kRadiansPerDegree;
  // Elongation, phase angle and lit fraction (Meeus 48.2, 48.3, 48.1).
  const double cosPsi = std::sin(d0) * std::sin(d) + std::cos(d0) * std::cos(d) * std::cos(a0 - a);
  const double psi = std::acos(std::clamp(cosPsi, -1.0, 1.0));
  const double i = std::atan2(sun.distanceKm * std::sin(psi), moon.distanceKm - sun.distanceKm * std::cos(psi));
  MoonLight light;
  light.fraction = (1.0 + std::cos(i)) / 2.0;
  // Position angle of the bright limb from celestial north through east (Meeus 48.5).
  const double chi = Wrap360(std::atan2(std::cos(d0) * std::sin(a0 - a),
                                        std::sin(d0) * std::cos(d) - std::cos(d0) * std::sin(d) * std::cos(a0 - a)) /
                             astronomy::kRadiansPerDegree);
  light.waxing = Wrap360(moon.eclipticLongitude - sun.eclipticLongitude) < 180.0;
  // Celestial north up puts east on the left: a limb lit on the right points to 270 degrees, one
  // lit on the left to 90; position angles grow counter-clockwise.
  light.tilt = Wrap360((light.waxing ? 270.0 : 90.0) - chi);
  return light;
}

MoonLight MoonLightAt(double universalInstant) {
  return MoonLightFrom(PositionAt(Body::Sun, universalInstant), PositionAt(Body::Moon, universalInstant));
}

}  // namespace astrolib
