#include <gtest/gtest.h>

#include <cmath>

#include "ObserverTestSupport.h"
#include "astronomy/AngleHelpers.h"
#include "astronomy/Vsop87.h"

using namespace astronomy;
using observer_test::kJDOffset;

namespace {


// The Earth's series summed the reference way: every term through its getter, cosines in
// extended precision.
struct ExtendedEarth {
  long double L, B, R;
  explicit ExtendedEarth(double instant) {
    TVSOPEarth earth;
    earth.SetDate(DynamicalTime(instant));
    L = earth.SumSeries(&TVSOP::LongitudeTerm);
    B = earth.SumSeries(&TVSOP::LatitudeTerm);
    R = earth.SumSeries(&TVSOP::RadiusTerm);
  }
};

}  // namespace

TEST(Vsop87Earth, TermCountsPerSeriesAndOrder) {
  const int expected[3][6] = {{559, 341, 142, 22, 11, 5}, {184, 99, 49, 11, 5, 0}, {526, 292, 139, 27, 10, 3}};
  const VsopCoordinate coords[3] = {VsopCoordinate::Longitude, VsopCoordinate::Latitude, VsopCoordinate::Radius};
  const TVSOP::TermGetter getters[3] = {&TVSOP::LongitudeTerm, &TVSOP::LatitudeTerm, &TVSOP::RadiusTerm};
  TVSOPEarth earth;
  int total = 0;
  for (int c = 0; c < 3; ++c) {
    for (int order = 0; order < 6; ++order) {
      EXPECT_EQ(EarthSeriesTermCount(coords[c], order), expected[c][order]) << c << " " << order;
      // The getter agrees: the last term is non-zero, the one past it and index -1 are zero.
      TVSOPTermRec term{1, 1, 1};
      (earth.*getters[c])(-1, order, term);
      EXPECT_TRUE(term.A == 0 && term.B == 0 && term.C == 0);
      (earth.*getters[c])(expected[c][order], order, term);
      EXPECT_TRUE(term.A == 0 && term.B == 0 && term.C == 0);
      if (expected[c][order] > 0) {
        (earth.*getters[c])(expected[c][order] - 1, order, term);
        EXPECT_NE(term.A, 0.0L);
      }
      total += expected[c][order];
    }
    TVSOPTermRec term{1, 1, 1};
    (earth.*getters[c])(0, 6, term);  // no order 6 anywhere
    EXPECT_EQ(term.A, 0.0L);
  }
  EXPECT_EQ(total, 2425);
  // The first longitude term, scaled by 1e8.
  TVSOPTermRec first;
  earth.LongitudeTerm(0, 0, first);
  EXPECT_EQ(first.A, 175347045.673);  // kept in double: the published digits fit
}

TEST(Vsop87Earth, AtJ2000TheSumIsTheOrderZeroSeries) {
  TVSOPEarth earth;
  earth.SetDate(DynamicalTime(36526.5));  // 1 January 2000, 12:00
  EXPECT_EQ(earth.JulianMillennia(), 0.0L);
  long double s0 = 0;
  TVSOPTermRec term;
  for (int i = 0; i < 559; ++i) {
    earth.LongitudeTerm(i, 0, term);
    s0 += term.A * std::cos(term.B);
  }
  EXPECT_NEAR(static_cast<double>(earth.SumSeries(&TVSOP::LongitudeTerm)), static_cast<double>(s0 * 1e-8L), 1e-15);
}

TEST(Vsop87Earth, PublishedCheckValuesOf1992October13) {
  // JDE 2448908.5, the full VSOP87D before the FK5 step.
  TVSOPEarth earth;
  earth.SetDate(DynamicalTime(2448908.5 - kJDOffset));
  EXPECT_NEAR(static_cast<double>(earth.Longitude()), -43.634849268, 1e-9);
  EXPECT_NEAR(static_cast<double>(earth.Latitude()), -3.6067e-06, 1e-10);
  EXPECT_NEAR(static_cast<double>(earth.Radius()), 0.997608520, 1e-9);
}

TEST(Vsop87Earth, HeliocentricInDegreesInTheFk5Frame) {
  const struct { double jd, L, B, R; } cases[] = {
      {2448908.5, 19.907272150, -0.000200147, 0.997608520},
      {2451545.0, 100.377818579, -0.000239870, 0.983327682},
      {2454545.5, 179.762024247, 0.000049856, 0.995868280},
  };
  for (const auto& c : cases) {
    long double L, B, R;
    EarthHeliocentric(DynamicalTime(c.jd - kJDOffset), L, B, R);
    EXPECT_NEAR(static_cast<double>(L), c.L, 1e-8) << c.jd;
    EXPECT_NEAR(static_cast<double>(B), c.B, 1e-8) << c.jd;
    EXPECT_NEAR(static_cast<double>(R), c.R, 1e-9) << c.jd;
  }
}

TEST(Vsop87Earth, FastCosinesStayWithinANanodegreeOfExtendedPrecision) {
  // From 1700 to 2300 and a few far instants, where the fast cosine hands over to the library.
  for (double instant = -72000; instant <= 146000; instant += 997.37) {
    TVSOPEarth earth;
    earth.SetDate(DynamicalTime(instant));
    const ExtendedEarth ref(instant);
    EXPECT_NEAR(static_cast<double>(RadiansToDegrees(earth.Longitude() - ref.L)), 0.0, 1e-9) << instant;
    EXPECT_NEAR(static_cast<double>(RadiansToDegrees(earth.Latitude() - ref.B)), 0.0, 1e-9) << instant;
    EXPECT_NEAR(static_cast<double>(earth.Radius() - ref.R), 0.0, 1e-11) << instant;
  }
  // Some ten millennia away the double argument itself limits the agreement.
  for (double instant : {-3.2e6, 3.7e6}) {
    TVSOPEarth earth;
    earth.SetDate(DynamicalTime(instant));
    const ExtendedEarth ref(instant);
    EXPECT_NEAR(static_cast<double>(RadiansToDegrees(earth.Longitude() - ref.L)), 0.0, 1e-6) << instant;
  }
}
