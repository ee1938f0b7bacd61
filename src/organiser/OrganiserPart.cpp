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
  OutlookConnect1 = std::make_unique<organiser::TOutlookConnect>(form.Services().automation);
  BuildJewishDateCommand();
  BuildDiaryPanel();
  BuildEventsPage();
  BuildEventEditorPage();
  // The quotation gets two lines, its author one line below them at the right; the day
  // statistics take the same two labels, the weekday counts and then the statistics line.
  QFont small = form.CalendarTabSheet->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  Label109 = NewControl<QLabel>(form.CalendarTabSheet, "Label109", QRect(8, 331, 560, 30));
  Label109->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label102 = NewControl<QLabel>(form.CalendarTabSheet, "Label102", QRect(8, 361, 560, 14));
  Label102->setAlignment(Qt::AlignRight);
  for (QLabel* line : {Label109, Label102}) line->setFont(small);
  // A press on either line of the quotation shows another one.
  widgets::OnMousePress(Label109, [&form] { form.RunGuarded([&form] { form.Label109MouseDown(); }); });
  widgets::OnMousePress(Label102, [&form] { form.RunGuarded([&form] { form.Label102MouseDown(); }); });
}
