#include <gtest/gtest.h>

#include <cmath>

#include "astronomy/DeltaT.h"

using namespace astronomy;

TEST(DeltaT, PublishedPolynomialValues) {
  const struct { double year, seconds, tolerance; } cases[] = {
      {2000.0, 63.86, 0.01}, {1900.0, -2.79, 0.01}, {1950.0, 29.07, 0.01}, {1975.0, 45.45, 0.01},
      {2010.0, 66.70, 0.01}, {1000.0, 1574.2, 0.01}, {2150.0, 328.1, 0.5},
  };
  for (const auto& c : cases) EXPECT_NEAR(DeltaTSeconds(c.year), c.seconds, c.tolerance) << c.year;
}

TEST(DeltaT, PiecesMeetAtTheirBoundaries) {
  for (double y : {-500.0, 500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0,
                   2005.0, 2050.0, 2150.0})
    EXPECT_NEAR(DeltaTSeconds(y - 1e-6), DeltaTSeconds(y), 1.5) << y;
}

TEST(DeltaT, ConvertsBetweenTheTimeScales) {
  const DynamicalTime tt(36526.5);  // J2000.0
  const UniversalTime ut = DynamicalToUniversal(tt);
  EXPECT_NEAR((tt.Days() - ut.Days()) * 86400.0, 63.86, 0.05);
  EXPECT_NEAR(UniversalToDynamical(ut).Days(), tt.Days(), 1e-9);
}
