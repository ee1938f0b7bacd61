/*
 * Turns a left press on the upper or lower half of the widget into one step, keeping the position
 * in range whether it comes from code, typed text or a step.
 */
#include "widgets/UpDown.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace widgets {

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void TUpDown::SetAssociate(QLineEdit* edit) { associate_ = edit; }

QLineEdit* TUpDown::Associate() const { return associate_; }

void TUpDown::SetRange(int lowest, int highest) {
  // The bounds may come in either order, but clamp needs the lower one first. A position outside
  // the new range is pulled in, while the edit keeps its text.
  min_ = std::min(lowest, highest);
  max_ = std::max(lowest, highest);
  SetPosition(position_);
}

void TUpDown::SetPosition(int position) { position_ = std::clamp(position, min_, max_); }

void TUpDown::Step(int direction) {
  if (associate_) {
    bool ok = false;
    const int typed = associate_->text().trimmed().toInt(&ok);
    // Text that is no number or out of range is passed over: with range 0 to 100, position 40 and
    // "250" typed, a step up by 1 writes 41.
    if (ok && typed >= min_ && typed <= max_) position_ = typed;
  }
  // The wider type keeps a step near the limits of int from overflowing before it is clamped.
  const long long next = static_cast<long long>(position_) + static_cast<long long>(direction) * increment_;
  position_ = static_cast<int>(std::clamp<long long>(next, min_, max_));
  if (associate_) associate_->setText(QString::number(position_));
  update();
}

void TUpDown::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressed_ = event->position().y() < height() / 2.0 ? +1 : -1;
    Step(pressed_);
  }
  emit MouseDown(event->button());
}

void TUpDown::mouseReleaseEvent(QMouseEvent*) {
  pressed_ = 0;
  update();
}

void TUpDown::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int half = height() / 2;
  // The lower half takes the spare pixel of an odd height: 21 splits into 10 and 11.
  const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
  for (int i = 0; i < 2; ++i) {
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = halves[i];
    button.state |= (pressed_ == (i == 0 ? +1 : -1)) ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter, this);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = halves[i].adjusted(3, 2, -3, -2);
    style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow, &painter,
                           this);
  }
}

}  // namespace widgets
