// The event editor tab (page 10): the scheme list with its New button, the chosen scheme's
// events as a check list, the selected event's status and rule lines, and the New, Edit and
// Delete buttons of the event editor.
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>

#include "organiser/OrganiserPart.h"
#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

// Creates the tab's controls and connects them to the form's handlers. The parent page owns the
// widgets; the members only point to them.
void OrganiserPart::BuildEventEditorPage() {
  using shell::NewControl;
  TForm1& form = Form();
  QWidget* page = form.EventEditorTabSheet;
  // Wraps a handler so that it runs inside RunGuarded. The form is captured by reference and the
  // handler by value, because the returned slot outlives this call. The slot takes no arguments,
  // so Qt drops those of the signal.
  const auto guarded = [&form](auto body) { return [&form, body] { form.RunGuarded([&form, body] { body(form); }); }; };

  NewControl<QLabel>(page, "SchemeCaption", QRect(8, 12, 94, 16), QStringLiteral("Event scheme:"));
  SchemeBox = NewControl<QComboBox>(page, "SchemeBox", QRect(104, 8, 236, 24));
  NewSchemeButton = NewControl<QPushButton>(page, "NewSchemeButton", QRect(348, 8, 100, 24), QStringLiteral("New Scheme"));
  // Only the user's choice switches schemes; the start-up's filling of the list does not.
  QObject::connect(SchemeBox, &QComboBox::activated, &form, guarded([](TForm1& f) { f.SchemeBoxChange(); }));
  QObject::connect(NewSchemeButton, &QPushButton::clicked, &form, guarded([](TForm1& f) { f.NewSchemeButtonClick(); }));

  EventEditorListView = NewControl<QListView>(page, "EventEditorListBox", QRect(8, 40, 440, 298));
  // The model must be set before the connection to the selection model below: setModel gives the
  // view a new selection model, and a connection to the earlier one would never fire.
  EventEditorListView->setModel(&EventEditorListBox);
  EventEditorListView->setUniformItemSizes(true);
  // The current item also changes through the arrow keys, so the handler runs for these as well as
  // for mouse clicks.
  QObject::connect(EventEditorListView->selectionModel(), &QItemSelectionModel::currentChanged, &form,
                   guarded([](TForm1& f) { f.EventEditorListBoxClick(); }));
  QObject::connect(EventEditorListView, &QListView::doubleClicked, &form,
                   guarded([](TForm1& f) { f.EventEditorListBoxDblClick(); }));
  // This callback passes on the row whose check changed, which guarded would drop, so it calls
  // RunGuarded itself.
  EventEditorListBox.OnCheckChanged = [&form](int row) {
    form.RunGuarded([&form, row] { form.EventEditorListBoxClickCheck(row); });
  };

  NewEventButton = NewControl<QPushButton>(page, "NewEventButton", QRect(456, 40, 112, 28), QStringLiteral("New Event"));
  EditEventButton = NewControl<QPushButton>(page, "EditEventButton", QRect(456, 74, 112, 28), QStringLiteral("Edit Event"));
  DeleteEventButton =
      NewControl<QPushButton>(page, "DeleteEventButton", QRect(456, 108, 112, 28), QStringLiteral("Delete Event"));
  QObject::connect(NewEventButton, &QPushButton::clicked, &form, guarded([](TForm1& f) { f.NewEventButtonClick(); }));
  QObject::connect(EditEventButton, &QPushButton::clicked, &form, guarded([](TForm1& f) { f.EditEventButtonClick(); }));
  QObject::connect(DeleteEventButton, &QPushButton::clicked, &form,
                   guarded([](TForm1& f) { f.DeleteEventButtonClick(); }));

  Label257 = NewControl<QLabel>(page, "Label257", QRect(8, 348, 560, 16));
  Label207 = NewControl<QLabel>(page, "Label207", QRect(8, 368, 560, 16));

  // The signal comes for every tab, so the index is compared first; the show handler runs each
  // time the user changes to this page.
  QObject::connect(form.PageControl1, &widgets::TPageControl::currentChanged, &form, [&form](int index) {
    if (index == TForm1::kEventEditorPage) form.RunGuarded([&form] { form.EventEditorTabSheetShow(); });
  });
}
