/*
 * Turns sizes and page metrics into the numbers the preview shows, as free functions that keep no
 * state between calls. LayoutPreview settles the zoom first and then derives the sheet sizes, the
 * scrolled area and the sheet positions from it, so those steps depend on their order.
 * RectangleZoom works from a dragged rectangle and takes a short-over-long client ratio like the
 * one LayoutPreview returns.
 */
#include "printing/PreviewLayout.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/DelphiFormat.h"

namespace printing {

namespace {

// The position in this table is the list entry minus 3, so 1.0 is entry 6. Its length must stay in
// step with kZoom400, which bounds the lookup in LayoutPreview.
constexpr double kEntryZooms[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};  // entries 3 to 11

// Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Rounded(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

QStringList ZoomEntryCaptions() {
  QStringList captions{QStringLiteral("Fit Page"), QStringLiteral("Fit Width"), QStringLiteral("Current")};
  for (double zoom : kEntryZooms) captions.append(QString::number(Rounded(zoom * 100)) + u'%');
  return captions;
}

double ClampZoom(double zoom) { return std::clamp(zoom, kMinZoom, kMaxZoom); }

PreviewLayoutResult LayoutPreview(const PreviewLayoutInput& input) {
  PreviewLayoutResult r;
  const int cw = input.client.width();
  const int ch = input.client.height();
  const int longer = std::max(cw, ch);
  // An empty client would divide by zero, so it counts as square.
  r.viewAspect = longer > 0 ? static_cast<float>(std::min(cw, ch)) / static_cast<float>(longer) : 1.0f;

  r.zoomEntry = input.zoomEntry < 0 ? kZoomFitPage : input.zoomEntry;
  r.fitPageDown = r.zoomEntry == kZoomFitPage;
  r.fitWidthDown = r.zoomEntry == kZoomFitWidth;

  const PageMetrics& m = input.metrics;
  // PageMetrics may hold a resolution of 0; raising it to 1 keeps the division defined.
  const double pageInchesHigh = static_cast<double>(m.PageHeight) / std::max(1, m.PixelsPerInchY);
  const double pageInchesWide = static_cast<double>(m.PageWidth) / std::max(1, m.PixelsPerInchX);
  const double ppi = std::max(1, input.formPixelsPerInch);
  double zoom = 1.0;
  if (r.zoomEntry == kZoomFitPage)
    zoom = (ch - 20) / ppi / pageInchesHigh;
  else if (r.zoomEntry == kZoomFitWidth)
    zoom = (cw - 20) / ppi / pageInchesWide;
  else if (r.zoomEntry == kZoomCurrent)
    zoom = input.zoom;
  else if (r.zoomEntry >= 3 && r.zoomEntry <= kZoom400)
    zoom = kEntryZooms[r.zoomEntry - 3];
  // A client under 20 pixels makes a fitted zoom negative, and the clamp lifts it to kMinZoom. An
  // entry above kZoom400 matches no branch and arrives here as 1.0.
  r.zoom = ClampZoom(zoom);
  r.twoPages = input.twoPages && r.zoomEntry == kZoomFitPage;

  const int height = static_cast<int>(ppi * r.zoom * pageInchesHigh);
  const int width = static_cast<int>(ppi * r.zoom * pageInchesWide);
  // Each sheet brings 20 pixels of margin, so two sheets of 400 need 840.
  int g = width + 20;
  if (r.twoPages) g += width + 20;
  // The area grows with the sheets, but is never smaller than one pixel less than the client in
  // either direction.
  r.contain = QSize(std::max(g, cw - 1), std::max(height + 20, ch - 1));
  const int top = height + 20 < r.contain.height() ? r.contain.height() / 2 - height / 2 : 10;
  // Centres the sheets when there is room to spare, else keeps a 10 pixel margin. A Letter page at
  // 96 ppi and zoom 1.0 is 816 x 1056; in a 1000 x 700 client, g is 836 and the area 999 x 1076,
  // so left is 499 - 408 = 91 and top is 10.
  const int left = g < r.contain.width() ? r.contain.width() / 2 - (g - 20) / 2 : 10;
  r.pagePanel = QRect(left, top, width, height);
  r.pagePanel2 = QRect(left + width + 20, top, width, height);
  r.zoomLabel = core::Format(u"%1.0n", {r.zoom * 100}) + u'%';
  return r;
}

QPoint ClickZoomScroll(QPoint clicked, QSize oldSize, QSize newSize, QSize boxSize) {
  // The ratios in single precision, as the window always worked them out.
  const float rx = oldSize.width() > 0 ? static_cast<float>(clicked.x()) / static_cast<float>(oldSize.width()) : 0.0f;
  const float ry = oldSize.height() > 0 ? static_cast<float>(clicked.y()) / static_cast<float>(oldSize.height()) : 0.0f;
  // A click at x = 200 on a sheet 400 wide that becomes 800 wide lands at 400; in a box 300 wide
  // the position is 400 - 150 = 250. Clicks near the left or top edge can give negative positions.
  return QPoint(static_cast<int>(static_cast<float>(newSize.width()) * rx) - boxSize.width() / 2,
                static_cast<int>(static_cast<float>(newSize.height()) * ry) - boxSize.height() / 2);
}

std::optional<RectangleZoomResult> RectangleZoom(const RectangleZoomInput& input) {
  const int cw = input.client.width();
  const int ch = input.client.height();
  int dx = std::abs(input.end.x() - input.start.x());
  int dy = std::abs(input.end.y() - input.start.y());
  if (dx == 0 || dy == 0 || cw <= 0 || ch <= 0) return std::nullopt;
  // A rectangle larger than the client counts as the client.
  dx = std::min(dx, cw);
  // With both sides now between 1 and the client's size, the inner divisions below give at least 1
  // and can't divide by zero.
  dy = std::min(dy, ch);
  // Integer division widens the side to the client's size over a whole number: 300 in a client of
  // 800 becomes 800 / 2 = 400.
  int rw = cw / (cw / dx);
  int rh = ch / (ch / dy);
  const float aspect = input.viewAspect > 0 ? input.viewAspect : 1.0f;
  // One side is stretched to give the rectangle the client's shape. In an 800 x 600 client with
  // aspect 0.75, a drag of 300 x 100 becomes 400 x 100, then 400 x 300, and both scales come out
  // as 2.
  if (cw > ch) {
    if (rw < rh)
      rw = Rounded(rh / aspect);
    else
      rh = Rounded(aspect * rw);
  } else {
    if (rh < rw)
      rh = Rounded(rw / aspect);
    else
      rw = Rounded(rh * aspect);
  }
  RectangleZoomResult r;
  r.scaleX = rw != 0 ? static_cast<double>(cw) / rw : 1.0;
  r.scaleY = rh != 0 ? static_cast<double>(ch) / rh : 1.0;
  r.zoom = std::min(r.scaleX, r.scaleY);
  if (r.zoom == 0) r.zoom = 1.0;
  const int centreX = Rounded(r.scaleX * (input.containOrigin.x() + input.start.x() + rw / 2));
  const int centreY = Rounded(r.scaleY * (input.containOrigin.y() + input.start.y() + rh / 2));
  r.scrollTo = QPoint(centreX - rw / 2, centreY - rh / 2);
  return r;
}

std::vector<QLine> InchGridLines(const PageMetrics& m) {
  std::vector<QLine> lines;
  // A step of 0 would never reach the page edge, so the loops below would not end.
  if (m.PixelsPerInchX <= 0 || m.PixelsPerInchY <= 0) return lines;
  for (int x = m.PixelsPerInchX; x < m.PageWidth; x += m.PixelsPerInchX) lines.emplace_back(x, 0, x, m.PageHeight);
  for (int y = m.PixelsPerInchY; y < m.PageHeight; y += m.PixelsPerInchY) lines.emplace_back(0, y, m.PageWidth, y);
  return lines;
}

QString PageCaption(int current, int count) { return QStringLiteral("Page %1 of %2").arg(current + 1).arg(count); }

QString ScrollPositionText(int horizontal, int vertical) {
  return QStringLiteral("( %1, %2 )").arg(horizontal).arg(vertical);
}

// The current page is zero-based: on the last of five, current is 4, so next is off while previous
// and goToPage are on. An empty document turns all three off.
PageButtonStates PageButtons(int current, int count) {
  return PageButtonStates{current + 1 < count, current > 0, count > 1};
}

}  // namespace printing
