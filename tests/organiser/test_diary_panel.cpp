// The diary's day and week views on the Calendar page: what the memos show, the counter, the
// store with its save, and a restart that reads back what was stored.
#include <QLabel>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include "core/ProgramPaths.h"
#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"
#include "support/ReadOnlyFolder.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

void Click(QWidget* widget) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}
void Key(QWidget* widget, Qt::Key key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
}

class DiaryPanelTest : public testsupport::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    WriteFile(InProgramFolder(QStringLiteral("DATA/DIARY_2010.TXT")), QByteArray("\r\n").repeated(366));
    Start();
  }
  // A window as start-up leaves it: the diary read from its files.
  void Start() {
    form = std::make_unique<TForm1>(fakes.Services());
    form->ProgramFolder = ProgramFolder();
    form->ReadDiaryFiles();
  }
  // The road's diary step for `date` in `mode`.
  void Show(int mode, const QDate& date) {
    form->Settings.Lx2003.CalendarViewMode = mode;
    form->ShowDiaryView(mode);
    form->ChosenYear = date.year();
    form->ChosenMonth = date.month();
    form->ChosenDay = date.day();
    form->DiaryDisplay();
  }
  QPlainTextEdit* Week(int i) const { return form->DiaryControls.WeekMemos[std::size_t(i)]; }

  testsupport::FakePlatform fakes;
  std::unique_ptr<TForm1> form;
};

TEST_F(DiaryPanelTest, WeekStoreSurvivesARestartAcrossTheYearEnd) {
  Show(4, QDate(2001, 12, 31));
  EXPECT_EQ(form->DiaryControls.WeekCaptions[0]->text(), "Monday, 31 December 2001");
  EXPECT_EQ(form->DiaryControls.WeekCaptions[6]->text(), "Sunday, 6 January 2002");
  for (int i = 0; i < 7; ++i) {
    EXPECT_FALSE(Week(i)->isReadOnly());
    Week(i)->setPlainText(QStringLiteral("day %1").arg(i));
  }
  Week(3)->setPlainText(QStringLiteral("two\nlines"));
  form->DiaryControls.ToolButton53->click();
  EXPECT_TRUE(fakes.dialogs.Messages().empty());

  Start();
  // The next year's own days hold the texts of its first week.
  Show(3, QDate(2002, 1, 3));
  EXPECT_EQ(form->DiaryControls.Memo4->toPlainText(), "two\nlines");
  Show(4, QDate(2001, 12, 31));
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(Week(i)->toPlainText(), i == 3 ? QStringLiteral("two\nlines") : QStringLiteral("day %1").arg(i));
}

TEST_F(DiaryPanelTest, DayViewCountsKeepsTheTypedTextAndIsReadOnlyOutsideTheDiary) {
  Show(3, QDate(2001, 3, 5));
  EXPECT_EQ(form->DiaryControls.TextDiary->text(), "Monday 5 March 2001");
  form->DiaryControls.Memo4->setPlainText(QStringLiteral("twelve chars"));
  EXPECT_EQ(form->DiaryControls.Label347->text(), "Monday 5 March 2001 (12/255)");
  form->DiaryControls.ToolButton53->click();
  EXPECT_EQ(form->DiaryTable[64].texts[1], "twelve chars");

  // 2010: the day's own slot, both memos.
  form->Diary2010[100] = QStringLiteral("2010 text");
  Show(3, QDate(2010, 4, 10));
  EXPECT_EQ(form->DiaryControls.Memo4->toPlainText(), "2010 text");
  EXPECT_EQ(form->DiaryControls.TransMemo2->toPlainText(), "2010 text");

  for (const QDate& date : {QDate(1999, 5, 5), QDate(2011, 5, 5)}) {
    Show(3, date);
    EXPECT_TRUE(form->DiaryControls.Memo4->isReadOnly());
    EXPECT_EQ(form->DiaryControls.Memo4->toPlainText(), "");
    Show(4, date);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(Week(i)->isReadOnly());
  }
  EXPECT_EQ(form->DiaryControls.TextDiary->text().right(8), "May 2011");
}

// In a year without a diary both views say which years it keeps, where their fields were;
// a click, a key or Store there says it once for the date; a year with a diary brings the
// fields back.
TEST_F(DiaryPanelTest, AYearWithoutADiarySaysWhichYearsItKeeps) {
  auto& c = form->DiaryControls;
  const QString line = QStringLiteral("The diary keeps the years 2000 to 2010.");
  auto messages = [&] { return fakes.dialogs.MessageTexts(); };
  Show(3, QDate(2026, 12, 15));
  EXPECT_EQ(c.TextDiary->text(), "Tuesday 15 December 2026");
  EXPECT_EQ(c.DayYearsLine->text(), line);
  EXPECT_FALSE(c.DayYearsLine->isHidden());
  EXPECT_TRUE(c.Memo4->isHidden());
  // Tab and a modifier alone go by without a word.
  Key(c.DayYearsLine, Qt::Key_Tab);
  Key(c.DayYearsLine, Qt::Key_Shift);
  EXPECT_TRUE(messages().isEmpty());
  Click(c.DayYearsLine);
  Key(c.DayYearsLine, Qt::Key_A, QStringLiteral("a"));
  c.ToolButton53->click();
  EXPECT_EQ(messages(), QStringList{line});

  Show(4, QDate(2026, 12, 15));
  EXPECT_EQ(c.WeekCaptions[0]->text(), "Monday, 14 December 2026");
  EXPECT_FALSE(c.WeekYearsLine->isHidden());
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(Week(i)->isHidden()) << i;
  EXPECT_EQ(messages().size(), 1);  // the same date: told already
  Show(4, QDate(2026, 12, 16));
  Key(c.WeekYearsLine, Qt::Key_A, QStringLiteral("a"));
  EXPECT_EQ(messages(), QStringList({line, line}));

  Show(4, QDate(2010, 12, 27));
  EXPECT_TRUE(c.WeekYearsLine->isHidden());
  for (int i = 0; i < 7; ++i) {
    EXPECT_FALSE(Week(i)->isHidden()) << i;
    EXPECT_EQ(Week(i)->isReadOnly(), i >= 5) << i;  // 1 and 2 January 2011
  }
  Show(3, QDate(1999, 12, 31));
  EXPECT_FALSE(c.DayYearsLine->isHidden());
  Show(3, QDate(2000, 1, 1));
  EXPECT_TRUE(c.DayYearsLine->isHidden());
  EXPECT_FALSE(c.Memo4->isHidden());
  EXPECT_EQ(messages().size(), 2);
}

TEST_F(DiaryPanelTest, TheEditabilityRuleHoldsAfterTheRoadAndTheStoreIgnoresDaysWithoutOne) {
  Show(4, QDate(2000, 1, 1));
  // A caller that makes every memo editable cannot open the days of 1999 to the store.
  for (int i = 0; i < 7; ++i) {
    Week(i)->setReadOnly(false);
    Week(i)->setPlainText(QStringLiteral("x"));
  }
  form->ShowDiaryEditability();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Week(i)->isReadOnly(), i < 5) << i;
  for (int i = 0; i < 5; ++i) Week(i)->setReadOnly(false);
  form->DiaryControls.ToolButton53->click();
  EXPECT_EQ(form->DiaryTable[1].texts[0], "x");
  EXPECT_EQ(form->DiaryTable[2].texts[0], "x");
  EXPECT_EQ(form->DiaryTable[3].texts[0], "");
}

TEST_F(DiaryPanelTest, AFailedSaveTellsTheUserKeepsTheOldFilesAndTheEdits) {
  const QByteArray before = ReadFile(InProgramFolder(QStringLiteral("DATA/DIARY_2010.TXT")));
  Show(3, QDate(2010, 6, 1));
  form->DiaryControls.Memo4->setPlainText(QStringLiteral("keep me"));
  {
    testsupport::ScopedReadOnlyFolder readOnly(InProgramFolder(QStringLiteral("DATA")));
    form->DiaryControls.ToolButton53->click();
  }
  ASSERT_FALSE(fakes.dialogs.Messages().empty());
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.startsWith("Orlenda could not save the diary."));
  EXPECT_EQ(ReadFile(InProgramFolder(QStringLiteral("DATA/DIARY_2010.TXT"))), before);
  EXPECT_EQ(form->DiaryControls.Memo4->toPlainText(), "keep me");
  EXPECT_EQ(form->Diary2010[152], "keep me");
  // The next store, with the folder writable again, saves the edit.
  form->DiaryControls.ToolButton53->click();
  Start();
  EXPECT_EQ(form->Diary2010[152], "keep me");
}

}  // namespace
