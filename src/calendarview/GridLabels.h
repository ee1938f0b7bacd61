#pragma once
// The labels of a month grid, made for the pages that show one: weekday headers in a row
// above six rows of seven day cells, and optionally a week label at the end of every row.
// Cells and headers are transparent so that the day markers behind them show.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <array>

#include "calendarview/CalendarViewPart.h"

class QFrame;
class QWidget;

namespace calendarview {

struct TGridPlacement {
  QPoint origin;   // the top left of the first header; the first row of cells is below it
  QSize cell;      // the size of a header, a cell and a week label; also the column and row step
  int weekLeft;    // the left of the week labels (none when there are no week labels)
};

// The numbers of the labels' names ("Label" and the number): the cells row by row, the
// headers left to right and the week labels top to bottom (0: the grid has none).
struct TGridNames {
  std::array<int, 42> cells;
  std::array<int, 7> headers;
  std::array<int, 6> weeks;
};

// A filled rectangle with a border: a grid's frame and its day markers.
QFrame* MakeShape(QWidget* parent, const char* name, const QColor& fill, const QColor& border, const QRect& place);
// The chosen day's marker (white text on it) and today's marker (navy text on it).
inline const QColor kChosenDayFill{0x30, 0x60, 0xC0};
inline const QColor kTodayFill{0xFF, 0xE8, 0x80};
QFrame* MakeChosenDayMarker(QWidget* parent, const char* name, QSize cell);
QFrame* MakeTodayMarker(QWidget* parent, const char* name, QSize cell);

CalendarViewPart::TGridLabels MakeGridLabels(QWidget* parent, const TGridPlacement& place, const TGridNames& names);

}  // namespace calendarview
