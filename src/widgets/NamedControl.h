#pragma once
// Controls are made in code with the object name of their component and, where the page
// gives one, their place on it.
//
// Every label and text box made here shows its text as plain text. Left to itself a label
// turns to rich text as soon as its text looks like markup, so a value read from a file could
// draw its own banner, show a local file as a picture or make the window load one without
// end; plain text shows the characters as they are. (Texts from files also lose their control
// characters before they are shown: core::WithoutControlCharacters.)
#include <QLabel>
#include <QRect>
#include <QString>
#include <QTextEdit>
#include <QWidget>
#include <type_traits>

#include "widgets/TextLabel.h"

namespace widgets {

// A control that a layout places.
template <class Control>
Control* NewControl(QWidget* parent, const char* name) {
  Control* control = nullptr;
  if constexpr (std::is_same_v<Control, QLabel>)
    control = new TextLabel(parent);
  else
    control = new Control(parent);
  control->setObjectName(QString::fromLatin1(name));
  if constexpr (std::is_base_of_v<QLabel, Control>) control->setTextFormat(Qt::PlainText);
  if constexpr (std::is_base_of_v<QTextEdit, Control>) control->setAcceptRichText(false);
  return control;
}

template <class Control>
Control* NewControl(QWidget* parent, const char* name, const QRect& geometry) {
  Control* control = NewControl<Control>(parent, name);
  control->setGeometry(geometry);
  return control;
}

// A button or label with its caption.
template <class Control>
Control* NewControl(QWidget* parent, const char* name, const QRect& geometry, const QString& text) {
  Control* control = NewControl<Control>(parent, name, geometry);
  control->setText(text);
  return control;
}

}  // namespace widgets
