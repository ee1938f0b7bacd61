/*
 * Draws one month page in units where y grows upwards, so each step down the page subtracts from
 * y0. DrawAstronomyMonth builds the day rows once, opens the page and paints from back to front:
 * picture, title and rules, headings, day numbers with their phases, caption, and last one of two
 * tables. Both tables use the same rows, but the planet table takes only their day labels and
 * colours. The canvas font is shared by all these steps, so each group of texts sets its size and
 * colour first. Recolouring works on the caller's grid and outlasts the call.
 */
#include "printing/AstronomyMonthCalendar.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "calendar/ClockTexts.h"
#include "calendartexts/LocaleTexts.h"
#include "printing/GridDrawing.h"
#include "printing/PreviewPrinter.h"

namespace printing {

namespace {

constexpr int kCellWidth = 272;
constexpr int kRowHeight = 170;
constexpr int kGridTop = 260;  // below y0
constexpr int kGridWidth = 1907;

}  // namespace

QString LitFractionText(std::optional<double> fraction) {
  // The finite check is what stops a NaN, which would pass both range comparisons and then be
  // converted to an integer.
  if (!fraction || !std::isfinite(*fraction) || *fraction < 0 || *fraction > 1) return {};
  // The default rounding mode takes halves to the even neighbour.
  const int percent = static_cast<int>(std::nearbyint(*fraction * 100));
  // The product is rounded, not the fraction: 0.125 gives 12.5 and prints 12, 0.375 gives 37.5 and
  // prints 38.
  return QStringLiteral("%1%").arg(percent, 3);
}

int AstronomyRowStep(int printDpi) { return printDpi == 300 ? 38 : 45; }

int PlanetTableSize(int printDpi) { return printDpi == 300 ? 6 : 5; }

QString PlanetDayLabel(const AstronomyDayRow& row) { return row.Weekday + u' ' + row.DayText; }

std::vector<AstronomyDayRow> AstronomyDayRows(int month, int year, calendar::CalendarMode mode,
                                              const DaySkyProvider* sky, TColor oddColour) {
  const int w1 = calendar::WeekdayOfJan1(mode, year);
  const int first = calendar::WeekdayOfFirstOfMonth(mode, month, year, w1);  // 0 = Monday
  const int days = calendar::DaysInMonthWithReform(mode, month, year);
  std::vector<AstronomyDayRow> rows;
  rows.reserve(static_cast<size_t>(days));
  for (int d = 1; d <= days; ++d) {
    AstronomyDayRow row;
    row.Day = d;
    row.Colour = d % 2 ? oddColour : kBlack;
    // The names start at Sunday while `first` starts at Monday, and days count from 1, so the two
    // offsets cancel. In a month starting on Monday, day 1 gives index 1, Monday; in one starting
    // on Sunday, 1 + 6 wraps to 0, Sunday.
    row.Weekday = calendar::ShortDayNameSunFirst((d + first) % 7);
    row.DayText = QString::fromStdString(calendar::TwoDigitText(d));
    row.Month = calendar::ShortMonthName(month);
    row.Year = QString::number(year) + QStringLiteral(" - ");
    // Without a sky the three texts stay empty, and the drawing skips empty ones.
    if (sky) {
      const DaySky texts = sky->OfDay(d, month, year);
      row.Sun = texts.SunText;
      row.Moon = texts.MoonText;
      row.Fraction = LitFractionText(texts.MoonFraction);
    }
    rows.push_back(row);
  }
  return rows;
}

namespace {

// The planet table under the grid: the planets' names over their columns, then a row per day,
// the columns kept apart by thin rules, and a line saying what the times are.
void DrawPlanetTable(PageCanvas& canvas, const PageFrame& frame, int printDpi, const std::vector<AstronomyDayRow>& rows,
                     const PrintInputs& inputs) {
  const PlanetTableLayout t;
  const int x0 = frame.x0;
  const int y0 = frame.y0;
  const int size = PlanetTableSize(printDpi);
  // Every day is asked for before anything is drawn, because the headings need the names from the
  // first day that has planets. Without a planet source each day is an empty list, so the day
  // labels still print but no headings or times do.
  std::vector<std::vector<PlanetTimes>> days;
  days.reserve(rows.size());
  for (const AstronomyDayRow& row : rows)
    days.push_back(inputs.Planets ? inputs.Planets->OfDay(row.Day, inputs.ChosenMonth, inputs.ChosenYear)
                                  : std::vector<PlanetTimes>{});
  QStringList names;
  for (const std::vector<PlanetTimes>& day : days)
    if (!day.empty()) {
      for (const PlanetTimes& planet : day) names.append(planet.Name);
      break;
    }

  canvas.Font.SetSize(size + 1);
  canvas.Font.Color = kNavy;
  for (int c = 0; c < names.size(); ++c) {
    const int left = x0 + t.firstColumnX + t.columnWidth * c;
    // The width is capped at 242, the same limit the drawing gets, so a name too long for its
    // column starts 5 in from the left rule instead of running over it.
    const int width = std::min(canvas.TextWidth(names[c]), t.columnWidth - 10);
    canvas.TextOutWithin(left + (t.columnWidth - width) / 2, y0 + t.headingY, names[c], t.columnWidth - 10);
  }

  canvas.Font.SetSize(size);
  int y = y0 + t.firstRowY;
  for (size_t d = 0; d < rows.size(); ++d) {
    const AstronomyDayRow& row = rows[d];
    canvas.Font.Color = row.Colour;
    canvas.TextOutWithin(x0 + t.dayX, y, PlanetDayLabel(row), t.firstColumnX - t.dayX - 10);
    // Planets are matched to headings by position, so each day must list them in the same order;
    // those beyond the named columns are not drawn.
    for (size_t c = 0; c < days[d].size() && c < static_cast<size_t>(names.size()); ++c) {
      const PlanetTimes& planet = days[d][c];
      const int left = x0 + t.firstColumnX + t.columnWidth * static_cast<int>(c);
      // With no transit and no set, `Rise` holds a message rather than a time. A planet lacking
      // just one of the two still goes through the three time columns below.
      if (planet.Transit.isEmpty() && planet.Set.isEmpty()) {
        // "Never rises", "Never sets": across the planet's column.
        canvas.TextOutWithin(left + t.timeDx[0], y, planet.Rise, t.columnWidth - 2 * t.timeDx[0]);
        continue;
      }
      const QString times[3] = {planet.Rise, planet.Transit, planet.Set};
      // Each time has 76 of the 84 between starts, leaving a gap of 8; the last ends at 176 + 76 =
      // 252, right at the next rule.
      for (size_t k = 0; k < 3; ++k) canvas.TextOutWithin(left + t.timeDx[k], y, times[k], t.timeWidth);
    }
    y -= t.rowStep;
  }

  const int top = y0 + t.headingY;
  // The rules end 8 below the last row's characters. For 31 days that row starts at -1425 - 30 *
  // 38 = -2565, its text ends at -2590 and the rules at -2598, above the note at -2615.
  const int bottom = y0 + t.firstRowY - t.rowStep * static_cast<int>(rows.size()) + t.rowStep - t.textHeight - 8;
  canvas.Pen.Color = kSilver;
  canvas.Pen.Width = 1;
  // One rule more than there are names, to close the last column on its right.
  for (int c = 0; c <= static_cast<int>(names.size()); ++c) {
    const int x = x0 + t.firstColumnX + t.columnWidth * c;
    canvas.MoveTo(x, top);
    canvas.LineTo(x, bottom);
  }
  canvas.Font.Color = kBlack;
  canvas.TextOut(x0 + t.dayX, y0 + t.NoteY(static_cast<int>(rows.size())),
                 QStringLiteral("Rise, transit and set of each planet at home, on the 24-hour clock"));
}

}  // namespace

PageFrame DrawAstronomyMonth(TPreviewPrinter& printer, const CatalogPageChoice& choice, AstronomyMonthLayout layout,
                             PrintInputs& inputs) {
  const bool pictured = layout == AstronomyMonthLayout::WithPicture;
  const bool planets = layout == AstronomyMonthLayout::WithPlanets;
  const int q = AstronomyRowStep(choice.printDpi);
  const std::vector<PrintedPhase> phases = pictured ? std::vector<PrintedPhase>{} : PhasesFallingInShownMonth(inputs);
  const TColor oddColour = pictured ? kNavy : ListColour(choice.generateShift, inputs.ColourTable, choice.colourIndex);
  // The planets page passes no sky, so the sun and moon texts it would not print are never asked
  // for.
  const std::vector<AstronomyDayRow> rows = AstronomyDayRows(inputs.ChosenMonth, inputs.ChosenYear, inputs.Calendar,
                                                             planets ? nullptr : inputs.Sky, oddColour);

  CatalogTitleChoice title = choice.title;
  if (pictured) title.italic = true;  // the picture page's title is always bold italic
  const PageFrame frame = OpenPage(printer, title, 36, choice.printDpi);
  PageCanvas& canvas = printer.Canvas();
  const int x0 = frame.x0;
  const int y0 = frame.y0;
  const int top = y0 - kGridTop;
  // Painted before the title, rules and numbers so that they lie on top. It covers six rows of
  // 170, from 260 to 1280 below y0.
  if (pictured) StretchPicture(canvas, {x0, top, x0 + 1906, top - 6 * kRowHeight}, inputs.MonthPicture);

  canvas.Font.Color = kBlack;
  PlaceTitle(canvas, frame, MonthBlockTitle(inputs.ChosenMonth, inputs.ChosenYear), 2050, x0 - 65, y0 + 35);
  DrawGridRules(canvas, {x0, top, x0 + kGridWidth, kRowHeight, kCellWidth, pictured ? kWhite : kBlack,
                         pictured ? 3 : 1});

  canvas.Font.SetSize(18);
  canvas.Font.Color = kNavy;
  if (pictured) {
    // Fixed English two-letter heads over the picture.
    static const char* const kSundayFirst[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    // With Monday first the index is shifted by one: column 0 takes "Mo", and column 6 wraps round
    // to "Su".
    for (int j = 0; j < 7; ++j)
      canvas.TextOut(x0 + 20 + kCellWidth * j, y0 - 160,
                     QString::fromLatin1(kSundayFirst[(j + (inputs.SundayFirst ? 0 : 1)) % 7]));
  } else {
    DrawWeekdayHeadings(canvas, x0 + 50, y0 - 154, kCellWidth, inputs.SundayFirst);
  }

  calendar::TMonthGrid& grid = inputs.PrintMonthGrid;
  // The grid is changed through a reference, so the new colours stay in `inputs` for whatever uses
  // it next.
  if (pictured) {
    for (calendar::TDayCellRec& cell : grid.Cells)
      if (cell.Colour == kNavy) cell.Colour = kWhite;
    ReddenWeekendColumns(grid, inputs.SundayFirst);
  } else {
    NormaliseDayColours(grid, inputs.SundayFirst);
  }
  // The icon stands under the day number, its lower edge 10 above the row's end.
  const PhaseMarkPlace mark{-117, -160};
  // Cells count from 1, seven to a row. Cell 10 falls in column 2 of row 1, so its number stands
  // at x0 + 15 + 544 and y0 - 260 - 170.
  for (int i = 1; i <= 42; ++i) {
    const calendar::TDayCellRec& cell = grid[i];
    const int x = x0 + 15 + kCellWidth * ((i - 1) % 7);
    const int y = top - kRowHeight * ((i - 1) / 7);
    canvas.Font.SetSize(12);
    // Black would be lost among the picture's dark parts, so it prints white; other colours are
    // kept. This choice is for drawing only and leaves the cell as it is.
    const bool whiten = pictured && (cell.Colour == kBlack || cell.Colour == kWhite);
    canvas.Font.Color = whiten ? kWhite : cell.Colour;
    canvas.TextOut(x, y, QString::fromStdString(cell.Text));
    if (const PrintedPhase* phase = PhaseOfCell(phases, cell, inputs.ChosenMonth, inputs.ChosenYear))
      DrawPhaseInCell(canvas, x, y, *phase, inputs.PhaseIcons, mark);
  }

  canvas.Font.SetSize(11);
  canvas.Font.Color = kBlack;
  // Measured at the size 11 set just above; measuring before that would centre the line for
  // another font size.
  const QString caption = pictured ? inputs.HomeDescription : inputs.HomeZoneDescription;
  // Centred on the page, the left margin not added.
  canvas.TextOut((2060 - canvas.TextWidth(caption)) / 2, y0 - 1315, caption);

  // Leaves before the sun and moon table, which would print over the same area. The page stays
  // open on both returns.
  if (planets) {
    DrawPlanetTable(canvas, frame, choice.printDpi, rows, inputs);
    return frame;
  }

  canvas.Font.SetSize(10);
  const int x = x0 + 15;
  // The first row is at 1405 below y0. A 31-day month ends with its last row at 2545 with a step
  // of 38, or at 2755 with 45.
  int y = y0 - 1405;
  for (const AstronomyDayRow& row : rows) {
    canvas.Font.Color = row.Colour;
    canvas.TextOut(x, y, row.Weekday);
    canvas.TextOut(x + 115, y, row.DayText);
    canvas.TextOut(x + 185, y, row.Month);
    canvas.TextOut(x + 285, y, row.Year);
    if (!row.Sun.isEmpty()) canvas.TextOut(x + 445, y, row.Sun);
    if (!row.Moon.isEmpty()) canvas.TextOut(x + 1120, y, row.Moon);
    if (!row.Fraction.isEmpty()) canvas.TextOut(x + 1765, y, row.Fraction);
    y -= q;
  }
  return frame;
}

}  // namespace printing
