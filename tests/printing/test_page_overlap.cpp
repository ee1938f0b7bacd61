// Every type of the catalog, drawn as Generate draws it at 300 and at 360 dpi with the settings
// of a fresh program folder, for a 31-day month that begins on a Sunday, the February of a leap year and a December
// with events on most days: no two texts overlap or touch, no text crosses a rule or an icon,
// and nothing runs past the page. The texts are measured with the fonts the page is painted
// with (PageOverlap.h).
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <functional>
#include <map>
#include <set>

#include "PageOverlap.h"
#include "PrintedPageSupport.h"
#include "core/DateTimeBase.h"
#include "core/Jpeg.h"
#include "printing/AstronomyMonthCalendar.h"
#include "printing/CatalogTypes.h"
#include "printing/MonthGazette.h"
#include "printing/MoonPhaseCalendars.h"
#include "printing/MultiYearCalendars.h"
#include "printing/OneMonthCalendars.h"
#include "printing/OneYearCalendars.h"
#include "printing/PerpetualCalendar.h"
#include "printing/PreviewPrinter.h"
#include "printing/PrintedDiary.h"
#include "printing/PrinterBackend.h"
#include "printing/SkyProviders.h"
#include "printing/ThreeMonthCalendars.h"
#include "printing/YearPlanner.h"
#include "settings/FirstRunSettings.h"

using namespace printing;
using namespace printingtest;

namespace {

using Draw = std::function<PageFrame(TPreviewPrinter&, const CatalogPageChoice&, PrintInputs&)>;

// The page of each type as Generate picks its generator (the 360 dpi variants where a type has
// them).
Draw CatalogPage(int id, int dpi) {
  // Wraps a draw function so that it gets a copy of the choice with printDpi replaced; the
  // caller's choice is const and stays as it was. The inner lambda holds fixedDpi and draw by
  // value, because it is called after this function has returned.
  const auto at = [](int fixedDpi, auto draw) {
    return [=](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
      CatalogPageChoice choice = c;
      choice.printDpi = fixedDpi;
      return draw(p, choice, in);
    };
  };
  // The grouped cases settle their layout here and the returned function keeps it by value. In
  // each group the last id takes the final branch without a test of its own (21, 9 and 18), so an
  // id added to a group needs its own condition, or it silently gets that layout.
  switch (id) {
    case 1:
      // Here dpi picks one of two layouts instead of being written into the choice; printDpi stays
      // as the caller set it.
      return [dpi](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
        return DrawOneYearCalendar(p, c, dpi == 300 ? OneYearLayout::At300 : OneYearLayout::At360, in);
      };
    case 2:
    case 3:
    case 21: {
      const OneMonthLayout layout = id == 2   ? OneMonthLayout::WithEvents
                                    : id == 3 ? OneMonthLayout::WithEventsAndView
                                              : OneMonthLayout::PictureAboveGrid;
      return [layout](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
        return DrawOneMonthCalendar(p, c, layout, in);
      };
    }
    case 4:
      return [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
        // The variant is read from the choice while drawing, not when the function is built, so
        // the caller's generateShift decides it.
        return DrawMoonPhaseCalendar(p, c, c.generateShift ? MoonPhaseVariant::WithDaylightSaving : MoonPhaseVariant::Plain,
                                     in);
      };
    case 5:
      return [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
        return DrawAstronomyMonth(p, c, AstronomyMonthLayout::Plain, in);
      };
    case 6:
    case 8:
    case 9: {
      const ThreeMonthLayout layout = id == 6   ? ThreeMonthLayout::WithView
                                      : id == 8 ? ThreeMonthLayout::NoView
                                                : ThreeMonthLayout::WithViewB;
      return [layout](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
        return DrawThreeMonthCalendar(p, c, layout, in);
      };
    }
    case 7:
      return [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) { return DrawOneMonthWithView(p, c, in); };
    case 10:
    case 15:
    case 16:
    case 18: {
      const YearBlockLayout layout = id == 10   ? YearBlockLayout::TwoYearRows
                                     : id == 15 ? YearBlockLayout::YearWithEvents
                                     : id == 16 ? YearBlockLayout::YearWithPicture
                                                : YearBlockLayout::ThreeYearRows;
      return [layout](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
        return DrawYearBlockCalendar(p, c, layout, in);
      };
    }
    case 11:
      return [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) { return DrawThreeYearColumns(p, c, in); };
    case 13:
      return at(dpi, [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
        return DrawYearPlanner(p, c, in);
      });
    case 14:
      return at(dpi, [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
        return DrawPrintedDiary(p, c, in);
      });
    case 17:
      return [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) { return DrawPerpetualCalendar(p, c, in); };
    case 19:
      return [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
        return DrawAstronomyMonth(p, c, AstronomyMonthLayout::WithPlanets, in);
      };
    case 20:
      return at(dpi, [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
        return DrawMonthGazette(p, c, GazetteContent::Events, in);
      });
    case 22:
      // Fixed at 360 whatever dpi was asked for, as is type 23: in the 300 dpi round the choice is
      // changed from 300 to 360, while the job's paper stays A4At(300).
      return at(360, [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
        return DrawMonthGazette(p, c, GazetteContent::Blank, in);
      });
    case 23:
      return at(360, [](TPreviewPrinter& p, const CatalogPageChoice& c, PrintInputs& in) {
        return DrawMonthGazette(p, c, GazetteContent::Diary, in);
      });
    // An id without a case gives an empty function. It tests false, which PageOverlapTable relies
    // on, and calling it throws std::bad_function_call.
    default: return {};
  }
}

using printingtest::FactoryPicture;

// One month to draw. The name appears in failure messages only; eventsOnMostDays adds its rows in
// December whatever the month field says, so it belongs with month 12.
struct Month {
  const char* name;
  int month;
  int year;
  bool sundayFirst;
  bool eventsOnMostDays;
};
// March 2026 has 31 days from a Sunday; February 2028 has 29; the December gets an event on
// most of its days, two on some.
const Month kMonths[] = {{"March 2026", 3, 2026, true, false},
                         {"February 2028", 2, 2028, false, false},
                         {"December 2026", 12, 2026, false, true}};

// An event row of the organiser's list for a date of the shown year.
TEventListRec EventRow(const QString& name, int day, int month, int year) {
  // The date must exist, since QDate gives weekday 0 for an invalid one and the weekday field
  // would become -1.
  const QDate date(year, month, day);
  // The values follow the order of the record's fields. Qt counts Monday as 1, the record as 0: 1
  // January 2026, a Thursday, gives "Thu", "01", "Jan", 3, 1, 1, 0. The fixed English locale keeps
  // the texts, and so their measured widths, independent of the machine's language.
  return {name,
          QLocale(QLocale::English, QLocale::UnitedKingdom).dayName(date.dayOfWeek(), QLocale::ShortFormat),
          QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')),
          QLocale(QLocale::English, QLocale::UnitedKingdom).monthName(month, QLocale::ShortFormat),
          date.dayOfWeek() - 1,
          day,
          month,
          0};
}

// Returns exactly kEventListRows rows in date order, with blank ones at the end when there are
// fewer events.
std::vector<TEventListRec> EventList(const Month& m) {
  std::vector<TEventListRec> rows;
  rows.push_back(EventRow(QStringLiteral("New Year's Day"), 1, 1, m.year));
  rows.push_back(EventRow(QStringLiteral("British Summer Time Begins (01:00 GMT)"), 29, 3, m.year));
  // An event without a date. Day 32 of month 12 is no real day; it makes the sort below put the
  // row behind 31 December.
  rows.push_back({QStringLiteral("Olympic Games"), QStringLiteral("N/A"), QStringLiteral(">>"), QStringLiteral("2028"),
                  0, 32, 12, 0});
  rows.push_back(EventRow(QStringLiteral("British Summer Time Ends (02:00 BST)"), 25, 10, m.year));
  if (m.eventsOnMostDays) {
    const char* names[] = {"St Andrew's Day (Scotland, substitute)", "Advent Sunday", "Hanukkah begins at sunset",
                           "Human Rights Day", "Winter Solstice (shortest day)", "Christmas Eve",
                           "Christmas Day", "Boxing Day / St Stephen's Day (Ireland)", "New Year's Eve"};
    // Days 3, 10, 17, 24 and 31 are skipped, which leaves 26 days with a row; 25 and 26 December
    // get a second one. With the four rows above that makes 32 if the limit allows it. The limit
    // is checked again before the second row, because one pass can add two.
    for (int day = 1; day <= 31 && rows.size() < kEventListRows; ++day) {
      if (day % 7 == 3) continue;  // a few days stay free
      // The nine names are taken in turn and need not suit the date: day 25 takes names[7], the
      // Boxing Day text. The day number behind the name keeps repeated names apart, as with days 1
      // and 10, which both take names[1].
      rows.push_back(EventRow(QString::fromLatin1(names[day % 9]) + QStringLiteral(" %1").arg(day), day, 12, m.year));
      if (day >= 24 && day <= 26 && rows.size() < kEventListRows)
        rows.push_back(EventRow(QStringLiteral("Family gathering at the old farmhouse"), day, 12, m.year));
    }
  }
  // Stable, so that two events of one day keep the order they were added in: on the 25th the
  // numbered event stays ahead of the family gathering.
  std::stable_sort(rows.begin(), rows.end(), [](const TEventListRec& a, const TEventListRec& b) {
    return a.Month != b.Month ? a.Month < b.Month : a.Day < b.Day;
  });
  // Padding comes after the sort; blank rows added earlier would be sorted among the events by
  // their own month and day.
  rows.resize(kEventListRows);
  return rows;
}

// London as the Planets page sees it, British summer time from 29 March to 25 October.
astronomy::TPlanetObserver LondonObserver(int day, int month, int year) {
  // 29 March already counts as summer and 25 October no longer does. The half added to the encoded
  // date moves the moment of observation from the start of the day to its middle.
  const QDate date(year, month, day);
  const bool summer = date >= QDate(year, 3, 29) && date < QDate(year, 10, 25);
  return {51.5, -0.12, 0, summer ? 1 : 0, core::EncodeDate(year, month, day) + 0.5};
}

// Owns the phase, sky and planet sources. InputsOf stores pointers to them, so an object of this
// type must outlive the inputs made from it.
struct Sources {
  Sources()
      : phases(BuiltSkyLibrary(), calendar::kGregorianMode),
        days(BuiltSkyLibrary(), home, flag, calendar::kGregorianMode),
        planets(LondonObserver) {}
  // home and flag have to stay above days: members are constructed in the order they are declared,
  // whatever the initialiser list says, and the constructor of days is handed both.
  skytexts::THomeSky home = LondonSky2026();
  int flag = 0;
  SkyLibraryPhases phases;
  SkyLibraryDays days;
  PlanetTableDays planets;
};

// Fills a complete set of inputs, so that each type finds what it draws, whether picture, events,
// diary texts or sky data. The result points into sources and must not be used after it is gone.
PrintInputs InputsOf(const Month& m, const Sources& sources) {
  PrintInputs in = SampleInputs(m.month, m.year, m.sundayFirst);
  in.MonthPicture = FactoryPicture("Seasons_Nature_01/June.JPG");
  // The position in this list is the index in PhaseIcons, so the order must not change.
  const char* icons[] = {"Backgrounds/NM3.BMP", "Backgrounds/FQ3.BMP", "Backgrounds/FM3.BMP", "Backgrounds/LQ3.BMP"};
  for (size_t k = 0; k < 4; ++k) in.PhaseIcons[k] = FactoryPicture(icons[k]);
  in.MoonPicture = FactoryPicture("Backgrounds/FM3.BMP");
  in.BlankFill = FactoryPicture("Backgrounds/MyBrushBitmap2.bmp");
  in.Home = {0, 0, 88, 298, 0, false};
  in.Phases = &sources.phases;
  in.Sky = &sources.days;
  in.Planets = &sources.planets;
  in.HomeDescription = QStringLiteral("London, United Kingdom, GMT +0, DST: Yes");
  in.HomeZoneDescription = QStringLiteral("London, United Kingdom, GMT +0");
  in.MonthEventList = EventList(m);
  in.SpinnerYear = m.year;
  // One text for each day of the year: 365 for 2026, 366 for 2028. By the remainder of the day
  // number by three, 1 January gets the short text, 2 January none and 3 January the long one that
  // has to wrap or be cut.
  const int days = QDate(m.year, 12, 31).dayOfYear();
  for (int day = 1; day <= days; ++day)
    in.DiaryTexts.push_back(day % 3 == 0   ? QStringLiteral("Dentist at ten, then lunch with Anna by the river; buy a present for "
                                                            "Tom's birthday and post the letters before the office closes at half "
                                                            "past five, then home along the canal path")
                            : day % 3 == 1 ? QStringLiteral("Train at 9:40 from platform 4")
                                           : QString());
  in.PrintMonthGrid[17].Colour = kNavy;  // the chosen day's mark
  return in;
}

// The type's settings as a fresh program folder has them (font, margins, centred title), the
// second colour of the list; the planner shows twelve months from the shown one.
CatalogPageChoice ShippedChoice(const CatalogType& type, const Month& m, int dpi) {
  // The settings arrays are indexed by the type's slot, not by its catalog id.
  const settings::TSettings shipped = settings::FirstRunSettings();
  const settings::TCatalogSettingsRec& slot = shipped.Lx2003.CatalogTypeSettings[static_cast<size_t>(type.slot)];
  CatalogPageChoice choice;
  choice.title.listFontName = slot.FontName;
  choice.title.boxFontName = slot.FontName;
  choice.title.xOffsetText = slot.XOffset;
  choice.title.yOffsetText = slot.YOffset;
  choice.title.italic = shipped.Lx2006.CatalogItalic[static_cast<size_t>(type.slot)];
  choice.title.centred = shipped.Lx2006.CatalogCentre[static_cast<size_t>(type.slot)];
  choice.printDpi = dpi;
  choice.colourIndex = 1;
  // Both indexes count from zero: March is 2, and a countIndex of 11 means twelve months.
  choice.monthIndex = m.month - 1;
  choice.countIndex = 11;
  return choice;
}

// Adds nothing to the gtest base; the parameter is the catalog id.
class PageOverlapTest : public ::testing::TestWithParam<int> {};

// Draws six pages for a type, three months at two resolutions, and collects the faults of each.
TEST_P(PageOverlapTest, NoTextsMeetAndNothingRunsPastThePage) {
  const int id = GetParam();
  // An id that is not in the catalog stops the test here, before type is dereferenced for the
  // settings and the message.
  const CatalogType* type = CatalogTypeOf(id);
  ASSERT_NE(type, nullptr);
  // Built once for the six pages and declared outside the loops, so it outlives each set of inputs
  // that points into it.
  const Sources sources;
  for (const Month& m : kMonths)
    for (const int dpi : {300, 360}) {
      // A new job log and preview for each page, so PageCount below counts this page alone. jobs
      // is declared first because printer is built on it and must be destroyed before it.
      JobLogPrinter jobs;
      jobs.metrics = A4At(dpi);
      TPreviewPrinter printer(jobs);
      // Made anew each time, since the draw functions take the inputs by non-const reference and
      // may change them.
      PrintInputs in = InputsOf(m, sources);
      CatalogPage(id, dpi)(printer, ShippedChoice(*type, m, dpi), in);
      // Has to come before EndDoc, while the canvas still holds the page being drawn; the faults
      // are then looked for in the fitted page.
      FitPageToFrame(printer.Canvas().Page(), printer.Measurer());  // as Generate does
      printer.EndDoc();
      // PageFaults sees page 0 only, so a second page would go unchecked; with no page at all
      // there would be nothing to fetch.
      ASSERT_EQ(printer.PageCount(), 1);
      const QStringList faults = PageFaults(printer.GetPage(0));
      // EXPECT instead of ASSERT, so that one bad page does not hide the results of the other
      // months and resolutions. The message gives the full number of faults but prints at most
      // eight.
      EXPECT_TRUE(faults.isEmpty()) << "type " << id << " \"" << type->caption << "\", " << dpi << " dpi, " << m.name
                                    << ": " << faults.size() << " faults\n  "
                                    << QStringList(faults.mid(0, 8)).join(QStringLiteral("\n  ")).toStdString();
    }
}

// Evaluated while gtest registers its tests, before a test body runs. A type added to the catalog
// gets its own test without a change here.
std::vector<int> CatalogIds() {
  std::vector<int> ids;
  for (const CatalogType& type : CatalogTypes()) ids.push_back(type.id);
  return ids;
}

// The id becomes the end of the test's name, such as type13. gtest wants these names unique, so
// two catalog entries must not share an id.
INSTANTIATE_TEST_SUITE_P(EveryType, PageOverlapTest, ::testing::ValuesIn(CatalogIds()),
                         [](const ::testing::TestParamInfo<int>& param) { return "type" + std::to_string(param.param); });

// Draws nothing; it only asks CatalogPage for a function. A type added without a case is reported
// here by its id, where the overlap test would end in an exception. The suite has its own name
// because gtest does not let TEST and TEST_P share one.
TEST(PageOverlapTable, EveryTypeOfTheCatalogHasItsPage) {
  for (const CatalogType& type : CatalogTypes())
    for (const int dpi : {300, 360}) EXPECT_TRUE(CatalogPage(type.id, dpi)) << type.id;
}

}  // namespace
