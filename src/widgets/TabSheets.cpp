#include "widgets/TabSheets.h"

#include <QPaintEvent>
#include <QPainter>

namespace widgets {

TTabSheet::TTabSheet(const QString& objectName, const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {
  setObjectName(objectName);
}

void TTabSheet::SetTabVisible(bool on) {
  tabVisible_ = on;
  for (QWidget* p = parentWidget(); p; p = p->parentWidget()) {
    if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
      const int i = tabs->indexOf(this);
      if (i >= 0) tabs->setTabVisible(i, on);
      break;
    }
  }
}

void TTabSheet::SetColor(const QColor& color) {
  color_ = color;
  update();
}

void TTabSheet::paintEvent(QPaintEvent* event) {
  if (!color_.isValid()) {
    QWidget::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.fillRect(event->rect(), color_);
}

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
  setObjectName(QStringLiteral("PageControl1"));
  setUsesScrollButtons(true);
}

void TPageControl::AddSheet(TTabSheet* sheet) { addTab(sheet, sheet->Caption()); }

TTabSheet* TPageControl::Sheet(int index) const { return qobject_cast<TTabSheet*>(widget(index)); }

}  // namespace widgets
