#pragma once
// A grid of the sixteen basic colours; a left click on a cell makes its colour the chosen
// (foreground) colour, marks the cell and reports the click.
#include <QColor>
#include <QWidget>
#include <array>
#include <functional>

namespace widgets {

class TColorGrid : public QWidget {
 public:
  static constexpr int kColourCount = 16;
  static constexpr int kColumns = 4;

  explicit TColorGrid(QWidget* parent = nullptr);

  // The colours in cell order, row by row: black, maroon, green, olive, navy, purple, teal,
  // grey, silver, red, lime, yellow, blue, fuchsia, aqua, white.
  static const std::array<QColor, kColourCount>& Colours();

  int ForegroundIndex() const { return foreground_; }
  QColor ForegroundColor() const { return Colours()[std::size_t(foreground_)]; }
  // Chooses a cell as a click does, without reporting it; an index outside the grid is ignored.
  void SetForegroundIndex(int index);
  // The cell under a point of the widget, -1 for none.
  int CellAt(const QPoint& point) const;

  // Called after a left click chose a colour.
  std::function<void()> OnChange;

  QSize sizeHint() const override { return {kColumns * 18, (kColourCount / kColumns) * 18}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QRect CellRect(int index) const;
  int foreground_ = 0;
};

}  // namespace widgets
