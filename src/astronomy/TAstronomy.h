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

#include "core/DateTimeBase.h"

namespace astronomy {

// One position in one coordinate system.
struct TCoordRec {
  long double LonAngle = 0.0L;  // azimuth, ecliptic longitude, right ascension, hour angle or galactic longitude
  long double LatAngle = 0.0L;  // altitude, ecliptic latitude, declination or galactic latitude
  std::uint8_t Kind = 0;        // one of the coordinate kinds below
};

// Sets the two angles and leaves the kind alone.
void MakeCoordPair(TCoordRec& rec, long double lonAngle, long double latAngle);

// Coordinate kinds.
inline constexpr int kCoordNone = 0;
inline constexpr int kCoordHorizon = 1;     // azimuth from north through east / altitude
inline constexpr int kCoordEcliptic = 2;    // longitude / latitude
inline constexpr int kCoordEquatorial = 3;  // right ascension (degrees) / declination
inline constexpr int kCoordHourAngle = 4;   // hour angle (degrees) / declination
inline constexpr int kCoordGalactic = 5;    // galactic longitude / latitude

// Time kinds and their names.
inline constexpr int kTimeLocal = 0;
inline constexpr int kTimeUniversal = 1;
inline constexpr int kTimeGreenwichSidereal = 2;
inline constexpr int kTimeLocalSidereal = 3;
inline constexpr std::array<std::string_view, 4> TimeKindNames = {"Local", "UT", "GST", "LST"};
inline constexpr std::array<std::string_view, 4> TimeKindLongNames = {
    "Local Civil Time", "Universal Time", "Greenwich Sidereal Time", "Local Sidereal Time"};

// The Sun at an object's date and time.
struct TSunPositionRec {
  long double TrueLongitude = 0.0L;      // geometric ecliptic longitude
  long double ApparentLongitude = 0.0L;  // with nutation and aberration
  long double RadiusVector = 0.0L;       // astronomical units
  TCoordRec HourAngle;                   // hour angle in hours / declination
  TCoordRec Equatorial;                  // right ascension in hours / declination
  TCoordRec Horizon;                     // azimuth / altitude, degrees
  TCoordRec AppHourAngle;                // the same three from the apparent longitude
  TCoordRec AppEquatorial;
  TCoordRec AppHorizon;
  long double MeanAnomaly = 0.0L;  // radians
};

// Per rise-and-set kind (0 to 9): the right-ascension and hour-angle corrections, radians,
// that stand for the body's motion between transit and horizon.
struct TRiseSetCorrection {
  long double RightAscension;
  long double HourAngle;
};
inline constexpr std::array<TRiseSetCorrection, 10> RiseSetCorrections = {{
    {0.0095L, 0.0207L}, {0.0077L, 0.0242L}, {0.0117L, 0.025L}, {-0.017L, 0.0285L}, {0.002L, 0.0198L},
    {0.0021L, 0.0195L}, {0.0028L, 0.02L}, {0.0045L, 0.0165L}, {0.0L, 0.0L}, {0.0L, 0.0L},
}};

// One planet's elements at an instant.
struct TPlanetRec {
  double Centuries = 0.0;  // Julian centuries since 1900 January 0.5
  std::string Name;
  long double MeanLongitude = 0.0L;    // [0, 360]
  long double DailyMotion = 0.0L;      // degrees per day
  long double Perihelion = 0.0L;       // longitude of perihelion
  long double Eccentricity = 0.0L;
  long double Inclination = 0.0L;
  long double Node = 0.0L;             // longitude of the ascending node
  long double SemiMajorAxis = 0.0L;    // astronomical units
  long double AngularDiameter = 0.0L;  // degrees at 1 astronomical unit
  long double Magnitude = 0.0L;
  long double RiseAzimuth = 0.0L;  // filled by PlanetPosition
  long double SetAzimuth = 0.0L;
  long double RiseLST = 0.0L;  // local sidereal times as fractions of a day
  long double TransitLST = 0.0L;
  long double SetLST = 0.0L;
};

// A planet's position.
struct TPlanetLocRec {
  TPlanetRec Planet;
  long double HelioLongitude = 0.0L;  // heliocentric ecliptic, degrees
  long double HelioLatitude = 0.0L;
  long double RadiusVector = 0.0L;  // Sun-planet, astronomical units
  long double TrueDistance = 0.0L;  // Earth-planet without light time, astronomical units
  long double GeoLongitude = 0.0L;  // geocentric ecliptic with light time, before nutation and aberration
  long double GeoLatitude = 0.0L;
  long double Distance = 0.0L;  // Earth-planet with light time, astronomical units
  TCoordRec Equatorial;         // apparent right ascension in hours / declination
};

inline constexpr int kPlanetCount = 8;  // Mercury (0) to Pluto (7)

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

  // Rotation types: 1, 2 horizon <-> hour angle; 3 hour angle -> equatorial; 4 equatorial ->
  // hour angle; 5 equatorial -> ecliptic; 6 ecliptic -> equatorial; 7 equatorial -> galactic;
  // 8 galactic -> equatorial. Type 0 (or any other) leaves the target untouched. The target's
  // kind is not set.
  void RotateCoordinates(int rotationType, const TCoordRec& source, TCoordRec& target) const;
  // Between any two coordinate kinds; sets the target's kind to `toKind`.
  void ConvertCoordinates(int fromKind, int toKind, const TCoordRec& source, TCoordRec& target) const;
  // Kepler's equation for eccentricity e (0 <= e < 1) and mean anomaly M, radians.
  static void SolveKepler(long double e, long double M, long double& eccentricAnomaly,
                          long double& trueAnomaly);

  void SunPosition(TSunPositionRec& sun) const;
  // Rising, transit and setting of a fixed position (right ascension and declination in
  // degrees) for a kind 0 to 9 of RiseSetCorrections and a vertical displacement (degrees,
  // positive below the horizon: refraction plus semi-diameter). Azimuths in degrees, local
  // sidereal times in hours. The status is empty, "No Latitude entered!", "NEVER SETS" or
  // "NEVER RISES"; with a status every number is 0.
  void RiseSet(const TCoordRec& position, int kind, long double verticalDisplacement, long double& riseAzimuth,
               long double& setAzimuth, long double& riseLST, long double& transitLST, long double& setLST,
               std::string& status) const;

  // Planets 0 (Mercury) to 7 (Pluto); other indices are refused with false and nothing filled.
  bool PlanetElements(int planet, TPlanetRec& elements) const;
  // Also refreshes the nutation of the object's date.
  bool PlanetPosition(int planet, TPlanetLocRec& position);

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
void ConvertTimeKind(const TAstronomy& source, int fromKind, int toKind, core::TDateTime instant, bool withDate,
                     std::string& text, double& value);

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
