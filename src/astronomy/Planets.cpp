// The planets of the observer model: mean elements from a table of polynomials, periodic
// perturbations, Kepler's equation, two passes for the light time, then nutation, aberration,
// the equatorial position and the rising and setting.
#include <cmath>

#include "astronomy/AngleHelpers.h"
#include "astronomy/TAstronomy.h"

namespace astronomy {
namespace {

// The time light needs for one astronomical unit, about 499 seconds.
constexpr long double kLightDaysPerAU = 0.005775518L;
constexpr long double kAberration = 0.000099387L;  // radians: 20.5" of annual aberration
// Turns the table's revolutions per century into degrees per day: Mercury's 415.2057519 gives
// about 4.0924.
constexpr long double kDegreesPerDayPerRevolution = 0.009856263L;  // 360 / 36525

// One row of the table, filled by position, so the order of the fields is part of the table's
// format. Rows are found by the numeric value of Planet, in which the Earth has no place: Mars is
// 2 and Jupiter 3.
struct TPlanetRecIn {
  const char* Name;
  long double L0, L1, L2, L3;  // mean longitude: degrees, revolutions per century, degrees per century^2, ^3
  long double P[4];            // longitude of perihelion, degrees, powers 0 to 3 of T
  long double E[4];            // eccentricity
  long double I[4];            // inclination, degrees
  long double N[4];            // longitude of the ascending node, degrees
  long double SemiMajorAxis;   // astronomical units
  long double Diameter1AU;     // angular diameter at 1 astronomical unit, arc-seconds
  // Brightness at 1 astronomical unit from both Sun and Earth; the table of planets adds the
  // distance and phase terms to it.
  long double Magnitude;
};

// Mean elements of the planets referred to the mean equinox of date, epoch 1900 January 0.5
// (JD 2415020.0), T in Julian centuries: as published in P. Duffett-Smith, "Astronomy with your
// Personal Computer" (Cambridge University Press, 2nd edition 1990), routine PELMENT, after the
// elements tabulated in J. Meeus, "Astronomical Formulae for Calculators" (Willmann-Bell), with
// the mean motion in revolutions per century. Pluto's row is one osculating element set with a
// mean motion only.
constexpr TPlanetRecIn kPlanetTable[kPlanetCount] = {
    {"MERCURY", 178.179078L, 415.2057519L, 3.011e-4L, 0.0L,
     {75.899697L, 1.5554889L, 2.947e-4L, 0.0L},
     {0.20561421L, 2.046e-5L, -3e-8L, 0.0L},
     {7.002881L, 1.8608e-3L, -1.83e-5L, 0.0L},
     {47.145944L, 1.1852083L, 1.739e-4L, 0.0L},
     0.3870986L, 6.74L, -0.42L},
    {"VENUS", 342.767053L, 162.5533664L, 3.097e-4L, 0.0L,
     {130.163833L, 1.4080361L, -9.764e-4L, 0.0L},
     {6.82069e-3L, -4.774e-5L, 9.1e-8L, 0.0L},
     {3.393631L, 1.0058e-3L, -1e-6L, 0.0L},
     {75.779647L, 0.89985L, 4.1e-4L, 0.0L},
     0.7233316L, 16.92L, -4.4L},
    {"MARS", 293.737334L, 53.17137642L, 3.107e-4L, 0.0L,
     {334.218203L, 1.8407584L, 1.299e-4L, -1.19e-6L},
     {9.33129e-2L, 9.2064e-5L, -7.7e-8L, 0.0L},
     {1.850333L, -6.75e-4L, 1.26e-5L, 0.0L},
     {48.786442L, 0.7709917L, -1.4e-6L, -5.33e-6L},
     1.5236883L, 9.36L, -1.52L},
    {"JUPITER", 238.049257L, 8.434172183L, 3.347e-4L, -1.65e-6L,
     {12.720972L, 1.6099617L, 1.05627e-3L, -3.43e-6L},
     {4.833475e-2L, 1.6418e-4L, -4.676e-7L, -1.7e-9L},
     {1.308736L, -5.6961e-3L, 3.9e-6L, 0.0L},
     {99.443414L, 1.01053L, 3.5222e-4L, -8.51e-6L},
     5.202561L, 196.74L, -9.4L},
    {"SATURN", 266.564377L, 3.398638567L, 3.245e-4L, -5.8e-6L,
     {91.098214L, 1.9584158L, 8.2636e-4L, 4.61e-6L},
     {5.589232e-2L, -3.455e-4L, -7.28e-7L, 7.4e-10L},
     {2.492519L, -3.9189e-3L, -1.549e-5L, 4e-8L},
     {112.790414L, 0.8731951L, -1.5218e-4L, -5.31e-6L},
     9.554747L, 165.6L, -8.88L},
    {"URANUS", 244.19747L, 1.194065406L, 3.16e-4L, -6e-7L,
     {171.548692L, 1.4844328L, 2.372e-4L, -6.1e-7L},
     {4.63444e-2L, -2.658e-5L, 7.7e-8L, 0.0L},
     {0.772464L, 6.253e-4L, 3.95e-5L, 0.0L},
     {73.477111L, 0.4986678L, 1.3117e-3L, 0.0L},
     19.21814L, 65.8L, -7.19L},
    {"NEPTUNE", 84.457994L, 0.6107942056L, 3.205e-4L, -6e-7L,
     {46.727364L, 1.4245744L, 3.9082e-4L, -6.05e-7L},
     {8.99704e-3L, 6.33e-6L, -2e-9L, 0.0L},
     {1.779242L, -9.5436e-3L, -9.1e-6L, 0.0L},
     {130.681389L, 1.098935L, 2.4987e-4L, -4.718e-6L},
     30.10957L, 62.2L, -6.87L},
    {"PLUTO", 92.32426218L, 0.4072354893L, 0.0L, 0.0L,
     {222.71257471L, 1.35634158L, 0.0L, 0.0L},
     {0.2487756L, 0.0000517L, 0.0L, 0.0L},
     {17.13996388L, 0.00004818L, 0.0L, 0.0L},
     {108.91880066L, 1.38513618L, 0.0L, 0.0L},
     39.4824327L, 8.2L, -1.0L},
};

// Nested multiplication, lowest power first in the array. Mercury's perihelion at T = 1 is
// 75.899697 + 1.5554889 + 0.0002947 = 77.4554806 degrees.
long double Cubic(const long double (&c)[4], long double T) { return c[0] + T * (c[1] + T * (c[2] + T * c[3])); }
long double Rad(long double degrees) { return DegreesToRadians(degrees); }

// The periodic terms of one planet. Angles in radians except dL, which is in degrees.
struct TPerturbations {
  // Terms a planet does not have stay at zero, so PlanetPosition can apply the whole set without
  // asking which planet it is. This one is added to the mean anomaly before Kepler's equation is
  // solved.
  long double dM = 0.0L;    // mean anomaly
  // Not to be confused with dL, which differs only in case: dl acts along the orbit, before the
  // projection onto the ecliptic, while dL is added to the ecliptic longitude after it.
  long double dl = 0.0L;    // orbital longitude
  long double de = 0.0L;    // eccentricity
  // Changes the size of the ellipse, whereas dR is added to the finished radius.
  long double da = 0.0L;    // semi-major axis, astronomical units
  long double dR = 0.0L;    // radius vector, astronomical units
  long double dL = 0.0L;    // heliocentric longitude, degrees
  long double dPsi = 0.0L;  // heliocentric latitude
};

// Mean anomalies (radians) of Mercury to Neptune and of the Earth.
struct TMeanAnomalies {
  long double Me, Ve, Ea, Ma, Ju;
};

// Periodic terms of Mercury, Venus and Mars. Their angles are whole multiples of the mean
// anomalies plus a fixed phase, so the anomalies need not be reduced to one turn. The eccentricity
// and semi-major axis are left unperturbed.
TPerturbations InnerPlanetTerms(int planet, const TMeanAnomalies& m, long double T) {
  TPerturbations p;
  switch (planet) {
    case 0:
      p.dL = 0.00204L * std::cos(5 * m.Ve - 2 * m.Me + 0.21328L) + 0.00103L * std::cos(2 * m.Ve - m.Me - 2.8046L) +
             0.00091L * std::cos(2 * m.Ju - m.Me - 0.64582L) + 0.00078L * std::cos(5 * m.Ve - 3 * m.Me + 0.17692L);
      p.dR = 0.000007525L * std::cos(2 * m.Ju - m.Me + 0.925251L) +
             0.000006802L * std::cos(5 * m.Ve - 3 * m.Me - 4.53642L) +
             0.000005457L * std::cos(2 * m.Ve - 2 * m.Me - 1.24246L) +
             0.000003569L * std::cos(5 * m.Ve - m.Me - 1.35699L);
      break;
    case 1:
      // A slow term with a period of about 240 years (2 pi / 2.6227 centuries). Setting dM and dl
      // equal moves the planet along its orbit and leaves the perihelion where it is, since
      // PlanetPosition uses their difference as the perihelion's shift.
      p.dM = p.dl = Rad(0.00077L * std::sin(4.1406L + 2.6227L * T));
      p.dL = 0.00313L * std::cos(2 * m.Ea - 2 * m.Ve - 2.587L) + 0.00198L * std::cos(3 * m.Ea - 3 * m.Ve + 0.044768L) +
             0.00136L * std::cos(m.Ea - m.Ve - 2.0788L) + 0.00096L * std::cos(3 * m.Ea - 2 * m.Ve - 2.3721L) +
             0.00082L * std::cos(m.Ju - m.Ve - 3.6318L);
      p.dR = 0.000022501L * std::cos(2 * m.Ea - 2 * m.Ve - 1.01592L) +
             0.000019045L * std::cos(3 * m.Ea - 3 * m.Ve + 1.61577L) +
             0.000006887L * std::cos(m.Ju - m.Ve - 2.06106L) + 0.000005172L * std::cos(m.Ea - m.Ve - 0.508065L) +
             0.00000362L * std::cos(5 * m.Ea - 4 * m.Ve - 1.81877L) +
             0.000003283L * std::cos(4 * m.Ea - 4 * m.Ve + 1.10851L) +
             0.000003074L * std::cos(2 * m.Ju - 2 * m.Ve - 0.962846L);
      break;
    case 2: {
      // The sine and cosine of this one angle combine to a swing of at most 0.0147 degrees, the
      // root of 0.01133 squared plus 0.00933 squared. As for Venus, the equal dM and dl leave the
      // perihelion in place.
      const long double A = 3 * m.Ju - 8 * m.Ma + 4 * m.Ea;
      p.dM = p.dl = Rad(-(0.01133L * std::sin(A) + 0.00933L * std::cos(A)));
      p.dL = 0.00705L * std::cos(m.Ju - m.Ma - 0.85448L) + 0.00607L * std::cos(2 * m.Ju - m.Ma - 3.2873L) +
             0.00445L * std::cos(2 * m.Ju - 2 * m.Ma - 3.3492L) + 0.00388L * std::cos(m.Ea - 2 * m.Ma + 0.35771L) +
             0.00238L * std::cos(m.Ea - m.Ma + 0.61256L) + 0.00204L * std::cos(2 * m.Ea - 3 * m.Ma + 2.7688L) +
             0.00177L * std::cos(3 * m.Ma - m.Ve - 1.0053L) + 0.00136L * std::cos(2 * m.Ea - 4 * m.Ma + 2.6894L) +
             0.00104L * std::cos(m.Ju + 0.30749L);
      p.dR = 0.000053227L * std::cos(m.Ju - m.Ma + 0.717864L) +
             0.000050989L * std::cos(2 * m.Ju - 2 * m.Ma - 1.77997L) +
             0.000038278L * std::cos(2 * m.Ju - m.Ma - 1.71617L) + 0.000015996L * std::cos(m.Ea - m.Ma - 0.969618L) +
             0.000014764L * std::cos(2 * m.Ea - 3 * m.Ma + 1.19768L) +
             0.000008966L * std::cos(m.Ju - 2 * m.Ma + 0.761225L) +
             0.000007914L * std::cos(3 * m.Ju - 2 * m.Ma - 2.43887L) +
             0.000007004L * std::cos(2 * m.Ju - 3 * m.Ma - 1.79573L) +
             0.00000662L * std::cos(m.Ea - 2 * m.Ma + 1.97575L) +
             0.00000493L * std::cos(3 * m.Ju - 3 * m.Ma - 1.33069L) +
             0.000004693L * std::cos(3 * m.Ea - 5 * m.Ma + 3.32665L) +
             0.000004571L * std::cos(2 * m.Ea - 4 * m.Ma + 4.27086L) +
             0.000004409L * std::cos(3 * m.Ju - m.Ma - 2.02158L);
      break;
    }
    default: break;
  }
  return p;
}

// The long-period arguments shared by Jupiter to Neptune (radians).
struct TOuterArguments {
  long double J1, J2, J3, J4, J5, J6;
};

// Jupiter and Saturn: the mutual perturbations as published in J. Meeus, "Astronomical Formulae
// for Calculators" (Willmann-Bell, 1979 and later editions), and with these argument names in
// P. Duffett-Smith, "Astronomy with your Personal Computer" (Cambridge University Press, 2nd
// edition 1990), routine PLANS. Meeus's v, P, Q, S, V, W and zeta are J1 to J7 here.
// Longitude and perihelion terms in degrees, eccentricity in units of 1e-7, axis of 1e-6.
TPerturbations JupiterSaturnTerms(bool saturn, const TOuterArguments& a, long double eccentricity) {
  const long double J1 = a.J1;
  // Saturn's angle minus Jupiter's. It runs through a full turn in about 19.9 years, the interval
  // between their conjunctions.
  const long double J7 = a.J3 - a.J2;
  // Sines and cosines of k J3 (k = 1..4) and of k J7 (k = 1..5).
  long double sQ[5], cQ[5], sZ[6], cZ[6];
  // Index 0 is left unset in all four arrays so that the subscript equals the multiple; the sums
  // below must not read it.
  for (int k = 1; k <= 4; ++k) {
    sQ[k] = std::sin(k * a.J3);
    cQ[k] = std::cos(k * a.J3);
  }
  for (int k = 1; k <= 5; ++k) {
    sZ[k] = std::sin(k * J7);
    cZ[k] = std::cos(k * J7);
  }
  // These carry the slowest large terms of the pair. J5 is five times Saturn's angle less twice
  // Jupiter's, which nearly cancel.
  const long double sV = std::sin(a.J5), cV = std::cos(a.J5);
  const long double s2V = std::sin(2 * a.J5), c2V = std::cos(2 * a.J5);
  const long double sW = std::sin(a.J6);

  TPerturbations p;
  long double dl, dq, de, da;
  if (!saturn) {
    // The polynomials in J1 let the amplitudes drift over the centuries. At T = 1, J1 is 0.3 and
    // the leading coefficient is 0.331364 - 0.003507 = 0.327857 degrees. Saturn's leading
    // coefficient in the same sine is negative, so this term puts one planet ahead of its mean
    // place while it holds the other back.
    dl = (0.331364L - (0.010281L + 0.004692L * J1) * J1) * sV +
         (0.003228L - (0.064436L - 0.002075L * J1) * J1) * cV -
         (0.003083L + (0.000275L - 0.000489L * J1) * J1) * s2V + 0.002472L * sW + 0.013619L * sZ[1] +
         0.018472L * sZ[2] + 0.006717L * sZ[3] + 0.002775L * sZ[4] + 0.006417L * sZ[2] * sQ[1] +
         (0.007275L - 0.001253L * J1) * sZ[1] * sQ[1] + 0.002439L * sZ[3] * sQ[1] -
         (0.035681L + 0.001208L * J1) * sZ[1] * cQ[1] - 0.003767L * cZ[2] * sQ[1] -
         (0.033839L + 0.001125L * J1) * cZ[1] * sQ[1] - 0.004261L * sZ[2] * cQ[1] +
         (0.001161L * J1 - 0.006333L) * cZ[1] * cQ[1] + 0.002178L * cQ[1] - 0.006675L * cZ[2] * cQ[1] -
         0.002664L * cZ[3] * cQ[1] - 0.002572L * sZ[1] * sQ[2] - 0.003567L * sZ[2] * sQ[2] +
         0.002094L * cZ[1] * cQ[2] + 0.003342L * cZ[2] * cQ[2];
    de = (3606 + (130 - 43 * J1) * J1) * sV + (1289 - 580 * J1) * cV - 6764 * sZ[1] * sQ[1] -
         1110 * sZ[2] * sQ[1] - 224 * sZ[3] * sQ[1] - 204 * sQ[1] + (1284 + 116 * J1) * cZ[1] * sQ[1] +
         188 * cZ[2] * sQ[1] + (1460 + 130 * J1) * sZ[1] * cQ[1] + 224 * sZ[2] * cQ[1] - 817 * cQ[1] +
         6074 * cQ[1] * cZ[1] + 992 * cZ[2] * cQ[1] + 508 * cZ[3] * cQ[1] + 230 * cZ[4] * cQ[1] +
         108 * cZ[5] * cQ[1] - (956 + 73 * J1) * sZ[1] * sQ[2] + 448 * sZ[2] * sQ[2] + 137 * sZ[3] * sQ[2] +
         (108 * J1 - 997) * cZ[1] * sQ[2] + 480 * cZ[2] * sQ[2] + 148 * cZ[3] * sQ[2] +
         (99 * J1 - 956) * sZ[1] * cQ[2] + 490 * sZ[2] * cQ[2] + 158 * sZ[3] * cQ[2] + 179 * cQ[2] +
         (1024 + 75 * J1) * cZ[1] * cQ[2] - 437 * cZ[2] * cQ[2] - 132 * cZ[3] * cQ[2];
    // This is the perihelion's shift multiplied by the eccentricity, not the shift itself; the
    // division follows after both branches.
    dq = (0.007192L - 0.003147L * J1) * sV - 0.004344L * sQ[1] +
         (J1 * (0.000197L * J1 - 0.000675L) - 0.020428L) * cV + 0.034036L * cZ[1] * sQ[1] +
         (0.007269L + 0.000672L * J1) * sZ[1] * sQ[1] + 0.005614L * cZ[2] * sQ[1] + 0.002964L * cZ[3] * sQ[1] +
         0.037761L * sZ[1] * cQ[1] + 0.006158L * sZ[2] * cQ[1] - 0.006603L * cZ[1] * cQ[1] -
         0.005356L * sZ[1] * sQ[2] + 0.002722L * sZ[2] * sQ[2] + 0.004483L * cZ[1] * sQ[2] -
         0.002642L * cZ[2] * sQ[2] + 0.004403L * sZ[1] * cQ[2] - 0.002536L * sZ[2] * cQ[2] +
         0.005547L * cZ[1] * cQ[2] - 0.002689L * cZ[2] * cQ[2];
    // The axis terms are written as whole numbers and scaled once at the end: 693 stands for
    // 0.000693 astronomical units.
    da = 205 * cZ[1] - 263 * cV + 693 * cZ[2] + 312 * cZ[3] + 147 * cZ[4] + 299 * sZ[1] * sQ[1] +
         181 * cZ[2] * sQ[1] + 204 * sZ[2] * cQ[1] + 111 * sZ[3] * cQ[1] - 337 * cZ[1] * cQ[1] -
         111 * cZ[2] * cQ[1];
  } else {
    // Saturn also depends on Uranus through multiples of J4 - J3.
    const long double J8 = a.J4 - a.J3;
    const long double s2S = std::sin(2 * J8), c2S = std::cos(2 * J8);
    const long double s3S = std::sin(3 * J8), c3S = std::cos(3 * J8);
    // The same long-period sine as Jupiter's, more than twice as large and of opposite sign: about
    // 0.81 degrees at most. Leaving it out would displace Saturn by more than the apparent width
    // of the full Moon.
    dl = 0.007581L * s2V - 0.007986L * sW - 0.148811L * sZ[1] -
         (0.814181L - (0.01815L - 0.016714L * J1) * J1) * sV -
         (0.010497L - (0.160906L - 0.0041L * J1) * J1) * cV - 0.015208L * sZ[3] - 0.006339L * sZ[4] -
         0.006244L * sQ[1] - 0.0165L * sZ[2] * sQ[1] - 0.040786L * sZ[2] +
         (0.008931L + 0.002728L * J1) * sZ[1] * sQ[1] - 0.005775L * sZ[3] * sQ[1] +
         (0.081344L + 0.003206L * J1) * cZ[1] * sQ[1] + 0.015019L * cZ[2] * sQ[1] +
         (0.085581L + 0.002494L * J1) * sZ[1] * cQ[1] + 0.014394L * cZ[2] * cQ[1] +
         (0.025328L - 0.003117L * J1) * cZ[1] * cQ[1] + 0.006319L * cZ[3] * cQ[1] + 0.006369L * sZ[1] * sQ[2] +
         0.009156L * sZ[2] * sQ[2] + 0.007525L * s3S * sQ[2] - 0.005236L * cZ[1] * cQ[2] -
         0.007736L * cZ[2] * cQ[2] - 0.007528L * c3S * cQ[2];
    de = (-7927 + (2548 + 91 * J1) * J1) * sV + (13381 + (1226 - 253 * J1) * J1) * cV + (248 - 121 * J1) * s2V -
         (305 + 91 * J1) * c2V + 412 * sZ[2] + 12415 * sQ[1] + (390 - 617 * J1) * sZ[1] * sQ[1] +
         (165 - 204 * J1) * sZ[2] * sQ[1] + 26599 * cZ[1] * sQ[1] - 4687 * cZ[2] * sQ[1] - 1870 * cZ[3] * sQ[1] -
         821 * cZ[4] * sQ[1] - 377 * cZ[5] * sQ[1] + 497 * c2S * sQ[1] + (163 - 611 * J1) * cQ[1] -
         12696 * sZ[1] * cQ[1] - 4200 * sZ[2] * cQ[1] - 1503 * sZ[3] * cQ[1] - 619 * sZ[4] * cQ[1] -
         268 * sZ[5] * cQ[1] - (282 + 1306 * J1) * cZ[1] * cQ[1] + (-86 + 230 * J1) * cZ[2] * cQ[1] +
         461 * s2S * cQ[1] - 350 * sQ[2] + (2211 - 286 * J1) * sZ[1] * sQ[2] - 2208 * sZ[2] * sQ[2] -
         568 * sZ[3] * sQ[2] - 346 * sZ[4] * sQ[2] - (2780 + 222 * J1) * cZ[1] * sQ[2] +
         (2022 + 263 * J1) * cZ[2] * sQ[2] + 248 * cZ[3] * sQ[2] + 242 * s3S * sQ[2] + 467 * c3S * sQ[2] -
         490 * cQ[2] - (2842 + 279 * J1) * sZ[1] * cQ[2] + (128 + 226 * J1) * sZ[2] * cQ[2] +
         224 * sZ[3] * cQ[2] + (-1594 + 282 * J1) * cZ[1] * cQ[2] + (2162 - 207 * J1) * cZ[2] * cQ[2] +
         561 * cZ[3] * cQ[2] + 343 * cZ[4] * cQ[2] + 469 * s3S * cQ[2] - 242 * c3S * cQ[2] -
         205 * sZ[1] * sQ[3] + 262 * sZ[3] * sQ[3] + 208 * cZ[1] * cQ[3] - 271 * cZ[3] * cQ[3] -
         382 * cZ[3] * sQ[4] - 376 * sZ[3] * cQ[4];
    dq = (0.077108L + (0.007186L - 0.001533L * J1) * J1) * sV - 0.007075L * sZ[1] +
         (0.045803L - (0.014766L + 0.000536L * J1) * J1) * cV - 0.072586L * cQ[1] -
         0.075825L * sZ[1] * sQ[1] - 0.024839L * sZ[2] * sQ[1] - 0.008631L * sZ[3] * sQ[1] -
         0.150383L * cZ[1] * cQ[1] + 0.026897L * cZ[2] * cQ[1] + 0.010053L * cZ[3] * cQ[1] -
         (0.013597L + 0.001719L * J1) * sZ[1] * sQ[2] + 0.011981L * sZ[2] * cQ[2] -
         (0.007742L - 0.001517L * J1) * cZ[1] * sQ[2] + (0.013586L - 0.001375L * J1) * cZ[2] * sQ[2] -
         (0.013667L - 0.001239L * J1) * sZ[1] * cQ[2] + (0.014861L + 0.001136L * J1) * cZ[1] * cQ[2] -
         (0.013064L + 0.001628L * J1) * cZ[2] * cQ[2];
    da = 572 * sV - 1590 * sZ[2] * cQ[1] + 2933 * cV - 647 * sZ[3] * cQ[1] + 33629 * cZ[1] -
         344 * sZ[4] * cQ[1] - 3081 * cZ[2] + 2885 * cZ[1] * cQ[1] - 1423 * cZ[3] +
         (2172 + 102 * J1) * cZ[2] * cQ[1] - 671 * cZ[4] + 296 * cZ[3] * cQ[1] - 320 * cZ[5] -
         267 * sZ[2] * sQ[2] + 1098 * sQ[1] - 778 * cZ[1] * sQ[2] - 2812 * sZ[1] * sQ[1] + 495 * cZ[2] * sQ[2] +
         688 * sZ[2] * sQ[1] + 250 * cZ[3] * sQ[2] - 393 * sZ[3] * sQ[1] - 856 * sZ[1] * cQ[2] -
         228 * sZ[4] * sQ[1] + 441 * sZ[2] * cQ[2] + 2138 * cZ[1] * sQ[1] + 296 * cZ[2] * cQ[2] -
         999 * cZ[2] * sQ[1] + 211 * cZ[3] * cQ[2] - 642 * cZ[3] * sQ[1] - 427 * sZ[1] * sQ[3] -
         325 * cZ[4] * sQ[1] + 398 * sZ[3] * sQ[3] - 890 * cQ[1] + 344 * cZ[1] * cQ[3] + 2206 * sZ[1] * cQ[1] -
         427 * cZ[3] * cQ[3];
    // Saturn alone of the pair gets a latitude term; Jupiter's stays at zero. Neither has a
    // separate dL or dR.
    p.dPsi = Rad(0.000747L * cZ[1] * sQ[1] + 0.001069L * cZ[1] * cQ[1] + 0.002108L * sZ[2] * sQ[2] +
                 0.001261L * cZ[2] * sQ[2] + 0.001236L * sZ[2] * cQ[2] - 0.002075L * cZ[2] * cQ[2]);
  }
  p.dl = Rad(dl);
  // Dividing by the eccentricity recovers the perihelion's shift, which is taken from the anomaly
  // because the anomaly is measured from the perihelion. With Jupiter's eccentricity of about
  // 0.0483, a dq of 0.01 degrees becomes a shift of about 0.207 degrees. The eccentricity passed
  // in must not be zero.
  p.dM = p.dl - Rad(dq) / eccentricity;
  p.de = de * 1e-7L;
  p.da = da * 1e-6L;
  return p;
}

// Uranus and Neptune share the slow angle J9 but not its coefficients. Unlike Jupiter and Saturn,
// both also get direct terms in longitude, latitude and radius, which are applied after the
// ellipse has been solved.
TPerturbations UranusNeptuneTerms(bool neptune, const TOuterArguments& a, long double T, long double eccentricity) {
  const long double J1 = a.J1;
  // Neptune's own angle, one turn in about 165 years; it is formed here because the other pair
  // does not use it.
  const long double J8 = NormalizeRadians(1.46205L + 3.81337L * T);
  // Twice Neptune's angle less that of Uranus. The two rates, 7.62674 and 7.478172 radians per
  // century, almost cancel, which leaves a period of about 4200 years and large amplitudes.
  const long double J9 = 2 * J8 - a.J4;
  const long double sJ9 = std::sin(J9), cJ9 = std::cos(J9);
  const long double s2J9 = std::sin(2 * J9), c2J9 = std::cos(2 * J9);
  TPerturbations p;
  long double dl, dq;
  if (!neptune) {
    // Differences between Uranus and its neighbours: Jupiter, Saturn, and Neptune less Uranus.
    const long double J10 = a.J4 - a.J2, J11 = a.J4 - a.J3, J12 = J8 - a.J4;
    dl = (0.864319L - 0.001583L * J1) * sJ9 + (0.082222L - 0.006833L * J1) * cJ9 + 0.036017L * s2J9 -
         0.003019L * c2J9 + 0.008122L * std::sin(a.J6);
    dq = 0.120303L * sJ9 + (0.019472L - 0.000947L * J1) * cJ9 + 0.006197L * s2J9;
    p.de = ((163 * J1 - 3349) * sJ9 + 20981 * cJ9 + 1311 * c2J9) * 1e-7L;
    p.da = -0.003825L * cJ9;
    p.dL = (-0.038581L + (0.002031L - 0.00191L * J1) * J1) * std::cos(a.J4 + J11) +
           (0.010122L - 0.000988L * J1) * std::sin(a.J4 + J11) +
           (0.034964L - (0.001038L - 0.000868L * J1) * J1) * std::cos(2 * a.J4 + J11) +
           0.005594L * std::sin(a.J4 + 3 * J12) - 0.014808L * std::sin(J10) - 0.005794L * std::sin(J11) +
           0.002347L * std::cos(J11) + 0.009872L * std::sin(J12) + 0.008803L * std::sin(2 * J12) -
           0.004308L * std::sin(3 * J12);
    const long double sJ11 = std::sin(J11), cJ11 = std::cos(J11), sJ4 = std::sin(a.J4), cJ4 = std::cos(a.J4);
    p.dPsi = Rad((0.000458L * sJ11 - 0.000642L * cJ11 - 0.000517L * std::cos(4 * J12)) * sJ4 -
                 (0.000347L * sJ11 + 0.000853L * cJ11 + 0.000517L * std::sin(4 * J11)) * cJ4 +
                 0.000403L * (std::cos(2 * J12) * std::sin(2 * a.J4) + std::sin(2 * J12) * std::cos(2 * a.J4)));
    // The constant is a standing offset of -0.025948 astronomical units, on which the periodic
    // terms ride. The sum is in millionths until the final factor.
    p.dR = (-25948 + 4985 * std::cos(J10) - 1230 * cJ4 + 3354 * cJ11 + 904 * std::cos(2 * J12) +
            894 * (std::cos(J12) - std::cos(3 * J12)) + (5795 * cJ4 - 1165 * sJ4 + 1388 * std::cos(2 * a.J4)) * sJ11 +
            (1351 * cJ4 + 5702 * sJ4 + 1388 * std::sin(2 * a.J4)) * cJ11) *
           1e-6L;
  } else {
    // The same three names as in the other branch, but measured from Neptune: less Jupiter, Saturn
    // and Uranus in turn. Terms cannot be moved between the branches unchanged.
    const long double J10 = J8 - a.J2, J11 = J8 - a.J3, J12 = J8 - a.J4;
    dl = (0.001089L * J1 - 0.589833L) * sJ9 + (0.004658L * J1 - 0.056094L) * cJ9 - 0.024286L * s2J9;
    dq = 0.024039L * sJ9 - 0.025303L * cJ9 + 0.006206L * s2J9 - 0.005992L * c2J9;
    p.de = (4389 * sJ9 + 4262 * cJ9 + 1129 * s2J9 + 1089 * c2J9) * 1e-7L;
    p.da = (8189 * cJ9 - 817 * sJ9 + 781 * c2J9) * 1e-6L;
    const long double s2J12 = std::sin(2 * J12), c2J12 = std::cos(2 * J12), sJ8 = std::sin(J8), cJ8 = std::cos(J8);
    p.dL = -0.009556L * std::sin(J10) - 0.005178L * std::sin(J11) + 0.002572L * s2J12 - 0.002972L * c2J12 * sJ8 -
           0.002833L * s2J12 * cJ8;
    p.dPsi = Rad(0.000336L * c2J12 * sJ8 + 0.000364L * s2J12 * cJ8);
    p.dR = (-40596 + 4992 * std::cos(J10) + 2744 * std::cos(J11) + 2044 * std::cos(J12) + 1051 * c2J12) * 1e-6L;
  }
  p.dl = Rad(dl);
  // The same relation as for Jupiter and Saturn. Neptune's orbit is so nearly round, with an
  // eccentricity of about 0.009, that dq is magnified some 111 times here.
  p.dM = p.dl - Rad(dq) / eccentricity;
  return p;
}

// Picks the series by planet index: 0 to 2 the inner planets, 3 and 4 Jupiter and Saturn, 5 and 6
// Uranus and Neptune. The eccentricity is the mean one, before perturbation, and only the four
// giants use it.
TPerturbations PerturbationsOf(int planet, const TMeanAnomalies& m, long double T, long double eccentricity) {
  if (planet < 3) return InnerPlanetTerms(planet, m, T);
  if (planet > 6) return {};  // Pluto
  TOuterArguments a;
  // Fifths of a century with an offset: 0.1 at the 1900 epoch, 0.3 at T = 1. It is a slow time
  // scale for the amplitudes, not an angle.
  a.J1 = T / 5 + 0.1L;
  // The three angles advance one turn in about 11.86, 29.46 and 84.0 years, the periods of
  // Jupiter, Saturn and Uranus. They follow T alone, so the light-time step in PlanetPosition does
  // not shift them.
  a.J2 = NormalizeRadians(4.14473L + 52.9691L * T);
  a.J3 = NormalizeRadians(4.641118L + 21.32991L * T);
  a.J4 = NormalizeRadians(4.250177L + 7.478172L * T);
  // The rates nearly cancel: 106.64955 - 105.9382 = 0.71135 radians per century, a period of about
  // 883 years. Whole multiples of reduced angles differ from the unreduced ones by full turns
  // only, so the sines are unaffected.
  a.J5 = 5 * a.J3 - 2 * a.J2;
  a.J6 = 2 * a.J2 - 6 * a.J3 + 3 * a.J4;
  if (planet < 5) return JupiterSaturnTerms(planet == 4, a, eccentricity);
  return UranusNeptuneTerms(planet == 6, a, T, eccentricity);
}

// Rise-and-set correction kinds by planet: Saturn and Uranus take each other's row, and Jupiter
// takes Saturn's. Row 3 moves a body's transit 3.9 minutes earlier (a negative right-ascension
// term, which no planet moving east can have) and its rising about 6 minutes; with the row of
// the other slow giant Jupiter rises and sets within a minute of a full reduction.
constexpr int kRiseSetKind[kPlanetCount] = {0, 1, 2, 5, 5, 4, 6, 7};

// Planet `planet`'s elements at T (a valid index).
void ElementsAt(int planet, long double T, TPlanetRec& elements) {
  const TPlanetRecIn& row = kPlanetTable[planet];
  elements.Centuries = static_cast<double>(T);
  elements.Name = row.Name;
  // Whole revolutions are dropped before scaling to degrees, which keeps the digits that matter.
  // Mercury at T = 1: 415.2057519 leaves 0.2057519, or 74.070684 degrees, and the sum is
  // 178.179078 + 74.070684 + 0.000301 = 252.250063.
  elements.MeanLongitudeDegrees = row.L0 + 360.0L * Frac(row.L1 * T) + (row.L2 + row.L3 * T) * T * T;
  NormalizeDegrees(elements.MeanLongitudeDegrees);
  elements.DailyMotionDegrees = kDegreesPerDayPerRevolution * row.L1 + (row.L2 + row.L3) / 36525.0L;
  elements.PerihelionDegrees = Cubic(row.P, T);
  elements.Eccentricity = Cubic(row.E, T);
  elements.InclinationDegrees = Cubic(row.I, T);
  elements.NodeDegrees = Cubic(row.N, T);
  elements.SemiMajorAxisAU = row.SemiMajorAxis;
  // Kept in degrees at 1 astronomical unit; a caller divides by the actual distance. Jupiter's
  // 196.74 arc-seconds become about 46.8 at 4.2 units.
  elements.AngularDiameterDegrees = row.Diameter1AU / 3600.0L;
  elements.Magnitude = row.Magnitude;
}

}  // namespace

// Gives the mean elements only. The rising, transit and setting fields of the record are not
// written here; PlanetPosition fills those. On false the record is untouched.
bool TAstronomy::PlanetElements(Planet planet, TPlanetRec& elements) const {
  const int index = static_cast<int>(planet);
  if (index >= kPlanetCount) return false;
  ElementsAt(index, DynamicalCenturies(), elements);
  return true;
}

// Works from the Sun outwards: the perturbed ellipse gives the heliocentric place, the Earth's
// place turns it into a geocentric one, and the apparent place gives the rising and setting. False
// means the record must not be used: if Kepler's equation fails in the second pass, the first
// pass's four heliocentric and distance fields have already been written.
bool TAstronomy::PlanetPosition(Planet planet, TPlanetLocRec& position) {
  const int p = static_cast<int>(planet);
  if (p >= kPlanetCount) return false;
  const long double T = DynamicalCenturies();
  TPlanetRec planets[kPlanetCount];
  // All the planets are needed, not just the one asked for, because the perturbations of one
  // depend on the mean anomalies of others.
  for (int k = 0; k < kPlanetCount; ++k) ElementsAt(k, T, planets[k]);

  TSunPositionRec sun;
  SunPosition(sun);
  const long double RE = sun.RadiusVectorAU;
  const long double LE = Rad(sun.TrueLongitudeDegrees) + kPi;  // the Earth seen from the Sun

  // The elements stay those of T in both passes; only the mean anomalies are taken back by the
  // light time.
  const TPlanetRec& el = planets[p];
  const long double inclination = Rad(el.InclinationDegrees);
  const long double node = Rad(el.NodeDegrees);
  // Zero makes the first pass the geometric place at the moment itself; its distance then gives
  // the light time for the second.
  long double tau = 0.0L;  // light time, days
  long double lPrime = 0.0L, psi = 0.0L, r = 0.0L, rho = 0.0L;
  for (int pass = 0; pass < 2; ++pass) {
    long double M[kPlanetCount];
    for (int k = 0; k < kPlanetCount; ++k)
      M[k] = Rad(planets[k].MeanLongitudeDegrees - planets[k].PerihelionDegrees - planets[k].DailyMotionDegrees * tau);
    // The order is that of the struct, with the Earth third. The Earth's mean anomaly equals the
    // Sun's, and since the table has no Earth row, Mars and Jupiter come from indexes 2 and 3.
    const TMeanAnomalies m{M[0], M[1], sun.MeanAnomalyRadians, M[2], M[3]};
    const TPerturbations d = PerturbationsOf(p, m, T, el.Eccentricity);

    // Both the eccentricity and the anomaly must be perturbed before Kepler's equation is solved,
    // as the true anomaly depends on both.
    const long double e = el.Eccentricity + d.de;
    const SolverResult<TKeplerAnomalies> kepler = SolveKepler(e, M[p] + d.dM);
    if (!kepler.Ok()) return false;
    const long double nu = kepler.Value.TrueRadians;
    // The ellipse's radius from the perturbed axis and eccentricity, then the direct radius term
    // on top.
    r = (1.0L - e * e) * (el.SemiMajorAxisAU + d.da) / (1.0L + e * std::cos(nu)) + d.dR;
    // dl - dM is the perihelion's shift. It is dq over the eccentricity for the giants and zero
    // for the inner planets, whose correction has already entered through the anomaly.
    const long double L = nu + Rad(el.PerihelionDegrees) + d.dl - d.dM;
    const long double u = L - node;  // argument of latitude
    psi = ArcSineRad(std::sin(inclination) * std::sin(u)) + d.dPsi;
    lPrime = std::atan(std::cos(inclination) * std::sin(u) / std::cos(u)) + node + Rad(d.dL);
    // The arctangent covers only half a turn, so the other half is restored from the sign of the
    // cosine. With no inclination, u = 150 degrees gives -30 and then 150.
    if (std::cos(u) < 0.0L) lPrime += kPi;
    if (lPrime > kTwoPi) lPrime -= kTwoPi;
    // The cosine rule for the Sun, Earth and planet, with the Earth taken to lie in the ecliptic.
    // In the second pass the planet stands where the light left it, while the Earth stays at the
    // moment of observation.
    rho = std::sqrt(RE * RE + r * r - 2.0L * RE * r * std::cos(psi) * std::cos(lPrime - LE));
    tau = kLightDaysPerAU * rho;
    // Saved only while the light time is still zero, so these four fields hold the geometric
    // place; the geocentric fields further down come from the second pass.
    if (pass == 0) {
      position.HelioLongitudeDegrees = RadiansToDegrees(lPrime);
      position.HelioLatitudeDegrees = RadiansToDegrees(psi);
      position.RadiusVectorAU = r;
      position.TrueDistanceAU = rho;
    }
  }

  // The radius projected onto the ecliptic, where the longitudes are worked out.
  const long double rPrime = r * std::cos(psi);
  const long double s = lPrime - LE;
  // Each form keeps its denominator positive, so a plain arctangent finds the right quadrant:
  // Mercury and Venus stay inside the Earth's orbit and are measured from the Sun's direction, the
  // others outside it from their heliocentric longitude. Venus with s = 90 degrees, rPrime = 0.72
  // and RE = 1 stands 35.8 degrees west of the Sun; Mars with s = 90 degrees and rPrime = 1.5 is
  // shifted by 33.7 degrees.
  long double lambda = p < 2 ? std::atan(-rPrime * std::sin(s) / (RE - rPrime * std::cos(s))) + LE + kPi
                             : std::atan(RE * std::sin(s) / (rPrime - RE * std::cos(s))) + lPrime;
  // fmod keeps the sign of its argument, so a negative remainder still needs one turn added: -0.5
  // becomes 5.783.
  lambda = std::fmod(lambda, kTwoPi);
  if (lambda < 0.0L) lambda += kTwoPi;
  // The height above the ecliptic, rPrime tan(psi), over the projected distance from the Earth,
  // which the sine rule gives as RE sin(s) / sin(lambda - lPrime).
  long double beta = std::atan(rPrime * std::tan(psi) * std::sin(lambda - lPrime) / (RE * std::sin(s)));
  position.GeoLongitudeDegrees = RadiansToDegrees(lambda);
  position.GeoLatitudeDegrees = RadiansToDegrees(beta);
  position.DistanceAU = rho;

  // Nutation and aberration come after the geocentric fields have been stored, so those keep the
  // uncorrected longitude and latitude and only the equatorial place and the rising and setting
  // see the corrections.
  CalcNutation();
  lambda += Rad(NutLongitude);
  // The Sun's longitude less the planet's. Near the ecliptic, a planet in line with the Sun (q =
  // 0) is moved back by 20.5 arc-seconds, and one opposite it (q = 180 degrees) forward by as
  // much.
  const long double q = LE + kPi - lambda;
  lambda -= kAberration * std::cos(q) / std::cos(beta);
  beta -= kAberration * std::sin(q) * std::sin(beta);

  TCoordRec ecliptic;
  MakeCoordPair(ecliptic, RadiansToDegrees(lambda), RadiansToDegrees(beta));
  TCoordRec equatorial;
  RotateCoordinates(Rotation::EclipticToEquatorial, ecliptic, equatorial);
  equatorial.Kind = CoordKind::Equatorial;
  // Uses the pair in degrees, before the copy in hours is made. The correction kind comes from the
  // table above, not straight from the planet's index.
  const TRiseSetRec riseSet = RiseSet(equatorial, kRiseSetKind[p], 0.0L);
  position.Equatorial = InHours(equatorial);

  // Copies the whole record, so it must come before the azimuths and times below or it would
  // overwrite them.
  position.Planet = el;
  position.Planet.RiseAzimuthDegrees = riseSet.RiseAzimuthDegrees;
  position.Planet.SetAzimuthDegrees = riseSet.SetAzimuthDegrees;
  // Sidereal hours become fractions of a day, so 18 hours is stored as 0.75.
  position.Planet.RiseLSTDays = riseSet.RiseLSTHours / 24.0L;
  position.Planet.TransitLSTDays = riseSet.TransitLSTHours / 24.0L;
  position.Planet.SetLSTDays = riseSet.SetLSTHours / 24.0L;
  // The function returns true whatever this state is; a caller must check it before using the
  // rising, transit and setting values.
  position.RiseSetState = riseSet.Status;
  return true;
}

}  // namespace astronomy
