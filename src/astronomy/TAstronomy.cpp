#include "astronomy/TAstronomy.h"

#include <cmath>
#include <cstdio>

#include "astronomy/AngleHelpers.h"
#include "astronomy/DeltaT.h"
#include "astronomy/SkyPosition.h"

namespace astronomy {
namespace {

// One sidereal day in solar hours' terms and back, and the sidereal gain of one solar day.
constexpr long double kSiderealPerSolar = 1.002737908L;
constexpr long double kSolarPerSidereal = 0.9972695677L;
constexpr long double kSiderealGainPerDayHours = 0.0657098244L;
constexpr long double kEarthRadiusMetres = 6378140.0L;
// Newton's method on Kepler's equation converges in a handful of steps for any elliptic orbit;
// the cap only keeps a bad eccentricity from freezing the caller.
constexpr int kKeplerIterationCap = 50;


// The galactic pole and origin as rows of a rotation from equatorial coordinates (B1950).
constexpr long double kGalactic[3][3] = {
    {-0.0669887L, -0.8727558L, -0.4835389L},
    {0.4927285L, -0.4503470L, 0.7445846L},
    {-0.8676008L, -0.1883746L, 0.4601998L},
};

// Into [0, 2 pi] by whole turns (2 pi itself stays).
long double WrapRadians(long double x) {
  if (x < 0.0L || x > kTwoPi) {
    x = std::fmod(x, kTwoPi);
    if (x < 0.0L) x += kTwoPi;
  }
  return x;
}

std::string TwoDigits(int n) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", n);
  return buffer;
}

// The platform's long time text hh:nn:ss.
std::string TimeText(core::TDateTime value) {
  int h, m, s, ms;
  core::DecodeTime(value, h, m, s, ms);
  return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

// The platform's date-and-time text: dd/mm/yyyy, then the time unless it is exactly midnight.
std::string DateTimeText(core::TDateTime value) {
  int y, mo, d;
  core::DecodeDate(value, y, mo, d);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", d, mo, y);
  std::string text = buffer;
  if (core::TimePart(value) != 0.0) text += " " + TimeText(value);
  return text;
}

}  // namespace

void MakeCoordPair(TCoordRec& rec, long double lonDegrees, long double latDegrees) {
  rec.LonDegrees = lonDegrees;
  rec.LatDegrees = latDegrees;
}

std::string_view RiseSetStatusText(RiseSetStatus status) {
  switch (status) {
    case RiseSetStatus::NoLatitude: return "No Latitude entered!";
    case RiseSetStatus::NeverSets: return "NEVER SETS";
    case RiseSetStatus::NeverRises: return "NEVER RISES";
    case RiseSetStatus::RisesAndSets: break;
  }
  return "";
}

long double WrapHours(long double hours, int& dayCarry) {
  dayCarry = 0;
  if (!std::isfinite(hours)) return 0.0L;  // nothing sensible to wrap; never loop on it
  // fmod is exact, so this equals adding or taking away 24 one step at a time.
  if (hours < 0.0L) {
    dayCarry = -1;
    hours = std::fmod(hours, 24.0L);
    if (hours < 0.0L) hours += 24.0L;
    if (hours == 0.0L) hours = 0.0L;  // no negative zero
  } else if (hours > 24.0L) {
    dayCarry = 1;
    hours = std::fmod(hours, 24.0L);
    if (hours == 0.0L) hours = 24.0L;
  }
  return hours;
}

void NormalizeDegrees(long double& degrees) {
  if (degrees < 0.0L || degrees > 360.0L) degrees = ReduceDegrees(degrees);
}

long double NormalizeRadians(long double radians) {
  return radians - kTwoPi * std::trunc(radians / kTwoPi);
}

std::string FormatDegMin(long double x) {
  if (!std::isfinite(x) || std::fabs(x) >= 1.0e9L) return "N/A";
  const int d = static_cast<int>(std::trunc(x));
  long double m = std::fabs(Frac(x) * 60.0L);
  const long double s = Frac(m) * 60.0L;
  int minutes = static_cast<int>(std::trunc(m));
  if (s >= 59.99L) ++minutes;
  char buffer[64];
  if (x < 0.0L && d == 0)
    std::snprintf(buffer, sizeof buffer, "-%3d\u00B0 %2.2d\u00B4", d, minutes);
  else
    std::snprintf(buffer, sizeof buffer, "%3d\u00B0 %2.2d\u00B4", d, minutes);
  return buffer;
}

TAstronomy::TAstronomy(const TNowFunction& now) {
  Epoch = core::EncodeDate(1900, 1, 1) - 0.5L;
  SetDate(core::DatePart(now()));
}

void TAstronomy::SetObserver(const TAstronomy& source) {
  DaysSinceEpoch = source.DaysSinceEpoch;
  Year = source.Year;
  UT = source.UT;
  LST = source.LST;
  GST = source.GST;
  LocalTime = source.LocalTime;
  TimeZone = source.TimeZone;
  DSTHours = source.DSTHours;
  Location = source.Location;
  Height = source.Height;
  HorizonPos = source.HorizonPos;
  GalacticPos = source.GalacticPos;
  EclipticPos = source.EclipticPos;
  HourAnglePos = source.HourAnglePos;
  EquatorialPos = source.EquatorialPos;
  SinLat = source.SinLat;
  SinLon = source.SinLon;
  CosLat = source.CosLat;
  CosLon = source.CosLon;
  SinObl = source.SinObl;
  CosObl = source.CosObl;
  SinLST = source.SinLST;
  CosLST = source.CosLST;
}

void TAstronomy::SetDate(core::TDateTime date) {
  DaysSinceEpoch = date - Epoch;
  int month, day;
  core::DecodeDate(date, Year, month, day);
  CalcNutation();
  CalcObliquity();
}

core::TDateTime TAstronomy::GetDate() const {
  return static_cast<core::TDateTime>(DaysSinceEpoch + Epoch);
}

void TAstronomy::SetHeight(long double metres) { Height = metres / kEarthRadiusMetres; }

void TAstronomy::SetLocation(const TCoordRec& location) {
  Location = location;
  SinLon = SinDegrees(location.LonDegrees);
  CosLon = CosDegrees(location.LonDegrees);
  SinLat = SinDegrees(location.LatDegrees);
  CosLat = CosDegrees(location.LatDegrees);
}

void TAstronomy::CalcNutation() {
  // The series is the costly part of a planet's position, and every planet of one date asks
  // for the same values. The date's midnight stands for the whole day in either time scale:
  // the nutation moves far too little in a day, let alone in Delta T, to show.
  const core::TDateTime date = GetDate();
  if (date != nutationDate_) {
    NutationComponents(nutationInLongitude_, nutationInObliquity_, meanObliquity_, DynamicalTime(date));
    nutationDate_ = date;
  }
  NutLongitude = nutationInLongitude_;
  NutObliquity = nutationInObliquity_;
}

void TAstronomy::CalcObliquity() {
  TrueObliquity = meanObliquity_ + NutObliquity;
  SinObl = SinDegrees(TrueObliquity);
  CosObl = CosDegrees(TrueObliquity);
  RotateCoordinates(Rotation::EquatorialToEcliptic, EquatorialPos, EclipticPos);
}

long double TAstronomy::SiderealTimeAtZeroHours() const {
  const long double T0 = (std::trunc(DaysSinceEpoch - 0.5L) + 0.5L) / 36525.0L - 1.0L;
  // 2400 T0 holds 24 (Year - 2000) whole days of hours; taking them out keeps the digits.
  int carry;
  return WrapHours(6.697374558L + 2400.0L * (T0 - (Year - 2000) / 100.0L) + 0.0513366L * T0 +
                       0.00002586222L * T0 * T0 - 0.000000001722L * T0 * T0 * T0,
                   carry);
}

void TAstronomy::UpdateSiderealAngle(long double lstHours) {
  const long double angle = DegreesToRadians(15.0L * lstHours);
  SinLST = std::sin(angle);
  CosLST = std::cos(angle);
}

void TAstronomy::SetLocalCivilTime(core::TDateTime t) {
  LocalTime = static_cast<double>(Frac(t));
  int carry;
  const long double u = WrapHours(24.0L * LocalTime - DSTHours - TimeZone, carry);
  UT = static_cast<double>(u / 24.0L + carry);
  long double g0 = SiderealTimeAtZeroHours();
  if (carry > 0) g0 += kSiderealGainPerDayHours;
  if (carry < 0) g0 -= kSiderealGainPerDayHours;
  int ignored;
  const long double g = WrapHours(g0 + kSiderealPerSolar * u, ignored);
  GST = static_cast<double>(g / 24.0L);
  const long double l = WrapHours(g + Location.LonDegrees / 15.0L, ignored);
  LST = static_cast<double>(l / 24.0L);
  UpdateSiderealAngle(l);
  RotateCoordinates(Rotation::EquatorialToHourAngle, EquatorialPos, HourAnglePos);
}

void TAstronomy::SetUniversalTime(core::TDateTime t) {
  UT = t;
  int carry;
  const long double l = WrapHours(24.0L * t + DSTHours + TimeZone, carry);
  LocalTime = static_cast<double>(l / 24.0L);
  SetLocalCivilTime(carry + LocalTime);
}

void TAstronomy::SetGreenwichSiderealTime(core::TDateTime t) {
  GST = t;
  int carry;
  SetLocalSiderealTime(static_cast<double>(WrapHours(24.0L * t + Location.LonDegrees / 15.0L, carry) / 24.0L));
}

void TAstronomy::SetLocalSiderealTime(core::TDateTime t) {
  LST = static_cast<double>(Frac(t));
  LSTToLocal();
  UpdateSiderealAngle(24.0L * LST);
  RotateCoordinates(Rotation::EquatorialToHourAngle, EquatorialPos, HourAnglePos);
}

void TAstronomy::LSTToLocal() {
  int carry;
  // Sidereal time at local midnight.
  const long double g0L = WrapHours(SiderealTimeAtZeroHours() - kSiderealPerSolar * (DSTHours + TimeZone), carry);
  long double g = WrapHours(24.0L * LST - Location.LonDegrees / 15.0L, carry);
  GST = static_cast<double>(g / 24.0L + carry);
  if (g < g0L) g += 24.0L;
  const long double l = WrapHours(kSolarPerSidereal * (g - g0L), carry);
  LocalTime = static_cast<double>(Frac(l / 24.0L) + carry);
  const long double u = WrapHours(l - DSTHours - TimeZone, carry);
  UT = static_cast<double>(Frac(u / 24.0L) + carry);
}

void TAstronomy::RotateCoordinates(Rotation rotation, const TCoordRec& source, TCoordRec& target) const {
  const int type = static_cast<int>(rotation);
  if (type < 1 || type > 8) return;
  const long double a = DegreesToRadians(source.LonDegrees);
  const long double b = DegreesToRadians(source.LatDegrees);
  const long double v[3] = {std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b)};
  long double R[3][3];
  switch (rotation) {
    case Rotation::HorizonToHourAngle:
    case Rotation::HourAngleToHorizon:
      R[0][0] = -SinLat; R[0][1] = 0.0L; R[0][2] = CosLat;
      R[1][0] = 0.0L;    R[1][1] = -1.0L; R[1][2] = 0.0L;
      R[2][0] = CosLat;  R[2][1] = 0.0L; R[2][2] = SinLat;
      break;
    case Rotation::HourAngleToEquatorial:
    case Rotation::EquatorialToHourAngle:
      R[0][0] = CosLST; R[0][1] = SinLST;  R[0][2] = 0.0L;
      R[1][0] = SinLST; R[1][1] = -CosLST; R[1][2] = 0.0L;
      R[2][0] = 0.0L;   R[2][1] = 0.0L;    R[2][2] = 1.0L;
      break;
    case Rotation::EquatorialToEcliptic:
      R[0][0] = 1.0L; R[0][1] = 0.0L;    R[0][2] = 0.0L;
      R[1][0] = 0.0L; R[1][1] = CosObl;  R[1][2] = SinObl;
      R[2][0] = 0.0L; R[2][1] = -SinObl; R[2][2] = CosObl;
      break;
    case Rotation::EclipticToEquatorial:
      R[0][0] = 1.0L; R[0][1] = 0.0L;   R[0][2] = 0.0L;
      R[1][0] = 0.0L; R[1][1] = CosObl; R[1][2] = -SinObl;
      R[2][0] = 0.0L; R[2][1] = SinObl; R[2][2] = CosObl;
      break;
    case Rotation::EquatorialToGalactic:
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) R[i][j] = kGalactic[i][j];
      break;
    default:  // Rotation::GalacticToEquatorial
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) R[i][j] = kGalactic[j][i];
      break;
  }
  long double w[3];
  for (int i = 0; i < 3; ++i) w[i] = R[i][0] * v[0] + R[i][1] * v[1] + R[i][2] * v[2];
  if (std::fabs(w[0]) < 1e-20L) w[0] = 1e-20L;
  long double alpha = std::atan(w[1] / w[0]);
  if (w[0] < 0.0L) alpha += kPi;
  target.LonDegrees = RadiansToDegrees(WrapRadians(alpha));
  // Rounding can carry |w3| a hair past 1; the arcsine clamps it.
  target.LatDegrees = RadiansToDegrees(ArcSineRad(w[2]));
}

namespace {

// The next kind on the way from `kind` toward equatorial: horizon - hour angle - equatorial,
// with ecliptic and galactic each attached to equatorial; and the rotation that takes that step.
CoordKind TowardEquatorial(CoordKind kind, Rotation& rotation) {
  switch (kind) {
    case CoordKind::Horizon: rotation = Rotation::HorizonToHourAngle; return CoordKind::HourAngle;
    case CoordKind::HourAngle: rotation = Rotation::HourAngleToEquatorial; return CoordKind::Equatorial;
    case CoordKind::Ecliptic: rotation = Rotation::EclipticToEquatorial; return CoordKind::Equatorial;
    case CoordKind::Galactic: rotation = Rotation::GalacticToEquatorial; return CoordKind::Equatorial;
    default: rotation = Rotation::None; return CoordKind::Equatorial;
  }
}

// The rotation for the step from equatorial (or hour angle) outward to `kind`.
Rotation AwayFromEquatorial(CoordKind kind) {
  switch (kind) {
    case CoordKind::Horizon: return Rotation::HourAngleToHorizon;
    case CoordKind::HourAngle: return Rotation::EquatorialToHourAngle;
    case CoordKind::Ecliptic: return Rotation::EquatorialToEcliptic;
    case CoordKind::Galactic: return Rotation::EquatorialToGalactic;
    default: return Rotation::None;
  }
}

}  // namespace

void TAstronomy::ConvertCoordinates(CoordKind fromKind, CoordKind toKind, const TCoordRec& source,
                                    TCoordRec& target) const {
  if (fromKind == toKind || fromKind == CoordKind::None || toKind == CoordKind::None) {
    target = source;
    return;
  }
  if (fromKind > CoordKind::Galactic || toKind > CoordKind::Galactic) {
    target.Kind = toKind;
    return;
  }
  // The kinds from `toKind` back to equatorial; the path is `fromKind` up to the first of
  // them it meets, then down that list.
  CoordKind down[3];
  int downCount = 0;
  for (CoordKind k = toKind; k != CoordKind::Equatorial;) {
    down[downCount++] = k;
    Rotation rotation;
    k = TowardEquatorial(k, rotation);
  }
  // Where a kind stands in that list: 0 .. downCount - 1, downCount for equatorial itself, -1
  // for a kind off the list.
  auto indexInDown = [&](CoordKind kind) {
    if (kind == CoordKind::Equatorial) return downCount;
    for (int i = 0; i < downCount; ++i)
      if (down[i] == kind) return i;
    return -1;
  };
  TCoordRec current = source;
  CoordKind k = fromKind;
  int index;
  while ((index = indexInDown(k)) < 0) {
    Rotation rotation;
    const CoordKind next = TowardEquatorial(k, rotation);
    TCoordRec step;
    RotateCoordinates(rotation, current, step);
    current = step;
    k = next;
  }
  for (int i = index - 1; i >= 0; --i) {
    TCoordRec step;
    RotateCoordinates(AwayFromEquatorial(down[i]), current, step);
    current = step;
  }
  target.LonDegrees = current.LonDegrees;
  target.LatDegrees = current.LatDegrees;
  target.Kind = toKind;
}

SolverResult<TKeplerAnomalies> TAstronomy::SolveKepler(long double e, long double M) {
  // Only an ellipse has an eccentric anomaly (and e = 1 divides by zero below).
  if (!(e >= 0.0L && e < 1.0L) || !std::isfinite(M)) return Failed<TKeplerAnomalies>(SolverStatus::InvalidInput);
  const long double m = NormalizeRadians(M);
  long double E = m;
  bool converged = false;
  for (int i = 0; i < kKeplerIterationCap && !converged; ++i) {
    const long double d = E - e * std::sin(E) - m;
    converged = std::fabs(d) < 0.000001L;
    if (!converged) E -= d / (1.0L - e * std::cos(E));
  }
  const TKeplerAnomalies anomalies{E, 2.0L * std::atan(std::sqrt((1.0L + e) / (1.0L - e)) * std::tan(E / 2.0L))};
  return {converged ? SolverStatus::Success : SolverStatus::NoConvergence, anomalies};
}

long double TAstronomy::DynamicalCenturies() const {
  const UniversalTime universal(GetDate() + UT);
  return (UniversalToDynamical(universal).Days() - Epoch) / 36525.0L;
}

void TAstronomy::SunPosition(TSunPositionRec& sun) const {
  const long double T = DynamicalCenturies();
  const long double T2 = T * T;
  const long double L = 279.69668L + 0.0003025L * T2 + 360.0L * Frac(100.0021359L * T);
  const long double M = 358.47583L - (0.00015L + 0.0000033L * T) * T2 + 360.0L * Frac(99.99736042L * T);
  const long double e = 0.01675104L - 0.0000418L * T - 0.000000126L * T2;
  // The Earth's orbit (e about 0.0167) always converges within a few steps.
  const TKeplerAnomalies kepler = SolveKepler(e, DegreesToRadians(M)).Value;
  const long double E = kepler.EccentricRadians;
  const long double nu = kepler.TrueRadians;
  // Perturbations by Venus (A, B), Jupiter (C), the Moon (D) and a long-period term (E1, H).
  const long double A = 153.23L + 360.0L * Frac(62.55209472L * T);
  const long double B = 216.57L + 360.0L * Frac(125.1041894L * T);
  const long double C = 312.69L + 360.0L * Frac(91.56766028L * T);
  const long double D = 350.74L - 0.00144L * T2 + 360.0L * Frac(1236.853095L * T);
  const long double E1 = 231.19L + 20.2L * T;
  const long double H = 353.4L + 360.0L * Frac(183.1353208L * T);
  const long double D1 = 0.00134L * CosDegrees(A) + 0.00154L * CosDegrees(B) + 0.002L * CosDegrees(C) +
                         0.00179L * SinDegrees(D) + 0.00178L * SinDegrees(E1);
  const long double lambda = WrapRadians(DegreesToRadians(D1 + L - M) + nu);
  const long double R = 1.0000002L * (1.0L - e * std::cos(E)) + 0.00000543L * SinDegrees(A) +
                        0.00001575L * SinDegrees(B) + 0.00001672L * SinDegrees(C) +
                        0.00003076L * CosDegrees(D) + 0.00000927L * SinDegrees(H);
  sun.TrueLongitudeDegrees = RadiansToDegrees(lambda);
  sun.RadiusVectorAU = R;
  sun.MeanAnomalyRadians = DegreesToRadians(M);
  sun.ApparentLongitudeDegrees = sun.TrueLongitudeDegrees + NutLongitude - 0.00569L;

  auto place = [this](long double longitude, THourCoordRec& equatorial, THourCoordRec& hourAngle,
                      TCoordRec& horizon) {
    TCoordRec ecliptic;
    MakeCoordPair(ecliptic, longitude, 0.0L);
    TCoordRec inDegrees;
    TCoordRec hourAngleInDegrees;
    RotateCoordinates(Rotation::EclipticToEquatorial, ecliptic, inDegrees);
    RotateCoordinates(Rotation::EquatorialToHourAngle, inDegrees, hourAngleInDegrees);
    RotateCoordinates(Rotation::HourAngleToHorizon, hourAngleInDegrees, horizon);
    equatorial = InHours(inDegrees);
    hourAngle = InHours(hourAngleInDegrees);
  };
  place(sun.TrueLongitudeDegrees, sun.Equatorial, sun.HourAngle, sun.Horizon);
  place(sun.ApparentLongitudeDegrees, sun.AppEquatorial, sun.AppHourAngle, sun.AppHorizon);
}

TRiseSetRec TAstronomy::RiseSet(const TCoordRec& position, int kind, long double x) const {
  TRiseSetRec r;
  // Kinds outside the table get no corrections.
  const TRiseSetCorrection correction =
      (kind >= 0 && kind < static_cast<int>(RiseSetCorrections.size())) ? RiseSetCorrections[kind]
                                                                          : TRiseSetCorrection{0.0L, 0.0L};
  if (CosLat == 0.0L) {
    r.Status = RiseSetStatus::NoLatitude;
    return r;
  }
  const long double sinX = SinDegrees(x);
  const long double cosX = CosDegrees(x);
  const long double sinDec = SinDegrees(position.LatDegrees);
  // A pole's cosine can come out a hair below zero, which would turn "never sets" into "never rises".
  const long double cosDec = std::fabs(CosDegrees(position.LatDegrees));
  const long double cosH0 = -(sinX + SinLat * sinDec) / (CosLat * cosDec);
  if (cosH0 < -1.0L) {
    r.Status = RiseSetStatus::NeverSets;
    return r;
  }
  // Above 1, and also no number at all (a position that is not one): it never rises.
  if (!(cosH0 <= 1.0L)) {
    r.Status = RiseSetStatus::NeverRises;
    return r;
  }
  long double cosA = (sinDec + SinLat * sinX) / (CosLat * cosX);
  if (cosA > 1.0L) cosA = 1.0L;  // rounding only: the hour angle already exists
  if (cosA < -1.0L) cosA = -1.0L;
  const long double rise = std::acos(cosA);
  const long double H0 = std::acos(cosH0);
  const long double h = RadiansToDegrees(H0 + correction.HourAngleRadians) / 15.0L;
  const long double a =
      RadiansToDegrees(DegreesToRadians(position.LonDegrees) + correction.RightAscensionRadians) / 15.0L;
  int carry;
  r.RiseLSTHours = WrapHours(a + 24.0L - h, carry);
  r.SetLSTHours = WrapHours(a + h, carry);
  r.TransitLSTHours = WrapHours(a, carry);
  r.RiseAzimuthDegrees = RadiansToDegrees(WrapRadians(rise));
  r.SetAzimuthDegrees = RadiansToDegrees(WrapRadians(kTwoPi - rise));
  return r;
}

void ConvertTimeKind(const TAstronomy& source, TimeKind fromKind, TimeKind toKind, core::TDateTime x, bool withDate,
                     std::string& text, double& value) {
  // A copy holds everything SetObserver would copy, and the source's nutation besides, which
  // no time conversion reads.
  TAstronomy temporary = source;
  if (withDate) temporary.SetDate(std::trunc(x));
  const double fraction = static_cast<double>(Frac(x));
  switch (fromKind) {
    case TimeKind::Local: temporary.SetLocalCivilTime(fraction); break;
    case TimeKind::Universal: temporary.SetUniversalTime(fraction); break;
    case TimeKind::GreenwichSidereal: temporary.SetGreenwichSiderealTime(fraction); break;
    case TimeKind::LocalSidereal: temporary.SetLocalSiderealTime(fraction); break;
    default: break;
  }
  double v = 0.0;  // a to-kind outside the four has no time of its own
  switch (toKind) {
    case TimeKind::Local: v = temporary.LocalTime; break;
    case TimeKind::Universal: v = temporary.UT; break;
    case TimeKind::GreenwichSidereal: v = temporary.GST; break;
    case TimeKind::LocalSidereal: v = temporary.LST; break;
    default: break;
  }
  if (withDate) {
    value = v + temporary.GetDate();
    text = DateTimeText(value);
  } else {
    value = v;
    // The time of day that v with its day carry falls on: the platform would read a negative
    // value's fraction as a time after midnight (-0.02 as 00:28 instead of 23:31).
    text = TimeText(v - std::floor(v));
  }
}

}  // namespace astronomy
