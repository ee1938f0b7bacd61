#include "astronomy/Vsop87.h"

#include <cmath>

#include "astronomy/AngleHelpers.h"
#include "astronomy/AstroTimeBase.h"
#include "astronomy/SeriesTrig.h"

namespace astronomy {
namespace {

#include "astronomy/tables/Vsop87EarthTerms.inc"

constexpr core::TDateTime kVsopEpoch = detail::kEpoch2000;
constexpr int kOrders = 6;
constexpr double kPiDouble = 3.141592653589793;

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

// The lane form of a series, made from its rows when the program is compiled.
constexpr int PaddedCount(const int (&orderStart)[kOrders + 1]) {
  int padded = 0;
  for (int n = 0; n < kOrders; ++n)
    padded += (orderStart[n + 1] - orderStart[n] + kVsopLanes - 1) / kVsopLanes * kVsopLanes;
  return padded;
}

template <int Padded>
struct LaneArrays {
  alignas(64) double amplitude[Padded]{};
  alignas(64) double phase[Padded]{};
  alignas(64) double frequency[Padded]{};
  int orderStart[kOrders + 1]{};

  constexpr LaneArrays(const VsopRow* rows, const int (&rowStart)[kOrders + 1]) {
    int out = 0;
    for (int n = 0; n < kOrders; ++n) {
      orderStart[n] = out;
      for (int i = rowStart[n]; i < rowStart[n + 1]; ++i, ++out) {
        amplitude[out] = rows[i].A;
        phase[out] = rows[i].B / kPiDouble;
        frequency[out] = rows[i].C / kPiDouble;
      }
      while (out % kVsopLanes != 0) ++out;  // zero terms
    }
    orderStart[kOrders] = out;
  }
  constexpr VsopLaneSeries Series() const {
    VsopLaneSeries s{amplitude, phase, frequency, {}};
    for (int n = 0; n <= kOrders; ++n) s.orderStart[n] = orderStart[n];
    return s;
  }
};

constexpr LaneArrays<PaddedCount(kEarthLongitudeOrderStart)> kEarthLongitudeLanes(kEarthLongitudeRows,
                                                                                  kEarthLongitudeOrderStart);
constexpr LaneArrays<PaddedCount(kEarthLatitudeOrderStart)> kEarthLatitudeLanes(kEarthLatitudeRows,
                                                                                kEarthLatitudeOrderStart);
constexpr LaneArrays<PaddedCount(kEarthRadiusOrderStart)> kEarthRadiusLanes(kEarthRadiusRows, kEarthRadiusOrderStart);
// In the order of VsopCoordinate.
constexpr VsopLaneSeries kEarthLaneSeries[3] = {kEarthLongitudeLanes.Series(), kEarthLatitudeLanes.Series(),
                                                kEarthRadiusLanes.Series()};

// The sum of A cos(pi (b + c tau)) over terms [first, last), a multiple of kVsopLanes long.
// Each lane keeps its own sum, so the compiler may run the lanes side by side; the lanes are
// then added in a fixed order, and the result does not depend on how it vectorised. In double
// the sum of the largest series (some 1.8e8 in units of 1e-8) is good to a few 1e-15 radian.
double SumLanes(const VsopLaneSeries& s, int first, int last, double tau) {
  double lane[kVsopLanes] = {};
  for (int i = first; i < last; i += kVsopLanes) {
    for (int j = 0; j < kVsopLanes; ++j)
      lane[j] += s.amplitude[i + j] * detail::CosHalfTurns(s.phase[i + j] + s.frequency[i + j] * tau);
  }
  return ((lane[0] + lane[1]) + (lane[2] + lane[3])) + ((lane[4] + lane[5]) + (lane[6] + lane[7]));
}

// The same with the library's cosine, for instants so far away (beyond some 10^13 years) that
// the half turns outgrow the polynomial's range, or not finite.
double SumLanesLibrary(const VsopLaneSeries& s, int first, int last, double tau) {
  double sum = 0.0;
  for (int i = first; i < last; ++i)
    sum += s.amplitude[i] * std::cos(kPiDouble * (s.phase[i] + s.frequency[i] * tau));
  return sum;
}

}  // namespace

long double TVSOP::JulianMillennia() const {
  return (static_cast<long double>(instant_.Days()) - kVsopEpoch - 0.5L) / 365250.0L;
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

const VsopLaneSeries* TVSOP::LaneSeries(VsopCoordinate) const { return nullptr; }

void TVSOP::TermFromRows(std::span<const VsopRow> rows, int index, TVSOPTermRec& term) {
  term = TVSOPTermRec{};
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
  term.A = rows[index].A;
  term.B = rows[index].B;
  term.C = rows[index].C;
}

long double TVSOP::SumPacked(VsopCoordinate coordinate, TermGetter getter) const {
  const VsopLaneSeries* series = LaneSeries(coordinate);
  if (series == nullptr) return SumSeries(getter);
  const long double tauLong = JulianMillennia();
  const double tau = static_cast<double>(tauLong);
  // Above every frequency of the Earth's series (half turns per millennium).
  constexpr double kMaxHalfTurnRate = 200000.0;
  const bool polynomial = std::fabs(tau) * kMaxHalfTurnRate + 8.0 < detail::kHalfTurnTrigLimit;
  long double r = 0.0L;
  for (int n = kOrders - 1; n >= 0; --n) {
    const int first = series->orderStart[n];
    const int last = series->orderStart[n + 1];
    const double sum = polynomial ? SumLanes(*series, first, last, tau) : SumLanesLibrary(*series, first, last, tau);
    r = r * tauLong + sum;
  }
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
const VsopLaneSeries* TVSOPEarth::LaneSeries(VsopCoordinate coordinate) const {
  return &kEarthLaneSeries[static_cast<int>(coordinate)];
}

int EarthSeriesTermCount(VsopCoordinate coordinate, int order) {
  return static_cast<int>(EarthRows(coordinate, order).size());
}

void VSOPHeliocentric(TVSOP& body, DynamicalTime instant, long double& L, long double& B, long double& R) {
  body.SetDate(instant);
  R = body.Radius();
  L = body.Longitude();
  B = body.Latitude();
  body.ToFK5(L, B);
  L = ReduceDegrees(RadiansToDegrees(L));
  B = RadiansToDegrees(B);
}

void EarthHeliocentric(DynamicalTime instant, long double& L, long double& B, long double& R) {
  VSOPHeliocentric<TVSOPEarth>(instant, L, B, R);
}

}  // namespace astronomy
