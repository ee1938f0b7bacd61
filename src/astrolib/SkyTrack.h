#pragma once
// Where the Sun and the Moon stand for an observer: apparent positions from the program's own
// series (taken at dynamical time, so Delta T is the same as everywhere else), apparent
// sidereal time, the horizon system, and a track of positions over a stretch of time that is
// read between its samples by interpolation, so a day's searches need few series evaluations.
#include <vector>

#include "astronomy/AstroTime.h"

namespace astrolib {

enum class Body { Sun, Moon };

// An angle brought into [0, 360).
double Wrap360(double degrees);

// Apparent geocentric position, degrees and kilometres.
struct SkyPoint {
  double rightAscension = 0.0;
  double declination = 0.0;
  double distanceKm = 0.0;
  double eclipticLongitude = 0.0;
};
SkyPoint PositionAt(Body body, double universalInstant);

// An observer: latitude north positive, longitude WEST positive, degrees.
struct Observer {
  double latitude = 0.0;
  double westLongitude = 0.0;
};

// Altitude (geocentric, or seen from the Earth's surface where asked), azimuth from north
// through east, and local hour angle in (-180, 180].
struct HorizonPoint {
  double altitude = 0.0;
  double azimuth = 0.0;
  double hourAngle = 0.0;
};
// The apparent sidereal time at Greenwich, degrees; the nutation terms of the equation of the
// equinoxes are those of `dynamicalInstant` (they change slowly, so a day may share them).
double ApparentSiderealDegrees(double universalInstant, double equationOfEquinoxesDegrees);
double EquationOfEquinoxesDegrees(astronomy::DynamicalTime instant);
HorizonPoint ToHorizon(const SkyPoint& point, const Observer& observer, double siderealDegrees);
// The altitude lowered by the parallax of a body at that distance: as seen from the surface.
double SurfaceAltitude(double geocentricAltitude, double distanceKm);
// The Moon's horizontal parallax, degrees.
double HorizontalParallax(double distanceKm);

// Positions of one body sampled at a fixed step from `firstInstant`, read at any instant in
// between (four-point Lagrange interpolation; right ascension unwrapped between samples).
class SkyTrack {
 public:
  SkyTrack(Body body, double firstInstant, double stepDays, int samples);
  // Right ascension, declination and distance (no ecliptic longitude), for instants within
  // the sampled stretch.
  SkyPoint At(double universalInstant) const;
  double equationOfEquinoxes() const { return equationOfEquinoxes_; }

 private:
  double first_;
  double step_;
  std::vector<SkyPoint> samples_;
  double equationOfEquinoxes_ = 0.0;
};

}  // namespace astrolib
