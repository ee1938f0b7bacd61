// The chosen event scheme as every shown date reads it: a file of 200 events (50 of them
// active: calculated, weekday-rule and fixed ones) read and dated into the year's table and
// its list, with the year's rule dates kept from the read before; and, apart, the rule dates
// of a year not seen before (the four season starts from the astronomy library, the Chinese
// New Year's new-moon search and Passover).
#include <QLibrary>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "OffscreenMain.h"
#include "core/TextFile.h"
#include "organiser/EventListModels.h"
#include "organiser/EventStore.h"
#include "organiser/EventYear.h"
#include "shell/AstroLibLoader.h"
#include "skytexts/SkyLibrary.h"

namespace {

using namespace organiser;

const skytexts::SkyLibrary& Library() {
  static AstroLibEntryPoints entries{};
  static std::unique_ptr<QLibrary> library =
      shell::LoadAstroLibrary(QStringLiteral(ORLENDA_FACTORY_DIR "/" ASTROLIB_FILE_NAME), entries);
  if (!library) std::abort();  // build the library (it is part of the program folder) first
  static const skytexts::LoadedSkyLibrary sky(entries);
  return sky;
}

const TEventHome kHome{51.5, 0, 0};

// 200 events; every fourth is active, the active ones cycling through the 22 rule codes,
// weekday rules and fixed dates with weekend shifts.
std::vector<TEventRec> Scheme() {
  std::vector<TEventRec> events;
  for (int i = 0; i < kMaxEvents; ++i) {
    TEventRec e{QStringLiteral("Event %1 with a name of ordinary length").arg(i, 3, 10, QLatin1Char('0')),
                QString::number(1 + i % 28), QStringLiteral("7"), QString::number(i % 12), QString::number(i % 5),
                QStringLiteral("0"), i % 4 == 0 ? QStringLiteral("True") : QStringLiteral("False"),
                QStringLiteral("False"), QString::number(i % 20), QStringLiteral("False"), QStringLiteral("2002"), {}};
    switch (i % 3) {
      case 0:
        e.Calculated = QStringLiteral("True");
        e.Day = QString::number(33 + i % 22);
        break;
      case 1:
        e.Weekday = QString::number(i % 7);
        e.Day = QString::number(i % 6);
        break;
      default:
        break;
    }
    events.push_back(e);
  }
  return events;
}

void BM_ReadAndDateScheme(benchmark::State& state) {
  QTemporaryDir dir;
  TEventStore store;
  store.EventFileName = dir.filePath(QStringLiteral("Scheme601.TXT"));
  store.InsideFolder = dir.path();
  if (!core::WriteTextLines(store.EventFileName, SchemeFileLines(Scheme()), nullptr, dir.path())) std::abort();
  TYearQuantitiesCache cache;
  TYearEvents year;
  TYearEventListModel list;
  TEventEditorListModel editor;
  const skytexts::SkyLibrary* sky = &Library();
  (void)cache.Get(2026, kHome, sky);
  for (auto _ : state) {
    (void)store.ReadEvents();
    DateYearEvents(store.Events(), cache.Get(2026, kHome, sky), year);
    for (size_t i = 0; i < store.Events().size(); ++i)
      if (store.Events()[i].IsActive()) editor.SetChecked(int(i), true);
    list.SetItems(year.Items);
  }
  if (year.ActiveEventCount != kMaxActiveEvents || store.EventCount() != kMaxEvents) state.SkipWithError("wrong scheme");
}
BENCHMARK(BM_ReadAndDateScheme)->Unit(benchmark::kMicrosecond);

void BM_NewYearQuantities(benchmark::State& state) {
  const skytexts::SkyLibrary* sky = &Library();
  int year = 1753;
  for (auto _ : state) {
    benchmark::DoNotOptimize(YearQuantities(year, kHome, sky));
    year = year == 2150 ? 1753 : year + 1;
  }
}
BENCHMARK(BM_NewYearQuantities)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
