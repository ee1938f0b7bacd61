// Printed pages: a page of twelve month blocks (a year calendar at 300 dpi on A4) replayed at
// 100 % as the preview paints it, written as an EMF page, and made into a 300-dpi JPEG; every
// catalog page drawn from its inputs (fixed moon phases, installed fonts; the diary and the
// planner with their pattern brush) and replayed; and the moon-phase and astronomy pages drawn
// with the astronomy library the build made.
#include <QImage>
#include <chrono>
#include <QLibrary>
#include <memory>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "OffscreenMain.h"
#include "core/Jpeg.h"
#include "printing/AstronomyMonthCalendar.h"
#include "printing/EmfWriter.h"
#include "printing/MonthGazette.h"
#include "printing/MoonPhaseCalendars.h"
#include "printing/MultiYearCalendars.h"
#include "printing/OneMonthCalendars.h"
#include "printing/OneYearCalendars.h"
#include "printing/PageExport.h"
#include "printing/PageModel.h"
#include "printing/PageReplay.h"
#include "printing/PerpetualCalendar.h"
#include "printing/PreviewPrinter.h"
#include "printing/PrintedDiary.h"
#include "printing/SkyProviders.h"
#include "printing/ThreeMonthCalendars.h"
#include "printing/YearPlanner.h"
#include "shell/AstroLibLoader.h"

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

// The page painted as the preview paints it at 100 %: the A4 sheet at 96 pixels per inch.
void ReplayAt100Percent(benchmark::State& state, const PageRecord& page) {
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

void BM_ReplayYearAt100Percent(benchmark::State& state) {
  const YearPage year;
  ReplayAt100Percent(state, year.Page());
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

// A page of a JPEG save, on the sheet the save keeps from page to page; the counters say where
// the time goes: painting the white sheet, replaying the page on it, encoding the JPEG.
void BM_Jpeg300DpiPage(benchmark::State& state) {
  const YearPage year;
  QByteArray jpeg;
  QImage sheet;
  for (auto _ : state) {
    EncodePageJpeg(year.Page(), jpeg, nullptr, &sheet);
    benchmark::DoNotOptimize(jpeg.data());
  }
  state.counters["bytes"] = static_cast<double>(jpeg.size());
  // The parts, timed apart once the loop is done.
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  constexpr int kRounds = 5;
  Clock::duration fill{}, replay{}, encode{};
  for (int i = 0; i < kRounds; ++i) {
    const auto t0 = Clock::now();
    sheet.fill(Qt::white);
    const auto t1 = Clock::now();
    {
      QPainter painter(&sheet);
      const PageMetrics& m = year.Page().Metrics;
      ReplayPage(painter, year.Page(), SheetPlacement(m, year.Page().Orientation, 300, 300));
    }
    const auto t2 = Clock::now();
    benchmark::DoNotOptimize(core::EncodeJpeg(sheet, 100, jpeg));
    const auto t3 = Clock::now();
    fill += t1 - t0;
    replay += t2 - t1;
    encode += t3 - t2;
  }
  state.counters["fill_ms"] = ms(fill) / kRounds;
  state.counters["replay_ms"] = ms(replay) / kRounds;
  state.counters["encode_ms"] = ms(encode) / kRounds;
}
BENCHMARK(BM_Jpeg300DpiPage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ---- The catalog's pages ----

class FixedPhases final : public MoonPhaseProvider {
 public:
  std::vector<MoonPhase> PhasesOfMonth(int, int, const HomeClock&) const override {
    return {{3, 0, 19, 22}, {10, 1, 15, 3}, {18, 2, 17, 30}, {26, 3, 12, 10}};
  }
};

QImage Filled(QSize size, QRgb colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// June 2008 with a 640 x 480 picture, 50 x 50 icons and a full event list.
PrintInputs June2008(const MoonPhaseProvider& phases) {
  PrintInputs in;
  in.ChosenMonth = 6;
  in.ChosenYear = 2008;
  in.CalendarViewMode = 1;
  in.PrintMonthGrid = ViewMonthGrid(6, 2008, false, true);
  in.MiniGrid1 = ViewMonthGrid(5, 2008, false, true);
  in.MiniGrid2 = ViewMonthGrid(7, 2008, false, true);
  in.MonthPicture = Filled(QSize(640, 480), qRgb(60, 120, 60));
  for (QImage& icon : in.PhaseIcons) icon = Filled(QSize(50, 50), qRgb(240, 240, 200));
  for (int k = 0; k < kEventListRows; ++k)
    in.MonthEventList[static_cast<size_t>(k)] = {QStringLiteral("Event number %1 of the year").arg(k + 1),
                                                 QStringLiteral("Mon"), QStringLiteral("%1").arg(k % 28 + 1),
                                                 QStringLiteral("Jun")};
  in.SchemeName = QStringLiteral("Great Britain");
  in.ColourTable = {kBlack, kMaroon};
  in.Phases = &phases;
  in.HomeDescription = QStringLiteral("London, United Kingdom, GMT +0, DST: Yes");
  in.HomeZoneDescription = QStringLiteral("London, United Kingdom, GMT +0");
  in.MoonPicture = Filled(QSize(400, 300), qRgb(20, 20, 40));
  // The diary's texts of every day, a long one every third day, and the brush of blank rows.
  in.SpinnerYear = 2008;
  for (int day = 1; day <= 366; ++day)
    in.DiaryTexts.push_back(day % 3 ? QStringLiteral("Note of day %1").arg(day)
                                    : QStringLiteral("A longer note of day %1 ").arg(day).repeated(7));
  in.BlankFill = QImage(8, 8, QImage::Format_RGB32);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) in.BlankFill.setPixel(x, y, (x + y) % 4 ? qRgb(255, 255, 255) : qRgb(150, 150, 160));
  return in;
}

template <YearBlockLayout layout>
PageFrame YearBlocks(TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
  return DrawYearBlockCalendar(p, c, layout, in);
}

using CatalogDraw = PageFrame (*)(TPreviewPrinter&, const CatalogPageChoice&, PrintInputs&);
struct CatalogPage {
  const char* name;
  CatalogDraw draw;
};
const CatalogPage kCatalogPages[] = {
    {"OneYear", [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
       return DrawOneYearCalendar(p, c, OneYearLayout::At300, in);
     }},
    {"MonthWithEvents", [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
       return DrawOneMonthCalendar(p, c, OneMonthLayout::WithEvents, in);
     }},
    {"MonthOverPicture", [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
       return DrawOneMonthCalendar(p, c, OneMonthLayout::WithEventsAndView, in);
     }},
    {"PictureAbove", [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
       return DrawOneMonthCalendar(p, c, OneMonthLayout::PictureAboveGrid, in);
     }},
    {"MonthPicture", [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
       return DrawOneMonthWithView(p, c, in);
     }},
    {"ThreeMonths", [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
       return DrawThreeMonthCalendar(p, c, ThreeMonthLayout::NoView, in);
     }},
    {"ThreeMonthsPicture", [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
       return DrawThreeMonthCalendar(p, c, ThreeMonthLayout::WithViewB, in);
     }},
    {"ThreeYearRows", YearBlocks<YearBlockLayout::ThreeYearRows>},
    {"TwoYearRows", YearBlocks<YearBlockLayout::TwoYearRows>},
    {"YearWithPicture", YearBlocks<YearBlockLayout::YearWithPicture>},
    {"YearWithEvents", YearBlocks<YearBlockLayout::YearWithEvents>},
    {"ThreeYearColumns", [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
       return DrawThreeYearColumns(p, c, in);
     }},
    {"Perpetual", [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
       return DrawPerpetualCalendar(p, c, in);
     }},
    {"MoonPhases", [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
       return DrawMoonPhaseCalendar(p, c, MoonPhaseVariant::Plain, in);
     }},
    {"AstronomyMonth", [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
       return DrawAstronomyMonth(p, c, AstronomyMonthLayout::Plain, in);
     }},
    {"AstronomyMonthPicture", [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
       return DrawAstronomyMonth(p, c, AstronomyMonthLayout::WithPicture, in);
     }},
    {"Gazette", [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
       return DrawMonthGazette(p, c, GazetteContent::Events, in);
     }},
    {"GazetteDiary360", [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
       return DrawMonthGazette(p, c, GazetteContent::Diary, in);
     }},
    {"Diary", [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
       return DrawPrintedDiary(p, c, in);
     }},
    // Twelve months with shaded weekends: the most filled of the planner's pages.
    {"Planner12Months", [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
       CatalogPageChoice choice = c;
       choice.countIndex = 11;
       choice.generateShift = true;
       return DrawYearPlanner(p, choice, in);
     }},
};
constexpr int kLastCatalogPage = static_cast<int>(std::size(kCatalogPages)) - 1;

// Drawing a page from the inputs: what Generate costs before the preview opens.
void BM_GenerateCatalogPage(benchmark::State& state) {
  const CatalogPage& page = kCatalogPages[state.range(0)];
  state.SetLabel(page.name);
  JobLogPrinter log;
  TPreviewPrinter printer(log);
  const FixedPhases phases;
  const PrintInputs inputs = June2008(phases);
  const CatalogPageChoice choice;
  for (auto _ : state) {
    PrintInputs in = inputs;
    page.draw(printer, choice, in);
    printer.EndDoc();
    benchmark::DoNotOptimize(printer.GetPage(0).Ops.data());
  }
  state.counters["ops"] = static_cast<double>(printer.GetPage(0).Ops.size());
}
BENCHMARK(BM_GenerateCatalogPage)->DenseRange(0, kLastCatalogPage)->Unit(benchmark::kMillisecond);

// The page replayed at 100 %, as the preview paints it.
void BM_ReplayCatalogPage(benchmark::State& state) {
  const CatalogPage& page = kCatalogPages[state.range(0)];
  state.SetLabel(page.name);
  JobLogPrinter log;
  TPreviewPrinter printer(log);
  const FixedPhases phases;
  PrintInputs in = June2008(phases);
  page.draw(printer, CatalogPageChoice{}, in);
  printer.EndDoc();
  ReplayAt100Percent(state, printer.GetPage(0));
}
BENCHMARK(BM_ReplayCatalogPage)->DenseRange(0, kLastCatalogPage)->Unit(benchmark::kMillisecond);

// ---- With the astronomy library ----

const skytexts::SkyLibrary& Library() {
  static AstroLibEntryPoints entries{};
  static std::unique_ptr<QLibrary> library =
      shell::LoadAstroLibrary(QStringLiteral(ORLENDA_FACTORY_DIR "/" ASTROLIB_FILE_NAME), entries);
  if (!library) std::abort();  // build the library (it is part of the program folder) first
  static const skytexts::LoadedSkyLibrary sky(entries);
  return sky;
}

// The moon-phase page and the astronomy month of June 2008 at London, every phase, rise, set
// and fraction asked of the library on each run, as Generate does.
void BM_GenerateWithLibrary(benchmark::State& state) {
  const bool astronomyMonth = state.range(0) == 1;
  state.SetLabel(astronomyMonth ? "AstronomyMonth" : "MoonPhases");
  const skytexts::SkyLibrary& library = Library();
  skytexts::THomeSky home;
  home.Latitude = 51.5;
  home.Longitude = 0.12;
  home.DSTStartDay = 91;
  home.DSTEndDay = 300;
  int flag = 0;
  const SkyLibraryPhases phases(library, calendar::kGregorianMode);
  const SkyLibraryDays days(library, home, flag, calendar::kGregorianMode);
  PrintInputs inputs = June2008(phases);
  inputs.Home = {0, 0, 91, 300, 0, false};
  inputs.Sky = &days;
  JobLogPrinter log;
  TPreviewPrinter printer(log);
  const CatalogPageChoice choice;
  for (auto _ : state) {
    PrintInputs in = inputs;
    if (astronomyMonth)
      DrawAstronomyMonth(printer, choice, AstronomyMonthLayout::Plain, in);
    else
      DrawMoonPhaseCalendar(printer, choice, MoonPhaseVariant::Plain, in);
    printer.EndDoc();
    benchmark::DoNotOptimize(printer.GetPage(0).Ops.data());
  }
  state.counters["ops"] = static_cast<double>(printer.GetPage(0).Ops.size());
}
BENCHMARK(BM_GenerateWithLibrary)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
