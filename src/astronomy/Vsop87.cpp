#include "astronomy/Vsop87.h"

#include <bit>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "astronomy/AngleHelpers.h"
#include "astronomy/AstroTimeBase.h"

namespace astronomy {
namespace {

#include "astronomy/tables/Vsop87EarthTerms.inc"

constexpr core::TDateTime kVsopEpoch = detail::kEpoch2000;
constexpr int kOrders = 6;
// Above every C of the Earth's series (rad per millennium).
constexpr double kMaxFrequency = 400000.0;

std::span<const VsopRow> EarthRows(VsopCoordinate coordinate, int order) {
  if (order < 0 || order >= kOrders) return {};
  const VsopRow* rows = nullptr;
  const int* start = nullptr;
  switch (coordinate) {
    case VsopCoordinate::Longitude: rows = kEarthLongitudeRows; start = kEarthLongitudeOrderStart; break;
    case VsopCoordinate::Latitude: rows = kEarthLatitudeRows; start = kEarthLatitudeOrderStart; break;
    case VsopCoordinate::Radius: rows = kEarthRadiusRows; start = kEarthRadiusOrderStart; break;
  }
  return {rows + start[order], static_cast<std::size_t>(start[order + 1] - start[order])};
}

long double ArcSecondsToRadians(long double arcSeconds) { return DegreesToRadians(arcSeconds / 3600.0L); }

// Cosine of a series argument in double precision, written so that the compiler can evaluate
// several at once (no library call, no branch): x = k pi + r with |r| <= pi/2, then the Taylor
// series of cos r to r^20 (truncation below 2e-17) and the sign of (-1)^k. Valid while
// |x| < 2^20 pi, where k pi is split exactly (Cody and Waite).
constexpr double kSeriesCosLimit = 1048576.0 * 3.141592653589793;
inline double SeriesCos(double x) {
  constexpr double kInvPi = 0.31830988618379067154;
  constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52: adding it rounds to an integer
  constexpr double kPi1 = 3.14159265346825122833;  // pi in three parts, the first of 33 bits
  constexpr double kPi2 = 1.21542010130558452866e-10;
  constexpr double kPi3 = 4.04453249742233291160e-21;
  const double shifted = x * kInvPi + kShift;
  const double k = shifted - kShift;
  const double r = ((x - k * kPi1) - k * kPi2) - k * kPi3;
  const double z = r * r;
  double p = 1.0 / 2432902008176640000.0;  // 1/20!
  p = p * z - 1.0 / 6402373705728000.0;
  p = p * z + 1.0 / 20922789888000.0;
  p = p * z - 1.0 / 87178291200.0;
  p = p * z + 1.0 / 479001600.0;
  p = p * z - 1.0 / 3628800.0;
  p = p * z + 1.0 / 40320.0;
  p = p * z - 1.0 / 720.0;
  p = p * z + 1.0 / 24.0;
  p = p * z - 0.5;
  p = p * z + 1.0;
  // The lowest bit of the shifted value is the parity of k.
  const std::uint64_t odd = std::bit_cast<std::uint64_t>(shifted) & 1u;
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(p) ^ (odd << 63));
}

}  // namespace

long double TVSOP::JulianMillennia() const {
  return (static_cast<long double>(instant_) - kVsopEpoch - 0.5L) / 365250.0L;
}

long double TVSOP::SumSeries(TermGetter getter) const {
  const long double tau = JulianMillennia();
  long double sums[kOrders];
  for (int n = 0; n < kOrders; ++n) {
    long double s = 0.0L;
    TVSOPTermRec term;
    // A series ends at its zero record (or an order without a series gives one at once).
    for (int i = 0;; ++i) {
      (this->*getter)(i, n, term);
      const long double v = term.A * std::cos(term.B + term.C * tau);
      s += v;
      if (v == 0.0L) break;
    }
    sums[n] = s;
  }
  long double r = sums[5];
  for (int n = 4; n >= 0; --n) r = r * tau + sums[n];
  return r * 1e-8L;
}

std::span<const VsopRow> TVSOP::PackedSeries(VsopCoordinate, int) const { return {}; }

void TVSOP::TermFromRows(std::span<const VsopRow> rows, int index, TVSOPTermRec& term) {
  term = TVSOPTermRec{};
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
  term.A = rows[index].A;
  term.B = rows[index].B;
  term.C = rows[index].C;
}

long double TVSOP::SumPacked(VsopCoordinate coordinate, TermGetter getter) const {
  if (PackedSeries(coordinate, 0).empty()) return SumSeries(getter);
  const long double tauLong = JulianMillennia();
  const double tau = static_cast<double>(tauLong);
  // Beyond some twenty millennia from J2000 the arguments outgrow the fast cosine.
  const bool fast = std::fabs(tau) * kMaxFrequency + 7.0 < kSeriesCosLimit;
  long double sums[kOrders];
  for (int n = 0; n < kOrders; ++n) {
    const std::span<const VsopRow> rows = PackedSeries(coordinate, n);
    long double s = 0.0L;
    // Cosines in blocks that the compiler evaluates several at a time, then summed in
    // extended precision.
    double c[64];
    for (std::size_t first = 0; first < rows.size(); first += 64) {
      const std::size_t count = std::min<std::size_t>(64, rows.size() - first);
      const VsopRow* block = rows.data() + first;
      if (fast) {
        for (std::size_t i = 0; i < count; ++i) c[i] = SeriesCos(block[i].B + block[i].C * tau);
      } else {
        for (std::size_t i = 0; i < count; ++i) c[i] = std::cos(block[i].B + block[i].C * tau);
      }
      for (std::size_t i = 0; i < count; ++i) s += static_cast<long double>(block[i].A) * c[i];
    }
    sums[n] = s;
  }
  long double r = sums[5];
  for (int n = 4; n >= 0; --n) r = r * tauLong + sums[n];
  return r * 1e-8L;
}

long double TVSOP::Longitude() const { return SumPacked(VsopCoordinate::Longitude, &TVSOP::LongitudeTerm); }
long double TVSOP::Latitude() const { return SumPacked(VsopCoordinate::Latitude, &TVSOP::LatitudeTerm); }
long double TVSOP::Radius() const { return SumPacked(VsopCoordinate::Radius, &TVSOP::RadiusTerm); }

void TVSOP::ToFK5(long double& L, long double& B) const {
  const long double T = 10.0L * JulianMillennia();
  const long double lp = L + DegreesToRadians(T * (-1.397L - 0.00031L * T));
  const long double c = std::cos(lp);
  const long double s = std::sin(lp);
  const long double dL = ArcSecondsToRadians(-0.09033L) + ArcSecondsToRadians(0.03916L) * (c + s) * std::tan(B);
  const long double dB = ArcSecondsToRadians(0.03916L) * (c - s);
  L += dL;
  B += dB;
}

void TVSOPEarth::LongitudeTerm(int index, int order, TVSOPTermRec& term) const {
  TermFromRows(EarthRows(VsopCoordinate::Longitude, order), index, term);
}
void TVSOPEarth::LatitudeTerm(int index, int order, TVSOPTermRec& term) const {
  TermFromRows(EarthRows(VsopCoordinate::Latitude, order), index, term);
}
void TVSOPEarth::RadiusTerm(int index, int order, TVSOPTermRec& term) const {
  TermFromRows(EarthRows(VsopCoordinate::Radius, order), index, term);
}
std::span<const VsopRow> TVSOPEarth::PackedSeries(VsopCoordinate coordinate, int order) const {
  return EarthRows(coordinate, order);
}

int EarthSeriesTermCount(VsopCoordinate coordinate, int order) {
  return static_cast<int>(EarthRows(coordinate, order).size());
}

void VSOPHeliocentric(TVSOP& body, core::TDateTime instant, long double& L, long double& B,
                      long double& R) {
  body.SetDate(instant);
  R = body.Radius();
  L = body.Longitude();
  B = body.Latitude();
  body.ToFK5(L, B);
  L = ReduceDegrees(RadiansToDegrees(L));
  B = RadiansToDegrees(B);
}

void EarthHeliocentric(core::TDateTime instant, long double& L, long double& B, long double& R) {
  VSOPHeliocentric<TVSOPEarth>(instant, L, B, R);
}

}  // namespace astronomy
