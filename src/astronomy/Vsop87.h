#pragma once
// VSOP87, version D (heliocentric ecliptic coordinates of the date): a series evaluator for any
// body whose terms a descendant supplies, and the Earth's full series.
#include <span>

#include "astronomy/AstroTime.h"

namespace astronomy {

// One term: A cos(B + C tau), A in 1e-8 rad (1e-8 AU for the radius vector), B in rad, C in
// rad per Julian millennium. A record of three zeros marks the end of a series.
struct TVSOPTermRec {
  long double A = 0.0L;
  long double B = 0.0L;
  long double C = 0.0L;
};

// The packed form of a series kept in the tables.
struct VsopRow {
  double A;
  double B;
  double C;
};

enum class VsopCoordinate { Longitude, Latitude, Radius };

// A coordinate's series laid out for summing several terms at once: amplitudes, phases and
// frequencies in separate arrays, the angles in half turns (B / pi, C / pi), every order padded
// with zero terms to a multiple of kVsopLanes.
inline constexpr int kVsopLanes = 8;
struct VsopLaneSeries {
  const double* amplitude;
  const double* phase;
  const double* frequency;
  int orderStart[7];  // order n is [orderStart[n], orderStart[n + 1])
};

class TVSOP {
 public:
  using TermGetter = void (TVSOP::*)(int index, int order, TVSOPTermRec& term) const;

  virtual ~TVSOP() = default;

  void SetDate(DynamicalTime instant) { instant_ = instant; }
  DynamicalTime Date() const { return instant_; }
  // Julian millennia from J2000.0.
  long double JulianMillennia() const;

  // The sum of a coordinate's series through its term getter, every step in extended
  // precision; the reference that any descendant can use.
  long double SumSeries(TermGetter getter) const;
  // L and B in radians, R in astronomical units. A descendant with lane tables is summed from
  // them directly (in double, several terms at once; the orders combined in extended precision).
  long double Longitude() const;
  long double Latitude() const;
  long double Radius() const;
  // Carries L and B (radians) from the dynamical ecliptic of VSOP87 to the FK5 frame.
  void ToFK5(long double& L, long double& B) const;

  // Term number index (from 0) of the series of the given order (0 to 5); a zero record for
  // an index outside the series or an order without a series.
  virtual void LongitudeTerm(int index, int order, TVSOPTermRec& term) const = 0;
  virtual void LatitudeTerm(int index, int order, TVSOPTermRec& term) const = 0;
  virtual void RadiusTerm(int index, int order, TVSOPTermRec& term) const = 0;

 protected:
  // A coordinate's series in lanes; null when the descendant has none (the sum then goes
  // through the term getters).
  virtual const VsopLaneSeries* LaneSeries(VsopCoordinate coordinate) const;
  // A getter over packed rows, for descendants.
  static void TermFromRows(std::span<const VsopRow> rows, int index, TVSOPTermRec& term);

 private:
  long double SumPacked(VsopCoordinate coordinate, TermGetter getter) const;
  DynamicalTime instant_;
};

// The Earth's VSOP87D series: 2425 terms.
class TVSOPEarth : public TVSOP {
 public:
  void LongitudeTerm(int index, int order, TVSOPTermRec& term) const override;
  void LatitudeTerm(int index, int order, TVSOPTermRec& term) const override;
  void RadiusTerm(int index, int order, TVSOPTermRec& term) const override;

 protected:
  const VsopLaneSeries* LaneSeries(VsopCoordinate coordinate) const override;
};

// The number of terms of a coordinate's series of one order (0 where there is none).
int EarthSeriesTermCount(VsopCoordinate coordinate, int order);

// Heliocentric coordinates of a body at an instant, carried to the FK5 frame; the longitude in
// [0, 360).
void VSOPHeliocentric(TVSOP& body, DynamicalTime instant, long double& longitudeDegrees, long double& latitudeDegrees,
                      long double& radiusAU);
template <class TBody>
void VSOPHeliocentric(DynamicalTime instant, long double& longitudeDegrees, long double& latitudeDegrees,
                      long double& radiusAU) {
  TBody body;
  VSOPHeliocentric(body, instant, longitudeDegrees, latitudeDegrees, radiusAU);
}

void EarthHeliocentric(DynamicalTime instant, long double& longitudeDegrees, long double& latitudeDegrees,
                       long double& radiusAU);

}  // namespace astronomy
