/*
 * Converts between degrees on the earth and pixels of the view, for the globe and for the flat
 * map. A TProjector works out radius, centre and trigonometry once from a TGlobeProjection;
 * GeoToPixel and PixelToGeo then use these values and undo each other within the visible part of
 * the map. The free functions keep scale and longitude in range, which the projector relies on for
 * a radius that is never zero.
 */
#include "worldclock/GlobeProjection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace worldclock {

namespace {

constexpr char16_t kSphericalName[] = u"TSphericalPrj";
constexpr char16_t kMercatorName[] = u"TMercatorPrj";

double MercatorOf(double latitudeDegrees) {
  // The clamp keeps the logarithm finite: at 85 degrees it is ln tan(87.5 degrees), about 3.13,
  // and at the pole it would have no bound.
  const double lat = std::clamp(latitudeDegrees, -kMercatorLimitDegrees, kMercatorLimitDegrees) * kDegree;
  return std::log(std::tan(std::numbers::pi / 4 + lat / 2));
}

}  // namespace

QString ProjectionClassName(TProjectionClass projection) {
  return QString::fromUtf16(projection == TProjectionClass::Spherical ? kSphericalName : kMercatorName);
}

std::optional<TProjectionClass> ProjectionClassFromName(const QString& name) {
  if (name == QStringView(kSphericalName)) return TProjectionClass::Spherical;
  if (name == QStringView(kMercatorName)) return TProjectionClass::Mercator;
  return std::nullopt;
}

double ClampScaleFactor(double scaleFactor) {
  const double low = kMinRadiusPixels / kEarthRadiusUnits;
  const double high = kMaxRadiusPixels / kEarthRadiusUnits;
  if (!(scaleFactor >= low)) return low;  // also NaN
  return std::min(scaleFactor, high);
}

double FitScaleFactor(TProjectionClass projection, int width, int height) {
  // The globe must fit the smaller side, whereas the flat map looks at the width alone, as its 360
  // degrees span 2 pi radii: 567 pixels give a radius of about 90.2. A view of size 0 ends at the
  // smallest scale.
  const double radius = projection == TProjectionClass::Spherical
                            ? std::min(width, height) / 2.0 - 2  // a little room around the globe
                            : width / (2 * std::numbers::pi);
  return ClampScaleFactor(radius / kEarthRadiusUnits);
}

double WrapLongitude(double degrees) {
  if (degrees >= -180.0 && degrees < 180.0) return degrees;
  // fmod keeps the sign of its first argument, hence the correction below. 190 gives 10 and so
  // -170; -190 gives -10, then 350 and so 170.
  double d = std::fmod(degrees + 180.0, 360.0);
  if (d < 0) d += 360.0;
  return d - 180.0;
}

TProjector::TProjector(const TGlobeProjection& projection) : p_(projection) {
  radius_ = ClampScaleFactor(p_.ScaleFactor) * kEarthRadiusUnits;
  cx_ = p_.Width / 2.0;
  cy_ = p_.Height / 2.0;
  lon0_ = WrapLongitude(p_.CenterLongitude + p_.YRotation);
  const double lat0 = std::clamp(p_.CenterLatitude, -90.0, 90.0);
  sinLat0_ = std::sin(lat0 * kDegree);
  cosLat0_ = std::cos(lat0 * kDegree);
  sinLon0_ = std::sin(lon0_ * kDegree);
  cosLon0_ = std::cos(lon0_ * kDegree);
  mercatorY0_ = radius_ * MercatorOf(lat0);
}

double TProjector::MercatorY(double latitudeDegrees) const { return radius_ * MercatorOf(latitudeDegrees); }

TPixelPoint TProjector::GeoToPixel(TGeoPoint point) const {
  if (p_.Class == TProjectionClass::Mercator) {
    // The difference is wrapped, not the longitude, so a point lands on the side nearer to the
    // centre: with the centre at 170, longitude -170 lies 20 degrees to the right.
    const double x = radius_ * WrapLongitude(point.Longitude - lon0_) * kDegree;
    const double y = MercatorY(point.Latitude) - mercatorY0_;
    return {cx_ + x, cy_ - y, 1};
  }
  const double lat = point.Latitude * kDegree;
  const double lon = point.Longitude * kDegree;
  const TViewVector v = Rotate(std::sin(lat), std::cos(lat), std::sin(lon), std::cos(lon));
  // A point on the far side gets pixel coordinates too; callers have to test Visible before they
  // use them.
  return {cx_ + radius_ * v.X, cy_ - radius_ * v.Y, v.Z};
}

std::optional<TGeoPoint> TProjector::PixelToGeo(double px, double py) const {
  const double x = px - cx_;
  const double y = cy_ - py;
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  if (p_.Class == TProjectionClass::Mercator) {
    const double dl = x / radius_;
    if (std::fabs(dl) > std::numbers::pi) return std::nullopt;
    const double lat = (2 * std::atan(std::exp((y + mercatorY0_) / radius_)) - std::numbers::pi / 2) / kDegree;
    if (std::fabs(lat) > kMercatorLimitDegrees) return std::nullopt;
    return TGeoPoint{lat, WrapLongitude(lon0_ + dl / kDegree)};
  }
  const double rho = std::hypot(x, y);
  if (rho > radius_) return std::nullopt;
  // The exact centre is handled apart, because the formula below divides by rho.
  if (rho == 0) return TGeoPoint{std::asin(sinLat0_) / kDegree, lon0_};
  // The angle between the centre of the view and the point: half a radius out is 30 degrees.
  const double c = std::asin(rho / radius_);
  const double sinC = std::sin(c);
  const double cosC = std::cos(c);
  // Rounding can push the sum slightly beyond 1, where asin would give NaN.
  const double lat = std::asin(std::clamp(cosC * sinLat0_ + y * sinC * cosLat0_ / rho, -1.0, 1.0));
  const double dl = std::atan2(x * sinC, rho * cosC * cosLat0_ - y * sinC * sinLat0_);
  return TGeoPoint{lat / kDegree, WrapLongitude(lon0_ + dl / kDegree)};
}

}  // namespace worldclock
