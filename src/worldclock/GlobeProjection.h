#pragma once
// The projections of our map widget, as plain maths: the globe (orthographic, seen from far
// away) and the flat map (Mercator). Latitudes are positive to the north and longitudes
// positive to the EAST here, as the map counts them; the program's own longitudes are west
// positive and are negated before they reach the map.
//
// Pixels are the widget's: x to the right, y downwards, (0, 0) the top-left corner, the
// projection's centre in the middle of the widget.
#include <QString>
#include <numbers>
#include <optional>

namespace worldclock {

// Degrees to radians.
inline constexpr double kDegree = std::numbers::pi / 180.0;

enum class TProjectionClass { Spherical, Mercator };

// The class names the program uses for the two projections ("TSphericalPrj", "TMercatorPrj").
QString ProjectionClassName(TProjectionClass projection);
std::optional<TProjectionClass> ProjectionClassFromName(const QString& name);

// The globe's radius in pixels is ScaleFactor times this, so that the scale factor 2.9e-07
// spreads 360 degrees of longitude over the 567 pixels of the large map.
inline constexpr double kEarthRadiusUnits = 3.11e8;
// The map keeps the globe's radius between these (so that zooming can neither lose the map
// nor overflow the drawing).
inline constexpr double kMinRadiusPixels = 40;
inline constexpr double kMaxRadiusPixels = 65536;
// The flat map ends at these latitudes (Mercator grows without bound towards the poles).
inline constexpr double kMercatorLimitDegrees = 85;

struct TGeoPoint {
  double Latitude = 0;   // degrees, north positive
  double Longitude = 0;  // degrees, EAST positive
};

struct TPixelPoint {
  double X = 0;
  double Y = 0;
  // The globe: cos of the angle from the centre of the view; the point is on the near side
  // (shown) when it is 0 or more. Always 1 on the flat map.
  double Depth = 1;
  bool Visible() const { return Depth >= 0; }
};

struct TGlobeProjection {
  TProjectionClass Class = TProjectionClass::Mercator;
  double CenterLatitude = 0;   // degrees
  double CenterLongitude = 0;  // degrees, east positive
  double ScaleFactor = 2.9e-07;
  double Altitude = 0;         // 0: the whole globe or world fits the view (see FitScaleFactor)
  double YRotation = 0;        // degrees about the polar axis, added to the centre longitude
  int Width = 0;               // the view's size in pixels
  int Height = 0;

  double RadiusPixels() const { return ScaleFactor * kEarthRadiusUnits; }
};

// The scale factor brought into the radius limits above (a NaN gives the smallest).
double ClampScaleFactor(double scaleFactor);
// The scale factor at which the whole globe (or, flat, 360 degrees of longitude) just fits a
// view of that size, within the limits.
double FitScaleFactor(TProjectionClass projection, int width, int height);

// Longitude brought into [-180, 180).
double WrapLongitude(double degrees);

// A projection ready for many points: the trigonometry of its centre done once.
class TProjector {
 public:
  explicit TProjector(const TGlobeProjection& projection);

  const TGlobeProjection& Projection() const { return p_; }
  double Radius() const { return radius_; }
  double CentreX() const { return cx_; }
  double CentreY() const { return cy_; }
  double CentreLongitude() const { return lon0_; }  // degrees, with the Y rotation

  TPixelPoint GeoToPixel(TGeoPoint point) const;
  // The geographic point under a pixel; nothing off the globe or beyond the flat map's ends.
  std::optional<TGeoPoint> PixelToGeo(double x, double y) const;

  // The globe as a rotation: a unit vector (x east, y north, z towards the viewer) of the
  // view's own frame for a point given by the sines and cosines of its latitude and longitude.
  struct TViewVector {
    double X, Y, Z;
  };
  TViewVector Rotate(double sinLat, double cosLat, double sinLon, double cosLon) const {
    const double cosDl = cosLon * cosLon0_ + sinLon * sinLon0_;  // cos(lon - lon0)
    const double sinDl = sinLon * cosLon0_ - cosLon * sinLon0_;  // sin(lon - lon0)
    return {cosLat * sinDl, cosLat0_ * sinLat - sinLat0_ * cosLat * cosDl, sinLat0_ * sinLat + cosLat0_ * cosLat * cosDl};
  }
  // The flat map's y of a latitude before centring: R ln tan(pi/4 + lat/2), latitude clamped.
  double MercatorY(double latitudeDegrees) const;

 private:
  TGlobeProjection p_;
  double radius_, cx_, cy_, lon0_;
  double sinLat0_, cosLat0_, sinLon0_, cosLon0_;
  double mercatorY0_;
};

}  // namespace worldclock
