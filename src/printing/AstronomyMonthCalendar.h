#pragma once
// The astronomy month: the shown month as a ruled grid whose day cells carry the moon phases'
// icons and times, a line describing the home location, and a table with a row per day of the
// sun's rise, transit and set, the moon's rise, transit and set and the moon's lit fraction.
// The picture variant puts the month picture into the grid, with white rules and day numbers
// and no phases. The planets variant keeps the grid and its phases and gives each day the
// rise, transit and set of the planets Mercury to Neptune instead of the sun and the moon.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "printing/PageModel.h"
#include "printing/PrintInputs.h"

namespace printing {

enum class AstronomyMonthLayout { Plain, WithPicture, WithPlanets };

// The lit fraction as printed: a whole percentage (halves to the even neighbour) right-aligned
// in three characters, then "%" ("  7%", "100%"); empty when the fraction is not one.
QString LitFractionText(std::optional<double> fraction);

// One row of the day table.
struct AstronomyDayRow {
  int Day = 0;
  TColor Colour = kBlack;
  QString Weekday;   // "Mon"
  QString DayText;   // "07"
  QString Month;     // "Jun"
  QString Year;      // "2008 - "
  QString Sun;
  QString Moon;
  QString Fraction;
};
// The rows of month/year: even days black, odd days in `oddColour`; the sky texts from `sky`
// (none: empty).
std::vector<AstronomyDayRow> AstronomyDayRows(int month, int year, calendar::CalendarMode mode,
                                              const DaySkyProvider* sky, TColor oddColour);

// The row step of the day table: 38 at 300 dpi, else 45.
int AstronomyRowStep(int printDpi);

// The planet table of the planets variant, in 0.1 mm from the page's left and top edges x0,
// y0: a heading of the planets' names, then a row per day of its weekday and day and, in a
// column per planet, its rise, transit and set. Its texts are 2.5 mm high at either
// resolution, so the same numbers serve both.
struct PlanetTableLayout {
  int headingY = -1385;     // the planets' names
  int firstRowY = -1425;    // day 1
  int rowStep = 38;
  int dayX = 15;            // "Mon 01"
  int firstColumnX = 140;   // the left rule of Mercury's column
  int columnWidth = 252;
  std::array<int, 3> timeDx = {8, 92, 176};  // rise, transit and set within a column
  int timeWidth = 76;
  int textHeight = 25;      // the times' and the days' character height
  int NoteY(int days) const { return firstRowY - rowStep * days - 12; }
};
// The texts' point size that gives PlanetTableLayout's height at a resolution: 6 at 300, 5 at 360.
int PlanetTableSize(int printDpi);
// "Mon 01": the weekday and day of a row.
QString PlanetDayLabel(const AstronomyDayRow& row);

// Draws the page from the page opening on (the caller closes it). The day colours of
// inputs.PrintMonthGrid are normalised in place. A cell shows the first of the first five
// phases that fall in the month on the home clock, on the day they fall on.
PageFrame DrawAstronomyMonth(TPreviewPrinter& printer, const CatalogPageChoice& choice, AstronomyMonthLayout layout,
                             PrintInputs& inputs);

}  // namespace printing
