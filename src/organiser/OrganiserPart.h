#pragma once
// Events and schemes, On This Day, the diary, quotations and the address book.
#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <array>
#include <memory>

#include "organiser/Contacts.h"
#include "organiser/EventDisplay.h"
#include "organiser/EventListModels.h"
#include "organiser/EventStore.h"
#include "organiser/EventYear.h"
#include "organiser/OutlookConnect.h"
#include "organiser/Quotations.h"

class QComboBox;
class QGroupBox;
class QListView;
class QListWidget;
class QRadioButton;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TForm1;
namespace organiser {
class TEventRowsView;
class TForm2;
}
namespace widgets {
class TPictureBox;
}

class OrganiserPart {
 public:
  // The On This Day page (OnThisDayPage.cpp): its date, the day's text, undo and restore.
  QDateEdit* OnThisDayPicker = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  widgets::TPictureBox* OnThisDayImg = nullptr;  // the page's picture, behind its other controls
  QToolButton* ToolButton26 = nullptr;  // undo
  QToolButton* ToolButton27 = nullptr;  // restore from the backup
  // The day file last loaded into Memo1, without ".TXT".
  QString OnThisDayFileStem;
  // Edited texts that could not be saved, by day file: shown again when their day is, so
  // nothing typed is lost while the disk refuses it.
  QHash<QString, QString> UnsavedOnThisDay;
  // Day files that could not be read and have been told in this run.
  QSet<QString> UnreadableOnThisDayTold;

  // The date road of every page but the Calendar page and the old-style view: the picker's
  // date becomes the chosen date and the pickers' date (without running their roads), and
  // its day file fills Memo1; an edit of the day shown before is saved first.
  void OnThisDayPickerChange();
  void ToolButton26Click();
  void ToolButton27Click();
  // The page's show handler: the Calendar page's date, through the road above.
  void OnThisDayTabSheetShow();
  // Loads a day file into Memo1 (an empty memo when it cannot be read) and makes it the
  // day the restore and the save work on.
  void LoadOnThisDay(const QString& stem);
  // Saves an edited Memo1 to its day file (the old text becomes the backup). A failed save
  // shows a message and keeps the text for the next try. False when it failed.
  bool SaveOnThisDayEdit();

  // ---- The diary's day and week views on the Calendar page's side panel (DiaryPanel.cpp;
  //      handlers in DiaryPart.cpp, the logic in DiaryViews.h) ----
  struct TDiaryControls {
    QFrame* Panel = nullptr;
    QFrame* DayView = nullptr;
    QFrame* WeekView = nullptr;
    QLabel* TextDiary = nullptr;
    // Memo4 is typed into and counted; TransMemo2 mirrors it.
    QPlainTextEdit* Memo4 = nullptr;
    QPlainTextEdit* TransMemo2 = nullptr;
    QLabel* Label347 = nullptr;
    std::array<QLabel*, 7> WeekCaptions{};     // TextMonday .. TextSunday
    std::array<QPlainTextEdit*, 7> WeekMemos{};  // Memo5 (Monday) .. Memo11 (Sunday)
    QToolButton* ToolButton53 = nullptr;       // store
    // In a year without a diary, each view shows this line in place of its fields.
    QLabel* DayYearsLine = nullptr;
    QLabel* WeekYearsLine = nullptr;
  };
  TDiaryControls DiaryControls;
  // The date the diary memos were last filled for.
  QDate DiaryShownDate;
  // The line was told in a message for the date shown (once a date).
  bool DiaryYearsTold = false;

  // The show-date road's diary step: fills the day view (mode 3) or the week view (mode 4)
  // for the chosen date; nothing in the other modes.
  void DiaryDisplay();
  // Makes each memo editable or read-only by the diary's one rule for the chosen date (the
  // return to today and the year spinners call it after the road).
  void ShowDiaryEditability();
  // Shows the panel of a side-panel mode (3 day, 4 week) and hides it in the others.
  void ShowDiaryView(int mode);
  // The views' controls, made once: with the first showing of a diary mode.
  void BuildDiaryViews();
  // A click or a key on the line of a year without a diary: a message says the line, once
  // for the date shown.
  void DiaryYearsLineTouched();
  // Under the grid: the diary's panel, else the new-version notice, else the quotation.
  void ShowQuotationPlace();
  void Memo4Change();
  // Stores the memos into the diary and saves the diary files.
  void ToolButton53Click();
  // The event-scheme chooser: item k selects scheme k + 1.
  QComboBox* SchemeBox = nullptr;
  // The quotation line of the calendar page (text, author).
  QLabel* Label109 = nullptr;
  QLabel* Label102 = nullptr;

  // The event scheme file, relative to Data\ until start-up makes it a full path.
  QString EventFileName;
  // The event lists are sorted by name, else by date.
  bool EventsSortedByName = false;

  // Windows made on first use.
  bool EventEditorFirstUse = false;
  bool ReplaceFormFirstUse = false;

  // ---- Events: the chosen scheme, the year's table and its two lists (EventsPart.cpp; the
  //      logic in EventStore.h and EventYear.h) ----
  struct TEventsState {
    organiser::TEventStore Store;  // Events, EventCount
    // MonthEventList (Rows), ActiveEventCount, InactiveEventCount and the year's list items.
    organiser::TYearEvents Year;
    organiser::TYearQuantitiesCache Quantities;
    // The problem of a damaged scheme last told to the user: a scheme is read whenever a date
    // is shown, and each problem is told once.
    QString ToldProblem;
  };
  TEventsState EventScheme;
  // The event editor's check list and the list of the year's events.
  organiser::TEventEditorListModel EventEditorListBox;
  organiser::TYearEventListModel CopyEventListBox;

  // Reads EventFileName (the program ends when it is missing) and dates its active events in
  // the chosen year into the table and the year's list; refillEditorList refills the editor's
  // list too. An old version is stored in the current one at once; a damaged file is read as
  // far as it goes, told of and never written over.
  void ReadEvents(bool refillEditorList);
  // Writes the events to EventFileName in one step and reads them back; a failure is told and
  // keeps the old file (false then).
  bool WriteEventsToDisk(bool refillEditorList = false);
  // The home location as the dating needs it.
  organiser::TEventHome EventHome();
  // One step of the search for the first event on or after the chosen date, over the table
  // sorted by date: the row of `year` with its day, month and index.
  void FindNextEvent(int year, int day, int month, int row, organiser::TNextEventSearch& search);

  // ---- The event display (EventsPage.cpp builds it, EventsPart.cpp runs it; the texts in
  //      EventDisplay.h) ----
  // The event line, the saint line and the next-event line of the Calendar page, and the same
  // next-event line on the Events tab.
  QLabel* Label374 = nullptr;
  QLabel* Label71 = nullptr;
  QLabel* Label279 = nullptr;
  QLabel* RXEventLabel368 = nullptr;
  // The Events tab's fifty rows of name, weekday and date, and the list of the year's events
  // with its two order buttons.
  organiser::TEventRowsView* EventRows = nullptr;
  QListView* CopyEventListView = nullptr;
  QPushButton* SortByNameButton = nullptr;
  QPushButton* SortByDateButton = nullptr;
  // "Scheme: " and the chosen scheme's name, on the Events tab.
  QLabel* EventLabel100 = nullptr;
  // The Events tab's picture behind its lists, at its brightness; its right button shows this
  // year's events.
  widgets::TPictureBox* EventsImage = nullptr;
  // The saint texts, read from Data\SAINTS.TXT on first use.
  struct TSaintsState {
    QStringList Texts;
    bool Read = false;
  };
  TSaintsState Saints;

  // ReRead: reads the scheme again and sorts the table by date; ShowNext: the event, saint and
  // next-event lines of the chosen date; FillRows: the Events tab's rows. In this order.
  void EventDisplay2(bool reread, bool showNext, bool fillRows);
  // The list of the year's events by name or by date; both read the scheme again and renew the
  // event lines.
  void SortByNameButtonClick();
  void SortByDateButtonClick();
  // The refresh of the current order, as every caller but the show-date road follows it with
  // the rows: the sort routine of EventsSortedByName, then the rows.
  void RefreshEventsAndRows();
  // The Events tab's show handler: the full-size window, the events refreshed in the current
  // order with their rows, and the chosen scheme's name.
  void EventsTabSheetShow();
  // Shows the date of row `row` (1..50) as the chosen date on the Calendar page; a row of
  // another year, or one whose day and month are no date, changes nothing.
  void SelectWindow(int row);
  // A click on any label of a row: the row's date, then the show-date road.
  void EventRowClick(int row);

  // ---- The event editor tab (page 10) and the event editor TForm2 (EventEditorPage.cpp
  //      builds the tab, EventEditorPart.cpp runs both; the rules in EventEditor.h) ----
  QPushButton* NewSchemeButton = nullptr;
  QListView* EventEditorListView = nullptr;  // shows EventEditorListBox
  QLabel* Label257 = nullptr;                // the selected event's status line
  QLabel* Label207 = nullptr;                // its rule line
  QPushButton* NewEventButton = nullptr;
  QPushButton* EditEventButton = nullptr;
  QPushButton* DeleteEventButton = nullptr;
  // The editor, made on first use and kept.
  organiser::TForm2* Form2 = nullptr;
  // The number (item index + 1) of the event last selected in the editor's list; 0 none.
  int SelectedEvent = 0;
  // The event the editor opened in edit mode: its number then and its stored name. Save
  // changes this event whatever the list selects meanwhile.
  struct TEditedEvent {
    int Number = 0;
    QString StoredName;
  };
  TEditedEvent EditedEvent;

  void NewEventButtonClick();
  void EditEventButtonClick();
  // TForm2's Save: the checks, the record into the store, the store sorted by name, the file
  // rewritten and read back, the last event selected; the dialog closes. Cancel closes it.
  void EventEditorSaveClick();
  void EventEditorCancelClick();
  // Removes event `number` (the last event takes its place, the store is sorted again) and
  // rewrites the file; false when the file could not be written.
  bool DeleteSelectedEvent(int number);
  void EventEditorListBoxClick();
  // The tick of item `row` changed (the item is selected first).
  void EventEditorListBoxClickCheck(int row);
  void EventEditorListBoxDblClick() { EditEventButtonClick(); }
  void DeleteEventButtonClick();
  void NewSchemeButtonClick();
  // Switches to the scheme of SchemeBox's item; the program ends when its file is missing.
  void SchemeBoxChange();
  // The page's show handler: the first event selected and shown.
  void EventEditorTabSheetShow();
  // The file of scheme `number` (1 .. 10): the program folder's Data\Scheme6NN.TXT.
  QString SchemeFileName(int number);

  // The first start's day files from Data\OTHISDAY.TXT (the missing ones only).
  void SplitOnThisDay();

  // ---- Contacts: the address book on the Contacts page (built by ContactsPage.cpp; the
  //      handlers in ContactsPart.cpp, the logic in Contacts.h) ----
  QListWidget* ContactsListBox = nullptr;
  // The filters; exactly one is down.
  QToolButton* PersonalBut = nullptr;
  QToolButton* BusinessBut = nullptr;
  QToolButton* AllBut = nullptr;
  QPushButton* NewContactBut = nullptr;     // New, or Save while adding or editing
  QPushButton* DeleteContactBut = nullptr;  // Delete, or Cancel while adding or editing
  QPushButton* EditContactBut = nullptr;
  QToolButton* ToolButton71 = nullptr;  // dials the work number
  // One edit per field of organiser::TContactRec but the notes and the kind, in its order.
  std::array<QLineEdit*, organiser::kContactFieldCount - 2> ContactEdits{};
  QLineEdit* TitleEdit = nullptr;
  QLineEdit* SurnameEdit = nullptr;
  QLineEdit* ChristianNameEdit = nullptr;
  QLineEdit* WorkEdit = nullptr;
  QPlainTextEdit* MemoEdit = nullptr;  // the notes
  QGroupBox* GroupBox3 = nullptr;      // the kind
  QRadioButton* PersonalRad1 = nullptr;
  QRadioButton* Businessrad1 = nullptr;
  QLabel* Label281 = nullptr;  // " 2 of 3 Personal Contacts; Total: 8"

  // Viewing a contact, adding one or editing the one shown.
  enum class TContactMode { Viewing, Adding, Editing };
  struct TContactsState {
    organiser::TContactBook Book;
    TContactMode Mode = TContactMode::Viewing;
    int ContactSelected = 0;  // the list position (row + 1) of the contact shown; 0 none
  };
  TContactsState ContactsTab;

  // Start-up: the favourite filter down, its list read, the first contact shown. The page is
  // made as it first comes up: until then start-up only checks that the file is there (the
  // program ends without it), and the page reads it as it is made.
  void OpenContacts();
  // Makes the Contacts page if it is not made yet, opened as start-up would have opened it.
  void EnsureContactsPage();
  // Reads Data\CONTACTS.TXT and fills the list for the filter that is down; the program ends
  // when the file is missing.
  void ReadContacts();
  // Writes the book to Data\CONTACTS.TXT in one step. A failure, or a file that was not read
  // whole, is told to the user and keeps the old file; false then.
  bool WriteContacts();
  void ContactsListBoxClick();
  void NewContactButClick();     // New or Save
  void EditContactButClick();
  void DeleteContactButClick();  // Delete or Cancel
  void PersonalButClick();
  void BusinessButClick();
  void AllButClick();
  void ContactsTabSheetShow();
  void ToolButton71Click();  // dial

  // The link to a mail program's calendar; on Linux connecting always fails.
  std::unique_ptr<organiser::TOutlookConnect> OutlookConnect1;
  // The chosen date in the Jewish calendar (Ctrl+J): a message, or with the Outlook link on,
  // Outlook found and Shift up, the mail program's calendar; a failed link is told.
  void JewishDateConversion();

  // ---- Quotations: the database Data\QUOTES.DAT and its editor panel on the On This Day page
  //      (built by OnThisDayPage.cpp; the handlers in QuotationsPart.cpp, the logic in
  //      Quotations.h) ----
  QToolButton* QuoteBut = nullptr;  // down while the editor panel shows
  QFrame* QuotePanel = nullptr;
  QPlainTextEdit* Memo3 = nullptr;  // the quotation
  QLineEdit* AuthorEdit = nullptr;
  QLineEdit* CategoryEdit = nullptr;
  QLabel* Label333 = nullptr;          // the position text, "7/342"
  QPushButton* Button18 = nullptr;     // New
  QPushButton* Button20 = nullptr;     // Save
  QPushButton* Button15 = nullptr;     // Insert
  QPushButton* Button6 = nullptr;      // Delete
  QToolButton* SpeedButton79 = nullptr;  // the next quotation of the author shown
  QToolButton* SpeedButton78 = nullptr;  // the next quotation of the category shown
  QToolButton* SpeedButton81 = nullptr;  // a quotation at random
  // Browsing: first, previous, next and last record, in the order of TQuoteMove.
  std::array<QToolButton*, 4> QuoteMoveButtons{};
  // Gives the browsing buttons their icons, as the On This Day page first comes up.
  void ShowQuoteMoveIcons();
  // The file with its current position, the record in transit and the editor's state.
  organiser::TQuotations Quotes;

  // Start-up: opens the bound quotation file and shows its first record.
  void OpenQuoteFile();
  // The current quotation into the calendar page's two lines, from the editor's texts.
  void ShowQuoteOnCalendar();
  // Shows or hides the editor panel, with QuoteBut down while it shows.
  void ShowQuotePanel(bool show);

  void GoToQuote(organiser::TQuoteMove move);
  [[nodiscard]] bool GoToQuoteTexts(organiser::TQuoteMove move, QString& position, QString& quotation, QString& author,
                      QString& category);
  void FindQuoteByAuthor(const QString& text, bool fromStart);
  void FindQuoteByCategory(const QString& text, bool fromStart);
  void CreateNewRec();
  void UpdateRec();
  void InsertRec();
  void DeleteRec();

  void Button18Click();       // New
  void Button20Click();       // Save
  void Button15Click();       // Insert
  void Button6Click();        // Delete
  void SpeedButton79Click();  // find by author
  void SpeedButton78Click();  // find by category
  void SpeedButton81Click();  // random quotation
  void QuoteButClick();
  void Label109MouseDown() { SpeedButton81Click(); }
  void Label102MouseDown() { SpeedButton81Click(); }

 protected:
  OrganiserPart() = default;
  void BuildOrganiserPart();
  void BuildOnThisDayPage();
  void BuildContactsPage();
  void BuildDiaryPanel();
  void BuildEventsPage();
  void BuildEventEditorPage();
  void BuildJewishDateCommand();
  TForm1& Form();

 private:
  void CreateEventEditor();
  void CloseEventEditor();
  // Selects item `row` of the editor's list (none for a row it does not have).
  void SelectEditorItem(int row);

  // The editor's texts from its controls into Quotes, and Quotes' state back into them.
  void TakeQuoteEditor();
  void ShowQuoteEditor();

  bool contactsOpenWaiting_ = false;  // start-up's opening of the contacts waits for the page
  organiser::TContactFilter ContactFilterDown() const;
  QString ContactsPath();
  // The list widget's rows from the book, with no row selected.
  void ShowContactRows();
  void SelectContactRow(int row);
  void SetContactButtons(TContactMode mode);
  void SetContactFieldsEditable(bool editable, bool namesToo);
  organiser::TContactRec TakeContactEditor() const;
  void FilterButClick(organiser::TContactFilter filter);
};
