#pragma once
// Instants in the Moon's and the Earth's cycles: the eight phases of a lunation, the Moon's age,
// the Moon's perigee and apogee, the Earth's perihelion and aphelion, and the Sun's and Moon's
// distances.
//
// Time base: every instant taken or returned here is a clock instant (universal time) of the
// astronomy time count. The mean-cycle formulas and the series work in dynamical time; the
// routines convert with Delta T (DeltaT.h) on the way in and out.
#include <cstdint>

#include "core/DateTimeBase.h"

namespace astronomy {

// Eighths of a lunation: 0 new moon, 1 waxing crescent, 2 first quarter, 3 waxing gibbous,
// 4 full moon, 5 waning gibbous, 6 last quarter, 7 waning crescent; 8 and above are invalid.
using TMoonPhase = std::uint8_t;

inline constexpr long double kSynodicMonth = 29.530589L;
inline constexpr long double kHalfSynodicMonth = 14.7652945L;

struct LunationArgumentsRec {
  long double JDE = 0.0L;    // mean phase, Julian Ephemeris Day
  long double k = 0.0L;      // lunation number (fractional for the phases between new moons)
  long double M = 0.0L;      // the Sun's mean anomaly, degrees, not reduced
  long double MPrime = 0.0L; // the Moon's mean anomaly
  long double F = 0.0L;      // the Moon's argument of latitude
  long double Omega = 0.0L;  // longitude of the ascending node
  long double E = 0.0L;      // eccentricity factor
};

// The lunation near an instant and its mean arguments for phase 0 to 7.
LunationArgumentsRec LunationArguments(int phase, core::TDateTime instant);
// Phase 0, 2, 4 or 6 of the lunation near the instant; any other phase raises
// E_OutOfAlgorithmRange "Invalid TMoonPhase".
core::TDateTime PrincipalPhaseTime(TMoonPhase phase, core::TDateTime instant);
// Phase 1, 3, 5 or 7 near the instant, by iterating the Moon's age.
core::TDateTime IntermediatePhaseTime(TMoonPhase phase, core::TDateTime instant);
// Either of the above by phase; 0 (no instant) for a phase of 8 or more.
core::TDateTime MoonPhaseTime(TMoonPhase phase, core::TDateTime instant);
// The latest instant of the phase at or before the instant, and the first at or after it.
// A phase of 8 or more raises E_OutOfAlgorithmRange "No TDateTime possible".
core::TDateTime MoonPhaseBefore(TMoonPhase phase, core::TDateTime instant);
core::TDateTime MoonPhaseAfter(TMoonPhase phase, core::TDateTime instant);

// The Moon's age in days, in [0, 29.530589): its elongation from the Sun in days of a
// mean lunation.
long double LunarAgeDays(core::TDateTime instant);
long double EarthSunDistanceAU(core::TDateTime instant);
long double EarthMoonDistanceKm(core::TDateTime instant);

// The perigee (apogee false) or apogee of the anomalistic month near the instant.
core::TDateTime LunarApsisTime(bool apogee, core::TDateTime instant);
core::TDateTime PerigeeAfter(core::TDateTime instant);
core::TDateTime ApogeeAfter(core::TDateTime instant);
// The Earth's perihelion (aphelion false) or aphelion of the year near the instant: the
// extreme of the Earth-Sun distance of the full Earth series, not the mean orbit's.
core::TDateTime EarthApsisTime(bool aphelion, core::TDateTime instant);
core::TDateTime PerihelionAfter(core::TDateTime instant);
core::TDateTime AphelionAfter(core::TDateTime instant);

inline constexpr int kPerigeeRowCount = 60;
inline constexpr int kApogeeRowCount = 32;

}  // namespace astronomy
