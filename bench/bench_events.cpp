// The chosen event scheme as every shown date reads it: a file of 200 events (50 of them
// active: calculated, weekday-rule and fixed ones) read and dated into the year's table and
// its list, with the year's rule dates kept from the read before; and, apart, the rule dates
// of a year not seen before (the four season starts from the astronomy library, the Chinese
// New Year's new-moon search and Passover). On a started main window with that scheme: each
// order of the list of the year's events (read, dating, date sort, lines, list), and the
// Events tab's fifty rows filled from the table; the event editor's Save and a tick on its list.
#include <QLibrary>
#include <QListView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "OffscreenMain.h"
#include "StartedWindow.h"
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

// A main window started on the factory folder whose chosen scheme is the 200-event one.
std::unique_ptr<benchwindow::StartedWindow> WindowWithLargeScheme(benchmark::State& state) {
  auto window = std::make_unique<benchwindow::StartedWindow>(false);
  if (!window->form) {
    state.SkipWithError("the main window did not start on the factory folder");
    return nullptr;
  }
  TForm1& form = *window->form;
  if (!core::WriteTextLines(form.EventFileName, SchemeFileLines(Scheme()), nullptr, form.ProgramFolder)) {
    state.SkipWithError("the scheme could not be written");
    return nullptr;
  }
  form.ReadEvents(true);
  if (form.EventScheme.Store.EventCount() != kMaxEvents) {
    state.SkipWithError("wrong scheme");
    return nullptr;
  }
  return window;
}

// SortByNameButtonClick or SortByDateButtonClick: the scheme read and dated, the table sorted
// by date, the event lines and the list in its order.
void BM_SortButton(benchmark::State& state) {
  auto window = WindowWithLargeScheme(state);
  if (!window) return;
  TForm1& form = *window->form;
  const bool byName = state.range(0) == 1;
  state.SetLabel(byName ? "by name" : "by date");
  for (auto _ : state) {
    if (byName)
      form.SortByNameButtonClick();
    else
      form.SortByDateButtonClick();
  }
  if (form.CopyEventListBox.rowCount() == 0) state.SkipWithError("empty list");
}
BENCHMARK(BM_SortButton)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The Events tab's rows from the sorted table.
void BM_FillRows(benchmark::State& state) {
  auto window = WindowWithLargeScheme(state);
  if (!window) return;
  TForm1& form = *window->form;
  form.SortByDateButtonClick();
  for (auto _ : state) form.EventDisplay2(false, false, true);
}
BENCHMARK(BM_FillRows)->Unit(benchmark::kMicrosecond);

// The event editor's Save in edit mode (the checks, the store sorted by name, the atomic
// write, the file read back and the editor's list refilled), opened on a user event.
void BM_EditorSave(benchmark::State& state) {
  auto window = WindowWithLargeScheme(state);
  if (!window) return;
  TForm1& form = *window->form;
  const QModelIndex userEvent = form.EventEditorListBox.index(1);
  for (auto _ : state) {
    form.EventEditorListView->setCurrentIndex(userEvent);
    form.EditEventButtonClick();
    form.EventEditorSaveClick();
  }
  if (window->dialogs.count != 0 || form.EventScheme.Store.EventCount() != kMaxEvents) state.SkipWithError("not saved");
}
BENCHMARK(BM_EditorSave)->Unit(benchmark::kMillisecond);

// A tick on the event editor's list (an active event unticked, then ticked again): the file
// rewritten and read back.
void BM_EditorTick(benchmark::State& state) {
  auto window = WindowWithLargeScheme(state);
  if (!window) return;
  TForm1& form = *window->form;
  const QModelIndex active = form.EventEditorListBox.index(0);
  bool on = false;
  for (auto _ : state) {
    form.EventEditorListBox.setData(active, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    on = !on;
  }
  if (window->dialogs.count != 0) state.SkipWithError("a tick was refused");
}
BENCHMARK(BM_EditorTick)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
