/*
 * Turns numbers into the short texts of the sky displays, with a finite check in front of the
 * formatting so that bad values read "N/A". The Sun and Moon distances share DistanceText and
 * differ only in widths and decimals, and angle texts go through NumberText. Nothing here keeps
 * state between calls.
 */
#include "skytexts/SkyFormats.h"

#include <array>
#include <cmath>

#include "calendar/ClockTexts.h"
#include "core/DelphiFormat.h"

namespace skytexts {
namespace {

// Clockwise from north, so the index times 22.5 is the centre of the sector (E is 4, 90 degrees);
// CompassPoint relies on this order.
const std::array<QString, 16> kCompassPoints = {
    QStringLiteral("N"), QStringLiteral("NNE"), QStringLiteral("NE"), QStringLiteral("ENE"),
    QStringLiteral("E"), QStringLiteral("ESE"), QStringLiteral("SE"), QStringLiteral("SSE"),
    QStringLiteral("S"), QStringLiteral("SSW"), QStringLiteral("SW"), QStringLiteral("WSW"),
    QStringLiteral("W"), QStringLiteral("WNW"), QStringLiteral("NW"), QStringLiteral("NNW")};

QString UnitSuffix(int distanceUnit) {
  switch (distanceUnit) {
    case 0: return QStringLiteral(" miles");
    case 1: return QStringLiteral(" kilometres");
    case 2: return QStringLiteral(" Earth radii");
    case 3: return QStringLiteral(" AU");
    default: return {};
  }
}

// Commas between the thousands of the whole part of a fixed-point text (its leading blanks
// kept): "92955807.00" -> "92,955,807.00". The distances this is made for have eight or nine
// whole digits (the Sun) or six (the Moon).
QString GroupThousands(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && text[start] == u' ') ++start;
  if (start < text.size() && text[start] == u'-') ++start;
  qsizetype end = text.indexOf(u'.', start);
  if (end < 0) end = text.size();
  QString out = text;
  // Working from the right keeps the positions still to come valid: "92955807.00" has its point at
  // 8 and gets commas at 5 and then 2. Stopping at start avoids a leading comma, as in
  // "384400.00", where only 3 qualifies.
  for (qsizetype pos = end - 3; pos > start; pos -= 3) out.insert(pos, u',');
  return out;
}

QString DistanceText(double distance, int distanceUnit, int groupedWidth, int radiiWidth, int auDecimals) {
  // Tested before the unit, so a bad distance in an unknown unit reads "N/A" and not an empty
  // text.
  if (!std::isfinite(distance)) return kNotAvailable;
  switch (distanceUnit) {
    case 0:
    case 1: return GroupThousands(core::Str(distance, groupedWidth, 2)) + UnitSuffix(distanceUnit);
    case 2: return core::Str(distance, radiiWidth, 8) + UnitSuffix(distanceUnit);
    case 3: return core::Str(distance, 1, auDecimals) + UnitSuffix(distanceUnit);
    default: return {};
  }
}

}  // namespace

void CompassPoint(double azimuth, QString& text) {
  if (std::isnan(azimuth)) return;
  // North straddles 0 and is taken out first, which keeps the index below within 1 to 15. For
  // 135.2, 123.95 / 22.5 is 5.5, rounded down to 5, plus 1 gives 6, SE.
  if (azimuth >= 348.75 || azimuth < 11.25) {
    text = kCompassPoints[0];
    return;
  }
  const auto sector = static_cast<std::size_t>(std::floor((azimuth - 11.25) / 22.5)) + 1;
  text = kCompassPoints[sector];
}

QString FormatSunDistance(double distance, int distanceUnit) { return DistanceText(distance, distanceUnit, 10, 3, 9); }

// The Moon is only about 0.0026 AU away, hence one decimal more than for the Sun.
QString FormatMoonDistance(double distance, int distanceUnit) { return DistanceText(distance, distanceUnit, 6, 2, 10); }

QString NumberText(double value, int width, int decimals) {
  if (!std::isfinite(value)) return kNotAvailable;
  return core::Str(value, width, decimals);
}

QString DegreesText(double degrees) {
  // AngleText would already give "N/A", but the degree sign would then be added to it.
  if (!std::isfinite(degrees)) return kNotAvailable;
  return AngleText(degrees) + QStringLiteral("°");
}

QString AzimuthText(double degrees) {
  if (!std::isfinite(degrees)) return kNotAvailable;
  QString point;
  CompassPoint(degrees, point);
  return AngleText(degrees) + QStringLiteral("° ") + point;
}

QString ClockText(int hour, int minute, bool clock24Hour) {
  return QString::fromStdString(calendar::FormatClockTime(hour, minute, clock24Hour));
}

}  // namespace skytexts
