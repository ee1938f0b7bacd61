#pragma once
// The small number texts of the sun and moon displays: compass points, distances, angles and
// clock times. None of them ever shows "nan": a value that is not a number reads "N/A".
#include <QString>

namespace skytexts {

// The text of a value that cannot be shown (a missing event, a failed search, not a number).
inline const QString kNotAvailable = QStringLiteral("N/A");

// One of the sixteen points "N", "NNE", ... "NNW" for an azimuth in degrees: sectors of 22.5
// degrees centred on the points, lower bound inclusive ("N" from 348.75 to below 11.25). An
// azimuth that is not a number leaves the text as it was.
void CompassPoint(double azimuth, QString& text);

// The Sun's and the Moon's distance in a distance unit (0 miles, 1 kilometres, 2 Earth radii,
// 3 astronomical units) with the unit's name: "92,955,807.00 miles", "384,400.00 kilometres",
// "60.26841963 Earth radii", "0.983280058 AU". Miles and kilometres are grouped in thousands.
// Empty for an unknown unit.
QString FormatSunDistance(double distance, int distanceUnit);
QString FormatMoonDistance(double distance, int distanceUnit);

// Str(value:width:decimals), or "N/A" for a value that is not a number.
QString NumberText(double value, int width, int decimals);
// An angle as the live texts show it: Str(angle:3:1).
inline QString AngleText(double degrees) { return NumberText(degrees, 3, 1); }
// An angle with the degree sign, "62.3°"; "N/A" for a value that is not a number.
QString DegreesText(double degrees);
// An azimuth with its compass point, "135.2° SE"; "N/A" for a value that is not a number.
QString AzimuthText(double degrees);
// Whether a body is rising ("Up") or setting ("Down").
inline QString UpDownText(bool rising) { return rising ? QStringLiteral("Up") : QStringLiteral("Down"); }
// A clock time of the day ("07:31", "7:31 am"); "N/A" for an hour outside 0 to 23.
QString ClockText(int hour, int minute, bool clock24Hour);

}  // namespace skytexts
