/*
 * Has the style draw frame and label from one option whose text is shortened in between, so the
 * item itself keeps its full name.
 */
#include "widgets/ElidingComboBox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace widgets {

void TElidingComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  if (isEditable()) return;  // the line edit shows the text
  QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // The icon shares the field with the text: 100 wide with a 16-pixel icon leaves 80, then 78
  // below.
  if (!option.currentIcon.isNull()) field.setLeft(field.left() + option.iconSize.width() + 4);
  option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width() - 2);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace widgets
