#pragma once
// Instants in the Moon's and the Earth's cycles: the eight phases of a lunation, the Moon's age,
// the Moon's perigee and apogee, the Earth's perihelion and aphelion, and the Sun's and Moon's
// distances.
//
// Time base: every instant taken or returned here is a clock instant (UniversalTime). The
// mean-cycle formulas and the series work in dynamical time; the routines convert with Delta T
// (DeltaT.h) on the way in and out. The searches report a status beside their instant.
#include <cstdint>

#include "astronomy/AstroTime.h"
#include "astronomy/SolverStatus.h"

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
LunationArgumentsRec LunationArguments(int phase, UniversalTime instant);
// Phase 0, 2, 4 or 6 of the lunation near the instant; any other phase is InvalidInput.
SolverResult<UniversalTime> PrincipalPhaseTime(TMoonPhase phase, UniversalTime instant);
// Phase 1, 3, 5 or 7 near the instant, by iterating the Moon's age; NoConvergence when the
// iteration does not settle (an instant that is not a number).
SolverResult<UniversalTime> IntermediatePhaseTime(TMoonPhase phase, UniversalTime instant);
// Either of the above by phase; InvalidInput for a phase of 8 or more.
SolverResult<UniversalTime> MoonPhaseTime(TMoonPhase phase, UniversalTime instant);
// The latest instant of the phase at or before the instant, and the first at or after it.
// InvalidInput for a phase of 8 or more or an instant that is not a number.
SolverResult<UniversalTime> MoonPhaseBefore(TMoonPhase phase, UniversalTime instant);
SolverResult<UniversalTime> MoonPhaseAfter(TMoonPhase phase, UniversalTime instant);

// The Moon's age in days, in [0, 29.530589): its elongation from the Sun in days of a
// mean lunation.
long double LunarAgeDays(UniversalTime instant);
long double EarthSunDistanceAU(UniversalTime instant);
long double EarthMoonDistanceKm(UniversalTime instant);

// The perigee (apogee false) or apogee of the anomalistic month near the instant.
UniversalTime LunarApsisTime(bool apogee, UniversalTime instant);
SolverResult<UniversalTime> PerigeeAfter(UniversalTime instant);
SolverResult<UniversalTime> ApogeeAfter(UniversalTime instant);
// The Earth's perihelion (aphelion false) or aphelion of the year near the instant: the
// extreme of the Earth-Sun distance of the full Earth series, not the mean orbit's.
UniversalTime EarthApsisTime(bool aphelion, UniversalTime instant);
SolverResult<UniversalTime> PerihelionAfter(UniversalTime instant);
SolverResult<UniversalTime> AphelionAfter(UniversalTime instant);

inline constexpr int kPerigeeRowCount = 60;
inline constexpr int kApogeeRowCount = 32;

}  // namespace astronomy
