// The map: reading the nine shipped layers, and one redraw of the large map with all of them
// (as the globe's spin redraws it every tick), as a globe and as a flat map, at the normal
// 567 x 253 and full screen on a 1280 x 1024 screen.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

#include "worldclock/GlobeLayers.h"
#include "worldclock/GlobeView.h"
#include "OffscreenMain.h"

namespace {

using namespace worldclock;

const char* const kLayers[] = {"TGWorld_Green.lyr",    "TGStates_Green.lyr",   "TGCities_80G.lyr",
                               "Statecap_Black_72.lyr", "Other_Capitals76.lyr", "Other_Cities64.lyr",
                               "Australasia5.lyr",      "Can_Caps3.lyr",        "Mx_Caps4.lyr"};

QString LayerPath(const char* name) { return QStringLiteral(ORLENDA_FACTORY_DIR "/Data/") + QLatin1String(name); }

void BM_LoadNineLayers(benchmark::State& state) {
  std::size_t objects = 0;
  for (auto _ : state) {
    objects = 0;
    for (const char* layer : kLayers) objects += ReadGlobeLayerFile(LayerPath(layer)).Layer.Objects.size();
    benchmark::DoNotOptimize(objects);
  }
  state.counters["objects"] = double(objects);
}
BENCHMARK(BM_LoadNineLayers)->Unit(benchmark::kMillisecond);

// The layers as start-up puts them into a map (the drawing caches included).
void BM_LoadNineLayersIntoTheMap(benchmark::State& state) {
  for (auto _ : state) {
    GlobeView view;
    view.SetEnvironmentFile(QStringLiteral(ORLENDA_FACTORY_DIR "/tglobe.env"));
    for (const char* layer : kLayers)
      view.AddLayer(std::make_shared<const TGlobeLayer>(ReadGlobeLayerFile(LayerPath(layer)).Layer));
    benchmark::DoNotOptimize(view.LayerCount());
  }
}
BENCHMARK(BM_LoadNineLayersIntoTheMap)->Unit(benchmark::kMillisecond);

// Args: globe (1) or flat (0), width, height.
void BM_RedrawTheMap(benchmark::State& state) {
  GlobeView view;
  view.resize(int(state.range(1)), int(state.range(2)));
  view.SetEnvironmentFile(QStringLiteral(ORLENDA_FACTORY_DIR "/tglobe.env"));
  for (const char* layer : kLayers)
    view.AddLayer(std::make_shared<const TGlobeLayer>(ReadGlobeLayerFile(LayerPath(layer)).Layer));
  const bool globe = state.range(0) == 1;
  view.SetProjectionClass(globe ? TProjectionClass::Spherical : TProjectionClass::Mercator);
  if (globe) view.SetAltitude(0);
  else view.SetScaleFactor(state.range(1) > 567 ? 7.3209637e-07 : 2.9e-07);
  view.SetCenterLatitude(16);
  view.AddPointLayer(kMarkPresenter);
  view.SetMark(TGeoPoint{51.5, -0.13});
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  double rotation = 0;
  for (auto _ : state) {
    view.SetYRotation(rotation -= 0.5);  // a new view each time, as the spin gives
    QPainter painter(&image);
    view.Paint(painter);
  }
}
BENCHMARK(BM_RedrawTheMap)
    ->ArgNames({"globe", "w", "h"})
    ->Args({1, 567, 253})
    ->Args({0, 567, 253})
    ->Args({1, 1266, 966})
    ->Args({0, 1266, 966})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
