#include "organiser/OrganiserPart.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>

#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

TForm1& OrganiserPart::Form() { return static_cast<TForm1&>(*this); }

void OrganiserPart::BuildOrganiserPart() {
  using shell::NewControl;
  TForm1& form = Form();
  OnThisDayPicker = NewControl<QDateEdit>(form.OnThisDayTabSheet, "OnThisDayPicker", QRect(8, 8, 220, 24));
  Memo1 = NewControl<QPlainTextEdit>(form.OnThisDayTabSheet, "Memo1", QRect(8, 40, 540, 330));
  SchemeBox = NewControl<QComboBox>(form.EventsTabSheet, "SchemeBox", QRect(8, 8, 200, 24));
  // The quotation gets two lines, its author one line below them.
  Label109 = NewControl<QLabel>(form.CalendarTabSheet, "Label109", QRect(8, 334, 540, 36));
  Label109->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label102 = NewControl<QLabel>(form.CalendarTabSheet, "Label102", QRect(8, 372, 540, 18));
  Label102->setAlignment(Qt::AlignRight);
  Label333 = NewControl<QLabel>(form.EventsTabSheet, "Label333", QRect(220, 8, 80, 24));
}
