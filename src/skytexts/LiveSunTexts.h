#pragma once
// The live sun texts of the home location, as the one-second tick keeps them: the Julian date
// of the moment, today's sunrise, transit and sunset with a countdown to the next of them, the
// Sun's altitude at transit and the equation of time, the azimuths of sunrise and sunset, the
// twilight, and the Sun's (and the Moon's) place now.
//
// Each step is a plain function of the library and the home; the window only writes the texts
// it returns into its labels. An optional text is one the step leaves alone this time.
#include <QString>
#include <optional>

#include "skytexts/MoonTexts.h"
#include "skytexts/RiseSetTexts.h"

namespace skytexts {

// The home's four sun times of today as fractions of the day; the tray icon follows them.
struct THomeSunTimes {
  double HomeSunrise = 0;
  double HomeSunset = 0;
  double HomeTwilightStart = 0;
  double HomeTwilightEnd = 0;
};

// ---- Every tick: the Julian date of the moment ----

// The JD of a moment of the home clock (a local clock time, as the library's JD texts are).
double PresentJulianDate(const SkyLibrary& library, const TClockMoment& now);
// Str(JD:7:6): "2461105.084850".
QString JulianDateText(double julianDate);

// ---- Minute ticks: today's Sun ----

// The daylight-saving state of today for RiseAndSet, `home` carrying this year's period:
// today in daylight saving (judged at noon), the start day, or else the end day. The flag for
// the library is set (1 or 0) every time.
TDaylightFlags TodayDaylightFlags(const THomeSky& home, const TSkyDate& today, int& homeDSTStartDayFlag);

struct TSunToday {
  TDaylightFlags Flags;
  TRiseSet Events;
  bool SunRisesToday = false;         // it rises or sets today (not up or down all day)
  QString LongText;                   // AstroLabel6 and Label493
  std::optional<QString> ShortText;   // Label448 (the old-style view keeps its own line)
  std::optional<QString> StatusText;  // Label487: the all-day text or the countdown
};

// Today's Sun at home. `countdown`: today is the chosen date and the countdown option is on;
// `julianMode`: the old-style view is on. Updates the sunrise and sunset of `times` (an event
// that does not happen today leaves the day open at that end: sunrise 0, sunset 1).
TSunToday SunToday(const SkyLibrary& library, const THomeSky& home, int& homeDSTStartDayFlag, const TClockMoment& now,
                   bool countdown, bool julianMode, THomeSunTimes& times);

// The countdown to the next of sunrise, transit and sunset, or the time since sunset:
// "The sun will rise in 1 hr 31 mins time (07:31)", "The sun set 2 hrs 5 mins ago (18:02)".
// Nothing when none of the three happens today.
std::optional<QString> SunCountdownText(const TRiseSet& events, int hour, int minute, bool clock24Hour);

// ---- Refresh ticks: the Sun's details ----

struct TSunDetails {
  QString TransitAndEquationText;  // AstroLabel8
  QString AzimuthText;             // AstroLabel10
  QString TwilightText;            // AstroLabel11
};

// The altitude at transit, the equation of time, the azimuths at rise and set and the
// twilight of today; updates the twilight fractions of `times`.
TSunDetails SunDetails(const SkyLibrary& library, const THomeSky& home, double presentJulianDate, const TSkyDate& today,
                       const TSunToday& sun, THomeSunTimes& times);

// ", Time Eq: 15 mins 0 secs", ", Time Eq: -7 mins 30 secs" for an equation of time in hours.
QString EquationOfTimeText(double hours);

// ---- Minute ticks: the Sun and the Moon now ----

struct TSkyNow {
  TNowValues Values{};     // NowTimes of both bodies at the moment
  TNowValues Later{};      // the same 67.7 seconds later
  bool SunRising = false;  // "Up"
  bool MoonRising = false;
  QString SunAzimuthText;   // SAzText: "135.2° SE"
  QString SunAltitudeText;  // SaltText: "12.4° Up"
  QString SunLine;          // AstroLabel23
};

TSkyNow SkyNow(const SkyLibrary& library, const THomeSky& home, double presentJulianDate);

}  // namespace skytexts
