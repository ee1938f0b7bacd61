#pragma once
// The Events tab's fifty rows: three labels per row of the year's table (name, weekday, date),
// named as the rest of the window calls them, with one click handler for all of them. The
// labels are made as the view first comes up (or one is asked for), not with the window.
#include <QWidget>
#include <array>
#include <functional>

#include "organiser/EventYear.h"

class QLabel;

namespace organiser {

// The numbers of row `row`'s (1..50) name, weekday and date labels ("Label85" ..).
std::array<int, 3> EventRowLabelNumbers(int row);

class TEventRowsView : public QWidget {
 public:
  static constexpr int kRowHeight = 17;
  explicit TEventRowsView(QWidget* parent);
  // The rows' texts from the table (rows 1 to 50), as plain text; a name too long for its
  // column loses its end and shows whole as the label's tooltip. Hidden, the rows take their
  // texts when shown or asked for.
  void SetRows(const TMonthEventList& rows);
  // Column 0 name, 1 weekday, 2 date, with the row's texts.
  QLabel* Label(int row, int column);
  // Called with the row of a label pressed.
  std::function<void(int row)> OnRowClick;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The label itself, its text as it is (the labels made).
  QLabel* At(int row, int column) const { return labels_[std::size_t(row - 1)][std::size_t(column)]; }
  // The 150 labels, once, in their places.
  void MakeLabels();
  // The rows one under another, the name taking what the weekday and date leave.
  void PlaceLabels();
  // The texts SetRows was given into the labels, once.
  void ShowTexts();
  // Shows row `row`'s name in its label's width: a long name loses its end and shows whole in
  // the label's tooltip.
  void ShowName(int row);

  std::array<std::array<QLabel*, 3>, kMaxActiveEvents> labels_{};
  std::array<std::array<QString, 3>, kMaxActiveEvents> texts_;
  bool textsShown_ = true;
  bool labelsMade_ = false;
};

}  // namespace organiser
