/*
 * Moves a sunrise or sunset by an offset and yields its clock text and day fraction, or "N/A" when
 * the result leaves the day.
 */
#include "skytexts/TwilightTimes.h"

#include <cmath>

#include "calendar/ClockTexts.h"
#include "skytexts/SkyFormats.h"

namespace skytexts {

TTwilightTime TwilightTime(const TClockEvent& event, double offsetHours, bool clock24Hour) {
  TTwilightTime out;
  out.Text = kNotAvailable;
  if (!event.Happens() || !std::isfinite(offsetHours)) return out;
  const double hours = event.Hour + event.Minute / 60.0 + offsetHours;
  // Judged on the value itself: a start of -0.5 hours is 23:30 of the day before, not 00:30.
  if (hours < 0) return out;
  int h = static_cast<int>(std::trunc(hours));
  int m = static_cast<int>(std::nearbyint((hours - h) * 60.0));
  // 5.995 hours gives 59.7 minutes, rounded to 60, and so becomes 6:00.
  if (m == 60) {
    ++h;
    m = 0;
  }
  // Tested after the carry, since rounding can turn 23:59.6 into hour 24.
  if (h > 23) return out;
  out.Shown = true;
  out.Fraction = (h + m / 60.0) / 24.0;
  int shownHour = h;
  const std::string suffix = calendar::AmPmSuffix(clock24Hour, shownHour);
  const std::string hourText = clock24Hour ? calendar::TwoDigitText(shownHour) : std::to_string(shownHour);
  out.Text = QString::fromStdString(hourText + ":" + calendar::TwoDigitText(m) + suffix);
  return out;
}

}  // namespace skytexts
