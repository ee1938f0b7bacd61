// The rules behind the Location tab's map buttons: readout texts, scale factors, the two
// layouts, the task bar, the home-city menu's places, panning, region views and the label.
#include <gtest/gtest.h>

#include <cmath>

#include "LocationFixtures.h"
#include "worldclock/LocationMap.h"

using namespace worldclock;

// Checks the map's rules as plain functions of numbers, sizes and rectangles, without creating a
// window. Tests mostly walk a table of inputs and expected results and print the failing row's
// key. TaskbarFromScreen yields the edge numbers that FullScreenMapLayout takes: 0 bottom, 1 top,
// 2 left, 3 right. The region test chains the pieces together: FrameRegion gives a centre and
// scale, these fill a TGlobeProjection, and a TProjector places the region's corners on the map.
TEST(LocationMap, TheReadoutFollowsThePictureLinearly) {
  struct Case {
    int x, y;
    bool panel13;
    const char* text;
  };
  // The expected texts fit 0.636 degrees a pixel eastwards from 180 W: x = 284 gives 180.62, so
  // 0.62 E. Downwards from 87 N the step is 0.7015 with panel13 true, so y = 125 gives 87 - 87.69
  // = 0.69 S; with it false the step is about 0.4353, for the taller picture.
  const Case cases[] = {
      {0, 0, true, "87.00° N, 180.00° W"},  {283, 0, true, "87.00° N, 0.01° W"},
      {284, 0, true, "87.00° N, 0.62° E"},  {0, 124, true, "0.01° N, 180.00° W"},
      {0, 125, true, "0.69° S, 180.00° W"}, {565, 252, true, "89.78° S, 179.34° E"},
      {0, 200, false, "0.07° S, 180.00° W"}, {100, 405, false, "89.31° S, 116.40° W"},
  };
  for (const Case& c : cases) EXPECT_EQ(CoordinateReadout(c.x, c.y, c.panel13), QString::fromUtf8(c.text)) << c.x << "," << c.y;
}

TEST(LocationMap, TheFlatMapScaleDependsOnTheScreenOnlyFullScreen) {
  struct Case {
    int w, h;
    double full;
  };
  // The rows stand on both sides of the steps: 1023 x 767 keeps the smallest scale and 1024 x 768
  // takes the next. Height alone can bring the largest, since 900 x 1200 has it although it is
  // narrower than 1024.
  const Case cases[] = {{800, 600, 4.1e-07},       {1023, 767, 4.1e-07},      {1024, 768, 5.2e-07},
                        {1280, 800, 5.2e-07},      {1280, 1024, 7.3209637e-07}, {1440, 800, 7.3209637e-07},
                        {1920, 1080, 7.3209637e-07}, {900, 1200, 7.3209637e-07}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(FlatMapScaleFactor(true, QSize(c.w, c.h)), c.full) << c.w << "x" << c.h;
    // In the normal layout the same screens must all give one scale, so the screen size is ignored
    // there.
    EXPECT_DOUBLE_EQ(FlatMapScaleFactor(false, QSize(c.w, c.h)), 2.9e-07);
  }
}

TEST(LocationMap, TheFullScreenLayoutLeavesTheTaskBarFree) {
  const QSize screen(1280, 1024);
  struct Case {
    const char* what;
    TTaskbar bar;
    QRect window;
    int globeHeight;
  };
  // The window is 2 pixels higher than the free space: 1024 - 30 + 2 = 996, or 1026 with no bar to
  // leave free. A top bar moves the window down to 30 - 2 = 28. A hiding bar and one at the side
  // take nothing off the height.
  const Case cases[] = {
      {"bottom", {0, QRect(0, 994, 1280, 30), false}, QRect(0, 0, 1280, 996), 966},
      {"top", {1, QRect(0, 0, 1280, 30), false}, QRect(0, 28, 1280, 996), 966},
      {"bottom, hiding", {0, QRect(0, 994, 1280, 30), true}, QRect(0, 0, 1280, 1026), 1026},
      {"left side", {2, QRect(0, 0, 60, 1024), false}, QRect(0, 0, 1280, 1026), 1026},
      {"none found", {}, QRect(0, 0, 1280, 1026), 1026},
  };
  for (const Case& c : cases) {
    const TMapLayout l = FullScreenMapLayout(screen, c.bar, 84, 91, 0);
    EXPECT_EQ(l.Window, c.window) << c.what;
    // A visible bar shortens the globe by twice its own height: 1026 - 2 x 30 = 966. Its top and
    // width stay the same whatever the bar.
    EXPECT_EQ(l.Globe41, QRect(0, 24, 1266, c.globeHeight)) << c.what;
    // The panel gets what the two bars, 84 and 91 wide, leave of the screen, less 2: 1103 pixels
    // here.
    EXPECT_EQ(l.Panel13Width, 1280 - 84 - 91 - 2) << c.what;
    EXPECT_EQ(l.ToolBar14Left, 1280 - 91 - 12) << c.what;
    EXPECT_EQ(l.UpDown13Left, l.ToolBar14Left + 78) << c.what;
    EXPECT_EQ(l.SliderTop, 1024 - 120) << c.what;
    EXPECT_FALSE(l.Panels22To29Visible) << c.what;
    EXPECT_EQ(l.WorldmapImgHeight, 406) << c.what;
  }
  // Too low for a full-screen map: the normal sizes, centred, a taller map.
  const TMapLayout low = FullScreenMapLayout(QSize(640, 480), {0, QRect(0, 440, 640, 40), false}, 84, 91, 56);
  EXPECT_TRUE(low.Centred);
  // Centring reckons with a height of 480 though the window is 454 high, and adds the last
  // argument, 56, before halving: left 32, top 28. The 40-pixel task bar does not enter into it.
  EXPECT_EQ(low.Window, QRect((640 - 576) / 2, (480 - 480 + 56) / 2, 576, 454));
  EXPECT_EQ(low.Globe41, QRect(0, 24, 567, 408));
  EXPECT_EQ(low.Panel13Width, 373);
  EXPECT_EQ(low.ToolBar14Left, 457);
}

TEST(LocationMap, TheNormalLayoutHasTheTabsSizes) {
  const TMapLayout l = NormalMapLayout(QSize(1280, 1024), true, 0);
  // 352 is (1280 - 576) / 2, and 272 is (1024 - 480) / 2, again from 480 and not from the window's
  // own 454.
  EXPECT_EQ(l.Window, QRect(352, 272, 576, 454));
  EXPECT_EQ(l.Globe41, QRect(0, 88, 567, 253));
  EXPECT_EQ(l.Panel32, QSize(669, 423));
  EXPECT_EQ(l.ToolBar14Left, 457);
  EXPECT_EQ(l.UpDown13Left, 535);
  EXPECT_TRUE(l.Panels22To29Visible);
  // Centring divides towards zero, also on a screen narrower than the window.
  EXPECT_EQ(NormalMapLayout(QSize(575, 400), true, 0).Window.topLeft(), QPoint(0, -40));
}

TEST(LocationMap, TheTaskBarIsTheWidestStripTheDesktopKeeps) {
  const QRect screen(0, 0, 1280, 1024);
  struct Case {
    QRect available;
    bool found;
    int edge;
    QRect bar;
  };
  // The bar is the strip between the screen and its available part, so its size comes from a
  // subtraction: 1024 - 994 = 30 at the bottom. With a bar at each end, 30 at the bottom beats 27
  // at the top.
  const Case cases[] = {
      {QRect(0, 0, 1280, 994), true, 0, QRect(0, 994, 1280, 30)},
      {QRect(0, 30, 1280, 994), true, 1, QRect(0, 0, 1280, 30)},
      {QRect(48, 0, 1232, 1024), true, 2, QRect(0, 0, 48, 1024)},
      {QRect(0, 0, 1232, 1024), true, 3, QRect(1232, 0, 48, 1024)},
      {QRect(0, 27, 1280, 967), true, 0, QRect(0, 994, 1280, 30)},  // a bar at each end: the wider
      {screen, false, 0, QRect()},
  };
  for (const Case& c : cases) {
    const TTaskbarFound t = TaskbarFromScreen(screen, c.available);
    EXPECT_EQ(t.Found, c.found) << c.available.x() << "," << c.available.y();
    // With no bar found, the edge and rectangle have no agreed value, so only Found is checked.
    if (!c.found) continue;
    EXPECT_EQ(t.Taskbar.Edge, c.edge);
    EXPECT_EQ(t.Taskbar.Rect, c.bar);
  }
}

TEST(LocationMap, TheHomeMenuOpensAtItsButtonsPlaces) {
  const int C = 23;
  struct Case {
    THomeMenuButton button;
    bool bigMap, titleHidden;
    QPoint at;
  };
  // Hiding the title moves the menu 2 pixels left in each pair. ToolButton41 still counts the 23
  // in its height then: 92 becomes 69 with the big map, and 155 becomes 133 without. ToolButton38
  // and ToolButton52 drop it: 329 becomes 304 and 143 becomes 118.
  const Case cases[] = {
      {THomeMenuButton::ToolButton38, false, false, {481, C + 306}}, {THomeMenuButton::ToolButton38, true, true, {479, 304}},
      {THomeMenuButton::ToolButton41, true, false, {7, C + 69}},     {THomeMenuButton::ToolButton41, true, true, {5, C + 46}},
      {THomeMenuButton::ToolButton41, false, false, {7, C + 132}},   {THomeMenuButton::ToolButton41, false, true, {5, C + 110}},
      {THomeMenuButton::ToolButton52, false, false, {293, C + 120}}, {THomeMenuButton::ToolButton52, true, true, {291, 118}},
  };
  for (const Case& c : cases) EXPECT_EQ(HomeMenuPoint(c.button, c.bigMap, c.titleHidden, C), c.at) << int(c.button);
}

// The last check needs a rule of its own: a frame of 300 and a picture of 200 would put the lower
// limit at 100, above the upper limit of 0, so an ordinary clamp has no valid range.
TEST(LocationMap, PanningKeepsThePictureOverItsFrame) {
  // Frame 175 wide, picture 1080 wide: the left stays within [175 - 1080, 0].
  struct Case {
    int position, step, expected;
  };
  const Case cases[] = {
      {0, 30, 0},          // already at the left edge: a drag to the right does not move it
      {-10, 30, 0},        // a step past the edge stops at the edge
      {-200, -50, -250},   // an ordinary step
      {-900, -20, -905},   // never leaves a blank strip on the right
      {-905, -1, -905},
      {-905, 10, -895},    // and can come back at once
  };
  for (const Case& c : cases) EXPECT_EQ(PannedPosition(c.position, c.step, 175, 1080), c.expected) << c.position;
  // A picture smaller than its frame stays at 0.
  EXPECT_EQ(PannedPosition(0, -40, 300, 200), 0);
}

TEST(LocationMap, RegionViewsFrameTheirRegion) {
  const QSize map(567, 253);
  for (int view = 1; view < kRegionViewCount; ++view) {
    // The whole world is not a region to frame, and it would fail here: on the globe its corners
    // cannot all be on the near side.
    if (view == kViewWholeWorld) continue;
    const TRegionView& region = RegionView(view);
    for (TProjectionClass cls : {TProjectionClass::Mercator, TProjectionClass::Spherical}) {
      const TFraming f = FrameRegion(region, cls, map);
      TGlobeProjection p;
      p.Class = cls;
      p.CenterLatitude = f.CenterLatitude;
      p.CenterLongitude = f.CenterLongitude;
      p.ScaleFactor = f.ScaleFactor;
      p.Width = map.width();
      p.Height = map.height();
      const TProjector pr(p);
      // These start far outside the map so that the first corner replaces both.
      double left = 1e9, right = -1e9;
      for (TGeoPoint corner : {TGeoPoint{region.South, region.West}, TGeoPoint{region.North, region.East},
                               TGeoPoint{region.South, region.East}, TGeoPoint{region.North, region.West}}) {
        const TPixelPoint px = pr.GeoToPixel(corner);
        EXPECT_TRUE(px.Visible()) << region.Caption;
        // Half a pixel of slack on each side allows for rounding when the scale is chosen to fit
        // exactly.
        EXPECT_GE(px.X, -0.5) << region.Caption;
        EXPECT_LE(px.X, map.width() + 0.5) << region.Caption;
        EXPECT_GE(px.Y, -0.5) << region.Caption;
        EXPECT_LE(px.Y, map.height() + 0.5) << region.Caption;
        left = std::min(left, px.X);
        right = std::max(right, px.X);
      }
      // Framed, not lost in a corner: it fills a good part of the map one way or the other.
      const TPixelPoint s = pr.GeoToPixel({region.South, (region.West + region.East) / 2});
      const TPixelPoint n = pr.GeoToPixel({region.North, (region.West + region.East) / 2});
      // One direction is enough, since a tall region cannot fill a wide map sideways. The
      // thresholds are about 340 pixels across or 152 down.
      EXPECT_TRUE(right - left > 0.6 * map.width() || s.Y - n.Y > 0.6 * map.height()) << region.Caption;
    }
  }
}

TEST(LocationMap, TheLabelNamesTheCityBesideItsPoint) {
  const TLocationLabel london = PlaceLocationLabel(QStringLiteral("London"), 100, 50);
  EXPECT_EQ(london.Text, QStringLiteral("' London"));
  EXPECT_EQ(london.Width, 55);  // 3 + 4 + 6 x 7, and 6
  // The label starts 2 pixels left of the point and 1 below it, so that its leading mark sits at
  // the city.
  EXPECT_EQ(london.Left, 98);
  EXPECT_EQ(london.Top, 51);
  // Past x = 390 the label goes to the left of the point and its mark to the end.
  const TLocationLabel right = PlaceLocationLabel(QStringLiteral("London"), 336, 50);
  EXPECT_EQ(right.Text, QStringLiteral("London '"));
  // The switch depends on the label's width: 335 + 55 = 390 still fits on the right, 336 + 55 =
  // 391 does not. The flipped label then ends 8 pixels past the point.
  EXPECT_EQ(right.Left, 336 + 8 - 55);
  EXPECT_EQ(PlaceLocationLabel(QStringLiteral("London"), 335, 50).Text, QStringLiteral("' London"));
  struct Width {
    char16_t ch;
    int width;
  };
  // Each width has a sample here. The accented é counts 4, less than the 7 of each letter in
  // London, so names with accents get a narrower label.
  for (const Width w : {Width{u'W', 14}, Width{u'M', 10}, Width{u'm', 9}, Width{u'A', 8}, Width{u'7', 7},
                        Width{u'J', 6}, Width{u't', 5}, Width{u' ', 4}, Width{u'é', 4}, Width{u'i', 3}})
    EXPECT_EQ(LabelCharWidth(QChar(w.ch)), w.width) << char(w.ch);
}

TEST(LocationMap, TheSmallGlobeComesCloserForSmallRegions) {
  // The array is indexed by region number. Indexes 0, 1, 9 and 10 share the closest scale, about
  // six times that of index 4, which shows the most ground.
  const double expected[11] = {4.2438e-06, 4.2438e-06, 1.73286e-06, 7.7889e-07, 7.1199e-07, 1.11248e-06,
                               1.3906e-06, 1.11248e-06, 1.38626e-06, 4.2438e-06, 4.2438e-06};
  for (int region = 0; region < 11; ++region) EXPECT_DOUBLE_EQ(CityGlobeScaleFactor(region), expected[region]) << region;
}
