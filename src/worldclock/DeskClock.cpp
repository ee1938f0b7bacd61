/*
 * Turns dates, screen rectangles and layout numbers into the texts, sizes and positions that the
 * form then applies to its widgets. Nothing is remembered between calls apart from constant
 * tables, so the functions can be called in any order. Input out of range gets a neutral answer,
 * such as an unchanged text, an empty size or no value, which lets the caller leave things as they
 * are.
 */
#include "worldclock/DeskClock.h"

#include <algorithm>
#include <array>

namespace worldclock {

void ShortMonthText(int month, QString& text) {
  static const std::array<QString, 12> kMonths = {
      QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
      QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
      QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
  if (month >= 1 && month <= 12) text = kMonths[month - 1];
}

void ShortDayText(int weekdaySunOne, QString& text) {
  static const std::array<QString, 7> kDays = {QStringLiteral("  Su"), QStringLiteral("Mo"),  QStringLiteral("Tue"),
                                               QStringLiteral("We"),   QStringLiteral("Thu"), QStringLiteral("Fri"),
                                               QStringLiteral("Sat")};
  if (weekdaySunOne >= 1 && weekdaySunOne <= 7) text = kDays[weekdaySunOne - 1];
}

int DayLabelOffsetOf(int weekdaySunOne) {
  static constexpr std::array<int, 7> kOffsets = {-5, -1, -4, -4, -4, 1, -3};
  return weekdaySunOne >= 1 && weekdaySunOne <= 7 ? kOffsets[weekdaySunOne - 1] : 0;
}

// Monday 1 becomes 2 and Saturday 6 becomes 7; the remainder turns Sunday 7 into 0 and so into 1.
int WeekdaySunOne(int qtDayOfWeek) { return qtDayOfWeek % 7 + 1; }

int TaskbarFit(int taskbarHeight) {
  constexpr int kFit = 28;
  // A bar of 24 pixels gives 22 and one of 30 gives 28; a bar of 48 falls back to 28.
  if (taskbarHeight <= 0 || taskbarHeight > 30) return kFit;
  return taskbarHeight - 2;
}

QSize CompactClockSize(int layout, int taskbarFit) {
  switch (layout) {
    case 0: return {195, taskbarFit};
    case 1: return {233, 42};
    case 2: return {233, 49};
    case 3: return {172, taskbarFit};
    case 4: return {168, 26};
    case 5: return {636, 26};
    default: return {};
  }
}

int BottomPlaceTop(int windowHeight, const QRect& screen, bool taskbarAutoHide) {
  // Top plus height is used because QRect::bottom() is one less than the real edge.
  return screen.top() + screen.height() - windowHeight - (taskbarAutoHide ? 2 : 0);
}

std::optional<QPoint> DeskClockPlace(int position, QSize window, const QRect& screen, bool taskbarAutoHide,
                                     QPoint chosen) {
  const int w = window.width();
  // The side places overlap the edge by one pixel: on a screen 1920 wide starting at 0, a window
  // of 233 goes to -1 or 1688.
  const int left = screen.left() - 1;
  const int right = screen.left() + screen.width() - w + 1;
  const int middle = screen.left() + (screen.width() - w) / 2;
  const int top = screen.top();
  const int bottom = BottomPlaceTop(window.height(), screen, taskbarAutoHide);
  switch (position) {
    case 0: return QPoint(left, top);
    case 1: return QPoint(right, top);
    case 2: return QPoint(middle, top);
    case 3: return QPoint(middle, bottom);
    case 4: return QPoint(left, bottom);
    case 5: return QPoint(right, bottom);
    case 6: {
      // Part of the window may stand off the screen, but never all of it.
      constexpr int kKeep = 16;
      // With those sizes x is held between -217 and 1904.
      const int x = std::clamp(chosen.x(), screen.left() - w + kKeep, screen.left() + screen.width() - kKeep);
      const int y = std::clamp(chosen.y(), screen.top() - window.height() + kKeep,
                               screen.top() + screen.height() - kKeep);
      return QPoint(x, y);
    }
    default: return std::nullopt;
  }
}

QString DragReadout(QPoint topLeft) {
  return QStringLiteral("X:%1, Y:%2").arg(topLeft.x()).arg(topLeft.y());
}

std::optional<TComparePlacement> ComparePlacementOf(int screenWidth) {
  if (screenWidth < kCompareBand) return std::nullopt;
  // A width of 1920 leaves 448 on either side of the band, so the windows go to 468 and 1052.
  const int half = (screenWidth - kCompareBand) / 2;
  return TComparePlacement{half + 20, half + 604};
}

bool CompareCloseRecentres(bool autoCentre, int screenWidth) { return autoCentre && screenWidth >= kCompareBand; }

}  // namespace worldclock
