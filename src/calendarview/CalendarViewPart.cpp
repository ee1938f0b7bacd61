#include "calendarview/CalendarViewPart.h"

#include <QDateEdit>

#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

TForm1& CalendarViewPart::Form() { return static_cast<TForm1&>(*this); }

void CalendarViewPart::BuildCalendarViewPart() {
  TForm1& form = Form();
  auto picker = [](QWidget* page, const char* name, QRect geometry) {
    auto* edit = new QDateEdit(page);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    return edit;
  };
  DateTimePicker1 = picker(form.CalendarTabSheet, "DateTimePicker1", QRect(8, 8, 180, 24));
  DateTimePicker3 = picker(form.LXOriginalTabSheet, "DateTimePicker3", QRect(8, 8, 180, 24));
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
