#pragma once
// The arithmetic of the preview window, free of widgets: the zoom list, the layout of the
// sheets in the scroll box, the click and rectangle zooms, the inch grid and the page texts.
// Sizes are screen pixels unless a name says otherwise; page metrics are printer pixels.
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "printing/PageRecord.h"

namespace printing {

// The zoom list: 0 fit the page height, 1 fit the page width, 2 the current zoom, 3 to 11 25 %
// to 400 %.
inline constexpr int kZoomFitPage = 0;
inline constexpr int kZoomFitWidth = 1;
inline constexpr int kZoomCurrent = 2;
inline constexpr int kZoom400 = 11;
inline constexpr int kZoomEntryCount = 12;
inline constexpr double kMinZoom = 0.15;
inline constexpr double kMaxZoom = 20.0;
// The captions of the zoom list, in entry order.
QStringList ZoomEntryCaptions();
double ClampZoom(double zoom);

struct PreviewLayoutInput {
  QSize client;           // the scroll box's client area
  int zoomEntry = -1;     // the selected entry; -1 when none is selected
  double zoom = 1.0;      // the current zoom factor (1.0: the page at its true size)
  bool twoPages = false;  // the two-page button is down
  int formPixelsPerInch = 96;
  PageMetrics metrics;    // the printer's page
};

struct PreviewLayoutResult {
  int zoomEntry = 0;       // the entry selected afterwards
  bool fitPageDown = false;
  bool fitWidthDown = false;
  bool twoPages = false;   // any entry but "fit the page" leaves the two-page view
  double zoom = 1.0;
  float viewAspect = 1.0f;  // the client's shorter side over its longer one
  QRect pagePanel;          // the first sheet, in the scrolled area
  QRect pagePanel2;         // the second sheet (shown only in the two-page view)
  QSize contain;            // the scrolled area
  QString zoomLabel;        // "75%"
};
PreviewLayoutResult LayoutPreview(const PreviewLayoutInput& input);

// The scroll positions that centre a clicked point after a click zoom: the point (X, Y) of a
// sheet that was oldSize and is now newSize, in a scroll box of boxSize.
QPoint ClickZoomScroll(QPoint clicked, QSize oldSize, QSize newSize, QSize boxSize);

// The rectangle zoom: the rectangle from `start` to `end` (paint-box pixels) becomes the view.
struct RectangleZoomInput {
  QPoint start;
  QPoint end;
  QSize client;
  float viewAspect = 1.0f;
  QPoint containOrigin;  // the scrolled area's position in the scroll box (negative when scrolled)
};
struct RectangleZoomResult {
  double zoom = 1.0;
  double scaleX = 1.0;
  double scaleY = 1.0;
  QPoint scrollTo;
};
// None for a rectangle without width or height: nothing to zoom into.
std::optional<RectangleZoomResult> RectangleZoom(const RectangleZoomInput& input);

// The inch grid of a sheet, in printer pixels: a line at every whole inch inside the sheet,
// none on its edges.
std::vector<QLine> InchGridLines(const PageMetrics& metrics);

// "Page 2 of 5".
QString PageCaption(int current, int count);
// "( 10, 20 )".
QString ScrollPositionText(int horizontal, int vertical);

struct PageButtonStates {
  bool next = false;   // also the last-page button
  bool previous = false;  // also the first-page button
  bool goToPage = false;
};
PageButtonStates PageButtons(int current, int count);

}  // namespace printing
