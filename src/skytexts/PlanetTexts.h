#pragma once
// The cells of the Planets page's table.
#include <QString>
#include <QStringList>
#include <array>

#include "astronomy/PlanetTable.h"

namespace skytexts {

// Planet, right ascension, declination, ecliptic longitude and latitude, distance (AU),
// magnitude, apparent diameter (seconds of arc), rise, transit, set; the units are in the heads.
inline constexpr int kPlanetColumns = 11;
using TPlanetRowTexts = std::array<QString, kPlanetColumns>;

// The column heads.
QStringList PlanetColumnHeads();

// One planet's cells: "Venus", "22h 41m", "-9° 12'", "338.5°", "-1.2°", "1.234", "-4.1",
// "13.7", then the local clock times of rise, transit and set ("07:31" or "7:31 am"), or
// "Never rises" / "Never sets" in the rise cell and "-" in the other two.
TPlanetRowTexts PlanetRowTexts(const astronomy::TPlanetRow& row, bool clock24Hour);

}  // namespace skytexts
