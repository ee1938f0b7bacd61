#pragma once
// The address book: up to 150 contacts of 21 text fields each, kept in Data\CONTACTS.TXT.
//
// The file: the number of contacts, an empty line, then per contact its 21 fields one per
// line (in the order of TContactRec) and an empty line; Windows-1252, CR LF. A line break in
// the notes is stored as "¶", so every field stays on one line.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace organiser {

inline constexpr int kMaxContacts = 150;
inline constexpr int kContactFieldCount = 21;
// Lines of one contact in the file: its fields and the empty line after them.
inline constexpr int kContactLines = kContactFieldCount + 1;

struct TContactRec {
  QString Title, Surname, ChristianName, Company, JobTitle, Website;
  QString Address1, Address2, Address3, Address4, Address5, Address6;
  QString Home, Mobile, Work, Extension, Fax, EMail1, EMail2;
  QString Notes;  // may hold line breaks ("\n")
  QString Kind;   // "0" personal, "1" business

  // The fields in the order of the file.
  static const std::array<QString TContactRec::*, kContactFieldCount> kFields;
  friend bool operator==(const TContactRec&, const TContactRec&) = default;
};

enum TContactFilter { cfPersonal = 0, cfBusiness = 1, cfAll = 2 };

// The contacts of a file as read: records 1..Count of `Contacts` (record 0 stays empty).
// `Whole` is false when the file held more or other than what was read (a count that is not
// a number, above 150 or beyond the file's end, lines after the last contact), or could not be
// read at all: writing it over would lose what was not read.
struct TContactFileRead {
  std::vector<TContactRec> Contacts;  // Count + 1 records
  int Count = 0;
  bool Whole = true;
};

// The contacts of a file's lines; whatever the lines hold, no more than 150 contacts and no
// field longer than 255 characters.
TContactFileRead ParseContactLines(const QStringList& lines);
// The file's lines for records 1..count of `contacts`.
QStringList ContactFileLines(const std::vector<TContactRec>& contacts, int count);
// The file at `path`; a file that cannot be read gives no contacts and is not whole.
TContactFileRead ReadContactFile(const QString& path);

// Surnames in the book's order: by their Windows-1252 codes, capitals before small letters.
bool SurnameBefore(const QString& a, const QString& b);

// The row of a contact in the list: "Surname, ChristianName".
QString ContactRowText(const TContactRec& contact);

// The status line: " 2 of 3 Personal Contacts; Total: 8", " 2 of 8 Total Contacts".
QString ContactStatusText(int selected, int rows, TContactFilter filter, int total);

// The book in memory with the list the tab shows.
class TContactBook {
 public:
  TContactBook() : Contacts(kMaxContacts + 1), ContactListMap(kMaxContacts + 2, 0) {}

  // Takes what a file read gave and fills the list for `filter`.
  void Load(TContactFileRead read, TContactFilter filter);
  // Fills the list (ContactListMap, ContactListCount, Rows) for `filter`.
  void FillList(TContactFilter filter);
  // The contact shown in list position `selected` (row + 1); 0 (the empty record) for none.
  int ContactAt(int selected) const;
  // The list position (row + 1) of contact `c`; 0 when the list does not show it.
  int PositionOf(int c) const;

  // Stores a new contact (fields cut to 255 characters), sorts the book by surname and gives
  // the new contact's number: the last one with its surname. False when the book is full.
  [[nodiscard]] bool Add(const TContactRec& contact, int& number);
  // Replaces contact `c` (1..Count) with `contact`, fields cut to 255 characters.
  void Store(int c, const TContactRec& contact);
  // Removes contact `c` (1..Count): the last contact takes its place.
  void Remove(int c);

  std::vector<TContactRec> Contacts;  // records 0..150; 0 stays empty
  int ContactCount = 0;
  std::vector<int> ContactListMap;  // entry p: the contact of row p - 1
  int ContactListCount = 1;         // rows + 1
  QStringList Rows;
  // Whether the file was read whole, so that writing it loses nothing.
  bool FileWhole = true;
};

}  // namespace organiser
