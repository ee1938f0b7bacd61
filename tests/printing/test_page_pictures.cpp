// Pictures of every printed calendar of the catalog to look at, drawn with the installed fonts
// and the factory's pictures: /tmp/orlenda-page-<name>.png at 150 dpi and .pdf on A4.
//
//   build/tests/printing/test_printing --gtest_also_run_disabled_tests --gtest_filter='*PagePictures*'
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "PrintedPageSupport.h"
#include "core/Jpeg.h"
#include "printing/AstronomyMonthCalendar.h"
#include "printing/MonthGazette.h"
#include "printing/MoonPhaseCalendars.h"
#include "printing/MultiYearCalendars.h"
#include "printing/OneMonthCalendars.h"
#include "printing/PerpetualCalendar.h"
#include "printing/OneYearCalendars.h"
#include "printing/PageReplay.h"
#include "printing/PreviewPrinter.h"
#include "printing/PrintedDiary.h"
#include "printing/PrinterBackend.h"
#include "printing/SkyProviders.h"
#include "printing/ThreeMonthCalendars.h"
#include "printing/YearPlanner.h"

using namespace printing;
using namespace printingtest;

namespace {

using printingtest::FactoryPicture;

// June 2008 as the program would print it: the month's picture, the phase icons, a few events
// and the month's principal phases (UT, London).
PrintInputs June2008(FakeMoonPhases& phases) {
  // The result keeps a pointer to phases, so the caller must keep that object alive for as long as
  // it draws.
  PrintInputs in = SampleInputs(6, 2008, false, 1);
  in.MonthPicture = FactoryPicture("Seasons_Nature_01/June.JPG");
  const char* icons[] = {"Backgrounds/NM3.BMP", "Backgrounds/FQ3.BMP", "Backgrounds/FM3.BMP", "Backgrounds/LQ3.BMP"};
  for (size_t k = 0; k < 4; ++k) in.PhaseIcons[k] = FactoryPicture(icons[k]);
  in.Home = {0, 0, 90, 300, 0, false};
  // Each entry is day, phase, hour and minute: the first is the new moon of 3 June at 19:22.
  // Phases run from 0 to 3, in the order of the icons above.
  phases.phases = {{3, 0, 19, 22}, {10, 1, 15, 3}, {18, 2, 17, 30}, {26, 3, 12, 10}};
  in.Phases = &phases;
  // names, days and months are read with the same index and must keep the same length, eight. The
  // last name is there to show how a column treats a text far too wide for it.
  const char* names[] = {"New Year's Day", "Good Friday", "Easter Monday", "Early May Bank Holiday",
                         "Spring Bank Holiday", "Father's Day", "Summer Bank Holiday",
                         "A very long event name that does not fit into its column at all, not even nearly"};
  const int days[] = {1, 21, 24, 5, 26, 15, 25, 14};
  const int months[] = {1, 3, 3, 5, 5, 6, 8, 9};
  // Only the four texts of a row are set here, the remaining fields keep their defaults, and the
  // weekday is "Mon" throughout. These rows show how the list looks, not correct dates.
  for (int k = 0; k < 8; ++k)
    in.MonthEventList[static_cast<size_t>(k)] = {QString::fromLatin1(names[k]), QStringLiteral("Mon"),
                                                 QStringLiteral("%1").arg(days[k], 2, 10, QLatin1Char('0')),
                                                 QLocale::c().monthName(months[k], QLocale::ShortFormat)};
  in.MonthEventList[8] = {QStringLiteral("Olympic Games"), QStringLiteral("N/A"), QStringLiteral(">>"),
                          QStringLiteral("2012")};
  // Fills the list up to its 32nd row so that the longest case is seen. The remainder keeps the
  // day between 1 and 28: row 27 shows 28, row 28 starts again at 01.
  for (int k = 9; k < 32; ++k)
    in.MonthEventList[static_cast<size_t>(k)] = {QStringLiteral("Event %1").arg(k + 1), QStringLiteral("Tue"),
                                                 QStringLiteral("%1").arg(k % 28 + 1, 2, 10, QLatin1Char('0')),
                                                 QStringLiteral("Oct")};
  in.PrintMonthGrid[17].Colour = kNavy;  // the chosen day's mark
  return in;
}

// The DISABLED_ prefix keeps this out of a normal run, as it writes files to be judged by eye. The
// lambdas below each build a draw function for one family of pages; the table pairs them with a
// file name and a resolution, and the loop draws, saves and prints them one by one. The only thing
// checked is that each picture could be saved.
TEST(PagePictures, DISABLED_EveryType) {
  using Draw = std::function<PageFrame(TPreviewPrinter&, const CatalogPageChoice&, PrintInputs&)>;
  // The name serves both as the end of the file name and as the text ORLENDA_PAGE is compared
  // with.
  struct Type {
    const char* name;
    int dpi;
    Draw draw;
  };
  // Returns a function that remembers its layout. The capture is by value because the parameter is
  // gone by the time the table's entry is called; the helpers below do the same.
  const auto year = [](OneYearLayout layout) {
    return [layout](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
      // The old style page needs its year and calendar changed before drawing. This touches only
      // the inputs of the one page, since the loop makes new ones for each type.
      if (layout == OneYearLayout::OldStyle) {
        in.JulianYear = 1752;
        in.Calendar = calendar::OldStyle(true);
      }
      return DrawOneYearCalendar(p, c, layout, in);
    };
  };
  const auto month = [](OneMonthLayout layout) {
    return [layout](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
      return DrawOneMonthCalendar(p, c, layout, in);
    };
  };
  const auto three = [](ThreeMonthLayout layout) {
    return [layout](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
      return DrawThreeMonthCalendar(p, c, layout, in);
    };
  };
  const auto blocks = [](YearBlockLayout layout) {
    return [layout](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
      return DrawYearBlockCalendar(p, c, layout, in);
    };
  };
  const Draw columns = [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
    return DrawThreeYearColumns(p, c, in);
  };
  const Draw perpetual = [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
    return DrawPerpetualCalendar(p, c, in);
  };
  // The same page with the week starting on Sunday; the flag has to be set before the call that
  // draws.
  const Draw perpetualSunday = [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
    in.SundayFirst = true;
    return DrawPerpetualCalendar(p, c, in);
  };
  // The moon and sky pages with the built library at London, 12-hour sun times.
  const auto sky = [](bool picture, bool moonPhases, bool shift) {
    // moonPhases is looked at first: when it is true, picture has no effect, and when it is false,
    // shift has none.
    return [=](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
      // Static, so the sources are built once, at the first sky page, and shared by the later
      // ones. The inputs keep pointers to phases and days, which stay valid after this function
      // returns. home and flag come before days because its constructor takes them.
      static const skytexts::THomeSky home = LondonSky2026();
      static int flag = 0;
      static const SkyLibraryPhases phases(BuiltSkyLibrary(), calendar::kGregorianMode);
      static const SkyLibraryDays days(BuiltSkyLibrary(), home, flag, calendar::kGregorianMode);
      // Moves the June 2008 inputs to July 2026. The grid must be rebuilt along with month and
      // year, or the page would show the days of June; the new grid also drops the mark that
      // June2008 put on cell 17.
      in.ChosenYear = 2026;
      in.ChosenMonth = 7;
      in.PrintMonthGrid = ViewMonthGrid(7, 2026, false, true);
      in.Home = {0, 0, 88, 298, 0, false};
      in.Phases = &phases;
      in.Sky = &days;
      in.HomeDescription = QStringLiteral("London, United Kingdom, GMT +0, DST: Yes");
      in.HomeZoneDescription = QStringLiteral("London, United Kingdom, GMT +0");
      in.MoonPicture = FactoryPicture("Backgrounds/FM3.BMP");
      if (moonPhases)
        return DrawMoonPhaseCalendar(p, c, shift ? MoonPhaseVariant::WithDaylightSaving : MoonPhaseVariant::Plain, in);
      return DrawAstronomyMonth(p, c, picture ? AstronomyMonthLayout::WithPicture : AstronomyMonthLayout::Plain, in);
    };
  };
  // The strip pages and the gazettes of August 2026 (a Saturday 1st), with diary texts, the
  // brush pictures, several events on one day and the month's phases.
  const auto august = [](PrintInputs& in, bool shift) {
    // Changes the inputs in place, so it must run before the page is drawn. What it does not set,
    // such as the month's picture and the events from the seventh row on, stays as June2008 left
    // it.
    in.ChosenMonth = 8;
    in.ChosenYear = 2026;
    in.SpinnerYear = 2026;
    in.PrintMonthGrid = ViewMonthGrid(8, 2026, false, true);
    // shift selects the brush picture here and nothing else; the callers set generateShift in the
    // choice themselves.
    in.BlankFill = FactoryPicture(shift ? "Backgrounds/MyBrushBitmap.bmp" : "Backgrounds/MyBrushBitmap2.bmp");
    // 2026 has 365 days and the index is the day of the year less one. The months up to July have
    // 212 days, so 212 is 1 August, and 216, 220 and 225 are the 5th, 9th and 14th.
    in.DiaryTexts.assign(365, QString());
    in.DiaryTexts[212] = QStringLiteral("Holiday starts: train at 9:40 from platform 4");
    in.DiaryTexts[216] = QStringLiteral("Dentist at 10, then lunch with Anna by the river; buy a present for Tom's "
                                        "birthday and post the letters before the office closes at half past five, "
                                        "then go home along the canal path");
    // Two hundred wide letters without a space, so there is no gap between words at which the line
    // could break.
    in.DiaryTexts[220] = QString(200, u'W');
    // Line break and tab inside a text, to see how the page lays out control characters.
    in.DiaryTexts[225] = QStringLiteral("Line one\r\nline two\twith a tab");
    const char* names[] = {"Summer Bank Holiday", "Assumption Day", "Festival", "Concert in the park",
                           "Birthday of a friend with a very long name indeed", "Market"};
    // Three of the six events fall on the 10th, to fill one day with several. The days are not in
    // ascending order, and the weekday, day and month texts stay empty; only the numeric day and
    // month tell the date.
    const int days[] = {31, 15, 10, 10, 10, 22};
    for (int k = 0; k < 6; ++k) in.MonthEventList[static_cast<size_t>(k)] = {QString::fromLatin1(names[k]), {}, {}, {}, 0, days[k], 8, 0};
    // Static because the inputs keep its address after this lambda has returned. The list is
    // assigned again on each call with the same values.
    static FakeMoonPhases phases;
    phases.phases = {{5, 3, 12, 0}, {12, 0, 17, 37}, {20, 1, 2, 46}, {28, 2, 4, 18}};
    in.Phases = &phases;
  };
  const auto gazette = [august](GazetteContent content) {
    return [=](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
      august(in, false);
      return DrawMonthGazette(p, c, content, in);
    };
  };
  // shift goes two ways: to the brush picture through august and to the page through
  // generateShift. The choice is copied because the one passed in is const.
  const auto diary = [august](bool shift) {
    return [=](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
      august(in, shift);
      CatalogPageChoice choice = c;
      choice.generateShift = shift;
      return DrawPrintedDiary(p, choice, in);
    };
  };
  // first and count are given as people count and stored from zero: planner(8, 7, false) becomes
  // monthIndex 7 and countIndex 6, seven months from August.
  const auto planner = [august](int first, int count, bool shift) {
    return [=](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
      CatalogPageChoice choice = c;
      choice.generateShift = shift;
      choice.monthIndex = first - 1;
      choice.countIndex = count - 1;
      // PlannerShift reads the choice, so the brush can be picked only after the three fields
      // above are set. Its answer, not the shift parameter, decides the picture.
      august(in, PlannerShift(choice));
      return DrawYearPlanner(p, choice, in);
    };
  };
  // Names begin with the two-digit catalog number, so a number alone selects all pages of a type.
  // A type may appear several times, with another resolution, layout or range of months.
  const Type types[] = {
      {"20-gazette", 300, gazette(GazetteContent::Events)},
      {"20-gazette-360", 360, gazette(GazetteContent::Events)},
      {"22-gazette-blank", 360, gazette(GazetteContent::Blank)},
      {"23-gazette-diary", 360, gazette(GazetteContent::Diary)},
      {"14-diary", 300, diary(false)},
      {"14-diary-360-shift", 360, diary(true)},
      {"13-planner", 300, planner(1, 12, false)},
      {"13-planner-shift", 300, planner(1, 12, true)},
      {"13-planner-360-7-months", 360, planner(8, 7, false)},
      {"13-planner-360-2-months", 360, planner(12, 2, false)},
      {"04-moon-phases", 300, sky(false, true, false)},
      {"04-moon-phases-360-shift", 360, sky(false, true, true)},
      {"05-astronomy-month", 300, sky(false, false, false)},
      {"05-astronomy-month-360", 360, sky(false, false, false)},
      {"19-astronomy-month-picture", 300, sky(true, false, false)},
      {"18-three-years", 300, blocks(YearBlockLayout::ThreeYearRows)},
      {"18-three-years-360", 360, blocks(YearBlockLayout::ThreeYearRows)},
      {"10-two-years", 300, blocks(YearBlockLayout::TwoYearRows)},
      {"10-two-years-360", 360, blocks(YearBlockLayout::TwoYearRows)},
      {"16-year-picture", 300, blocks(YearBlockLayout::YearWithPicture)},
      {"16-year-picture-360", 360, blocks(YearBlockLayout::YearWithPicture)},
      {"15-year-events", 300, blocks(YearBlockLayout::YearWithEvents)},
      {"15-year-events-360", 360, blocks(YearBlockLayout::YearWithEvents)},
      {"11-three-year-columns", 300, columns},
      {"11-three-year-columns-360", 360, columns},
      {"17-perpetual", 300, perpetual},
      {"17-perpetual-360-sunday", 360, perpetualSunday},
      {"01-year-300", 300, year(OneYearLayout::At300)},
      {"01-year-360", 360, year(OneYearLayout::At360)},
      {"01-year-old-style-1752", 300, year(OneYearLayout::OldStyle)},
      {"02-month-events", 300, month(OneMonthLayout::WithEvents)},
      {"02-month-events-360", 360, month(OneMonthLayout::WithEvents)},
      {"03-month-picture-events", 300, month(OneMonthLayout::WithEventsAndView)},
      {"21-picture-above", 300, month(OneMonthLayout::PictureAboveGrid)},
      {"21-picture-above-360", 360, month(OneMonthLayout::PictureAboveGrid)},
      {"07-month-picture", 300, [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
         return DrawOneMonthWithView(p, c, in);
       }},
      {"07-month-picture-360", 360, [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
         return DrawOneMonthWithView(p, c, in);
       }},
      {"08-three-months", 300, three(ThreeMonthLayout::NoView)},
      {"08-three-months-360", 360, three(ThreeMonthLayout::NoView)},
      {"09-three-months-picture", 300, three(ThreeMonthLayout::WithViewB)},
      {"06-three-months-thin-rules", 360, three(ThreeMonthLayout::WithView)},
  };
  // Unset or empty draws everything. Otherwise it is compared with the start of the name: "13"
  // draws the four planners, and "20-gazette" also takes 20-gazette-360.
  const QString only = qEnvironmentVariable("ORLENDA_PAGE");
  for (const Type& type : types) {
    if (!only.isEmpty() && !QString::fromLatin1(type.name).startsWith(only)) continue;
    const QString stem = QDir::temp().filePath(QStringLiteral("orlenda-page-") + QString::fromLatin1(type.name));
    // The backend is declared before the preview that is built on it, so it is destroyed after it.
    QtPrinterBackend pdf(stem + QStringLiteral(".pdf"));
    TPreviewPrinter printer(pdf);
    CatalogPageChoice choice;
    choice.printDpi = type.dpi;
    choice.colourIndex = 1;
    // Declared before the inputs, which hold its address until a page puts its own phases in.
    FakeMoonPhases phases;
    PrintInputs in = June2008(phases);
    type.draw(printer, choice, in);
    // Ends the document before its page is fetched, first for the picture and then for the PDF.
    printer.EndDoc();
    // The sheet is rendered at 150 dpi whatever resolution the page was laid out for. A picture
    // that cannot be saved ends the whole test, so the types after it are not drawn.
    ASSERT_TRUE(RenderSheet(printer.GetPage(0), 150).save(stem + QStringLiteral(".png"))) << type.name;
    // Pages count from zero, so this sends just the first page to the PDF.
    printer.PrintRange(0, 0);
  }
}

}  // namespace
