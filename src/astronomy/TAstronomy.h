#pragma once
// The observer model of the Planets tab: one object holds an observer's place, time zone and
// daylight-saving hours, a date and a time of day, and keeps local civil time, universal time,
// Greenwich and local sidereal time consistent whichever is set. On top of that: the coordinate
// rotations between the horizon, ecliptic, equatorial, hour-angle and galactic systems, Kepler's
// equation, the Sun, rising and setting of a fixed position, and the planets Mercury to Pluto.
//
// Its series are the low-precision ones of the pocket-calculator literature, reckoned from the
// epoch 1900 January 0.5. The nutation, the obliquity and Delta T are the library's own (see
// SkyPosition.h and DeltaT.h), so this class and the rest of the astronomy code agree.
//
// All angles are degrees unless a name says otherwise; longitudes are east positive.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "astronomy/SolverStatus.h"
#include "core/DateTimeBase.h"

namespace astronomy {

// Coordinate systems.
enum class CoordKind : std::uint8_t {
  None = 0,
  Horizon = 1,     // azimuth from north through east / altitude
  Ecliptic = 2,    // longitude / latitude
  Equatorial = 3,  // right ascension (degrees) / declination
  HourAngle = 4,   // hour angle (degrees) / declination
  Galactic = 5,    // galactic longitude / latitude
};

// One position in one coordinate system, both angles in degrees.
struct TCoordRec {
  long double LonDegrees = 0.0L;  // azimuth, ecliptic longitude, right ascension, hour angle or galactic longitude
  long double LatDegrees = 0.0L;  // altitude, ecliptic latitude, declination or galactic latitude
  CoordKind Kind = CoordKind::None;
};

// An equatorial or hour-angle position with its first angle in hours.
struct THourCoordRec {
  long double LonHours = 0.0L;  // right ascension or hour angle
  long double LatDegrees = 0.0L;  // declination
};

// Sets the two angles and leaves the kind alone.
void MakeCoordPair(TCoordRec& rec, long double lonDegrees, long double latDegrees);
// An equatorial or hour-angle position with its first angle turned into hours.
inline THourCoordRec InHours(const TCoordRec& rec) { return {rec.LonDegrees / 15.0L, rec.LatDegrees}; }

// The rotations between two coordinate systems (RotateCoordinates).
enum class Rotation : std::uint8_t {
  None = 0,                   // leaves the target untouched
  HorizonToHourAngle = 1,     // 1 and 2 are one symmetric matrix, using the latitude
  HourAngleToHorizon = 2,
  HourAngleToEquatorial = 3,  // 3 and 4 are one symmetric matrix, using the local sidereal time
  EquatorialToHourAngle = 4,
  EquatorialToEcliptic = 5,   // using the true obliquity
  EclipticToEquatorial = 6,
  EquatorialToGalactic = 7,
  GalacticToEquatorial = 8,
};

// Time kinds and their names (indexed by the kind's value).
enum class TimeKind : std::uint8_t { Local = 0, Universal = 1, GreenwichSidereal = 2, LocalSidereal = 3 };
inline constexpr std::array<std::string_view, 4> TimeKindNames = {"Local", "UT", "GST", "LST"};
inline constexpr std::array<std::string_view, 4> TimeKindLongNames = {
    "Local Civil Time", "Universal Time", "Greenwich Sidereal Time", "Local Sidereal Time"};

// The Sun at an object's date and time.
struct TSunPositionRec {
  long double TrueLongitudeDegrees = 0.0L;      // geometric ecliptic longitude
  long double ApparentLongitudeDegrees = 0.0L;  // with nutation and aberration
  long double RadiusVectorAU = 0.0L;
  THourCoordRec HourAngle;   // hour angle / declination
  THourCoordRec Equatorial;  // right ascension / declination
  TCoordRec Horizon;         // azimuth / altitude
  THourCoordRec AppHourAngle;  // the same three from the apparent longitude
  THourCoordRec AppEquatorial;
  TCoordRec AppHorizon;
  long double MeanAnomalyRadians = 0.0L;
};

// Per rise-and-set kind (0 to 9, a row of this table): the right-ascension and hour-angle
// corrections that stand for the body's motion between transit and horizon; rows 8 and 9 have
// none.
struct TRiseSetCorrection {
  long double RightAscensionRadians;
  long double HourAngleRadians;
};
inline constexpr std::array<TRiseSetCorrection, 10> RiseSetCorrections = {{
    {0.0095L, 0.0207L}, {0.0077L, 0.0242L}, {0.0117L, 0.025L}, {-0.017L, 0.0285L}, {0.002L, 0.0198L},
    {0.0021L, 0.0195L}, {0.0028L, 0.02L}, {0.0045L, 0.0165L}, {0.0L, 0.0L}, {0.0L, 0.0L},
}};

// How a fixed position rises and sets for the observer; RiseSetStatusText gives the text the
// Planets tab shows for it.
enum class RiseSetStatus : std::uint8_t {
  RisesAndSets,
  NoLatitude,  // the location was never set (the latitude's cosine is zero)
  NeverSets,   // circumpolar
  NeverRises,  // stays below the horizon
};
// "", "No Latitude entered!", "NEVER SETS", "NEVER RISES".
std::string_view RiseSetStatusText(RiseSetStatus status);

// The planets of the observer model.
enum class Planet : std::uint8_t { Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };
inline constexpr int kPlanetCount = 8;

// One planet's elements at an instant.
struct TPlanetRec {
  double Centuries = 0.0;  // Julian centuries since 1900 January 0.5
  std::string Name;
  long double MeanLongitudeDegrees = 0.0L;  // [0, 360]
  long double DailyMotionDegrees = 0.0L;    // per day
  long double PerihelionDegrees = 0.0L;     // longitude of perihelion
  long double Eccentricity = 0.0L;
  long double InclinationDegrees = 0.0L;
  long double NodeDegrees = 0.0L;  // longitude of the ascending node
  long double SemiMajorAxisAU = 0.0L;
  long double AngularDiameterDegrees = 0.0L;  // at 1 astronomical unit
  long double Magnitude = 0.0L;
  long double RiseAzimuthDegrees = 0.0L;  // filled by PlanetPosition
  long double SetAzimuthDegrees = 0.0L;
  long double RiseLSTDays = 0.0L;  // local sidereal times as fractions of a day
  long double TransitLSTDays = 0.0L;
  long double SetLSTDays = 0.0L;
};

// A planet's position.
struct TPlanetLocRec {
  TPlanetRec Planet;
  long double HelioLongitudeDegrees = 0.0L;  // heliocentric ecliptic
  long double HelioLatitudeDegrees = 0.0L;
  long double RadiusVectorAU = 0.0L;  // Sun-planet
  long double TrueDistanceAU = 0.0L;  // Earth-planet without light time
  long double GeoLongitudeDegrees = 0.0L;  // geocentric ecliptic with light time, before nutation and aberration
  long double GeoLatitudeDegrees = 0.0L;
  long double DistanceAU = 0.0L;  // Earth-planet with light time
  THourCoordRec Equatorial;       // apparent right ascension / declination
  // Whether the rise and set fields of Planet hold times: they are all 0 for a planet that
  // does not rise or set on the date, or for an observer without a location.
  RiseSetStatus RiseSetState = RiseSetStatus::RisesAndSets;
};

// Kepler's equation's two anomalies.
struct TKeplerAnomalies {
  long double EccentricRadians = 0.0L;
  long double TrueRadians = 0.0L;
};

// Rising, transit and setting of a fixed position; every number is 0 unless the status is
// RisesAndSets.
struct TRiseSetRec {
  RiseSetStatus Status = RiseSetStatus::RisesAndSets;
  long double RiseAzimuthDegrees = 0.0L;
  long double SetAzimuthDegrees = 0.0L;
  long double RiseLSTHours = 0.0L;  // local sidereal times
  long double TransitLSTHours = 0.0L;
  long double SetLSTHours = 0.0L;
};

// "Now" as a date-time value of the local clock.
using TNowFunction = std::function<core::TDateTime()>;

class TAstronomy {
 public:
  // Today's date (from `now`), time 0:00, zero zone and location.
  explicit TAstronomy(const TNowFunction& now);

  void SetObserver(const TAstronomy& source);
  void SetDate(core::TDateTime date);
  core::TDateTime GetDate() const;
  void SetHeight(long double metres);
  // Does not recompute the times: set a time afterwards.
  void SetLocation(const TCoordRec& location);

  // Each uses only the fraction of a day of its argument and derives the other three times.
  void SetLocalCivilTime(core::TDateTime t);
  void SetUniversalTime(core::TDateTime t);
  void SetGreenwichSiderealTime(core::TDateTime t);
  void SetLocalSiderealTime(core::TDateTime t);

  // CalcNutation also keeps the date's mean obliquity, which CalcObliquity adds the nutation to.
  void CalcNutation();
  void CalcObliquity();

  // One rotation; Rotation::None (or a value outside the enum) leaves the target untouched.
  // The target's kind is not set.
  void RotateCoordinates(Rotation rotation, const TCoordRec& source, TCoordRec& target) const;
  // Between any two coordinate kinds; sets the target's kind to `toKind`.
  void ConvertCoordinates(CoordKind fromKind, CoordKind toKind, const TCoordRec& source, TCoordRec& target) const;
  // Kepler's equation for eccentricity e and mean anomaly M (radians): InvalidInput for an e
  // outside [0, 1) or a value that is not a number, NoConvergence when the iteration does not
  // settle within its cap (the anomalies are then the last step's).
  static SolverResult<TKeplerAnomalies> SolveKepler(long double e, long double M);

  void SunPosition(TSunPositionRec& sun) const;
  // Rising, transit and setting of a fixed position (right ascension and declination in
  // degrees) for a kind 0 to 9 of RiseSetCorrections (any other gets no correction) and a
  // vertical displacement (degrees, positive below the horizon: refraction plus semi-diameter).
  TRiseSetRec RiseSet(const TCoordRec& position, int kind, long double verticalDisplacementDegrees) const;

  // A planet outside the eight is refused with false and nothing filled.
  [[nodiscard]] bool PlanetElements(Planet planet, TPlanetRec& elements) const;
  // Also refreshes the nutation of the object's date. False, with nothing filled, for a planet
  // outside the eight or elements Kepler's equation cannot be solved for.
  [[nodiscard]] bool PlanetPosition(Planet planet, TPlanetLocRec& position);

  // Fields, as the Planets tab reads and writes them.
  long double DaysSinceEpoch = 0.0L;  // days from Epoch to the set date
  int Year = 0;
  double UT = 0.0;  // fractions of a day, with a day carry of -1, 0 or +1 where a conversion crossed midnight
  double LST = 0.0;
  double GST = 0.0;
  double LocalTime = 0.0;
  double TimeZone = 0.0;  // hours ahead of universal time
  int DSTHours = 0;
  TCoordRec Location;  // longitude (east positive) / latitude
  long double Height = 0.0L;  // Earth radii
  TCoordRec HorizonPos;
  TCoordRec GalacticPos;
  TCoordRec EclipticPos;    // derived from EquatorialPos whenever the date is set
  TCoordRec HourAnglePos;   // derived from EquatorialPos whenever a time is set
  TCoordRec EquatorialPos;  // set by the user
  long double Epoch = 0.0L;  // 1900 January 0.5 as a date-time value
  long double SinLat = 0.0L, SinLon = 0.0L, CosLat = 0.0L, CosLon = 0.0L;
  long double SinObl = 0.0L, CosObl = 0.0L;
  long double SinLST = 0.0L, CosLST = 0.0L;
  long double NutLongitude = 0.0L;  // degrees
  long double NutObliquity = 0.0L;
  long double TrueObliquity = 0.0L;

 private:
  // Greenwich sidereal time at 0h universal time of the set date, hours.
  long double SiderealTimeAtZeroHours() const;
  // The other three times from LST.
  void LSTToLocal();
  void UpdateSiderealAngle(long double lstHours);
  // Julian centuries since the epoch at the object's date and universal time, in dynamical time.
  long double DynamicalCenturies() const;

  // The nutation series' results for nutationDate_.
  core::TDateTime nutationDate_ = -1.0e300;
  long double nutationInLongitude_ = 0.0L;
  long double nutationInObliquity_ = 0.0L;
  long double meanObliquity_ = 0.0L;
};

// Converts a time of day (with a date when `withDate` is set) from one time kind to another on a
// copy of `source`; `text` gets the date-and-time or time text of `value`.
void ConvertTimeKind(const TAstronomy& source, TimeKind fromKind, TimeKind toKind, core::TDateTime instant,
                     bool withDate, std::string& text, double& value);

// "%3d° %2.2d´" (UTF-8), with a leading minus for angles between -1 and 0. A value that is not a
// number (or too large to be an angle) gives "N/A".
std::string FormatDegMin(long double degrees);

// Hours brought into [0, 24]: the carry is -1 when hours were added, +1 when taken away, else 0.
long double WrapHours(long double hours, int& dayCarry);

// Into [0, 360] (360 itself stays).
void NormalizeDegrees(long double& degrees);
// x - 2 pi Int(x / 2 pi): keeps the sign of x.
long double NormalizeRadians(long double radians);

}  // namespace astronomy
