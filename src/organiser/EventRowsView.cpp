/*
 * Keeps the rows' texts apart from the labels that show them, so the table can be set before any
 * label exists. SetRows stores the texts and marks them as not shown; the first show or a call of
 * Label makes the labels, and ShowTexts then hands the texts over once. A resize places the labels
 * again and refits the names, since their shortening depends on the width.
 */
#include "organiser/EventRowsView.h"

#include <QLabel>
#include <utility>

#include "organiser/EventDisplay.h"
#include "organiser/EventListDelegate.h"
#include "widgets/FittedText.h"
#include "widgets/MousePress.h"

namespace organiser {

namespace {

// Each entry holds one row's name, weekday and date label numbers. They follow no single formula
// (row 4's name is 93, row 5's is 89), so they are listed, and MakeLabels builds the object names
// from them.
constexpr std::array<std::array<int, 3>, kMaxActiveEvents> kRowLabels{{
    {85, 127, 142}, {86, 128, 143}, {87, 129, 144}, {93, 130, 145}, {89, 131, 146},
    {90, 132, 147}, {91, 133, 148}, {92, 134, 149}, {88, 135, 150}, {94, 136, 151},
    {95, 137, 152}, {96, 138, 153}, {97, 139, 154}, {98, 140, 155}, {111, 141, 156},
    {112, 157, 172}, {425, 435, 439}, {432, 436, 440}, {433, 437, 441}, {434, 438, 442},
    {472, 477, 482}, {473, 478, 483}, {474, 479, 484}, {475, 480, 485}, {476, 481, 486},
    {113, 158, 173}, {114, 159, 174}, {115, 160, 175}, {116, 161, 176}, {117, 162, 177},
    {118, 163, 178}, {119, 164, 179}, {120, 165, 180}, {121, 166, 181}, {122, 167, 182},
    {123, 168, 183}, {124, 169, 184}, {125, 170, 185}, {126, 171, 186}, {187, 188, 189},
    {190, 191, 192}, {443, 450, 454}, {444, 451, 455}, {445, 452, 456}, {449, 453, 457},
    {462, 467, 352}, {463, 468, 458}, {464, 469, 459}, {465, 470, 460}, {466, 471, 461},
}};

// The weekday and date columns are narrow; the name takes the rest.
constexpr int kWeekdayWidth = 44;
constexpr int kDateWidth = 70;

}  // namespace

// Rows count from 1 and the table from 0: row 16 gives 112, 157 and 172.
std::array<int, 3> EventRowLabelNumbers(int row) { return kRowLabels[std::size_t(row - 1)]; }

TEventRowsView::TEventRowsView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("EventRows"));
  setMinimumHeight(kRowHeight * kMaxActiveEvents);
}

void TEventRowsView::MakeLabels() {
  if (std::exchange(labelsMade_, true)) return;
  for (int row = 1; row <= kMaxActiveEvents; ++row) {
    for (int column = 0; column < 3; ++column) {
      auto* label = new QLabel(this);
      label->setObjectName(QStringLiteral("Label%1").arg(EventRowLabelNumbers(row)[std::size_t(column)]));
      label->setTextFormat(Qt::PlainText);
      widgets::OnMousePress(label, [this, row] {
        if (OnRowClick) OnRowClick(row);
      });
      labels_[std::size_t(row - 1)][std::size_t(column)] = label;
    }
  }
  // A view not yet given its size (Qt sends the resize as it first shows) places them then.
  if (!testAttribute(Qt::WA_PendingResizeEvent)) PlaceLabels();
  // Made in a view already shown (by its show or by a caller's ask), they show with it.
  if (isVisible())
    for (const auto& row : labels_)
      for (QLabel* label : row) label->show();
}

QLabel* TEventRowsView::Label(int row, int column) {
  // The labels must come first: ShowTexts does nothing while they are not made, and At would give
  // a null pointer.
  MakeLabels();
  ShowTexts();
  return At(row, column);
}

void TEventRowsView::SetRows(const TMonthEventList& rows) {
  // Row 0 of the given table is not used; row 1 goes to texts_[0].
  for (int row = 1; row <= kMaxActiveEvents; ++row) texts_[std::size_t(row - 1)] = EventRowLabelTexts(rows[std::size_t(row)]);
  textsShown_ = false;
  if (isVisible()) ShowTexts();
}

void TEventRowsView::ShowTexts() {
  // The order of the two tests matters: textsShown_ is set only once the labels exist, so a call
  // made too early does not mark the texts as shown.
  if (!labelsMade_ || std::exchange(textsShown_, true)) return;
  for (int row = 1; row <= kMaxActiveEvents; ++row) {
    ShowName(row);
    for (int column = 1; column < 3; ++column)
      At(row, column)->setText(texts_[std::size_t(row - 1)][std::size_t(column)]);
  }
}

void TEventRowsView::ShowName(int row) {
  QLabel* label = At(row, 0);
  const QString& name = texts_[std::size_t(row - 1)][0];
  // The label's present width decides the cut, so PlaceLabels calls this again after each change
  // of geometry.
  const QString shown = ElidedNameText(name, label->fontMetrics(), label->contentsRect().width());
  label->setText(shown);
  label->setToolTip(shown == name ? QString() : widgets::PlainToolTip(name));
}

void TEventRowsView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (labelsMade_) PlaceLabels();
}

void TEventRowsView::PlaceLabels() {
  // In a view 300 wide the name column gets 300 - 44 - 70 = 186, the weekday starts at 186 and the
  // date at 230. The name and weekday labels are 4 narrower than their columns, which keeps the
  // texts apart.
  const int nameWidth = width() - kWeekdayWidth - kDateWidth;
  for (int row = 1; row <= kMaxActiveEvents; ++row) {
    const int y = (row - 1) * kRowHeight;
    At(row, 0)->setGeometry(0, y, nameWidth - 4, kRowHeight);
    At(row, 1)->setGeometry(nameWidth, y, kWeekdayWidth - 4, kRowHeight);
    At(row, 2)->setGeometry(nameWidth + kWeekdayWidth, y, kDateWidth, kRowHeight);
    // Names not yet given to their labels are fitted as they are.
    if (textsShown_) ShowName(row);
  }
}

void TEventRowsView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  MakeLabels();
  ShowTexts();
}

}  // namespace organiser
