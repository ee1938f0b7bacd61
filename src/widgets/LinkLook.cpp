#include "widgets/LinkLook.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>

namespace widgets {

void SetLinkLook(QLabel* label, bool hover) {
  if (!label) return;
  QFont font = label->font();
  QPalette palette = label->palette();
  const QColor colour = hover ? QColor(Qt::blue) : QColor(Qt::black);
  // Mouse moves come in streams: a label that has the look already is not touched again.
  if (font.underline() == hover && palette.color(QPalette::WindowText) == colour) return;
  font.setUnderline(hover);
  palette.setColor(QPalette::WindowText, colour);
  label->setFont(font);
  label->setPalette(palette);
}

}  // namespace widgets
