#pragma once
// Cosine and sine of the arguments of the periodic series (the Earth's, the Moon's, the
// nutation's), for loops that the compiler evaluates several terms at a time: no library call,
// no branch, no table. Angles are in half turns (radians / pi, degrees / 180), so that the
// reduction to the nearest half turn is exact and needs no multiple of pi.
#include <bit>
#include <cstdint>

namespace astronomy::detail {

// |v| below this: the nearest integer is found exactly.
inline constexpr double kHalfTurnTrigLimit = 2251799813685248.0;  // 2^51

// cos(pi v): v = k + w with k the nearest integer and |w| <= 1/2 (exact), a polynomial in w^2
// for cos(pi w), and the sign of (-1)^k. The polynomial is the Chebyshev economisation of the
// Taylor series on [0, 1/4] with its constant term set to 1, so that a term of frequency and
// phase zero comes out exact: within 4e-15 of cos(pi w) everywhere.
inline double CosHalfTurns(double v) {
  constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52: adding it rounds to an integer
  const double shifted = v + kShift;
  const double w = v - (shifted - kShift);
  const double z = w * w;
  double p = -0.00010041698903468872;
  p = p * z + 0.001927870511963925;
  p = p * z - 0.025806532133815882;
  p = p * z + 0.23533058834009699;
  p = p * z - 1.3352627661841194;
  p = p * z + 4.058712126333393;
  p = p * z - 4.934802200543688;
  p = p * z + 1.0;
  // The lowest bit of the shifted value is the parity of k.
  const std::uint64_t odd = std::bit_cast<std::uint64_t>(shifted) & 1u;
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(p) ^ (odd << 63));
}

// sin(pi v) = cos(pi (v - 1/2)); the subtraction is exact for the few turns that the series'
// reduced arguments span.
inline double SinHalfTurns(double v) { return CosHalfTurns(v - 0.5); }

}  // namespace astronomy::detail
