#pragma once
// The perpetual calendar: a table of the years 1889 to 2102 by calendar type, a table that
// gives each month's letter for each type, and seven sample Januaries lettered A (beginning on
// a Monday) to G (beginning on a Sunday). The layout of any month of those years is read off
// the page: the year's column, then the month's letter in that column, then the sample month.
#include <QChar>
#include <vector>

#include "printing/PageModel.h"
#include "printing/PrintInputs.h"

namespace printing {

inline constexpr int kPerpetualFirstYear = 1889;
inline constexpr int kPerpetualLastYear = 2102;

// The calendar type of a Gregorian year: twice the weekday of its 1 January (0 = Monday) plus
// 1 for a leap year; 0 to 13.
int CalendarTypeOfYear(int year);
// The letter of the weekday on which month 1..12 begins in a year of a type: 'A' Monday ..
// 'G' Sunday.
QChar MonthLetter(int calendarType, int month);

// Where a year stands in the year table: its type's column, and its row. The years follow
// each other in one row while their columns go right; a year whose column is not right of
// the previous year's starts the next row.
struct YearTableCell {
  int year;
  int row;
  int column;
};
std::vector<YearTableCell> PerpetualYearTable();

// Draws the page from the page opening on (the caller closes it). Only the week start and
// the resolution matter; the shown year does not.
PageFrame DrawPerpetualCalendar(TPreviewPrinter& printer, const CatalogPageChoice& choice, const PrintInputs& inputs);

}  // namespace printing
