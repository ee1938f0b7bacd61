/*
 * Builds the rise, transit and set texts of the Sun and the Moon for the home, for a favourite
 * location and for the old-style calendar, and finds the starts of the seasons. For the home's own
 * texts, the daylight saving flags of the date are worked out first, then packed into a request
 * for the library, and the returned events are put into words according to their status. The
 * caller's homeDSTStartDayFlag is shared between calls: HomeDaylightFlags rewrites it only on
 * dates in daylight saving, and each request carries its current value. Texts therefore depend on
 * the order in which dates are asked for.
 */
#include "skytexts/RiseSetTexts.h"

#include <cmath>

#include "astronomy/SolarElements.h"
#include "calendar/CalendarRules.h"
#include "calendar/DaylightSaving.h"
#include "skytexts/SkyFormats.h"
#include "skytexts/TwilightTimes.h"

namespace skytexts {
namespace {

QString WholeDegreesText(double degrees) {
  if (!std::isfinite(degrees)) return kNotAvailable;
  return QString::number(static_cast<long long>(std::nearbyint(degrees)));
}

// The clock time of the transit in the printed calendars' column: one-digit 12-hour values get
// a leading "0", so the column's times line up ("09:05 am", "01:10 pm").
QString ColumnTransitText(const TClockEvent& transit, bool clock24Hour) {
  // Hours 1 to 9 and 13 to 21 are the ones with a single digit on the 12-hour clock, so 13:10
  // turns from "1:10 pm" into "01:10 pm". Hours 0, 10 to 12, 22 and 23 already show two digits. An
  // event that does not happen keeps its text as it is.
  QString text = ClockText(transit.Hour, transit.Minute, clock24Hour);
  if (clock24Hour || !transit.Happens()) return text;
  const int h = transit.Hour;
  if ((h >= 1 && h < 10) || (h > 12 && h < 22)) text.prepend(u'0');
  return text;
}

}  // namespace

// Both latitude limits are exclusive, and the zone must be exactly 0; a home at latitude 49 or 62
// does not get the flag.
bool DSTStartDayFlagApplies(const THomeSky& home, bool dstStartDay) {
  return dstStartDay && home.TimeZone == 0 && home.Latitude > 49 && home.Latitude < 62;
}

// Finds out whether a date is in daylight saving by sending noon through the conversion and
// looking whether the hour has moved. Noon is far enough from midnight that an hour's shift leaves
// the date alone.
TDaylightFlags DaylightFlagsAtNoon(const THomeSky& home, const TSkyDate& date) {
  TDaylightFlags flags;
  // Copies, because the conversion changes its hour and date arguments in place; the day number
  // below is taken from the untouched date.
  int hour = 12, day = date.Day, month = date.Month, year = date.Year;
  (void)calendar::ApplyDaylightSaving(kClockCalendar, home.DSTStartDay, home.DSTEndDay, home.DaylightType, hour, day,
                                      month, year);
  flags.InDaylightSaving = hour != 12;
  const int n = calendar::DayNumberOfDate(kClockCalendar, date.Day, date.Month, date.Year);
  flags.DSTStartDay = n == home.DSTStartDay;
  // If the period starts and ends on the same day number, the start wins, so the two flags are
  // never both set.
  if (!flags.DSTStartDay) flags.DSTEndDay = n == home.DSTEndDay;
  return flags;
}

// Gives all flags false when noon is not in daylight saving, even if the date is the start or end
// day. In that case homeDSTStartDayFlag is left as an earlier call set it, not cleared, so callers
// must not take it as a statement about this date.
TDaylightFlags HomeDaylightFlags(const THomeSky& home, const TSkyDate& date, int& homeDSTStartDayFlag) {
  TDaylightFlags flags = DaylightFlagsAtNoon(home, date);
  if (!flags.InDaylightSaving) return {};
  homeDSTStartDayFlag = DSTStartDayFlagApplies(home, flags.DSTStartDay) ? 1 : 0;
  return flags;
}

// Position, zone and daylight type come from the home, while the daylight saving state comes from
// the flags. LocationSunText and JulianSunTexts start from this request and then overwrite the
// fields in which they differ.
TRiseSetRequest HomeRiseSetRequest(const THomeSky& home, int body, int weekday, const TSkyDate& date,
                                   const TDaylightFlags& flags, int homeDSTStartDayFlag) {
  TRiseSetRequest request;
  request.Body = body;
  request.Weekday = weekday;
  request.DSTStartDayFlag = homeDSTStartDayFlag;
  request.Date = date;
  request.Latitude = home.Latitude;
  request.Longitude = home.Longitude;
  request.Zone = home.TimeZone;
  request.DaylightType = home.DaylightType;
  request.InDaylightSaving = flags.InDaylightSaving;
  request.DSTStartDay = flags.DSTStartDay;
  request.DSTEndDay = flags.DSTEndDay;
  return request;
}

// ---- The Sun ----

TSunRiseSetText SunTextsOf(const TRiseSet& events, int layout, bool clock24Hour, bool leadingZeroTransit) {
  TSunRiseSetText out;
  out.Events = events;
  // The azimuth texts are set before the status is looked at, so they are filled on the early
  // return too.
  out.RiseAzimuthText = WholeDegreesText(events.Extras[ASTROLIB_EXTRA_RISE_AZIMUTH]);
  out.SetAzimuthText = WholeDegreesText(events.Extras[ASTROLIB_EXTRA_SET_AZIMUTH]);
  if (SunNeverCrosses(events.Status)) {
    // Ok is false although a text is given: it tells the caller that the text holds no times.
    // Layout 2 has only bare times in columns, hence the one-word form.
    out.Ok = false;
    if (layout == 2)
      out.Text = events.Above ? QStringLiteral("Above") : QStringLiteral("Below");
    else
      out.Text = events.Above ? QStringLiteral("Sun always above the horizon!")
                              : QStringLiteral("Sun always below the horizon!");
    return out;
  }
  // A status the library does not know gives no times rather than times it did not mean.
  const bool known = events.Status == ASTROLIB_STATUS_NORMAL;
  if (!known) out.Ok = false;
  // The references below may bind to this empty event, so it has to live as long as they do.
  const TClockEvent none;
  const TClockEvent& rise = known ? events.First : none;
  const TClockEvent& transit = known ? events.Transit : none;
  const TClockEvent& set = known ? events.Second : none;
  const QString r = ClockText(rise.Hour, rise.Minute, clock24Hour);
  const QString s = ClockText(set.Hour, set.Minute, clock24Hour);
  // Layout 2 drops the labels and is the only one that looks at leadingZeroTransit. Layout 3
  // leaves out the transit. Any other number gives the full form, with the library's note between
  // the transit and the sunset.
  switch (layout) {
    case 1:
      out.Text = QStringLiteral("Sunrise: ") + r + QStringLiteral(", Transit: ") +
                 ClockText(transit.Hour, transit.Minute, clock24Hour) + QStringLiteral(", Sunset: ") + s;
      break;
    case 2: {
      const QString t = leadingZeroTransit ? ColumnTransitText(transit, clock24Hour)
                                           : ClockText(transit.Hour, transit.Minute, clock24Hour);
      out.Text = r + QStringLiteral("  ") + t + QStringLiteral("  ") + s;
      break;
    }
    case 3: out.Text = QStringLiteral("Sunrise: ") + r + QStringLiteral(", Sunset: ") + s; break;
    default:
      out.Text = QStringLiteral("Sunrise: ") + r + QStringLiteral(", Transit: ") +
                 ClockText(transit.Hour, transit.Minute, clock24Hour) + u' ' + QString::fromUtf8(events.Note.data()) +
                 QStringLiteral(", Sunset: ") + s;
      break;
  }
  return out;
}

TSunRiseSetText SunRiseSetText(const SkyLibrary& library, const THomeSky& home, int& homeDSTStartDayFlag, int weekday,
                               const TSkyDate& date, int layout) {
  // This has to run before the request is built: it may update homeDSTStartDayFlag, which the
  // request then takes by value.
  const TDaylightFlags flags = HomeDaylightFlags(home, date, homeDSTStartDayFlag);
  const TRiseSet events =
      library.RiseAndSet(HomeRiseSetRequest(home, ASTROLIB_BODY_SUN, weekday, date, flags, homeDSTStartDayFlag));
  return SunTextsOf(events, layout, home.Clock24Hour, true);
}

// ---- The Moon ----

namespace {

// One part of the three moon texts.
struct TMoonPart {
  QString Short, Medium, Long;
};

// The labels depend on whether the event is a rise, not on its place in the day. With missingForm
// set, the event's hour and minute are not read at all.
TMoonPart EventPart(bool rise, const TClockEvent& event, bool missingForm, bool clock24Hour) {
  const QString shortLabel = rise ? QStringLiteral("R: ") : QStringLiteral("S: ");
  const QString mediumLabel = rise ? QStringLiteral("Moonrise: ") : QStringLiteral("Moonset: ");
  const QString longLabel = rise ? QStringLiteral("Rise: ") : QStringLiteral("Set: ");
  if (missingForm)
    return {shortLabel + QStringLiteral(" N/A "), mediumLabel + kNotAvailable, longLabel + kNotAvailable};
  const QString time = ClockText(event.Hour, event.Minute, clock24Hour);
  return {shortLabel + time, mediumLabel + time, longLabel + time};
}

TMoonPart TransitPart(const TClockEvent& transit, bool missing, bool clock24Hour) {
  if (missing) return {QStringLiteral("T:  N/A "), QStringLiteral("Transit: N/A"), QStringLiteral("Transit: N/A")};
  const QString time = ClockText(transit.Hour, transit.Minute, clock24Hour);
  return {QStringLiteral("T: ") + time, QStringLiteral("Transit: ") + time, QStringLiteral("Transit: ") + time};
}

// Joins the parts in the order given, which is the order shown. Only the separator before the
// third part can vary, and only in the medium and long texts; the short one keeps two spaces.
void Join(TMoonRiseSetText& out, const TMoonPart& a, const TMoonPart& b, const TMoonPart& c,
          const QString& wideSeparatorBeforeC) {
  const QString shortSeparator = QStringLiteral("  ");
  const QString separator = QStringLiteral(", ");
  out.Short = a.Short + shortSeparator + b.Short + shortSeparator + c.Short;
  out.Medium = a.Medium + separator + b.Medium + wideSeparatorBeforeC + c.Medium;
  out.Long = a.Long + separator + b.Long + wideSeparatorBeforeC + c.Long;
}

// A transit at hour 0 of a moon that transits before its first event may be the one of the
// day before, which the library reports late: it counts only when the Moon then stands within
// 20 degrees of south.
bool MidnightTransitIsReal(const SkyLibrary& library, const THomeSky& home, const TSkyDate& date,
                           const TClockEvent& transit) {
  // The time goes into the day as a fraction: 0:36 is 0.6 hours, which adds 0.025 to the day
  // number.
  const double jd = library.GregToJul(date.Month, date.Year, date.Day + (transit.Hour + transit.Minute / 60.0) / 24.0);
  const TNowValues now =
      library.NowTimes(home.DSTActive, ASTROLIB_NOW_BOTH, jd, home.Latitude, home.Longitude, home.TimeZone);
  const double azimuth = now[ASTROLIB_NOW_MOON_AZIMUTH];
  if (!std::isfinite(azimuth)) return false;
  // The azimuth is rounded before the comparison, so 200.4 counts as 200 and passes, while 200.6
  // becomes 201 and fails. An azimuth that is not finite has already been refused above.
  return std::fabs(std::nearbyint(azimuth) - 180.0) <= 20.0;
}

}  // namespace

// Works out which events are missing, labels the two crossings, then joins the parts in the order
// of the day. The library's First and Second are in time order, so the status decides which of
// them is the rise.
TMoonRiseSetText MoonRiseSetText(const SkyLibrary& library, const THomeSky& home, int& homeDSTStartDayFlag, int weekday,
                                 const TSkyDate& date, bool clock24Hour) {
  const TDaylightFlags flags = HomeDaylightFlags(home, date, homeDSTStartDayFlag);
  TMoonRiseSetText out;
  out.Events =
      library.RiseAndSet(HomeRiseSetRequest(home, ASTROLIB_BODY_MOON, weekday, date, flags, homeDSTStartDayFlag));
  const TRiseSet& e = out.Events;
  out.Status = e.Status;

  // Must be handled before the range test below, since this status has its own wording and no
  // times to show.
  if (e.Status == ASTROLIB_STATUS_MOON_ALL_DAY) {
    out.Ok = false;
    if (e.Above) {
      out.Short = out.Long = QStringLiteral("* Constantly Above Horizon *");
      out.Medium = QStringLiteral("*** Moon Constantly Above The Horizon! ***");
    } else {
      out.Short = out.Long = QStringLiteral("* Constantly Below Horizon *");
      out.Medium = QStringLiteral("*** Moon Constantly Below The Horizon! ***");
    }
    return out;
  }

  // The range test relies on the library's status constants: every value between these two is
  // treated as one with usable events.
  const bool known = e.Status >= ASTROLIB_STATUS_NORMAL && e.Status <= ASTROLIB_STATUS_MOON_TRANSIT_AND_SET_FIRST;
  const bool setsFirst =
      e.Status == ASTROLIB_STATUS_MOON_SETS_FIRST || e.Status == ASTROLIB_STATUS_MOON_TRANSIT_AND_SET_FIRST;
  // An unknown status: every part in its missing form.
  const TClockEvent none;
  const TClockEvent& first = known ? e.First : none;
  const TClockEvent& second = known ? e.Second : none;
  const TClockEvent& transitEvent = known ? e.Transit : none;
  if (!known) out.Ok = false;

  const bool secondMissing = second.Hour == kNoEventHour || !known;
  bool transitMissing = !transitEvent.Happens();
  // With a set but no rise after it, the transit is shown as missing too, even if the library gave
  // a time for it.
  if (secondMissing && e.Status == ASTROLIB_STATUS_MOON_SETS_FIRST) {
    transitMissing = true;
    out.Ok = false;
  }

  // When the Moon sets first, the first event gets the set label and the second the rise label.
  // The first event is never forced into its missing form here; its text is left to ClockText.
  const TMoonPart firstPart = EventPart(!setsFirst, first, false, clock24Hour);
  const TMoonPart secondPart = EventPart(setsFirst, second, secondMissing, clock24Hour);
  const QString separator = QStringLiteral(", ");

  if (e.Status == ASTROLIB_STATUS_MOON_TRANSIT_FIRST || e.Status == ASTROLIB_STATUS_MOON_TRANSIT_AND_SET_FIRST) {
    // The extra library call is made only for a transit in hour 0. If it is refused, the transit
    // moves from the front to the end as "N/A", so that the order of the text does not claim a
    // transit before the first event, and out.Transits is not set.
    if (!transitMissing && transitEvent.Hour == 0 && !MidnightTransitIsReal(library, home, date, transitEvent)) {
      out.Ok = false;
      Join(out, firstPart, secondPart, TransitPart(transitEvent, true, clock24Hour), QStringLiteral(",  "));
      return out;
    }
    out.Transits = !transitMissing;
    Join(out, TransitPart(transitEvent, transitMissing, clock24Hour), firstPart, secondPart, separator);
    return out;
  }
  out.Transits = !transitMissing;
  const TMoonPart transitPart = TransitPart(transitEvent, transitMissing, clock24Hour);
  // A Moon that sets first is shown as set, rise, transit; the remaining statuses, unknown ones
  // included, give rise, transit, set.
  if (e.Status == ASTROLIB_STATUS_MOON_SETS_FIRST)
    Join(out, firstPart, secondPart, transitPart, separator);
  else
    Join(out, firstPart, transitPart, secondPart, separator);
  return out;
}

// ---- A favourite location ----

TLocationSunText LocationSunText(const SkyLibrary& library, const THomeSky& home, int homeDSTStartDayFlag,
                                 const TLocationSunRequest& request, TFavouriteSunTimes& times) {
  // Daylight saving comes from the slot's own setting, not from the home's dates, so the start and
  // end day flags stay at their defaults. The homeDSTStartDayFlag parameter is a copy here and the
  // caller's value does not change.
  TDaylightFlags slotFlags;
  slotFlags.InDaylightSaving = request.SlotDaylightSaving;
  TRiseSetRequest rs =
      HomeRiseSetRequest(home, ASTROLIB_BODY_SUN, request.Weekday, request.Date, slotFlags, homeDSTStartDayFlag);
  // Only the position and the zone are replaced; the daylight type remains the home's.
  rs.Latitude = request.Latitude;
  rs.Longitude = request.Longitude;
  rs.Zone = request.Zone;
  const TRiseSet events = library.RiseAndSet(rs);

  // A Sun up (or down) all day rises at the day's start (or end) and sets at its end (or start),
  // as the home's sun times have it; a single missing event keeps the slot's previous time.
  if (events.Status == kSunAlwaysAbove || events.Status == kSunAlwaysBelow) {
    const bool above = events.Status == kSunAlwaysAbove;
    // Above, the day runs from 0.0 to 1.0 and covers everything; below, the rise at 1.0 comes
    // after the set at 0.0, so no moment lies between them.
    times.Sunrise = above ? 0.0 : 1.0;
    times.Sunset = above ? 1.0 : 0.0;
  } else {
    if (events.First.Happens()) times.Sunrise = events.First.DayFraction();
    if (events.Second.Happens()) times.Sunset = events.Second.DayFraction();
  }

  // All four are filled by the call, but only twilightHours is used afterwards. It is worked out
  // for the requested latitude with the home's twilight type.
  long double distance = 0, twilightHours = 0, equationOfTime = 0;
  std::string lengthText;
  astronomy::SunDistanceAndEquationOfTime(
      events.Status, home.DistanceUnit, home.TwilightType, request.PresentJulianDate, request.Latitude,
      events.Extras[ASTROLIB_EXTRA_DECLINATION], events.Extras[ASTROLIB_EXTRA_RISE_HOUR_ANGLE], distance, twilightHours,
      equationOfTime, lengthText);

  const TSunRiseSetText sun = SunTextsOf(events, request.Layout, home.Clock24Hour, false);
  TLocationSunText out;
  out.Ok = sun.Ok;
  out.Text = sun.Text;
  out.RiseAzimuthText = sun.RiseAzimuthText;
  out.SetAzimuthText = sun.SetAzimuthText;
  const double length = static_cast<double>(twilightHours);
  // A length of 0 or one that is not finite leaves the twilight text and both stored twilight
  // times untouched.
  if (length != 0 && std::isfinite(length)) {
    // The minus sign puts the start before the first event, while the end lies after the second.
    // Each stored time is replaced only if its own result is shown; the text is written either
    // way.
    const TTwilightTime start = TwilightTime(events.First, -length, home.Clock24Hour);
    const TTwilightTime end = TwilightTime(events.Second, length, home.Clock24Hour);
    if (start.Shown) times.TwilightStart = start.Fraction;
    if (end.Shown) times.TwilightEnd = end.Fraction;
    out.TwilightText = QStringLiteral("Twilight: ") + start.Text + QStringLiteral(", ") + end.Text;
  }
  return out;
}

// ---- The old-style calendar ----

TJulianSunTexts JulianSunTexts(const SkyLibrary& library, const THomeSky& home, int& homeDSTStartDayFlag, int weekday,
                               const TSkyDate& date) {
  TJulianSunTexts out;
  // The Sun is asked for with all daylight saving flags off and the type set to kDaylightByPeriod,
  // whatever the home uses.
  TRiseSetRequest rs =
      HomeRiseSetRequest(home, ASTROLIB_BODY_SUN, weekday, date, TDaylightFlags{}, homeDSTStartDayFlag);
  rs.DaylightType = calendar::kDaylightByPeriod;
  const TRiseSet sun = library.RiseAndSet(rs);
  if (SunNeverCrosses(sun.Status)) {
    out.SunText =
        sun.Above ? QStringLiteral("Sun constantly above horizon!") : QStringLiteral("Sun constantly below horizon!");
  } else {
    out.SunText = QStringLiteral("Rise: ") + ClockText(sun.First.Hour, sun.First.Minute, home.Clock24Hour) +
                  QStringLiteral(", Transit: ") + ClockText(sun.Transit.Hour, sun.Transit.Minute, home.Clock24Hour) +
                  QStringLiteral(", Set: ") + ClockText(sun.Second.Hour, sun.Second.Minute, home.Clock24Hour);
  }
  // The Moon, unlike the Sun above, goes by the home's daylight saving. This call may change
  // homeDSTStartDayFlag, so moving it ahead of the Sun's request could change what that request
  // carries.
  out.MoonText = MoonRiseSetText(library, home, homeDSTStartDayFlag, weekday, date, home.Clock24Hour).Short;
  return out;
}

// ---- Season starts ----

TSeasonStart SeasonStart(const SkyLibrary& library, TSeason season, int daylightType, int weekdayOfJan1, int year,
                         double zone) {
  // The weekday of January 1 must belong to the same year, because both the library call and the
  // weekday below are based on it. Without a usable day, the result is returned in its default
  // state with Found not set.
  TSeasonStart out;
  const int number = static_cast<int>(season);
  const TSeasonMoment moment = library.FirstEquinox(year, number, weekdayOfJan1, zone, daylightType);
  if (!moment.Found || moment.Day < 1 || moment.Day > 31) return out;
  // The month and year are the season's, whatever the library put there.
  out.Month = 3 * (number + 1);
  out.Year = year;
  out.Day = moment.Day;
  out.Hour = moment.Hour;
  out.Minute = moment.Minute;
  const int first = calendar::WeekdayOfFirstOfMonth(kClockCalendar, out.Month, year, weekdayOfJan1);
  // Day 1 falls on the weekday of the first itself, hence the minus 1: with first = 4 and day 20,
  // 23 % 7 gives 2. This index is one behind the Sunday-first one that NextMoonPhasesText forms as
  // (first + day) % 7.
  out.Weekday = (first + out.Day - 1) % 7;
  out.Found = true;
  return out;
}

TSeasonStart SeasonStartSpring(const SkyLibrary& library, int daylightType, int weekdayOfJan1, int year, double zone) {
  return SeasonStart(library, TSeason::Spring, daylightType, weekdayOfJan1, year, zone);
}
TSeasonStart SeasonStartSummer(const SkyLibrary& library, int daylightType, int weekdayOfJan1, int year, double zone) {
  return SeasonStart(library, TSeason::Summer, daylightType, weekdayOfJan1, year, zone);
}
TSeasonStart SeasonStartAutumn(const SkyLibrary& library, int daylightType, int weekdayOfJan1, int year, double zone) {
  return SeasonStart(library, TSeason::Autumn, daylightType, weekdayOfJan1, year, zone);
}
TSeasonStart SeasonStartWinter(const SkyLibrary& library, int daylightType, int weekdayOfJan1, int year, double zone) {
  return SeasonStart(library, TSeason::Winter, daylightType, weekdayOfJan1, year, zone);
}

}  // namespace skytexts
