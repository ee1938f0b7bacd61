// The On This Day page's handlers: the date road of the other pages, undo, restore, and the
// saving of edited notes.
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "organiser/OnThisDay.h"
#include "organiser/OrganiserPart.h"
#include "shell/TForm1.h"

void OrganiserPart::SplitOnThisDay() { organiser::SplitOnThisDay(Form().ProgramFolder); }

// Callers must save the memo first, because its text and the stem that says where it belongs are
// both replaced here.
void OrganiserPart::LoadOnThisDay(const QString& stem) {
  QString text;
  // A day without its file shows an empty memo; saving an edit makes the file. A file that
  // cannot be read is told once a run and never saved over.
  core::ReadFault fault = core::ReadFault::None;
  // The told set is checked last, so it matters just for real read faults; a missing file is
  // normal and raises no message.
  if (!organiser::ReadOnThisDayText(stem, text, &fault) && fault != core::ReadFault::Missing &&
      !UnreadableOnThisDayTold.contains(stem)) {
    UnreadableOnThisDayTold.insert(stem);
    Form().Services().dialogs.MessageDlg(
        core::UnreadableFileMessage(stem + QStringLiteral(".TXT"), fault, organiser::kMaxOnThisDayFileBytes),
        platform::MsgType::Warning, platform::mbOK);
  }
  // A text whose save failed earlier takes precedence over what the file holds.
  const auto unsaved = UnsavedOnThisDay.constFind(stem);
  const bool pending = unsaved != UnsavedOnThisDay.cend();
  Memo1->setPlainText(pending ? *unsaved : text);
  // Must follow setPlainText, which clears the modified flag. A pending text is marked as edited
  // again, so leaving the day retries its save.
  Memo1->document()->setModified(pending);
  OnThisDayFileStem = stem;
}

bool OrganiserPart::SaveOnThisDayEdit() {
  // Nothing to save counts as success. The stem is empty until a first day has been loaded.
  if (!Memo1->document()->isModified() || OnThisDayFileStem.isEmpty()) return true;
  TForm1& form = Form();
  const QString text = Memo1->toPlainText();
  QString error;
  if (!organiser::SaveOnThisDayText(OnThisDayFileStem, text, form.ProgramFolder, &error)) {
    // Keyed by day file, so failed edits of several days are kept side by side. The memo also
    // stays marked as modified.
    UnsavedOnThisDay.insert(OnThisDayFileStem, text);
    form.Services().dialogs.MessageDlg(
        QStringLiteral("Orlenda could not save the On This Day notes.\r\r") + OnThisDayFileStem +
            QStringLiteral(".TXT\r\r") + error +
            QStringLiteral("\r\rThe file keeps its earlier text; your edit is kept and saved again when you next "
                           "leave this day."),
        platform::MsgType::Error, platform::mbOK);
    return false;
  }
  // The file now holds this text, and an entry left here would hide later file contents at the
  // next load.
  UnsavedOnThisDay.remove(OnThisDayFileStem);
  Memo1->document()->setModified(false);
  return true;
}

void OrganiserPart::OnThisDayPickerChange() {
  TForm1& form = Form();
  (void)SaveOnThisDayEdit();
  const QDate date = OnThisDayPicker->date();
  for (QDateEdit* picker : {form.DateTimePicker1, form.DateTimePicker3}) {
    // Without the blocker each picker's change signal would start its own handler in the middle of
    // this one.
    const QSignalBlocker quiet(picker);
    picker->setDate(date);
  }
  form.ChosenDay = date.day();
  form.ChosenMonth = date.month();
  form.ChosenYear = date.year();
  LoadOnThisDay(organiser::OnThisDayStem(form.ProgramFolder, date.year(), date.month(), date.day()));
  OnThisDayPicker->setDisplayFormat(QStringLiteral("dd   MMMM   yyyy"));
}

void OrganiserPart::OnThisDayTabSheetShow() {
  TForm1& form = Form();
  form.ShowFullSizePage(form.OnThisDayTabSheet);
  {
    // Blocked so that the handler does not run from the signal. The direct call below runs it
    // once, even when the date has not changed and no signal would come.
    const QSignalBlocker quiet(OnThisDayPicker);
    OnThisDayPicker->setDate(form.DateTimePicker1->date());
  }
  OnThisDayPickerChange();
}

// Loading a day resets the memo's undo history, so undo cannot reach back into another day's text.
void OrganiserPart::ToolButton26Click() { Memo1->undo(); }

void OrganiserPart::ToolButton27Click() {
  TForm1& form = Form();
  QString error;
  switch (organiser::RestoreOnThisDayBackup(OnThisDayFileStem, form.ProgramFolder, &error)) {
    case organiser::TRestoreResult::Restored:
      // Dropped before the reload, which would otherwise show the unsaved text instead of the
      // restored one.
      UnsavedOnThisDay.remove(OnThisDayFileStem);
      LoadOnThisDay(OnThisDayFileStem);
      break;
    case organiser::TRestoreResult::NoBackup:
      // The message must not hide behind a window that stays on top.
      form.AlwaysOnTopOff();
      form.Services().dialogs.MessageDlg(QStringLiteral("No On This Day record to restore!"), platform::MsgType::Error,
                                         platform::mbOK);
      break;
    // The stem and the memo are left alone here, so the user can go on with the text shown.
    case organiser::TRestoreResult::Failed:
      form.Services().dialogs.MessageDlg(QStringLiteral("Orlenda could not restore the On This Day notes.\r\r") +
                                             OnThisDayFileStem + QStringLiteral(".BAK\r\r") + error +
                                             QStringLiteral("\r\rThe notes and their backup stay as they were."),
                                         platform::MsgType::Error, platform::mbOK);
      break;
  }
}
