#pragma once
// Angle helpers of the astronomy routines: degrees and radians, trigonometry of angles in
// degrees, quadrant-aware arctangents and the reduction of angles into [0, 360).
// Everything is carried in extended precision.

#include <cmath>

namespace astronomy {

inline constexpr long double kPi = 3.1415926535897932385L;
inline constexpr long double kTwoPi = 2.0L * kPi;

long double DegreesToRadians(long double x);
long double RadiansToDegrees(long double x);
long double TangentRad(long double x);
// arctan(y / x), plus pi when x < 0: range (-pi/2, 3pi/2). x = 0 gives +-pi/2 by the sign of y
// (0 when y is 0 as well).
long double ArcTanQuadrant(long double y, long double x);
// arcsin through the arctangent; |x| = 1 gives +-pi/2.
long double ArcSineRad(long double x);
// The fraction of x with the sign of x, as the calculator formulas use it.
inline long double Frac(long double x) { return x - std::trunc(x); }
// x brought into [0, 360).
long double ReduceDegrees(long double x);
long double SinDegrees(long double x);
long double CosDegrees(long double x);
long double TanDegrees(long double x);
// ArcTanQuadrant in degrees: range (-90, 270).
long double ArcTanQuadrantDegrees(long double y, long double x);
long double ArcSineDegrees(long double x);
// a mod b brought into 1 .. b (0 becomes b). b must be positive: otherwise raises
// core::E_OutOfAlgorithmRange.
int WrapOneBased(int a, int b);

}  // namespace astronomy
