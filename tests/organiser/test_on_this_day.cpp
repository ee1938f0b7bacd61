// On This Day: the split into day files, the page's date road, saving an edit with its
// backup, undo and restore.
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QScrollBar>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include "core/ProgramPaths.h"
#include "organiser/OnThisDay.h"
#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"
#include "support/ReadOnlyFolder.h"
#include "widgets/TabSheets.h"
#include "support/QStringPrinter.h"

namespace {

class OnThisDayTest : public testsupport::ProgramFolderTest {
 protected:
  QString Day(const char* name) const { return InProgramFolder(QStringLiteral("On This Day/") + QLatin1String(name)); }
  void NewForm() {
    form = std::make_unique<TForm1>(fakes.Services());
    form->ProgramFolder = ProgramFolder();
  }
  // Shows a date through the picker, as the user does.
  void Pick(const QDate& date) { form->OnThisDayPicker->setDate(date); }
  // Replaces the memo's text as typing does.
  void Type(const QString& text) {
    form->Memo1->selectAll();
    form->Memo1->insertPlainText(text);
  }

  testsupport::FakePlatform fakes;
  std::unique_ptr<TForm1> form;
};

TEST_F(OnThisDayTest, SplitCopiesTenLinesADayAndKeepsDayFilesThatExist) {
  // 3660 lines, day D holding "D.k"; one long line goes whole.
  QByteArray source;
  for (int d = 1; d <= 366; ++d)
    for (int k = 1; k <= 10; ++k) source += QByteArray::number(d) + '.' + QByteArray::number(k) + "\r\n";
  const QByteArray longLine(300, 'L');
  source.replace("61.2\r\n", longLine + "\r\n");
  WriteFile(InProgramFolder(QStringLiteral("Data/OTHISDAY.TXT")), source);
  WriteFile(Day("032 - 060 February/059FEB28.TXT"), "my own notes\r\n");

  organiser::SplitOnThisDay(ProgramFolder());
  EXPECT_EQ(ReadFile(Day("001 - 031 January/001JAN01.TXT")),
            "1.1\r\n1.2\r\n1.3\r\n1.4\r\n1.5\r\n1.6\r\n1.7\r\n1.8\r\n1.9\r\n1.10\r\n");
  EXPECT_TRUE(ReadFile(Day("032 - 060 February/060FEB29.TXT")).startsWith("60.1\r\n"));
  EXPECT_EQ(ReadFile(Day("061 - 091 March/061MAR01.TXT")).split('\n')[1], longLine + '\r');
  EXPECT_TRUE(ReadFile(Day("336 - 366 December/366DEC31.TXT")).endsWith("366.10\r\n"));
  EXPECT_EQ(ReadFile(Day("032 - 060 February/059FEB28.TXT")), "my own notes\r\n");
}

TEST_F(OnThisDayTest, SplitWithoutASourceWritesEmptyDaysSilently) {
  NewForm();
  form->SplitOnThisDay();
  int files = 0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= QDate(2000, m, 1).daysInMonth(); ++d) {
      const QString stem = organiser::OnThisDayStem(ProgramFolder(), 2000, m, d);
      if (ReadFile(stem + QStringLiteral(".TXT")) == QByteArray("\r\n").repeated(10)) ++files;
    }
  EXPECT_EQ(files, 366);
  EXPECT_TRUE(fakes.dialogs.Messages().empty());
}

TEST_F(OnThisDayTest, PickerShowsTheDayFileAndSetsTheDate) {
  WriteFile(Day("032 - 060 February/060FEB29.TXT"), "leap day\r\n");
  WriteFile(Day("061 - 091 March/061MAR01.TXT"), "first of March\r\n");
  NewForm();
  form->DateTimePicker1->setDate(QDate(2026, 3, 5));

  Pick(QDate(2008, 2, 29));
  EXPECT_EQ(form->Memo1->toPlainText(), "leap day");
  EXPECT_EQ(form->OnThisDayFileStem, Day("032 - 060 February/060FEB29"));
  EXPECT_EQ(form->DateTimePicker1->date(), QDate(2008, 2, 29));
  EXPECT_EQ(form->DateTimePicker3->date(), QDate(2008, 2, 29));
  EXPECT_EQ(form->ChosenYear, 2008);
  EXPECT_EQ(form->ChosenMonth, 2);
  EXPECT_EQ(form->ChosenDay, 29);
  EXPECT_EQ(form->OnThisDayPicker->displayFormat(), "dd   MMMM   yyyy");

  // 1 March is the same file in a common and a leap year.
  for (const QDate& date : {QDate(2009, 3, 1), QDate(2008, 3, 1)}) {
    Pick(date);
    EXPECT_EQ(form->OnThisDayFileStem, Day("061 - 091 March/061MAR01"));
  }

  // A day without its file shows an empty memo and the program goes on.
  Pick(QDate(2009, 12, 31));
  EXPECT_EQ(form->Memo1->toPlainText(), "");
  EXPECT_EQ(form->OnThisDayFileStem, Day("336 - 366 December/366DEC31"));
  EXPECT_FALSE(fakes.exit.Called());
}

// The memo's scroll bar is there exactly when the text as laid out (long lines wrapped) runs
// past the memo's foot, and the picker shows the whole date with its wide gaps.
TEST_F(OnThisDayTest, TheScrollBarComesWhenTheTextDoesNotFitAndTheDateShowsWhole) {
  const QByteArray longLine = QByteArray("In this year a long event was told in many words. ").repeated(3) + "\r\n";
  const struct {
    const char* file;
    QByteArray text;
    bool bar;
  } days[] = {
      {"059FEB28.TXT", QByteArray("a line\r\n").repeated(10), false},
      {"058FEB27.TXT", QByteArray("a line\r\n").repeated(18), true},  // the 16th line half shown
      {"057FEB26.TXT", longLine.repeated(10), true},                  // ten lines, each wrapped
  };
  for (const auto& day : days) WriteFile(Day("032 - 060 February/") + QLatin1String(day.file), day.text);
  NewForm();
  form->resize(TForm1::kClientWidth, TForm1::kClientHeight);
  form->show();
  form->PageControl1->SetActivePageIndex(TForm1::kOnThisDayPage);
  for (const auto& day : days) {
    Pick(QDate(2009, 2, QString::fromLatin1(day.file).mid(6, 2).toInt()));
    QApplication::processEvents();
    EXPECT_EQ(form->Memo1->verticalScrollBar()->isVisible(), day.bar) << day.file;
    // With the bar, its end shows the last line; without, every line is on view.
    const QScrollBar* bar = form->Memo1->verticalScrollBar();
    EXPECT_EQ(bar->maximum() > bar->minimum(), day.bar) << day.file;
  }

  for (const QDate& date : {QDate(2026, 9, 30), QDate(2026, 12, 31)}) {
    Pick(date);
    QLineEdit* field = form->OnThisDayPicker->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    // The whole text fits the field beside its arrows (two pixels each side, one for the cursor).
    EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()) + 5, field->width()) << field->text().toStdString();
  }
}

TEST_F(OnThisDayTest, AnEditIsSavedWithItsBackupAndRestoredOnce) {
  WriteFile(Day("061 - 091 March/061MAR01.TXT"), "old\r\ntext\r\n");
  NewForm();
  form->Settings.Lx600.AlwaysOnTop = true;
  Pick(QDate(2009, 3, 1));
  Type(QStringLiteral("new\ntext"));
  // Showing another day saves the edit, the old text going to the backup first.
  Pick(QDate(2009, 3, 2));
  EXPECT_EQ(ReadFile(Day("061 - 091 March/061MAR01.TXT")), "new\r\ntext\r\n");
  EXPECT_EQ(ReadFile(Day("061 - 091 March/061MAR01.BAK")), "old\r\ntext\r\n");
  // A day shown without an edit writes nothing.
  Pick(QDate(2009, 3, 1));
  EXPECT_FALSE(core::FileExists(Day("061 - 091 March/062MAR02.TXT")));

  // Undo takes back the last edit of the memo.
  Type(QStringLiteral("typo"));
  form->ToolButton26->click();
  EXPECT_EQ(form->Memo1->toPlainText(), "new\ntext");

  form->ToolButton27->click();
  EXPECT_EQ(form->Memo1->toPlainText(), "old\ntext");
  EXPECT_EQ(ReadFile(Day("061 - 091 March/061MAR01.TXT")), "old\r\ntext\r\n");
  EXPECT_FALSE(core::FileExists(Day("061 - 091 March/061MAR01.BAK")));
  EXPECT_TRUE(fakes.dialogs.Messages().empty());
  EXPECT_TRUE(form->Settings.Lx600.AlwaysOnTop);

  // The second restore has nothing left; the window stops staying on top before it says so.
  bool onTopWhileShown = true;
  fakes.dialogs.onMessage = [&](const testsupport::ShownMessage&) { onTopWhileShown = form->Settings.Lx600.AlwaysOnTop; };
  form->ToolButton27->click();
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_EQ(fakes.dialogs.Messages()[0].text, "No On This Day record to restore!");
  EXPECT_EQ(fakes.dialogs.Messages()[0].type, platform::MsgType::Error);
  EXPECT_FALSE(onTopWhileShown);
  EXPECT_EQ(form->Memo1->toPlainText(), "old\ntext");
}

TEST_F(OnThisDayTest, AFailedSaveTellsTheUserKeepsTheFileAndTheEdit) {
  WriteFile(Day("061 - 091 March/061MAR01.TXT"), "old\r\n");
  NewForm();
  Pick(QDate(2009, 3, 1));
  Type(QStringLiteral("edited"));
  {
    testsupport::ScopedReadOnlyFolder readOnly(Day("061 - 091 March"));
    Pick(QDate(2009, 3, 2));
  }
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.startsWith("Orlenda could not save the On This Day notes."));
  EXPECT_EQ(ReadFile(Day("061 - 091 March/061MAR01.TXT")), "old\r\n");
  // Back on the day, the edit is still there and is saved when the page is left.
  Pick(QDate(2009, 3, 1));
  EXPECT_EQ(form->Memo1->toPlainText(), "edited");
  form->PageControl1->SetActivePageIndex(TForm1::kOnThisDayPage);
  form->PageControl1->SetActivePageIndex(TForm1::kCalendarPage);
  EXPECT_EQ(ReadFile(Day("061 - 091 March/061MAR01.TXT")), "edited\r\n");
  EXPECT_EQ(ReadFile(Day("061 - 091 March/061MAR01.BAK")), "old\r\n");
}

}  // namespace
