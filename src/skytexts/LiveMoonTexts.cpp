/*
 * Turns the sky library's figures and the astronomy solvers' moments into the texts shown for the
 * Moon, the distances, the apsides, the eclipses and the day. Solvers work in universal time, so
 * their moments pass through HomeClockOf before a date or an hour is printed. Apsides are
 * estimated by a solver and then refined by walking along the distance curve, while eclipses are
 * found by stepping from one new or full moon to the next. The functions hold no state of their
 * own; the eclipse texts are cached in a record the caller owns.
 */
#include "skytexts/LiveMoonTexts.h"

#include <cmath>

#include "astronomy/MoonPhases.h"
#include "astronomy/SolarElements.h"
#include "astronomy/SolarEvents.h"
#include "calendar/ClockTexts.h"
#include "calendar/DaylightSaving.h"
#include "calendar/JulianDay.h"
#include "calendartexts/LocaleTexts.h"
#include "core/DelphiFormat.h"
#include "skytexts/SkyFormats.h"

namespace skytexts {

using astronomy::UniversalTime;

namespace {

constexpr double kHour = 1.0 / 24.0;
constexpr double kMinute = 1.0 / 1440.0;

TSkyDate DateOf(core::TDateTime value) {
  int year, month, day;
  core::DecodeDate(value, year, month, day);
  return {day, month, year};
}

// The altitude-at-transit texts end with this, as they always have.
QString TransitReference() { return QStringLiteral(" (") + core::Str(180.0, 3, 1) + QStringLiteral("°)"); }

}  // namespace

// ---- The home clock ----

UniversalTime UniversalTimeOf(core::TDateTime homeClock, const THomeSky& home, bool inDaylightSaving) {
  // The zone counts hours ahead of universal time, and daylight saving adds one more: with
  // TimeZone 2 in summer, 15:00 at home is 15 - 3 = 12:00 universal time.
  return UniversalTime(homeClock - (home.TimeZone + (inDaylightSaving ? 1.0 : 0.0)) * kHour);
}

// Works out standard time first, then asks the daylight-saving rule about that date and hour. The
// instant alone decides, so a moment months ahead gets the offset of its own season and not
// today's.
core::TDateTime HomeClockOf(UniversalTime instant, const THomeSky& home) {
  const core::TDateTime standard = instant.Days() + home.TimeZone * kHour;
  // NaN or infinity has no calendar date to decode, so it goes back unchanged and callers can
  // still test for it.
  if (!std::isfinite(standard)) return standard;
  TSkyDate date = DateOf(standard);
  int hour, minute, second, msec;
  core::DecodeTime(standard, hour, minute, second, msec);
  // The rule edits hour and date in place, so the hour is kept here to tell afterwards whether it
  // moved.
  const int before = hour;
  const bool rolled = calendar::ApplyDaylightSaving(kClockCalendar, home.DSTStartDay, home.DSTEndDay, home.DaylightType,
                                                    hour, date.Day, date.Month, date.Year);
  // The edited parts serve only as a yes or no. The hour is added to the undivided value, which
  // keeps minutes and seconds and carries past midnight by itself: 23:30 standard becomes 00:30
  // the next day.
  return (rolled || hour != before) ? standard + kHour : standard;
}

// ---- The Moon's rise and set ----

TMoonRiseSetLines MoonRiseSetLines(const SkyLibrary& library, const THomeSky& home, int& homeDSTStartDayFlag,
                                   const TSkyDate& today, int weekday, const TDaylightFlags& todayFlags) {
  TMoonRiseSetLines out;
  // The rise, set and transit texts come from this call; the azimuths below need the raw events,
  // hence the second request for the same day.
  const TMoonRiseSetText moon = MoonRiseSetText(library, home, homeDSTStartDayFlag, weekday, today, home.Clock24Hour);
  out.RiseSetText = moon.Medium;
  out.Transits = moon.Transits;
  out.Transit = moon.Events.Transit;

  const TRiseSet e =
      library.RiseAndSet(HomeRiseSetRequest(home, ASTROLIB_BODY_MOON, weekday, today, todayFlags, homeDSTStartDayFlag));
  // With the Moon up all day there is no rise or set to look up. The transit fields are already
  // filled, so they survive this early return.
  if (e.Status == ASTROLIB_STATUS_MOON_ALL_DAY) {
    out.AzimuthText = QStringLiteral("Azimuth at rise: N/A, Azimuth at set: N/A");
    return out;
  }
  auto azimuthAt = [&](const TClockEvent& event) {
    if (!event.Happens()) return kNotAvailable;
    // The event's time goes in as a fraction of the day number: 18:00 on the 14th is day 14.75.
    // The azimuth is thus the one at the event, not the present one.
    const double jd = library.GregToJul(today.Month, today.Year, today.Day + event.DayFraction());
    return AzimuthText(library.NowTimes(home.DSTActive, ASTROLIB_NOW_MOON, jd, home.Latitude, home.Longitude,
                                        home.TimeZone)[ASTROLIB_NOW_MOON_AZIMUTH]);
  };
  // The library gives the events in order of time, so on a day when the Moon sets before it rises
  // First is the set. Both labels must swap together, or each azimuth would carry the other's
  // name.
  const bool setsFirst =
      e.Status == ASTROLIB_STATUS_MOON_SETS_FIRST || e.Status == ASTROLIB_STATUS_MOON_TRANSIT_AND_SET_FIRST;
  const QString firstLabel = setsFirst ? QStringLiteral("Azimuth at set: ") : QStringLiteral("Azimuth at rise: ");
  const QString secondLabel = setsFirst ? QStringLiteral(", Azimuth at rise: ") : QStringLiteral(", Azimuth at set: ");
  out.AzimuthText = firstLabel + azimuthAt(e.First);
  // A second event of another day: the line ends after the first.
  if (e.Second.Hour != kNoEventHour) out.AzimuthText += secondLabel + azimuthAt(e.Second);
  return out;
}

// ---- The Moon now ----

TMoonNow MoonNow(const SkyLibrary& library, const THomeSky& home, double presentJulianDate, const TSkyNow& sky) {
  TMoonNow out;
  const TNowValues& v = sky.Values;
  const double altitude = v[ASTROLIB_NOW_MOON_ALTITUDE];
  const double azimuth = v[ASTROLIB_NOW_MOON_AZIMUTH];
  out.LitPercent = v[ASTROLIB_NOW_MOON_LIT_PERCENT];
  out.Tilt = v[ASTROLIB_NOW_MOON_TILT];
  // South of the equator the Moon is seen the other way up.
  if (home.Latitude < 0) out.Tilt += 180;
  // Keeps the turned angle within one circle: a tilt of 250 seen from the south becomes 430, then
  // 70.
  if (out.Tilt > 360) out.Tilt -= 360;
  const QString upDown = UpDownText(sky.MoonRising);
  out.AzimuthText = AzimuthText(azimuth);
  out.AltitudeText = DegreesText(altitude) + u' ' + upDown;
  out.Line = QStringLiteral("Moon's Azimuth: ") + out.AzimuthText + QStringLiteral(", Moon's Altitude: ") +
             DegreesText(altitude) + QStringLiteral(" (") + upDown + u')';
  // The Sun's angles come from the same set of values as the Moon's, so the whole line describes
  // one moment.
  out.PositionsLine = QStringLiteral("Az: ") + AngleText(v[ASTROLIB_NOW_SUN_AZIMUTH]) + QStringLiteral("°, Alt: ") +
                      AngleText(v[ASTROLIB_NOW_SUN_ALTITUDE]) + QStringLiteral("°, MAz: ") + AngleText(azimuth) +
                      QStringLiteral("°, MAlt: ") + AngleText(altitude) + QStringLiteral("°");
  // Compares the lit fraction with the one 0.1 day (2.4 hours) ahead: growing means waxing, equal
  // or shrinking means not.
  out.Waxing = library.CalcMoonsFraction(presentJulianDate + 0.1) > library.CalcMoonsFraction(presentJulianDate);
  out.LitPercentText = NumberText(out.LitPercent, 3, 2) + u'%';
  out.LitLine = QStringLiteral("Moon's Illuminated Fraction: ") + out.LitPercentText +
                QStringLiteral(", Moon's Angle Of Tilt: ") + NumberText(out.Tilt, 3, 2) + QStringLiteral("°");
  return out;
}

QString MoonTransitAltitudeText(const SkyLibrary& library, const THomeSky& home, const TSkyDate& today,
                                const TMoonRiseSetLines& moon) {
  // A day can pass without a transit, and then there is no moment at which to ask for the
  // altitude.
  if (!moon.Transits || !moon.Transit.Happens()) return QStringLiteral("Altitude at Transit: N/A");
  const double jd = library.GregToJul(today.Month, today.Year, today.Day + moon.Transit.DayFraction());
  const TNowValues at =
      library.NowTimes(home.DSTActive, ASTROLIB_NOW_MOON, jd, home.Latitude, home.Longitude, home.TimeZone);
  return QStringLiteral("Moon's Altitude at Transit: ") + DegreesText(at[ASTROLIB_NOW_MOON_ALTITUDE]) +
         TransitReference();
}

// ---- The distances ----

namespace {

// When the conversion gives no value for the unit, the number of kilometres is used as it is.
double InUnit(double kilometres, int distanceUnit) {
  return astronomy::DistanceInUnit(kilometres, distanceUnit).value_or(kilometres);
}

}  // namespace

TDistances Distances(UniversalTime now, int distanceUnit) {
  TDistances out;
  // The solver gives the Sun's distance in astronomical units but the Moon's in kilometres, so
  // only this one is scaled.
  out.SunKm = static_cast<double>(astronomy::EarthSunDistanceAU(now)) * astronomy::kKilometresPerAU;
  out.MoonKm = static_cast<double>(astronomy::EarthMoonDistanceKm(now));
  out.SunText = FormatSunDistance(InUnit(out.SunKm, distanceUnit), distanceUnit);
  out.MoonText = FormatMoonDistance(InUnit(out.MoonKm, distanceUnit), distanceUnit);
  return out;
}

QString RealTimeAstronomyText(const QString& julianDateText, const TDistances& distances) {
  return QStringLiteral("JD: ") + julianDateText + QStringLiteral(", Sun: ") + distances.SunText +
         QStringLiteral(", Moon: ") + distances.MoonText;
}

// ---- The apsides ----

namespace {

// The distance the walks compare, in miles as they always have (the unit does not change
// where the extreme lies).
double ApsisDistanceMiles(TApsis apsis, UniversalTime t) {
  const bool sun = apsis == TApsis::Perihelion || apsis == TApsis::Aphelion;
  const double km = sun ? static_cast<double>(astronomy::EarthSunDistanceAU(t)) * astronomy::kKilometresPerAU
                        : static_cast<double>(astronomy::EarthMoonDistanceKm(t));
  return km * astronomy::kMilesPerKm;
}

// Steps from `start` while the distance keeps getting smaller (or larger); the best moment,
// or nothing when the walk is still improving after `maxSteps` looks.
std::optional<UniversalTime> WalkToExtreme(TApsis apsis, UniversalTime start, double step, int maxSteps) {
  // Perihelion and perigee are the nearest points, so their walk goes downhill; the other two go
  // uphill.
  const bool smallest = apsis == TApsis::Perihelion || apsis == TApsis::Perigee;
  // Both starting values lose to any real distance: the Sun stays below 100 million miles and the
  // Moon is far nearer. The first look therefore always counts as an improvement.
  double best = smallest ? 900000000.0 : 0.0;
  UniversalTime bestMoment = start;
  UniversalTime t = start;
  for (int i = 0; i < maxSteps; ++i) {
    const double d = ApsisDistanceMiles(apsis, t);
    if (!std::isfinite(d)) return std::nullopt;
    // The first look that is no better ends the walk, an equal one too, and the moment before it
    // is the answer. This finds the first turning point only, so a walk must start on the near
    // side of the extreme it wants.
    if (smallest ? !(d < best) : !(d > best)) return bestMoment;
    best = d;
    bestMoment = t;
    t += step;
  }
  // Running out of steps means the turning point was never passed, so the last moment is not
  // offered as one.
  return std::nullopt;
}

astronomy::SolverResult<UniversalTime> CycleApsisAfter(TApsis apsis, UniversalTime after) {
  switch (apsis) {
    case TApsis::Perihelion: return astronomy::PerihelionAfter(after);
    case TApsis::Aphelion: return astronomy::AphelionAfter(after);
    case TApsis::Perigee: return astronomy::PerigeeAfter(after);
    case TApsis::Apogee: break;
  }
  // Apogee leaves the switch to end here, so every path returns a value.
  return astronomy::ApogeeAfter(after);
}

}  // namespace

TApsisMoment NextApsis(TApsis apsis, UniversalTime after) {
  TApsisMoment out;
  UniversalTime from = after;
  // The refined moment can fall just before `after` when the series puts the apsis just after
  // it; then the next one is meant, or the moment shown would have passed at once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const astronomy::SolverResult<UniversalTime> cycle = CycleApsisAfter(apsis, from);
    if (!cycle.Ok() || !std::isfinite(cycle.Value.Days())) return out;
    // The estimate is cut to its midnight and moved two days back, so that the walk begins before
    // the extreme: 45000.7 gives 44998.0.
    const UniversalTime start(std::trunc(cycle.Value.Days()) - 2.0);
    // 120 hourly looks cover just under five days, from 44998.0 to almost 45003.0 in that example,
    // which leaves at least two days on the far side of the estimate.
    const std::optional<UniversalTime> hourly = WalkToExtreme(apsis, start, kHour, 120);
    if (!hourly) return out;
    // The true extreme lies within an hour either side of the best hourly look. Starting one hour
    // before it, 180 looks by the minute reach almost two hours past it.
    const std::optional<UniversalTime> minutely = WalkToExtreme(apsis, *hourly - kHour, kMinute, 180);
    if (!minutely) return out;
    // Found is set only here, so a failed solver or walk leaves the result marked as not found.
    if (minutely->Days() > after.Days()) {
      out.Found = true;
      out.Instant = *minutely;
      out.DistanceKm = ApsisDistanceMiles(apsis, *minutely) / astronomy::kMilesPerKm;
      return out;
    }
    // One day past the estimate moves the solver on to the following apsis; starting again from
    // `after` would give the same one.
    from = UniversalTime(cycle.Value.Days() + 1.0);
  }
  return out;
}

QString ApsisText(TApsis apsis, const TApsisMoment& moment, const THomeSky& home) {
  // Indexed by the enum's value, so the order must stay that of TApsis: perihelion, aphelion,
  // perigee, apogee.
  static constexpr const char* kPrefixes[] = {
      "Next Perihelion: ", "Next Aphelion: ", "Next Perigee: ", "Next Apogee: "};
  const QString prefix = QString::fromLatin1(kPrefixes[static_cast<int>(apsis)]);
  if (!moment.Found) return prefix + kNotAvailable;
  const core::TDateTime shown = calendar::ToDisplayDateTime(HomeClockOf(moment.Instant, home));
  const bool sun = apsis == TApsis::Perihelion || apsis == TApsis::Aphelion;
  // The stored distance stays in kilometres and is converted only for the text, so a change of
  // unit needs no new search.
  const double distance = InUnit(moment.DistanceKm, home.DistanceUnit);
  return prefix + core::FormatDateTime(u"ddd, d mmmm yyyy", shown) + QStringLiteral(" at ") +
         core::FormatDateTime(home.Clock24Hour ? u"hh:mm" : u"h:mm am/pm", shown) + QStringLiteral(", Distance: ") +
         (sun ? FormatSunDistance(distance, home.DistanceUnit) : FormatMoonDistance(distance, home.DistanceUnit));
}

// ---- Eclipses ----

namespace {

// Four years of new (or full) moons: every year has at least two eclipses of each.
constexpr int kEclipseWalkLimit = 52;

QString EclipseText(const SkyLibrary& library, const THomeSky& home, const TSkyDate& today, bool solar) {
  using astronomy::TEclipseKind;
  // Gives the text that opens the line, or null for a kind that is not to be shown; the walk below
  // uses null to pass over a new or full moon without an eclipse.
  auto prefixOf = [solar](TEclipseKind kind) -> const char* {
    if (solar) {
      switch (kind) {
        case TEclipseKind::Partial: return "Partial Solar Eclipse: ";
        case TEclipseKind::NonCentral: return "Non-Central Solar Eclipse: ";
        case TEclipseKind::Annular: return "Annular Solar Eclipse: ";
        case TEclipseKind::AnnularTotal: return "Circular Total Solar Eclipse: ";
        case TEclipseKind::Total: return "Total Solar Eclipse: ";
        case TEclipseKind::Penumbral: return "Half Shadow Solar Eclipse: ";
        default: return nullptr;
      }
    }
    switch (kind) {
      case TEclipseKind::Partial: return "Partial Lunar Eclipse: ";
      case TEclipseKind::Total: return "Total Lunar Eclipse: ";
      case TEclipseKind::Penumbral: return "Penumbral Lunar Eclipse: ";
      default: return nullptr;
    }
  };
  core::TDateTime t = 0;
  if (core::TryEncodeDate(today.Year, 1, 1, t)) {
    for (int i = 0; i < kEclipseWalkLimit; ++i) {
      // New moons, like full moons, are about 29.5 days apart, so 28 days after the last one found
      // is still short of the next: from day 100.0 the search resumes at 128, before the one near
      // 129.5.
      t += 28;
      const astronomy::SolverResult<astronomy::TEclipseRec> found = astronomy::EclipseAfter(UniversalTime(t), solar);
      // A failed search leaves no moment to step on from, so the walk ends and the N/A text is
      // returned.
      if (!found.Ok() || !std::isfinite(found.Value.Instant.Days())) break;
      t = found.Value.Instant.Days();
      const char* prefix = prefixOf(found.Value.Kind);
      if (!prefix) continue;
      const core::TDateTime local = HomeClockOf(found.Value.Instant, home);
      // Days are counted between dates on the home clock, not in universal time: an eclipse at
      // 23:00 universal time falls on the next day for a home two hours ahead.
      const int days = library.DateDifference(today, DateOf(local));
      // The walk begins in January, so eclipses of this year that are already over are passed
      // here.
      if (days < 0) continue;
      const QString daysText = days == 0   ? QStringLiteral(" (Today)")
                               : days == 1 ? QStringLiteral(" (1 day)")
                                           : QStringLiteral(" (%1 days)").arg(days);
      return QString::fromLatin1(prefix) + calendar::FormatAstroDateTime(home.Clock24Hour, local) + daysText;
    }
  }
  // Reached when the year cannot be encoded, a search fails or the walk limit runs out.
  return solar ? QStringLiteral("Solar Eclipse: N/A") : QStringLiteral("Lunar Eclipse: N/A");
}

}  // namespace

QString SolarEclipseText(const SkyLibrary& library, const THomeSky& home, const TSkyDate& today) {
  return EclipseText(library, home, today, true);
}

QString LunarEclipseText(const SkyLibrary& library, const THomeSky& home, const TSkyDate& today) {
  return EclipseText(library, home, today, false);
}

const TEclipseLines& EclipseLines(const SkyLibrary& library, const THomeSky& home, const TSkyDate& today,
                                  TEclipseLines& lines) {
  // The walk may take many solver calls, so the texts are made again only when something they
  // depend on changes. The date is part of the key because of the day count. A new setting that
  // affects the texts must be added both here and to the copies below.
  const bool same = lines.Valid && lines.Date == today && lines.TimeZone == home.TimeZone &&
                    lines.DaylightType == home.DaylightType && lines.DSTStartDay == home.DSTStartDay &&
                    lines.DSTEndDay == home.DSTEndDay && lines.Clock24Hour == home.Clock24Hour;
  if (same) return lines;
  lines.Valid = true;
  lines.Date = today;
  lines.TimeZone = home.TimeZone;
  lines.DaylightType = home.DaylightType;
  lines.DSTStartDay = home.DSTStartDay;
  lines.DSTEndDay = home.DSTEndDay;
  lines.Clock24Hour = home.Clock24Hour;
  lines.SolarText = SolarEclipseText(library, home, today);
  lines.LunarText = LunarEclipseText(library, home, today);
  // The result refers to the caller's own record, so it lasts as long as that record and changes
  // with the next refresh.
  return lines;
}

// ---- The day facts ----

QString DayFactsText(calendar::CalendarMode mode, const TSkyDate& today, bool sundayFirst) {
  const calendar::TMonthLayout layout = calendar::MonthGridLayout(mode, today.Month, today.Year, sundayFirst);
  // WeekdayOfFirst counts from Monday as 0. With Sunday in the first column everything moves one
  // to the right and Sunday wraps to 0: a Wednesday goes from 2 to 3.
  const int column = sundayFirst ? (layout.WeekdayOfFirst + 1) % 7 : layout.WeekdayOfFirst;
  // Row of today in the month grid, from 0: with the first in column 3, day 15 gives (15 + 3 - 1)
  // / 7 = 2, the third row.
  const int row = (today.Day + column - 1) / 7;
  // The week numbers of the rows begin at index 1, so row 2 reads entry 3.
  const int week = layout.WeekNumbers[row + 1];
  const int dayNumber = calendar::DayNumberOfDate(mode, today.Day, today.Month, today.Year);
  const int daysLeft = calendar::DaysLeftInYear(mode, dayNumber, today.Year);
  return QStringLiteral("Week: ") + QString::number(week) + QStringLiteral(", Days Gone: ") +
         QString::number(dayNumber) + QStringLiteral(", Days Left: ") + QString::number(daysLeft) +
         QStringLiteral("; Star Sign: ") + QString::fromStdString(calendar::StarSignOfDay(mode, today.Year, dayNumber));
}

}  // namespace skytexts
