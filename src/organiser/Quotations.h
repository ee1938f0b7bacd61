#pragma once
// The quotation database as its editor works on it: the open file with one current position,
// the record every read and write passes through, the editor's three texts, and what the
// editor's buttons do. No widgets: the organiser's part copies the texts to and from its
// controls around each operation.
//
// The current position P is a record number from 0 to the count. After an operation that
// shows a record, P is that record, except after a new record was appended by Save: P is
// then the count (one past the last record) until the next operation moves it, and a further
// Save appends once more.
#include <QRandomGenerator>
#include <QString>
#include <cstdint>

#include "organiser/QuoteFile.h"

namespace platform {
class Dialogs;
}

namespace organiser {

// The most records a search reads or Insert and Delete rewrite (77 MB, well under a second).
// A larger file is a damaged one (the shipped file holds 142): those operations refuse it
// with a message instead of reading it for minutes or running out of memory.
inline constexpr int kMaxQuoteRecords = 100000;

// The move kinds of GoToQuote and GoToQuoteTexts; any other value shows the current record.
enum TQuoteMove : std::uint8_t { qmFirst = 0, qmLast = 1, qmNext = 2, qmPrevious = 3 };

// "7/342": the record's number counted from 1, a slash and the record count.
QString QuotePositionText(int number, int count);

// The quotation as the file stores it (line breaks as CR LF) from the memo's text, and back.
QString QuoteTextFromMemo(const QString& memo);
QString QuoteTextForMemo(const QString& stored);

// Why a file is too large to search or rewrite.
QString QuoteFileTooLargeText(const QString& path);

// The error box of a change that could not be written. `what` names the change ("save",
// "insert", "delete"), `error` the reason.
QString QuoteNotWrittenText(const QString& what, const QString& error);

// The state an operation may change; a change that cannot be written restores all of it.
struct TQuoteEditorState {
  int Position = 0;                  // P
  TQuoteRecord QuoteBuffer;          // the record of the last read or write
  TQuoteRecord Editor;               // the editor's quotation, author and category
  int QuoteCount = 0;                // the count as last refreshed; the delete guard tests it
  bool QuoteIsNew = false;           // a new quotation is being entered
  bool EntryButtonsEnabled = true;   // New, Insert and Delete
  QString PositionText;              // the editor's position text
};

class TQuotations : public TQuoteEditorState {
 public:
  TQuoteFile QuoteFile;

  // Start-up: opens the bound file (creating it empty when it is missing, which starts a new
  // entry), shows record 0 when there is one, and the position text "1/" and the count.
  // `insideFolder` is the program folder, for the rule on links of TQuoteFile::OpenOrCreate.
  // False when the file can be neither opened nor created.
  bool Open(const QString& insideFolder = {});

  // The editor's texts into QuoteBuffer, each cut to 255 characters.
  void QuoteFormToBuffer();
  // Reads the record at P into QuoteBuffer and the editor, P staying on it. A read past the
  // end reads nothing: the editor gets the buffer's earlier texts, and P still steps back
  // one (never below 0).
  void ShowCurrentQuote();

  // Moves to the first, last, next or previous record and shows it; Next on the last record,
  // Previous on the first and any move in an empty file change nothing and return false.
  // On a move the four texts are the position text, the quotation as the calendar shows it
  // (QuotationTexts), the author and the category; the calendar's lines are to take them.
  [[nodiscard]] bool GoToQuoteTexts(TQuoteMove move, QString& position, QString& quotation, QString& author, QString& category);
  // The next record after the current one (from record 0 when `fromStart`) whose author (or
  // category) is `text` exactly: same length, same characters, letter case included. Not
  // found (or a file of more than kMaxQuoteRecords): a warning box, and nothing changes.
  bool FindQuoteByAuthor(const QString& text, bool fromStart, platform::Dialogs& dialogs);
  bool FindQuoteByCategory(const QString& text, bool fromStart, platform::Dialogs& dialogs);
  // A record drawn at random, every record equally likely; the calendar's lines are to take
  // it. In an empty file the editor keeps the buffer's texts and the position reads "1/0".
  void RandomQuote();

  // New: New, Insert and Delete are disabled and the editor emptied for a new entry.
  void NewEntry();
  void CreateNewRec();
  // Writes the editor's texts over the current record, or appends them while a new entry is
  // in progress (and also when P is past the end). After an overwrite the record stays
  // current; after an append P is the new count. True when written (the calendar's lines are
  // to take the texts); false after an error box, with the file and the state as they were.
  bool UpdateRec(platform::Dialogs& dialogs);
  // Save: with New enabled no entry is in progress, so it overwrites; then UpdateRec, the
  // position text of the record written, and New, Insert and Delete enabled again.
  bool Save(platform::Dialogs& dialogs);
  // Insert: the editor's texts become a new record at P, which stays current; the record
  // that was there and those after it move one on. False after an error box, nothing changed.
  bool InsertRec(platform::Dialogs& dialogs);
  // Delete: refused with fewer than two records counted, then DeleteRec.
  bool DeleteQuote(platform::Dialogs& dialogs);
  // Asks; while a new entry is in progress shows the current record again; otherwise removes
  // the current record (the last one when P is past the end) and shows the record now in its
  // place, or the new last record. True when a record was removed (the calendar's lines are
  // to take the texts shown); false also after an error box, with nothing changed.
  bool DeleteRec(platform::Dialogs& dialogs);

  // The random draws repeat for a seed (tests); by default the generator is seeded once from
  // the system's entropy.
  void SeedRandom(quint32 seed) { random_.seed(seed); }

 private:
  // Seeks to a record; a negative number is ignored.
  void Seek(int record);
  // `field`: 1 the author, 2 the category (as DecodeQuoteField counts).
  bool FindQuote(int field, const QString& text, bool fromStart, platform::Dialogs& dialogs);
  // Every record of the file, and the file replaced by `records`; a failure is reported as
  // the change `what` failing.
  bool ReadAllRecords(QByteArray& records, const QString& what, platform::Dialogs& dialogs);
  bool ReplaceFile(const QByteArray& records, const QString& what, platform::Dialogs& dialogs);

  QRandomGenerator random_ = QRandomGenerator::securelySeeded();
};

}  // namespace organiser
