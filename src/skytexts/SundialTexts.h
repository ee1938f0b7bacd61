#pragma once
// The lines under the Sundial page's dial.
#include <QString>

#include "astronomy/Sundial.h"

namespace skytexts {

// "Horizontal sundial for latitude 51° 30' N"; near the equator, where a horizontal dial's
// lines all fall together, the caption says so.
QString SundialCaption(double latitudeDegrees);

// "Apparent solar time 14:23, the Sun 28.1° above the horizon" or, without a shadow, "The Sun is
// below the horizon: apparent solar time 23:10".
QString SundialSunText(const astronomy::TSundialSun& sun, bool clock24Hour);

// The figure at the end of an hour line (6 to 18 o'clock of solar time): "6" .. "12" .. "6".
QString SundialHourFigure(int hour);

}  // namespace skytexts
