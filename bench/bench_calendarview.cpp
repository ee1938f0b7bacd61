// A new month on the Calendar page: the whole show-date road (date -> month grid -> the cells
// of both grids, the headers, the markers), with the month picture's decode measured apart.
// Target: the road to a new month within 5 ms offscreen. Uses the factory's program folder
// for the month pictures.
#include <QDateEdit>
#include <benchmark/benchmark.h>

#include "BenchPlatform.h"
#include "calendarview/ShownMonth.h"
#include "core/ProgramPaths.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"
#include "OffscreenMain.h"

namespace {

QString FactoryFolder() {
  QString folder = QStringLiteral(ORLENDA_FACTORY_DIR);
  return folder.endsWith(u'/') ? folder : folder + u'/';
}

// A window as start-up leaves it, the calendar on show.
struct Window {
  BenchPlatform platform;
  TForm1 form{platform.services};
  Window() {
    form.ProgramFolder = FactoryFolder();
    form.Settings.Lx600.WallpaperTheme = 1;
    form.PageControl1->setCurrentIndex(TForm1::kCalendarPage);
    form.resize(TForm1::kClientWidth, TForm1::kClientHeight);
    form.show();
  }
  void Show(QDate date) {
    form.DateTimePicker1->setDate(date);
    form.DateTimePicker1Change();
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
  w.Show(NthMonth(0));
  const bool painted = state.range(0) == 1;
  int n = 0;
  for (auto _ : state) {
    const QDate date = NthMonth(++n);
    w.form.Pictures.MonthPictureMonth = date.month();
    w.Show(date);
    if (painted) benchmark::DoNotOptimize(w.form.CalendarTabSheet->grab());
  }
}
BENCHMARK(BM_RoadToNewMonth)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The road to another day of the shown month: no picture, the same month's cells.
void BM_RoadSameMonth(benchmark::State& state) {
  Window w;
  int n = 0;
  for (auto _ : state) w.Show(QDate(2012, 3, 1 + (++n % 31)));
}
BENCHMARK(BM_RoadSameMonth)->Unit(benchmark::kMillisecond);

// The month picture's decode: what a new month adds to the road.
void BM_MonthPictureDecode(benchmark::State& state) {
  Window w;
  int month = 0;
  for (auto _ : state) {
    month = month % 12 + 1;
    w.form.LoadMonthPicture(month, {1, 51.5, false, {}});
    benchmark::DoNotOptimize(w.form.Pictures.MonthPictureJpeg.constBits());
  }
}
BENCHMARK(BM_MonthPictureDecode)->Unit(benchmark::kMillisecond);

// The whole road to a new month, picture decode included.
void BM_RoadToNewMonthWithPicture(benchmark::State& state) {
  Window w;
  int n = 0;
  for (auto _ : state) w.Show(NthMonth(++n));
}
BENCHMARK(BM_RoadToNewMonthWithPicture)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
