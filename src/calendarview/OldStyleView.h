#pragma once
// The old-style view of the compact page, worked out without a window: the months it can show
// (January of year 1 to December 1752, around the chosen calendar change), its arrows, its
// captions, where its marker stands and the colour a cell gets back when its mark goes.
#include <QColor>
#include <QString>

#include "calendarview/ShownMonth.h"

namespace calendarview {

// A month of the old-style view.
struct TOldStyleMonth {
  int Month = 1;
  int Year = 1;
  bool operator==(const TOldStyleMonth&) const = default;
};

inline constexpr int kLastOldStyleYear = 1752;

// The month of the calendar change: September 1752 or October 1582.
TOldStyleMonth ChangeoverMonth(bool reform1752);

// The old-style arrows: a month or a year forward or back, held within January of year 1 to
// December 1752 whichever change is chosen.
enum class OldStyleArrow { MonthForward, MonthBack, YearForward, YearBack };
TOldStyleMonth StepOldStyleMonth(TOldStyleMonth shown, OldStyleArrow arrow);

// A year typed into the view's year box: the month of that year, the year held within
// 1..1752, as an arrow shows it; `shown` unchanged when the text is not a whole number.
TOldStyleMonth TypedOldStyleYear(TOldStyleMonth shown, const QString& text);

// The caption line of the view (white on the page) and its hint line.
QString ChangeoverCaption(bool reform1752);
QString OldStyleHint();
// The band behind the white caption.
inline const QColor kOldStyleCaptionBand{0x20, 0x30, 0x60};

// Where the marker stands behind cell `cell` (1 to 42, row by row) of the second grid, and
// the top that parks it below the six rows.
TMarkerPlace OldStyleMarker(int cell);
inline constexpr int kParkedMarkerTop = 200;

// The font colour a day of the month gets back in grid column `column` (1 to 7): red for the
// Saturday and Sunday columns, black for the others.
int WeekdayColourOfColumn(int column, bool sundayFirst);

}  // namespace calendarview
