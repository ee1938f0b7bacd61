#pragma once
// Angles as the location texts show them: whole degrees and two-digit minutes.
#include <QString>

namespace calendar {

// An angle as degrees and two-digit minutes: 51.5 -> "51°30'", -0.25 -> "-0°15'".
void DegMinText(QString& text, long double angle);

}  // namespace calendar
