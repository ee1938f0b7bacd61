// The address book: its file, its order, its list and its status line.
#include <gtest/gtest.h>

#include "OrganiserFixtures.h"
#include "core/Cp1252.h"
#include "core/PlainText.h"
#include "core/TextFile.h"
#include "organiser/Contacts.h"
#include "support/ProgramFolderFixture.h"
#include "support/QStringPrinter.h"

using namespace organiser;

namespace {

using organisertest::Contact;

// The file of `contacts`, as the book writes it.
QByteArray FileOf(std::initializer_list<TContactRec> contacts) {
  // Contacts are numbered from 1, so a blank record fills slot 0. The count handed on leaves it
  // out: two contacts make three records and a count of 2.
  std::vector<TContactRec> records{TContactRec()};
  records.insert(records.end(), contacts);
  QByteArray bytes;
  for (const QString& line : ContactFileLines(records, int(contacts.size())))
    bytes += core::EncodeCp1252(core::OneLineText(line)) + "\r\n";
  return bytes;
}

// With the default `line` this stands for a run of empty fields: Lines(11) is eleven bare CR LF
// pairs.
QByteArray Lines(int count, const char* line = "") {
  QByteArray bytes;
  for (int i = 0; i < count; ++i) bytes += QByteArray(line) + "\r\n";
  return bytes;
}

// Only the round trip needs a folder on disk; the other file tests parse bytes in memory.
class ContactFileTest : public testsupport::ProgramFolderTest {};

TEST_F(ContactFileTest, WritesTheLayoutAndReadsItBackWithLineBreaksInTheNotes) {
  TContactBook book;
  int number = 0;
  ASSERT_TRUE(book.Add(Contact("Smith", "John"), number));
  TContactRec business = Contact("Brennan", "Thomas", "1");
  business.Work = "0161 496 0555";
  business.Notes = "Joinery.\nAsk for the yard.\r\nCaf\u00e9 \u00b6 at noon";
  ASSERT_TRUE(book.Add(business, number));
  EXPECT_EQ(number, 1);  // sorted before Smith

  const QString path = InProgramFolder("Data/CONTACTS.TXT");
  WriteFile(path, "0\r\n\r\n");
  QString error;
  ASSERT_TRUE(core::WriteTextLines(path, ContactFileLines(book.Contacts, book.ContactCount), &error, ProgramFolder()))
      << error.toStdString();
  // 2 + 22n lines, CR LF, Windows-1252; the notes on one line with "¶" for each break.
  const QByteArray expected = "2\r\n\r\n" + Lines(1) + "Brennan\r\nThomas\r\n" + Lines(11) +
                              "0161 496 0555\r\n" + Lines(4) + "Joinery.\xb6" "Ask for the yard.\xb6" "Caf\xe9 \xb6 at noon\r\n" +
                              "1\r\n\r\n" + Lines(1) + "Smith\r\nJohn\r\n" + Lines(16) + "\r\n0\r\n\r\n";
  // Brennan's block adds up to 22 lines: 1 empty, 2 names, 11 empty, the work number, 4 empty, the
  // notes, the kind and a closing empty line. In Smith's, the 16 empty lines also cover the
  // missing work number.
  EXPECT_EQ(ReadFile(path), expected);
  EXPECT_EQ(ReadFile(path).count("\r\n"), 2 + 22 * 2);

  const TContactFileRead read = ReadContactFile(path);
  EXPECT_TRUE(read.Whole);
  // The lines below index records 1 and 2, so a smaller count must stop the test here.
  ASSERT_EQ(read.Count, 2);
  // A "¶" typed into the notes comes back as a line break: the file cannot tell them apart.
  EXPECT_EQ(read.Contacts[1].Notes, "Joinery.\nAsk for the yard.\nCaf\u00e9 \n at noon");
  EXPECT_EQ(read.Contacts[1].Work, "0161 496 0555");
  EXPECT_EQ(read.Contacts[2], book.Contacts[2]);
}

TEST(ContactFile, DamagedFilesReadWhatIsValidAndAreNotWhole) {
  // What is left starts at the empty line under the count, so each case can put its own count line
  // in front.
  const QByteArray two = FileOf({Contact("Adams", "Ann"), Contact("Baker", "Bob", "1")}).mid(3);  // without "2\r\n"
  // `count` is how many contacts must still be read and `whole` whether the file counts as
  // undamaged. The cut of 30 bytes falls among Baker's empty fields: his names survive, his kind
  // is lost, and he still counts as the second contact.
  struct Case {
    const char* what;
    QByteArray bytes;
    int count;
    bool whole;
  } cases[] = {
      {"an empty file", "", 0, true},
      {"a count of 0", "0\r\n\r\n", 0, true},
      {"a count that is no number", "two\r\n" + two, 2, false},
      {"a negative count", "-3\r\n" + two, 2, false},
      {"a count beyond the file", "999\r\n" + two, 2, false},
      {"a count below the file's contacts", "1\r\n" + two, 1, false},
      {"a file that ends inside a contact", "2\r\n" + two.left(two.size() - 30), 2, false},
      {"more than 150 contacts", "160\r\n\r\n" + Lines(160 * 22, "Zed"), 150, false},
      {"blank lines after the contacts", "2\r\n" + two + "\r\n\r\n", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TContactFileRead read = ParseContactLines(core::SplitTextLines(core::DecodeCp1252(c.bytes)));
    EXPECT_EQ(read.Count, c.count);
    EXPECT_EQ(read.Whole, c.whole);
    // Slot 0 is there even when nothing was read, so an empty file gives one record.
    ASSERT_EQ(int(read.Contacts.size()), read.Count + 1);
    EXPECT_EQ(read.Contacts[0], TContactRec());
    // The empty cases have no record 1, and the 160 contacts are all named Zed.
    if (c.count >= 1 && c.bytes.contains("Adams")) {
      EXPECT_EQ(read.Contacts[1].Surname, "Adams");
    }
  }
}

TEST(ContactFile, LongLinesAreCutAndControlCharactersDroppedOrBlank) {
  // The literal is split after \x7f because the b would be taken as another hex digit. The length
  // 8 is given because the NUL in the notes would otherwise end the array early. The contact stops
  // after its kind, without the closing empty line, and still reads as whole.
  const QByteArray bytes = "1\r\n\r\n\r\n" + QByteArray(300, 'L') + "\r\nA\x01\x7f" "b\tc\r\n" + Lines(16) +
                          QByteArray("x\0y\r\n1\r\n", 8);
  const TContactFileRead read = ParseContactLines(core::SplitTextLines(core::DecodeCp1252(bytes)));
  ASSERT_EQ(read.Count, 1);
  EXPECT_TRUE(read.Whole);
  EXPECT_EQ(read.Contacts[1].Surname, QString(255, u'L'));
  EXPECT_EQ(read.Contacts[1].ChristianName, "Ab c");  // a tab parts the words
  EXPECT_EQ(read.Contacts[1].Notes, "xy");
  EXPECT_EQ(read.Contacts[1].Kind, "1");
}

TEST(ContactBook, AddingSortsByCodesAndFindsTheLastOfItsSurname) {
  TContactBook book;
  int number = 0;
  // Capitals have lower codes than small letters, so "de Vries" belongs after "Zimmermann", not
  // between Adams and Smith.
  for (const char* surname : {"Zimmermann", "de Vries", "Smith", "Adams"}) ASSERT_TRUE(book.Add(Contact(surname), number));
  ASSERT_TRUE(book.Add(Contact("Smith", "Second"), number));
  QStringList order;
  for (int k = 1; k <= book.ContactCount; ++k) order << book.Contacts[std::size_t(k)].Surname;
  EXPECT_EQ(order, QStringList({"Adams", "Smith", "Smith", "Zimmermann", "de Vries"}));
  // Add reports where the new contact landed: behind Adams at 1 and the older Smith at 2.
  EXPECT_EQ(number, 3);
  EXPECT_EQ(book.Contacts[3].ChristianName, "Second");
  EXPECT_TRUE(SurnameBefore("Smith", "Smithson"));
  // The comparison is strict: equal surnames are not before each other.
  EXPECT_FALSE(SurnameBefore("Smith", "Smith"));
}

TEST(ContactBook, TheListFollowsTheFilterAndRemovingMovesTheLastContactIn) {
  TContactBook book;
  int number = 0;
  for (const char* surname : {"A", "B", "C", "D", "E"})
    ASSERT_TRUE(book.Add(Contact(surname, "x", surname[0] == 'B' ? "1" : "0"), number));
  book.FillList(cfPersonal);
  EXPECT_EQ(book.Rows, QStringList({"A, x", "C, x", "D, x", "E, x"}));
  // The count is one above the four rows shown.
  EXPECT_EQ(book.ContactListCount, 5);
  // Positions count from 1 over the rows shown: A, C, D and E are contacts 1, 3, 4 and 5, so
  // position 2 is contact 3. Positions 0 and 5 lie outside the rows and give 0, which means no
  // contact.
  EXPECT_EQ(book.ContactAt(2), 3);
  EXPECT_EQ(book.ContactAt(0), 0);
  EXPECT_EQ(book.ContactAt(5), 0);
  EXPECT_EQ(book.PositionOf(2), 0);  // B is business

  // E, the last contact, takes the place of A and the rest stay put, so the book is no longer
  // sorted after a removal.
  book.Remove(1);
  book.FillList(cfAll);
  EXPECT_EQ(book.Rows, QStringList({"E, x", "B, x", "C, x", "D, x"}));
  // The slot that E left is blanked, not dropped from the vector.
  EXPECT_EQ(book.Contacts[5], TContactRec());

  // Record 0 is what shows for no contact: it is never written.
  book.Store(0, Contact("Ghost"));
  EXPECT_EQ(book.Contacts[0], TContactRec());
}

TEST(ContactBook, TheBookHoldsAtMost150) {
  TContactBook book;
  int number = 0;
  for (int i = 0; i < kMaxContacts; ++i) ASSERT_TRUE(book.Add(Contact(QString::number(i)), number));
  // A full book refuses by returning false and leaves its count alone.
  EXPECT_FALSE(book.Add(Contact("One more"), number));
  EXPECT_EQ(book.ContactCount, kMaxContacts);
}

TEST(ContactStatusText, ShowsPositionRowsAndTotal) {
  EXPECT_EQ(ContactStatusText(2, 3, cfPersonal, 8), " 2 of 3 Personal Contacts; Total: 8");
  EXPECT_EQ(ContactStatusText(1, 5, cfBusiness, 8), " 1 of 5 Business Contacts; Total: 8");
  // Under cfAll the rows are the total, so the line doesn't give it a second time.
  EXPECT_EQ(ContactStatusText(2, 8, cfAll, 8), " 2 of 8 Total Contacts");
  EXPECT_EQ(ContactStatusText(0, 0, cfPersonal, 0), " 0 of 0 Personal Contacts; Total: 0");
}

}  // namespace
