// The event editor tab and the event editor window on a main window: Save and its file, the
// event an open editor changes, delete, the ticks and their limit, and the schemes.
#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

#include "core/ProfileFile.h"
#include "organiser/EventEditorDialog.h"
#include "shell/TForm1.h"
#include "skytexts/FakeSkyLibrary.h"
#include "support/ExitCode.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"
#include "support/ReadOnlyFolder.h"
#include "widgets/TabSheets.h"
#include "widgets/UpDown.h"

using organiser::TEventRec;
using testsupport::ExitCodeOf;

namespace {

// The shift 0, the category 11 and the perpetual event's False and 2002 are fixed here; a test
// that needs another shift sets it on the result.
TEventRec Rec(const QString& name, const QString& day, const QString& weekday, const QString& month,
              const QString& active, const QString& calculated = QStringLiteral("False")) {
  return TEventRec{name,     day, weekday, month, QStringLiteral("0"), QStringLiteral("0"), active, calculated,
                   QStringLiteral("11"), QStringLiteral("False"), QStringLiteral("2002"), {}};
}

// The exact layout of a scheme file: the version line, the number of events, a blank line, then
// each event's fields one to a line with a blank line after them, all ended by CR LF. Tests write
// their files with it and also build from it the bytes they expect back, so a change here moves
// both sides.
QByteArray SchemeBytes(const std::vector<TEventRec>& events) {
  QByteArray out = "7.00\r\n" + QByteArray::number(qsizetype(events.size())) + "\r\n\r\n";
  for (const TEventRec& e : events) {
    for (const QString& f : e.Fields()) out += f.toLatin1() + "\r\n";
    out += "\r\n";
  }
  return out;
}

// Advent (calculated), two fixed dates, one weekday rule.
std::vector<TEventRec> Events() {
  // These stand in name order already, so list row n is element n here. Two of the four are
  // active, which is where the counts in the status lines start. Month items count from 0: Bravo
  // is 3 May, Mum the second Sunday in May and Zulu 25 December.
  return {Rec("Advent Sunday", "51", "7", "12", "True", "True"), Rec("Bravo", "3", "7", "4", "True"),
          Rec("Mum", "2", "6", "4", "False"), Rec("Zulu", "25", "7", "11", "False")};
}

// Each test works a main window that runs on fakes, mostly by calling its handlers directly, and
// then compares the places that must agree: the store in memory, the scheme file, and what the
// window and the dialog show.
class EventEditorTab : public testsupport::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The expected rule lines hold English weekday and month names, and the default locale belongs
    // to the whole process, so it is set before each test and put back after it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    form = std::make_unique<TForm1>(fakes.Services());
    form->ProgramFolder = ProgramFolder();
    form->UseSkyLibrary(&sky);
    form->ChosenYear = 2024;
    form->ChosenMonth = 5;
    form->ChosenDay = 1;
    settings::TLx600Settings& schemes = form->Settings.Lx600;
    schemes.SchemeCount = 1;
    schemes.SchemeChosen = 1;
    // SchemeNames is used from 1 and the box from 0, so scheme 1 is item 0.
    schemes.SchemeNames[1] = QStringLiteral("Great Britain");
    form->SchemeBox->addItem(schemes.SchemeNames[1]);
    form->SchemeBox->setCurrentIndex(0);
    // The file name and the file itself have to be in place before ReadEvents, which fills the
    // store and the list from them.
    form->EventFileName = Path(1);
    Write(Events());
    form->ReadEvents(true);
  }
  void TearDown() override {
    // The window goes first, while the fakes it was built on and the program folder still exist.
    form.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    ProgramFolderTest::TearDown();
  }
  // The scheme number takes two digits after the 6: scheme 1 is Scheme601.TXT and scheme 10 is
  // Scheme610.TXT.
  QString Path(int scheme) const { return InProgramFolder(QStringLiteral("Data/Scheme6%1.TXT").arg(scheme, 2, 10, QLatin1Char('0'))); }
  void Write(const std::vector<TEventRec>& events, int scheme = 1) const { WriteFile(Path(scheme), SchemeBytes(events)); }
  // Changing the view's current index runs the window's own selection code, which sets
  // SelectedEvent and the status and rule lines.
  void Select(int row) { form->EventEditorListView->setCurrentIndex(form->EventEditorListBox.index(row)); }
  // With nothing selected the index is invalid and its row is -1.
  int Selected() const { return form->EventEditorListView->currentIndex().row(); }
  QStringList Names() const {
    QStringList names;
    for (const TEventRec& e : form->EventScheme.Store.Events()) names << e.Name;
    return names;
  }
  organiser::TForm2& Dialog() const { return *form->Form2; }
  // The user's Save on a new event of the given name, day, weekday and month items.
  void SaveNew(const QString& name, int day, int weekday, int month) {
    // Choosing the items from code does not run the day box's change handler. That is how a day
    // past the fifth can reach Save with a weekday still chosen, which the handler would have set
    // to "N/A".
    form->NewEventButtonClick();
    Dialog().Event->setText(name);
    Dialog().EventDay->setCurrentIndex(day);
    Dialog().EventWeekDay->setCurrentIndex(weekday);
    Dialog().EventMonth->setCurrentIndex(month);
    form->EventEditorSaveClick();
  }
  QStringList Messages() const { return fakes.dialogs.MessageTexts(); }

  // The window uses both objects, so they are declared before it and destroyed after it.
  skytest::FakeSkyLibrary sky;
  testsupport::FakePlatform fakes;
  std::unique_ptr<TForm1> form;
};

TEST_F(EventEditorTab, SaveOfANewEventWritesTheSchemeInNameOrderAndSelectsTheLastEvent) {
  form->NewEventButtonClick();
  organiser::TForm2& dialog = Dialog();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.windowTitle(), "Create New Event");
  EXPECT_EQ(dialog.size(), QSize(237, 340));
  // The year starts as the fake clock's year, and its field is locked because a new event starts
  // as perpetual.
  EXPECT_EQ(dialog.MaskEdit1->text(), QString::number(fakes.clock.Now().date().year()));
  EXPECT_FALSE(dialog.MaskEdit1->isEnabled());
  dialog.Event->setText("Cup & <b>Final</b>");
  dialog.EventDay->setCurrentIndex(14);
  dialog.EventDayChange();  // a day past the fifth: no weekday
  dialog.EventMonth->setCurrentIndex(6);
  dialog.CheckShift(2);
  dialog.CategoryComboBox->setCurrentIndex(16);
  // A one-off year typed and then taken back: a perpetual event keeps 2002.
  dialog.OneOffButton->click();
  // The step moves the year off its first value, so a Save that took the year of a perpetual event
  // would show up in the file.
  dialog.UpDown1->Step(+1);
  dialog.PerpetualButton->click();
  form->EventEditorSaveClick();

  EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.EventWeekDay->currentIndex(), organiser::kNoWeekdayItem);
  // Comparing the whole file covers the event count, the order by name, the line ends and each
  // field of the new event together.
  QFile golden(QStringLiteral(ORLENDA_TEST_DATA_DIR "/scheme_after_save.txt"));
  ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
  EXPECT_EQ(ReadFile(Path(1)), golden.readAll());
  // The last event by name is selected and shown, not the one saved.
  EXPECT_EQ(Selected(), 4);
  // In name order the store is Advent Sunday, Bravo, the cup final, Mum, Zulu, so row 4 is event
  // 5, Zulu. The active count stays at 2 because a new event is stored unticked.
  EXPECT_EQ(form->Label257->text(), "Events: 5 of 200, Active: 2, No: 5 (Off)");
  EXPECT_EQ(form->Label207->text(), "Zulu: 25th  December");
  EXPECT_EQ(form->EventEditorListBox.rowCount(), 5);
}

TEST_F(EventEditorTab, RefusedSaveKeepsTheDialogTheStoreAndTheFile) {
  const QByteArray before = ReadFile(Path(1));
  SaveNew("Bravo", 1, organiser::kNoWeekdayItem, 0);
  SaveNew("New", 6, 0, 4);
  SaveNew("New", 3, 0, -1);
  EXPECT_EQ(Messages(), QStringList({"Duplicate event name!",
                                     "Not a valid calendar date!\r\rSelect Weekday as N/A or select Date less than 6th!",
                                     "You must select a calendar month!"}));
  EXPECT_TRUE(Dialog().isVisible());
  // This is the Monday of the last attempt: a refused Save leaves the user's choices in the dialog
  // to be corrected.
  EXPECT_EQ(Dialog().EventWeekDay->currentIndex(), 0);
  EXPECT_EQ(form->EventScheme.Store.EventCount(), 4);
  EXPECT_EQ(ReadFile(Path(1)), before);

  // A failed edit leaves the count too.
  Select(1);
  form->EditEventButtonClick();
  // An empty name fails the first check in edit mode as well. The count matters here because an
  // edit must not be taken for an added event.
  Dialog().Event->clear();
  form->EventEditorSaveClick();
  EXPECT_EQ(Messages().last(), "You must give your event a name!");
  EXPECT_EQ(form->EventScheme.Store.EventCount(), 4);
  EXPECT_EQ(ReadFile(Path(1)), before);
}

// The editor keeps hold of the event it opened. If Save went by the current row instead, this test
// would write Charlie over Mum.
TEST_F(EventEditorTab, SaveChangesTheEventTheEditorOpenedWhateverTheListSelectsSince) {
  Select(1);  // Bravo
  form->EditEventButtonClick();
  organiser::TForm2& dialog = Dialog();
  EXPECT_EQ(dialog.windowTitle(), "Edit Existing Event");
  EXPECT_EQ(dialog.Event->text(), "Bravo");
  EXPECT_EQ(dialog.EventDay->currentIndex(), 3);
  EXPECT_EQ(dialog.EventMonth->currentIndex(), 4);
  // Fixed dates are the ones a weekend shift moves.
  EXPECT_TRUE(dialog.EventPlusMinusButtons[1]->isEnabled());
  Select(2);  // Mum, meanwhile
  dialog.Event->setText("Charlie");
  form->EventEditorSaveClick();
  EXPECT_EQ(Names(), QStringList({"Advent Sunday", "Charlie", "Mum", "Zulu"}));
  // Events() counts from 0, while the event numbers in the status line count from 1.
  const TEventRec& changed = form->EventScheme.Store.Events()[1];
  EXPECT_EQ(changed.Active, "True");  // kept
  EXPECT_EQ(changed.Day, "3");
  EXPECT_EQ(form->EventScheme.Store.Events()[2], Rec("Mum", "2", "6", "4", "False"));

  // A weekday rule: no shift offered. A calculated event is never opened.
  Select(2);
  form->EditEventButtonClick();
  EXPECT_EQ(dialog.EventWeekDay->currentIndex(), 6);
  EXPECT_FALSE(dialog.EventPlusMinusButtons[1]->isEnabled());
  // Taking the weekday away turns the rule into a fixed date, so the shifts are offered again,
  // starting from the button of shift 0.
  dialog.EventWeekDay->setCurrentIndex(organiser::kNoWeekdayItem);
  dialog.EventWeekDayChange();
  EXPECT_TRUE(dialog.EventPlusMinusButtons[1]->isEnabled());
  EXPECT_TRUE(dialog.EventPlusMinusButtons[0]->isChecked());
  // The dialog is closed first, so if it were visible after the next Edit, the calculated event
  // must have opened it.
  form->EventEditorCancelClick();
  EXPECT_FALSE(dialog.isVisible());
  Select(0);
  form->EditEventButtonClick();
  EXPECT_FALSE(dialog.isVisible());
}

// Every weekend shift, 0 to 5, opens on its own button, and a Save that changes nothing
// writes the file as it was.
TEST_F(EventEditorTab, EveryWeekendShiftOpensOnItsButtonAndSavesUnchanged) {
  std::vector<TEventRec> events;
  for (int shift = 0; shift < organiser::kWeekendShiftCount; ++shift) {
    // The names end in the shift number, so the order by name is the order of the shifts and row n
    // holds shift n.
    TEventRec e = Rec(QStringLiteral("Holiday %1").arg(shift), "26", "7", "11", "True");
    e.WeekendShift = QString::number(shift);
    events.push_back(e);
  }
  Write(events);
  form->ReadEvents(true);
  // One reference serves all the passes: a shift that opened on the wrong button or was lost on
  // Save would change a line of the file, and the comparison names the shift.
  const QByteArray before = ReadFile(Path(1));
  for (int shift = 0; shift < organiser::kWeekendShiftCount; ++shift) {
    Select(shift);
    form->EditEventButtonClick();
    EXPECT_TRUE(Dialog().EventPlusMinusButtons[std::size_t(shift)]->isChecked()) << shift;
    EXPECT_EQ(Dialog().CheckedShift(), shift);
    form->EventEditorSaveClick();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    EXPECT_EQ(ReadFile(Path(1)), before) << shift;
  }
}

// The editor with its six weekend shifts, to be looked at: ORLENDA_PNG_DIR names the folder.
TEST_F(EventEditorTab, DISABLED_RenderTheShiftButtons) {
  TEventRec boxing = Rec("Boxing Day", "26", "7", "11", "True");
  boxing.WeekendShift = QStringLiteral("5");
  Write({boxing});
  form->ReadEvents(true);
  Select(0);
  form->EditEventButtonClick();
  // GoogleTest skips a test with the DISABLED_ prefix unless told to run it, so an ordinary run
  // writes no picture. Without the variable the picture goes to /tmp.
  EXPECT_TRUE(Dialog().grab().save(qEnvironmentVariable("ORLENDA_PNG_DIR", QStringLiteral("/tmp")) +
                                   QStringLiteral("/event-editor-shifts.png")));
}

TEST_F(EventEditorTab, TheTwoHundredFirstEventIsRefusedAndAFailedWriteKeepsTheOldFile) {
  std::vector<TEventRec> many;
  // The names are padded to three digits, E000 to E199, so that they sort in number order, and
  // they fill the store to its limit.
  for (int k = 0; k < organiser::kMaxEvents; ++k) many.push_back(Rec(QStringLiteral("E%1").arg(k, 3, 10, QLatin1Char('0')), "1", "7", "0", "False"));
  Write(many);
  form->ReadEvents(true);
  SaveNew("One more", 1, organiser::kNoWeekdayItem, 0);
  EXPECT_EQ(Messages(), QStringList({"Maximum of 200 stored events!"}));
  // A full store closes the dialog, unlike a refused field, because no other choice in it could be
  // saved either.
  EXPECT_FALSE(Dialog().isVisible());
  EXPECT_EQ(form->EventScheme.Store.EventCount(), organiser::kMaxEvents);

  Write(Events());
  form->ReadEvents(true);
  // The message about the limit is cleared, so the count below covers the failed write alone.
  fakes.dialogs.Clear();
  const QByteArray before = ReadFile(Path(1));
  {
    // The lock lasts for this block only. The folder can be written again before the checks and
    // the clean-up that follow.
    testsupport::ScopedReadOnlyFolder locked(InProgramFolder("Data"));
    SaveNew("Yankee", 1, organiser::kNoWeekdayItem, 0);
  }
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].contains("could not be saved")) << Messages()[0].toStdString();
  // A Save that emptied the old file before it failed to write the new one would lose the four
  // events here.
  EXPECT_EQ(ReadFile(Path(1)), before);
  // Memory is the file again; the dialog keeps what the user chose.
  EXPECT_EQ(Names(), QStringList({"Advent Sunday", "Bravo", "Mum", "Zulu"}));
  EXPECT_TRUE(Dialog().isVisible());
  EXPECT_EQ(Dialog().Event->text(), "Yankee");
}

TEST_F(EventEditorTab, DeleteRefusesCalculatedEventsAsksAndMovesTheLastEventIn) {
  // This opens an editor so that the test can show Delete closing it, even when the event itself
  // is then refused.
  form->NewEventButtonClick();
  Select(0);
  form->DeleteEventButtonClick();
  EXPECT_EQ(Messages(), QStringList({"You cannot delete an Orlenda calculated event!"}));
  EXPECT_FALSE(Dialog().isVisible());

  Select(1);
  form->DeleteEventButtonClick();  // No
  // The refusal above is the first message, so the question is at index 1. No answer was queued,
  // and the event stays.
  ASSERT_EQ(fakes.dialogs.Messages().size(), 2u);
  EXPECT_EQ(fakes.dialogs.Messages()[1].text, "Delete Event?");
  EXPECT_EQ(fakes.dialogs.Messages()[1].caption, "Delete Event");
  EXPECT_EQ(form->EventScheme.Store.EventCount(), 4);

  // The answer has to be queued before the click, because the question is asked and answered
  // inside that call.
  fakes.dialogs.QueueAnswer(platform::mrYes);
  form->DeleteEventButtonClick();
  // Zulu took Bravo's place and the store was sorted again.
  EXPECT_EQ(Names(), QStringList({"Advent Sunday", "Mum", "Zulu"}));
  EXPECT_EQ(ReadFile(Path(1)), SchemeBytes({Events()[0], Events()[2], Events()[3]}));
  // Row 1 stays selected but now holds Mum, event 2, which is not ticked: hence "No: 2 (Off)". The
  // active count falls from 2 to 1 because Bravo was ticked.
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(form->Label257->text(), "Events: 3 of 200, Active: 1, No: 2 (Off)");

  // The last event: no item is selected afterwards and the rule line keeps its text.
  Select(2);
  const QString rule = form->Label207->text();
  fakes.dialogs.QueueAnswer(platform::mrYes);
  form->DeleteEventButtonClick();
  EXPECT_EQ(Names(), QStringList({"Advent Sunday", "Mum"}));
  // Row 2 went with the event, so the view has no current row, and the status line shows that as
  // event 0 and "Off".
  EXPECT_EQ(Selected(), -1);
  EXPECT_EQ(form->Label257->text(), "Events: 2 of 200, Active: 1, No: 0 (Off)");
  EXPECT_EQ(form->Label207->text(), rule);
}

TEST_F(EventEditorTab, StatusAndRuleLinesOfTheSelectedEvent) {
  // Twelve events, five active, the third inactive.
  std::vector<TEventRec> twelve;
  for (int k = 0; k < 12; ++k)
    twelve.push_back(Rec(QStringLiteral("E%1").arg(k, 2, 10, QLatin1Char('0')), "1", "7", "0",
                         k == 0 || k == 1 || k == 5 || k == 6 || k == 7 ? "True" : "False"));
  // This makes thirteen for a moment. The erase then takes out E11, so Z Advent is the twelfth
  // event, at row 11.
  twelve.push_back(Rec("Z Advent", "51", "7", "12", "False", "True"));
  twelve.erase(twelve.begin() + 11);
  Write(twelve);
  form->ReadEvents(true);
  Select(2);
  // SelectedEvent counts from 1, so row 2 is event 3, which is E02.
  EXPECT_EQ(form->SelectedEvent, 3);
  EXPECT_EQ(form->Label257->text(), "Events: 12 of 200, Active: 5, No: 3 (Off)");
  EXPECT_EQ(form->Label207->text(), "E02: 1st  January");
  Select(11);
  EXPECT_EQ(form->Label207->text(), "Z Advent: LX Calculated, Sunday occurring 4 weeks before Christmas Day ");
  EXPECT_EQ(form->Label257->text(), "Events: 12 of 200, Active: 5, No: 12 (Off)");

  // Showing the tab selects the first event.
  form->PageControl1->SetActivePageIndex(TForm1::kEventEditorPage);
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(form->Label257->text(), "Events: 12 of 200, Active: 5, No: 1 (On)");
}

TEST_F(EventEditorTab, FiftyActiveEventsAreTheLimitOfTheTicks) {
  std::vector<TEventRec> events;
  // Rows 0 to 49 are ticked, exactly the limit, and rows 50 and 51 are not.
  for (int k = 0; k < 52; ++k)
    events.push_back(Rec(QStringLiteral("E%1").arg(k, 2, 10, QLatin1Char('0')), "1", "7", "0", k < 50 ? "True" : "False"));
  Write(events);
  form->ReadEvents(true);
  const QByteArray before = ReadFile(Path(1));
  const QModelIndex fiftyFirst = form->EventEditorListBox.index(50);
  // The user's tick, as the list view sets it.
  form->EventEditorListBox.setData(fiftyFirst, Qt::Checked, Qt::CheckStateRole);
  EXPECT_EQ(Messages(), QStringList({"Maximum of 50 active events! Please deselect one first"}));
  // The refused tick is taken back and nothing is written, though the row it was on becomes the
  // selected one.
  EXPECT_FALSE(form->EventEditorListBox.Items()[50].Checked);
  EXPECT_EQ(Selected(), 50);
  EXPECT_EQ(ReadFile(Path(1)), before);

  // Unticking one event brings 50 down to 49 and makes room for the 51st. The message count still
  // being 1 afterwards shows that the second tick was accepted.
  form->EventEditorListBox.setData(form->EventEditorListBox.index(3), Qt::Unchecked, Qt::CheckStateRole);
  EXPECT_EQ(form->EventScheme.Year.ActiveEventCount, 49);
  EXPECT_EQ(form->EventScheme.Store.Events()[3].Active, "False");
  form->EventEditorListBox.setData(fiftyFirst, Qt::Checked, Qt::CheckStateRole);
  EXPECT_EQ(Messages().size(), 1);
  EXPECT_EQ(form->EventScheme.Year.ActiveEventCount, 50);
  // The same two changes to the test's own records give the expected file: ticks reach it without
  // a Save.
  events[3].Active = "False";
  events[50].Active = "True";
  EXPECT_EQ(ReadFile(Path(1)), SchemeBytes(events));
}

// The scheme keys of a settings file, in the order the file holds them.
QStringList SchemeKeys(const QByteArray& file) {
  // Section lines and other keys are dropped, so a comparison covers the scheme keys and their
  // order, but not the section that each one stands in.
  QStringList keys;
  for (const QString& line : QString::fromLatin1(file).split("\r\n"))
    if (line.startsWith("Scheme ")) keys << line;
  return keys;
}

TEST_F(EventEditorTab, ANewSchemeCopiesTheChosenOneAndIsWrittenToBothSettingsFiles) {
  // The two files start out different, as the second holds no scheme name at all. Both must end up
  // with the same scheme keys.
  WriteFile(InProgramFolder("LX600.INI"), "[Settings]\r\nScheme Count: =1\r\nScheme Chosen: =1\r\n[Events]\r\n"
                                          "Scheme Name: 1=Great Britain\r\n");
  WriteFile(InProgramFolder("Data/SCHEMES.INI"), "[Location]\r\nScheme Count: =1\r\nScheme Chosen: =1\r\n");
  // No input is queued, so the prompt counts as cancelled. It is still recorded, which is why two
  // requests are expected below.
  form->NewSchemeButtonClick();  // cancelled
  EXPECT_EQ(form->Settings.Lx600.SchemeCount, 1);
  // A line break would split the name over two lines of the settings files, so it becomes a single
  // blank. The brackets are kept.
  fakes.dialogs.QueueInput(QStringLiteral("Home\r\nand [Away]"));
  form->NewSchemeButtonClick();
  ASSERT_EQ(fakes.dialogs.InputRequests().size(), 2u);
  EXPECT_EQ(fakes.dialogs.InputRequests()[1].caption, "New Event Scheme");
  EXPECT_EQ(fakes.dialogs.InputRequests()[1].prompt, "Scheme Name");
  EXPECT_EQ(fakes.dialogs.InputRequests()[1].preset, "My Scheme Name");
  EXPECT_EQ(form->Settings.Lx600.SchemeCount, 2);
  EXPECT_EQ(form->Settings.Lx600.SchemeChosen, 2);
  EXPECT_EQ(form->SchemeBox->currentText(), "Home and [Away]");
  EXPECT_EQ(ReadFile(Path(2)), ReadFile(Path(1)));
  EXPECT_TRUE(form->EventFileName.endsWith("Scheme602.TXT")) << form->EventFileName.toStdString();
  QStringList lx600{"Scheme Count: =2", "Scheme Chosen: =2", "Scheme Name: 1=Great Britain",
                    "Scheme Name: 2=Home and [Away]"};
  // The numbers not yet in use, 3 to 10, are written too, with empty names.
  for (int n = 3; n <= 10; ++n) lx600 << QStringLiteral("Scheme Name: %1=").arg(n);
  EXPECT_EQ(SchemeKeys(ReadFile(InProgramFolder("LX600.INI"))), lx600);
  EXPECT_EQ(SchemeKeys(ReadFile(InProgramFolder("Data/SCHEMES.INI"))), lx600);
  EXPECT_TRUE(Messages().isEmpty());

  // The new scheme is changed on its own; back on the first, it is as it was.
  fakes.dialogs.QueueAnswer(platform::mrYes);
  // Row 3 is Zulu. If the two schemes shared a file, Zulu would also be gone from the first one
  // when it is read again below.
  Select(3);
  form->DeleteEventButtonClick();
  EXPECT_EQ(form->EventScheme.Store.EventCount(), 3);
  form->SchemeBox->setCurrentIndex(0);
  form->SchemeBoxChange();
  EXPECT_EQ(Names(), QStringList({"Advent Sunday", "Bravo", "Mum", "Zulu"}));
  EXPECT_EQ(form->Settings.Lx600.SchemeChosen, 1);
  EXPECT_EQ(form->EventLabel100->text(), "Scheme: Great Britain");
  EXPECT_EQ(Selected(), 0);

  // Ten schemes at most: the button then asks nothing.
  for (int k = 3; k <= 10; ++k) {
    // Eight more schemes on top of two make ten. They all repeat a name already in use, so scheme
    // names need not be unique.
    fakes.dialogs.QueueInput(QStringLiteral("Great Britain"));
    form->NewSchemeButtonClick();
  }
  EXPECT_EQ(form->Settings.Lx600.SchemeCount, 10);
  EXPECT_EQ(form->SchemeBox->count(), 10);
  EXPECT_EQ(form->SchemeBox->currentIndex(), 9);
  const size_t asked = fakes.dialogs.InputRequests().size();
  form->NewSchemeButtonClick();
  EXPECT_EQ(fakes.dialogs.InputRequests().size(), asked);
  EXPECT_EQ(form->Settings.Lx600.SchemeCount, 10);
}

TEST_F(EventEditorTab, ASwitchClosesTheEditorAndAMissingSchemeFileEndsTheProgram) {
  // The second scheme's file is written before the box changes to it, because SchemeBoxChange
  // reads it at once.
  Write({Rec("Other", "1", "7", "0", "True")}, 2);
  form->SchemeBox->addItem("Second");
  form->Settings.Lx600.SchemeNames[2] = "Second";
  form->Settings.Lx600.SchemeCount = 2;
  form->NewEventButtonClick();
  form->SchemeBox->setCurrentIndex(1);
  form->SchemeBoxChange();
  EXPECT_FALSE(Dialog().isVisible());
  EXPECT_EQ(Names(), QStringList({"Other"}));
  // The other event list follows the switch as well and shows the single event of the new scheme.
  EXPECT_EQ(form->CopyEventListBox.rowCount(), 1);

  form->SchemeBox->addItem("Third");
  // Item 2 is scheme 3, and no Scheme603.TXT was written. ExitCodeOf catches the end of the
  // program as a code, here 1.
  form->SchemeBox->setCurrentIndex(2);
  EXPECT_EQ(ExitCodeOf([&] { form->SchemeBoxChange(); }), 1);
}

// The window's greatest height follows the calendar, 499 with it and 340 without, while the width
// stays at 237.
TEST_F(EventEditorTab, TheCalendarButtonShowsAndHidesTheMonthCalendar) {
  form->NewEventButtonClick();
  organiser::TForm2& dialog = Dialog();
  dialog.CalendarButtonClick();
  EXPECT_EQ(dialog.maximumSize(), QSize(237, 499));
  // isHidden() tells the calendar's own state, whereas isVisible() would also depend on the
  // windows around it.
  EXPECT_FALSE(dialog.MonthCalendar1->isHidden());
  dialog.CalendarButtonClick();
  EXPECT_EQ(dialog.maximumSize(), QSize(237, 340));
  EXPECT_TRUE(dialog.MonthCalendar1->isHidden());
  // A day past the fifth leaves no weekday; the year spinner writes its year.
  dialog.EventDay->setCurrentIndex(9);
  dialog.EventDayChange();
  EXPECT_EQ(dialog.EventWeekDay->currentIndex(), organiser::kNoWeekdayItem);
  dialog.OneOffButtonClick();
  // Setting the position is not the user's click, so the handler that copies the year into the
  // field is called next.
  dialog.UpDown1->SetPosition(2030);
  dialog.UpDown1Click();
  EXPECT_EQ(dialog.MaskEdit1->text(), "2030");
  EXPECT_EQ(dialog.CategoryComboBox->count(), 20);
  // Item 7 comes after the seven weekdays, which count from 0.
  EXPECT_EQ(dialog.EventWeekDay->itemText(7), "N/A");
  EXPECT_EQ(dialog.EventMonth->itemText(0), "January");
}

}  // namespace
