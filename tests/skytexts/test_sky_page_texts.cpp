// The texts of the Planets and Sundial pages: cells of the planet table at their edges, and
// the lines under the dial.
#include <gtest/gtest.h>

#include <QString>
#include <limits>

#include "FakeSkyLibrary.h"
#include "skytexts/PlanetTexts.h"
#include "skytexts/SundialTexts.h"

namespace {

astronomy::TPlanetRow Row() {
  astronomy::TPlanetRow row;
  row.Name = "Venus";
  row.RightAscensionHours = 22.6875L;
  row.DeclinationDegrees = -9.2L;
  row.EclipticLongitudeDegrees = 338.46L;
  row.EclipticLatitudeDegrees = -1.23L;
  row.DistanceAU = 1.23449L;
  row.Magnitude = -4.06L;
  row.DiameterArcSeconds = 13.71L;
  row.Rise = 7.0 / 24 + 31.0 / 1440;
  row.Transit = 0.5;
  row.Set = 19.0 / 24 + 5.4 / 1440;
  return row;
}

QString Joined(const skytexts::TPlanetRowTexts& cells) {
  QStringList list;
  for (const QString& cell : cells) list << cell;
  return list.join(u'|');
}

TEST(PlanetTexts, OneRowOnBothClocks) {
  EXPECT_EQ(Joined(skytexts::PlanetRowTexts(Row(), true)),
            QStringLiteral("Venus|22h 41m|-9° 12'|338.5°|-1.2°|1.234|-4.1|13.7|07:31|12:00|19:05"));
  EXPECT_EQ(Joined(skytexts::PlanetRowTexts(Row(), false)).section(u'|', 8),
            QStringLiteral("7:31 am|12:00 pm|7:05 pm"));
  EXPECT_EQ(skytexts::PlanetColumnHeads().size(), skytexts::kPlanetColumns);
}

TEST(PlanetTexts, EdgesOfTheCircleAndTheSign) {
  astronomy::TPlanetRow row = Row();
  row.RightAscensionHours = 23.9999L;    // rounds to the next day's 0h
  row.DeclinationDegrees = -0.2L;        // south of the equator by less than a degree
  row.Set = 1.0 - 1.0 / 86400;           // a second before midnight
  const skytexts::TPlanetRowTexts cells = skytexts::PlanetRowTexts(row, true);
  EXPECT_EQ(cells[1], QStringLiteral("00h 00m"));
  EXPECT_EQ(cells[2], QStringLiteral("-0° 12'"));
  EXPECT_EQ(cells[10], QStringLiteral("00:00"));
  row.Events = astronomy::RiseSetStatus::NeverRises;
  const skytexts::TPlanetRowTexts below = skytexts::PlanetRowTexts(row, true);
  EXPECT_EQ(below[8] + below[9] + below[10], QStringLiteral("Never rises--"));
  row.DistanceAU = std::numeric_limits<long double>::quiet_NaN();
  EXPECT_EQ(skytexts::PlanetRowTexts(row, true)[5], QStringLiteral("N/A"));
}

TEST(SundialTexts, CaptionsAndTheSunLine) {
  EXPECT_EQ(skytexts::SundialCaption(51.48), QStringLiteral("Horizontal sundial for latitude 51° 29' N"));
  EXPECT_EQ(skytexts::SundialCaption(-33.87), QStringLiteral("Horizontal sundial for latitude 33° 52' S"));
  EXPECT_TRUE(skytexts::SundialCaption(0.5).endsWith(QStringLiteral("too near the equator for a horizontal sundial")));
  astronomy::TSundialSun sun;
  sun.SolarTimeHours = 13.8;
  sun.AltitudeDegrees = 33.04;
  EXPECT_EQ(skytexts::SundialSunText(sun, true), QStringLiteral("Apparent solar time 13:48, the Sun 33.0° above the horizon"));
  sun.SolarTimeHours = 23.999;
  sun.AltitudeDegrees = -40;
  EXPECT_EQ(skytexts::SundialSunText(sun, false),
            QStringLiteral("The Sun is below the horizon: apparent solar time 11:59 pm"));
  EXPECT_EQ(skytexts::SundialHourFigure(6) + skytexts::SundialHourFigure(12) + skytexts::SundialHourFigure(18),
            QStringLiteral("6126"));
}

}  // namespace
