#include "organiser/OrganiserPart.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>

#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

TForm1& OrganiserPart::Form() { return static_cast<TForm1&>(*this); }

void OrganiserPart::BuildOrganiserPart() {
  TForm1& form = Form();
  OnThisDayPicker = new QDateEdit(form.OnThisDayTabSheet);
  OnThisDayPicker->setObjectName(QStringLiteral("OnThisDayPicker"));
  OnThisDayPicker->setGeometry(8, 8, 220, 24);
  Memo1 = new QPlainTextEdit(form.OnThisDayTabSheet);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(8, 40, 540, 330);

  SchemeBox = new QComboBox(form.EventsTabSheet);
  SchemeBox->setObjectName(QStringLiteral("SchemeBox"));
  SchemeBox->setGeometry(8, 8, 200, 24);

  auto label = [](QWidget* page, const char* name, QRect geometry) {
    auto* l = new QLabel(page);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    return l;
  };
  Label109 = label(form.CalendarTabSheet, "Label109", QRect(8, 340, 540, 20));
  Label109->setWordWrap(true);
  Label102 = label(form.CalendarTabSheet, "Label102", QRect(8, 362, 540, 18));
  Label102->setAlignment(Qt::AlignRight);
  Label333 = label(form.EventsTabSheet, "Label333", QRect(220, 8, 80, 24));
}
