// The library's entry points: each checks its arguments, asks the routines of this folder and
// writes the caller's results. No exception leaves an entry point: whatever goes wrong leaves
// the "nothing" results that AstroLib.h names.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

#include "astrolib/AstroLib.h"
#include "astrolib/ClockDay.h"
#include "astrolib/DayEvents.h"
#include "astrolib/MonthPhases.h"
#include "astrolib/MoonLight.h"
#include "astrolib/SkyTrack.h"
#include "astronomy/DeltaT.h"
#include "astronomy/SolarEvents.h"
#include "calendar/JulianDay.h"
#include "astronomy/AngleHelpers.h"

// The function types the loader resolves must be the entry points' own.
static_assert(std::is_same_v<decltype(&RiseAndSet), RiseAndSetProc>);
static_assert(std::is_same_v<decltype(&NowTimes), NowTimesProc>);
static_assert(std::is_same_v<decltype(&GregToJul), GregToJulProc>);
static_assert(std::is_same_v<decltype(&JulToGreg), JulToGregProc>);
static_assert(std::is_same_v<decltype(&CalcNextMoonPhases), CalcNextMoonPhasesProc>);
static_assert(std::is_same_v<decltype(&CalcMoonsFraction), CalcMoonsFractionProc>);
static_assert(std::is_same_v<decltype(&FirstEquinox), FirstEquinoxProc>);
static_assert(std::is_same_v<decltype(&DateDifference), DateDifferenceProc>);
static_assert(std::is_same_v<decltype(&EarthDistance), EarthDistanceProc>);
static_assert(std::is_same_v<decltype(&AstroExtras), AstroExtrasProc>);
static_assert(std::is_same_v<decltype(&AstroExtras2), AstroExtras2Proc>);

namespace {

using namespace astrolib;

constexpr double kMeanEarthRadiusKm = 6371.0;

template <class Body>
void Guarded(Body&& body) noexcept {
  try {
    body();
  } catch (...) {
    // the results stay as the entry point set them before the work
  }
}

template <class T, class V>
void Put(T* target, V value) {
  if (target) *target = static_cast<T>(value);
}

// A NUL-terminated copy cut to the caller's capacity.
void PutText(char* target, std::size_t capacity, const std::string& text) {
  if (!target || capacity == 0) return;
  const std::size_t n = std::min(text.size(), capacity - 1);
  std::memcpy(target, text.data(), n);
  target[n] = '\0';
}

bool ValidLatitude(double latitude) { return latitude >= -90.0 && latitude <= 90.0; }
bool ValidZone(double zone) { return std::isfinite(zone) && std::fabs(zone) <= 24.0; }

// The instant (universal time) of a Julian date.
double InstantOfJulianDay(double julianDate) { return julianDate - kJulianDayOffset; }

// "hh:mm", or on the 12-hour clock "hh:mm am" / "hh:mm pm" with the hour after midnight "00".
std::string PhaseTimeText(int hour, int minute, bool clock24Hour) {
  char text[32];
  if (clock24Hour) {
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
  } else {
    const int shown = hour > 12 ? hour - 12 : hour;
    std::snprintf(text, sizeof text, "%02d:%02d %s", shown, minute, hour >= 12 ? "pm" : "am");
  }
  return text;
}

void PutBodyDistance(Body body, int32_t distanceUnit, double* distance, double extra) {
  if (!std::isfinite(extra)) return;
  const std::optional<double> d = DistanceInUnit(PositionAt(body, InstantOfJulianDay(extra)).distanceKm, distanceUnit);
  if (d) Put(distance, *d);
}

}  // namespace

extern "C" {

void RiseAndSet(int32_t body, int32_t /*weekday*/, int32_t /*dstStartDayFlag*/, int32_t day, int32_t month,
                int32_t year, double latitude, double longitude, double zone, int32_t /*reserved1*/,
                uint16_t daylightType, uint8_t inDaylightSaving, uint8_t dstStartDay, uint8_t dstEndDay,
                int32_t /*reserved2*/, int32_t* firstHour, int32_t* firstMinute, int32_t* transitHour,
                int32_t* transitMinute, int32_t* secondHour, int32_t* secondMinute,
                double (*extras)[ASTROLIB_EXTRA_COUNT], char (*transitNote)[ASTROLIB_NOTE_CAPACITY], int32_t* status,
                uint8_t* above) {
  Guarded([&] {
    // Nothing happens until the day's events say otherwise.
    for (int32_t* hour : {firstHour, transitHour, secondHour}) Put(hour, kNoEventHour);
    for (int32_t* minute : {firstMinute, transitMinute, secondMinute}) Put(minute, 0);
    if (extras) std::fill(std::begin(*extras), std::end(*extras), 0.0);
    if (transitNote) PutText(*transitNote, ASTROLIB_NOTE_CAPACITY, std::string());
    Put(status, 0);
    Put(above, 0);
    if (body != ASTROLIB_BODY_SUN && body != ASTROLIB_BODY_MOON) return;

    const DaylightDay daylight{inDaylightSaving != 0, dstStartDay != 0, dstEndDay != 0,
                               daylightType == ASTROLIB_DAYLIGHT_ALL_YEAR};
    const std::optional<DayEvents> events = RiseTransitSet(body == ASTROLIB_BODY_SUN ? Body::Sun : Body::Moon, year,
                                                           month, day, {latitude, longitude}, zone, daylight);
    if (!events) return;
    Put(firstHour, events->first.hour);
    Put(firstMinute, events->first.minute);
    Put(transitHour, events->transit.hour);
    Put(transitMinute, events->transit.minute);
    Put(secondHour, events->second.hour);
    Put(secondMinute, events->second.minute);
    if (extras) {
      double* e = *extras;
      e[ASTROLIB_EXTRA_RISE_AZIMUTH] = events->riseAzimuth;
      e[ASTROLIB_EXTRA_SET_AZIMUTH] = events->setAzimuth;
      e[ASTROLIB_EXTRA_DECLINATION] = events->declination;
      e[ASTROLIB_EXTRA_RISE_HOUR_ANGLE] = events->riseHourAngle;
      e[ASTROLIB_EXTRA_TRANSIT_ALTITUDE] = events->altitude;
      e[ASTROLIB_EXTRA_DISTANCE_KM] = events->distanceKm;
      e[ASTROLIB_EXTRA_BODY_EXTRA] = events->momentJulianDay;
    }
    if (transitNote) PutText(*transitNote, ASTROLIB_NOTE_CAPACITY, events->transitNote);
    Put(status, events->status);
    Put(above, events->above ? 1 : 0);
  });
}

void NowTimes(uint8_t inDaylightSaving, int32_t bodies, double* universalJulianDate, double julianDate, double latitude,
              double longitude, double zone, double (*values)[ASTROLIB_EXTRA_COUNT]) {
  Guarded([&] {
    if (!std::isfinite(julianDate) || !ValidLatitude(latitude) || !std::isfinite(longitude) || !ValidZone(zone)) return;
    const double t = InstantOfJulianDay(julianDate) - (zone + (inDaylightSaving ? 1.0 : 0.0)) / kHoursPerDay;
    const SkyPoint sun = PositionAt(Body::Sun, t);
    const SkyPoint moon = PositionAt(Body::Moon, t);
    const astronomy::DynamicalTime dynamical = astronomy::UniversalToDynamical(astronomy::UniversalTime(t));
    const double sidereal = ApparentSiderealDegrees(t, EquationOfEquinoxesDegrees(dynamical));
    const Observer observer{latitude, longitude};
    Put(universalJulianDate, t + kJulianDayOffset);
    if (!values) return;
    double* v = *values;
    if (bodies != ASTROLIB_NOW_MOON) {
      const HorizonPoint h = ToHorizon(sun, observer, sidereal);
      v[ASTROLIB_NOW_SUN_DECLINATION] = sun.declination;
      v[ASTROLIB_NOW_SUN_ALTITUDE] = SurfaceAltitude(h.altitude, sun.distanceKm);
      v[ASTROLIB_NOW_SUN_AZIMUTH] = h.azimuth;
    }
    if (bodies != ASTROLIB_NOW_SUN) {
      const HorizonPoint h = ToHorizon(moon, observer, sidereal);
      const MoonLight light = MoonLightFrom(sun, moon);
      v[ASTROLIB_NOW_MOON_DECLINATION] = moon.declination;
      v[ASTROLIB_NOW_MOON_DISTANCE_KM] = moon.distanceKm;
      v[ASTROLIB_NOW_MOON_ALTITUDE] = SurfaceAltitude(h.altitude, moon.distanceKm);
      v[ASTROLIB_NOW_MOON_AZIMUTH] = h.azimuth;
      v[ASTROLIB_NOW_MOON_LIT_PERCENT] = light.fraction * 100.0;
      v[ASTROLIB_NOW_MOON_TILT] = light.tilt;
    }
  });
}

void GregToJul(int32_t month, int32_t year, double* julianDate, double day) {
  Guarded([&] {
    Put(julianDate, 0.0);
    const std::optional<double> count = DayCountOf(year, month, day);
    if (count) Put(julianDate, *count + kJulianDayOffset);
  });
}

void JulToGreg(int32_t* month, int32_t* year, double julianDate, double* day) {
  Guarded([&] {
    if (!std::isfinite(julianDate) || julianDate < 0) return;
    const double t = InstantOfJulianDay(julianDate);
    const double midnight = std::floor(t);
    const calendar::TCalendarDate date = calendar::CalendarDateOfDateTime(midnight);
    Put(month, date.Month);
    Put(year, date.Year);
    Put(day, date.Day + (t - midnight));
  });
}

void CalcNextMoonPhases(int32_t /*dstStartDayFlag*/, int32_t month, int32_t year, int32_t /*weekdayOfJan1*/,
                        double zone, uint8_t /*reserved*/, uint16_t /*daylightType*/, uint8_t clock24Hour,
                        int32_t (*days)[ASTROLIB_PHASE_SLOTS], int32_t (*kinds)[ASTROLIB_PHASE_SLOTS],
                        int32_t (*hours)[ASTROLIB_PHASE_SLOTS], int32_t (*minutes)[ASTROLIB_PHASE_SLOTS],
                        int32_t* count, AstroLibDate* nextPhaseDate,
                        char (*timeTexts)[ASTROLIB_PHASE_SLOTS][ASTROLIB_PHASE_TEXT_CAPACITY]) {
  Guarded([&] {
    Put(count, 0);
    const std::optional<MonthPhases> phases = PhasesOfMonth(year, month, zone);
    if (!phases) return;
    auto fill = [&](int slot, const PhaseInstant& phase) {
      const ClockReading clock = ReadClock(phase.instant + zone / kHoursPerDay);
      if (days) (*days)[slot] = clock.day;
      if (kinds) (*kinds)[slot] = phase.kind;
      if (hours) (*hours)[slot] = clock.hour;
      if (minutes) (*minutes)[slot] = clock.minute;
      if (timeTexts)
        PutText((*timeTexts)[slot], ASTROLIB_PHASE_TEXT_CAPACITY,
                PhaseTimeText(clock.hour, clock.minute, clock24Hour != 0));
      return clock;
    };
    const int n = std::min<int>(static_cast<int>(phases->inMonth.size()), ASTROLIB_PHASE_SLOTS - 1);
    for (int i = 0; i < n; ++i) fill(i, phases->inMonth[i]);
    const ClockReading next = fill(ASTROLIB_PHASE_SLOTS - 1, phases->next);
    if (nextPhaseDate) *nextPhaseDate = {next.day, next.month, next.year};
    Put(count, n);
  });
}

void CalcMoonsFraction(double* fraction, double julianDate) {
  Guarded([&] {
    if (!std::isfinite(julianDate)) return;
    Put(fraction, MoonLightAt(InstantOfJulianDay(julianDate)).fraction);
  });
}

void FirstEquinox(int32_t year, int32_t season, int32_t /*weekdayOfJan1*/, double zone, int32_t /*reserved1*/,
                  uint8_t /*reserved2*/, uint16_t daylightType, int32_t* day, int32_t* month, int32_t* yearOut,
                  int32_t* hour, int32_t* minute) {
  Guarded([&] {
    if (season < 0 || season > 3 || year < 1 || year > 9999 || !ValidZone(zone)) return;
    const astronomy::SolverResult<astronomy::UniversalTime> start =
        astronomy::SolarLongitudeTime(year, static_cast<std::uint8_t>(6 * season));
    if (!start.Ok()) return;
    const double offset = zone + (daylightType == ASTROLIB_DAYLIGHT_ALL_YEAR ? 1.0 : 0.0);
    const ClockReading clock = ReadClock(start.Value.Days() + offset / kHoursPerDay);
    Put(day, clock.day);
    Put(month, clock.month);
    Put(yearOut, clock.year);
    Put(hour, clock.hour);
    Put(minute, clock.minute);
  });
}

void DateDifference(int32_t day1, int32_t month1, int32_t year1, int32_t day2, int32_t month2, int32_t year2,
                    int32_t* days) {
  Guarded([&] {
    Put(days, 0);
    const std::optional<double> first = DayCountOf(year1, month1, day1);
    const std::optional<double> second = DayCountOf(year2, month2, day2);
    if (first && second) Put(days, std::nearbyint(*second - *first));
  });
}

void EarthDistance(double* distance, double latitude1, double longitude1, double latitude2, double longitude2,
                   double distanceUnit) {
  Guarded([&] {
    for (double x : {latitude1, longitude1, latitude2, longitude2, distanceUnit})
      if (!std::isfinite(x)) return;
    if (distanceUnit != std::nearbyint(distanceUnit) || std::fabs(distanceUnit) > 100) return;
    // Haversine: exact on the sphere and well-behaved for near and antipodal places alike.
    const double phi1 = latitude1 * astronomy::kRadiansPerDegree, phi2 = latitude2 * astronomy::kRadiansPerDegree;
    const double s1 = std::sin((phi2 - phi1) / 2.0);
    const double s2 = std::sin((longitude2 - longitude1) * astronomy::kRadiansPerDegree / 2.0);
    const double a = std::clamp(s1 * s1 + std::cos(phi1) * std::cos(phi2) * s2 * s2, 0.0, 1.0);
    const double km = 2.0 * kMeanEarthRadiusKm * std::atan2(std::sqrt(a), std::sqrt(1.0 - a));
    const std::optional<double> d = DistanceInUnit(km, static_cast<int>(distanceUnit));
    if (d) Put(distance, *d);
  });
}

void AstroExtras(int32_t distanceUnit, double* distance, double sunExtra) {
  Guarded([&] { PutBodyDistance(Body::Sun, distanceUnit, distance, sunExtra); });
}

void AstroExtras2(int32_t distanceUnit, double* distance, double moonExtra) {
  Guarded([&] { PutBodyDistance(Body::Moon, distanceUnit, distance, moonExtra); });
}

}  // extern "C"
