// The rules the printed calendars apply to what they print: moon-phase times on the home
// clock, the months of the mini calendars, the day colours and the list colour.
#include <gtest/gtest.h>

#include "PrintedPageSupport.h"
#include "calendar/DaylightSaving.h"
#include "printing/PrintInputs.h"

using namespace printing;

namespace {

TEST(PrintInputs, PhaseTimesReadAsTwoDigitClockTimes) {
  struct Case {
    int hour, minute;
    bool clock24;
    const char* text;
  };
  const Case cases[] = {{19, 5, false, "07:05 pm"}, {19, 5, true, "19:05"}, {0, 30, false, "12:30 am"},
                        {0, 30, true, "00:30"},     {12, 0, false, "12:00 pm"}, {9, 7, false, "09:07 am"}};
  for (const Case& c : cases)
    EXPECT_EQ(PhaseTimeText(c.hour, c.minute, c.clock24), QString::fromLatin1(c.text)) << c.hour << ':' << c.minute;
}

TEST(PrintInputs, DaylightSavingMovesAPhaseToTheHomeClockAndPastMidnightToItsNewDate) {
  // A period from day 89 to day 299 of 2008.
  const HomeClock summer{1.0, calendar::kDaylightByPeriod, 89, 299, 0, true};
  const std::vector<MoonPhase> june = {{3, 0, 19, 22}, {18, 2, 23, 30}, {30, 3, 23, 59}};
  const std::vector<PrintedPhase> printed = PhasesOnHomeClock(june, 6, 2008, summer, calendar::kGregorianMode);
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_EQ(printed[0].TimeText, QStringLiteral("20:22"));
  EXPECT_EQ((std::tuple{printed[0].Day, printed[0].Month, printed[0].Year}), (std::tuple{3, 6, 2008}));
  EXPECT_EQ(printed[1].TimeText, QStringLiteral("00:30"));
  EXPECT_EQ((std::tuple{printed[1].Day, printed[1].Month}), (std::tuple{19, 6}));
  EXPECT_EQ((std::tuple{printed[2].Day, printed[2].Month, printed[2].Kind}), (std::tuple{1, 7, 3}));
  // Outside the period nothing moves; with daylight saving all year the year can roll.
  const std::vector<PrintedPhase> january =
      PhasesOnHomeClock({{5, 1, 23, 30}}, 1, 2008, summer, calendar::kGregorianMode);
  EXPECT_EQ(january[0].TimeText, QStringLiteral("23:30"));
  const HomeClock allYear{0, calendar::kDaylightAllYear, 0, 0, 0, false};
  const std::vector<PrintedPhase> december =
      PhasesOnHomeClock({{31, 2, 23, 15}}, 12, 2009, allYear, calendar::kGregorianMode);
  EXPECT_EQ((std::tuple{december[0].Day, december[0].Month, december[0].Year}), (std::tuple{1, 1, 2010}));
  EXPECT_EQ(december[0].TimeText, QStringLiteral("12:15 am"));
}

TEST(PrintInputs, MonthsCarryOverTheTurnOfTheYear) {
  EXPECT_EQ(MonthAfter(1, 2008, -1), (MonthOfYear{12, 2007}));
  EXPECT_EQ(MonthAfter(12, 2008, 1), (MonthOfYear{1, 2009}));
  EXPECT_EQ(MonthAfter(11, 2008, 2), (MonthOfYear{1, 2009}));
  EXPECT_EQ(MonthAfter(6, 2008, -30), (MonthOfYear{12, 2005}));
  EXPECT_EQ(MiniCalendarMonths(3, 2008, 1), (std::array<MonthOfYear, 2>{{{2, 2008}, {4, 2008}}}));
  for (const int mode : {0, 2, 3, 4})
    EXPECT_EQ(MiniCalendarMonths(3, 2008, mode), (std::array<MonthOfYear, 2>{{{4, 2008}, {5, 2008}}})) << mode;
}

TEST(PrintInputs, PrintedDaysAreBlackRedOrSilverByTheirWeekendColumns) {
  // Cell i lies in column i mod 7 (0 is column 7).
  for (const auto& [cell, sundayFirst, weekend] :
       {std::tuple{1, true, true}, {7, true, true}, {8, true, true}, {6, true, false}, {6, false, true},
        {7, false, true}, {1, false, false}, {42, false, true}, {41, true, false}, {41, false, true}})
    EXPECT_EQ(InWeekendColumn(cell, sundayFirst), weekend) << cell << sundayFirst;

  calendar::TMonthGrid grid;
  for (calendar::TDayCellRec& c : grid.Cells) c.Colour = kBlack;
  grid[1].Colour = kWhite;   // Monday-first: a Monday marked as today
  grid[6].Colour = kNavy;    // a Saturday marked as the chosen day
  grid[7].Colour = kSilver;  // a Sunday of the month before
  grid[13].Colour = 0x00FF00;  // any other colour in a weekend column turns red too
  NormaliseDayColours(grid, false);
  EXPECT_EQ(grid[1].Colour, kBlack);
  EXPECT_EQ(grid[6].Colour, kRed);
  EXPECT_EQ(grid[7].Colour, kSilver);
  EXPECT_EQ(grid[13].Colour, kRed);
  EXPECT_EQ(grid[14].Colour, kRed);
  EXPECT_EQ(grid[15].Colour, kBlack);
}

TEST(PrintInputs, TheListIsNavyWithShiftElseTheChosenColour) {
  const std::vector<TColor> table = {kBlack, kMaroon, kGray};
  EXPECT_EQ(ListColour(true, table, 1), kNavy);
  EXPECT_EQ(ListColour(false, table, 1), kMaroon);
  EXPECT_EQ(ListColour(false, table, -1), kBlack);
  EXPECT_EQ(ListColour(false, table, 3), kBlack);
}

}  // namespace
