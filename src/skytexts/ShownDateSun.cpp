/*
 * Builds the label texts for the Sun and Moon of one shown date in steps that hand a single
 * TShownDateSun along. ShownDateSunLine has to run first, because it stores the library's answer,
 * the clock texts and SunCrosses, which both later steps read. ShownDateMoonAndTwilight then adds
 * the Moon and the twilight line, and ShownDateKeyVariant comes last, since its line for no key
 * held ends with that twilight line. The home's daylight-saving flag travels by reference through
 * the first two steps.
 */
#include "skytexts/ShownDateSun.h"

#include <cmath>
#include <string>

#include "astronomy/SolarElements.h"
#include "skytexts/LiveSunTexts.h"
#include "skytexts/SkyFormats.h"
#include "skytexts/TwilightTimes.h"

namespace skytexts {
namespace {

QString AllDayText(bool above) {
  return above ? QStringLiteral("Sun constantly above horizon!") : QStringLiteral("Sun constantly below horizon!");
}

// Whole degrees right-aligned in three characters: " 95", "265".
QString AzimuthDegrees(double azimuth) {
  // Rounding follows the current floating-point mode, by default half to even, so 94.5 gives " 94"
  // and 95.5 gives " 96".
  if (!std::isfinite(azimuth)) return kNotAvailable;
  return QString::number(static_cast<long long>(std::nearbyint(azimuth))).rightJustified(3, u' ');
}

QString AzimuthPart(double azimuth) {
  // Checked before CompassPoint is asked, because that leaves the point empty for NaN and takes an
  // infinity for N.
  if (!std::isfinite(azimuth)) return QStringLiteral("(N/A)");
  QString point;
  CompassPoint(azimuth, point);
  // The point comes from the unrounded azimuth: 11.2 and 11.3 both read 11 degrees, but the first
  // is N and the second NNE.
  return u'(' + AzimuthDegrees(azimuth) + QStringLiteral("\u00B0 ") + point + u')';
}

// The events behind the texts: a status the library does not know gives none.
struct TSunEvents {
  TClockEvent Rise, Transit, Set;
};

// The library's transit note; it may fill its whole buffer without an end mark.
QString NoteText(const TRiseSet& sun) {
  return QString::fromUtf8(sun.Note.data(), static_cast<qsizetype>(qstrnlen(sun.Note.data(), sun.Note.size())));
}

TSunEvents EventsOf(const TRiseSet& sun) {
  // The default events carry hour 88, which ClockText turns into "N/A", so hours that came with an
  // unknown status are not shown.
  if (sun.Status != ASTROLIB_STATUS_NORMAL) return {};
  return {sun.First, sun.Transit, sun.Second};
}

}  // namespace

QString SunAzimuthLine(const QString& rise, double riseAzimuth, const QString& set, double setAzimuth) {
  return QStringLiteral("Rise: ") + rise + u' ' + AzimuthPart(riseAzimuth) + QStringLiteral(", Set: ") + set + u' ' +
         AzimuthPart(setAzimuth);
}

QString ShownDateTwilightLine(const TClockEvent& rise, const TClockEvent& set, double lengthHours, bool clock24Hour) {
  if (!std::isfinite(lengthHours) || lengthHours == 0) return QStringLiteral("Twilight: N/A");
  // The length is taken off the sunrise and added to the sunset: with 0.5 hours, a rise at 06:15
  // and a set at 18:30 give 05:45 and 19:00.
  return QStringLiteral("Twilight: ") + TwilightTime(rise, -lengthHours, clock24Hour).Text + QStringLiteral(", ") +
         TwilightTime(set, lengthHours, clock24Hour).Text;
}

TShownDateSun ShownDateSunLine(const SkyLibrary& library, const THomeSky& home, int& homeDSTStartDayFlag,
                               const TShownDateSunInput& in) {
  TShownDateSun out;
  // Must come before the request is built, because it can rewrite homeDSTStartDayFlag, which the
  // request carries.
  const TDaylightFlags flags = HomeDaylightFlags(home, in.Date, homeDSTStartDayFlag);
  out.Sun = library.RiseAndSet(
      HomeRiseSetRequest(home, ASTROLIB_BODY_SUN, in.TodayWeekday, in.Date, flags, homeDSTStartDayFlag));
  // Returning here leaves SunCrosses false and the clock and azimuth texts empty; step two then
  // writes the all-day text again and step three changes nothing.
  if (SunNeverCrosses(out.Sun.Status)) {
    out.SunLine = AllDayText(out.Sun.Above);
    return out;
  }
  out.SunCrosses = true;
  const TSunEvents e = EventsOf(out.Sun);
  out.Rise = ClockText(e.Rise.Hour, e.Rise.Minute, home.Clock24Hour);
  out.Transit = ClockText(e.Transit.Hour, e.Transit.Minute, home.Clock24Hour);
  out.Set = ClockText(e.Set.Hour, e.Set.Minute, home.Clock24Hour);
  out.AzimuthLine = SunAzimuthLine(out.Rise, out.Sun.Extras[ASTROLIB_EXTRA_RISE_AZIMUTH], out.Set,
                                   out.Sun.Extras[ASTROLIB_EXTRA_SET_AZIMUTH]);
  // With SolarEvent set and a date other than today neither branch runs, so SunLine stays empty
  // until step three fills it.
  if (!in.SolarEvent) {
    out.SunLine = out.AzimuthLine;
  } else if (in.Date == in.Today) {
    // The countdown gets a copy with the filtered events, while out.Sun keeps the library's full
    // answer, whose status and extras step two still needs.
    TRiseSet events = out.Sun;
    events.First = e.Rise;
    events.Transit = e.Transit;
    events.Second = e.Set;
    out.SunLine = SunCountdownText(events, in.NowHour, in.NowMinute, home.Clock24Hour);
  }
  return out;
}

void ShownDateMoonAndTwilight(const SkyLibrary& library, const THomeSky& home, int& homeDSTStartDayFlag,
                              const TShownDateSunInput& in, TShownDateSun& shown) {
  const TMoonRiseSetText moon =
      MoonRiseSetText(library, home, homeDSTStartDayFlag, in.TodayWeekday, in.Date, home.Clock24Hour);
  if (!in.JulianMode) shown.MoonShort = moon.Short;
  // The date's Julian day at its midnight: the twilight's Sun.
  const double jd = library.GregToJul(in.Date.Month, in.Date.Year, in.Date.Day);
  if (!in.JulianMode)
    shown.SunTimes = shown.SunCrosses ? QStringLiteral("Rise: ") + shown.Rise + QStringLiteral(", Transit: ") +
                                            shown.Transit + QStringLiteral(", Set: ") + shown.Set
                                      : AllDayText(shown.Sun.Above);
  // Only the twilight length is used below; the call's other results are dropped.
  long double distance = 0, twilightHours = 0, equationOfTime = 0;
  std::string lengthText;
  astronomy::SunDistanceAndEquationOfTime(shown.Sun.Status, home.DistanceUnit, home.TwilightType, jd, home.Latitude,
                                          shown.Sun.Extras[ASTROLIB_EXTRA_DECLINATION],
                                          shown.Sun.Extras[ASTROLIB_EXTRA_RISE_HOUR_ANGLE], distance, twilightHours,
                                          equationOfTime, lengthText);
  // The events are read from shown.Sun again, so an answer replaced since step one also moves the
  // twilight.
  const TSunEvents e = EventsOf(shown.Sun);
  shown.TwilightLine =
      ShownDateTwilightLine(e.Rise, e.Set, static_cast<double>(twilightHours), home.Clock24Hour);
  shown.MoonLine = moon.Long;
}

void ShownDateKeyVariant(const TShownDateSunInput& in, const TModifierKeys& keys, TShownDateSun& shown) {
  // Today reached by a reset keeps the line of step one; today reached otherwise is treated like
  // any date and its countdown is overwritten.
  if (in.Date == in.Today && in.TodayShownByReset) return;
  if (!shown.SunCrosses) return;
  // With several keys held, Shift wins over Ctrl and Ctrl over Alt.
  if (keys.Shift)
    shown.SunLine = QStringLiteral("Sunrise: ") + shown.Rise + QStringLiteral(", Transit: ") + shown.Transit +
                    QStringLiteral(", Sunset: ") + shown.Set;
  else if (keys.Ctrl)
    shown.SunLine = shown.AzimuthLine;
  else if (keys.Alt)
    shown.SunLine = QStringLiteral("Rise: ") + shown.Rise + QStringLiteral(", ") +
                    NoteText(shown.Sun) + QStringLiteral(", Set: ") + shown.Set;
  else
    shown.SunLine = QStringLiteral("Rise: ") + shown.Rise + QStringLiteral(", Set: ") + shown.Set +
                    QStringLiteral(", ") + shown.TwilightLine;
}

}  // namespace skytexts
