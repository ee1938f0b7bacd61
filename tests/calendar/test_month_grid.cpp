#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CalendarTest.h"
#include "calendar/JulianDay.h"
#include "calendar/MonthGrid.h"

using namespace calendar;
using namespace calendartest;

namespace {

const bool kMondayFirst = false, kSundayFirst = true;
const bool kReform1582 = false, kReform1752 = true;

struct Built {
  TMonthGrid grid;
  TWeekNumbers weeks;
  int weekdayOfFirst = 0;
};

Built Build(bool sundayFirst, bool reform1752, int month, int year) {
  Built b;
  b.weekdayOfFirst = BuildMonthGrid(sundayFirst, reform1752, month, year, b.grid, b.weeks);
  return b;
}

// One row as "31S 1B 2B 14B 15B 16R 17R": the day and its colour (B black, R red, S silver).
std::string Row(const TMonthGrid& g, int row) {
  std::string out;
  for (int cell = row * 7 - 6; cell <= row * 7; ++cell) {
    if (!out.empty()) out += ' ';
    const int c = g[cell].Colour;
    out += g[cell].Text + (c == kCellBlack ? "B" : c == kCellRed ? "R" : c == kCellSilver ? "S" : "?");
  }
  return out;
}

std::vector<std::string> Rows(const TMonthGrid& g) {
  std::vector<std::string> rows;
  for (int r = 1; r <= 6; ++r) rows.push_back(Row(g, r));
  return rows;
}

}  // namespace

class MonthGrid : public CalendarTest {};

TEST_F(MonthGrid, TheChangeoverExamples) {
  EXPECT_EQ(Rows(Build(kMondayFirst, kReform1752, 9, 1752).grid),
            (std::vector<std::string>{"31S 1B 2B 14B 15B 16R 17R", "18B 19B 20B 21B 22B 23R 24R",
                                      "25B 26B 27B 28B 29B 30R 1S", "2S 3S 4S 5S 6S 7S 8S",
                                      "9S 10S 11S 12S 13S 14S 15S", "16S 17S 18S 19S 20S 21S 22S"}));
  EXPECT_EQ(Rows(Build(kMondayFirst, kReform1582, 10, 1582).grid),
            (std::vector<std::string>{"1B 2B 3B 4B 15B 16R 17R", "18B 19B 20B 21B 22B 23R 24R",
                                      "25B 26B 27B 28B 29B 30R 31R", "1S 2S 3S 4S 5S 6S 7S",
                                      "8S 9S 10S 11S 12S 13S 14S", "15S 16S 17S 18S 19S 20S 21S"}));
  const Built sep1582 = Build(kMondayFirst, kReform1582, 9, 1582);
  EXPECT_EQ(Row(sep1582.grid, 1), "27S 28S 29S 30S 31S 1R 2R");
  EXPECT_EQ(Row(sep1582.grid, 5), "24B 25B 26B 27B 28B 29R 30R");
  EXPECT_EQ(Row(sep1582.grid, 6), "1S 2S 3S 4S 15S 16S 17S");
  EXPECT_EQ(Row(Build(kMondayFirst, kReform1752, 8, 1752).grid, 6), "31B 1S 2S 14S 15S 16S 17S");
  // October 1752 begins on a Sunday: the Sunday-first layout has no leading cells.
  const Built oct1752 = Build(kSundayFirst, kReform1752, 10, 1752);
  EXPECT_EQ(Row(oct1752.grid, 1), "1R 2B 3B 4B 5B 6B 7R");
  EXPECT_EQ(Row(oct1752.grid, 5), "29R 30B 31B 1S 2S 3S 4S");
  EXPECT_EQ(Row(Build(kSundayFirst, kReform1752, 9, 1752).grid, 1), "30S 31S 1B 2B 14B 15B 16R");
}

TEST_F(MonthGrid, TheOtherReformGivesThePlainMonth) {
  // Gregorian September 1752 and Julian October 1582.
  EXPECT_EQ(Row(Build(kMondayFirst, kReform1582, 9, 1752).grid, 1), "28S 29S 30S 31S 1B 2R 3R");
  EXPECT_EQ(Row(Build(kMondayFirst, kReform1582, 9, 1752).grid, 5), "25B 26B 27B 28B 29B 30R 1S");
  EXPECT_EQ(Row(Build(kMondayFirst, kReform1752, 10, 1582).grid, 1), "1B 2B 3B 4B 5B 6R 7R");
  EXPECT_EQ(Row(Build(kMondayFirst, kReform1752, 10, 1582).grid, 5), "29B 30B 31B 1S 2S 3S 4S");
}

TEST_F(MonthGrid, LeadingAndTrailingCells) {
  // February 2010 begins on a Monday: no leading cells, four rows, fourteen trailing cells.
  const Built feb2010 = Build(kMondayFirst, kReform1752, 2, 2010);
  EXPECT_EQ(Row(feb2010.grid, 1), "1B 2B 3B 4B 5B 6R 7R");
  EXPECT_EQ(Row(feb2010.grid, 4), "22B 23B 24B 25B 26B 27R 28R");
  EXPECT_EQ(Row(feb2010.grid, 5), "1S 2S 3S 4S 5S 6S 7S");
  EXPECT_EQ(Row(feb2010.grid, 6), "8S 9S 10S 11S 12S 13S 14S");
  // April 2001 begins on a Sunday: a Sunday-first grid shows a whole row of March first.
  const Built apr2001 = Build(kSundayFirst, kReform1752, 4, 2001);
  EXPECT_EQ(Row(apr2001.grid, 1), "25S 26S 27S 28S 29S 30S 31S");
  EXPECT_EQ(Row(apr2001.grid, 2), "1R 2B 3B 4B 5B 6B 7R");
  EXPECT_EQ(apr2001.grid[37].Text, "30");
  EXPECT_EQ(Row(apr2001.grid, 6), "29R 30B 1S 2S 3S 4S 5S");
  // September 2001 begins on a Saturday: six leading cells and the 1st, red, ends the first row.
  EXPECT_EQ(Row(Build(kSundayFirst, kReform1582, 9, 2001).grid, 1), "26S 27S 28S 29S 30S 31S 1R");
  EXPECT_EQ(Row(Build(kMondayFirst, kReform1582, 9, 2001).grid, 1), "27S 28S 29S 30S 31S 1R 2R");
}

TEST_F(MonthGrid, ChangeoverWeekNumbersCountTheRealDays) {
  struct Case { bool reform1752; int month, year; TWeekNumbers weeks; };
  const Case cases[] = {
      {kReform1752, 9, 1752, {{36, 37, 38, 39, 40, 41}}},  {kReform1752, 10, 1752, {{38, 39, 40, 41, 42, 43}}},
      {kReform1752, 11, 1752, {{43, 44, 45, 46, 47, 48}}}, {kReform1752, 12, 1752, {{47, 48, 49, 50, 51, 1}}},
      {kReform1582, 10, 1582, {{40, 41, 42, 43, 44, 45}}}, {kReform1582, 11, 1582, {{43, 44, 45, 46, 47, 48}}},
      {kReform1582, 12, 1582, {{47, 48, 49, 50, 51, 1}}},  {kReform1582, 1, 1583, {{51, 1, 2, 3, 4, 5}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Build(kMondayFirst, c.reform1752, c.month, c.year).weeks, c.weeks) << c.year << "-" << c.month;

  // The other changeover layouts keep the numbers of the old-style layout: August 1752 and
  // September 1582 (where both counts agree), and every Sunday-first grid.
  struct Kept { bool sundayFirst, reform1752; int month, year; };
  const Kept kept[] = {
      {kMondayFirst, kReform1752, 8, 1752},  {kMondayFirst, kReform1582, 9, 1582},
      {kSundayFirst, kReform1752, 1, 1753},  {kSundayFirst, kReform1752, 10, 1752},
      {kSundayFirst, kReform1582, 10, 1582}, {kSundayFirst, kReform1582, 1, 1583},
  };
  for (const Kept& k : kept) {
    const TMonthLayout layout = MonthGridLayout(OldStyle(k.reform1752), k.month, k.year, k.sundayFirst);
    const Built b = Build(k.sundayFirst, k.reform1752, k.month, k.year);
    EXPECT_EQ(b.weeks, layout.WeekNumbers) << k.year << "-" << k.month << " sunday-first " << k.sundayFirst;
    EXPECT_EQ(b.weekdayOfFirst, layout.WeekdayOfFirst);
  }
}

TEST_F(MonthGrid, NamesAreLeftAsFound) {
  // Appended, and 'y' a character: g++ 12 warns falsely about "m" + ... and = "y" at -O3.
  const auto name = [](int cell) {
    std::string text = "m";
    text += std::to_string(cell);
    return text;
  };
  TMonthGrid grid;
  for (int cell = 1; cell <= 42; ++cell) {
    grid[cell].MonthName = name(cell);
    grid[cell].YearText = 'y';
  }
  TWeekNumbers weeks;
  BuildMonthGrid(kSundayFirst, kReform1752, 9, 1752, grid, weeks);
  for (int cell = 1; cell <= 42; ++cell) {
    EXPECT_EQ(grid[cell].MonthName, name(cell));
    EXPECT_EQ(grid[cell].YearText, "y");
  }
  BuildMonthGrid(kMondayFirst, kReform1752, 2, 1700, grid, weeks);
  EXPECT_EQ(Row(grid, 5), "26B 27B 28B 29B 1S 2S 3S");  // Julian February 1700 of the 1752 reform
}

// Where ncal puts each day of the changeover months and of some plain months.
TEST_F(MonthGrid, DaysSitWhereNcalPutsThem) {
  std::ifstream in(ORLENDA_TEST_DATA_DIR "/ncal_grids.txt");
  ASSERT_TRUE(in) << "fixture missing";
  std::string line;
  int months = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string country, start, token;
    int year, month;
    fields >> country >> year >> month >> start;
    const bool reform1752 = country != "IT";
    const bool sundayFirst = start == "S";
    const Built b = Build(sundayFirst, reform1752, month, year);
    // The row that holds the 1st: a plain Sunday-first month beginning on a Sunday has a whole
    // row of the previous month first; ncal starts with the 1st's row.
    int firstRow = 0;
    while (b.grid.Cells[firstRow * 7 + 6].Colour == kCellSilver && b.grid.Cells[firstRow * 7].Colour == kCellSilver &&
           b.grid.Cells[firstRow * 7 + 6].Text != "1")
      ++firstRow;
    int days = 0;
    while (fields >> token) {
      int day, row, column;
      ASSERT_EQ(std::sscanf(token.c_str(), "%d@%d,%d", &day, &row, &column), 3) << token;
      const TDayCellRec& cell = b.grid.Cells[(row + firstRow) * 7 + column];
      EXPECT_EQ(cell.Text, std::to_string(day)) << line.substr(0, 16) << " " << token;
      EXPECT_NE(cell.Colour, kCellSilver) << line.substr(0, 16) << " " << token;
      ++days;
    }
    int monthCells = 0;
    for (const TDayCellRec& cell : b.grid.Cells) monthCells += cell.Colour != kCellSilver;
    EXPECT_EQ(monthCells, days) << line.substr(0, 16);
    ++months;
  }
  EXPECT_EQ(months, 34);
}

// Every month of years 1 to 2150 under both reforms and week starts against the true calendar
// of the reform: the right weekdays, red weekends, silver neighbours.
TEST_F(MonthGrid, EveryMonthFollowsTheTrueCalendar) {
  for (bool reform1752 : {kReform1582, kReform1752}) {
    const long double change = reform1752 ? CalendarChangeDate1752 : CalendarChangeDate;
    for (bool sundayFirst : {kMondayFirst, kSundayFirst}) {
      for (int year = 1; year <= 2150; ++year) {
        for (int month = 1; month <= 12; ++month) {
          const Built b = Build(sundayFirst, reform1752, month, year);
          const long double first = JulianDayWithChange(year, month, 1, change);
          const int F = static_cast<int>(static_cast<long long>(first + 0.5L) % 7);
          // Only the changeover layouts start a Sunday-first month that begins on a Sunday in row 1.
          const bool changeover = reform1752 ? (year == 1752 && month >= 8) || (year == 1753 && month == 1)
                                             : (year == 1582 && month >= 9) || (year == 1583 && month == 1);
          int leading = sundayFirst ? F + 1 : F;
          if (leading == 7 && changeover) leading = 0;
          for (int i = 0; i < 42; ++i) {
            const TCalendarDate d = CalendarDateOfJulianDayWithChange(first + (i - leading), change);
            const bool ofMonth = d.Month == month && d.Year == year;
            const bool weekend = sundayFirst ? i % 7 == 0 || i % 7 == 6 : i % 7 >= 5;
            const int colour = !ofMonth ? kCellSilver : weekend ? kCellRed : kCellBlack;
            ASSERT_EQ(b.grid.Cells[i].Text, std::to_string(d.Day))
                << year << "-" << month << " cell " << i + 1 << " reform1752 " << reform1752 << " sf " << sundayFirst;
            ASSERT_EQ(b.grid.Cells[i].Colour, colour) << year << "-" << month << " cell " << i + 1;
          }
        }
      }
    }
  }
}
