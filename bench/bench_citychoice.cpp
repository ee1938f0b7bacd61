// Choosing cities on a main window started on a copy of the factory folder: showing a city of
// the largest region (CityComboChange, its file read and the small globe moved), and Use,
// back and forth between two favourites (files rewritten, keys, home state, both world
// refreshes and the tick; the zone question is answered No).
#include <QComboBox>
#include <benchmark/benchmark.h>

#include "OffscreenMain.h"
#include "StartedWindow.h"

namespace {

using benchwindow::StartedWindow;

void Choose(StartedWindow& window, int region, const QString& city) {
  window.form->ContinentCombo->setCurrentIndex(region);
  window.form->ContinentComboChange();
  window.form->CityCombo->setCurrentIndex(window.form->CityCombo->findText(city));
  window.form->CityComboChange();
}

void BM_CityComboChange(benchmark::State& state) {
  StartedWindow window(false);
  if (!window.form) {
    state.SkipWithError("the main window did not start on the factory folder");
    return;
  }
  window.form->ContinentCombo->setCurrentIndex(1);  // Europe, the longest city file
  window.form->ContinentComboChange();
  const int count = window.form->CityCombo->count();
  int i = 0;
  for (auto _ : state) {
    window.form->CityCombo->setCurrentIndex(i);
    window.form->CityComboChange();
    i = (i + 37) % count;  // all over the file, the last records too
  }
  state.counters["cities"] = count;
}
BENCHMARK(BM_CityComboChange)->Unit(benchmark::kMillisecond);

void BM_Use(benchmark::State& state) {
  StartedWindow window(false);
  if (!window.form) {
    state.SkipWithError("the main window did not start on the factory folder");
    return;
  }
  bool paris = true;
  for (auto _ : state) {
    Choose(window, 10, paris ? QStringLiteral("Paris") : QStringLiteral("London"));
    window.form->UseButtonClick();
    paris = !paris;
  }
  if (window.form->Locations.HomeCityName != (paris ? QStringLiteral("London") : QStringLiteral("Paris")))
    state.SkipWithError("Use did not change the home");
}
BENCHMARK(BM_Use)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
