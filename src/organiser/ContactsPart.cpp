// The Contacts page's handlers: each moves the shown contact between the controls and
// organiser::TContactBook, which keeps the book and its file.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <utility>

#include "core/ProgramPaths.h"
#include "core/TextFile.h"
#include "organiser/OrganiserPart.h"
#include "shell/TForm1.h"
#include "widgets/FittedText.h"

using organiser::TContactFilter;
using organiser::TContactRec;

namespace {

// The record's field of edit `i`: the edits follow the record's order.
QString TContactRec::*EditField(std::size_t i) { return TContactRec::kFields[i]; }

}  // namespace

// With neither of the first two buttons down the answer is all contacts, which also covers the
// time before any filter is checked.
organiser::TContactFilter OrganiserPart::ContactFilterDown() const {
  if (PersonalBut->isChecked()) return organiser::cfPersonal;
  if (BusinessBut->isChecked()) return organiser::cfBusiness;
  return organiser::cfAll;
}

QString OrganiserPart::ContactsPath() { return core::JoinPath(Form().ProgramFolder, u"Data\\CONTACTS.TXT"); }

// Shows the rows the book has already filtered and leaves none current. The fields still show the
// former contact until the caller runs SelectContactRow and then ContactsListBoxClick.
void OrganiserPart::ShowContactRows() {
  ContactsListBox->clear();
  ContactsListBox->addItems(ContactsTab.Book.Rows);
  ContactsListBox->setCurrentRow(-1);
}

// Rows count from 0. A row outside the list, such as row 0 of an empty list or the -1 made from
// position 0, clears the selection. The fields are not touched.
void OrganiserPart::SelectContactRow(int row) {
  ContactsListBox->setCurrentRow(row >= 0 && row < ContactsListBox->count() ? row : -1);
}

// Sets the mode and the captions together, so the buttons cannot promise something other than what
// their handlers do. Edit is hidden outside viewing.
void OrganiserPart::SetContactButtons(TContactMode mode) {
  ContactsTab.Mode = mode;
  const bool viewing = mode == TContactMode::Viewing;
  NewContactBut->setText(viewing ? QStringLiteral("New Contact") : QStringLiteral("Save Contact"));
  DeleteContactBut->setText(viewing ? QStringLiteral("Delete Contact") : QStringLiteral("Cancel"));
  EditContactBut->setText(mode == TContactMode::Adding ? QStringLiteral("New Contact") : QStringLiteral("Edit Contact"));
  EditContactBut->setVisible(viewing);
}

// The title, surname and first name open only when `namesToo` is set, as for a new contact.
// Editing passes (true, false), which opens the other fields, the notes and the kind but keeps
// those three locked.
void OrganiserPart::SetContactFieldsEditable(bool editable, bool namesToo) {
  for (QLineEdit* edit : ContactEdits) {
    const bool name = edit == TitleEdit || edit == SurnameEdit || edit == ChristianNameEdit;
    edit->setReadOnly(!editable || (name && !namesToo));
  }
  MemoEdit->setReadOnly(!editable);
  GroupBox3->setEnabled(editable);
}

// The reverse of what ContactsListBoxClick does to the controls. Kind is kept as text, "0" for
// personal and "1" for business.
TContactRec OrganiserPart::TakeContactEditor() const {
  TContactRec contact;
  for (std::size_t i = 0; i < ContactEdits.size(); ++i) contact.*EditField(i) = ContactEdits[i]->text();
  contact.Notes = MemoEdit->toPlainText();
  contact.Kind = PersonalRad1->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
  return contact;
}

void OrganiserPart::OpenContacts() {
  const int filter = Form().Settings.Lx2003.ContactFilter;
  // The setting is used as an index into three buttons below, so another value ends here, before
  // anything is read.
  if (filter < 0 || filter > 2) return;
  // The page may not be built yet. The call is then only noted, and EnsureContactsPage makes it
  // again once the controls exist.
  if (!ContactsListBox) {
    Form().FileError(ContactsPath());
    contactsOpenWaiting_ = true;
    return;
  }
  // The order must match the numbers FilterButClick stores in the setting.
  QToolButton* down[] = {PersonalBut, BusinessBut, AllBut};
  // The button has to be down before ReadContacts, which filters by it. setChecked emits no
  // clicked, so the filter's handler does not run as well.
  down[filter]->setChecked(true);
  ReadContacts();
  SelectContactRow(0);
  ContactsListBoxClick();
}

void OrganiserPart::EnsureContactsPage() {
  if (ContactsListBox) return;
  BuildContactsPage();
  // The flag is cleared before the call, so a waiting opening is carried out once.
  if (std::exchange(contactsOpenWaiting_, false)) OpenContacts();
}

// Replaces the book with what the file holds, so changes that exist only in memory are lost.
// Callers come here after a successful write or when they want the file's state.
void OrganiserPart::ReadContacts() {
  const QString path = ContactsPath();
  Form().FileError(path);
  ContactsTab.Book.Load(organiser::ReadContactFile(path), ContactFilterDown());
  ShowContactRows();
}

// False means that the file was not updated and the user has been told. Callers that would reload
// must then build the list from memory instead.
bool OrganiserPart::WriteContacts() {
  platform::Dialogs& dialogs = Form().Services().dialogs;
  const QString path = ContactsPath();
  const organiser::TContactBook& book = ContactsTab.Book;
  if (!book.FileWhole) {
    dialogs.MessageDlg(QStringLiteral("The contacts were not saved: the file\r\r") + path +
                           QStringLiteral("\r\rholds more than could be read, and saving would lose it."),
                       platform::MsgType::Warning, platform::mbOK);
    return false;
  }
  QString error;
  if (core::WriteTextLines(path, organiser::ContactFileLines(book.Contacts, book.ContactCount), &error,
                           Form().ProgramFolder))
    return true;
  dialogs.MessageDlg(QStringLiteral("The contacts could not be saved; the file keeps its old contents.\r\r") + error,
                     platform::MsgType::Warning, platform::mbOK);
  return false;
}

void OrganiserPart::ContactsListBoxClick() {
  const organiser::TContactBook& book = ContactsTab.Book;
  // Positions count from 1, with 0 for no selection: row 2 gives 3, and a current row of -1 gives
  // 0.
  ContactsTab.ContactSelected = ContactsListBox->currentRow() + 1;
  const TContactRec& contact = book.Contacts[std::size_t(book.ContactAt(ContactsTab.ContactSelected))];
  Label281->setText(organiser::ContactStatusText(ContactsTab.ContactSelected, book.ContactListCount - 1,
                                                 ContactFilterDown(), book.ContactCount));
  for (std::size_t i = 0; i < ContactEdits.size(); ++i) {
    QLineEdit* field = ContactEdits[i];
    const QString& text = contact.*EditField(i);
    field->setText(text);
    field->setCursorPosition(0);  // a long text shows its beginning, and whole in the tooltip
    // The tooltip is set only when the text is wider than the field's room, and otherwise emptied
    // so that none stays from the contact shown before.
    const bool whole = field->fontMetrics().horizontalAdvance(text) <= widgets::FieldTextRoom(*field);
    field->setToolTip(whole ? QString() : widgets::PlainToolTip(text));
  }
  MemoEdit->setPlainText(contact.Notes);
  // A Kind that is neither "0" nor "1" leaves the radio buttons as they were.
  if (contact.Kind == u"0") PersonalRad1->setChecked(true);
  if (contact.Kind == u"1") Businessrad1->setChecked(true);
  SetContactFieldsEditable(false, false);
}

// One button, two jobs: when viewing it clears the fields for a new contact, otherwise it saves.
// ContactSelected is left alone while adding, so Cancel can return to the contact shown before.
void OrganiserPart::NewContactButClick() {
  organiser::TContactBook& book = ContactsTab.Book;
  if (ContactsTab.Mode == TContactMode::Viewing) {
    // Checked before the fields are cleared, so a full book costs the user nothing on screen.
    if (book.ContactCount >= organiser::kMaxContacts) {
      Form().Services().dialogs.MessageDlg(QStringLiteral("Maximum of 150 Contacts reached!"),
                                           platform::MsgType::Warning, platform::mbOK);
      return;
    }
    for (QLineEdit* edit : ContactEdits) edit->clear();
    MemoEdit->clear();
    SetContactFieldsEditable(true, true);
    SetContactButtons(TContactMode::Adding);
    return;
  }

  // Save.
  const TContactRec contact = TakeContactEditor();
  // Read before SetContactButtons below puts the mode back to viewing; afterwards an edit could
  // not be told from a new contact.
  const TContactMode mode = ContactsTab.Mode;
  SetContactFieldsEditable(false, false);
  SetContactButtons(TContactMode::Viewing);
  if (mode == TContactMode::Editing) {
    // With no contact shown there is nothing to store: record 0 stays empty.
    const int c = book.ContactAt(ContactsTab.ContactSelected);
    if (c < 1) return;
    book.Store(c, contact);
    (void)WriteContacts();  // a failure was told; the book keeps the edit for another Save
    return;
  }
  int number = 0;
  if (!book.Add(contact, number)) return;
  // A book that could not be written keeps the new contact in memory, so nothing typed is
  // lost; reading the file back would drop it.
  if (WriteContacts())
    ReadContacts();
  else {
    // Filters the book in memory again, doing for the list what ReadContacts would have done from
    // the file.
    book.FillList(ContactFilterDown());
    ShowContactRows();
  }
  // `number` is the record's number in the book, not its place in the filtered list. PositionOf
  // turns it into a position counted from 1, so position 3 selects row 2.
  SelectContactRow(book.PositionOf(number) - 1);
  ContactsListBoxClick();
}

void OrganiserPart::EditContactButClick() {
  // Nothing is selected, so there is no record an edit could be saved to.
  if (ContactsTab.ContactSelected == 0) return;
  SetContactFieldsEditable(true, false);
  SetContactButtons(TContactMode::Editing);
}

void OrganiserPart::DeleteContactButClick() {
  organiser::TContactBook& book = ContactsTab.Book;
  if (ContactsTab.Mode != TContactMode::Viewing) {  // Cancel
    SetContactButtons(TContactMode::Viewing);
    // Selecting the old row and showing it again overwrites what was typed and locks the fields.
    // Position 3 goes back to row 2; position 0 gives -1, no selection.
    SelectContactRow(ContactsTab.ContactSelected - 1);
    ContactsListBoxClick();
    return;
  }
  const int c = book.ContactAt(ContactsTab.ContactSelected);
  if (c < 1) return;
  if (Form().Services().dialogs.MessageDlg(QStringLiteral("Delete Contact?"), platform::MsgType::Confirmation,
                                           platform::mbYes | platform::mbNo,
                                           QStringLiteral("Delete Contact")) != platform::mrYes)
    return;
  // The contact leaves the book before the file is written. If writing fails, the list is rebuilt
  // from the book, because reading the file would bring the contact back.
  book.Remove(c);
  if (WriteContacts())
    ReadContacts();
  else {
    book.FillList(ContactFilterDown());
    ShowContactRows();
  }
  SelectContactRow(0);
  ContactsListBoxClick();
}

// The pressed button is already down, so ReadContacts filters by it; `filter` serves only to
// remember the choice for the next OpenContacts.
void OrganiserPart::FilterButClick(TContactFilter filter) {
  ReadContacts();
  SelectContactRow(0);
  ContactsListBoxClick();
  Form().Settings.Lx2003.ContactFilter = int(filter);
}

void OrganiserPart::PersonalButClick() { FilterButClick(organiser::cfPersonal); }
void OrganiserPart::BusinessButClick() { FilterButClick(organiser::cfBusiness); }
void OrganiserPart::AllButClick() { FilterButClick(organiser::cfAll); }

void OrganiserPart::ContactsTabSheetShow() { Form().ShowFullSizePage(Form().ContactsTabSheet); }

void OrganiserPart::ToolButton71Click() {
  platform::Dialer* dialer = Form().Services().dialer;
  // Without a dialer the button does nothing.
  if (!dialer) return;
  // The texts as they stand, also while adding or editing; the window's title stays as it is.
  dialer->Dial(core::CutToSlot(WorkEdit->text()),
               core::CutToSlot(ChristianNameEdit->text() + QStringLiteral(" ") + SurnameEdit->text()));
}
