// The one-second tick of a main window started on a copy of the program folder the build
// makes: a steady tick (no minute work) and a minute tick, with the window hidden and shown,
// and a whole minute in the tray (how the program idles). The steady ticks and the minute in the
// tray also count the heap allocations of the ticks.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/PlatformServices.h"
#include "platform/ProcessExit.h"
#include "platform/Registry.h"
#include "platform/XdgShell.h"
#include "shell/TForm1.h"
#include "OffscreenMain.h"
#include "StartedWindow.h"

// Every heap allocation of the program, counted.
namespace {
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using benchwindow::StartedWindow;

// Ticks on seconds 1 to 59 of one minute, round and round: the clock never passes a full
// minute and never jumps, so no tick has minute work.
void SteadyTick(benchmark::State& state, bool shown) {
  StartedWindow window(shown);
  if (!window.form) {
    state.SkipWithError("the main window did not start on the factory folder");
    return;
  }
  // The moments are made before: working out a local time asks the zone (and its file), a
  // cost of the benchmark, not of the tick, whose clock gives the time ready made.
  const QDateTime minute(QDate(2026, 3, 5), QTime(14, 2, 0));
  std::array<QDateTime, 60> moments;
  for (int s = 0; s < 60; ++s) moments[std::size_t(s)] = minute.addSecs(s);
  int second = 1;
  // Warm up: the first ticks find the menu items and fill the text buffers.
  for (int i = 0; i < 120; ++i) {
    window.clock.now = moments[std::size_t(second = second % 59 + 1)];
    window.form->Timer1Timer();
    if (shown) QApplication::processEvents();
  }
  long long ticks = 0, tickAllocations = 0, paintAllocations = 0;
  for (auto _ : state) {
    window.clock.now = moments[std::size_t(second = second % 59 + 1)];
    const long long before = allocations.load();
    window.form->Timer1Timer();
    const long long ticked = allocations.load();
    tickAllocations += ticked - before;
    // Shown, the tick is done when its new texts are on the screen: the paints it asked for
    // run in the event loop. Their allocations are counted apart, most being the toolkit's.
    if (shown) {
      QApplication::processEvents();
      paintAllocations += allocations.load() - ticked;
    }
    ++ticks;
  }
  state.counters["allocs_per_tick"] = double(tickAllocations) / double(ticks);
  if (shown) state.counters["allocs_per_paint"] = double(paintAllocations) / double(ticks);
}

void BM_SteadyTickInTheTray(benchmark::State& state) { SteadyTick(state, false); }
BENCHMARK(BM_SteadyTickInTheTray)->Unit(benchmark::kMicrosecond);
void BM_SteadyTickShown(benchmark::State& state) { SteadyTick(state, true); }
BENCHMARK(BM_SteadyTickShown)->Unit(benchmark::kMicrosecond);

// The tick at second 0 of a minute, after a tick at second 59.
void BM_MinuteTick(benchmark::State& state) {
  StartedWindow window(false);
  if (!window.form) {
    state.SkipWithError("the main window did not start on the factory folder");
    return;
  }
  QDateTime minute(QDate(2026, 3, 5), QTime(14, 3, 0));
  for (auto _ : state) {
    state.PauseTiming();
    window.clock.now = minute.addSecs(-1);
    window.form->Timer1Timer();
    window.clock.now = minute;
    state.ResumeTiming();
    window.form->Timer1Timer();
  }
}
BENCHMARK(BM_MinuteTick)->Unit(benchmark::kMicrosecond);

// A minute of the program left in the tray, tick by tick as its timer asks: the work its
// ticks do while it idles there (the wakeups themselves are the system's). Before the run's
// internet check (0: it also wakes at second 45 for it) and after it (1: the rest of the day).
void BM_AMinuteInTheTray(benchmark::State& state) {
  StartedWindow window(false);
  if (!window.form) {
    state.SkipWithError("the main window did not start on the factory folder");
    return;
  }
  window.form->Startup.WindowHidden = true;  // as start-up leaves it in the tray
  if (state.range(0) == 1) {
    window.form->NewsCheck.NewsCheckCount = 2;
    window.form->Startup.NewsCheckedThisRun = true;
  }
  // The timer sets its own pace; the benchmark ticks when it asks (no event loop runs here).
  window.form->Timer1->start();
  QDateTime now(QDate(2026, 3, 5), QTime(14, 2, 0, 1));
  window.clock.now = now;
  window.form->Timer1Timer();
  long long ticks = 0, minutes = 0, minuteAllocations = 0;
  for (auto _ : state) {
    const QDateTime end = now.addSecs(60);
    while (now < end) {
      window.clock.now = now = now.addMSecs(window.form->Timer1->interval());
      const long long before = allocations.load();
      window.form->Timer1Timer();
      minuteAllocations += allocations.load() - before;
      ++ticks;
    }
    ++minutes;
  }
  state.counters["ticks_per_minute"] = double(ticks) / double(minutes);
  state.counters["allocs_per_minute"] = double(minuteAllocations) / double(minutes);
}
BENCHMARK(BM_AMinuteInTheTray)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The window shown again after a minute in the tray: what it does before it is drawn (the
// pages' sky, the planets' pickers and the world clocks the tray's ticks left, its clock texts).
void BM_BackFromTheTray(benchmark::State& state) {
  StartedWindow window(false);
  if (!window.form) {
    state.SkipWithError("the main window did not start on the factory folder");
    return;
  }
  QDateTime now(QDate(2026, 3, 5), QTime(14, 2, 0, 1));
  window.clock.now = now;
  window.form->Timer1Timer();
  for (auto _ : state) {
    state.PauseTiming();
    window.form->Startup.WindowHidden = true;
    window.clock.now = now = now.addSecs(60);
    window.form->Timer1Timer();
    state.ResumeTiming();
    window.form->WindowBackFromTray();
  }
}
BENCHMARK(BM_BackFromTheTray)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
