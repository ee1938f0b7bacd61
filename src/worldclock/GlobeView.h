#pragma once
// Our map widget: a globe or a flat map drawn from the map layers with the environment's
// colours, with a selected object and a mark. The maths is in GlobeProjection.h, the data in
// GlobeLayers.h; this class keeps them together, draws them and answers the calls the
// program makes (projection, object look-up and selection, pixel and geographic positions).
#include <QPointF>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "worldclock/GlobeLayers.h"
#include "worldclock/GlobeProjection.h"

class QPainter;

namespace worldclock {

class TLayerCache;

// An object of a map: the index of its layer and of the object in that layer.
struct TObjectRef {
  int Layer = -1;
  int Index = -1;
  bool Valid() const { return Layer >= 0 && Index >= 0; }
  bool operator==(const TObjectRef&) const = default;
};

class GlobeView : public QWidget {
  Q_OBJECT
 public:
  explicit GlobeView(QWidget* parent = nullptr);
  ~GlobeView() override;

  // ---- Environment and layers ----

  // Forgets the environment file (the look goes back to the defaults) and every layer, the
  // selection and the mark.
  void Clear();
  // Reads the environment file and keeps its name; a file that is missing or not good XML
  // gives the default look, and its reason in `error`.
  void SetEnvironmentFile(const QString& path, QString* error = nullptr);
  const QString& EnvironmentFile() const { return environmentFile_; }
  const TGlobeEnvironment& Environment() const { return environment_; }
  // The look alone, without a file (a second map that looks like the first).
  void SetEnvironment(const TGlobeEnvironment& environment);

  // Layers are drawn in the order they were added; a layer may be shared by several maps.
  void AddLayer(std::shared_ptr<const TGlobeLayer> layer);
  int LayerCount() const { return int(layers_.size()); }
  const TGlobeLayer& Layer(int index) const;
  // A point layer of the program's own, drawn with `presenter`, that holds the mark.
  void AddPointLayer(int presenter);
  // The mark: one point of that layer (nothing without the layer).
  void SetMark(std::optional<TGeoPoint> point);
  std::optional<TGeoPoint> Mark() const { return mark_; }

  // ---- Projection ----

  const TGlobeProjection& Projection() const { return projection_; }
  void SetProjectionClass(TProjectionClass projection);
  void SetCenterLatitude(double degrees);
  void SetCenterLongitude(double degreesEast);
  // Kept within the map's limits (ClampScaleFactor).
  void SetScaleFactor(double scaleFactor);
  // 0 fits the whole globe (or the whole flat world) to the view at its present size; any
  // other value only records the altitude.
  void SetAltitude(double altitude);
  void SetYRotation(double degrees);

  TPixelPoint GeoToPixel(TGeoPoint point) const;
  std::optional<TGeoPoint> PixelToGeo(QPointF pixel) const;

  // ---- Objects ----

  // The object at a geographic point: the nearest place within `tolerancePixels` of where it
  // is drawn, else the outline that holds the point, else the nearest line within the
  // tolerance; none when nothing is there or the point is not shown.
  TObjectRef ObjectAt(TGeoPoint point, double tolerancePixels = 6) const;
  const TGlobeObject* Object(TObjectRef ref) const;
  void Select(TObjectRef ref);
  TObjectRef Selected() const { return selected_; }

  // A left drag moves the centre of the view (the large map allows it).
  void SetDragMovesCentre(bool on) { dragMovesCentre_ = on; }
  // Called on a left click that did not drag, with the geographic point clicked.
  std::function<void(TGeoPoint)> OnClicked;

  // Asks for a repaint.
  void Redraw() { update(); }
  // Draws the whole map onto `painter` at the view's size (the paint event uses it, and so
  // can a picture or a benchmark).
  void Paint(QPainter& painter) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct TLayerEntry {
    std::shared_ptr<const TGlobeLayer> layer;
    // Made when the layer is first drawn: a globe on a page never shown costs no cache.
    mutable std::shared_ptr<const TLayerCache> cache;
  };
  const TLayerCache& CacheOf(const TLayerEntry& entry) const;
  const TLayerCache& GraticuleCache() const;

  QString environmentFile_;
  TGlobeEnvironment environment_;
  std::vector<TLayerEntry> layers_;
  int markPresenter_ = -1;  // -1: no mark layer
  std::optional<TGeoPoint> mark_;
  TGlobeProjection projection_;
  TObjectRef selected_;
  bool dragMovesCentre_ = false;
  std::optional<QPointF> dragFrom_;
  bool dragMoved_ = false;
  mutable std::shared_ptr<const TLayerCache> graticule_;
  mutable int graticuleStep_ = 0;
};

}  // namespace worldclock
