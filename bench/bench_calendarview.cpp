// A new month on the Calendar page: the whole show-date road (date -> month grid -> the cells
// of both grids, the headers, the markers), with the month picture's decode measured apart.
// Target: the road to a new month within 5 ms offscreen. Uses the factory's program folder
// for the month pictures.
#include <QApplication>
#include <QDateEdit>
#include <QThread>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include "StartedWindow.h"
#include "calendar/MonthGrid.h"
#include "calendarview/DateSteps.h"
#include "calendarview/ShownMonth.h"
#include "core/ProgramPaths.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"
#include "OffscreenMain.h"

namespace {

// A window after its start-up on a copy of the program folder, the calendar on show. Its
// message boxes answer at once and are counted: a benchmark that shows one reports it.
struct Window {
  benchwindow::StartedWindow started{true};
  TForm1* form = started.form.get();
  Window() {
    if (!form) return;
    form->Settings.Lx600.WallpaperTheme = 1;
    form->PageControl1->setCurrentIndex(TForm1::kCalendarPage);
    QApplication::processEvents();
  }
  ~Window() {
    if (form) form->hide();
  }
  bool Started(benchmark::State& state) const {
    if (!form) state.SkipWithError("the window did not start");
    return form != nullptr;
  }
  void Show(QDate date) const {
    form->DateTimePicker1->setDate(date);
    form->DateTimePicker1Change();
  }
  // What the window does while it waits for the next click: the neighbouring months'
  // pictures decoded, the Sun's and Moon's times of the arrows' dates worked out.
  void Wait() const {
    form->DecodeMonthPicturesAhead();
    form->WorkOutSkyLinesAhead();
  }
  // A box shown while measuring means the benchmark measured something else.
  void Report(benchmark::State& state) const {
    state.counters["boxes"] = started.dialogs.count;
    if (started.dialogs.count > 0) state.SkipWithError("a message box was shown");
  }
};

// The months a user steps through: every month of 2009 to 2012 in turn.
QDate NthMonth(int n) { return QDate(2009, 1, 15).addMonths(n % 48); }

// The grid model alone.
void BM_MonthModel(benchmark::State& state) {
  int n = 0;
  for (auto _ : state) {
    const QDate date = NthMonth(++n);
    const calendarview::TShownMonth shown = calendarview::ShowMonthOf(
        {{date.year(), date.month(), date.day()}, {2012, 3, 14}, n % 2 == 1, 0, {}});
    benchmark::DoNotOptimize(shown.MonthGrid.Cells.data());
  }
}
BENCHMARK(BM_MonthModel)->Unit(benchmark::kMicrosecond);

// The road to a new month, the month picture already in memory (its decode is measured
// below); with argument 1 the page is also painted afterwards, as the event loop would.
void BM_RoadToNewMonth(benchmark::State& state) {
  Window w;
  if (!w.Started(state)) return;
  w.Show(NthMonth(0));
  const bool painted = state.range(0) == 1;
  int n = 0;
  for (auto _ : state) {
    const QDate date = NthMonth(++n);
    w.form->Pictures.MonthPictureMonth = date.month();
    w.Show(date);
    if (painted) benchmark::DoNotOptimize(w.form->CalendarTabSheet->grab());
  }
  w.Report(state);
}
BENCHMARK(BM_RoadToNewMonth)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The road to another day of the shown month: no picture, the same month's cells.
void BM_RoadSameMonth(benchmark::State& state) {
  Window w;
  if (!w.Started(state)) return;
  int n = 0;
  for (auto _ : state) w.Show(QDate(2012, 3, 1 + (++n % 31)));
  w.Report(state);
}
BENCHMARK(BM_RoadSameMonth)->Unit(benchmark::kMillisecond);

// The month picture's decode: what a new month adds to the road.
void BM_MonthPictureDecode(benchmark::State& state) {
  Window w;
  if (!w.Started(state)) return;
  int month = 0;
  for (auto _ : state) {
    month = month % 12 + 1;
    w.form->LoadMonthPicture(month, {1, 51.5, false, {}});
    benchmark::DoNotOptimize(w.form->Pictures.MonthPictureJpeg.constBits());
  }
  w.Report(state);
}
BENCHMARK(BM_MonthPictureDecode)->Unit(benchmark::kMillisecond);

// The whole road to a new month, picture decode included.
void BM_RoadToNewMonthWithPicture(benchmark::State& state) {
  Window w;
  if (!w.Started(state)) return;
  int n = 0;
  for (auto _ : state) w.Show(NthMonth(++n));
  w.Report(state);
}
BENCHMARK(BM_RoadToNewMonthWithPicture)->Unit(benchmark::kMillisecond);

// The month arrow on the Calendar page, clicked after a pause: the step finds the new
// month's picture decoded and its Sun's and Moon's times worked out while the window waited
// (outside the timing, as in the program).
void BM_NextMonthArrowAfterAPause(benchmark::State& state) {
  Window w;
  if (!w.Started(state)) return;
  // Pictures are kept only once their files have stood for a second.
  QThread::msleep(1100);
  w.Show(QDate(2012, 3, 1));
  for (auto _ : state) {
    state.PauseTiming();
    w.Wait();
    state.ResumeTiming();
    w.form->SpeedButton13Click();
  }
  w.Report(state);
}
BENCHMARK(BM_NextMonthArrowAfterAPause)->Unit(benchmark::kMillisecond);

// The same click as a user sees it: the step and the repaint of what it changed, as the
// window's next frame draws it.
void BM_NextMonthArrowPainted(benchmark::State& state) {
  Window w;
  if (!w.Started(state)) return;
  QThread::msleep(1100);
  w.Show(QDate(2012, 3, 1));
  QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    w.Wait();
    state.ResumeTiming();
    w.form->SpeedButton13Click();
    QApplication::processEvents();
  }
  w.Report(state);
}
BENCHMARK(BM_NextMonthArrowPainted)->Unit(benchmark::kMillisecond);

// The next-day arrow on the Calendar page, held down: the step and the road it runs, a new
// month's picture decode included when the arrow enters one. Target: within 5 ms, so that a
// held arrow keeps up.
void BM_NextDayArrow(benchmark::State& state) {
  Window w;
  if (!w.Started(state)) return;
  w.Show(QDate(2012, 3, 1));
  int n = 0;
  for (auto _ : state) {
    if (++n % 365 == 0) w.Show(QDate(2012, 3, 1));
    w.form->SpeedButton1Click();
  }
  w.Report(state);
}
BENCHMARK(BM_NextDayArrow)->Unit(benchmark::kMillisecond);

// The step alone: the next day worked out, its clamps and its road chosen.
void BM_NextDayStep(benchmark::State& state) {
  calendarview::TDateStepInput in;
  in.Shown = {2012, 3, 1};
  in.Control = calendarview::DateControl::NextDay;
  for (auto _ : state) {
    const calendarview::TDateStep step = calendarview::StepDate(in);
    in.Shown = step.Date.Year < 2150 ? step.Date : calendar::TCalendarDate{1753, 1, 1};
    benchmark::DoNotOptimize(in.Shown);
  }
}
BENCHMARK(BM_NextDayStep)->Unit(benchmark::kMicrosecond);

// An old-style month on the compact page: the month arrow built and shown, the changeover
// months among them. Target: within 1 ms.
void BM_OldStyleMonth(benchmark::State& state) {
  Window w;
  if (!w.Started(state)) return;
  w.form->PageControl1->setCurrentIndex(TForm1::kCompactPage);
  w.form->Calendar.Reform1752 = true;
  w.form->JulianMonth = 1;
  w.form->JulianYear = 1750;
  w.form->ToolButton9->setChecked(true);
  w.form->ToolButton9Click();
  for (auto _ : state) {
    if (w.form->JulianYear == 1752 && w.form->JulianMonth == 12) {
      w.form->JulianYear = 1750;
      w.form->JulianMonth = 1;
    }
    w.form->SpeedButton32Click();
  }
  w.Report(state);
}
BENCHMARK(BM_OldStyleMonth)->Unit(benchmark::kMicrosecond);

// The old-style grid alone.
void BM_OldStyleGrid(benchmark::State& state) {
  int n = 0;
  for (auto _ : state) {
    calendar::TMonthGrid grid;
    calendar::TWeekNumbers weeks;
    ++n;
    benchmark::DoNotOptimize(calendar::BuildMonthGrid(false, true, n % 12 + 1, 1750 + n % 3, grid, weeks));
  }
}
BENCHMARK(BM_OldStyleGrid)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
