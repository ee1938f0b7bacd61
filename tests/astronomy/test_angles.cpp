#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "astronomy/AngleHelpers.h"
#include "core/DateTimeBase.h"

using namespace astronomy;

TEST(ReduceDegrees, BringsAnyAngleIntoHalfOpenTurn) {
  const struct { long double in, out; } cases[] = {
      {-30, 330}, {720, 0}, {180, 180}, {540, 180}, {359.999L, 359.999L}, {-720, 0}, {-0.0L, 0},
      {1e7L + 0.5L, 280.5L}, {-1e-30L, 0}};
  for (const auto& c : cases) {
    const long double r = ReduceDegrees(c.in);
    EXPECT_NEAR(static_cast<double>(r), static_cast<double>(c.out), 1e-12) << static_cast<double>(c.in);
    EXPECT_GE(r, 0.0L);
    EXPECT_LT(r, 360.0L);
  }
}

TEST(ArcTanQuadrantDegrees, KeepsTheRangeMinus90To270) {
  EXPECT_NEAR(static_cast<double>(ArcTanQuadrantDegrees(-1, 1)), -45.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(ArcTanQuadrantDegrees(1, -1)), 135.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(ArcTanQuadrantDegrees(-1, -1)), 225.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(ArcTanQuadrantDegrees(1, 1)), 45.0, 1e-12);
  // x = 0 (a division by zero in the plain formula): straight up or down, never NaN.
  EXPECT_NEAR(static_cast<double>(ArcTanQuadrantDegrees(2, 0)), 90.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(ArcTanQuadrantDegrees(-2, 0)), -90.0, 1e-12);
  EXPECT_EQ(ArcTanQuadrantDegrees(0, 0), 0.0L);
}

TEST(AngleHelpers, TrigonometryInDegreesAndArcSine) {
  EXPECT_NEAR(static_cast<double>(SinDegrees(30)), 0.5, 1e-15);
  EXPECT_NEAR(static_cast<double>(CosDegrees(-300)), 0.5, 1e-15);
  EXPECT_NEAR(static_cast<double>(TanDegrees(405)), 1.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(ArcSineDegrees(0.5L)), 30.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(ArcSineDegrees(1)), 90.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(ArcSineDegrees(-1)), -90.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(RadiansToDegrees(DegreesToRadians(123.456L))), 123.456, 1e-15);
  EXPECT_EQ(kPi, 3.1415926535897932385L);
}

// The quarter turns are taken off before the library's functions: every quadrant and its
// borders agree with the plain functions to extended precision, and NaN stays NaN.
TEST(AngleHelpers, TrigonometryInDegreesAgreesWithThePlainFunctionsInEveryQuadrant) {
  for (long double x : {0.0L, 1e-9L, 44.9999L, 45.0L, 89.9L, 90.0L, 134.99L, 135.0L, 180.0L, 224.5L, 225.0L, 269.0L,
                        270.0L, 314.9L, 315.0L, 359.999L, -17.25L, -315.0L, 721.5L, 123456.789L}) {
    const long double radians = ReduceDegrees(x) * kPi / 180;
    EXPECT_NEAR(static_cast<double>(SinDegrees(x)), static_cast<double>(std::sin(radians)), 1e-17) << double(x);
    EXPECT_NEAR(static_cast<double>(CosDegrees(x)), static_cast<double>(std::cos(radians)), 1e-17) << double(x);
    if (std::fabs(std::cos(radians)) > 1e-3L) {
      const double plainTan = static_cast<double>(std::tan(radians));
      EXPECT_NEAR(static_cast<double>(TanDegrees(x)), plainTan, 1e-15 * std::max(1.0, std::fabs(plainTan))) << double(x);
    }
  }
  EXPECT_TRUE(std::isnan(SinDegrees(std::nanl(""))));
  EXPECT_TRUE(std::isnan(CosDegrees(std::nanl(""))));
}

TEST(WrapOneBased, WrapsIntoOneToB) {
  EXPECT_EQ(WrapOneBased(0, 12), 12);
  EXPECT_EQ(WrapOneBased(13, 12), 1);
  EXPECT_EQ(WrapOneBased(-1, 12), 11);
  EXPECT_EQ(WrapOneBased(12, 12), 12);
  EXPECT_EQ(WrapOneBased(-25, 12), 11);
  EXPECT_EQ(WrapOneBased(5, 1), 1);
}

TEST(WrapOneBased, RefusesAModulusBelowOneInsteadOfLoopingOrCrashing) {
  EXPECT_THROW(WrapOneBased(5, 0), core::E_OutOfAlgorithmRange);
  EXPECT_THROW(WrapOneBased(5, -3), core::E_OutOfAlgorithmRange);
}
