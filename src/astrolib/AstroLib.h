/* The astronomy library's entry points: a C interface shared by the library
 * (KELMIRA_32B.DLL in the program folder) and the program's loader, which finds every entry
 * point by name. Each entry point is a plain C function; arguments keep the order the program
 * has always passed them in. "var" results are pointers the library fills, fixed-size results
 * are pointers to arrays of exactly that size, so neither side can overrun the other.
 *
 * Conventions of every entry point
 * - Latitudes in degrees, north positive; longitudes in degrees, WEST positive; zones in hours
 *   ahead of universal time (standard time, without daylight saving).
 * - Julian dates (JD) are days, whole at noon. Dates are calendar dates of the astronomy
 *   routines: Julian calendar before 15 October 1582, Gregorian from then on.
 * - Time base: the library uses the program's own astronomy routines and their Delta T
 *   (dynamical time for the series, universal time for clocks), so a moon phase, a season
 *   start or a rise time shows the same minute here as anywhere else in the program.
 * - Clock times are hours 0 to 23 and minutes 0 to 59, truncated to the minute (the seconds
 *   dropped), as the program's other clock texts are. No hour field ever holds anything else,
 *   except the marker 88 of RiseAndSet for an event that does not happen on that day.
 * - Daylight saving: RiseAndSet gives local CLOCK time: one hour is added to an event when the
 *   caller says the date is in daylight saving, and the day is the clock day, so an event that
 *   daylight saving moves past midnight belongs to the next day and never reads 24:xx. The
 *   switch is at 2 o'clock standard time, as the program's ApplyDaylightSaving has it. The
 *   moon phases of CalcNextMoonPhases and the season starts of FirstEquinox are in STANDARD
 *   time of the zone (the callers add the daylight-saving hour themselves); FirstEquinox adds
 *   the hour only for the all-year mode, which needs no period to know.
 * - Nothing is thrown across the interface. Arguments outside the ranges given below give the
 *   "nothing" results each entry point names.
 */
#ifndef ORLENDA_ASTROLIB_ASTROLIB_H
#define ORLENDA_ASTROLIB_ASTROLIB_H

#include <stdint.h>

#if defined(ORLENDA_BUILDING_ASTROLIB)
#define ORLENDA_ASTROLIB_API __attribute__((visibility("default")))
#else
#define ORLENDA_ASTROLIB_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The library's file name in the program folder. */
#define ASTROLIB_FILE_NAME "KELMIRA_32B.DLL"

/* Bodies of RiseAndSet. */
#define ASTROLIB_BODY_MOON 0
#define ASTROLIB_BODY_SUN 1
/* Bodies of NowTimes; any other value gives both. */
#define ASTROLIB_NOW_SUN 0
#define ASTROLIB_NOW_MOON 1
#define ASTROLIB_NOW_BOTH 3

/* The hour of an event that does not happen on the day. */
#define ASTROLIB_NO_EVENT 88

/* Statuses of RiseAndSet.
 * Sun:  0 it rises and/or sets (a missing one has hour 88);
 *       1 it neither rises nor sets and stays ABOVE the horizon all day (above = 1);
 *       2 it neither rises nor sets and stays BELOW the horizon all day (above = 0).
 * Moon: 0 the rise comes first (the set, if any, after it) and the transit, if any, after it;
 *       1 neither rises nor sets: up or down all day, above tells which;
 *       2 sets before it rises: the first event is the set;
 *       3 transits before the first event (which is the rise);
 *       4 both: transits first, then sets, then rises.
 * A missing second event (or transit) has hour 88. */
#define ASTROLIB_STATUS_NORMAL 0
#define ASTROLIB_STATUS_SUN_ALWAYS_UP 1
#define ASTROLIB_STATUS_SUN_ALWAYS_DOWN 2
#define ASTROLIB_STATUS_MOON_ALL_DAY 1
#define ASTROLIB_STATUS_MOON_SETS_FIRST 2
#define ASTROLIB_STATUS_MOON_TRANSIT_FIRST 3
#define ASTROLIB_STATUS_MOON_TRANSIT_AND_SET_FIRST 4

/* Daylight-saving modes (the program's DaylightType). */
#define ASTROLIB_DAYLIGHT_BY_PERIOD 0
#define ASTROLIB_DAYLIGHT_ALL_YEAR 1

/* Distance units (the program's DistanceUnit); any other unit leaves a distance as it was. */
#define ASTROLIB_MILES 0
#define ASTROLIB_KILOMETRES 1
#define ASTROLIB_EARTH_RADII 2
#define ASTROLIB_ASTRONOMICAL_UNITS 3

/* Sizes of the fixed results. Texts are UTF-8 and end with a NUL. */
#define ASTROLIB_EXTRA_COUNT 9
#define ASTROLIB_NOTE_CAPACITY 256
#define ASTROLIB_PHASE_SLOTS 6
#define ASTROLIB_PHASE_TEXT_CAPACITY 16

/* Indexes of RiseAndSet's nine extras (degrees unless said otherwise). */
#define ASTROLIB_EXTRA_RISE_AZIMUTH 0     /* from north through east; 0 without a rise */
#define ASTROLIB_EXTRA_SET_AZIMUTH 1      /* 0 without a set */
#define ASTROLIB_EXTRA_DECLINATION 2      /* at the transit (or at 12:00 without one) */
#define ASTROLIB_EXTRA_RISE_HOUR_ANGLE 3  /* the half arc above the horizon: 0 never up, 180 never down */
#define ASTROLIB_EXTRA_TRANSIT_ALTITUDE 4 /* altitude at that moment, without refraction */
#define ASTROLIB_EXTRA_DISTANCE_KM 5      /* distance from the Earth's centre at that moment */
#define ASTROLIB_EXTRA_BODY_EXTRA 8       /* JD (universal time) of that moment: AstroExtras/AstroExtras2 */

/* Indexes of NowTimes' nine values (degrees). */
#define ASTROLIB_NOW_SUN_DECLINATION 0
#define ASTROLIB_NOW_MOON_DECLINATION 1
#define ASTROLIB_NOW_MOON_DISTANCE_KM 2
#define ASTROLIB_NOW_SUN_ALTITUDE 3
#define ASTROLIB_NOW_SUN_AZIMUTH 4
#define ASTROLIB_NOW_MOON_ALTITUDE 5
#define ASTROLIB_NOW_MOON_AZIMUTH 6
#define ASTROLIB_NOW_MOON_LIT_PERCENT 7
#define ASTROLIB_NOW_MOON_TILT 8

/* A calendar date. */
typedef struct AstroLibDate {
  int32_t Day;
  int32_t Month;
  int32_t Year;
} AstroLibDate;

/* Rise, transit and set of the Sun (body 1) or the Moon (body 0) on one local clock day.
 * weekday, dstStartDayFlag and the two reserved values are accepted and not used (the switch
 * hour is always 2 o'clock standard time). inDaylightSaving: the date is in daylight saving;
 * dstStartDay: the period starts on it (the clock is ahead only from 2 o'clock standard time);
 * dstEndDay: the period ends on it (ahead only until 2 o'clock standard time, whether or not
 * inDaylightSaving is set, since the program judges a date by its noon). With daylightType
 * ALL_YEAR the clock is ahead all day whenever inDaylightSaving is set.
 * Results: hour and minute of the first event, the transit (the upper one, above the horizon
 * or not) and the second event (see the statuses above; for the Sun the first event is always
 * the rise and the second the set), the nine extras, a note shown after the transit time
 * ("(altitude 62.3°)", empty without a transit), the status and whether the body is above the
 * horizon at the start of the day (for the all-day statuses: all day). Rising and setting
 * follow the almanac rule: the Sun's centre 50' below the horizon, the Moon's upper limb 34'
 * below it, seen from the Earth's surface. Days past the month's end count on as in GregToJul.
 * A body other than 0 and 1, a date before JD 0, a latitude outside -90..90 or a non-finite
 * longitude or a zone outside -24..24 reports every event missing (hour 88, minute 0), status 0, above 0,
 * extras 0 and an empty note. */
typedef void (*RiseAndSetProc)(int32_t body, int32_t weekday, int32_t dstStartDayFlag, int32_t day, int32_t month,
                               int32_t year, double latitude, double longitude, double zone, int32_t reserved1,
                               uint16_t daylightType, uint8_t inDaylightSaving, uint8_t dstStartDay,
                               uint8_t dstEndDay, int32_t reserved2, int32_t* firstHour, int32_t* firstMinute,
                               int32_t* transitHour, int32_t* transitMinute, int32_t* secondHour,
                               int32_t* secondMinute, double (*extras)[ASTROLIB_EXTRA_COUNT],
                               char (*transitNote)[ASTROLIB_NOTE_CAPACITY], int32_t* status, uint8_t* above);

/* Positions now. julianDate is a local CLOCK time of the zone: the library takes the zone and,
 * when inDaylightSaving is set, one hour off to get universal time. bodies: 0 the Sun, 1 the
 * Moon, anything else both; the values of a body not asked for are left as they were. values:
 * see the NOW indexes: altitudes (airless, the Moon's seen from the Earth's surface) and
 * azimuths from north through east; the Moon's lit part in percent (0 to 100); its tilt: the
 * angle (0 to 360) by which the picture of a waxing Moon lit on the right (or of a waning Moon
 * lit on the left) is turned clockwise to show the bright limb where it is, celestial north
 * up (a southern observer turns it by a further 180 degrees). universalJulianDate: the JD of
 * the moment in universal time. A non-finite argument leaves everything as it was. */
typedef void (*NowTimesProc)(uint8_t inDaylightSaving, int32_t bodies, double* universalJulianDate,
                             double julianDate, double latitude, double longitude, double zone,
                             double (*values)[ASTROLIB_EXTRA_COUNT]);

/* The JD of a moment: the day of the month with its fraction (1.5 = noon of the 1st). A day
 * beyond the month's end counts on into the next months; a month outside 1..12 counts on into
 * the next or previous years. A date outside the calendar (before JD 0) or a non-finite day
 * gives 0. */
typedef void (*GregToJulProc)(int32_t month, int32_t year, double* julianDate, double day);

/* The inverse of GregToJul: month, year and the day of the month with its fraction. A JD
 * before 0 or not finite leaves the results as they were. */
typedef void (*JulToGregProc)(int32_t* month, int32_t* year, double julianDate, double* day);

/* The principal moon phases of a month, in STANDARD time of the zone (their local standard
 * dates lie in the month), in time order: slots 0 to count-1 of days, kinds (0 new moon,
 * 1 first quarter, 2 full moon, 3 last quarter), hours and minutes; count is 3, 4 or 5. Slot
 * 5 (the sixth) always holds the first phase after the month, whose date is nextPhaseDate;
 * slots between count and 5 are left as the caller set them. timeTexts of the same slots:
 * "hh:mm" on the 24-hour clock, "hh:mm am" / "hh:mm pm" on the 12-hour clock (hour 01 to 12,
 * but "00" for the hour after midnight, so that reading "p" at the seventh character as
 * "add 12 unless 12" gives back the 24-hour hour). dstStartDayFlag, weekdayOfJan1, reserved
 * and daylightType are accepted and not used. A month outside 1..12 or a date outside the
 * calendar gives count 0 and leaves everything else as it was. */
typedef void (*CalcNextMoonPhasesProc)(int32_t dstStartDayFlag, int32_t month, int32_t year, int32_t weekdayOfJan1,
                                       double zone, uint8_t reserved, uint16_t daylightType, uint8_t clock24Hour,
                                       int32_t (*days)[ASTROLIB_PHASE_SLOTS], int32_t (*kinds)[ASTROLIB_PHASE_SLOTS],
                                       int32_t (*hours)[ASTROLIB_PHASE_SLOTS],
                                       int32_t (*minutes)[ASTROLIB_PHASE_SLOTS], int32_t* count,
                                       AstroLibDate* nextPhaseDate,
                                       char (*timeTexts)[ASTROLIB_PHASE_SLOTS][ASTROLIB_PHASE_TEXT_CAPACITY]);

/* The Moon's illuminated fraction (0 to 1) at a JD read as universal time. A non-finite JD
 * leaves the fraction as it was. */
typedef void (*CalcMoonsFractionProc)(double* fraction, double julianDate);

/* The start of a season of a year: 0 the March equinox, 1 the June solstice, 2 the September
 * equinox, 3 the December solstice; local standard time of the zone (plus one hour with
 * daylightType ALL_YEAR). weekdayOfJan1 and the reserved values are accepted and not used.
 * A season outside 0..3 or a year outside 1..9999 leaves the results as they were. */
typedef void (*FirstEquinoxProc)(int32_t year, int32_t season, int32_t weekdayOfJan1, double zone, int32_t reserved1,
                                 uint8_t reserved2, uint16_t daylightType, int32_t* day, int32_t* month,
                                 int32_t* yearOut, int32_t* hour, int32_t* minute);

/* Whole days from the first date to the second (negative when the second is earlier). Days
 * beyond a month's end count on as GregToJul has it; a date outside the calendar gives 0. */
typedef void (*DateDifferenceProc)(int32_t day1, int32_t month1, int32_t year1, int32_t day2, int32_t month2,
                                   int32_t year2, int32_t* days);

/* The great-circle distance between two places on a sphere of 6371 km radius, in the unit
 * (a whole number 0 to 3 passed as a double; miles are 0.6214 km, an Earth radius 6378.14 km,
 * an astronomical unit 149600000 km, as the program's other distances have it). Any other
 * unit, or a non-finite coordinate, leaves the distance as it was. */
typedef void (*EarthDistanceProc)(double* distance, double latitude1, double longitude1, double latitude2,
                                  double longitude2, double distanceUnit);

/* The Sun's (AstroExtras) or the Moon's (AstroExtras2) distance from the Earth's centre in the
 * unit, at the moment the extra value of a Sun's or Moon's RiseAndSet names (its ninth extra).
 * An unknown unit or a non-finite extra leaves the distance as it was. */
typedef void (*AstroExtrasProc)(int32_t distanceUnit, double* distance, double sunExtra);
typedef void (*AstroExtras2Proc)(int32_t distanceUnit, double* distance, double moonExtra);

/* The entry points, as the library defines them. */
ORLENDA_ASTROLIB_API void RiseAndSet(int32_t body, int32_t weekday, int32_t dstStartDayFlag, int32_t day,
                                     int32_t month, int32_t year, double latitude, double longitude, double zone,
                                     int32_t reserved1, uint16_t daylightType, uint8_t inDaylightSaving,
                                     uint8_t dstStartDay, uint8_t dstEndDay, int32_t reserved2, int32_t* firstHour,
                                     int32_t* firstMinute, int32_t* transitHour, int32_t* transitMinute,
                                     int32_t* secondHour, int32_t* secondMinute,
                                     double (*extras)[ASTROLIB_EXTRA_COUNT],
                                     char (*transitNote)[ASTROLIB_NOTE_CAPACITY], int32_t* status, uint8_t* above);
ORLENDA_ASTROLIB_API void NowTimes(uint8_t inDaylightSaving, int32_t bodies, double* universalJulianDate,
                                   double julianDate, double latitude, double longitude, double zone,
                                   double (*values)[ASTROLIB_EXTRA_COUNT]);
ORLENDA_ASTROLIB_API void GregToJul(int32_t month, int32_t year, double* julianDate, double day);
ORLENDA_ASTROLIB_API void JulToGreg(int32_t* month, int32_t* year, double julianDate, double* day);
ORLENDA_ASTROLIB_API void CalcNextMoonPhases(
    int32_t dstStartDayFlag, int32_t month, int32_t year, int32_t weekdayOfJan1, double zone, uint8_t reserved,
    uint16_t daylightType, uint8_t clock24Hour, int32_t (*days)[ASTROLIB_PHASE_SLOTS],
    int32_t (*kinds)[ASTROLIB_PHASE_SLOTS], int32_t (*hours)[ASTROLIB_PHASE_SLOTS],
    int32_t (*minutes)[ASTROLIB_PHASE_SLOTS], int32_t* count, AstroLibDate* nextPhaseDate,
    char (*timeTexts)[ASTROLIB_PHASE_SLOTS][ASTROLIB_PHASE_TEXT_CAPACITY]);
ORLENDA_ASTROLIB_API void CalcMoonsFraction(double* fraction, double julianDate);
ORLENDA_ASTROLIB_API void FirstEquinox(int32_t year, int32_t season, int32_t weekdayOfJan1, double zone,
                                       int32_t reserved1, uint8_t reserved2, uint16_t daylightType, int32_t* day,
                                       int32_t* month, int32_t* yearOut, int32_t* hour, int32_t* minute);
ORLENDA_ASTROLIB_API void DateDifference(int32_t day1, int32_t month1, int32_t year1, int32_t day2, int32_t month2,
                                         int32_t year2, int32_t* days);
ORLENDA_ASTROLIB_API void EarthDistance(double* distance, double latitude1, double longitude1, double latitude2,
                                        double longitude2, double distanceUnit);
ORLENDA_ASTROLIB_API void AstroExtras(int32_t distanceUnit, double* distance, double sunExtra);
ORLENDA_ASTROLIB_API void AstroExtras2(int32_t distanceUnit, double* distance, double moonExtra);

/* Every entry point the program resolves by name when it loads the library. */
typedef struct AstroLibEntryPoints {
  RiseAndSetProc RiseAndSet;
  GregToJulProc GregToJul;
  JulToGregProc JulToGreg;
  NowTimesProc NowTimes;
  CalcNextMoonPhasesProc CalcNextMoonPhases;
  CalcMoonsFractionProc CalcMoonsFraction;
  EarthDistanceProc EarthDistance;
  DateDifferenceProc DateDifference;
  FirstEquinoxProc FirstEquinox;
  AstroExtrasProc AstroExtras;
  AstroExtras2Proc AstroExtras2;
} AstroLibEntryPoints;

#ifdef __cplusplus
}
#endif

#endif /* ORLENDA_ASTROLIB_ASTROLIB_H */
