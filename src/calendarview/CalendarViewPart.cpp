#include "calendarview/CalendarViewPart.h"

#include <QDateEdit>

#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

TForm1& CalendarViewPart::Form() { return static_cast<TForm1&>(*this); }

void CalendarViewPart::BuildCalendarViewPart() {
  TForm1& form = Form();
  using shell::NewControl;
  DateTimePicker1 = NewControl<QDateEdit>(form.CalendarTabSheet, "DateTimePicker1", QRect(8, 8, 180, 24));
  DateTimePicker3 = NewControl<QDateEdit>(form.LXOriginalTabSheet, "DateTimePicker3", QRect(8, 8, 180, 24));
  // The date road runs on the user's changes only; code that sets a picker calls it itself.
  QObject::connect(DateTimePicker1, &QDateEdit::editingFinished, &form,
                   [&form] { form.RunGuarded([&form] { form.DateTimePicker1Change(); }); });
}

void CalendarViewPart::DateTimePicker1Change() {
  const QDate shown = DateTimePicker1->date();
  ChosenYear = shown.year();
  ChosenMonth = shown.month();
  ChosenDay = shown.day();
}
