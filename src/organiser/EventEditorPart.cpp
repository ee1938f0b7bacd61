// The event editor tab and the event editor TForm2: selecting, ticking, adding, changing and
// deleting the chosen scheme's events, and the schemes themselves.
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <algorithm>

#include "core/DelphiFormat.h"
#include "core/ProgramPaths.h"
#include "organiser/EventEditorDialog.h"
#include "organiser/OrganiserPart.h"
#include "settings/SettingsStore.h"
#include "shell/TForm1.h"
#include "widgets/FittedText.h"
#include "widgets/TabSheets.h"
#include "widgets/UpDown.h"

using organiser::TForm2;

namespace {

// The weekday names Monday to Sunday and the month names January to December, as the
// editor's lists and the tab's rule line give them.
QStringList WeekdayNames() {
  QStringList names;
  // Day 1 is Sunday, so days 2 to 7 go in first and day 1 last: Monday gets index 0 and Sunday
  // index 6.
  for (int day = 2; day <= 7; ++day) names << core::LocaleDayName(day, true);
  names << core::LocaleDayName(1, true);
  return names;
}

QStringList MonthNames() {
  QStringList names;
  for (int month = 1; month <= 12; ++month) names << core::LocaleMonthName(month, true);
  return names;
}

}  // namespace

QString OrganiserPart::SchemeFileName(int number) {
  // The number is padded to two digits: scheme 3 is Scheme603.TXT and scheme 12 is Scheme612.TXT
  // in the Data folder.
  return core::JoinPath(Form().ProgramFolder, QStringLiteral("Data\\Scheme6%1.TXT").arg(number, 2, 10, QLatin1Char('0')));
}

void OrganiserPart::CreateEventEditor() {
  // One dialog serves new and edited events alike. It is built on first use and kept, so the
  // handlers below are set once and the fields hold their last values until a button fills them.
  if (Form2) return;
  TForm1& form = Form();
  Form2 = new TForm2(&form);
  Form2->FormCreate(WeekdayNames(), MonthNames(), &form.Pictures.EventCategoryBitmaps,
                    form.Services().clock.Now().date());
  Form2->MainWindowTop = [&form] { return form.frameGeometry().top(); };
  Form2->OnSave = [&form] { form.RunGuarded([&form] { form.EventEditorSaveClick(); }); };
  Form2->OnCancel = [&form] { form.RunGuarded([&form] { form.EventEditorCancelClick(); }); };
  EventEditorFirstUse = false;
}

void OrganiserPart::CloseEventEditor() {
  // The dialog is hidden, not destroyed: saving and cancelling end here from inside its own
  // callbacks, and Form2 is used again at the next opening.
  if (Form2) Form2->hide();
}

void OrganiserPart::SelectEditorItem(int row) {
  if (!EventEditorListView) return;
  // Rows count from 0. A row past the end clears the current item, so a caller may pass the place
  // of an item just deleted: row 11 of a list now 11 long selects nothing.
  if (row >= 0 && row < EventEditorListBox.rowCount())
    EventEditorListView->setCurrentIndex(EventEditorListBox.index(row));
  else
    EventEditorListView->setCurrentIndex({});
}

void OrganiserPart::NewEventButtonClick() {
  CreateEventEditor();
  TForm2& dialog = *Form2;
  // The caption is also the mode: EventEditorSaveClick takes the dialog for a new event unless it
  // carries the edit caption.
  dialog.setWindowTitle(organiser::kNewEventCaption);
  dialog.Event->clear();
  for (QComboBox* list : {dialog.EventDay, dialog.EventWeekDay, dialog.EventMonth}) list->setCurrentIndex(-1);
  dialog.CheckShift(0);
  dialog.ShowShiftButtonsEnabled();
  dialog.CategoryComboBox->setCurrentIndex(0);
  dialog.PerpetualButton->setChecked(true);
  // setChecked sends no clicked signal, so the handler is called by hand to follow the choice.
  dialog.PerpetualButtonClick();
  const int year = Form().Services().clock.Now().date().year();
  dialog.MaskEdit1->setText(QString::number(year));
  dialog.UpDown1->SetPosition(year);
  dialog.MaskEdit1->setReadOnly(true);
  EditedEvent = {};
  dialog.show();
  dialog.raise();
}

void OrganiserPart::EditEventButtonClick() {
  CreateEventEditor();
  // Event numbers count from 1. Without a current item row() is -1, which makes i 0 and ends the
  // method below.
  const int i = EventEditorListView ? EventEditorListView->currentIndex().row() + 1 : 0;
  const std::vector<organiser::TEventRec>& events = EventScheme.Store.Events();
  if (i < 1 || i > int(events.size()) || events[std::size_t(i - 1)].IsCalculated()) return;
  const organiser::TEventRec& event = events[std::size_t(i - 1)];
  TForm2& dialog = *Form2;
  dialog.setWindowTitle(organiser::kEditEventCaption);
  dialog.Event->setText(event.Name);
  // An index the list does not have leaves it without a choice.
  const auto choose = [](QComboBox* list, const QString& value) {
    // toInt gives 0 for text that is no number, so an empty field picks the first item. With 12
    // items, "11" picks the last one and "12" none.
    const int index = value.toInt();
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
  };
  choose(dialog.EventDay, event.Day);
  choose(dialog.EventWeekDay, event.Weekday);
  choose(dialog.EventMonth, event.Month);
  choose(dialog.CategoryComboBox, event.Category);
  dialog.CheckShift(event.WeekendShift.toInt());
  dialog.ShowShiftButtonsEnabled();
  dialog.MaskEdit1->setText(event.Year);
  dialog.UpDown1->SetPosition(event.Year.toInt());
  dialog.MaskEdit1->setReadOnly(true);
  // Anything but the exact text "True" counts as perpetual, and then the year fields are disabled.
  const bool perpetual = event.OneOff != QLatin1String("True");
  dialog.PerpetualButton->setChecked(perpetual);
  dialog.OneOffButton->setChecked(!perpetual);
  dialog.MaskEdit1->setEnabled(!perpetual);
  dialog.UpDown1->setEnabled(!perpetual);
  // Sorting or reading again can move the event, so its stored name is kept with its number for
  // FindEditedEvent to look for when saving.
  EditedEvent = {i, event.Name};
  dialog.show();
  dialog.raise();
}

// Saving finds its target, refuses a bad choice, changes the events in memory, sorts them and
// writes the file, in that order. Nothing stored changes until the refusals are past, so the
// returns before that leave the scheme as it was.
void OrganiserPart::EventEditorSaveClick() {
  if (!Form2) return;
  TForm1& form = Form();
  TForm2& dialog = *Form2;
  platform::Dialogs& dialogs = form.Services().dialogs;
  std::vector<organiser::TEventRec>& events = EventScheme.Store.Events();
  const bool newMode = dialog.windowTitle() != organiser::kEditEventCaption;
  int k = 0;
  if (newMode) {
    if (int(events.size()) >= organiser::kMaxEvents) {
      dialogs.MessageDlg(organiser::kMaxStoredEventsMessage, platform::MsgType::Error, platform::mbOK);
      CloseEventEditor();
      return;
    }
  } else {
    k = organiser::FindEditedEvent(events, EditedEvent.Number, EditedEvent.StoredName);
    if (k == 0) {
      dialogs.MessageDlg(QStringLiteral("The event being edited is no longer in the scheme; nothing was saved."),
                         platform::MsgType::Error, platform::mbOK);
      CloseEventEditor();
      return;
    }
  }
  organiser::TEventChoice choice = dialog.Choice();
  // The name is brought to its storable form before the checks, so they judge the name that would
  // really be stored.
  choice.Name = organiser::StorableName(choice.Name);
  if (const QString refusal = organiser::EventChoiceRefusal(choice, newMode, events); !refusal.isEmpty()) {
    dialogs.MessageDlg(refusal, platform::MsgType::Error, platform::mbOK);
    return;
  }
  if (choice.Weekday < 0) dialog.EventWeekDay->setCurrentIndex(organiser::kNoWeekdayItem);
  if (newMode) {
    events.push_back(organiser::EventFromChoice(choice, QStringLiteral("False")));
  } else {
    organiser::TEventRec& stored = events[std::size_t(k - 1)];
    // The old Active text is read before the record is replaced, so an edit keeps the event's
    // tick; a new event starts unticked.
    stored = organiser::EventFromChoice(choice, stored.Active);
  }
  organiser::SortEventsByName(events);
  form.FileError(EventFileName);
  // A failed write has been told and the old file read again: the dialog stays open with
  // what the user chose.
  if (!WriteEventsToDisk(true)) return;
  SelectEditorItem(EventEditorListBox.rowCount() - 1);
  EventEditorListBoxClick();
  CloseEventEditor();
}

void OrganiserPart::EventEditorCancelClick() { CloseEventEditor(); }

bool OrganiserPart::DeleteSelectedEvent(int number) {
  // The number counts from 1. False means either that nothing was deleted or that the write
  // failed; SelectedEvent is changed in both cases.
  SelectedEvent = number;
  if (!organiser::DeleteStoredEvent(EventScheme.Store.Events(), number)) return false;
  Form().FileError(EventFileName);
  return WriteEventsToDisk(false);
}

void OrganiserPart::EventEditorListBoxClick() {
  // With no current item s is 0: the status line is still set, while Label207 keeps the rule it
  // last showed.
  const int s = EventEditorListView ? EventEditorListView->currentIndex().row() + 1 : 0;
  SelectedEvent = s;
  const std::vector<organiser::TEventRec>& events = EventScheme.Store.Events();
  const organiser::TYearEvents& year = EventScheme.Year;
  const bool known = s >= 1 && s <= int(events.size());
  if (Label257)
    Label257->setText(organiser::EventStatusLine(year.ActiveEventCount + year.InactiveEventCount,
                                                 year.ActiveEventCount, s,
                                                 known && events[std::size_t(s - 1)].IsActive()));
  if (known && Label207) {
    const organiser::TEventRec& event = events[std::size_t(s - 1)];
    const QString rule = organiser::EventRuleLine(event.DisplayName(), event, organiser::EventDayItems(),
                                                  WeekdayNames(), MonthNames());
    // The line keeps its blanks as they are (a calculated event's ends in one); a line too
    // long for the label loses its end and shows whole as the tooltip.
    if (Label207->fontMetrics().horizontalAdvance(rule) <= Label207->contentsRect().width()) {
      Label207->setText(rule);
      Label207->setToolTip({});
    } else {
      widgets::SetFittedTextWithTip(Label207, rule);
    }
  }
}

void OrganiserPart::EventEditorListBoxClickCheck(int row) {
  TForm1& form = Form();
  SelectEditorItem(row);
  std::vector<organiser::TEventRec>& events = EventScheme.Store.Events();
  if (row < 0 || row >= int(events.size())) return;
  // The item already holds its new tick when this runs. Row n of the list is event n of the store,
  // so one index serves both.
  const bool ticked = EventEditorListBox.Items()[std::size_t(row)].Checked;
  // The count does not yet include this tick: at 49 active events another is accepted, at 50 it is
  // refused. Unticking passes at any count.
  if (EventScheme.Year.ActiveEventCount >= organiser::kMaxActiveEvents && ticked) {
    form.Services().dialogs.MessageDlg(QStringLiteral("Maximum of 50 active events! Please deselect one first"),
                                       platform::MsgType::Warning, platform::mbOK);
    // SetChecked updates the view without calling OnCheckChanged, so taking the tick back does not
    // lead here again.
    EventEditorListBox.SetChecked(row, false);
    return;
  }
  events[std::size_t(row)].Active = ticked ? QStringLiteral("True") : QStringLiteral("False");
  // A failed write reads the old file again: the tick then shows what the file holds.
  if (!WriteEventsToDisk(false)) EventEditorListBox.SetChecked(row, events[std::size_t(row)].IsActive());
}

void OrganiserPart::DeleteEventButtonClick() {
  TForm1& form = Form();
  CreateEventEditor();
  const int i = EventEditorListView ? EventEditorListView->currentIndex().row() + 1 : 0;
  const std::vector<organiser::TEventRec>& events = EventScheme.Store.Events();
  if (i < 1 || i > int(events.size())) return;
  platform::Dialogs& dialogs = form.Services().dialogs;
  if (events[std::size_t(i - 1)].IsCalculated()) {
    dialogs.MessageDlg(QStringLiteral("You cannot delete an Orlenda calculated event!"), platform::MsgType::Warning,
                       platform::mbOK);
    CloseEventEditor();
    return;
  }
  if (dialogs.MessageDlg(QStringLiteral("Delete Event?"), platform::MsgType::Confirmation,
                         platform::mbYes | platform::mbNo, QStringLiteral("Delete Event")) != platform::mrYes)
    return;
  // The item checked is the item deleted.
  (void)DeleteSelectedEvent(i);
  CloseEventEditor();
  // The scheme is read again whether the deletion was written or not, so the result above can be
  // dropped.
  ReadEvents(true);
  // After a written deletion of item 5 of 12 this selects the former item 6, which has moved up to
  // row 4; after item 12 nothing is selected.
  SelectEditorItem(i - 1);
  EventEditorListBoxClick();
}

void OrganiserPart::NewSchemeButtonClick() {
  TForm1& form = Form();
  settings::TLx600Settings& schemes = form.Settings.Lx600;
  if (schemes.SchemeCount >= settings::kSchemeSlots) return;
  platform::Dialogs& dialogs = form.Services().dialogs;
  QString name = QStringLiteral("My Scheme Name");
  if (!dialogs.InputQuery(QStringLiteral("New Event Scheme"), QStringLiteral("Scheme Name"), name)) return;
  name = organiser::StorableName(name);
  // A negative count is taken as none, so the first scheme gets number 1; scheme numbers, file
  // names and name slots all count from 1.
  const int number = std::max(schemes.SchemeCount, 0) + 1;

  // The new scheme starts as a copy of the chosen one. Its file is written first, so a scheme
  // whose file could not be made is never listed.
  CloseEventEditor();
  organiser::TEventStore& store = EventScheme.Store;
  // The store still holds the chosen scheme's events, so pointing it at the new file and writing
  // makes the copy. EventFileName keeps the chosen scheme's path until that write has worked.
  store.EventFileName = SchemeFileName(number);
  store.InsideFolder = form.ProgramFolder;
  QString message;
  if (!store.WriteEventsToDisk(&message)) {
    dialogs.MessageDlg(message, platform::MsgType::Warning, platform::mbOK);
    ReadEvents(false);  // the chosen scheme again
    return;
  }
  EventFileName = store.EventFileName;
  ReadEvents(false);
  schemes.SchemeNames[std::size_t(number)] = name;
  schemes.SchemeCount = number;
  schemes.SchemeChosen = number;
  if (SchemeBox) {
    SchemeBox->addItem(name);
    SchemeBox->setCurrentIndex(number - 1);
  }
  QString error;
  // A failure here is told but not undone: the new scheme stays listed and chosen in memory.
  if (!settings::WriteSchemeSettings(form.ProgramFolder, form.Settings, &error))
    dialogs.MessageDlg(QStringLiteral("The list of event schemes could not be saved:\r") + error,
                       platform::MsgType::Warning, platform::mbOK);
}

void OrganiserPart::SchemeBoxChange() {
  TForm1& form = Form();
  if (!SchemeBox) return;
  // With nothing chosen currentIndex is -1, so chosen is 0 and the scheme in use stays.
  const int chosen = SchemeBox->currentIndex() + 1;
  if (chosen < 1 || chosen > settings::kSchemeSlots) return;
  // The editor belongs to the scheme it opened in.
  CloseEventEditor();
  form.Settings.Lx600.SchemeChosen = chosen;
  // Both lists are emptied before the new file is read, so no item of the previous scheme remains
  // if reading brings none.
  EventEditorListBox.Refill({});
  CopyEventListBox.SetItems({});
  EventFileName = SchemeFileName(chosen);
  form.FileError(EventFileName);
  ReadEvents(true);
  SelectEditorItem(0);
  EventEditorListBoxClick();
  const auto& names = form.Settings.Lx600.SchemeNames;
  if (EventLabel100) widgets::SetFittedTextWithTip(EventLabel100, QStringLiteral("Scheme: ") + names[std::size_t(chosen)]);
}

void OrganiserPart::EventEditorTabSheetShow() {
  TForm1& form = Form();
  form.ShowFullSizePage(form.EventEditorTabSheet);
  SelectEditorItem(0);
  EventEditorListBoxClick();
}
