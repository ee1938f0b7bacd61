/*
 * Turns one computed planet row into the strings of its table line. PlanetRowTexts fills the cells
 * by index in the order in which PlanetColumnHeads lists the heads, so a column moved in one has
 * to move in the other. Angles and clock times are rounded to whole minutes before they are split,
 * which keeps a "60" out of the minutes. No state is kept between calls.
 */
#include "skytexts/PlanetTexts.h"

#include <cmath>

#include "skytexts/SkyFormats.h"

namespace skytexts {
namespace {

// A fraction of the day as a clock time, rounded to the minute.
QString DayFractionClock(double fraction, bool clock24Hour) {
  // Rounding can reach a full day: 0.9999 gives 1439.86, so 1440, which the next line wraps to
  // 00:00. Adding 1440 before the second remainder brings negatives into range: -0.25 becomes
  // -360, then 1080, which is 18:00.
  int minutes = static_cast<int>(std::nearbyint(fraction * 1440.0));
  minutes = ((minutes % 1440) + 1440) % 1440;
  return ClockText(minutes / 60, minutes % 60, clock24Hour);
}

QString RightAscensionText(long double hours) {
  if (!std::isfinite(hours)) return kNotAvailable;
  int minutes = static_cast<int>(std::nearbyint(static_cast<double>(hours) * 60.0));
  minutes = ((minutes % 1440) + 1440) % 1440;
  return QStringLiteral("%1h %2m").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString DeclinationText(long double degrees) {
  if (!std::isfinite(degrees)) return kNotAvailable;
  // The sign is left out here and read from the unrounded value below, because whole degrees can
  // lose it: -0.5 gives 30 minutes and the text "-0° 30'".
  const int minutes = static_cast<int>(std::nearbyint(std::fabs(static_cast<double>(degrees)) * 60.0));
  return (degrees < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(minutes / 60) +
         QStringLiteral("° ") + QStringLiteral("%1'").arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString Fixed(long double value, int decimals) {
  return std::isfinite(value) ? QString::number(static_cast<double>(value), 'f', decimals) : kNotAvailable;
}

}  // namespace

QStringList PlanetColumnHeads() {
  return {QStringLiteral("Planet"),   QStringLiteral("RA"),   QStringLiteral("Dec"),  QStringLiteral("Ecl. Long."),
          QStringLiteral("Ecl. Lat."), QStringLiteral("Dist. AU"), QStringLiteral("Mag."), QStringLiteral("Size \""),
          QStringLiteral("Rise"),     QStringLiteral("Transit"), QStringLiteral("Set")};
}

TPlanetRowTexts PlanetRowTexts(const astronomy::TPlanetRow& row, bool clock24Hour) {
  TPlanetRowTexts cells;
  cells[0] = QString::fromStdString(row.Name);
  cells[1] = RightAscensionText(row.RightAscensionHours);
  cells[2] = DeclinationText(row.DeclinationDegrees);
  cells[3] = DegreesText(static_cast<double>(row.EclipticLongitudeDegrees));
  cells[4] = DegreesText(static_cast<double>(row.EclipticLatitudeDegrees));
  cells[5] = Fixed(row.DistanceAU, 3);
  cells[6] = Fixed(row.Magnitude, 1);
  cells[7] = Fixed(row.DiameterArcSeconds, 1);
  // The three times are read only for a planet that rises and sets; otherwise the rise cell
  // carries the reason.
  switch (row.Events) {
    case astronomy::RiseSetStatus::RisesAndSets:
      cells[8] = DayFractionClock(row.Rise, clock24Hour);
      cells[9] = DayFractionClock(row.Transit, clock24Hour);
      cells[10] = DayFractionClock(row.Set, clock24Hour);
      break;
    case astronomy::RiseSetStatus::NeverSets:
    case astronomy::RiseSetStatus::NeverRises:
    case astronomy::RiseSetStatus::NoLatitude:
      cells[8] = row.Events == astronomy::RiseSetStatus::NeverSets    ? QStringLiteral("Never sets")
                 : row.Events == astronomy::RiseSetStatus::NeverRises ? QStringLiteral("Never rises")
                                                                      : kNotAvailable;
      cells[9] = cells[10] = QStringLiteral("-");
      break;
  }
  return cells;
}

}  // namespace skytexts
