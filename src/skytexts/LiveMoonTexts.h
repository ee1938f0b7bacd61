#pragma once
// The live moon, distance and sky-event texts of the home location, as the one-second tick
// keeps them after the sun texts: the Moon's rise and set with their azimuths, the Moon now
// (place, lit part, tilt), its altitude at transit, the distances of the Sun and the Moon, the
// next perihelion, aphelion, perigee and apogee, the next solar and lunar eclipse and the day
// facts (week, days gone and left, star sign).
#include <QString>
#include <optional>

#include "astronomy/AstroTime.h"
#include "calendar/CalendarRules.h"
#include "core/DateTimeBase.h"
#include "skytexts/LiveSunTexts.h"

namespace skytexts {

// ---- The home clock and universal time ----

// The universal time of a moment of the home clock (daylight saving in force or not).
astronomy::UniversalTime UniversalTimeOf(core::TDateTime homeClock, const THomeSky& home, bool inDaylightSaving);
// The home clock's reading at an instant: the zone's standard time, an hour later inside the
// home's daylight-saving period (home.DSTStartDay and DSTEndDay of the instant's year).
core::TDateTime HomeClockOf(astronomy::UniversalTime instant, const THomeSky& home);

// ---- Refresh ticks: the Moon's rise and set ----

struct TMoonRiseSetLines {
  QString RiseSetText;  // AstroLabel12: "Moonrise: 07:12, Transit: 13:40, Moonset: 20:05"
  QString AzimuthText;  // AstroLabel13
  bool Transits = false;
  TClockEvent Transit;
};

// Today's moonrise, transit and moonset and the Moon's azimuth at rise and set. `todayFlags`
// are the daylight-saving flags of today's sun (LiveSunTexts' TodayDaylightFlags).
TMoonRiseSetLines MoonRiseSetLines(const SkyLibrary& library, const THomeSky& home, int& homeDSTStartDayFlag,
                                   const TSkyDate& today, int weekday, const TDaylightFlags& todayFlags);

// ---- Minute ticks: the Moon now ----

struct TMoonNow {
  double LitPercent = 0;
  double Tilt = 0;  // degrees, turned by 180 for a southern home
  bool Waxing = false;
  QString AzimuthText;     // MAzText
  QString AltitudeText;    // MAltText
  QString Line;            // AstroLabel9
  QString LitLine;         // AstroLabel16
  QString LitPercentText;  // Label517
  QString PositionsLine;   // Label446 of the calendar: "Az: ..., Alt: ..., MAz: ..., MAlt: ..."
};

// From the sky of the moment (LiveSunTexts' SkyNow) and the lit fraction now and 0.1 day later.
TMoonNow MoonNow(const SkyLibrary& library, const THomeSky& home, double presentJulianDate, const TSkyNow& sky);

// ---- Refresh ticks: the Moon's altitude at transit ----

QString MoonTransitAltitudeText(const SkyLibrary& library, const THomeSky& home, const TSkyDate& today,
                                const TMoonRiseSetLines& moon);

// ---- The distances ----

struct TDistances {
  double SunKm = 0;
  double MoonKm = 0;
  QString SunText;   // in the distance unit, FormatSunDistance
  QString MoonText;  // FormatMoonDistance
};

TDistances Distances(astronomy::UniversalTime now, int distanceUnit);
// Label492 while real-time astronomy is on: "JD: <J>, Sun: <sun>, Moon: <moon>".
QString RealTimeAstronomyText(const QString& julianDateText, const TDistances& distances);

// ---- The apsides ----

enum class TApsis { Perihelion, Aphelion, Perigee, Apogee };

struct TApsisMoment {
  bool Found = false;
  astronomy::UniversalTime Instant;
  double DistanceKm = 0;
};

// The next perihelion, aphelion, perigee or apogee after an instant, refined on the program's
// own Earth-Sun or Earth-Moon distance: from two days before the day of the mean-cycle (or
// series) instant in steps of an hour while the distance keeps getting smaller (larger), at
// most 120 steps, then from an hour before the best hour in steps of a minute, at most 180
// steps. Not found when the cycle gives no instant or a walk never turns within its steps.
TApsisMoment NextApsis(TApsis apsis, astronomy::UniversalTime after);

// "Next Perigee: Sat, 14 March 2026 at 10:48, Distance: 221,812.34 miles" ("Next Perigee: N/A"
// when not found); the moment on the home clock.
QString ApsisText(TApsis apsis, const TApsisMoment& moment, const THomeSky& home);

// ---- Minute ticks: eclipses and the day facts ----

// The first solar (or lunar) eclipse from today on, walking the new (full) moons from
// 1 January of today's year: "Total Solar Eclipse: Wednesday, 12 August 2026 at 18:46 (152 days)";
// "Solar Eclipse: N/A" when none is found within four years of walking.
QString SolarEclipseText(const SkyLibrary& library, const THomeSky& home, const TSkyDate& today);
QString LunarEclipseText(const SkyLibrary& library, const THomeSky& home, const TSkyDate& today);

// The two eclipse lines of a day. They depend only on the date and on the home's zone, its
// daylight saving and its clock, so the tick finds them again only when one of those changed
// (or when it is told to), not once a minute.
struct TEclipseLines {
  bool Valid = false;
  TSkyDate Date;
  double TimeZone = 0;
  int DaylightType = 0, DSTStartDay = 0, DSTEndDay = 0;
  bool Clock24Hour = false;
  QString SolarText;
  QString LunarText;
};
const TEclipseLines& EclipseLines(const SkyLibrary& library, const THomeSky& home, const TSkyDate& today,
                                  TEclipseLines& lines);

// "Week: 10, Days Gone: 64, Days Left: 301; Star Sign: Pisces".
QString DayFactsText(calendar::CalendarMode mode, const TSkyDate& today, bool sundayFirst);

}  // namespace skytexts
