#pragma once
// Controls are made in code with the object name of their component and, where the page
// gives one, their place on it.
#include <QRect>
#include <QString>
#include <QWidget>

namespace widgets {

template <class Control>
Control* NewControl(QWidget* parent, const char* name, const QRect& geometry) {
  auto* control = new Control(parent);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(geometry);
  return control;
}

}  // namespace widgets
