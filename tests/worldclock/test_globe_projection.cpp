// The map's projections: round trips, the far side, the flat map's ends, the scale and its limits.
#include <gtest/gtest.h>

#include <cmath>

#include "worldclock/GlobeProjection.h"

using namespace worldclock;

namespace {

TGlobeProjection View(TProjectionClass cls, double lat, double lon, double scale, int w = 567, int h = 253) {
  TGlobeProjection p;
  p.Class = cls;
  p.CenterLatitude = lat;
  p.CenterLongitude = lon;
  p.ScaleFactor = scale;
  p.Width = w;
  p.Height = h;
  return p;
}

double LongitudeGap(double a, double b) { return std::fabs(WrapLongitude(a - b)); }

}  // namespace

TEST(GlobeProjection, PixelsAndPlacesRoundTripWithinAHundredthOfADegree) {
  struct Case {
    TProjectionClass cls;
    double lat, lon, scale;
  };
  const Case views[] = {
      {TProjectionClass::Spherical, 0, 0, 4e-07},       {TProjectionClass::Spherical, 51.5, -0.1, 4.2438e-06},
      {TProjectionClass::Spherical, -33.9, 151.2, 7e-07}, {TProjectionClass::Spherical, 89, 170, 4e-07},
      {TProjectionClass::Spherical, -90, 0, 4e-07},     {TProjectionClass::Mercator, 16, 0, 2.9e-07},
      {TProjectionClass::Mercator, -40, 175, 1e-06},    {TProjectionClass::Mercator, 80, -120, 5e-07},
  };
  for (const Case& v : views) {
    TGlobeProjection p = View(v.cls, v.lat, v.lon, v.scale);
    p.YRotation = 7.5;  // the spin moves the centre; both directions must agree
    const TProjector pr(p);
    int checked = 0;
    for (double lat = -84; lat <= 84; lat += 6) {
      for (double lon = -179; lon <= 180; lon += 7) {
        const TPixelPoint px = pr.GeoToPixel({lat, lon});
        // Points near the rim of the globe are too foreshortened to read back finely.
        if (px.Depth < 0.05) continue;
        const auto back = pr.PixelToGeo(px.X, px.Y);
        ASSERT_TRUE(back.has_value()) << lat << " " << lon;
        EXPECT_NEAR(back->Latitude, lat, 0.01) << v.lat << "," << v.lon;
        EXPECT_LT(LongitudeGap(back->Longitude, lon), 0.01) << lat << " " << lon << " view " << v.lat << "," << v.lon;
        ++checked;
      }
    }
    EXPECT_GT(checked, 100);
  }
}

TEST(GlobeProjection, TheFarSideIsHiddenAndOffTheGlobeIsNowhere) {
  const TProjector pr(View(TProjectionClass::Spherical, 30, 40, 3e-07));
  EXPECT_FALSE(pr.GeoToPixel({-30, -140}).Visible());  // the antipode
  EXPECT_TRUE(pr.GeoToPixel({30, 40}).Visible());
  EXPECT_NEAR(pr.GeoToPixel({30, 40}).X, 283.5, 1e-9);
  // 90 degrees away lies on the rim (depth 0, still shown); just beyond, hidden.
  EXPECT_NEAR(pr.GeoToPixel({-60, 40}).Depth, 0, 1e-12);
  EXPECT_FALSE(pr.GeoToPixel({-60.5, 40}).Visible());
  const double r = pr.Radius();
  EXPECT_FALSE(pr.PixelToGeo(pr.CentreX() + r + 1, pr.CentreY()).has_value());
  EXPECT_TRUE(pr.PixelToGeo(pr.CentreX() + r - 1, pr.CentreY()).has_value());
}

TEST(GlobeProjection, TheFlatMapEndsAt85Degrees) {
  const TProjector pr(View(TProjectionClass::Mercator, 16, 0, 2.9e-07));
  // Beyond the ends a place is drawn on the end, and no pixel beyond it reads back.
  EXPECT_DOUBLE_EQ(pr.GeoToPixel({89, 10}).Y, pr.GeoToPixel({85, 10}).Y);
  EXPECT_DOUBLE_EQ(pr.GeoToPixel({-90, 10}).Y, pr.GeoToPixel({-85, 10}).Y);
  const double top = pr.GeoToPixel({85, 0}).Y;
  EXPECT_FALSE(pr.PixelToGeo(pr.CentreX(), top - 1).has_value());
  const auto nearTop = pr.PixelToGeo(pr.CentreX(), top + 0.001);
  ASSERT_TRUE(nearTop.has_value());
  EXPECT_NEAR(nearTop->Latitude, 85, 0.01);
  // y = R ln tan(pi/4 + lat/2) about the centre latitude.
  const double R = 2.9e-07 * kEarthRadiusUnits;
  const auto merc = [](double lat) { return std::log(std::tan(M_PI / 4 + lat * M_PI / 360)); };
  EXPECT_NEAR(pr.CentreY() - pr.GeoToPixel({60, 0}).Y, R * (merc(60) - merc(16)), 1e-9);
}

TEST(GlobeProjection, TheWorldViewSpans567Pixels) {
  const TProjector pr(View(TProjectionClass::Mercator, 16, 0, 2.9e-07));
  const double west = pr.GeoToPixel({0, -180}).X;
  const double east = pr.GeoToPixel({0, 179.999999}).X;
  EXPECT_NEAR(east - west, 567, 1);
  EXPECT_NEAR(pr.GeoToPixel({0, 0}).X, 283.5, 1e-9);
}

TEST(GlobeProjection, TheRadiusStaysWithinItsLimits) {
  struct Case {
    double scale, radius;
  };
  const Case cases[] = {{2.9e-07, 2.9e-07 * kEarthRadiusUnits},
                        {1e-09, kMinRadiusPixels},
                        {1, kMaxRadiusPixels},
                        {-3, kMinRadiusPixels},
                        {std::nan(""), kMinRadiusPixels},
                        {INFINITY, kMaxRadiusPixels}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ClampScaleFactor(c.scale) * kEarthRadiusUnits, c.radius) << c.scale;
  // Zooming out or in for ever ends at the limits.
  double s = 2.9e-07;
  for (int i = 0; i < 200; ++i) s = ClampScaleFactor(s * 2);
  EXPECT_DOUBLE_EQ(s * kEarthRadiusUnits, kMaxRadiusPixels);
  for (int i = 0; i < 200; ++i) s = ClampScaleFactor(s / 2);
  EXPECT_DOUBLE_EQ(s * kEarthRadiusUnits, kMinRadiusPixels);
}

TEST(GlobeProjection, AltitudeNoughtFitsTheWholeGlobe) {
  EXPECT_NEAR(FitScaleFactor(TProjectionClass::Spherical, 567, 253) * kEarthRadiusUnits, 124.5, 1e-9);
  EXPECT_NEAR(FitScaleFactor(TProjectionClass::Mercator, 567, 253), 567 / (2 * M_PI) / kEarthRadiusUnits, 1e-18);
  // A tiny view still gets the smallest globe, never a negative one.
  EXPECT_DOUBLE_EQ(FitScaleFactor(TProjectionClass::Spherical, 10, 10) * kEarthRadiusUnits, kMinRadiusPixels);
}

TEST(GlobeProjection, ClassNamesAreThoseTheProgramUses) {
  EXPECT_EQ(ProjectionClassFromName(QStringLiteral("TSphericalPrj")), TProjectionClass::Spherical);
  EXPECT_EQ(ProjectionClassFromName(QStringLiteral("TMercatorPrj")), TProjectionClass::Mercator);
  EXPECT_FALSE(ProjectionClassFromName(QStringLiteral("TOrthoPrj")).has_value());
  EXPECT_EQ(ProjectionClassName(TProjectionClass::Mercator), QStringLiteral("TMercatorPrj"));
}
