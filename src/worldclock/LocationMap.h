#pragma once
// The plain rules behind the Location tab's map buttons: the coordinate readout of the world
// picture, the scale factors and layouts of the large map, the places where the home-city
// menu opens, the panning of the time-zone map, the region views and the city label.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

#include "worldclock/GlobeProjection.h"

namespace worldclock {

// ---- The coordinate readout over the world picture ----

// "lat° N|S, lon° W|E" for the mouse at (x, y) in the picture's pixels: latitude 87 at the top,
// falling 0.7015 degrees a pixel while Panel13 is shown (the picture squeezed to 253 pixels)
// and 0.43534 while it is hidden; longitude 180 (west) at the left, 0.636 degrees a pixel.
QString CoordinateReadout(int x, int y, bool panel13Visible);

// ---- Scale factors of the large map ----

inline constexpr double kWorldScaleFactor = 2.9e-07;  // the normal layout's flat map
inline constexpr double kWorldCentreLatitude = 16;     // the world view's centre
inline constexpr double kMarkViewLatitude = 15.86;     // view 0's centre after a change of layout

// The flat map's scale factor in the normal layout or full screen on a screen of that size.
double FlatMapScaleFactor(bool fullScreen, QSize screen);

// ---- The full-screen and the normal layout ----

// Where the task bar lies (0 bottom, 1 top, 2 left, 3 right), its rectangle and whether it
// hides itself.
struct TTaskbar {
  int Edge = 0;
  QRect Rect;
  bool AutoHide = false;
};

// The task bar as the difference between the screen and its available area (the desktop's
// panels): the widest strip along an edge. Without one, nothing is known (Found false).
struct TTaskbarFound {
  bool Found = false;
  TTaskbar Taskbar;
};
TTaskbarFound TaskbarFromScreen(QRect screen, QRect available);

// Geometry of the controls that the map layouts set. Tops and sizes are in the map panel's
// (Panel32's) pixels; Window is the main window's client rectangle on the screen.
struct TMapLayout {
  QRect Window;
  bool Centred = false;  // the window is centred (Window's position holds the centred place)
  QSize Panel32;
  QRect Globe41;
  int WorldmapImgTop = 0, WorldmapImgHeight = 0;
  int Panel13Top = 0, Panel13Width = 0, Label488Width = 0;
  int ToolBarsTop = 0, ToolBar14Left = 0;
  int UpDown13Top = 0, UpDown13Left = 0;
  int Datetime77Left = 4, Datetime77Top = 0, CompassTop = 0, SliderTop = 0;  // SliderTop: sbtime and sbdate
  bool Panels22To29Visible = true;
};

inline constexpr int kNormalClientWidth = 576;
inline constexpr int kNormalClientHeight = 454;

// The normal layout; `centre` places the window as the Location tab centres it.
TMapLayout NormalMapLayout(QSize screen, bool centre, int smallScreenOffset);
// The map over the whole screen beside the task bar; on a screen too low for it the normal
// sizes, centred, with a taller map.
TMapLayout FullScreenMapLayout(QSize screen, const TTaskbar& taskbar, int toolBar13Width, int toolBar14Width,
                               int smallScreenOffset);

// ---- The home-city menu ----

enum class THomeMenuButton { ToolButton38, ToolButton41, ToolButton52 };
// Where PopupMenu3 opens, relative to the main window's top-left corner.
QPoint HomeMenuPoint(THomeMenuButton button, bool bigMapTicked, bool titleBarHidden, int captionHeight);

// ---- The time-zone map ----

// A position (left or top) of the picture inside its frame moved by `step`, kept so that the
// picture always covers the frame: between frame − picture and 0 (0 when the picture is the
// smaller).
int PannedPosition(int position, int step, int frameSize, int pictureSize);

// ---- Region views of the large map (the numbers of MapRegionView) ----

enum TMapRegionView : int {
  kViewCentredOnMark = 0,
  kViewEurope = 1,
  kViewUSA = 2,
  kViewAustralasia = 3,
  kViewAsia = 4,
  kViewMiddleEast = 5,
  kViewAfrica = 6,
  kViewSouthAmerica = 7,
  kViewAtlanticOcean = 8,
  kViewIndianOcean = 9,
  kViewWholeWorld = 10,
  kViewCentralEurope = 11,
};
inline constexpr int kRegionViewCount = 12;
// PopupMenu3: items 0 to 7 the home cities, 8 a separator, 9 + view the region views.
inline constexpr int kFirstRegionMenuItem = 9;

struct TRegionView {
  const char* MenuItem;  // the menu item's object name
  const char* Caption;
  // The region's extent in degrees (longitudes east positive); view 0 and 10 have none.
  double South, North, West, East;
};
const TRegionView& RegionView(int view);

// Centre and scale factor that frame a region on a map of that class and size.
struct TFraming {
  double CenterLatitude = 0, CenterLongitude = 0, ScaleFactor = 0;
};
TFraming FrameRegion(const TRegionView& region, TProjectionClass projection, QSize map);

// ---- The small globe ----

// Its scale factor for a city of a region (the region list's index) when the whole globe is
// not asked for: closer for small regions.
double CityGlobeScaleFactor(int region);

// ---- The label that names the chosen city on the small globe ----

// Estimated width in pixels of a character of the label (4 for one not in the table).
int LabelCharWidth(QChar ch);

struct TLocationLabel {
  QString Text;
  int Left = 0, Top = 0, Width = 0;
};
// For the city at (x, y) on the map: "' City" to the right of the point, or "City '" to its
// left when it would reach past x = 390.
TLocationLabel PlaceLocationLabel(const QString& city, int x, int y);

}  // namespace worldclock
