#include "astronomy/AngleHelpers.h"

#include <cmath>

#include "core/DateTimeBase.h"

namespace astronomy {

long double DegreesToRadians(long double x) { return x / 180.0L * kPi; }
long double RadiansToDegrees(long double x) { return x * 180.0L / kPi; }
long double TangentRad(long double x) { return std::sin(x) / std::cos(x); }

long double ArcTanQuadrant(long double y, long double x) {
  if (x == 0.0L) return y > 0.0L ? kPi / 2.0L : (y < 0.0L ? -kPi / 2.0L : 0.0L);
  long double r = std::atan(y / x);
  if (x < 0.0L) r += kPi;
  return r;
}

long double ArcSineRad(long double x) {
  if (x >= 1.0L) return kPi / 2.0L;
  if (x <= -1.0L) return -kPi / 2.0L;
  return std::atan(x / std::sqrt(1.0L - x * x));
}

long double ReduceDegrees(long double x) {
  // nint with halves to even: rint rounds exactly as nearbyint in the default rounding mode,
  // without saving the floating-point environment (ten times faster in extended precision).
  // The whole turns stay exact in extended precision, so no integer conversion is needed (and
  // none can overflow).
  long double r = x - 360.0L * std::rint(x / 360.0L);
  if (r < 0.0L) r += 360.0L;
  if (r >= 360.0L) r -= 360.0L;  // -0.0000...1 + 360 can round up to 360
  return r;
}

namespace {

// An angle of [0, 360) as q quarter turns and a rest of [-45, 45] degrees, both exact: the
// library's extended sine and cosine then need no reduction of their own, which for larger
// arguments costs them more than the function itself.
struct QuarterTurns {
  int q;  // 0 to 4
  long double restRadians;
};
QuarterTurns ToQuarterTurns(long double reduced) {
  // Compared rather than converted, so that a NaN angle stays NaN (q = 4) and is never cast.
  const int q = reduced < 45.0L ? 0 : reduced < 135.0L ? 1 : reduced < 225.0L ? 2 : reduced < 315.0L ? 3 : 4;
  return {q, DegreesToRadians(reduced - 90.0L * q)};
}
long double SinOfQuarterTurns(QuarterTurns a) {
  switch (a.q & 3) {
    case 0: return std::sin(a.restRadians);
    case 1: return std::cos(a.restRadians);
    case 2: return -std::sin(a.restRadians);
    default: return -std::cos(a.restRadians);
  }
}
long double CosOfQuarterTurns(QuarterTurns a) { return SinOfQuarterTurns({a.q + 1, a.restRadians}); }

}  // namespace

long double SinDegrees(long double x) { return SinOfQuarterTurns(ToQuarterTurns(ReduceDegrees(x))); }
long double CosDegrees(long double x) { return CosOfQuarterTurns(ToQuarterTurns(ReduceDegrees(x))); }
long double TanDegrees(long double x) {
  const QuarterTurns a = ToQuarterTurns(ReduceDegrees(x));
  return SinOfQuarterTurns(a) / CosOfQuarterTurns(a);
}

long double ArcTanQuadrantDegrees(long double y, long double x) {
  return RadiansToDegrees(ArcTanQuadrant(y, x));
}

long double ArcSineDegrees(long double x) { return RadiansToDegrees(ArcSineRad(x)); }

int WrapOneBased(int a, int b) {
  if (b <= 0) throw core::E_OutOfAlgorithmRange("Out of range of the algorithm");
  int r = a % b;  // sign of a, |r| < b
  if (r < 1) r += b;
  return r;
}

}  // namespace astronomy
