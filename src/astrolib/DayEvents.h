#pragma once
// Rising, transit and setting of the Sun or the Moon on one local clock day, with the
// statuses the program's texts are built on.
#include <optional>
#include <string>

#include "astrolib/ClockDay.h"
#include "astrolib/SkyTrack.h"

namespace astrolib {

inline constexpr int kNoEventHour = 88;

struct ClockEvent {
  bool happens = false;
  int hour = kNoEventHour;
  int minute = 0;
  double instant = 0.0;  // universal time, when it happens
};

struct DayEvents {
  int status = 0;  // the statuses of AstroLib.h
  bool above = false;
  ClockEvent first;  // Sun: always the rise; Moon: the rise, or the set when it comes first
  ClockEvent transit;
  ClockEvent second;
  double riseAzimuth = 0.0;
  double setAzimuth = 0.0;
  // At the transit, or at 12:00 of the clock day without one.
  double declination = 0.0;
  double riseHourAngle = 0.0;  // half the arc above the horizon, 0 to 180
  double altitude = 0.0;       // seen from the surface, without refraction
  double distanceKm = 0.0;
  double momentJulianDay = 0.0;  // universal time
  std::string transitNote;       // "(altitude 62.3°)", empty without a transit
};

// The events of the local clock day `year`-`month`-`day` (days past the month's end count on)
// for a zone in hours ahead of universal time and the day's daylight-saving state. Nothing for
// a date outside the calendar or a latitude outside -90..90.
std::optional<DayEvents> RiseTransitSet(Body body, int year, int month, int day, const Observer& observer, double zone,
                                        const DaylightDay& daylight);

}  // namespace astrolib
