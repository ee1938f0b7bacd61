// Printed pages: a page of twelve month blocks (a year calendar at 300 dpi on A4) replayed at
// 100 % as the preview paints it, written as an EMF page, and made into a 300-dpi JPEG.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "OffscreenMain.h"
#include "printing/EmfWriter.h"
#include "printing/PageExport.h"
#include "printing/PageModel.h"
#include "printing/PageReplay.h"
#include "printing/PreviewPrinter.h"

namespace {

using namespace printing;

// A year of month blocks with the one-year calendar's 300-dpi numbers.
void DrawYear(TPreviewPrinter& printer) {
  const PageFrame frame = OpenPage(printer, CatalogTitleChoice{}, 24, 300);
  PageCanvas& canvas = printer.Canvas();
  PlaceTitle(canvas, frame, QStringLiteral("2008"), 2100, 0);
  canvas.Font.SetSize(12);
  calendar::TMonthGrid grid;
  calendar::TWeekNumbers weeks;
  const MonthBlockStyle style;
  int y = frame.y0 - 130;
  for (int month = 1; month <= 12; ++month) {
    GenerateCalendar(calendar::kGregorianMode, month, 2008, true, grid, weeks);
    const int x = month % 2 ? frame.x0 : frame.x0 + 1010;
    const int bottom = DrawMonthBlock(canvas, x, y, MonthBlockTitle(month, 2008), grid, weeks, true, style);
    y = month % 2 ? bottom + 8 * style.rowHeight : bottom - 20;
  }
  printer.EndDoc();
}

struct YearPage {
  YearPage() : printer(log) {
    DrawYear(printer);
  }
  JobLogPrinter log;  // an A4 printer at 300 dpi
  TPreviewPrinter printer;
  const PageRecord& Page() const { return printer.GetPage(0); }
};

void BM_ReplayYearAt100Percent(benchmark::State& state) {
  const YearPage year;
  const PageRecord& page = year.Page();
  // The preview's sheet at 100 %: the A4 page at 96 pixels per inch.
  QImage sheet(794, 1123, QImage::Format_RGB32);
  const PagePlacement placement = SheetPlacement(page.Metrics, page.Orientation, 96, 96);
  for (auto _ : state) {
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    ReplayPage(painter, page, placement);
    painter.end();
    benchmark::DoNotOptimize(sheet.constBits());
  }
  state.counters["ops"] = static_cast<double>(page.Ops.size());
}
BENCHMARK(BM_ReplayYearAt100Percent)->Unit(benchmark::kMillisecond);

void BM_EmfPage(benchmark::State& state) {
  const YearPage year;
  QByteArray emf;
  for (auto _ : state) {
    EncodeEmf(year.Page(), emf);
    benchmark::DoNotOptimize(emf.data());
  }
  state.counters["bytes"] = static_cast<double>(emf.size());
}
BENCHMARK(BM_EmfPage)->Unit(benchmark::kMillisecond);

void BM_Jpeg300DpiPage(benchmark::State& state) {
  const YearPage year;
  QByteArray jpeg;
  for (auto _ : state) {
    EncodePageJpeg(year.Page(), jpeg);
    benchmark::DoNotOptimize(jpeg.data());
  }
  state.counters["bytes"] = static_cast<double>(jpeg.size());
}
// The first page also pays for the sheet's fresh memory (26 MB); the figure is the page after.
BENCHMARK(BM_Jpeg300DpiPage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
