#include "organiser/OrganiserPart.h"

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
  BuildContactsPage();
  OutlookConnect1 = std::make_unique<organiser::TOutlookConnect>(form.Services().automation);
  BuildJewishDateCommand();
  BuildDiaryPanel();
  BuildEventsPage();
  BuildEventEditorPage();
  // The quotation gets two lines, its author one line below them at the right (the saint's
  // line stands at its left).
  Label109 = NewControl<QLabel>(form.CalendarTabSheet, "Label109", QRect(8, 334, 540, 36));
  Label109->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label102 = NewControl<QLabel>(form.CalendarTabSheet, "Label102", QRect(342, 373, 206, 16));
  Label102->setAlignment(Qt::AlignRight);
  // A press on either line of the quotation shows another one.
  widgets::OnMousePress(Label109, [&form] { form.RunGuarded([&form] { form.Label109MouseDown(); }); });
  widgets::OnMousePress(Label102, [&form] { form.RunGuarded([&form] { form.Label102MouseDown(); }); });
}
