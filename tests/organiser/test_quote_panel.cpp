// The quotation editor panel of the main window: its buttons, the calendar's quotation lines,
// the sound of Save, and the panel's own button.
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"
#include "widgets/TabSheets.h"
#include "support/QStringPrinter.h"

namespace {

using organiser::TQuoteRecord;

QByteArray Encoded(std::initializer_list<TQuoteRecord> records) {
  QByteArray bytes;
  for (const TQuoteRecord& r : records) bytes += organiser::EncodeQuoteRecord(r);
  return bytes;
}

class QuotePanelTest : public testsupport::ProgramFolderTest {
 protected:
  // A window whose quotation file holds `records`, opened as start-up opens it.
  void Open(const QByteArray& records) {
    WriteFile(QuotesPath(), records);
    form = std::make_unique<TForm1>(fakes.Services());
    form->ProgramFolder = ProgramFolder();
    form->Quotes.QuoteFile.Bind(QuotesPath());
    form->Quotes.SeedRandom(3);
    form->OpenQuoteFile();
  }
  QString QuotesPath() const { return InProgramFolder(QStringLiteral("Data/QUOTES.DAT")); }

  testsupport::FakePlatform fakes;
  std::unique_ptr<TForm1> form;
};

TEST_F(QuotePanelTest, ButtonsWorkTheFileAndTheCalendarLines) {
  Open(Encoded({{"To be.", "Hamlet", "Drama"}, {"Two\r\nlines", "Anon", "Verse"}, {"Three", "Hamlet", "Verse"}}));
  EXPECT_EQ(form->Label333->text(), "1/3");
  EXPECT_EQ(form->Memo3->toPlainText(), "To be.");
  EXPECT_EQ(form->AuthorEdit->text(), "Hamlet");
  EXPECT_EQ(form->CategoryEdit->text(), "Drama");

  // Moves write the calendar's lines; a stored CR LF is a line break in the memo, blanks on
  // the one-line label.
  form->QuoteMoveButtons[organiser::qmNext]->click();
  EXPECT_EQ(form->Memo3->toPlainText(), "Two\nlines");
  EXPECT_EQ(form->Label333->text(), "2/3");
  EXPECT_EQ(form->Label109->text(), "\"Two  lines\"");
  EXPECT_EQ(form->Label102->text(), "Anon");

  // A search by the author in the edit box steps to the next record of that author and
  // leaves the calendar's lines alone.
  form->QuoteMoveButtons[organiser::qmFirst]->click();
  form->Label109->setText(QStringLiteral("statistics"));
  form->SpeedButton79->click();
  EXPECT_EQ(form->Label333->text(), "3/3");
  EXPECT_EQ(form->Memo3->toPlainText(), "Three");
  EXPECT_EQ(form->Label109->text(), "statistics");
  form->SpeedButton78->click();
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_EQ(fakes.dialogs.Messages()[0].text, "Record not found in database!");
  EXPECT_EQ(fakes.dialogs.Messages()[0].type, platform::MsgType::Warning);

  // New: the three buttons off, the editor empty; typed texts are saved as a new last
  // record with CR LF line breaks, and the sound plays only when its file is there.
  form->Button18->click();
  EXPECT_FALSE(form->Button18->isEnabled() || form->Button15->isEnabled() || form->Button6->isEnabled());
  EXPECT_TRUE(form->Memo3->toPlainText().isEmpty());
  form->Memo3->setPlainText(QStringLiteral("Typed\nhere"));
  form->AuthorEdit->setText(QStringLiteral("Me"));
  form->Button20->click();
  EXPECT_TRUE(fakes.sound.played.empty());
  EXPECT_TRUE(form->Button18->isEnabled() && form->Button15->isEnabled() && form->Button6->isEnabled());
  EXPECT_EQ(form->Label333->text(), "4/4");
  EXPECT_EQ(form->Label109->text(), "\"Typed  here\"");
  EXPECT_EQ(form->Label102->text(), "Me");
  TQuoteRecord stored;
  ASSERT_TRUE(form->Quotes.QuoteFile.Read(3, stored));
  EXPECT_EQ(stored, (TQuoteRecord{"Typed\r\nhere", "Me", ""}));

  WriteFile(InProgramFolder(QStringLiteral("Sounds/SNAP.WAV")), "RIFF");
  form->QuoteMoveButtons[organiser::qmFirst]->click();
  form->CategoryEdit->setText(QStringLiteral("Tragedy"));
  form->Button20->click();
  ASSERT_EQ(fakes.sound.played.size(), 1u);
  EXPECT_TRUE(fakes.sound.played[0].path.endsWith(u"Sounds/SNAP.WAV"));
  EXPECT_FALSE(fakes.sound.played[0].loop);
  ASSERT_TRUE(form->Quotes.QuoteFile.Read(0, stored));
  EXPECT_EQ(stored.Category, "Tragedy");

  // Delete asks first; Yes removes the record and shows its successor.
  fakes.dialogs.Clear();
  fakes.dialogs.QueueAnswer(platform::mrYes);
  form->Button6->click();
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_EQ(fakes.dialogs.Messages()[0].type, platform::MsgType::Confirmation);
  EXPECT_EQ(form->Label333->text(), "1/3");
  EXPECT_EQ(form->Memo3->toPlainText(), "Two\nlines");

  // Insert puts the editor's texts before the current record.
  form->Memo3->setPlainText(QStringLiteral("Inserted"));
  form->Button15->click();
  EXPECT_EQ(form->Label333->text(), "1/4");
  ASSERT_TRUE(form->Quotes.QuoteFile.Read(1, stored));
  EXPECT_EQ(stored.Quotation, "Two\r\nlines");
}

// A press on either quotation line of the calendar shows a quotation at random; so does the
// random button. The lines follow the editor as the user left it.
TEST_F(QuotePanelTest, RandomQuotationAndTheCalendarLines) {
  Open(Encoded({{"A", "a", ""}, {"B", "b", ""}, {"C", "c", ""}, {"D", "d", ""}}));
  QStringList seen;
  for (int i = 0; i < 40; ++i) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(i % 2 ? form->Label102 : form->Label109, &press);
    const QString shown = form->Memo3->toPlainText();
    EXPECT_EQ(form->Label109->text(), u'"' + shown + u'"');
    EXPECT_EQ(form->Label333->text(), QStringLiteral("%1/4").arg(shown[0].unicode() - u'A' + 1));
    if (!seen.contains(shown)) seen << shown;
  }
  EXPECT_EQ(seen.size(), 4);

  form->Memo3->setPlainText(QStringLiteral("Being typed"));
  form->ShowQuoteOnCalendar();
  EXPECT_EQ(form->Label109->text(), "\"Being typed\"");
}

// The panel's button shows and hides the editor, and the choice is kept for the settings.
TEST_F(QuotePanelTest, QuoteButShowsAndHidesThePanel) {
  Open(Encoded({{"A", "a", ""}}));
  form->ShowQuotePanel(true);
  EXPECT_TRUE(form->QuotePanel->isVisibleTo(form->OnThisDayTabSheet));
  form->QuoteBut->click();
  EXPECT_FALSE(form->QuotePanel->isVisibleTo(form->OnThisDayTabSheet));
  EXPECT_FALSE(form->QuoteBut->isChecked());
  EXPECT_TRUE(form->Settings.Lx2003.HideQuoteEditor);
  form->QuoteBut->click();
  EXPECT_TRUE(form->QuotePanel->isVisibleTo(form->OnThisDayTabSheet));
  EXPECT_FALSE(form->Settings.Lx2003.HideQuoteEditor);
}

}  // namespace
