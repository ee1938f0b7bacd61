/*
 * Works out the numbers behind the world map pages: window and control positions, menu points,
 * label places, and the centre and scale that frame a region. The functions keep no state between
 * calls and touch no widget: sizes come in as arguments and plain values go back.
 * TaskbarFromScreen describes a bar in the form FullScreenMapLayout takes, and that layout borrows
 * from NormalMapLayout on a low screen. The rows of RegionView give FrameRegion the box to fit.
 */
#include "worldclock/LocationMap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace worldclock {

namespace {

// The sign moves into the letter, and zero takes the positive one: -12.5 with "N" and "S" reads
// 12.50° S.
QString DegreesText(double value, const char* positive, const char* negative) {
  return QString::number(std::fabs(value), 'f', 2) + QChar(0xB0) + QLatin1Char(' ') +
         QLatin1String(value >= 0 ? positive : negative);
}

// Degrees in, map height on a globe of radius 1 out. It grows without limit towards the poles, so
// latitudes must stay inside ±90.
double Mercator(double latitude) { return std::log(std::tan(std::numbers::pi / 4 + latitude * kDegree / 2)); }
double InverseMercator(double y) { return (2 * std::atan(std::exp(y)) - std::numbers::pi / 2) / kDegree; }

}  // namespace

// Linear in both directions from 87 N, 180 W at pixel (0, 0). Longitude counts positive to the
// west here, hence "W" as the positive letter: x = 566 gives -179.976, shown as 179.98° E. Nothing
// is clamped, so the pixel must lie on the map.
QString CoordinateReadout(int x, int y, bool panel13Visible) {
  const double latitude = 87 - y * (panel13Visible ? 0.7015 : 0.43534);
  const double longitude = 180 - x * 0.636;
  return DegreesText(latitude, "N", "S") + QStringLiteral(", ") + DegreesText(longitude, "W", "E");
}

// Both sides must be under a limit to get the smaller scale: 1024 x 600 already takes 5.2e-07,
// because its width reaches 1024.
double FlatMapScaleFactor(bool fullScreen, QSize screen) {
  if (!fullScreen) return kWorldScaleFactor;
  if (screen.width() < 1024 && screen.height() < 768) return 4.1e-07;
  if (screen.width() < 1440 && screen.height() < 900) return 5.2e-07;
  return 7.3209637e-07;
}

// Takes the widest strip that the available area leaves free as the bar; on a tie bottom wins,
// then top, then left. QRect::bottom() is the last row inside, so 1920 x 1080 with 1040 rows
// available gives 1079 - 1039 = 40 and a bar starting at row 1040.
TTaskbarFound TaskbarFromScreen(QRect screen, QRect available) {
  if (!screen.isValid() || !available.isValid() || available == screen) return {};
  const int top = available.top() - screen.top();
  const int bottom = screen.bottom() - available.bottom();
  const int left = available.left() - screen.left();
  const int right = screen.right() - available.right();
  TTaskbar bar;
  const int widest = std::max({top, bottom, left, right});
  // The areas can differ without leaving a strip, as when the available one is larger than the
  // screen.
  if (widest <= 0) return {};
  if (widest == bottom) {
    bar.Edge = 0;
    bar.Rect = QRect(screen.left(), available.bottom() + 1, screen.width(), bottom);
  } else if (widest == top) {
    bar.Edge = 1;
    bar.Rect = QRect(screen.left(), screen.top(), screen.width(), top);
  } else if (widest == left) {
    bar.Edge = 2;
    bar.Rect = QRect(screen.left(), screen.top(), left, screen.height());
  } else {
    bar.Edge = 3;
    bar.Rect = QRect(available.right() + 1, screen.top(), right, screen.height());
  }
  return {true, bar};
}

TMapLayout NormalMapLayout(QSize screen, bool centre, int smallScreenOffset) {
  TMapLayout l;
  l.Centred = centre;
  l.Window = QRect(0, 0, kNormalClientWidth, kNormalClientHeight);
  // Without centring the window stays at the origin. The height is centred as 480 plus the offset,
  // not by the client height: 768 rows and offset 0 give a top of 144.
  if (centre)
    l.Window.moveTo((screen.width() - kNormalClientWidth) / 2, (screen.height() - 480 + smallScreenOffset) / 2);
  l.Panel32 = QSize(669, 423);
  l.Globe41 = QRect(0, 88, 567, 253);
  l.WorldmapImgTop = 88;
  l.WorldmapImgHeight = 253;
  l.Panel13Top = 64;
  // The readout and the right tool row leave the page's help button (at 550) its place.
  l.Panel13Width = 373;
  l.Label488Width = 371;
  l.ToolBarsTop = 63;
  l.ToolBar14Left = 457;
  l.UpDown13Top = 64;
  l.UpDown13Left = 535;
  // Right under the favourites' panels (the last row ends at 404), inside the page under two
  // rows of tabs (which ends at 420).
  l.Datetime77Top = 405;
  l.CompassTop = 323;
  l.SliderTop = 328;
  l.Panels22To29Visible = true;
  return l;
}

TMapLayout FullScreenMapLayout(QSize screen, const TTaskbar& taskbar, int toolBar13Width, int toolBar14Width,
                               int smallScreenOffset) {
  // A bar at the left or right edge takes no height, so T is 0 and the window keeps the full
  // width.
  const bool alongTopOrBottom = taskbar.Edge == 0 || taskbar.Edge == 1;
  const int T = alongTopOrBottom ? taskbar.Rect.height() : 0;
  const int topOffset = taskbar.Edge == 1 ? T - 2 : 0;
  const int A = taskbar.AutoHide ? T : 0;

  TMapLayout l;
  // The window reaches two pixels under the bar. With a 40-pixel bar on top of 1080 rows it starts
  // at 38 and is 1042 high, ending exactly at the screen's bottom. An auto-hiding bar gives its
  // height back through A.
  l.Window = QRect(0, topOffset, screen.width(), screen.height() - T + 2 + A);
  const int w = l.Window.width();
  const int h = l.Window.height();
  l.Panel32 = QSize(w, h - T + 2 + A);
  l.Globe41 = QRect(0, 24, w - 14, h - T + A);
  l.Panel13Width = l.Label488Width = w - toolBar13Width - toolBar14Width - 2;
  l.ToolBar14Left = w - toolBar14Width - 12;
  // The same 78-pixel distance as in the normal layout (457 and 535).
  l.UpDown13Left = l.ToolBar14Left + 78;
  l.UpDown13Top = 0;
  l.ToolBarsTop = -1;
  l.WorldmapImgTop = 0;
  l.WorldmapImgHeight = 406;
  l.Panels22To29Visible = false;
  l.Panel13Top = 0;
  // The date line takes the place of the hidden Panel13, right of the tool row.
  l.Datetime77Left = toolBar13Width + 4;
  l.Datetime77Top = 6;
  l.CompassTop = 390;
  if (h < kNormalClientHeight) {
    // Too low for the map over the whole screen: the normal sizes, centred, a taller map.
    const TMapLayout normal = NormalMapLayout(screen, true, smallScreenOffset);
    // The tops and the picture height set above stay as they are; sizes and horizontal positions
    // come from the normal layout.
    l.Window = normal.Window;
    l.Centred = true;
    l.Panel32 = normal.Panel32;
    l.Globe41 = QRect(normal.Globe41.left(), 24, normal.Globe41.width(), 408);
    l.Panel13Width = normal.Panel13Width;
    l.Label488Width = normal.Label488Width;
    l.ToolBar14Left = normal.ToolBar14Left;
    l.UpDown13Left = normal.UpDown13Left;
  }
  // Measured from the screen, not the window, so it holds for both outcomes above.
  l.SliderTop = screen.height() - 120;
  return l;
}

QPoint HomeMenuPoint(THomeMenuButton button, bool bigMapTicked, bool titleBarHidden, int captionHeight) {
  const int C = captionHeight;
  switch (button) {
    case THomeMenuButton::ToolButton38: return titleBarHidden ? QPoint(479, 304) : QPoint(481, C + 306);
    case THomeMenuButton::ToolButton41:
      if (bigMapTicked) return titleBarHidden ? QPoint(5, C + 46) : QPoint(7, C + 69);
      return titleBarHidden ? QPoint(5, C + 110) : QPoint(7, C + 132);
    case THomeMenuButton::ToolButton52: return titleBarHidden ? QPoint(291, 118) : QPoint(293, C + 120);
  }
  return {};
}

// Position is at most 0 and goes down to frame minus picture, so no gap opens at either end: frame
// 567, picture 800, position -200 and step -50 stop at -233. The min keeps the clamp bounds in
// order when the picture is smaller than the frame, which then stays at 0.
int PannedPosition(int position, int step, int frameSize, int pictureSize) {
  const int lowest = std::min(0, frameSize - pictureSize);
  return std::clamp(position + step, lowest, 0);
}

// Rows hold south, north, west and east in degrees, east positive, with west below east. Callers
// pick by index, so the order matters; an index out of range goes to the first or last row. Home1
// and World1 have no box to fit.
const TRegionView& RegionView(int view) {
  static constexpr std::array<TRegionView, kRegionViewCount> kViews = {{
      {"Home1", "Centred On Home", 0, 0, 0, 0},
      {"Europe1", "Europe", 34, 71, -25, 45},
      {"USA1", "USA", 24, 50, -126, -66},
      {"Australasia1", "Australasia", -48, -9, 110, 180},
      {"Asia1", "Asia", 5, 60, 60, 150},
      {"MiddleEast1", "Middle East", 12, 42, 25, 63},
      {"Africa1", "Africa", -36, 38, -19, 52},
      {"SouthAmerica1", "South America", -56, 13, -82, -34},
      {"AtlanticOcean1", "Atlantic Ocean", -60, 66, -80, 20},
      {"IndianOcean1", "Indian Ocean", -50, 26, 30, 120},
      {"World1", "Whole World", 0, 0, 0, 0},
      {"CentralEurope1", "Central Europe", 43, 56, 2, 25},
  }};
  return kViews[std::size_t(std::clamp(view, 0, kRegionViewCount - 1))];
}

TFraming FrameRegion(const TRegionView& region, TProjectionClass projection, QSize map) {
  TFraming f;
  f.CenterLongitude = (region.West + region.East) / 2;
  const double width = std::max(1, map.width());
  const double height = std::max(1, map.height());
  double radius;
  if (projection == TProjectionClass::Mercator) {
    // Halfway in projected height, not in degrees: Europe (34 to 71) centres near 56.8 instead of
    // 52.5, leaving equal space above and below.
    f.CenterLatitude = InverseMercator((Mercator(region.South) + Mercator(region.North)) / 2);
    // Pixels per radian, the tighter direction deciding. Europe on a 567 x 253 map allows about
    // 464 across but 219 up, so 219 is used.
    radius = std::min(width / ((region.East - region.West) * kDegree),
                      height / (Mercator(region.North) - Mercator(region.South)));
  } else {
    // The region's rim seen on a unit globe centred on it; the largest reach across and up.
    f.CenterLatitude = (region.South + region.North) / 2;
    TGlobeProjection unit;
    unit.Class = TProjectionClass::Spherical;
    unit.CenterLatitude = f.CenterLatitude;
    unit.CenterLongitude = f.CenterLongitude;
    // The scale does not matter, as the reaches are divided by the projector's radius below.
    unit.ScaleFactor = 0;
    const TProjector projector(unit);
    double reachX = 0, reachY = 0;
    // Corners alone are not enough: Africa's west and east edges reach farthest near the equator,
    // in mid-edge.
    for (int i = 0; i <= 8; ++i) {
      const double t = i / 8.0;
      const double lat = region.South + t * (region.North - region.South);
      const double lon = region.West + t * (region.East - region.West);
      for (const TGeoPoint g : {TGeoPoint{lat, region.West}, TGeoPoint{lat, region.East}, TGeoPoint{region.South, lon},
                                TGeoPoint{region.North, lon}}) {
        const TPixelPoint p = projector.GeoToPixel(g);
        reachX = std::max(reachX, std::fabs(p.X));
        reachY = std::max(reachY, std::fabs(p.Y));
      }
    }
    // (The projector keeps its globe at least kMinRadiusPixels across: reaches in its radii.)
    reachX /= projector.Radius();
    reachY /= projector.Radius();
    // Reaches run from the centre, hence half the map; the floor of 1e-3 avoids dividing by zero.
    radius = std::min(width / 2 / std::max(reachX, 1e-3), height / 2 / std::max(reachY, 1e-3));
  }
  // Leaves a five percent margin, then turns the radius in pixels into a scale factor within the
  // map's limits.
  f.ScaleFactor = ClampScaleFactor(0.95 * radius / kEarthRadiusUnits);
  return f;
}

// A larger factor means a larger globe: the default shows a city about six times larger than
// region 4 does.
double CityGlobeScaleFactor(int region) {
  switch (region) {
    case 2: return 1.73286e-06;
    case 3: return 7.7889e-07;
    case 4: return 7.1199e-07;
    case 5:
    case 7: return 1.11248e-06;
    case 6: return 1.3906e-06;
    case 8: return 1.38626e-06;
    default: return 4.2438e-06;  // the UK, Europe, the user's own and the favourites
  }
}

// A fixed table, so label widths do not depend on the font in use. Space, other unlisted
// characters and everything outside ASCII count as 4.
int LabelCharWidth(QChar ch) {
  static constexpr struct {
    int width;
    const char* characters;
  } kWidths[] = {{3, "':Iil"},
                 {5, "()*fjt"},
                 {6, "Jkqr"},
                 {7, "+0123456789EFHKLPTXYZabcdeghnopsuvxyz"},
                 {8, "ABCDGNRSUV"},
                 {9, "OQmw"},
                 {10, "M"},
                 {14, "W"}};
  if (ch.unicode() < 128 && ch.unicode() > 0)
    for (const auto& w : kWidths)
      for (const char* c = w.characters; *c; ++c)
        if (ch == QLatin1Char(*c)) return w.width;
  return 4;
}

// The apostrophe marks the place. "Rome" measures 6 + 7 + 31 = 44: at x = 100 the label starts at
// 98, but at x = 350 it would pass 390, so it flips to start at 314 with the apostrophe last. Both
// texts have the same characters, so the width still holds.
TLocationLabel PlaceLocationLabel(const QString& city, int x, int y) {
  TLocationLabel label;
  label.Text = QStringLiteral("' ") + city;
  label.Width = 6;
  for (QChar ch : label.Text) label.Width += LabelCharWidth(ch);
  label.Top = y + 1;
  label.Left = x - 2;
  if (label.Width + x > 390) {
    label.Left = x + 8 - label.Width;
    label.Text = city + QStringLiteral(" '");
  }
  return label;
}

}  // namespace worldclock
