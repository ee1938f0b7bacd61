#include "calendartexts/AngleTexts.h"

#include <cmath>

#include "core/DelphiFormat.h"

namespace calendar {

void DegMinText(QString& text, long double angle) {
  const long double whole = std::trunc(angle);
  const long long degrees = static_cast<long long>(whole);
  const long double minutes = std::fabs(angle - whole) * 60.0L;
  const long double seconds = (minutes - std::trunc(minutes)) * 60.0L;
  long long wholeMinutes = static_cast<long long>(std::trunc(minutes));
  // An angle stored a hair below a whole number of minutes reads as that number; the
  // minutes are not carried into the degrees.
  if (seconds >= 59.99L) ++wholeMinutes;
  // Between -1 and 0 degrees the whole degrees are 0, which carries no sign of its own.
  const QStringView format = angle < 0 && degrees == 0 ? QStringView(u"-%1d\u00B0%1.2d'") : QStringView(u"%1d\u00B0%1.2d'");
  text = core::Format(format, {degrees, wholeMinutes});
}

}  // namespace calendar
