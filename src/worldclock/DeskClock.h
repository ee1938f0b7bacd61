#pragma once
// The desk clock's and the comparison window's rules as plain functions: the short texts, the
// day name's nudge, the fit to the task bar, each layout's size, the seven screen places, the
// drag readout, and where the comparison window stands beside the main window.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace worldclock {

// ---- The desk clock ----

inline constexpr int kDeskClockLayouts = 6;    // 0 to 5
inline constexpr int kDeskClockPositions = 7;  // 0 to 6
inline constexpr int kWorldClockPanelStep = 78;  // the world-clock panels stand this far apart

// "Jan" .. "Dec" for months 1 to 12; any other month leaves `text` as it was.
void ShortMonthText(int month, QString& text);
// "  Su", "Mo", "Tue", "We", "Thu", "Fri", "Sat" for weekdays 1 = Sunday to 7 = Saturday;
// the blanks and the short forms keep the names about as wide. Any other value leaves `text`.
void ShortDayText(int weekdaySunOne, QString& text);
// The pixels the day name moves right (negative: left) so that names of different widths
// stand under the same place: Sunday -5, Monday -1, Tuesday to Thursday -4, Friday +1,
// Saturday -3 (weekdays 1 = Sunday to 7 = Saturday); 0 for any other value.
int DayLabelOffsetOf(int weekdaySunOne);
// Qt's day of the week (1 = Monday .. 7 = Sunday) as 1 = Sunday .. 7 = Saturday.
int WeekdaySunOne(int qtDayOfWeek);

// The height the two low layouts take so that they can stand on the task bar: 28 when the
// task bar is above 30 pixels high, else its height less 2. Without a task bar (height 0)
// the clock takes 28.
int TaskbarFit(int taskbarHeight);

// The compact clock's window width and client height in layout 0 to 5 (`taskbarFit` for
// layouts 0 and 3); an empty size for any other layout, which changes no size.
QSize CompactClockSize(int layout, int taskbarFit);

// Where the compact clock goes on the screen `screen` (whose left top is usually 0, 0) for
// position 0 to 6: the top left, top right and top middle, the bottom middle, bottom left
// and bottom right, or `chosen` (the place the last drag left it). Windows at the bottom
// stand 2 pixels higher when the task bar hides itself. Nothing for any other position:
// the window stays where it is. A chosen place is kept on the screen, so a damaged setting
// cannot lose the window.
std::optional<QPoint> DeskClockPlace(int position, QSize window, const QRect& screen, bool taskbarAutoHide,
                                     QPoint chosen);
// The top of a clock at the bottom middle, as the tick keeps it there: the same allowance
// for a hiding task bar as the placement.
int BottomPlaceTop(int windowHeight, const QRect& screen, bool taskbarAutoHide);

// The position readout while the clock is dragged: "X:120, Y:45".
QString DragReadout(QPoint topLeft);

// ---- The comparison window ----

// Where the main window and the comparison window stand side by side in a 1024-pixel band
// centred on a screen `screenWidth` wide: the main window's left and the comparison window's.
// Nothing on a narrower screen: both windows stay where they are.
struct TComparePlacement {
  int MainLeft = 0;
  int CompareLeft = 0;
  bool operator==(const TComparePlacement&) const = default;
};
inline constexpr int kCompareBand = 1024;
inline constexpr int kCompareTopOffset = 30;  // the comparison window stands this much lower
std::optional<TComparePlacement> ComparePlacementOf(int screenWidth);
// Closing with the window's own button centres the main window again when "Auto Centre" is
// on and the screen is at least 1024 pixels wide.
bool CompareCloseRecentres(bool autoCentre, int screenWidth);

}  // namespace worldclock
