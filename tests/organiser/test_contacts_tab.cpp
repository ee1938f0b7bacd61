// The Contacts page: the filters, the status line, New/Save, Edit, Delete/Cancel and dialling.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include "OrganiserFixtures.h"
#include "core/Cp1252.h"
#include "core/PlainText.h"
#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"
#include "widgets/TabSheets.h"
#include "support/QStringPrinter.h"

namespace {

using organiser::TContactRec;

using organisertest::Contact;

// `count` replaces the first line only, so a test can make a header that disagrees with the
// contacts below it.
QByteArray FileOf(const std::vector<TContactRec>& contacts, const char* count = nullptr) {
  std::vector<TContactRec> records{TContactRec()};
  records.insert(records.end(), contacts.begin(), contacts.end());
  QStringList lines = organiser::ContactFileLines(records, int(contacts.size()));
  if (count) lines[0] = QString::fromLatin1(count);
  QByteArray bytes;
  for (const QString& line : lines) bytes += core::EncodeCp1252(core::OneLineText(line)) + "\r\n";
  return bytes;
}

// Eight contacts, three of them personal.
std::vector<TContactRec> Eight() {
  // Kind "0" is personal and "1" business, which makes Baker, Dunn and Ford the personal ones, at
  // places 2, 4 and 6 of the book.
  return {Contact("Adams", "Ann", "1"),   Contact("Baker", "Bob", "0"), Contact("Cole", "Cat", "1"),
          Contact("Dunn", "Dan", "0"),    Contact("Eve", "Eva", "1"),   Contact("Ford", "Fay", "0"),
          Contact("Gray", "Gus", "1"),    Contact("Hale", "Hal", "1")};
}

class ContactsTabTest : public testsupport::ProgramFolderTest {
 protected:
  // A window whose contact file holds `bytes`, shown as start-up shows it for `filter`.
  void Open(const QByteArray& bytes, int filter) {
    // The file, the program folder and the filter are all in place before OpenContacts runs, as
    // they are what the page is opened from.
    WriteFile(Path(), bytes);
    form = std::make_unique<TForm1>(fakes.Services());
    form->ProgramFolder = ProgramFolder();
    form->Settings.Lx2003.ContactFilter = filter;
    form->OpenContacts();
    form->EnsureContactsPage();  // as the page first comes up
  }
  QString Path() const { return InProgramFolder("Data/CONTACTS.TXT"); }
  // Rows count from 0. Setting the row from code is not a click in Qt, so the form's click handler
  // is called by hand to bring up the contact.
  void Select(int row) {
    form->ContactsListBox->setCurrentRow(row);
    form->ContactsListBoxClick();
  }
  QStringList Rows() const {
    QStringList rows;
    for (int i = 0; i < form->ContactsListBox->count(); ++i) rows << form->ContactsListBox->item(i)->text();
    return rows;
  }
  // The three captions and whether Edit shows.
  QString Buttons() const {
    // isHidden reports an explicit hide, so it gives the right answer even when the window itself
    // is not on screen; isVisible would not.
    return form->NewContactBut->text() + " | " + form->DeleteContactBut->text() + " | " +
           form->EditContactBut->text() + (form->EditContactBut->isHidden() ? " (hidden)" : "");
  }
  // setText works on a read-only field too, so a test that cares whether the user could type must
  // check isReadOnly itself.
  void Type(QLineEdit* edit, const QString& text) { edit->setText(text); }

  // Declared before the form so that it is destroyed after it: the form is built on the services
  // of these fakes.
  testsupport::FakePlatform fakes;
  std::unique_ptr<TForm1> form;
};

TEST_F(ContactsTabTest, TheStatusLineFollowsTheFilterAndTheSelection) {
  Open(FileOf(Eight()), organiser::cfPersonal);
  EXPECT_TRUE(form->PersonalBut->isChecked());
  EXPECT_EQ(Rows(), QStringList({"Baker, Bob", "Dunn, Dan", "Ford, Fay"}));
  EXPECT_EQ(form->SurnameEdit->text(), "Baker");  // start-up shows the first row
  Select(1);
  // Row 1 is the second personal contact, Dunn, though he is fourth in the book. The total counts
  // the whole book, not the rows.
  EXPECT_EQ(form->Label281->text(), " 2 of 3 Personal Contacts; Total: 8");
  EXPECT_EQ(form->ChristianNameEdit->text(), "Dan");
  EXPECT_TRUE(form->PersonalRad1->isChecked());

  // Changing the filter stores it in the settings and goes back to the first row, so Dunn's
  // selection is not carried over.
  form->AllBut->click();
  EXPECT_EQ(form->Settings.Lx2003.ContactFilter, organiser::cfAll);
  EXPECT_EQ(form->Label281->text(), " 1 of 8 Total Contacts");
  Select(1);
  EXPECT_EQ(form->Label281->text(), " 2 of 8 Total Contacts");
  form->BusinessBut->click();
  EXPECT_EQ(form->Label281->text(), " 1 of 5 Business Contacts; Total: 8");
  EXPECT_TRUE(form->Businessrad1->isChecked());
}

TEST_F(ContactsTabTest, AnEmptyBookShowsNothing) {
  Open("0\r\n\r\n", organiser::cfPersonal);
  EXPECT_EQ(form->ContactsListBox->count(), 0);
  EXPECT_EQ(form->Label281->text(), " 0 of 0 Personal Contacts; Total: 0");
  form->EditContactBut->click();  // no contact shown: nothing to edit
  EXPECT_EQ(Buttons(), "New Contact | Delete Contact | Edit Contact");
  // With no contact shown the button does nothing; it doesn't even ask.
  form->DeleteContactBut->click();
  EXPECT_TRUE(fakes.dialogs.Messages().empty());
}

TEST_F(ContactsTabTest, TheButtonsCarryTheThreeStates) {
  Open(FileOf(Eight()), organiser::cfAll);
  EXPECT_EQ(Buttons(), "New Contact | Delete Contact | Edit Contact");
  // This edit holds the Company field, as the editing test below shows by reading it back from the
  // file.
  EXPECT_TRUE(form->ContactEdits[3]->isReadOnly());

  // The same buttons serve all three states: while editing, NewContactBut saves and
  // DeleteContactBut cancels. The tests click them by member name, so the caption tells what a
  // click will do.
  form->EditContactBut->click();
  EXPECT_EQ(Buttons(), "Save Contact | Cancel | Edit Contact (hidden)");
  // The names are fixed once a contact exists.
  EXPECT_TRUE(form->SurnameEdit->isReadOnly());
  EXPECT_TRUE(form->TitleEdit->isReadOnly());
  EXPECT_FALSE(form->ContactEdits[3]->isReadOnly());
  EXPECT_FALSE(form->MemoEdit->isReadOnly());
  EXPECT_TRUE(form->GroupBox3->isEnabled());

  // Cancel shows the stored contact again; nothing is written.
  const QByteArray before = ReadFile(Path());
  Type(form->ContactEdits[3], "Changed Ltd");
  form->MemoEdit->setPlainText("typed");
  form->DeleteContactBut->click();
  EXPECT_EQ(Buttons(), "New Contact | Delete Contact | Edit Contact");
  // The stored Adams has no company and no notes, so both fields go back to empty.
  EXPECT_EQ(form->ContactEdits[3]->text(), "");
  EXPECT_EQ(form->MemoEdit->toPlainText(), "");
  EXPECT_TRUE(form->ContactEdits[3]->isReadOnly());
  EXPECT_EQ(ReadFile(Path()), before);

  // The third state, adding: unlike in an edit the names can be typed, and the fields start out
  // empty. The hidden button's caption changes as well.
  form->NewContactBut->click();
  EXPECT_EQ(Buttons(), "Save Contact | Cancel | New Contact (hidden)");
  EXPECT_FALSE(form->SurnameEdit->isReadOnly());
  EXPECT_EQ(form->SurnameEdit->text(), "");
}

TEST_F(ContactsTabTest, EditingStoresTheFieldsAndTheKind) {
  Open(FileOf(Eight()), organiser::cfAll);
  Select(1);
  form->EditContactBut->click();
  Type(form->ContactEdits[3], "Baker & Sons");
  form->MemoEdit->setPlainText("Two\nlines");
  form->Businessrad1->setChecked(true);
  // This click saves, since the page is in its editing state.
  form->NewContactBut->click();
  EXPECT_EQ(Buttons(), "New Contact | Delete Contact | Edit Contact");
  // The result is read from the disk, so the test covers the write as well as the form.
  const organiser::TContactFileRead read = organiser::ReadContactFile(Path());
  ASSERT_EQ(read.Count, 8);
  // Row 1 of the full list is contact 2, because records start at 1.
  EXPECT_EQ(read.Contacts[2].Company, "Baker & Sons");
  EXPECT_EQ(read.Contacts[2].Notes, "Two\nlines");
  EXPECT_EQ(read.Contacts[2].Kind, "1");
}

// Losing the selection in the middle of an edit leaves record 0 on show. A save must then neither
// write the file nor change that record, which has to stay blank as the display for no contact.
TEST_F(ContactsTabTest, SavingAnEditWithNoContactShownWritesNothing) {
  Open(FileOf(Eight()), organiser::cfAll);
  form->EditContactBut->click();
  form->ContactsListBox->setCurrentRow(-1);
  form->ContactsListBoxClick();  // no row: the empty record shows
  const QByteArray before = ReadFile(Path());
  form->NewContactBut->click();
  EXPECT_EQ(ReadFile(Path()), before);
  EXPECT_EQ(form->ContactsTab.Book.Contacts[0], TContactRec());
  EXPECT_EQ(Buttons(), "New Contact | Delete Contact | Edit Contact");
}

TEST_F(ContactsTabTest, AddingSortsSelectsAndRespectsTheFilter) {
  Open(FileOf({Contact("Smith", "Sam", "0"), Contact("Zimmermann", "Zoe", "0")}), organiser::cfPersonal);
  // The first click on NewContactBut opens the empty fields and the second saves them. The kind is
  // chosen each time, so no contact depends on what the radio buttons showed before.
  auto add = [&](const char* surname, const char* first, bool business) {
    form->NewContactBut->click();
    Type(form->SurnameEdit, surname);
    Type(form->ChristianNameEdit, first);
    (business ? form->Businessrad1 : form->PersonalRad1)->setChecked(true);
    form->NewContactBut->click();
  };
  add("de Vries", "Dirk", false);
  add("Smith", "Second", false);
  // The rows are in code order, so "de Vries" is last, and the new Smith stands behind the one
  // already there.
  EXPECT_EQ(Rows(), QStringList({"Smith, Sam", "Smith, Second", "Zimmermann, Zoe", "de Vries, Dirk"}));
  // "de Vries" was added first and "Smith, Second" last; the selection follows the contact just
  // saved, wherever sorting puts it.
  EXPECT_EQ(form->ContactsListBox->currentRow(), 1);
  EXPECT_EQ(form->ChristianNameEdit->text(), "Second");
  EXPECT_EQ(form->Label281->text(), " 2 of 4 Personal Contacts; Total: 4");

  // A business contact is stored but the personal list does not show it.
  add("Brennan", "Thomas", true);
  EXPECT_EQ(organiser::ReadContactFile(Path()).Count, 5);
  // With no row for the new contact, nothing is selected and the position in the status line is 0,
  // while the total still rises to 5.
  EXPECT_EQ(form->ContactsListBox->currentRow(), -1);
  EXPECT_EQ(form->Label281->text(), " 0 of 4 Personal Contacts; Total: 5");
  EXPECT_EQ(Buttons(), "New Contact | Delete Contact | Edit Contact");
}

TEST_F(ContactsTabTest, DeletingMovesTheLastContactIntoItsPlace) {
  Open(FileOf({Contact("A", "a", "0"), Contact("B", "b", "0"), Contact("C", "c", "0"), Contact("D", "d", "0"),
               Contact("E", "e", "0")}),
       organiser::cfAll);
  // No answer is queued, and the fake dialog then answers No: the question is asked once and
  // nothing is deleted.
  form->DeleteContactBut->click();  // answered No
  EXPECT_EQ(form->ContactsListBox->count(), 5);
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_EQ(fakes.dialogs.Messages()[0].text, "Delete Contact?");
  EXPECT_EQ(fakes.dialogs.Messages()[0].caption, "Delete Contact");

  fakes.dialogs.QueueAnswer(platform::mrYes);
  form->DeleteContactBut->click();
  // The first row was selected, so A goes and E moves up from the end. The selection stays on that
  // row and now shows E.
  EXPECT_EQ(Rows(), QStringList({"E, e", "B, b", "C, c", "D, d"}));
  EXPECT_EQ(form->SurnameEdit->text(), "E");
  EXPECT_EQ(organiser::ReadContactFile(Path()).Count, 4);
}

TEST_F(ContactsTabTest, The151stContactIsRefused) {
  std::vector<TContactRec> full;
  // Starting at 1000 gives every surname four digits, so the order of the numbers is also the
  // order of their codes.
  for (int i = 0; i < organiser::kMaxContacts; ++i) full.push_back(Contact(QString::number(1000 + i), "x", "0"));
  Open(FileOf(full), organiser::cfAll);
  // The limit is checked on the first click, before any field opens, so the user can't type a
  // contact that has no room. The buttons stay as they were.
  form->NewContactBut->click();
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_EQ(fakes.dialogs.Messages()[0].text, "Maximum of 150 Contacts reached!");
  EXPECT_EQ(Buttons(), "New Contact | Delete Contact | Edit Contact");
}

TEST_F(ContactsTabTest, AFileNotReadWholeIsNeverWrittenOver) {
  // The header claims 999 contacts where eight follow. All eight are shown, but the file counts as
  // not read whole.
  const QByteArray damaged = FileOf(Eight(), "999");
  Open(damaged, organiser::cfAll);
  EXPECT_EQ(form->ContactsListBox->count(), 8);
  form->EditContactBut->click();
  Type(form->ContactEdits[3], "Lost?");
  // Saving over such a file could lose what was not read, so the save is refused with a message
  // and the bytes on disk stay the same.
  form->NewContactBut->click();
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.startsWith("The contacts were not saved"));
  EXPECT_EQ(ReadFile(Path()), damaged);
}

TEST_F(ContactsTabTest, AFailedWriteKeepsTheOldFileAndTheNewContact) {
  Open(FileOf(Eight()), organiser::cfAll);
  // A folder where the file should be: the rename over it fails.
  QFile::remove(Path());
  // The file has to be removed first, since a folder can't be made under a name that a file holds.
  ASSERT_TRUE(QDir().mkpath(Path()));
  form->NewContactBut->click();
  Type(form->SurnameEdit, "Newman");
  form->NewContactBut->click();
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.startsWith("The contacts could not be saved"));
  EXPECT_TRUE(QFileInfo(Path()).isDir());
  // The failed write doesn't undo the addition: the ninth contact stays in the list and on show,
  // though it is not on disk.
  EXPECT_EQ(form->ContactsListBox->count(), 9);
  EXPECT_EQ(form->SurnameEdit->text(), "Newman");
}

TEST_F(ContactsTabTest, DiallingPassesTheWorkNumberAndLeavesTheTitle) {
  TContactRec brennan = Contact("Brennan", "Thomas", "1");
  brennan.Work = "0161 496 0555";
  Open(FileOf({brennan, Contact("Smith", "Sam", "0")}), organiser::cfAll);
  const QString title = form->windowTitle();
  // Opening has already selected the first row, so this dials Brennan without a Select.
  form->ToolButton71->click();
  Select(1);
  form->ToolButton71->click();  // no work number
  // Both clicks reach the dialer: a contact without a work number is passed on with an empty
  // number, not held back.
  ASSERT_EQ(fakes.dialer.calls.size(), 2u);
  EXPECT_EQ(fakes.dialer.calls[0].number, "0161 496 0555");
  // The name is passed with the first name in front, unlike in the list, where the surname leads.
  EXPECT_EQ(fakes.dialer.calls[0].name, "Thomas Brennan");
  EXPECT_EQ(fakes.dialer.calls[1].number, "");
  EXPECT_EQ(form->windowTitle(), title);
}

// The page in its three states as PNG files, to be looked at; run on purpose only:
//   build/tests/organiser/test_organiser --gtest_also_run_disabled_tests --gtest_filter='*RenderStates'
TEST_F(ContactsTabTest, DISABLED_RenderStates) {
  CopyFactoryFolder();
  form = std::make_unique<TForm1>(fakes.Services());
  form->ProgramFolder = ProgramFolder();
  form->Settings.Lx2003.ContactFilter = organiser::cfAll;
  form->OpenContacts();
  form->resize(TForm1::kClientWidth, TForm1::kClientHeight);
  form->PageControl1->SetActivePageIndex(TForm1::kContactsPage);
  Select(1);
  // The pictures go to the folder named in the environment variable, or to /tmp when it is not
  // set.
  const QString folder = qEnvironmentVariable("ORLENDA_PNG_DIR", QStringLiteral("/tmp"));
  QDir().mkpath(folder);
  auto save = [&](const char* state) {
    // Pending layout and paint events are handled first, so the picture shows the state that the
    // last click led to.
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(QStringLiteral("%1/contacts-%2.png").arg(folder, QLatin1String(state))));
  };
  save("viewing");
  form->EditContactBut->click();
  save("editing");
  // Cancels the edit, so that the next click on NewContactBut starts a new contact and doesn't
  // save this one.
  form->DeleteContactBut->click();
  form->NewContactBut->click();
  save("adding");
}

}  // namespace
