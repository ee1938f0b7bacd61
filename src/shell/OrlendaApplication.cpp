#include "shell/OrlendaApplication.h"

#include "shell/TForm1.h"

void OrlendaApplication::SetMainForm(TForm1* form) { form_ = form; }

bool OrlendaApplication::notify(QObject* receiver, QEvent* event) {
  TForm1* form = form_.data();
  if (!form) return QApplication::notify(receiver, event);
  bool handled = false;
  form->RunGuarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}
