#pragma once
// The minimum of a function with a single minimum in [a, b], by golden-section search: a fixed
// number of steps, each shrinking the interval by 0.618.
namespace astronomy::detail {

template <class F>
double GoldenSectionMinimum(double a, double b, int steps, F f) {
  constexpr double kInvPhi = 0.6180339887498949;
  double c = b - kInvPhi * (b - a);
  double d = a + kInvPhi * (b - a);
  auto fc = f(c);
  auto fd = f(d);
  for (int i = 0; i < steps; ++i) {
    if (fc < fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - kInvPhi * (b - a);
      fc = f(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + kInvPhi * (b - a);
      fd = f(d);
    }
  }
  return (a + b) / 2.0;
}

}  // namespace astronomy::detail
