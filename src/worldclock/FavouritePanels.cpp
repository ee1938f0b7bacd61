/*
 * Turns sun data and a local time into a day state, and day states, distances and hours into the
 * colours and texts to show. SunDayOf packs the computed texts and fractions into a TSunDay,
 * DayStateAt compares a time with it, and PanelColours takes the resulting state as an int. The
 * distance texts and the hour grid are independent of that chain.
 */
#include "worldclock/FavouritePanels.h"
#include "worldclock/WidgetColours.h"

#include <cmath>

namespace worldclock {
namespace {

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kMaroon = 0x800000;  // clMaroon

constexpr int kDayMinutes = 1440;
constexpr int kEarthRadiiDecimals = 2;
constexpr int kAstronomicalUnitDecimals = 7;

// The time of a twilight text's part ("Twilight: 05:12, 21:48"): false for "N/A".
bool TwilightPartKnown(const QString& twilightText, int part) {
  // Only the first colon ends the label, so those inside the times survive: "Twilight: N/A, 21:48"
  // leaves " N/A, 21:48", where part 0 is missing and part 1 is known.
  const int colon = twilightText.indexOf(u':');
  const QString times = colon < 0 ? twilightText : twilightText.mid(colon + 1);
  return times.section(u',', part, part).trimmed() != u"N/A";
}

}  // namespace

TDayState DayStateAt(double t, const TSunDay& sun) {
  if (sun.AllDay == TSunDay::TAllDay::Above) return kDay;
  if (sun.AllDay == TSunDay::TAllDay::Below) return kNight;
  // Without a twilight, night meets day at rise and set; a twilight that never starts or ends
  // lasts from or to midnight.
  const double start = !sun.HasTwilight ? sun.Sunrise : sun.HasTwilightStart ? sun.TwilightStart : 0.0;
  // The latest clock minute is 1439/1440, below 1.0, so with no twilight end dusk lasts through
  // 23:59.
  const double end = !sun.HasTwilight ? sun.Sunset : sun.HasTwilightEnd ? sun.TwilightEnd : 1.0;
  // Night is ruled out first, so the next two tests need only one bound each. Without a twilight,
  // start equals Sunrise and end equals Sunset, and neither dawn nor dusk can result.
  if (t < start || t > end) return kNight;
  if (t < sun.Sunrise) return kDawn;
  if (t > sun.Sunset) return kDusk;
  return kDay;
}

TDayState DayStateAt(int hour, int minute, const TSunDay& sun) {
  // The sun's times are shown to the minute, so they are compared to the minute: the minute of
  // sunrise is day, as the texts read.
  const auto toMinute = [](double fraction) { return std::floor(fraction * kDayMinutes + 1e-6) / kDayMinutes; };
  TSunDay shown = sun;
  // A sunrise of 0.25035 is minute 360.504 and becomes 360/1440, so 06:00 counts as day;
  // unrounded, it would still be dawn. The small addition in toMinute keeps a whole minute stored
  // a hair too low from dropping to the minute before.
  shown.Sunrise = toMinute(sun.Sunrise);
  shown.Sunset = toMinute(sun.Sunset);
  shown.TwilightStart = toMinute(sun.TwilightStart);
  shown.TwilightEnd = toMinute(sun.TwilightEnd);
  return DayStateAt(static_cast<double>(hour * 60 + minute) / kDayMinutes, shown);
}

TSunDay SunDayOf(const QString& sunText, const QString& twilightText, double sunrise, double sunset,
                 double twilightStart, double twilightEnd) {
  TSunDay sun;
  const QString text = sunText.trimmed();
  if (text == u"Above") sun.AllDay = TSunDay::TAllDay::Above;
  if (text == u"Below") sun.AllDay = TSunDay::TAllDay::Below;
  sun.Sunrise = sunrise;
  sun.Sunset = sunset;
  sun.HasTwilight = !twilightText.trimmed().isEmpty();
  sun.HasTwilightStart = sun.HasTwilight && TwilightPartKnown(twilightText, 0);
  sun.HasTwilightEnd = sun.HasTwilight && TwilightPartKnown(twilightText, 1);
  // Stored even when the text says "N/A"; the flags above keep DayStateAt from using them.
  sun.TwilightStart = twilightStart;
  sun.TwilightEnd = twilightEnd;
  return sun;
}

TPanelColours PanelColours(int dayState, bool selected) {
  switch (dayState) {
    case kDay: return selected ? TPanelColours{kGrey, kWhite} : TPanelColours{kWhite, kBlack};
    case kDawn: return selected ? TPanelColours{kGrey, kNavy} : TPanelColours{kNavy, kWhite};
    case kDusk: return selected ? TPanelColours{kGrey, kMaroon} : TPanelColours{kMaroon, kWhite};
    // Night, and also any value outside TDayState.
    default: return selected ? TPanelColours{kGrey, kBlack} : TPanelColours{kBlack, kWhite};
  }
}

QString DistanceText(double distance, int distanceUnit) {
  // NaN or infinity is shown as zero, for example "0 miles".
  if (!std::isfinite(distance)) distance = 0;
  switch (distanceUnit) {
    case 0: return QString::number(std::nearbyint(distance), 'f', 0) + QStringLiteral(" miles");
    case 1: return QString::number(std::nearbyint(distance), 'f', 0) + QStringLiteral(" km");
    case 2: return QString::number(distance, 'f', kEarthRadiiDecimals) + QStringLiteral(" Earth radii");
    case 3: return QString::number(distance, 'f', kAstronomicalUnitDecimals) + QStringLiteral(" AU");
    default: return QString::number(std::nearbyint(distance), 'f', 0);
  }
}

QString ZoneAndDistanceText(const QString& zoneText, const QString& distanceText) {
  return QStringLiteral("TZ: ") + zoneText + QStringLiteral(", ") + distanceText;
}

THourGridColours HourGridColours(int hour) {
  THourGridColours g;
  for (int k = 0; k < kGridColumns; ++k) {
    // An hour outside 0 to 23 matches no column, leaving the whole grid unmarked.
    const bool marked = k == hour;
    g.Cell[k] = marked ? kNavy : kWhite;
    g.Text[k] = marked ? kWhite : kBlack;
  }
  return g;
}

}  // namespace worldclock
