// The moon-phase calendar and the astronomy month: the phase list (its breaks, colours, columns
// and clock texts, phases moved past midnight), the day table and the grid's phases, checked
// with fixed sources and, for 2026 at London, against the built astronomy library and the
// PyEphem phases of tests/astronomy/data/ephem_moon_phases.txt.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <fstream>
#include <sstream>

#include "PrintedPageSupport.h"
#include "calendar/DaylightSaving.h"
#include "printing/AstronomyMonthCalendar.h"
#include "printing/GridDrawing.h"
#include "printing/MoonPhaseCalendars.h"
#include "printing/PreviewPrinter.h"
#include "printing/SkyProviders.h"
#include "calendartexts/LocaleTexts.h"

using namespace printing;
using namespace printingtest;

namespace {

// The page's origin for the expected positions. Y falls towards the foot of the page, so y0 - 200
// lies below y0, and a box's lower edge has the smaller number.
constexpr int x0 = 75, y0 = -75;

// London with British summer time in 2026 (29 March to 25 October).
HomeClock London2026(bool clock24Hour) { return {0, calendar::kDaylightByPeriod, 88, 298, 0, clock24Hour}; }

// A printer with inputs and a fake phase source, from which a test draws one page. The inputs hold
// a pointer to the fixture's own phases member, so a copied fixture would still point into the
// first one. Tests adjust phases, inputs and choice after construction and before drawing, and the
// page reference they get back is good only while the fixture lives.
struct SkyPage : PrinterRig {
  SkyPage(int month, int year) : inputs(SampleInputs(month, year, false)) {
    inputs.Phases = &phases;
    inputs.HomeDescription = QStringLiteral("London, UK, GMT +0, DST: Yes");
    inputs.HomeZoneDescription = QStringLiteral("London, UK, GMT +0");
    inputs.MoonPicture = Picture(QSize(40, 40), qRgb(20, 20, 20));
  }
  // Draws the calendar, closes the document and hands back its first page. The tests build a new
  // fixture for each drawing instead of drawing twice on one printer.
  const PageRecord& DrawPhases(MoonPhaseVariant variant) {
    DrawMoonPhaseCalendar(printer, choice, variant, inputs);
    printer.EndDoc();
    return printer.GetPage(0);
  }
  const PageRecord& DrawMonth(AstronomyMonthLayout layout) {
    DrawAstronomyMonth(printer, choice, layout, inputs);
    printer.EndDoc();
    return printer.GetPage(0);
  }
  FakeMoonPhases phases;
  PrintInputs inputs;
  CatalogPageChoice choice;
};

// Phases by month for a fake source.
class MonthlyPhases final : public MoonPhaseProvider {
 public:
  // A month that is not entered has no phases. Unlike a source that repeats one list for each
  // month, this lets a test place a phase at the very edge of a month or year.
  std::map<std::pair<int, int>, std::vector<MoonPhase>> byMonth;  // (year, month)
  std::vector<MoonPhase> PhasesOfMonth(int month, int year, const HomeClock&) const override {
    // The key is year first, while the method takes the month first, so the two are swapped here.
    const auto found = byMonth.find({year, month});
    return found == byMonth.end() ? std::vector<MoonPhase>{} : found->second;
  }
};

// Drops the month and column breaks, so that a test can index the phases by their order in the
// year.
std::vector<PhaseListEntry> PhasesOnly(const std::vector<PhaseListEntry>& list) {
  std::vector<PhaseListEntry> phases;
  for (const PhaseListEntry& e : list)
    if (e.Kind == PhaseEntryKind::Phase) phases.push_back(e);
  return phases;
}

TEST(MoonPhaseList, ClockTextsMonthsBreaksAndPhasesMovedPastMidnight) {
  MonthlyPhases source;
  // Each entry is day, kind, hour and minute on the standard clock. Kinds run 0 new moon, 1 first
  // quarter, 2 full moon, 3 last quarter, so {3, 2, 19, 5} is a full moon on the 3rd at 19:05.
  source.byMonth[{2026, 1}] = {{3, 2, 19, 5}, {10, 3, 12, 30}, {18, 0, 0, 15}, {26, 1, 4, 47}};
  // Two new moons in May; the second lies at 23:30 standard time on the 31st, 00:30 on
  // 1 June by the summer clock.
  source.byMonth[{2026, 5}] = {{1, 2, 17, 23}, {9, 3, 21, 10}, {16, 0, 20, 1}, {23, 1, 11, 11}, {31, 0, 23, 30}};
  source.byMonth[{2026, 6}] = {{8, 3, 10, 0}, {15, 0, 2, 54}};
  // Not found by the source: no day, an hour of 88.
  source.byMonth[{2026, 7}] = {{0, 2, 12, 0}, {12, 1, 88, 0}};
  // A December phase of the year before, moved into January by a summer clock all year.
  source.byMonth[{2025, 12}] = {{31, 3, 23, 40}};

  const std::vector<PhaseListEntry> twelve = YearPhaseList(&source, 2026, London2026(false), calendar::kGregorianMode);
  const std::vector<PhaseListEntry> phases = PhasesOnly(twelve);
  // Four in January, five from May's source and two from June's make eleven. July adds nothing,
  // since both of its entries are unusable, and the December phase stays in 2025 because London
  // keeps standard time then.
  ASSERT_EQ(phases.size(), 11u);
  const PhaseListEntry expected[] = {
      {PhaseEntryKind::Phase, "Sat", "03 Jan", " at 07:05 pm", "- Full Moon"},
      {PhaseEntryKind::Phase, "Sat", "10 Jan", " at 12:30 pm", "- Last Quarter"},
      {PhaseEntryKind::Phase, "Sun", "18 Jan", " at 12:15 am", "- New Moon"},
      {PhaseEntryKind::Phase, "Mon", "26 Jan", " at 04:47 am", "- First Quarter"},
      {PhaseEntryKind::Phase, "Fri", "01 May", " at 06:23 pm", "- Full Moon"},
  };
  // January prints the source's hour, while May is an hour later: 17:23 becomes 06:23 pm. Noon and
  // midnight both print as 12, so 12:30 is pm and 00:15 becomes 12:15 am.
  for (size_t k = 0; k < std::size(expected); ++k) EXPECT_EQ(phases[k], expected[k]) << k;
  // Index 8 follows January's four and the four that stay in May. The weekday, the day and the
  // month must all move with the hour, not just the clock text.
  EXPECT_EQ(phases[8], (PhaseListEntry{PhaseEntryKind::Phase, "Mon", "01 Jun", " at 12:30 am", "- New Moon"}));
  EXPECT_EQ(phases[9].Date, QStringLiteral("08 Jun"));

  // Eleven breaks: after each month but December, the column break after June.
  std::vector<PhaseEntryKind> breaks;
  for (const PhaseListEntry& e : twelve)
    if (e.Kind != PhaseEntryKind::Phase) breaks.push_back(e.Kind);
  ASSERT_EQ(breaks.size(), 11u);
  EXPECT_EQ(std::count(breaks.begin(), breaks.end(), PhaseEntryKind::ColumnBreak), 1);
  // The sixth break, index 5, is the one after June, so the second column starts with July. Months
  // without phases still get their break, or this index would shift.
  EXPECT_EQ(breaks[5], PhaseEntryKind::ColumnBreak);
  EXPECT_EQ(twelve.back().Kind, PhaseEntryKind::MonthBreak);  // November's; nothing after December
  // May lists four phases, June three: the moved new moon opens June.
  const auto june = std::find(twelve.begin(), twelve.end(), phases[8]);
  // The entry just before the moved phase has to be May's break. If the phase were sorted in
  // before its date was moved, it would stand on the wrong side of that break.
  EXPECT_EQ((june - 1)->Kind, PhaseEntryKind::MonthBreak);

  HomeClock allYear = London2026(true);
  allYear.DaylightType = calendar::kDaylightAllYear;
  const std::vector<PhaseListEntry> summer = PhasesOnly(YearPhaseList(&source, 2026, allYear, calendar::kGregorianMode));
  ASSERT_FALSE(summer.empty());
  // With summer time all year, 31 December 2025 at 23:40 becomes 1 January 2026 at 00:40. The list
  // therefore has to ask the source for the December before the year as well as for the year's own
  // months.
  EXPECT_EQ(summer[0], (PhaseListEntry{PhaseEntryKind::Phase, "Thu", "01 Jan", " at 00:40", "- Last Quarter"}));

  // However many phases a source gives, the list stops at 64 entries.
  FakeMoonPhases flood;
  for (int d = 1; d <= 6; ++d) flood.phases.push_back({d, 0, 12, 0});
  // Six phases in each of twelve months and eleven breaks would be 83 entries, well past the
  // limit.
  EXPECT_EQ(YearPhaseList(&flood, 2026, London2026(true), calendar::kGregorianMode).size(), 64u);
  // Without a source the list is not empty: the eleven breaks remain, and the column layout with
  // them.
  EXPECT_EQ(YearPhaseList(nullptr, 2026, London2026(true), calendar::kGregorianMode).size(), 11u);
}

// Runs both variants on both clocks. The variant decides where the title stands and which home
// description is the caption, while the clock moves the right-hand column and the phase names,
// since " at 09:00 am" is wider than " at 09:00".
TEST(MoonPhaseCalendar, ColumnsColoursTitleAndCaption) {
  for (const bool clock24 : {false, true}) {
    for (const MoonPhaseVariant variant : {MoonPhaseVariant::Plain, MoonPhaseVariant::WithDaylightSaving}) {
      SCOPED_TRACE(std::to_string(clock24) + " " + std::to_string(static_cast<int>(variant)));
      SkyPage page(6, 2026);
      page.choice.printDpi = 360;
      page.choice.title.centred = true;
      page.inputs.Home = {0, 2, 0, 0, 0, clock24};  // no daylight saving
      // The fake source gives the same two days for each month, so all twelve blocks have the same
      // shape and can be checked in one loop.
      page.phases.phases = {{5, 0, 9, 0}, {12, 1, 9, 0}};  // two phases each month
      const PageRecord& p = page.DrawPhases(variant);

      const PageOp* title = p.FindText(QStringLiteral("Moon Phases 2026"));
      ASSERT_NE(title, nullptr);
      // 30 points at 360 are 150 units: 16 characters 1200 wide in the test measurer.
      const bool shifted = variant == MoonPhaseVariant::WithDaylightSaving;
      // Centring is switched on for both variants, yet the one with daylight saving keeps its
      // title at the left edge. The plain one starts (2050 - 1200) / 2 - 65 = 360 units to the
      // right of x0.
      EXPECT_EQ(QPoint(title->X1, title->Y1), QPoint(shifted ? x0 : x0 + (2050 - 1200) / 2 - 65, y0));
      const QString caption = shifted ? page.inputs.HomeDescription : page.inputs.HomeZoneDescription;
      const PageOp* line = p.FindText(caption);
      ASSERT_NE(line, nullptr);
      // The caption is centred on a width of 2060 measured from zero, not from x0. The 18
      // characters of the zone description are 450 wide at 25 each, so it starts at 805.
      EXPECT_EQ(QPoint(line->X1, line->Y1), QPoint((2060 - static_cast<int>(caption.size()) * 50 / 2) / 2, y0 - 1585));
      const std::vector<const PageOp*> pictures = p.OpsOf(OpKind::StretchImage);
      ASSERT_EQ(pictures.size(), 1u);
      EXPECT_EQ((PageBox{pictures[0]->X1, pictures[0]->Y1, pictures[0]->X2, pictures[0]->Y2}),
                (PageBox{x0, y0 - 200, x0 + 1900, y0 - 1545}));

      // Each month's two lines and a blank one, 38 apart; July opens the right-hand column.
      const int q = 38, kindDx = clock24 ? 445 : 520, right = x0 + (clock24 ? 1130 : 1075);
      // The colours alternate down each column, but July starts in black where January starts in
      // navy. Two months side by side therefore differ in colour, while June and July, which
      // follow each other in the list, are both black.
      const TColor colours[12] = {kNavy, kBlack, kNavy, kBlack, kNavy, kBlack,
                                  kBlack, kNavy, kBlack, kNavy, kBlack, kNavy};
      for (int m = 0; m < 12; ++m) {
        const int x = m < 6 ? x0 : right;
        // A month takes three lines of 38, or 114 units, and the remainder starts the count again
        // for the second column: July is back at y0 - 1675, and December, five blocks down, is at
        // y0 - 2245.
        const int y = y0 - 1675 - 3 * q * (m % 6);
        const PageOp* weekday = TextAt(p, x, y);
        ASSERT_NE(weekday, nullptr) << m;
        EXPECT_EQ(TextColour(p, *weekday), colours[m]) << m;
        EXPECT_EQ(TextAt(p, x + 105, y)->Text,
                  QStringLiteral("05 ") + QLocale().monthName(m + 1, QLocale::ShortFormat));
        EXPECT_EQ(TextAt(p, x + 250, y)->Text, clock24 ? QStringLiteral(" at 09:00") : QStringLiteral(" at 09:00 am"));
        ASSERT_NE(TextAt(p, x + kindDx, y - q), nullptr);
        EXPECT_EQ(TextAt(p, x + kindDx, y - q)->Text, QStringLiteral("- First Quarter"));
        // The third line of each block must stay empty, as it is what separates one month from the
        // next.
        EXPECT_EQ(TextAt(p, x, y - 2 * q), nullptr);
      }
    }
  }
}

// ---- The built library ----

// The PyEphem phases of a year on the London clock, as minutes since 1 January 00:00 and kind.
std::vector<std::pair<long, int>> EphemPhasesOnLondonClock(int year) {
  std::vector<std::pair<long, int>> phases;
  std::ifstream in(ORLENDA_TEST_DATA_DIR "/../../astronomy/data/ephem_moon_phases.txt");
  std::string line;
  while (std::getline(in, line)) {
    int phase = 0, y = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // A line that does not yield all seven numbers, such as a heading or an empty line, is skipped
    // and not read as a phase.
    if (std::sscanf(line.c_str(), "%d %d-%d-%dT%d:%d:%d", &phase, &y, &month, &day, &hour, &minute, &second) != 7)
      continue;
    int dayNumber = calendar::DayNumberOfDate(calendar::kGregorianMode, day, month, y);
    // Day numbers start at 1, so one is taken off to make 1 January 00:00 minute zero. Seconds are
    // rounded to the nearest minute, with 30 going up.
    long at = (dayNumber - 1) * 1440L + hour * 60 + minute + (second >= 30 ? 1 : 0);
    // Minutes are counted within a phase's own year, so another year's phases would fall on the
    // same numbers and mix with the wanted ones.
    if (y != year) continue;
    // British summer time from 01:00 UT on 29 March to 01:00 UT on 25 October 2026.
    if (at >= 87 * 1440L + 60 && at < 297 * 1440L + 60) at += 60;
    // Halving the file's phase number gives the kind that PhaseKindText takes: 4 becomes 2, a full
    // moon.
    phases.emplace_back(at, phase / 2);
  }
  return phases;
}

// Checks the printed list in two ways. It must agree to the minute with the library's own phases
// shifted by hand, which tests the list's clock and date handling, and within two minutes with
// PyEphem, which tests the astronomy. The 24-hour clock is used so that the texts can be read back
// by position.
TEST(MoonPhaseCalendar, TheYear2026AtLondonIsTheLibrarysAndWithinTwoMinutesOfPyEphem) {
  const skytexts::SkyLibrary& library = BuiltSkyLibrary();
  const SkyLibraryPhases source(library, calendar::kGregorianMode);
  const HomeClock home = London2026(true);
  const std::vector<PhaseListEntry> phases =
      PhasesOnly(YearPhaseList(&source, 2026, home, calendar::kGregorianMode));

  // The library's own phases, moved to the summer clock by hand, as minutes of the year: a
  // phase at 23:56 on 29 June moves to 00:56 on 30 June.
  const auto minuteOfYear = [](int day, int month, int hour, int minute) {
    // The same scale as the PyEphem minutes: 1 January 00:00 is 0 and each whole day adds 1440.
    return (calendar::DayNumberOfDate(calendar::kGregorianMode, day, month, 2026) - 1) * 1440L + hour * 60 + minute;
  };
  std::vector<long> fromLibrary;
  for (int month = 1; month <= 12; ++month)
    for (const MoonPhase& p : source.PhasesOfMonth(month, 2026, home)) {
      const int dayNumber = calendar::DayNumberOfDate(calendar::kGregorianMode, p.Day, month, 2026);
      // Summer time is counted here by whole days: day 88 is 29 March, the first with the extra
      // hour, and day 298, 25 October, is the first without it. Adding 60 to the minute of the
      // year carries a phase over midnight by itself, so no date has to be corrected.
      fromLibrary.push_back(minuteOfYear(p.Day, month, p.Hour, p.Minute) + (dayNumber >= 88 && dayNumber < 298 ? 60 : 0));
    }
  const std::vector<std::pair<long, int>> ephem = EphemPhasesOnLondonClock(2026);
  // The loop below indexes all three lists with one counter, so a difference in length has to end
  // the test here instead of reading past an end.
  ASSERT_EQ(phases.size(), ephem.size());
  ASSERT_EQ(phases.size(), fromLibrary.size());
  static const QRegularExpression dateText(QStringLiteral("^(\\d\\d) (\\S+)$"));
  bool movedPastMidnight = false;
  for (size_t k = 0; k < phases.size(); ++k) {
    SCOPED_TRACE((phases[k].Date + phases[k].Time).toStdString());
    const QRegularExpressionMatch date = dateText.match(phases[k].Date);
    ASSERT_TRUE(date.hasMatch());
    int month = 0;
    // The entry holds its date as text, such as "30 Jun", so the month number is found again by
    // comparing with the twelve short names.
    for (int m = 1; m <= 12; ++m)
      if (calendar::ShortMonthName(m) == date.captured(2)) month = m;
    // The time text is " at 00:56": the hour starts at index 4 and the minutes at index 7. A
    // change to that wording or its leading blank would break these positions.
    const long at = minuteOfYear(date.captured(1).toInt(), month, phases[k].Time.mid(4, 2).toInt(),
                                 phases[k].Time.mid(7, 2).toInt());
    EXPECT_EQ(at, fromLibrary[k]);
    EXPECT_LE(std::abs(at - ephem[k].first), 2);
    EXPECT_EQ(phases[k].KindText, PhaseKindText(ephem[k].second));
    if (phases[k].Date == QStringLiteral("30 Jun") && phases[k].Time == QStringLiteral(" at 00:56")) movedPastMidnight = true;
  }
  // Makes sure that the year really contains the case the test is meant to cover. Without it the
  // comparison could pass on a list in which no phase crosses midnight.
  EXPECT_TRUE(movedPastMidnight);
}

// ---- The astronomy month ----

class FixedSky final : public DaySkyProvider {
 public:
  // The answer depends on the day alone. Day 4 has notes in place of times and no fraction, days 1
  // and 2 give a one-digit and a three-digit percentage, and the other days are half lit.
  DaySky OfDay(int day, int, int) const override {
    if (day == 4) return {QStringLiteral("Above"), QStringLiteral("* Constantly Below Horizon *"), std::nullopt};
    return {QStringLiteral("04:43  13:02  21:21"), QStringLiteral("R: 01:12  T: 07:40  S: 14:05"),
            day == 1 ? 0.07 : day == 2 ? 1.0 : 0.5};
  }
};

// The text is padded to four characters so that the column lines up. Halves go to the even number:
// 12.5 gives 12 and 13.5 gives 14. A missing fraction, a NaN and values outside 0 to 1 give an
// empty text, not a wrong percentage.
TEST(AstronomyMonth, LitFractionTexts) {
  const std::pair<std::optional<double>, const char*> cases[] = {
      {0.07, "  7%"}, {1.0, "100%"}, {0.0, "  0%"}, {0.125, " 12%"}, {0.135, " 14%"}, {0.994, " 99%"},
      {std::nullopt, ""}, {std::nan(""), ""}, {1.2, ""}, {-0.1, ""}};
  for (const auto& [fraction, text] : cases) EXPECT_EQ(LitFractionText(fraction), QString::fromLatin1(text));
}

TEST(AstronomyMonth, TheDayTableHasARowPerDayInAlternatingColours) {
  for (const int dpi : {300, 360}) {
    SCOPED_TRACE(dpi);
    SkyPage page(7, 2026);
    const FixedSky sky;
    page.inputs.Sky = &sky;
    page.choice.printDpi = dpi;
    page.choice.colourIndex = 1;  // maroon
    const PageRecord& p = page.DrawMonth(AstronomyMonthLayout::Plain);
    // The first row's place is the same at both resolutions and only the row pitch differs, 38 or
    // 45. The 31st stands 30 rows below the 1st, which is 1140 or 1350 units.
    const int x = x0 + 15, first = y0 - 1405, q = dpi == 300 ? 38 : 45;
    const PageOp* last = TextAt(p, x + 115, first - 30 * q);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Text, QStringLiteral("31"));
    EXPECT_EQ(first - last->Y1, dpi == 300 ? 1140 : 1350);
    // The row after the 31st must be empty, so the table stops at the month's length.
    EXPECT_EQ(TextAt(p, x + 115, first - 31 * q), nullptr);
    const PageOp* wednesday = TextAt(p, x, first);  // 1 July 2026
    ASSERT_NE(wednesday, nullptr);
    // QLocale counts the days from Monday as 1, so 3 is Wednesday.
    EXPECT_EQ(wednesday->Text, QLocale().dayName(3, QLocale::ShortFormat));
    EXPECT_EQ(TextColour(p, *wednesday), kMaroon);
    // Odd days take the chosen colour and even days are black, which keeps neighbouring rows
    // apart.
    EXPECT_EQ(TextColour(p, *TextAt(p, x, first - q)), kBlack);
    EXPECT_EQ(TextAt(p, x + 115, first)->Text, QStringLiteral("01"));
    EXPECT_EQ(TextAt(p, x + 285, first)->Text, QStringLiteral("2026 - "));
    EXPECT_EQ(TextAt(p, x + 445, first)->Text, QStringLiteral("04:43  13:02  21:21"));
    EXPECT_EQ(TextAt(p, x + 1120, first)->Text, QStringLiteral("R: 01:12  T: 07:40  S: 14:05"));
    EXPECT_EQ(TextAt(p, x + 1765, first)->Text, QStringLiteral("  7%"));
    EXPECT_EQ(TextAt(p, x + 1765, first - q)->Text, QStringLiteral("100%"));
    // A day the source cannot reckon prints its notes and leaves the fraction empty.
    EXPECT_EQ(TextAt(p, x + 445, first - 3 * q)->Text, QStringLiteral("Above"));
    EXPECT_EQ(TextAt(p, x + 1765, first - 3 * q), nullptr);
    // Ten points are 10 * 300 / 72 = 41.7 units, rounded to 42, and exactly 50 at 360.
    EXPECT_EQ(TextHeight(p, *wednesday), dpi == 300 ? 42 : 50);  // 10 points
  }
}

// Draws the same month twice. The plain layout has a Sunday-first grid with phase icons and times,
// and must not show the day marked on screen. The picture layout is Monday first, with white lines
// over a stretched picture, no icons, and the mark in white.
TEST(AstronomyMonth, GridPhasesCaptionAndThePictureVariant) {
  SkyPage page(5, 2026);
  page.inputs.Home = London2026(false);
  page.inputs.SundayFirst = true;
  page.inputs.PrintMonthGrid = ViewMonthGrid(5, 2026, true, true);
  // This grid counts its cells from 1, whereas the cells read back below count from 0, so the mark
  // set at 10 is looked for at index 9. In this grid that is 5 May.
  page.inputs.PrintMonthGrid[10].Colour = kNavy;  // the chosen day's mark
  // Two full moons; a sixth phase is never drawn.
  page.phases.phases = {{1, 2, 17, 23}, {9, 3, 21, 10}, {16, 0, 20, 1}, {23, 1, 11, 11}, {31, 2, 8, 45}, {30, 0, 1, 0}};
  // Drawing comes after all the changes to the inputs, since the recorded page does not follow
  // later ones.
  const PageRecord& p = page.DrawMonth(AstronomyMonthLayout::Plain);
  const PageOp* title = p.FindText(QStringLiteral("May 2026"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Y1, y0 + 35);
  const std::vector<const PageOp*> lines = p.OpsOf(OpKind::Line);
  // Six weeks of seven days need seven lines across and eight down. The grid is 7 * 272 = 1904
  // wide and 6 * 170 = 1020 high, which takes it from y0 - 260 to y0 - 1280.
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ((PageBox{lines[0]->X1, lines[0]->Y1, lines[0]->X2, lines[0]->Y2}), (PageBox{x0, y0 - 260, x0 + 1907, y0 - 260}));
  EXPECT_EQ((PageBox{lines[14]->X1, lines[14]->Y1, lines[14]->X2, lines[14]->Y2}),
            (PageBox{x0 + 1904, y0 - 260, x0 + 1904, y0 - 1280}));
  EXPECT_EQ(TextAt(p, x0 + 50, y0 - 154)->Text, QStringLiteral("Su"));

  // 1 May 2026 is a Friday: cell 6 of a Sunday-first grid.
  const auto cell = [&](int i) { return QPoint(x0 + 15 + 272 * ((i - 1) % 7), y0 - 260 - 170 * ((i - 1) / 7)); };
  const std::vector<PrintedCell> cells = PrintedGrid(p, cell(1).x(), cell(1).y(), 272, 170);
  EXPECT_EQ(cells[5].text, QStringLiteral("1"));
  EXPECT_EQ(cells[9].colour, kBlack);  // the mark is gone
  // The first cell is 26 April, a Sunday, and still silver: a day outside the month keeps that
  // colour even on a weekend.
  EXPECT_EQ(cells[0].colour, kSilver);
  EXPECT_EQ(cells[6].colour, kRed);    // Saturday
  EXPECT_EQ(cells[7].colour, kRed);    // Sunday
  struct Mark {
    int cell;
    const char* time;
    int kind;
  };
  // With the 1st in cell 6, a day's cell is its number plus 5, so the 31st is in cell 36, on the
  // sixth row. The times are an hour later than the source's: 20:01 prints as 09:01 pm.
  const Mark marks[] = {{6, "06:23 pm", 2}, {14, "10:10 pm", 3}, {21, "09:01 pm", 0}, {28, "12:11 pm", 1}, {36, "09:45 am", 2}};
  const std::vector<const PageOp*> icons = p.OpsOf(OpKind::Image);
  // Six phases go in and five icons come out. The count is asserted because the loop reads the
  // icons by index, in the order in which they were drawn.
  ASSERT_EQ(icons.size(), 5u);
  for (size_t k = 0; k < std::size(marks); ++k) {
    const QPoint at = cell(marks[k].cell);
    const PageOp* time = TextAt(p, at.x() + 65, at.y() - 117);
    ASSERT_NE(time, nullptr) << k;
    EXPECT_EQ(time->Text, QString::fromLatin1(marks[k].time));
    // Unscaled, over x .. x + 50 and y - 160 .. y - 110: under the day number, above the row's end.
    EXPECT_EQ((PageBox{icons[k]->X1, icons[k]->Y1, icons[k]->X2, icons[k]->Y2}),
              (PageBox{at.x(), at.y() - 110, at.x() + 50, at.y() - 160}));
    EXPECT_EQ(icons[k]->Image, page.inputs.PhaseIcons[static_cast<size_t>(marks[k].kind)]);
  }
  // 30 May comes before the 31st in the calendar but after it in the source's list, so the limit
  // of five follows the source's order and not the date.
  EXPECT_EQ(TextAt(p, cell(35).x() + 65, cell(35).y() - 117), nullptr);  // 30 May: the sixth phase
  const PageOp* caption = p.FindText(page.inputs.HomeZoneDescription);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->Y1, y0 - 1315);

  SkyPage view(5, 2026);
  view.inputs.PrintMonthGrid[10].Colour = kNavy;
  view.phases.phases = page.phases.phases;
  view.choice.colourIndex = 1;
  const PageRecord& v = view.DrawMonth(AstronomyMonthLayout::WithPicture);
  // The moon picture is recorded as a stretched image and the phase icons as plain ones, so no
  // plain image here means that this layout has no icons, although its source has phases.
  EXPECT_EQ(v.OpsOf(OpKind::Image).size(), 0u);
  EXPECT_EQ(v.OpsOf(OpKind::StretchImage).size(), 1u);
  const std::vector<const PageOp*> white = v.OpsOf(OpKind::Line);
  // 45 is three times the fifteen lines of the plain layout's grid.
  ASSERT_EQ(white.size(), 45u);
  EXPECT_EQ(white[0]->Pen.Color, kWhite);
  EXPECT_TRUE(v.Fonts[static_cast<size_t>(v.FindText(QStringLiteral("May 2026"))->Font)].Italic);
  EXPECT_EQ(TextAt(v, x0 + 20, y0 - 160)->Text, QStringLiteral("Mo"));
  EXPECT_EQ(TextAt(v, x0 + 20 + 6 * 272, y0 - 160)->Text, QStringLiteral("Su"));
  const std::vector<PrintedCell> viewCells = PrintedGrid(v, x0 + 15, y0 - 260, 272, 170);
  EXPECT_EQ(viewCells[4].colour, kWhite);  // Friday 1 May, Monday first
  EXPECT_EQ(viewCells[9].colour, kWhite);  // the mark
  // The mark was set in navy but is drawn in white here, whereas the plain layout drops it. With
  // Monday first, cell 10 is 6 May.
  EXPECT_EQ(viewCells[5].colour, kRed);
  EXPECT_EQ(viewCells[0].colour, kSilver);
  ASSERT_NE(v.FindText(view.inputs.HomeDescription), nullptr);
  // The day table stays navy although colour 1, which gives maroon in the plain layout, was
  // chosen.
  EXPECT_EQ(TextColour(v, *TextAt(v, x0 + 15, y0 - 1405)), kNavy);
}

TEST(AstronomyMonth, APhaseThatSummerTimeMovesPastMidnightIsPlacedOnItsNewDay) {
  SkyPage page(5, 2026);
  page.inputs.Home = London2026(true);
  MonthlyPhases source;
  // Only the second entry may appear in May. The phase of 24 April stays in its own month and must
  // not be placed on 24 May, so a phase's month has to be checked after the shift, along with its
  // day.
  source.byMonth[{2026, 4}] = {{24, 1, 2, 32}, {30, 2, 23, 30}};        // 1 May 00:30 on the summer clock
  source.byMonth[{2026, 5}] = {{9, 3, 21, 10}, {31, 2, 23, 45}};        // 1 June 00:45: not in May
  page.inputs.Phases = &source;
  const PageRecord& p = page.DrawMonth(AstronomyMonthLayout::Plain);
  // Monday first: 1 May 2026, a Friday, is cell 5; 31 May cell 35.
  const auto cell = [&](int i) { return QPoint(x0 + 15 + 272 * ((i - 1) % 7), y0 - 260 - 170 * ((i - 1) / 7)); };
  const PageOp* first = TextAt(p, cell(5).x() + 65, cell(5).y() - 117);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Text, QStringLiteral("00:30"));
  ASSERT_NE(TextAt(p, cell(13).x() + 65, cell(13).y() - 117), nullptr);
  // With the 1st in cell 5, 9 May is in cell 13. Its 21:10 prints as 22:10, so an ordinary phase
  // gets the hour without changing its day.
  EXPECT_EQ(TextAt(p, cell(13).x() + 65, cell(13).y() - 117)->Text, QStringLiteral("22:10"));
  EXPECT_EQ(TextAt(p, cell(35).x() + 65, cell(35).y() - 117), nullptr);
  // One icon for the phase that moved in and one for 9 May. The phase that moved out on the 31st
  // must leave neither a time nor an icon.
  EXPECT_EQ(p.OpsOf(OpKind::Image).size(), 2u);
}

// Runs the real library on three days of June 2026 with both clocks. The sun's times follow the
// clock setting, but the moon's text has to match the same 24-hour pattern both times.
TEST(AstronomyMonth, TheBuiltLibraryGivesSunTimesByTheClockAndMoonTimesOnTheTwentyFourHourClock) {
  const skytexts::SkyLibrary& library = BuiltSkyLibrary();
  skytexts::THomeSky home = LondonSky2026();
  int flag = 0;
  const QRegularExpression twelve(QStringLiteral("^(\\d{1,2}:\\d\\d [ap]m  ){2}\\d{1,2}:\\d\\d [ap]m$"));
  const QRegularExpression twentyFour(QStringLiteral("^(\\d\\d:\\d\\d  ){2}\\d\\d:\\d\\d$"));
  // Accepts one or more of the three labelled times, so a day on which the moon has no rising or
  // no setting still matches.
  const QRegularExpression moon(QStringLiteral("^([RTS]: \\d\\d:\\d\\d\\s*)+$"));
  for (const bool clock24 : {false, true}) {
    home.Clock24Hour = clock24;
    // Built anew for each clock, after the setting has been changed, so the test does not depend
    // on whether the source copies the home or refers to it.
    const SkyLibraryDays days(library, home, flag, calendar::kGregorianMode);
    for (const int d : {1, 15, 30}) {
      const DaySky sky = days.OfDay(d, 6, 2026);
      EXPECT_TRUE((clock24 ? twentyFour : twelve).match(sky.SunText).hasMatch()) << sky.SunText.toStdString();
      EXPECT_TRUE(moon.match(sky.MoonText).hasMatch()) << sky.MoonText.toStdString();
      // The fraction may be missing, so its presence is asserted before it is dereferenced.
      ASSERT_TRUE(sky.MoonFraction.has_value());
      EXPECT_GE(*sky.MoonFraction, 0.0);
      EXPECT_LE(*sky.MoonFraction, 1.0);
    }
  }
  // Far in the north the sun stays up at midsummer.
  home.Latitude = 78.2;
  const SkyLibraryDays north(library, home, flag, calendar::kGregorianMode);
  // Where the sun does not set there are no three times to print, and a single word takes their
  // place. A caller must not expect the sun's text to hold clock times.
  EXPECT_EQ(north.OfDay(21, 6, 2026).SunText, QStringLiteral("Above"));
}

}  // namespace
