// The quotation editor's handlers: each takes the editor's texts from its controls, lets
// organiser::TQuotations do the work and shows the outcome in the controls.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "organiser/OrganiserPart.h"
#include "shell/TForm1.h"
#include "widgets/FittedText.h"

// Copies the texts typed in the controls into Quotes.Editor, the record Quotes works on. A handler
// that acts on what the user typed must call this first, because ShowQuoteEditor later writes the
// record back and would replace unsaved typing with older texts.
void OrganiserPart::TakeQuoteEditor() {
  Quotes.Editor = {organiser::QuoteTextFromMemo(Memo3->toPlainText()), AuthorEdit->text(), CategoryEdit->text()};
}

void OrganiserPart::ShowQuoteEditor() {
  // Texts the controls already hold are left alone, so the cursor stays where it was.
  const QString memo = organiser::QuoteTextForMemo(Quotes.Editor.Quotation);
  if (Memo3->toPlainText() != memo) Memo3->setPlainText(memo);
  if (AuthorEdit->text() != Quotes.Editor.Author) AuthorEdit->setText(Quotes.Editor.Author);
  if (CategoryEdit->text() != Quotes.Editor.Category) CategoryEdit->setText(Quotes.Editor.Category);
  Label333->setText(Quotes.PositionText);
  // The new-entry, insert and delete buttons follow one flag of Quotes. Button20, which saves,
  // keeps its own state.
  for (QPushButton* button : {Button18, Button15, Button6}) button->setEnabled(Quotes.EntryButtonsEnabled);
}

void OrganiserPart::OpenQuoteFile() {
  Quotes.Open(Form().ProgramFolder);
  ShowQuoteEditor();
}

// Reads the controls again, so a caller that has changed Quotes.Editor must run ShowQuoteEditor
// first. Otherwise the old texts in the controls would overwrite the new record and end up on the
// calendar.
void OrganiserPart::ShowQuoteOnCalendar() {
  TakeQuoteEditor();
  const organiser::TQuotationTexts texts = organiser::QuotationTexts(Quotes.Editor);
  widgets::SetFittedText(Label109, texts.Quotation);
  widgets::SetFittedText(Label102, texts.Author);
}

void OrganiserPart::ShowQuotePanel(bool show) {
  QuotePanel->setVisible(show);
  // Keeps the button in step with the panel when the call did not come from a click, since
  // QuoteButClick takes the wanted state from the button.
  QuoteBut->setChecked(show);
}

void OrganiserPart::QuoteButClick() {
  ShowQuotePanel(QuoteBut->isChecked());
  // Kept for the next time the preferences are saved.
  Form().Settings.Lx2003.HideQuoteEditor = !QuoteBut->isChecked();
}

// The four strings only satisfy the signature. The labels are filled from the controls, which
// GoToQuoteTexts has just refreshed, and without a move they keep their texts.
void OrganiserPart::GoToQuote(organiser::TQuoteMove move) {
  QString position, quotation, author, category;
  if (GoToQuoteTexts(move, position, quotation, author, category)) ShowQuoteOnCalendar();
}

bool OrganiserPart::GoToQuoteTexts(organiser::TQuoteMove move, QString& position, QString& quotation,
                                   QString& author, QString& category) {
  TakeQuoteEditor();
  const bool moved = Quotes.GoToQuoteTexts(move, position, quotation, author, category);
  ShowQuoteEditor();
  return moved;
}

// The calendar line is left as it was: a search changes the editor alone.
void OrganiserPart::FindQuoteByAuthor(const QString& text, bool fromStart) {
  TakeQuoteEditor();
  Quotes.FindQuoteByAuthor(text, fromStart, Form().Services().dialogs);
  ShowQuoteEditor();
}

void OrganiserPart::FindQuoteByCategory(const QString& text, bool fromStart) {
  TakeQuoteEditor();
  Quotes.FindQuoteByCategory(text, fromStart, Form().Services().dialogs);
  ShowQuoteEditor();
}

// The typed texts are not taken here, so whatever the controls held gives way to the record Quotes
// holds after the call.
void OrganiserPart::CreateNewRec() {
  Quotes.CreateNewRec();
  ShowQuoteEditor();
}

void OrganiserPart::UpdateRec() {
  TakeQuoteEditor();
  const bool written = Quotes.UpdateRec(Form().Services().dialogs);
  ShowQuoteEditor();
  // This must follow ShowQuoteEditor, as the calendar texts are read from the controls. If nothing
  // was written, the calendar keeps its quotation.
  if (written) ShowQuoteOnCalendar();
}

void OrganiserPart::InsertRec() {
  TakeQuoteEditor();
  Quotes.InsertRec(Form().Services().dialogs);
  ShowQuoteEditor();
}

void OrganiserPart::DeleteRec() {
  TakeQuoteEditor();
  const bool deleted = Quotes.DeleteRec(Form().Services().dialogs);
  ShowQuoteEditor();
  if (deleted) ShowQuoteOnCalendar();
}

void OrganiserPart::Button18Click() {
  TakeQuoteEditor();
  Quotes.NewEntry();
  ShowQuoteEditor();
  Memo3->setFocus();
}

void OrganiserPart::Button20Click() {
  TForm1& form = Form();
  form.PlaySnapSound();
  TakeQuoteEditor();
  const bool written = Quotes.Save(form.Services().dialogs);
  ShowQuoteEditor();
  if (written) ShowQuoteOnCalendar();
}

void OrganiserPart::Button15Click() { InsertRec(); }

void OrganiserPart::Button6Click() {
  TakeQuoteEditor();
  const bool deleted = Quotes.DeleteQuote(Form().Services().dialogs);
  ShowQuoteEditor();
  if (deleted) ShowQuoteOnCalendar();
}

// text() returns a copy, so the search text stays the same even when ShowQuoteEditor rewrites the
// control it came from.
void OrganiserPart::SpeedButton79Click() { FindQuoteByAuthor(AuthorEdit->text(), false); }

void OrganiserPart::SpeedButton78Click() { FindQuoteByCategory(CategoryEdit->text(), false); }

// No result is looked at here, so the calendar takes over whatever record the editor holds
// afterwards.
void OrganiserPart::SpeedButton81Click() {
  TakeQuoteEditor();
  Quotes.RandomQuote();
  ShowQuoteEditor();
  ShowQuoteOnCalendar();
}
