#include "astrolib/SkyTrack.h"

#include <algorithm>
#include <cmath>

#include "astrolib/ClockDay.h"
#include "astronomy/AngleHelpers.h"
#include "astronomy/DeltaT.h"
#include "astronomy/SkyPosition.h"

namespace astrolib {
namespace {

constexpr double kJ2000 = 2451545.0;

double Wrap180(double x) {
  x = Wrap360(x);
  return x > 180.0 ? x - 360.0 : x;
}

}  // namespace

double Wrap360(double degrees) {
  // A long double just under 360 would round up to it as a double.
  const double r = static_cast<double>(astronomy::ReduceDegrees(degrees));
  return r >= 360.0 ? 0.0 : r;
}

SkyPoint PositionAt(Body body, double universalInstant) {
  astronomy::TSkyPositionRec rec;
  const astronomy::DynamicalTime dynamical =
      astronomy::UniversalToDynamical(astronomy::UniversalTime(universalInstant));
  if (body == Body::Sun)
    astronomy::ApparentSun(rec, dynamical);
  else
    astronomy::ApparentMoon(rec, dynamical);
  return {Wrap360(static_cast<double>(rec.RightAscensionDegrees)), static_cast<double>(rec.DeclinationDegrees),
          static_cast<double>(rec.DistanceKm), static_cast<double>(rec.LongitudeDegrees)};
}

double EquationOfEquinoxesDegrees(astronomy::DynamicalTime instant) {
  long double nutationInLongitude = 0.0L;
  long double trueObliquity = 0.0L;
  astronomy::NutationAndObliquity(nutationInLongitude, trueObliquity, instant);
  return static_cast<double>(nutationInLongitude) * std::cos(static_cast<double>(trueObliquity) * astronomy::kRadiansPerDegree);
}

double ApparentSiderealDegrees(double universalInstant, double equationOfEquinoxesDegrees) {
  // Mean sidereal time at Greenwich, IAU 1982 in the form of Meeus (12.4).
  const double d = universalInstant + kJulianDayOffset - kJ2000;
  const double T = d / 36525.0;
  const double mean = 280.46061837 + 360.98564736629 * d + T * T * (0.000387933 - T / 38710000.0);
  return Wrap360(mean + equationOfEquinoxesDegrees);
}

HorizonPoint ToHorizon(const SkyPoint& point, const Observer& observer, double siderealDegrees) {
  const double H = Wrap180(siderealDegrees - observer.westLongitude - point.rightAscension);
  const double phi = observer.latitude * astronomy::kRadiansPerDegree;
  const double delta = point.declination * astronomy::kRadiansPerDegree;
  const double h = H * astronomy::kRadiansPerDegree;
  const double sinAltitude = std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(h);
  const double altitude = std::asin(std::clamp(sinAltitude, -1.0, 1.0)) / astronomy::kRadiansPerDegree;
  // Meeus (13.5) counts the azimuth from the south; the program counts it from the north.
  const double fromSouth =
      std::atan2(std::sin(h), std::cos(h) * std::sin(phi) - std::tan(delta) * std::cos(phi)) / astronomy::kRadiansPerDegree;
  return {altitude, Wrap360(fromSouth + 180.0), H};
}

double HorizontalParallax(double distanceKm) {
  return std::asin(std::clamp(astronomy::kEarthRadiusKm / distanceKm, -1.0, 1.0)) / astronomy::kRadiansPerDegree;
}

double SurfaceAltitude(double geocentricAltitude, double distanceKm) {
  const double parallax =
      std::asin(std::sin(HorizontalParallax(distanceKm) * astronomy::kRadiansPerDegree) * std::cos(geocentricAltitude * astronomy::kRadiansPerDegree)) / astronomy::kRadiansPerDegree;
  return geocentricAltitude - parallax;
}

SkyTrack::SkyTrack(Body body, double firstInstant, double stepDays, int samples)
    : first_(firstInstant), step_(stepDays) {
  samples_.reserve(samples);
  for (int i = 0; i < samples; ++i) {
    SkyPoint p = PositionAt(body, firstInstant + i * stepDays);
    // Unwrapped, so that interpolation never runs across 360 -> 0.
    if (!samples_.empty())
      p.rightAscension += 360.0 * std::round((samples_.back().rightAscension - p.rightAscension) / 360.0);
    samples_.push_back(p);
  }
  const double middle = firstInstant + stepDays * (samples - 1) / 2.0;
  equationOfEquinoxes_ = EquationOfEquinoxesDegrees(astronomy::UniversalToDynamical(astronomy::UniversalTime(middle)));
}

SkyPoint SkyTrack::At(double universalInstant) const {
  const int n = static_cast<int>(samples_.size());
  const double x = (universalInstant - first_) / step_;
  const int i = std::clamp(static_cast<int>(std::floor(x)) - 1, 0, n - 4);
  const double u = x - i;  // position among samples i .. i+3
  double w[4];
  for (int k = 0; k < 4; ++k) {
    double weight = 1.0;
    for (int j = 0; j < 4; ++j)
      if (j != k) weight *= (u - j) / (k - j);
    w[k] = weight;
  }
  SkyPoint p{0.0, 0.0, 0.0, 0.0};
  for (int k = 0; k < 4; ++k) {
    const SkyPoint& s = samples_[i + k];
    p.rightAscension += w[k] * s.rightAscension;
    p.declination += w[k] * s.declination;
    p.distanceKm += w[k] * s.distanceKm;
  }
  p.rightAscension = Wrap360(p.rightAscension);
  return p;
}

}  // namespace astrolib
