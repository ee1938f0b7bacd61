// Switching pages by their tabs in a main window started on a copy of the program folder:
// between two pages that have been shown before (their controls exist), as the user does it,
// with the window shown. Each change runs the change handlers and the new page's show handler.
// And the first show of each page after the start.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

#include "OffscreenMain.h"
#include "StartedWindow.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

namespace {

using benchwindow::StartedWindow;

void SwitchPages(benchmark::State& state, int from, int to) {
  StartedWindow window(true);
  if (!window.form) {
    state.SkipWithError("the window did not start");
    return;
  }
  widgets::TPageControl* tabs = window.form->PageControl1;
  // Both pages built and shown once.
  tabs->SelectByTab(to);
  tabs->SelectByTab(from);
  QApplication::processEvents();
  bool there = false;
  for (auto _ : state) {
    tabs->SelectByTab(there ? from : to);
    there = !there;
    // The new page painted, as the user sees it.
    window.form->repaint();
  }
  state.counters["boxes"] = window.dialogs.count;
  window.form->hide();
}

void BM_SwitchCalendarAndMoon(benchmark::State& state) { SwitchPages(state, 0, 1); }
void BM_SwitchEventsAndOnThisDay(benchmark::State& state) { SwitchPages(state, 4, 5); }
void BM_SwitchCalendarAndCompact(benchmark::State& state) { SwitchPages(state, 0, 12); }
void BM_SwitchPreferencesAndHelp(benchmark::State& state) { SwitchPages(state, 14, 15); }

// The first show of a page in a window just started on the Calendar page, by its tab, up to
// the page painted: the page's controls may be made only now. Each run starts a new window
// (not timed).
void BM_FirstShowOfPage(benchmark::State& state) {
  const int page = int(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<StartedWindow>(true);
    if (!window->form) {
      state.SkipWithError("the window did not start");
      break;
    }
    widgets::TPageControl* tabs = window->form->PageControl1;
    tabs->SelectByTab(TForm1::kCalendarPage);
    tabs->Sheet(page)->SetTabVisible(true);  // the News tab shows only with news
    window->form->Timer1->stop();
    QApplication::processEvents();
    state.ResumeTiming();
    tabs->SelectByTab(page);
    window->form->repaint();
    state.PauseTiming();
    state.SetLabel(tabs->Sheet(page)->objectName().toStdString());
    window->form->hide();
    window.reset();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_FirstShowOfPage)->DenseRange(1, TForm1::kPageCount - 1)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchCalendarAndMoon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchEventsAndOnThisDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchCalendarAndCompact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchPreferencesAndHelp)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
