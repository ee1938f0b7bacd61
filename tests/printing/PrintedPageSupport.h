#pragma once
// What the tests of the printed calendars share: inputs with fake moon phases, the day
// positions of the committed fixtures, and look-ups of the texts a page holds.
#include <gtest/gtest.h>

#include <QImage>
#include <QLibrary>
#include <memory>
#include <QString>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "PrintingTestSupport.h"
#include "printing/PrintInputs.h"
#include "shell/AstroLibLoader.h"
#include "skytexts/RiseSetTexts.h"
#include "skytexts/SkyLibrary.h"

namespace printingtest {

// Fixed phases for any month asked for; records what was asked.
class FakeMoonPhases final : public printing::MoonPhaseProvider {
 public:
  std::vector<printing::MoonPhase> phases;
  mutable std::vector<std::pair<int, int>> asked;  // month, year
  std::vector<printing::MoonPhase> PhasesOfMonth(int month, int year, const printing::HomeClock&) const override {
    asked.emplace_back(month, year);
    return phases;
  }
};

// The astronomy library the build made, loaded once.
inline const skytexts::SkyLibrary& BuiltSkyLibrary() {
  static AstroLibEntryPoints entries{};
  static std::unique_ptr<QLibrary> library =
      shell::LoadAstroLibrary(QStringLiteral(ORLENDA_FACTORY_DIR "/" ASTROLIB_FILE_NAME), entries);
  static const skytexts::LoadedSkyLibrary sky(entries);
  EXPECT_TRUE(library) << "the build has not made the astronomy library";
  return sky;
}

// London with British summer time in 2026 (29 March to 25 October), 12-hour clock.
inline skytexts::THomeSky LondonSky2026() {
  skytexts::THomeSky home;
  home.Latitude = 51.5;
  home.Longitude = 0.12;
  home.DSTStartDay = 88;
  home.DSTEndDay = 298;
  return home;
}

inline QImage Picture(QSize size, QRgb colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// The shown month as the calendar view would hand it over, with a picture, four 50 x 50 phase
// icons, a scheme name and a colour table; no events and no phases unless a test adds them.
inline printing::PrintInputs SampleInputs(int month, int year, bool sundayFirst, int calendarViewMode = 2) {
  printing::PrintInputs in;
  in.ChosenMonth = month;
  in.ChosenYear = year;
  in.SundayFirst = sundayFirst;
  in.CalendarViewMode = calendarViewMode;
  in.PrintMonthGrid = printing::ViewMonthGrid(month, year, sundayFirst, true);
  const auto minis = printing::MiniCalendarMonths(month, year, calendarViewMode);
  in.MiniGrid1 = printing::ViewMonthGrid(minis[0].Month, minis[0].Year, sundayFirst, true);
  in.MiniGrid2 = printing::ViewMonthGrid(minis[1].Month, minis[1].Year, sundayFirst, true);
  in.MonthPicture = Picture(QSize(64, 48), qRgb(60, 120, 60));
  const QRgb icons[] = {qRgb(0, 0, 0), qRgb(200, 200, 0), qRgb(255, 255, 160), qRgb(120, 120, 0)};
  for (size_t k = 0; k < 4; ++k) in.PhaseIcons[k] = Picture(QSize(50, 50), icons[k]);
  in.SchemeName = QStringLiteral("Great Britain");
  in.ColourTable = {printing::kBlack, printing::kMaroon, 0x008000, 0x008080, printing::kNavy};
  return in;
}

// A printer of A4 paper at `dpi`, its printable area 1/6 inch in from the edges.
inline printing::PageMetrics A4At(int dpi) {
  const auto px = [dpi](double inches) { return static_cast<int>(std::lround(inches * dpi)); };
  return {dpi, dpi, px(8.2677), px(11.6929), px(1.0 / 6), px(1.0 / 6), px(8.2677 - 2.0 / 6), px(11.6929 - 2.0 / 6)};
}

// A day position of a fixture: the week row counted from the week that holds the 1st, and
// the column from the first day of the week.
struct DayPosition {
  int row;
  int column;
};
struct MonthPositions {
  int year;
  int month;
  bool sundayFirst;
  std::map<int, DayPosition> days;
};

// The months of a fixture file in the layout "<tag> <year> <month> <M|S> day@row,column ...".
inline std::vector<MonthPositions> ReadMonthPositions(const std::string& path, const std::string& tag) {
  std::vector<MonthPositions> months;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string lineTag, start;
    MonthPositions m{};
    if (!(fields >> lineTag >> m.year >> m.month >> start) || lineTag != tag) continue;
    m.sundayFirst = start == "S";
    std::string cell;
    while (fields >> cell) {
      int day = 0, row = 0, column = 0;
      if (std::sscanf(cell.c_str(), "%d@%d,%d", &day, &row, &column) == 3) m.days[day] = {row, column};
    }
    months.push_back(m);
  }
  return months;
}

// The text op drawn exactly at (x, y); null when there is none.
inline const printing::PageOp* TextAt(const printing::PageRecord& page, int x, int y) {
  for (const printing::PageOp* op : page.Texts())
    if (op->X1 == x && op->Y1 == y) return op;
  return nullptr;
}

inline printing::TColor TextColour(const printing::PageRecord& page, const printing::PageOp& op) {
  return page.Fonts[static_cast<size_t>(op.Font)].Color;
}

inline int TextHeight(const printing::PageRecord& page, const printing::PageOp& op) {
  return page.Fonts[static_cast<size_t>(op.Font)].Height;
}

// A grid of 42 cells as printed: the text and colour at each cell point, the points being
// (left + columnStep * c, top - rowStep * r).
struct PrintedCell {
  QString text;
  printing::TColor colour = -1;
};
inline std::vector<PrintedCell> PrintedGrid(const printing::PageRecord& page, int left, int top, int columnStep,
                                            int rowStep) {
  std::vector<PrintedCell> cells;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 7; ++c) {
      const printing::PageOp* op = TextAt(page, left + columnStep * c, top - rowStep * r);
      cells.push_back(op ? PrintedCell{op->Text, TextColour(page, *op)} : PrintedCell{});
    }
  return cells;
}

}  // namespace printingtest
