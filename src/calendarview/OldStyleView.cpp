/*
 * Holds the rules of the old-style month view as functions without state: which month it opens on,
 * how arrows and a typed year move it, and its captions, marker places and weekday colours. The
 * caller keeps the shown month and passes it in; the month functions hand back a new one, with
 * years held between 1 and kLastOldStyleYear.
 */
#include "calendarview/OldStyleView.h"

#include <algorithm>

#include "calendar/MonthGrid.h"

namespace calendarview {

TOldStyleMonth ChangeoverMonth(bool reform1752) { return reform1752 ? TOldStyleMonth{9, 1752} : TOldStyleMonth{10, 1582}; }

TOldStyleMonth StepOldStyleMonth(TOldStyleMonth shown, OldStyleArrow arrow) {
  TOldStyleMonth next = shown;
  switch (arrow) {
    case OldStyleArrow::MonthForward:
      if (++next.Month > 12) {
        next.Month = 1;
        ++next.Year;
      }
      // Stepping on from the last December would give January of the next year, so it is put back
      // to that December.
      if (next.Year > kLastOldStyleYear) next = {12, kLastOldStyleYear};
      break;
    case OldStyleArrow::MonthBack:
      if (--next.Month < 1) {
        next.Month = 12;
        --next.Year;
      }
      if (next.Year < 1) next = {1, 1};
      break;
    case OldStyleArrow::YearForward:
      next.Year = std::min(next.Year + 1, kLastOldStyleYear);
      break;
    case OldStyleArrow::YearBack:
      next.Year = std::max(next.Year - 1, 1);
      break;
  }
  return next;
}

TOldStyleMonth TypedOldStyleYear(TOldStyleMonth shown, const QString& text) {
  bool number = false;
  const qlonglong year = text.trimmed().toLongLong(&number);
  // Returning the month unchanged lets the caller see that nothing was typed that counts as a
  // year.
  if (!number) return shown;
  // Clamped while still 64 bits wide, so a huge number cannot wrap in the cast; 0 becomes 1.
  return {shown.Month, static_cast<int>(std::clamp<qlonglong>(year, 1, kLastOldStyleYear))};
}

QString ChangeoverCaption(bool reform1752) {
  return reform1752 ? QStringLiteral("Gregorian Calendar starts 14th Sep 1752 AD")
                    : QStringLiteral("Gregorian Calendar starts 15th Oct 1582 AD");
}

QString OldStyleHint() { return QStringLiteral("Click on any date to view the rise/set times!"); }

TMarkerPlace OldStyleMarker(int cell) {
  // Cells count from 1: cell 16 is row 2, column 1, which gives left 32 and top 62.
  const int row = (cell - 1) / 7, column = (cell - 1) % 7;
  return {2 + 30 * column, 22 + 20 * row};
}

int WeekdayColourOfColumn(int column, bool sundayFirst) {
  // Column 7 is a weekend day in both layouts, Sunday or Saturday; only the other one changes
  // sides.
  const bool weekend = column == 7 || (sundayFirst ? column == 1 : column == 6);
  return weekend ? calendar::kCellRed : calendar::kCellBlack;
}

}  // namespace calendarview
