#include "organiser/OrganiserPart.h"

#include <QComboBox>
#include <QLabel>

#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/MousePress.h"
#include "widgets/TabSheets.h"

TForm1& OrganiserPart::Form() { return static_cast<TForm1&>(*this); }

void OrganiserPart::BuildOrganiserPart() {
  using shell::NewControl;
  TForm1& form = Form();
  BuildOnThisDayPage();
  SchemeBox = NewControl<QComboBox>(form.EventsTabSheet, "SchemeBox", QRect(8, 8, 200, 24));
  Label109 = NewControl<QLabel>(form.CalendarTabSheet, "Label109", QRect(8, 340, 540, 20));
  Label109->setWordWrap(true);
  Label102 = NewControl<QLabel>(form.CalendarTabSheet, "Label102", QRect(8, 362, 540, 18));
  Label102->setAlignment(Qt::AlignRight);
  // A press on either line of the quotation shows another one.
  widgets::OnMousePress(Label109, [&form] { form.RunGuarded([&form] { form.Label109MouseDown(); }); });
  widgets::OnMousePress(Label102, [&form] { form.RunGuarded([&form] { form.Label102MouseDown(); }); });
}
