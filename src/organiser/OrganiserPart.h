#pragma once
// Events and schemes, On This Day, the diary, quotations and the address book.
#include <QString>

#include "organiser/QuoteFile.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class TForm1;

class OrganiserPart {
 public:
  // The On This Day page: its date and the day's text.
  QDateEdit* OnThisDayPicker = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  // The event-scheme chooser: item k selects scheme k + 1.
  QComboBox* SchemeBox = nullptr;
  // The quotation line of the calendar page (text, author) and the quotation counter.
  QLabel* Label109 = nullptr;
  QLabel* Label102 = nullptr;
  QLabel* Label333 = nullptr;

  // The event scheme file, relative to Data\ until start-up makes it a full path.
  QString EventFileName;
  // The event lists are sorted by name, else by date.
  bool EventsSortedByName = false;

  // Data\QUOTES.DAT, open for the whole run, its record count, whether start-up had to
  // create it, and the record the quotation editor shows.
  organiser::TQuoteFile QuoteFile;
  int QuoteCount = 0;
  bool QuoteIsNew = false;
  organiser::TQuoteRecord EditorQuote;

  // Windows made on first use.
  bool EventEditorFirstUse = false;
  bool ReplaceFormFirstUse = false;

  // The organiser's services. The event table, its lists, the contacts, the random
  // quotation and the On This Day split come with the organiser's pages; until then these
  // do nothing.
  void ReadEvents(bool /*fillLists*/) {}
  void EventDisplay2(bool& /*reread*/, bool /*rereadNow*/, bool /*option1*/, bool /*option2*/) {}
  void SortByNameButtonClick() {}
  void SortByDateButtonClick() {}
  void SpeedButton81Click() {}
  void ReadContacts() {}
  void SplitOnThisDay() {}

 protected:
  OrganiserPart() = default;
  void BuildOrganiserPart();
  TForm1& Form();
};
