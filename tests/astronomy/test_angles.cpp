#include <gtest/gtest.h>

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
