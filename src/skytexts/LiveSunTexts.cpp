/*
 * Turns the library's rise, set and position numbers for a home location into the texts about its
 * Sun, and writes the day fractions of sunrise, sunset and twilight into the caller's times.
 * SunToday fetches the day's events, and its result goes into SunDetails, which must therefore run
 * after it and reuses the events, their extra values and the SunRisesToday flag. SkyNow needs
 * neither and samples the sky at two instants to tell rising from setting. Nothing is kept here
 * between calls: lasting state lives in the caller's flag and times, and some paths leave part of
 * those times untouched.
 */
#include "skytexts/LiveSunTexts.h"

#include <cmath>

#include "astronomy/SolarElements.h"
#include "core/DelphiFormat.h"
#include "skytexts/SkyFormats.h"
#include "skytexts/SkyLibrary.h"
#include "skytexts/TwilightTimes.h"

namespace skytexts {
namespace {

// How far ahead the second look at the sky goes to tell rising from setting: 67.7 seconds.
constexpr double kRisingProbeDays = 0.000783;

QString TwilightKindText(int twilightType) {
  switch (twilightType) {
    case astronomy::kTwilightCivil: return QStringLiteral("Civil Twilight: ");
    case astronomy::kTwilightNautical: return QStringLiteral("Nautical Twilight: ");
    case astronomy::kTwilightAstronomical: return QStringLiteral("Astronomical Twilight: ");
    default: return QStringLiteral("Twilight: ");
  }
}

}  // namespace

// The clock time travels as the fraction of the day number: 18:30:00 on the 14th is passed as
// 14.7708.
double PresentJulianDate(const SkyLibrary& library, const TClockMoment& now) {
  return library.GregToJul(now.Date.Month, now.Date.Year,
                           now.Date.Day + (now.Hour + now.Minute / 60.0 + now.Second / 3600.0) / 24.0);
}

QString JulianDateText(double julianDate) { return NumberText(julianDate, 7, 6); }

TDaylightFlags TodayDaylightFlags(const THomeSky& home, const TSkyDate& today, int& homeDSTStartDayFlag) {
  const TDaylightFlags flags = DaylightFlagsAtNoon(home, today);
  homeDSTStartDayFlag = DSTStartDayFlagApplies(home, flags.DSTStartDay) ? 1 : 0;
  return flags;
}

TSunToday SunToday(const SkyLibrary& library, const THomeSky& home, int& homeDSTStartDayFlag, const TClockMoment& now,
                   bool countdown, bool julianMode, THomeSunTimes& times) {
  TSunToday out;
  // This has to come before the request below, because it also sets homeDSTStartDayFlag, which the
  // request passes on to the library.
  out.Flags = TodayDaylightFlags(home, now.Date, homeDSTStartDayFlag);
  out.Events =
      library.RiseAndSet(HomeRiseSetRequest(home, ASTROLIB_BODY_SUN, 0, now.Date, out.Flags, homeDSTStartDayFlag));
  const TRiseSet& e = out.Events;

  // Unlike the normal path, this one fills the short and status texts whatever julianMode and
  // countdown say, and it leaves SunRisesToday false, which SunDetails relies on.
  if (SunNeverCrosses(e.Status)) {
    const bool above = e.Above;
    out.LongText = above ? QStringLiteral("The Sun is constantly above the horizon!")
                         : QStringLiteral("The Sun is constantly below the horizon!");
    const QString shortText = above ? QStringLiteral("Sun constantly above the horizon!")
                                    : QStringLiteral("Sun constantly below the horizon!");
    out.ShortText = shortText;
    out.StatusText = shortText;
    // Up all day spans the whole day from 0 to 1. Down all day is turned round, sunrise 1 and
    // sunset 0, so no moment lies between the two.
    times.HomeSunrise = above ? 0.0 : 1.0;
    times.HomeSunset = above ? 1.0 : 0.0;
    return out;
  }

  // A status the library does not know: its times are not shown and the day's fractions stay.
  const bool known = e.Status == ASTROLIB_STATUS_NORMAL;
  // An empty event stands in for all three when the status is unknown. It is bound by reference,
  // so it has to live as long as rise, transit and set are used.
  const TClockEvent none;
  const TClockEvent& rise = known ? e.First : none;
  const TClockEvent& transit = known ? e.Transit : none;
  const TClockEvent& set = known ? e.Second : none;
  out.SunRisesToday = known;
  const QString r = ClockText(rise.Hour, rise.Minute, home.Clock24Hour);
  const QString t = ClockText(transit.Hour, transit.Minute, home.Clock24Hour);
  const QString s = ClockText(set.Hour, set.Minute, home.Clock24Hour);
  if (known) {
    // A rise or set that falls on another day leaves today open at that end.
    times.HomeSunrise = rise.Happens() ? rise.DayFraction() : 0.0;
    times.HomeSunset = set.Happens() ? set.DayFraction() : 1.0;
  }
  out.LongText = QStringLiteral("Sunrise: ") + r + QStringLiteral(", Transit: ") + t + u' ' +
                 (known ? QString::fromUtf8(e.Note.data()) : QString()) + QStringLiteral(", Sunset: ") + s;
  if (!julianMode)
    out.ShortText = QStringLiteral("Rise: ") + r + QStringLiteral(", Transit: ") + t + QStringLiteral(", Set: ") + s;
  // The status text still has no value when SunCountdownText finds nothing to count to or from.
  if (countdown && known) out.StatusText = SunCountdownText(e, now.Hour, now.Minute, home.Clock24Hour);
  return out;
}

// Takes the first event that has not passed yet, so the candidates must stay in the order of the
// day: rise, transit, set. An event exactly at the present moment still counts as ahead. When all
// are past, the text turns to the time since sunset.
std::optional<QString> SunCountdownText(const TRiseSet& events, int hour, int minute, bool clock24Hour) {
  struct Candidate {
    const TClockEvent* event;
    const char* prefix;
  };
  const Candidate candidates[3] = {{&events.First, "The sun will rise in"},
                                   {&events.Transit, "The sun is at Transit in"},
                                   {&events.Second, "The sun will set in"}};
  const double present = (hour + minute / 60.0) / 24.0;
  const TClockEvent* chosen = nullptr;
  QString prefix, suffix = QStringLiteral("time ");
  for (const Candidate& c : candidates) {
    if (c.event->Happens() && c.event->DayFraction() >= present) {
      chosen = c.event;
      prefix = QString::fromLatin1(c.prefix);
      break;
    }
  }
  // Only a sunset can be counted back from. If the sunrise and transit are past and the day has no
  // sunset, there is no text.
  if (!chosen) {
    if (!events.Second.Happens()) return std::nullopt;
    chosen = &events.Second;
    prefix = QStringLiteral("The sun set");
    suffix = QStringLiteral("ago ");
  }
  // At 06:00 with sunrise at 07:31 the gap is 1.5167 hours, so h is 1 and the rest rounds to 31
  // minutes.
  const double hours = std::fabs(chosen->DayFraction() - present) * 24.0;
  int h = static_cast<int>(std::trunc(hours));
  int m = static_cast<int>(std::nearbyint((hours - h) * 60.0));
  // Rounding can fill the hour: 1.995 hours gives 1 hour and 59.7 minutes, which would read as 60
  // minutes without this carry to 2 hours 0 minutes.
  if (m == 60) {
    ++h;
    m = 0;
  }
  return prefix + u' ' + QString::number(h) + (h == 1 ? QStringLiteral(" hr ") : QStringLiteral(" hrs ")) +
         QString::number(m) + (m == 1 ? QStringLiteral(" min ") : QStringLiteral(" mins ")) + suffix + u'(' +
         ClockText(chosen->Hour, chosen->Minute, clock24Hour) + u')';
}

// The text opens with two separator characters because it is appended to the altitude at transit.
// SunDetails drops them by count when there is no altitude, so a change of this opening must
// change its mid(2) as well.
QString EquationOfTimeText(double hours) {
  if (!std::isfinite(hours)) return QStringLiteral(", Time Eq: N/A");
  const double minutes = hours * 60.0;
  // Both cuts go toward zero, so the seconds carry the sign of the whole value and labs removes
  // it; the sign is shown once, on the minutes. For example, -0.0078125 hours is -0.46875 minutes
  // and reads as -0 mins 28 secs.
  const long m = static_cast<long>(std::trunc(minutes));
  const long s = std::labs(static_cast<long>(std::trunc((minutes - m) * 60.0)));
  // Less than a minute behind the mean Sun still reads as behind.
  const QString minuteText = (m == 0 && minutes < 0) ? QStringLiteral("-0") : QString::number(m);
  return QStringLiteral(", Time Eq: ") + minuteText +
         (std::labs(m) == 1 ? QStringLiteral(" min ") : QStringLiteral(" mins ")) + QString::number(s) +
         (s == 1 ? QStringLiteral(" sec") : QStringLiteral(" secs"));
}

// The events in sun must belong to the same home and day as the other arguments, since they are
// not fetched again. The twilight fractions in times are written only on the last path; without a
// twilight length they keep the caller's values.
TSunDetails SunDetails(const SkyLibrary& library, const THomeSky& home, double presentJulianDate, const TSkyDate& today,
                       const TSunToday& sun, THomeSunTimes& times) {
  TSunDetails out;
  const TRiseSet& e = sun.Events;
  long double distance = 0, twilightHours = 0, equationOfTime = 0;
  std::string lengthText;
  astronomy::SunDistanceAndEquationOfTime(e.Status, home.DistanceUnit, home.TwilightType, presentJulianDate,
                                          home.Latitude, e.Extras[ASTROLIB_EXTRA_DECLINATION],
                                          e.Extras[ASTROLIB_EXTRA_RISE_HOUR_ANGLE], distance, twilightHours,
                                          equationOfTime, lengthText);

  // The Sun's altitude at transit and the equation of time.
  const QString equation = EquationOfTimeText(static_cast<double>(equationOfTime));
  // The altitude is asked for at the moment of transit, not now: the event's day fraction is added
  // to the day number, so a transit at noon gives the day plus 0.5.
  if (sun.SunRisesToday && e.Transit.Happens()) {
    const double jd = library.GregToJul(today.Month, today.Year, today.Day + e.Transit.DayFraction());
    const TNowValues at =
        library.NowTimes(home.DSTActive, ASTROLIB_NOW_SUN, jd, home.Latitude, home.Longitude, home.TimeZone);
    out.TransitAndEquationText = QStringLiteral("Sun's Altitude at Transit: ") +
                                 DegreesText(at[ASTROLIB_NOW_SUN_ALTITUDE]) + QStringLiteral(" (") +
                                 core::Str(180.0, 3, 1) + QStringLiteral("°)") + equation;
  } else {
    out.TransitAndEquationText = equation.mid(2);  // without the leading ", "
  }

  // The azimuths of sunrise and sunset.
  if (!sun.SunRisesToday) {
    out.AzimuthText = QStringLiteral("Azimuth at rise: N/A, Azimuth at set: N/A");
  } else {
    // Each end is judged by its own event: on a day with a sunrise but no sunset, only the set
    // side falls back to kNotAvailable.
    const QString rise = e.First.Happens() ? AzimuthText(e.Extras[ASTROLIB_EXTRA_RISE_AZIMUTH]) : kNotAvailable;
    const QString set = e.Second.Happens() ? AzimuthText(e.Extras[ASTROLIB_EXTRA_SET_AZIMUTH]) : kNotAvailable;
    out.AzimuthText = QStringLiteral("Azimuth at rise: ") + rise + QStringLiteral(", Azimuth at set: ") + set;
  }

  // The twilight of the chosen kind.
  const double length = static_cast<double>(twilightHours);
  // A zero or non-finite length gives no offset to work with, so this returns before the fractions
  // are touched.
  if (length == 0 || !std::isfinite(length)) {
    out.TwilightText = QStringLiteral("Twilight Start: N/A, Twilight End: N/A");
    return out;
  }
  // The sign places the twilight: the start lies before sunrise and the end after sunset, so half
  // an hour of twilight passes -0.5 and 0.5.
  const TTwilightTime start = TwilightTime(sun.SunRisesToday ? e.First : TClockEvent{}, -length, home.Clock24Hour);
  const TTwilightTime end = TwilightTime(sun.SunRisesToday ? e.Second : TClockEvent{}, length, home.Clock24Hour);
  // A twilight time that is not shown leaves the day open at that end, by the same 0 and 1 that
  // SunToday uses for a missing sunrise or sunset.
  times.HomeTwilightStart = start.Shown ? start.Fraction : 0.0;
  times.HomeTwilightEnd = end.Shown ? end.Fraction : 1.0;
  out.TwilightText = QStringLiteral("Twilight Start: ") + start.Text + QStringLiteral(", ") +
                     TwilightKindText(home.TwilightType) + QString::fromStdString(lengthText) +
                     QStringLiteral(", Twilight End: ") + end.Text;
  return out;
}

// Both bodies are asked for at once because MoonNow takes this same result for the Moon.
TSkyNow SkyNow(const SkyLibrary& library, const THomeSky& home, double presentJulianDate) {
  TSkyNow out;
  out.Values = library.NowTimes(home.DSTActive, ASTROLIB_NOW_BOTH, presentJulianDate, home.Latitude, home.Longitude,
                                home.TimeZone);
  out.Later = library.NowTimes(home.DSTActive, ASTROLIB_NOW_BOTH, presentJulianDate + kRisingProbeDays, home.Latitude,
                               home.Longitude, home.TimeZone);
  // Equal altitudes count as not rising. Within the probe's 67.7 seconds before the highest point,
  // the second sample may already lie past it and read as setting.
  out.SunRising = out.Later[ASTROLIB_NOW_SUN_ALTITUDE] > out.Values[ASTROLIB_NOW_SUN_ALTITUDE];
  out.MoonRising = out.Later[ASTROLIB_NOW_MOON_ALTITUDE] > out.Values[ASTROLIB_NOW_MOON_ALTITUDE];
  const double azimuth = out.Values[ASTROLIB_NOW_SUN_AZIMUTH];
  const double altitude = out.Values[ASTROLIB_NOW_SUN_ALTITUDE];
  const QString upDown = UpDownText(out.SunRising);
  out.SunAzimuthText = AzimuthText(azimuth);
  out.SunAltitudeText = DegreesText(altitude) + u' ' + upDown;
  out.SunLine = QStringLiteral("Sun's Azimuth: ") + out.SunAzimuthText + QStringLiteral(", Sun's Altitude: ") +
                DegreesText(altitude) + QStringLiteral(" (") + upDown + u')';
  return out;
}

}  // namespace skytexts
