#pragma once
// The astronomy month: the shown month as a ruled grid whose day cells carry the moon phases'
// icons and times, a line describing the home location, and a table with a row per day of the
// sun's rise, transit and set, the moon's rise, transit and set and the moon's lit fraction.
// The picture variant puts the month picture into the grid, with white rules and day numbers
// and no phases.
#include <QString>
#include <optional>
#include <vector>

#include "printing/PageModel.h"
#include "printing/PrintInputs.h"

namespace printing {

enum class AstronomyMonthLayout { Plain, WithPicture };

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

// Draws the page from the page opening on (the caller closes it). The day colours of
// inputs.PrintMonthGrid are normalised in place. A cell shows the first of the first five
// phases that fall in the month on the home clock, on the day they fall on.
PageFrame DrawAstronomyMonth(TPreviewPrinter& printer, const CatalogPageChoice& choice, AstronomyMonthLayout layout,
                             PrintInputs& inputs);

}  // namespace printing
