#include "astrolib/DayEvents.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>
#include "astronomy/AngleHelpers.h"

namespace astrolib {
namespace {

constexpr double kHour = 1.0 / kHoursPerDay;

// The Sun's centre at rising and setting: 34' of refraction and 16' of semi-diameter below the
// horizon. The Moon's: its upper limb 34' below, seen from the surface, which for the centre
// and the geocentric altitude is 0.7275 of its parallax minus 34'.
constexpr double kSunRisingAltitude = -0.8333;
constexpr double kRefraction = 0.5667;
constexpr double kMoonParallaxShare = 0.7275;

// The day's search runs over standard hours -1 .. 24: a clock ahead by an hour reads
// 0 .. 24 over them. Samples every ten minutes find every crossing but grazing ones.
constexpr double kSearchFrom = -1.0;
constexpr double kSearchTo = 24.0;
constexpr int kSearchSteps = 150;
constexpr int kRefineSteps = 16;  // ten minutes / 2^16: well under a second

struct Sample {
  double instant;  // universal time
  double height;   // altitude above the rising altitude, degrees
  double hourAngle;
};

struct Searcher {
  Body body;
  Observer observer;
  const SkyTrack& track;

  HorizonPoint Horizon(double instant, SkyPoint* point = nullptr) const {
    const SkyPoint p = track.At(instant);
    if (point) *point = p;
    return ToHorizon(p, observer, ApparentSiderealDegrees(instant, track.equationOfEquinoxes()));
  }
  double RisingAltitude(const SkyPoint& p) const {
    return body == Body::Sun ? kSunRisingAltitude : kMoonParallaxShare * HorizontalParallax(p.distanceKm) - kRefraction;
  }
  Sample At(double instant) const {
    SkyPoint p;
    const HorizonPoint h = Horizon(instant, &p);
    return {instant, h.altitude - RisingAltitude(p), h.hourAngle};
  }
  // The instant in [a, b] where value(sample) changes sign, by halving.
  template <class Value>
  double Refine(double a, double b, Value value) const {
    const bool negativeAtA = value(At(a)) < 0;
    for (int i = 0; i < kRefineSteps; ++i) {
      const double m = 0.5 * (a + b);
      if ((value(At(m)) < 0) == negativeAtA)
        a = m;
      else
        b = m;
    }
    return 0.5 * (a + b);
  }
};

// The half arc above the horizon for a declination and a rising altitude: 0 for a body that
// never gets up to it, 180 for one that never gets down to it.
double HalfArc(double latitude, double declination, double risingAltitude) {
  const double numerator = std::sin(risingAltitude * astronomy::kRadiansPerDegree) - std::sin(latitude * astronomy::kRadiansPerDegree) * std::sin(declination * astronomy::kRadiansPerDegree);
  const double denominator = std::cos(latitude * astronomy::kRadiansPerDegree) * std::cos(declination * astronomy::kRadiansPerDegree);
  double x = std::fabs(denominator) < 1e-12 ? (numerator > 0 ? 2.0 : -2.0) : numerator / denominator;
  if (std::isnan(x)) x = 2.0;
  return std::acos(std::clamp(x, -1.0, 1.0)) / astronomy::kRadiansPerDegree;
}

std::string AltitudeNote(double altitude) {
  char number[32];
  const auto [end, error] = std::to_chars(number, number + sizeof number, altitude, std::chars_format::fixed, 1);
  if (error != std::errc()) return {};
  return "(altitude " + std::string(number, end) + "\xC2\xB0)";
}

}  // namespace

std::optional<DayEvents> RiseTransitSet(Body body, int year, int month, int day, const Observer& observer, double zone,
                                        const DaylightDay& daylight) {
  if (!(observer.latitude >= -90.0 && observer.latitude <= 90.0) || !std::isfinite(observer.westLongitude) ||
      !std::isfinite(zone) || std::fabs(zone) > 24.0)
    return std::nullopt;
  const std::optional<double> midnight = DayCountOf(year, month, day);
  if (!midnight) return std::nullopt;
  const double standardMidnight = *midnight - zone * kHour;  // universal time

  // Positions: the Sun's change slowly enough for a three-hour step, the Moon's get one hour.
  // The track reaches two steps past each end of the search, for the interpolation.
  const double stepHours = body == Body::Sun ? 3.0 : 1.0;
  const double trackFromHours = kSearchFrom - 2.0 * stepHours + 1.0;
  const int samples = static_cast<int>(std::ceil((kSearchTo + 2.0 * stepHours - 1.0 - trackFromHours) / stepHours)) + 1;
  const SkyTrack track(body, standardMidnight + trackFromHours * kHour, stepHours * kHour, samples);
  const Searcher search{body, observer, track};

  // Where an instant falls on the clock: kept when it lies on the asked clock day.
  const long long dayStartMs = RoundedMilliseconds(*midnight);
  auto onClockDay = [&](double instant, ClockEvent& event) {
    const double standardHours = (instant - standardMidnight) * kHoursPerDay;
    const double local = instant + zone * kHour + (ClockAhead(daylight, standardHours) ? kHour : 0.0);
    const long long ms = RoundedMilliseconds(local);
    if (ms < dayStartMs || ms >= dayStartMs + kMillisecondsPerDay) return false;
    const ClockReading clock = ReadClock(local);
    event = {true, clock.hour, clock.minute, instant};
    return true;
  };
  auto standardInstant = [&](double hours) { return standardMidnight + hours * kHour; };

  ClockEvent rise, set, transit;
  Sample previous = search.At(standardInstant(kSearchFrom));
  for (int i = 1; i <= kSearchSteps; ++i) {
    const Sample next = search.At(standardInstant(kSearchFrom + (kSearchTo - kSearchFrom) * i / kSearchSteps));
    if ((previous.height < 0) != (next.height < 0)) {
      const bool rising = previous.height < 0;
      ClockEvent& slot = rising ? rise : set;
      if (!slot.happens) {
        const double t = search.Refine(previous.instant, next.instant, [](const Sample& s) { return s.height; });
        onClockDay(t, slot);
      }
    }
    // The upper transit: the hour angle passes 0 upward (its jump at 180 is the lower one).
    if (!transit.happens && previous.hourAngle < 0 && next.hourAngle >= 0 &&
        next.hourAngle - previous.hourAngle < 90.0) {
      const double t = search.Refine(previous.instant, next.instant, [](const Sample& s) { return s.hourAngle; });
      onClockDay(t, transit);
    }
    previous = next;
  }

  DayEvents result;
  // The start of the clock day in standard hours: an hour earlier when the day before was ahead.
  const double clockStart = ClockAhead(daylight, -0.5) ? -1.0 : 0.0;
  result.above = search.At(standardInstant(clockStart)).height > 0;
  result.transit = transit;
  if (!rise.happens && !set.happens) {
    result.status = body == Body::Sun ? (result.above ? 1 : 2) : 1;
  } else if (body == Body::Sun) {
    result.first = rise;
    result.second = set;
  } else {
    const bool setFirst = set.happens && (!rise.happens || set.instant < rise.instant);
    result.first = setFirst ? set : rise;
    result.second = setFirst ? rise : set;
    const bool transitFirst = transit.happens && transit.instant < result.first.instant;
    result.status = setFirst ? (transitFirst ? 4 : 2) : (transitFirst ? 3 : 0);
  }
  if (rise.happens) result.riseAzimuth = search.Horizon(rise.instant).azimuth;
  if (set.happens) result.setAzimuth = search.Horizon(set.instant).azimuth;

  const double noon = 12.0 - (ClockAhead(daylight, 11.0) ? 1.0 : 0.0);
  const double moment = transit.happens ? transit.instant : standardInstant(noon);
  SkyPoint point;
  const HorizonPoint horizon = search.Horizon(moment, &point);
  result.declination = point.declination;
  result.riseHourAngle = HalfArc(observer.latitude, point.declination, search.RisingAltitude(point));
  result.altitude = SurfaceAltitude(horizon.altitude, point.distanceKm);
  result.distanceKm = point.distanceKm;
  result.momentJulianDay = moment + kJulianDayOffset;
  if (transit.happens) result.transitNote = AltitudeNote(result.altitude);
  return result;
}

}  // namespace astrolib
