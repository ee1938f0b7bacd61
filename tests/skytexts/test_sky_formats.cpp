// Compass points and the distance texts of the Sun and the Moon.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FakeSkyLibrary.h"
#include "skytexts/SkyFormats.h"

namespace {

using skytexts::CompassPoint;
using skytexts::FormatMoonDistance;
using skytexts::FormatSunDistance;

TEST(CompassPoint, SectorsAreCentredOnThePointsWithTheLowerBoundInside) {
  const struct {
    double azimuth;
    const char* point;
  } cases[] = {
      {348.75, "N"},  {348.7499, "NNW"}, {11.25, "NNE"}, {11.2499, "N"}, {0, "N"},        {359.99, "N"},
      {33.75, "NE"},  {90, "E"},         {112.5, "ESE"}, {135, "SE"},    {180, "S"},      {191.25, "SSW"},
      {202.5, "SSW"}, {225, "SW"},       {270, "W"},     {303.75, "NW"}, {326.25, "NNW"},
  };
  for (const auto& c : cases) {
    QString text;
    CompassPoint(c.azimuth, text);
    EXPECT_EQ(text, QString::fromLatin1(c.point)) << c.azimuth;
  }
}

TEST(CompassPoint, AnAzimuthThatIsNotANumberLeavesTheText) {
  QString text = QStringLiteral("SE");
  CompassPoint(std::numeric_limits<double>::quiet_NaN(), text);
  EXPECT_EQ(text, QStringLiteral("SE"));
}

TEST(DistanceTexts, EachUnitHasItsWidthDecimalsAndName) {
  const struct {
    bool sun;
    double distance;
    int unit;
    const char* text;
  } cases[] = {
      {true, 92955807.0, 0, "92,955,807.00 miles"},
      {true, 149600000.0, 1, "149,600,000.00 kilometres"},  // nine whole digits: a comma more
      {true, 147098074.4, 1, "147,098,074.40 kilometres"},
      {true, 149600000.0 / 6378.14, 2, "23455.11387332 Earth radii"},
      {true, 0.983280058, 3, "0.983280058 AU"},
      {false, 384400.0, 1, "384,400.00 kilometres"},
      {false, 384400.0 * 0.6214, 0, "238,866.16 miles"},
      {false, 384400.0 / 6378.14, 2, "60.26835410 Earth radii"},  // about 60.27 radii
      {false, 384400.0 / 149600000.0, 3, "0.0025695187 AU"},
  };
  for (const auto& c : cases) {
    const QString text = c.sun ? FormatSunDistance(c.distance, c.unit) : FormatMoonDistance(c.distance, c.unit);
    EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.distance << " unit " << c.unit;
  }
}

TEST(DistanceTexts, NotANumberOrAnUnknownUnitShowNoDigits) {
  EXPECT_EQ(FormatSunDistance(std::nan(""), 0), QStringLiteral("N/A"));
  EXPECT_EQ(FormatMoonDistance(std::numeric_limits<double>::infinity(), 1), QStringLiteral("N/A"));
  EXPECT_EQ(FormatSunDistance(1.0, 7), QString());
}

}  // namespace
