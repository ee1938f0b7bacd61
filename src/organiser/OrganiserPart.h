#pragma once
// Events and schemes, On This Day, the diary, quotations and the address book.
#include <QString>
#include <array>
#include <memory>

#include "organiser/Contacts.h"
#include "organiser/OutlookConnect.h"
#include "organiser/Quotations.h"

class QComboBox;
class QGroupBox;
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

class OrganiserPart {
 public:
  // The On This Day page: its date and the day's text.
  QDateEdit* OnThisDayPicker = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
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

  // The organiser's services. The event table, its lists, the contacts and the On This Day
  // split come with the organiser's pages; until then these do nothing.
  void ReadEvents(bool /*fillLists*/) {}
  void EventDisplay2(bool& /*reread*/, bool /*rereadNow*/, bool /*option1*/, bool /*option2*/) {}
  void SortByNameButtonClick() {}
  void SortByDateButtonClick() {}
  void SplitOnThisDay() {}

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

  // Start-up: the favourite filter down, its list read, the first contact shown.
  void OpenContacts();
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
  TForm1& Form();

 private:
  // The editor's texts from its controls into Quotes, and Quotes' state back into them.
  void TakeQuoteEditor();
  void ShowQuoteEditor();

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
