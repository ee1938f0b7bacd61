/*
 * Shows the layers as a globe or a flat map and handles dragging and clicking. The setters store
 * state and ask for a repaint; the drawing itself happens in Paint. There each layer's TLayerCache
 * supplies points with their trigonometry done, Drawing turns them into pixel polygons for the
 * current projection, and these are gathered into one path per presenter. Caches depend on the
 * layer but not on the projection, so turning or zooming does not rebuild them. Picking goes its
 * own way, through GeoToPixel and the layers' original points.
 */
#include "worldclock/GlobeView.h"
#include "worldclock/WidgetColours.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace worldclock {

namespace {

constexpr double kPi = std::numbers::pi;
// Edges longer than this (in degrees of latitude or longitude) are cut into shorter ones, so
// that the globe bends them and the horizon cuts them where they really cross it.
constexpr double kLongestEdgeDegrees = 2.0;
// Steps along the horizon where a clipped outline follows it.
constexpr double kHorizonStep = 3.0 * kDegree;
constexpr QRgb kSelectionColour = 0xffffff00;

// Has to agree with the formula behind TProjector::MercatorY, since FlatShapes subtracts a value
// of that function from R times this one.
double MercatorUnits(double latitudeDegrees) {
  const double lat = std::clamp(latitudeDegrees, -kMercatorLimitDegrees, kMercatorLimitDegrees) * kDegree;
  return std::log(std::tan(kPi / 4 + lat / 2));
}

}  // namespace

// A layer prepared for drawing: its points with their trigonometry and Mercator y done once,
// long edges cut up, and outlines turned counter-clockwise (land on the left of the way
// round), which the horizon clipping relies on.
class TLayerCache {
 public:
  // merc is for a radius of 1 and is multiplied by the real radius when drawing, which keeps the
  // cache valid at any scale.
  struct Vertex {
    double lat, lon, sinLat, cosLat, sinLon, cosLon, merc;
  };
  // A range of vertices_, held as index and count because the vector may move its contents while
  // it grows. The limits are in degrees.
  struct Item {
    int first = 0, count = 0;
    double minLat = 0, maxLat = 0, minLon = 0, maxLon = 0;
  };

  TLayerCache(const TGlobeLayer& layer) : kind_(layer.Kind) {
    // One item is made per object, in the same order; Paint depends on Items()[i] belonging to
    // Objects[i].
    items_.reserve(layer.Objects.size());
    for (const TGlobeObject& object : layer.Objects) Add(object.Points, layer.Kind != TLayerKind::Point);
  }
  // Lines of the graticule, every `step` degrees.
  explicit TLayerCache(int step) : kind_(TLayerKind::Polyline) {
    // `step` must be at least 1, or the loops would not end. With 15 there are 24 meridians, as
    // 180 would repeat -180, and 11 parallels from -75 to 75, as the poles are mere points.
    std::vector<TGeoPoint> line;
    for (int lon = -180; lon < 180; lon += step) {
      // Two points are enough here: Add cuts the meridian into 90 pieces of 2 degrees, which the
      // globe then bends.
      line.assign({{-90, double(lon)}, {90, double(lon)}});
      Add(line, true);
    }
    for (int lat = -90 + step; lat < 90; lat += step) {
      line.assign({{double(lat), -180}, {double(lat), 180}});
      Add(line, true);
    }
  }

  TLayerKind Kind() const { return kind_; }
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<Item>& Items() const { return items_; }

 private:
  void Push(double lat, double lon) {
    vertices_.push_back({lat, lon, std::sin(lat * kDegree), std::cos(lat * kDegree), std::sin(lon * kDegree),
                         std::cos(lon * kDegree), MercatorUnits(lat)});
  }

  void Add(const std::vector<TGeoPoint>& points, bool cutLongEdges) {
    Item item;
    item.first = int(vertices_.size());
    const bool closed = kind_ == TLayerKind::Polygon;
    const std::size_t n = points.size();
    // Outlines run counter-clockwise (shoelace area over longitude and latitude).
    bool reverse = false;
    if (closed) {
      double area = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const TGeoPoint& a = points[i];
        const TGeoPoint& b = points[(i + 1) % n];
        // Sums up twice the signed area, positive for counter-clockwise. The corners (0, 0), (10,
        // 0) and (10, 10), as longitude and latitude, add up to 100, so that ring keeps its
        // direction.
        area += a.Longitude * b.Latitude - b.Longitude * a.Latitude;
      }
      reverse = area < 0;
    }
    // Reads the points backwards where needed, which spares a reversed copy.
    auto at = [&](std::size_t i) -> const TGeoPoint& { return points[reverse ? n - 1 - i : i]; };
    // A closed outline has one more edge, from its last point back to the first.
    const std::size_t edges = closed ? n : n - 1;
    for (std::size_t i = 0; i < n; ++i) {
      const TGeoPoint& a = at(i);
      Push(a.Latitude, a.Longitude);
      if (!cutLongEdges || i >= edges) continue;
      const TGeoPoint& b = at((i + 1) % n);
      const double span = std::max(std::fabs(b.Latitude - a.Latitude), std::fabs(b.Longitude - a.Longitude));
      // A span of 5 degrees gives 3 pieces and so two points in between. A span of 2 or less, a
      // repeated point included, adds none.
      const int pieces = int(std::ceil(span / kLongestEdgeDegrees));
      for (int k = 1; k < pieces; ++k) {
        const double t = double(k) / pieces;
        Push(a.Latitude + t * (b.Latitude - a.Latitude), a.Longitude + t * (b.Longitude - a.Longitude));
      }
    }
    item.count = int(vertices_.size()) - item.first;
    // The original points suffice for the limits, because the added ones lie between them.
    item.minLat = item.minLon = 1e9;
    item.maxLat = item.maxLon = -1e9;
    for (const TGeoPoint& p : points) {
      item.minLat = std::min(item.minLat, p.Latitude);
      item.maxLat = std::max(item.maxLat, p.Latitude);
      item.minLon = std::min(item.minLon, p.Longitude);
      item.maxLon = std::max(item.maxLon, p.Longitude);
    }
    items_.push_back(item);
  }

  TLayerKind kind_;
  std::vector<Vertex> vertices_;
  std::vector<Item> items_;
};

namespace {

struct ViewPoint {
  double x, y, z;  // unit sphere, view frame: x east, y north, z towards the viewer
};

// Made afresh for each Paint. It keeps a reference to the projector, which must outlive it, and
// reuses points_ and runs_ from item to item to save allocations.
class Drawing {
 public:
  Drawing(const TProjector& projector, QRectF bounds) : pr_(projector), bounds_(bounds) {
    R_ = pr_.Radius();
    cx_ = pr_.CentreX();
    cy_ = pr_.CentreY();
    globe_ = pr_.Projection().Class == TProjectionClass::Spherical;
    lon0_ = pr_.CentreLongitude();
    mercY0_ = pr_.MercatorY(pr_.Projection().CenterLatitude);
  }

  bool Globe() const { return globe_; }

  // The outlines (closed) or lines of one item of a cache, as pixel polygons.
  void Shapes(const TLayerCache& cache, const TLayerCache::Item& item, bool closed, std::vector<QPolygonF>& out) {
    const TLayerCache::Vertex* v = cache.Vertices().data() + item.first;
    if (globe_) GlobeShapes(v, item.count, closed, out);
    else FlatShapes(v, item, out);
  }

  QPointF Pixel(const ViewPoint& p) const { return {cx_ + R_ * p.x, cy_ - R_ * p.y}; }

 private:
  void FlatShapes(const TLayerCache::Vertex* v, const TLayerCache::Item& item, std::vector<QPolygonF>& out) const {
    // Pixel y grows downwards, so the greatest latitude gives the top edge. An item wholly above
    // or below the view is dropped before its copies are considered.
    const double top = cy_ - (R_ * MercatorUnits(item.maxLat) - mercY0_);
    const double bottom = cy_ - (R_ * MercatorUnits(item.minLat) - mercY0_);
    if (bottom < bounds_.top() || top > bounds_.bottom()) return;
    // The world once and its copies either side, where they reach into the view.
    for (int k = -1; k <= 1; ++k) {
      // With the centre at 170, an object at -170 lies 340 degrees to the left for k = 0 but 20
      // degrees to the right for k = 1, which is the copy that shows.
      const double shift = 360.0 * k - lon0_;
      const double left = cx_ + R_ * (item.minLon + shift) * kDegree;
      const double right = cx_ + R_ * (item.maxLon + shift) * kDegree;
      // The second limit is half a world either side of the centre, the area Paint clips to; a
      // copy beyond it would be built for nothing.
      if (right < std::max(bounds_.left(), cx_ - kPi * R_) || left > std::min(bounds_.right(), cx_ + kPi * R_)) continue;
      QPolygonF poly;
      poly.reserve(item.count);
      for (int i = 0; i < item.count; ++i)
        poly.append(QPointF(cx_ + R_ * (v[i].lon + shift) * kDegree, cy_ - (R_ * v[i].merc - mercY0_)));
      out.push_back(std::move(poly));
    }
  }

  ViewPoint Rotate(const TLayerCache::Vertex& v) const {
    const auto r = pr_.Rotate(v.sinLat, v.cosLat, v.sinLon, v.cosLon);
    return {r.X, r.Y, r.Z};
  }

  // Where the edge from a (hidden or shown) to b (the other) meets the horizon, on the rim.
  static ViewPoint Horizon(const ViewPoint& a, const ViewPoint& b) {
    // One end has z below 0 and the other does not, so the divisor cannot be 0. With z of -0.01
    // and 0.03, t is 0.25.
    const double t = a.z / (a.z - b.z);
    double x = a.x + t * (b.x - a.x);
    double y = a.y + t * (b.y - a.y);
    // The straight edge crosses the horizon plane slightly inside the rim. Stretching the point to
    // length 1 puts it on the rim, where the arc points also lie.
    const double len = std::hypot(x, y);
    if (len > 0) {
      x /= len;
      y /= len;
    }
    return {x, y, 0};
  }

  // Outlines wholly behind the globe give nothing and wholly visible ones give one polygon. The
  // rest is cut into visible runs, and for closed outlines the runs are joined again along the
  // rim.
  void GlobeShapes(const TLayerCache::Vertex* v, int n, bool closed, std::vector<QPolygonF>& out) {
    points_.resize(std::size_t(n));
    int firstHidden = -1;
    bool anyShown = false;
    for (int i = 0; i < n; ++i) {
      points_[std::size_t(i)] = Rotate(v[i]);
      if (points_[std::size_t(i)].z < 0) {
        if (firstHidden < 0) firstHidden = i;
      } else {
        anyShown = true;
      }
    }
    if (!anyShown) return;
    if (firstHidden < 0) {
      QPolygonF poly;
      poly.reserve(n);
      for (const ViewPoint& p : points_) poly.append(Pixel(p));
      out.push_back(std::move(poly));
      return;
    }
    // The shown runs, each from where it comes over the horizon to where it goes behind it.
    runs_.clear();
    // Points into runs_, whose elements may move on push_back, so it is fetched again after each
    // one. It is null while the way is hidden.
    Run* run = nullptr;
    // A closed outline is walked from a hidden point back to that same point, so no visible run is
    // split where the walk starts and each has both an entry and an exit.
    const int start = closed ? firstHidden : 0;
    const int steps = closed ? n : n - 1;
    ViewPoint prev = points_[std::size_t(start)];
    // A line that begins in view has no crossing to start from, so its first run opens with its
    // own first point.
    if (!closed && prev.z >= 0) {
      runs_.push_back({});
      run = &runs_.back();
      run->open = true;
      run->pts.append(Pixel(prev));
    }
    for (int s = 1; s <= steps; ++s) {
      const ViewPoint& cur = points_[std::size_t((start + s) % n)];
      if (prev.z < 0 && cur.z >= 0) {
        const ViewPoint h = Horizon(prev, cur);
        runs_.push_back({});
        run = &runs_.back();
        // The angle on the rim, counter-clockwise from the right-hand side with y upwards.
        run->entry = std::atan2(h.y, h.x);
        run->pts.append(Pixel(h));
        run->pts.append(Pixel(cur));
      } else if (prev.z >= 0 && cur.z >= 0) {
        if (run) run->pts.append(Pixel(cur));
      } else if (prev.z >= 0 && cur.z < 0) {
        const ViewPoint h = Horizon(prev, cur);
        if (run) {
          run->exit = std::atan2(h.y, h.x);
          run->pts.append(Pixel(h));
        }
        run = nullptr;
      }
      prev = cur;
    }
    if (!closed) {
      // Lines end at the horizon; following the rim would draw an edge that is not there.
      for (Run& r : runs_) out.push_back(std::move(r.pts));
      return;
    }
    // Rejoin the runs along the horizon: land lies on the left of the way round, so from
    // where a run goes behind the horizon the outline follows the rim counter-clockwise to
    // the nearest place where a run comes back.
    const std::size_t count = runs_.size();
    std::vector<bool> used(count, false);
    for (std::size_t first = 0; first < count; ++first) {
      if (used[first]) continue;
      QPolygonF poly;
      std::size_t k = first;
      // The guard bounds the chain by the number of runs, whatever the angles are.
      for (std::size_t guard = 0; guard <= count; ++guard) {
        used[k] = true;
        poly += runs_[k].pts;
        std::size_t next = k;
        // More than a full turn of about 6.28, so the first candidate is always taken.
        double best = 10;
        for (std::size_t j = 0; j < count; ++j) {
          // Adding two turns makes the difference positive before fmod, giving the
          // counter-clockwise way from exit to entry. An exit at 170 degrees and an entry at -170
          // are 20 degrees apart. A run's own entry takes part, so a single run closes onto
          // itself.
          const double d = std::fmod(runs_[j].entry - runs_[k].exit + 4 * kPi, 2 * kPi);
          if (d < best) {
            best = d;
            next = j;
          }
        }
        // Only points between the two crossings are added, as the runs hold the crossings
        // themselves. For 20 degrees that makes 6 points, about 2.9 degrees apart.
        const int steps2 = int(best / kHorizonStep);
        for (int i = 1; i <= steps2; ++i) {
          const double a = runs_[k].exit + best * i / (steps2 + 1);
          poly.append(QPointF(cx_ + R_ * std::cos(a), cy_ - R_ * std::sin(a)));
        }
        // Back at a run already taken: the ring is complete, and closing the path later draws the
        // last edge.
        if (next == first || used[next]) break;
        k = next;
      }
      out.push_back(std::move(poly));
    }
  }

  // A visible stretch in pixels, with the rim angles in radians where it appears and disappears.
  struct Run {
    QPolygonF pts;
    double entry = 0, exit = 0;
    bool open = false;
  };

  const TProjector& pr_;
  QRectF bounds_;
  double R_, cx_, cy_, lon0_, mercY0_;
  bool globe_;
  std::vector<ViewPoint> points_;
  std::vector<Run> runs_;
};

QPen PenOf(const TPresenter& p) {
  // Qt draws a pen of width 0 as a thin line, so "no outline" has to be asked for explicitly.
  if (p.Width <= 0) return Qt::NoPen;
  QPen pen(OpaqueColour(p.Pen), p.Width);
  if (p.Dotted) pen.setStyle(Qt::DotLine);
  return pen;
}

QPolygonF Star(QPointF c, double size) {
  QPolygonF star;
  // For size 6 the tips lie 4 pixels from the middle and the notches 1.8. The corners alternate
  // every 36 degrees, beginning at -90, which is straight up because y grows downwards.
  const double outer = size / 2.0 + 1;
  const double inner = outer * 0.45;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? inner : outer;
    const double a = -kPi / 2 + i * kPi / 5;
    star.append(QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)));
  }
  return star;
}

void DrawSymbol(QPainter& painter, const TPresenter& p, QPointF c) {
  // At least one pixel here, unlike in PenOf, since a cross consists of nothing but pen strokes.
  painter.setPen(QPen(OpaqueColour(p.Pen), std::max(1, p.Width)));
  painter.setBrush(OpaqueColour(p.Fill));
  const double s = p.Size;
  switch (p.Symbol) {
    case TPointSymbol::Circle: painter.drawEllipse(c, s / 2.0, s / 2.0); break;
    case TPointSymbol::Star: painter.drawPolygon(Star(c, s)); break;
    case TPointSymbol::Cross:
      painter.drawLine(QPointF(c.x() - s / 2, c.y()), QPointF(c.x() + s / 2, c.y()));
      painter.drawLine(QPointF(c.x(), c.y() - s / 2), QPointF(c.x(), c.y() + s / 2));
      break;
  }
}

// Distance from p to the segment ab.
double SegmentDistance(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double len2 = QPointF::dotProduct(ab, ab);
  // A segment of length 0 counts as its first point. Beyond an end the clamp measures to that end:
  // from (13, 4) to the segment (0, 0) to (10, 0) the distance is 5.
  double t = len2 > 0 ? QPointF::dotProduct(p - a, ab) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const QPointF d = p - (a + t * ab);
  return std::hypot(d.x(), d.y());
}

// Counts the edges crossed on the way east from p; an odd number means inside. Latitude and
// longitude are treated as flat coordinates.
bool ContainsPoint(const std::vector<TGeoPoint>& ring, TGeoPoint p) {
  bool inside = false;
  const std::size_t n = ring.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const TGeoPoint& a = ring[i];
    const TGeoPoint& b = ring[j];
    // Being strict on one side only, the test counts a corner shared by two edges correctly, and
    // it skips edges of constant latitude, which would divide by 0 below.
    if ((a.Latitude > p.Latitude) != (b.Latitude > p.Latitude) &&
        p.Longitude < (b.Longitude - a.Longitude) * (p.Latitude - a.Latitude) / (b.Latitude - a.Latitude) + a.Longitude)
      inside = !inside;
  }
  return inside;
}

}  // namespace

GlobeView::GlobeView(QWidget* parent) : QWidget(parent), environment_(DefaultGlobeEnvironment()) {
  // Promises Qt that each paint covers the whole widget; the background fill in Paint keeps that
  // promise.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Move events then arrive only while a button is held, which suits dragging.
  setMouseTracking(false);
}

GlobeView::~GlobeView() = default;

// The projection stays as it was. The selection must go with the layers, because it refers to them
// by index.
void GlobeView::Clear() {
  environmentFile_.clear();
  environment_ = DefaultGlobeEnvironment();
  layers_.clear();
  markPresenter_ = -1;
  mark_.reset();
  selected_ = {};
  update();
}

// The environment is replaced even when reading fails, by the defaults the reader returns then;
// the path is kept in either case.
void GlobeView::SetEnvironmentFile(const QString& path, QString* error) {
  TEnvironmentRead read = ReadGlobeEnvironmentFile(path);
  environmentFile_ = path;
  environment_ = std::move(read.Environment);
  if (error) *error = read.Error;
  update();
}

void GlobeView::SetEnvironment(const TGlobeEnvironment& environment) {
  environment_ = environment;
  update();
}

void GlobeView::AddLayer(std::shared_ptr<const TGlobeLayer> layer) {
  if (!layer) return;
  // The cache starts out empty and is built when the layer is first painted.
  layers_.push_back({std::move(layer), nullptr});
  update();
}

// Built once and not renewed, so a layer must not be altered after it has been added.
const TLayerCache& GlobeView::CacheOf(const TLayerEntry& entry) const {
  if (!entry.cache) entry.cache = std::make_shared<const TLayerCache>(*entry.layer);
  return *entry.cache;
}

// at() throws on a bad index; a negative one becomes a huge unsigned number and throws as well.
const TGlobeLayer& GlobeView::Layer(int index) const { return *layers_.at(std::size_t(index)).layer; }

// Adds nothing to layers_. It sets the presenter for the mark, which shows once SetMark has given
// it a place; a negative number hides it.
void GlobeView::AddPointLayer(int presenter) {
  markPresenter_ = presenter;
  update();
}

void GlobeView::SetMark(std::optional<TGeoPoint> point) {
  mark_ = point;
  update();
}

void GlobeView::SetProjectionClass(TProjectionClass projection) {
  projection_.Class = projection;
  update();
}

void GlobeView::SetCenterLatitude(double degrees) {
  if (std::isfinite(degrees)) projection_.CenterLatitude = std::clamp(degrees, -90.0, 90.0);
  update();
}

void GlobeView::SetCenterLongitude(double degreesEast) {
  if (std::isfinite(degreesEast)) projection_.CenterLongitude = WrapLongitude(degreesEast);
  update();
}

void GlobeView::SetScaleFactor(double scaleFactor) {
  projection_.ScaleFactor = ClampScaleFactor(scaleFactor);
  update();
}

void GlobeView::SetAltitude(double altitude) {
  projection_.Altitude = altitude;
  // An altitude of 0 fits the map to the widget once, with the projection class and size of this
  // moment, so both have to be set before.
  if (altitude == 0) projection_.ScaleFactor = FitScaleFactor(projection_.Class, width(), height());
  update();
}

void GlobeView::SetYRotation(double degrees) {
  // Kept small: the tick lowers it for ever while the globe spins.
  if (std::isfinite(degrees)) projection_.YRotation = std::fmod(degrees, 360.0);
  update();
}

TPixelPoint GlobeView::GeoToPixel(TGeoPoint point) const {
  // The size is taken from the widget itself, so the answer is right even before a resize event
  // has updated projection_.
  TGlobeProjection p = projection_;
  p.Width = width();
  p.Height = height();
  return TProjector(p).GeoToPixel(point);
}

std::optional<TGeoPoint> GlobeView::PixelToGeo(QPointF pixel) const {
  TGlobeProjection p = projection_;
  p.Width = width();
  p.Height = height();
  return TProjector(p).PixelToGeo(pixel.x(), pixel.y());
}

TObjectRef GlobeView::ObjectAt(TGeoPoint point, double tolerancePixels) const {
  const TPixelPoint at = GeoToPixel(point);
  if (!at.Visible()) return {};
  const QPointF here(at.X, at.Y);
  // The nearest drawn place or line of the kind within the tolerance; the topmost layer wins
  // a tie.
  const auto nearest = [&](TLayerKind kind) {
    TObjectRef best;
    // Starting at the tolerance makes one comparison serve both as limit and as search for the
    // nearest. Since it is strict and the upper layers come first, they keep an equal distance.
    double bestDistance = tolerancePixels;
    for (int l = int(layers_.size()) - 1; l >= 0; --l) {
      const TGlobeLayer& layer = *layers_[std::size_t(l)].layer;
      if (layer.Kind != kind) continue;
      for (std::size_t i = 0; i < layer.Objects.size(); ++i) {
        QPointF prev;
        bool prevShown = false;
        for (const TGeoPoint& g : layer.Objects[i].Points) {
          const TPixelPoint px = GeoToPixel(g);
          const QPointF q(px.X, px.Y);
          if (px.Visible()) {
            // A segment is measured only when both of its ends are visible. After a hidden point,
            // and at the start of a line, the distance to the point itself is used.
            const double d = kind == TLayerKind::Point || !prevShown ? std::hypot(q.x() - here.x(), q.y() - here.y())
                                                                     : SegmentDistance(here, prev, q);
            if (d < bestDistance) {
              bestDistance = d;
              best = {l, int(i)};
            }
          }
          prev = q;
          prevShown = px.Visible();
        }
      }
    }
    return best;
  };
  // A place first, then the outline that holds the point, then a line near it.
  if (const TObjectRef place = nearest(TLayerKind::Point); place.Valid()) return place;
  for (int l = int(layers_.size()) - 1; l >= 0; --l) {
    const TGlobeLayer& layer = *layers_[std::size_t(l)].layer;
    if (layer.Kind != TLayerKind::Polygon) continue;
    for (std::size_t i = 0; i < layer.Objects.size(); ++i) {
      const TGlobeObject& o = layer.Objects[i];
      // The extent rules out most objects cheaply before their outline is walked.
      if (point.Latitude < o.MinLatitude || point.Latitude > o.MaxLatitude || point.Longitude < o.MinLongitude ||
          point.Longitude > o.MaxLongitude)
        continue;
      if (ContainsPoint(o.Points, point)) return {l, int(i)};
    }
  }
  return nearest(TLayerKind::Polyline);
}

// Checks the indices against the present layers, so a reference that no longer fits gives null.
// The pointer leads into the layer and is valid only as long as that is.
const TGlobeObject* GlobeView::Object(TObjectRef ref) const {
  if (!ref.Valid() || ref.Layer >= int(layers_.size())) return nullptr;
  const TGlobeLayer& layer = *layers_[std::size_t(ref.Layer)].layer;
  if (ref.Index >= int(layer.Objects.size())) return nullptr;
  return &layer.Objects[std::size_t(ref.Index)];
}

void GlobeView::Select(TObjectRef ref) {
  selected_ = Object(ref) ? ref : TObjectRef{};
  update();
}

const TLayerCache& GlobeView::GraticuleCache() const {
  // SetEnvironment may bring in any step, hence the comparison on each use and the lower limit of
  // 1.
  if (!graticule_ || graticuleStep_ != environment_.GraticuleStep) {
    graticuleStep_ = environment_.GraticuleStep;
    graticule_ = std::make_shared<const TLayerCache>(std::max(1, graticuleStep_));
  }
  return *graticule_;
}

void GlobeView::Paint(QPainter& painter) const {
  TGlobeProjection p = projection_;
  p.Width = width();
  p.Height = height();
  const TProjector projector(p);
  const QRectF bounds(0, 0, p.Width, p.Height);
  Drawing drawing(projector, bounds);
  const double R = projector.Radius();
  const QPointF centre(projector.CentreX(), projector.CentreY());

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(bounds, OpaqueColour(environment_.Background));
  painter.setPen(Qt::NoPen);
  painter.setBrush(OpaqueColour(environment_.Ocean));
  if (drawing.Globe()) {
    painter.drawEllipse(centre, R, R);
  } else {
    const double y0 = projector.MercatorY(p.CenterLatitude);
    const double top = centre.y() - (projector.MercatorY(kMercatorLimitDegrees) - y0);
    const double bottom = centre.y() - (projector.MercatorY(-kMercatorLimitDegrees) - y0);
    const QRectF world(centre.x() - kPi * R, top, 2 * kPi * R, bottom - top);
    painter.drawRect(world);
    // The copies of the world drawn either side would otherwise run over the background beyond 180
    // degrees from the centre.
    painter.setClipRect(world.intersected(bounds));
  }

  std::vector<QPolygonF> shapes;
  // Adds to `path` rather than starting a new one, so many objects can share it. One item may give
  // several pieces.
  auto pathOf = [&](const TLayerCache& cache, const TLayerCache::Item& item, bool closed, QPainterPath& path) {
    shapes.clear();
    drawing.Shapes(cache, item, closed, shapes);
    for (const QPolygonF& s : shapes) {
      if (s.size() < 2) continue;
      path.moveTo(s.first());
      for (qsizetype i = 1; i < s.size(); ++i) path.lineTo(s[i]);
      if (closed) path.closeSubpath();
    }
  };

  // Each layer in its order, one path per presenter; the graticule after the first outlines.
  bool graticuleDrawn = false;
  auto drawGraticule = [&] {
    // Set before the width is tested, so a graticule that is switched off counts as done too.
    graticuleDrawn = true;
    if (environment_.GraticuleWidth <= 0) return;
    const TLayerCache& g = GraticuleCache();
    QPainterPath path;
    for (const TLayerCache::Item& item : g.Items()) pathOf(g, item, false, path);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(OpaqueColour(environment_.Graticule), environment_.GraticuleWidth));
    painter.drawPath(path);
  };
  struct Label {
    QPointF at;
    // Points to the name in the layer, which stays in place throughout this call.
    const QString* text;
    TPresenter presenter;
  };
  std::vector<Label> labels;
  for (std::size_t l = 0; l < layers_.size(); ++l) {
    const TGlobeLayer& layer = *layers_[l].layer;
    const TLayerCache& cache = CacheOf(layers_[l]);
    if (layer.Kind == TLayerKind::Point) {
      if (!graticuleDrawn) drawGraticule();
      for (std::size_t i = 0; i < layer.Objects.size(); ++i) {
        const TGlobeObject& o = layer.Objects[i];
        const TPixelPoint px = projector.GeoToPixel(o.Points.front());
        if (!px.Visible() || !bounds.contains(px.X, px.Y)) continue;
        const TPresenter pr = environment_.PresenterFor(o.Presenter, TPresenterKind::Point);
        DrawSymbol(painter, pr, QPointF(px.X, px.Y));
        if (pr.Label && p.ScaleFactor >= pr.MinScale && !o.Name.isEmpty()) labels.push_back({QPointF(px.X, px.Y), &o.Name, pr});
      }
      continue;
    }
    const bool closed = layer.Kind == TLayerKind::Polygon;
    // Lines and places lie above the graticule. With the layers land, borders and cities it is
    // drawn just before the borders.
    if (!closed && !graticuleDrawn) drawGraticule();
    const TPresenterKind kind = closed ? TPresenterKind::Polygon : TPresenterKind::Polyline;
    // The map goes through the presenters by rising number, so a higher number covers a lower one
    // whatever the order in the file. Outlines in one path are filled by Qt's odd-even rule: one
    // lying inside another with the same presenter leaves a hole.
    std::map<int, QPainterPath> paths;
    for (std::size_t i = 0; i < layer.Objects.size(); ++i) pathOf(cache, cache.Items()[i], closed, paths[layer.Objects[i].Presenter]);
    for (const auto& [presenter, path] : paths) {
      const TPresenter pr = environment_.PresenterFor(presenter, kind);
      painter.setPen(PenOf(pr));
      painter.setBrush(closed ? QBrush(OpaqueColour(pr.Fill)) : QBrush(Qt::NoBrush));
      painter.drawPath(path);
    }
  }
  // Covers a map that has outlines only, or no layers at all.
  if (!graticuleDrawn) drawGraticule();

  // The selected object, then the mark, then the names of places where they do not overlap.
  if (const TGlobeObject* o = Object(selected_)) {
    const TGlobeLayer& layer = *layers_[std::size_t(selected_.Layer)].layer;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(OpaqueColour(kSelectionColour), 2));
    if (layer.Kind == TLayerKind::Point) {
      const TPixelPoint px = projector.GeoToPixel(o->Points.front());
      if (px.Visible()) painter.drawEllipse(QPointF(px.X, px.Y), 6, 6);
    } else {
      // The same cached item is drawn again, so the highlight follows the outline exactly, horizon
      // cuts included.
      const TLayerCache& cache = CacheOf(layers_[std::size_t(selected_.Layer)]);
      QPainterPath path;
      pathOf(cache, cache.Items()[std::size_t(selected_.Index)], layer.Kind == TLayerKind::Polygon, path);
      painter.drawPath(path);
    }
  }
  if (markPresenter_ >= 0 && mark_) {
    const TPixelPoint px = projector.GeoToPixel(*mark_);
    if (px.Visible()) DrawSymbol(painter, environment_.PresenterFor(markPresenter_, TPresenterKind::Point), QPointF(px.X, px.Y));
  }
  // Names are placed first come, first served, by layer and then by object; a later one that would
  // touch an earlier box is left out.
  std::vector<QRectF> taken;
  QFont font = painter.font();
  std::map<int, QFontMetricsF> metricsBySize;
  for (const Label& label : labels) {
    font.setPixelSize(label.presenter.FontSize);
    // The metrics are made from `font` only when a size first occurs, so the pixel size must be
    // set before this line.
    const QFontMetricsF& metrics = metricsBySize.try_emplace(label.presenter.FontSize, font).first->second;
    // The text starts 2 pixels right of the symbol, 5 from its middle at size 6. drawText takes
    // the baseline, so half the ascent is added to centre the name vertically.
    const QPointF at(label.at.x() + label.presenter.Size / 2.0 + 2, label.at.y() + metrics.ascent() / 2 - 1);
    const QRectF box(at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(*label.text), metrics.height());
    if (std::any_of(taken.begin(), taken.end(), [&](const QRectF& r) { return r.intersects(box); })) continue;
    taken.push_back(box);
    painter.setFont(font);
    painter.setPen(OpaqueColour(label.presenter.TextColour));
    painter.drawText(at, *label.text);
  }
  painter.restore();
}

void GlobeView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter);
}

void GlobeView::resizeEvent(QResizeEvent* event) {
  projection_.Width = width();
  projection_.Height = height();
  QWidget::resizeEvent(event);
}

void GlobeView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragFrom_ = event->position();
    dragMoved_ = false;
  }
  QWidget::mousePressEvent(event);
}

void GlobeView::mouseMoveEvent(QMouseEvent* event) {
  if (dragFrom_ && dragMovesCentre_) {
    const QPointF delta = event->position() - *dragFrom_;
    // Less than 3 pixels in total is still a click: (1, 1) is ignored, (2, 1) starts a drag.
    // dragFrom_ is not moved here, so slow movements add up until they count.
    if (!dragMoved_ && delta.manhattanLength() < 3) return;
    if (!dragMoved_) setCursor(Qt::ClosedHandCursor);
    dragMoved_ = true;
    // From here on each event turns the map by its own small step.
    dragFrom_ = event->position();
    const double R = ClampScaleFactor(projection_.ScaleFactor) * kEarthRadiusUnits;
    const double latLimit = projection_.Class == TProjectionClass::Mercator ? kMercatorLimitDegrees : 90.0;
    // Pixels over the radius are radians. At the default scale the radius is about 90 pixels, so
    // 10 pixels are some 6.4 degrees. The centre moves against the pointer, which makes the map
    // follow it.
    SetCenterLongitude(projection_.CenterLongitude - delta.x() / R / kDegree);
    SetCenterLatitude(std::clamp(projection_.CenterLatitude + delta.y() / R / kDegree, -latLimit, latLimit));
  }
  QWidget::mouseMoveEvent(event);
}

void GlobeView::mouseReleaseEvent(QMouseEvent* event) {
  if (dragFrom_ && event->button() == Qt::LeftButton) {
    // If dragging is switched off, dragMoved_ stays false and the release counts as a click
    // however far the pointer went. A release off the map has no place and calls nothing.
    if (!dragMoved_ && OnClicked) {
      if (const std::optional<TGeoPoint> at = PixelToGeo(event->position())) OnClicked(*at);
    }
    dragFrom_.reset();
    dragMoved_ = false;
    unsetCursor();
  }
  QWidget::mouseReleaseEvent(event);
}

}  // namespace worldclock
