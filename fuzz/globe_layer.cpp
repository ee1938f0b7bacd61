// The map's layer files (worldclock::ReadGlobeLayer) and what the map does with a layer:
// draws it as a globe and as a flat map at a few views and looks objects up in it.
//
// Input: the file's bytes.
// Holds for any input: the reader ends; every object it keeps has the points its kind needs,
// all within the Earth's degrees and inside the object's extent; a layer read with problems
// says what they are; names hold no control characters; drawing and looking up end.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "worldclock/GlobeLayers.h"
#include "worldclock/GlobeView.h"

namespace {

using namespace worldclock;

// The map is a widget: it needs an application, made once for the whole run.
QApplication* application = nullptr;

// Qt keeps a font cache per thread, released when the application ends; the object that holds
// it is itself torn down at exit before a static application would end, and the cache would
// then be reported as leaked at exit. So the application is ended at exit first: registered
// once a first drawing has made the cache (and what else drawing keeps for the run), its end
// runs before they go.
void EndApplication() {
  delete application;
  application = nullptr;
}

void MakeApplication() {
  static int argc = 1;
  static char name[] = "fuzz_globe_layer";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  application = new QApplication(argc, argv);
  GlobeView view;
  view.resize(96, 64);
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  view.Paint(painter);
  painter.drawText(0, 12, QStringLiteral("x"));
  painter.end();
  fuzz::Check(std::atexit(EndApplication) == 0, "the application can be ended at exit");
}

std::size_t MinimumPoints(TLayerKind kind) {
  return kind == TLayerKind::Polygon ? 3 : kind == TLayerKind::Polyline ? 2 : 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!application) MakeApplication();
  TLayerRead read = ReadGlobeLayer(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
  fuzz::Check(read.Complete || !read.Problems.isEmpty(), "a layer read with problems says what they are");
  for (const TGlobeObject& o : read.Layer.Objects) {
    fuzz::Check(o.Points.size() >= MinimumPoints(read.Layer.Kind), "an object has the points its kind needs");
    if (read.Layer.Kind == TLayerKind::Point) fuzz::Check(o.Points.size() == 1, "a place is one point");
    for (QChar ch : o.Name) fuzz::Check(!ch.isNull() && ch.category() != QChar::Other_Control, "names hold no control characters");
    for (const TGeoPoint& p : o.Points) {
      fuzz::Check(std::abs(p.Latitude) <= 90 && std::abs(p.Longitude) <= 180, "points are degrees on the Earth");
      fuzz::Check(p.Latitude >= o.MinLatitude && p.Latitude <= o.MaxLatitude && p.Longitude >= o.MinLongitude &&
                      p.Longitude <= o.MaxLongitude,
                  "the extent holds the points");
    }
  }
  // Big inputs are for the reader; the drawing gets the first objects.
  if (read.Layer.Objects.size() > 40) read.Layer.Objects.resize(40);
  GlobeView view;
  view.resize(96, 64);
  auto layer = std::make_shared<const TGlobeLayer>(std::move(read.Layer));
  view.AddLayer(layer);
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  for (TProjectionClass cls : {TProjectionClass::Spherical, TProjectionClass::Mercator}) {
    view.SetProjectionClass(cls);
    for (const TGeoPoint centre : {TGeoPoint{60, 170}, TGeoPoint{-90, -180}}) {
      view.SetCenterLatitude(centre.Latitude);
      view.SetCenterLongitude(centre.Longitude);
      view.SetAltitude(0);
      QPainter painter(&image);
      view.Paint(painter);
      painter.end();
      const TObjectRef found = view.ObjectAt(centre);
      fuzz::Check(!found.Valid() || view.Object(found) != nullptr, "a found object is in the map");
      view.Select(found);
    }
  }
  return 0;
}
