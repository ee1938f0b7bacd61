#pragma once
// Sunrise, transit and sunset, moonrise, moon transit and moonset as texts, the twilight of a
// favourite location and the local moments at which the seasons start: the library's
// RiseAndSet and FirstEquinox results turned into what the calendar, the live astronomy page,
// the world locations, the old-style calendar and the printed calendars show.
//
// Every routine here is a plain function of the library (SkyLibrary) and the home location,
// so it serves a window, a printout or a test alike.
#include <QString>

#include "skytexts/SkyLibrary.h"

namespace skytexts {

// The home location and the settings the texts depend on.
struct THomeSky {
  double Latitude = 0;   // north positive
  double Longitude = 0;  // WEST positive
  double TimeZone = 0;   // hours ahead of universal time
  int DaylightType = 0;  // 0 by the period below, 1 all year, anything else never
  int DSTStartDay = 0;   // day numbers of the daylight-saving period in the year shown
  int DSTEndDay = 0;
  bool DSTActive = false;  // daylight saving in force at home now
  bool Clock24Hour = false;
  int DistanceUnit = 0;  // 0 miles, 1 kilometres, 2 Earth radii, 3 AU
  int TwilightType = 0;  // 0 civil, 1 nautical, 2 astronomical
};

// The daylight-saving state of one day that RiseAndSet is given.
struct TDaylightFlags {
  bool InDaylightSaving = false;
  bool DSTStartDay = false;
  bool DSTEndDay = false;
};

// The flag the library is given on the first day of daylight saving of a home on zone 0
// between latitudes 49 and 62 (both excluded).
bool DSTStartDayFlagApplies(const THomeSky& home, bool dstStartDay);

// Whether the date's noon lies in the home's daylight-saving period, and whether the date is
// its start day, or else its end day, by day number alone.
TDaylightFlags DaylightFlagsAtNoon(const THomeSky& home, const TSkyDate& date);

// The state of a date under the home's daylight-saving period, judged at its noon: the start
// and end day only count inside the period. Inside it, homeDSTStartDayFlag becomes 1 on the
// start day of a home that DSTStartDayFlagApplies to, else 0; outside it keeps its value.
TDaylightFlags HomeDaylightFlags(const THomeSky& home, const TSkyDate& date, int& homeDSTStartDayFlag);

// The request of RiseAndSet for a body at home on a date with its daylight-saving state.
TRiseSetRequest HomeRiseSetRequest(const THomeSky& home, int body, int weekday, const TSkyDate& date,
                                   const TDaylightFlags& flags, int homeDSTStartDayFlag);

// ---- The Sun ----

// Layouts: 1 "Sunrise: r, Transit: t, Sunset: s"; 2 "r  t  s" (the printed calendars' column,
// a one-digit 12-hour transit with a leading "0"); 3 "Sunrise: r, Sunset: s"; any other
// "Sunrise: r, Transit: t <library note>, Sunset: s".
struct TSunRiseSetText {
  bool Ok = true;  // false when the Sun neither rises nor sets
  QString Text;
  QString RiseAzimuthText;  // whole degrees
  QString SetAzimuthText;
  TRiseSet Events;  // the library's results behind the texts
};

// The Sun at home on a date (weekday passed through to the library); recomputes
// homeDSTStartDayFlag as HomeDaylightFlags does.
TSunRiseSetText SunRiseSetText(const SkyLibrary& library, const THomeSky& home, int& homeDSTStartDayFlag, int weekday,
                               const TSkyDate& date, int layout);

// The main text and azimuth texts of a RiseAndSet result of the Sun, as SunRiseSetText makes them.
TSunRiseSetText SunTextsOf(const TRiseSet& events, int layout, bool clock24Hour, bool leadingZeroTransit);

// ---- The Moon ----

// Three lengths: short "R: 07:12  T: 13:40  S: 20:05", medium "Moonrise: 07:12, Transit: 13:40,
// Moonset: 20:05", long "Rise: 07:12, Transit: 13:40, Set: 20:05"; the order of the parts
// follows the library's status.
struct TMoonRiseSetText {
  QString Short;
  QString Medium;
  QString Long;
  int Status = 0;         // the library's
  bool Ok = true;         // false: up or down all day, or the transit is missing where it counts
  bool Transits = false;  // a transit time is shown (the Moon transits on the date)
  TRiseSet Events;        // the library's results behind the texts
};

TMoonRiseSetText MoonRiseSetText(const SkyLibrary& library, const THomeSky& home, int& homeDSTStartDayFlag, int weekday,
                                 const TSkyDate& date, bool clock24Hour);

// ---- A favourite location ----

// The four sun times of a favourite slot as fractions of the day, read by the world-location
// panels; a time that cannot be given keeps its previous value.
struct TFavouriteSunTimes {
  double Sunrise = 0;
  double Sunset = 0;
  double TwilightStart = 0;
  double TwilightEnd = 0;
};

struct TLocationSunRequest {
  int Weekday = 0;  // passed through
  TSkyDate Date;
  double Latitude = 0;   // north positive
  double Longitude = 0;  // WEST positive
  double Zone = 0;
  bool SlotDaylightSaving = false;  // daylight saving in force at the slot
  int Layout = 2;
  double PresentJulianDate = 0;  // the JD of the present moment (the twilight's Sun)
};

struct TLocationSunText {
  bool Ok = true;
  QString Text;
  QString TwilightText;  // "Twilight: 05:12, 21:48"; empty when there is no twilight
  QString RiseAzimuthText;
  QString SetAzimuthText;
};

// The Sun and the twilight of the home's kind at a place; fills `times`.
TLocationSunText LocationSunText(const SkyLibrary& library, const THomeSky& home, int homeDSTStartDayFlag,
                                 const TLocationSunRequest& request, TFavouriteSunTimes& times);

// ---- The old-style calendar's two lines ----

struct TJulianSunTexts {
  QString SunText;   // Label448
  QString MoonText;  // Label446
};

// The Sun and the Moon at home on a day of the old-style calendar's month (daylight saving
// never applies there); weekday as that calendar counts it.
TJulianSunTexts JulianSunTexts(const SkyLibrary& library, const THomeSky& home, int& homeDSTStartDayFlag, int weekday,
                               const TSkyDate& date);

// ---- Season starts ----

enum class TSeason { Spring = 0, Summer = 1, Autumn = 2, Winter = 3 };

struct TSeasonStart {
  int Day = 0, Month = 0, Year = 0;
  int Weekday = 0;  // 0 = Monday
  int Hour = 0, Minute = 0;
  bool Found = false;  // false when the library gave no moment
};

// The local moment the season starts in `year`: always in month 3, 6, 9 or 12 of that year.
TSeasonStart SeasonStart(const SkyLibrary& library, TSeason season, int daylightType, int weekdayOfJan1, int year,
                         double zone);
TSeasonStart SeasonStartSpring(const SkyLibrary& library, int daylightType, int weekdayOfJan1, int year, double zone);
TSeasonStart SeasonStartSummer(const SkyLibrary& library, int daylightType, int weekdayOfJan1, int year, double zone);
TSeasonStart SeasonStartAutumn(const SkyLibrary& library, int daylightType, int weekdayOfJan1, int year, double zone);
TSeasonStart SeasonStartWinter(const SkyLibrary& library, int daylightType, int weekdayOfJan1, int year, double zone);

}  // namespace skytexts
