/*
 * Builds the Sundial page's texts from plain numbers; a latitude or Sun value that is not finite
 * gives kNotAvailable before any cast to int.
 */
#include "skytexts/SundialTexts.h"

#include <cmath>

#include "skytexts/SkyFormats.h"

namespace skytexts {

QString SundialCaption(double latitudeDegrees) {
  if (!std::isfinite(latitudeDegrees)) return kNotAvailable;
  // Rounded to whole arc minutes before the split, so the minutes can't read 60: 51.9999 gives
  // 3120, shown as 52° 00'.
  const int minutes = static_cast<int>(std::nearbyint(std::fabs(latitudeDegrees) * 60.0));
  const QString where = QString::number(minutes / 60) + QStringLiteral("° ") +
                        QStringLiteral("%1' ").arg(minutes % 60, 2, 10, QLatin1Char('0')) +
                        (latitudeDegrees < 0 ? QStringLiteral("S") : QStringLiteral("N"));
  if (minutes < 60) return QStringLiteral("Latitude ") + where + QStringLiteral(": too near the equator for a horizontal sundial");
  return QStringLiteral("Horizontal sundial for latitude ") + where;
}

QString SundialSunText(const astronomy::TSundialSun& sun, bool clock24Hour) {
  if (!std::isfinite(sun.SolarTimeHours) || !std::isfinite(sun.AltitudeDegrees)) return kNotAvailable;
  // Rounded down, as a clock reads: 14.39 hours is 863.4 minutes, shown as 14:23.
  int minutes = static_cast<int>(std::floor(sun.SolarTimeHours * 60.0));
  // The second modulo brings negative values into the day: -30 becomes 1410, 23:30.
  minutes = ((minutes % 1440) + 1440) % 1440;
  const QString time = ClockText(minutes / 60, minutes % 60, clock24Hour);
  if (!sun.CastsShadow()) return QStringLiteral("The Sun is below the horizon: apparent solar time ") + time;
  return QStringLiteral("Apparent solar time ") + time + QStringLiteral(", the Sun ") + DegreesText(sun.AltitudeDegrees) +
         QStringLiteral(" above the horizon");
}

// Noon keeps its 12, while 18 gives 6.
QString SundialHourFigure(int hour) { return QString::number(hour % 12 == 0 ? 12 : hour % 12); }

}  // namespace skytexts
