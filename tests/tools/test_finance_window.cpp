// The finance calculator's window: opened by the main window in the loan payment mode, its
// modes, its messages, the mortgage schedule saved, shown and printed, help and closing.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QToolButton>

#include "platform/Help.h"
#include "printing/PageModel.h"
#include "printing/PreviewPrinter.h"
#include "printing/PrinterBackend.h"
#include "shell/FormFixture.h"
#include "support/ReadOnlyFolder.h"
#include "tools/FinanceForm.h"
#include "tools/FinanceFormulas.h"
#include "tools/MouseClick.h"
#include "tools/TextPrintout.h"

namespace {

// Drives the finance calculator's window through the main form and checks what a user would
// notice. BitBtn2Click opens the window first; the tests then fill its edits, call its handlers
// directly and read back the widgets, the mode number in CalcMode, MORTGAGE.TXT in the program
// folder and the recorded messages. Mode 0 is idle, 1 to 13 are the calculations and 14 is the
// mortgage schedule. Printing goes to a job log and help to a recording object, so the tests can
// inspect both.
class RecordingHelp final : public platform::Help {
 public:
  // Reports success for every topic; a help service that is absent is tried separately at the end
  // of the help test.
  bool ShowTopic(const QString& manual, const QString& topic) override {
    shown.push_back(manual + u'/' + topic);
    return true;
  }
  // One "manual/topic" text per call, in call order; the help test compares the whole list, so an
  // extra or swapped call fails too.
  QStringList shown;
};

class FinanceWindowTest : public shelltest::FormTest {
 protected:
  // Dereferences the main form's pointer, so BitBtn2Click has to run first. A reference kept from
  // here dies when the help test deletes the window.
  tools::TFc_Form1& Window() { return *form->Fc_Form1; }
  // Fills the inputs by position. What a position means depends on the mode: in mode 5 the third
  // is the total number of payments.
  void Type(const std::array<QString, 4>& texts) {
    for (size_t k = 0; k < 4; ++k) Window().Inputs[k]->setText(texts[k]);
  }
  void TypeMortgage(const QString& amount, const QString& rate, const QString& term) {
    Window().MortgageEdits[0]->setText(amount);
    Window().MortgageEdits[1]->setText(rate);
    Window().MortgageEdits[2]->setText(term);
  }
  QString MortgageFile() const { return InProgramFolder(QStringLiteral("MORTGAGE.TXT")); }
  // EXPECT is used because the ASSERT macros need a void function. If the file can't be opened,
  // the failure is recorded and the later comparison runs against empty bytes.
  static QByteArray Golden() {
    QFile file(QStringLiteral(ORLENDA_TEST_DATA_DIR "/mortgage_1000_12_12.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
  // The list grows through a test, so a size check counts everything shown since the start or
  // since the last fakes.dialogs.Clear().
  const std::vector<testsupport::ShownMessage>& Messages() { return fakes.dialogs.Messages(); }
};

TEST_F(FinanceWindowTest, OpensInTheLoanPaymentModeAndIsKept) {
  form->BitBtn2Click();
  ASSERT_NE(form->Fc_Form1, nullptr);
  tools::TFc_Form1& w = Window();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.size(), QSize(484, 324));
  EXPECT_EQ(w.CalcMode, 5);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Loan Payment Calculator"));
  EXPECT_EQ(w.Label1->text(), QStringLiteral("Calculate the amount of each payment required to payback a loan"));
  EXPECT_EQ(w.InputLabels[2]->text(), QStringLiteral("Term (Total Number of Payments)"));
  EXPECT_EQ(w.Label6->text(), QStringLiteral("Amount of Each Payment"));
  EXPECT_TRUE(w.Inputs[0]->isVisible());
  EXPECT_FALSE(w.Panel5->isVisible());
  EXPECT_FALSE(w.Panel6->isVisible());
  EXPECT_TRUE(w.CalcBtn->isEnabled());

  Type({"10000", "6", "12", "12"});
  w.CalcBtnClick();
  EXPECT_EQ(w.ResultEdit->text(), QStringLiteral("860.66"));
  // Label1 has two uses: it holds the mode's description until a calculation, then the loan
  // payment's totals.
  EXPECT_EQ(w.Label1->text(), QStringLiteral("Total Amount Payable: 10,327.97, Interest Charged: 327.97"));

  // Closing hides it; the next opening is the same window, in mode 5 with empty inputs.
  w.ExitBtnClick();
  EXPECT_FALSE(w.isVisible());
  // Runs between closing and reopening, so that mode 5 below is tested as something the opening
  // sets, not something left over from before.
  w.FinalValue1Click();
  form->BitBtn2Click();
  EXPECT_EQ(form->Fc_Form1, &w);
  EXPECT_EQ(w.CalcMode, 5);
  EXPECT_TRUE(w.Inputs[0]->text().isEmpty());
  EXPECT_TRUE(w.ResultEdit->text().isEmpty());
}

TEST_F(FinanceWindowTest, ModesFromTheMenuCalculateOnEnter) {
  form->BitBtn2Click();
  tools::TFc_Form1& w = Window();
  // ModeItems counts from 0 and the modes from 1, so item 6 enters mode 7.
  w.ModeItems[6]->trigger();  // the loan term
  EXPECT_EQ(w.CalcMode, 7);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Financial Calculator (LOAN - Term)"));
  EXPECT_EQ(w.InputLabels[1]->text(), QStringLiteral("Amount of each payment"));
  Type({"1000", "100", "12", "12"});
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // sendEvent delivers the key before it returns and does not take ownership, so an event on the
  // stack is enough and the result can be read on the next line.
  QApplication::sendEvent(w.Inputs[3], &enter);
  // Terms come padded with leading blanks, hence the trim. At 1% a month, 1000 repaid by 100 takes
  // about 10.6 payments, which counts as 11.
  EXPECT_EQ(w.ResultEdit->text().trimmed(), QStringLiteral("11"));
  EXPECT_TRUE(Messages().empty());

  // Payments that never clear the loan: "Error!" and why.
  Type({"1000", "10", "12", "12"});
  w.CalcBtnClick();
  EXPECT_EQ(w.ResultEdit->text(), QStringLiteral("Error!"));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, QStringLiteral("Your loan payments are too small to achieve amortization"));
  EXPECT_EQ(Messages()[0].type, platform::MsgType::Error);

  // The clear button empties the inputs and the result, and keeps the mode.
  w.RptBtnClick();
  EXPECT_TRUE(w.Inputs[1]->text().isEmpty());
  EXPECT_TRUE(w.ResultEdit->text().isEmpty());
  EXPECT_EQ(w.CalcMode, 7);

  w.ModeItems[0]->trigger();
  Type({"1000", "5", "12", "12"});
  w.CalcBtnClick();
  EXPECT_EQ(w.ResultEdit->text(), QStringLiteral("1,051.16"));
  w.ModeItems[1]->trigger();
  // Feeds the final value just computed back into the inverse calculation, which must return the
  // 1,000.00 it started from.
  Type({"1051.16", "5", "12", "12"});
  w.CalcBtnClick();
  EXPECT_EQ(w.ResultEdit->text(), QStringLiteral("1,000.00"));

  // Cancel goes back to idle.
  w.CancelBtnClick();
  EXPECT_EQ(w.CalcMode, 0);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Financial Calculator"));
  EXPECT_TRUE(w.Panel5->isVisible());
  EXPECT_FALSE(w.Inputs[0]->isVisible());
  EXPECT_FALSE(w.CalcBtn->isEnabled());
}

// Bad texts in every input of every mode give a message and leave the window as it was:
// still in its mode, the last result kept, the buttons usable.
TEST_F(FinanceWindowTest, BadInputsLeaveTheWindowUsable) {
  form->BitBtn2Click();
  tools::TFc_Form1& w = Window();
  // Stops at the thirteen calculations; the mortgage, mode 14, has its own entries and messages
  // and is tested below.
  for (int mode = 1; mode <= tools::kFinanceModeCount; ++mode) {
    w.EnterMode(mode);
    for (size_t k = 0; k < 4; ++k) {
      // Not a number, a number too large for a double, and nothing at all: each is refused in
      // every input, whether it takes a whole or a real number.
      for (const QString text : {"abc", "1e999", ""}) {
        fakes.dialogs.Clear();
        // Restores all four inputs, so that only input k is bad and the message can be put down to
        // it.
        Type({"1000", "5", "12", "12"});
        w.Inputs[k]->setText(text);
        // A text no calculation produces, so any write to the result would show.
        w.ResultEdit->setText(QStringLiteral("before"));
        w.CalcBtnClick();
        ASSERT_EQ(Messages().size(), 1u) << mode << " " << k;
        EXPECT_EQ(Messages()[0].text, QStringLiteral("Data entries incomplete!"));
        EXPECT_EQ(w.ResultEdit->text(), QStringLiteral("before"));
      }
    }
    EXPECT_EQ(w.CalcMode, mode);
    EXPECT_TRUE(w.CalcBtn->isEnabled());
  }
}

TEST_F(FinanceWindowTest, MortgageScheduleIsSavedShownAndCleared) {
  form->BitBtn2Click();
  tools::TFc_Form1& w = Window();
  w.FormActivate();
  w.Mortgage1Click();
  EXPECT_EQ(w.CalcMode, 14);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Capital & Interest Mortgage Calculator"));
  EXPECT_TRUE(w.Panel7->isVisible());
  TypeMortgage("1000", "12", "12");
  w.CalcBtnClick();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ReadFile(MortgageFile()), Golden());
  // The memo's text has plain line feeds and no final one, while the file ends every line with CR
  // LF; both sides are brought to the same form before comparing.
  EXPECT_EQ(w.Fc_Memo1->toPlainText() + u'\n', QString::fromLatin1(Golden()).replace(QStringLiteral("\r\n"), "\n"));
  // Filling the memo from the program must not count as an edit by the user.
  EXPECT_FALSE(w.Fc_Memo1->document()->isModified());
  EXPECT_TRUE(w.Fc_Memo1->isVisible());
  // This matches the schedule's last payment; the eleven before it are 88.85 each.
  EXPECT_EQ(w.ResultEdit->text(), QStringLiteral("88.84"));
  EXPECT_EQ(w.Label6->text(), QStringLiteral("MORTGAGE - Payment per period"));
  EXPECT_EQ(w.Label1->text(), QStringLiteral(" MORTGAGE - Analysis of Loan Repayments"));
  EXPECT_TRUE(w.Label1->isVisible());
  EXPECT_FALSE(w.Panel1->isVisible());
  EXPECT_TRUE(w.Panel6->isVisible());
  EXPECT_TRUE(w.PrintBtn->isVisible());
  // Left set by an accepted calculation; the entries are found empty after the next
  // Mortgage1Click.
  EXPECT_TRUE(w.ClearMortgageInputs);

  // Accepted entries are emptied when the mortgage is chosen again.
  w.Mortgage1Click();
  EXPECT_TRUE(w.MortgageEdits[0]->text().isEmpty());
  EXPECT_FALSE(w.Fc_Memo1->isVisible());

  // The clear button ends the schedule and closes the window.
  TypeMortgage("1000", "12", "12");
  w.CalcBtnClick();
  w.ClearBtn2Click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.CalcMode, 0);
  EXPECT_TRUE(w.Fc_Memo1->toPlainText().isEmpty());
  EXPECT_FALSE(w.Panel7->isVisible());
  EXPECT_TRUE(w.MortgageEdits[2]->text().isEmpty());
}

TEST_F(FinanceWindowTest, RefusedMortgageEntriesStay) {
  form->BitBtn2Click();
  tools::TFc_Form1& w = Window();
  w.FormActivate();
  w.Mortgage1Click();
  struct Case {
    const char *amount, *rate, *term, *message;
    // The kind differs by entry: a refused principal is shown as information, a refused rate or
    // term as an error.
    platform::MsgType type;
  } const cases[] = {
      {"", "12", "12", "Invalid Principal Value", platform::MsgType::Information},
      {"1000", "100", "12", "Invalid Interest Rate", platform::MsgType::Error},
      {"1000", "-1", "12", "Invalid Interest Rate", platform::MsgType::Error},
      {"1000", "12", "1201", "Invalid Term of Loan", platform::MsgType::Error},
      {"1000", "12", "abc", "Invalid Term of Loan", platform::MsgType::Error},
  };
  for (const Case& c : cases) {
    fakes.dialogs.Clear();
    TypeMortgage(c.amount, c.rate, c.term);
    w.CalcBtnClick();
    ASSERT_EQ(Messages().size(), 1u) << c.message;
    EXPECT_EQ(Messages()[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(Messages()[0].type, c.type);
    EXPECT_EQ(w.CalcMode, 14);
    EXPECT_EQ(w.MortgageEdits[1]->text(), QString::fromUtf8(c.rate));  // kept for mending
    EXPECT_FALSE(w.Fc_Memo1->isVisible());
  }
  // Has to come before the accepted entries below, whose calculation writes this file.
  EXPECT_FALSE(QFile::exists(MortgageFile()));
  fakes.dialogs.Clear();
  // Just under the refused rate of 100. It is entered without choosing the mortgage again, which
  // shows that a refusal leaves the mode working.
  TypeMortgage("1000", "99.99", "12");
  w.CalcBtnClick();
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(w.Fc_Memo1->isVisible());
}

TEST_F(FinanceWindowTest, AFolderThatCannotBeWrittenKeepsTheOldFile) {
  // Written before the folder becomes read-only, with a content no schedule has, so that an
  // overwritten or truncated file would be noticed.
  WriteFile(MortgageFile(), "old schedule\r\n");
  form->BitBtn2Click();
  tools::TFc_Form1& w = Window();
  w.Mortgage1Click();
  TypeMortgage("1000", "12", "12");
  {
    // The block limits the read-only state to the calculation itself.
    testsupport::ScopedReadOnlyFolder readOnly(ProgramFolder());
    w.CalcBtnClick();
  }
  EXPECT_EQ(ReadFile(MortgageFile()), QByteArray("old schedule\r\n"));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].text.startsWith(QStringLiteral("The schedule could not be saved as MORTGAGE.TXT")));
  // The schedule still shows.
  EXPECT_TRUE(w.Fc_Memo1->isVisible());
  // Eleven payments of 88.85 and one of 88.84 make 1066.19, less the 1000 borrowed.
  EXPECT_TRUE(w.Fc_Memo1->toPlainText().contains(QStringLiteral("Cost of borrowing =       66.19")));
  EXPECT_EQ(w.ResultEdit->text(), QStringLiteral("88.84"));
}

TEST_F(FinanceWindowTest, PrintsTheScheduleInPagesOf56Lines) {
  printing::JobLogPrinter jobs;
  // The log stays the form's printer backend for the rest of the test, so its job count adds up
  // over the prints below.
  form->PreviewPrinter1->SetBackend(jobs);
  form->BitBtn2Click();
  tools::TFc_Form1& w = Window();
  w.Mortgage1Click();
  TypeMortgage("20000", "7.5", "120");
  w.CalcBtnClick();
  // Queued before the click, because the question is asked inside PrintBtnClick.
  fakes.dialogs.QueueAnswer(platform::mrNo);
  w.PrintBtnClick();
  ASSERT_EQ(jobs.jobs.size(), 1u);
  const auto& sheets = jobs.jobs[0].sheets;
  // The schedule has 135 lines: 56 on each of the first two sheets and 23 on the last.
  ASSERT_EQ(sheets.size(), 3u);
  const auto texts = [&](size_t sheet) {
    QStringList out;
    for (const printing::PageOp* op : sheets[sheet].page->OpsOf(printing::OpKind::Text)) out << op->Text;
    return out;
  };
  // The memo holds the lines without a margin; the printout puts ten blanks before each, which the
  // comparisons add.
  const QStringList memo = w.Fc_Memo1->toPlainText().split(u'\n');
  // Page one ends with the schedule's 56th line, row 46; page two starts with row 47.
  EXPECT_EQ(texts(0).first(), QStringLiteral("          ") + memo[0]);
  EXPECT_EQ(texts(0).last(), QStringLiteral("          ") + memo[55]);
  EXPECT_TRUE(texts(0).last().startsWith(QStringLiteral("             46 ")));
  EXPECT_EQ(texts(1).first(), QStringLiteral("          ") + memo[56]);
  EXPECT_EQ(texts(2).last(), QStringLiteral("          ") + memo.last());
  const printing::PageFont& font = sheets[0].page->Fonts.at(0);
  // A fixed-width font, which the schedule needs because its columns are lined up with blanks.
  EXPECT_EQ(font.Name, QStringLiteral("Courier New"));
  EXPECT_EQ(font.Size(), 10);
  // Asked whether to close; No keeps the schedule.
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text,
            QStringLiteral("Required data have been sent to printer.\rDo you want to close Mortgage-Calculation Form?"));
  EXPECT_EQ(w.CalcMode, 14);

  // A cancelled dialog prints nothing and asks nothing; Yes goes back to idle.
  jobs.answer.reset();
  w.Print1Click();
  EXPECT_EQ(jobs.jobs.size(), 1u);
  // Still the message from the first print, so the cancelled one added none.
  EXPECT_EQ(Messages().size(), 1u);
  jobs.answer = printing::PrintChoice{};
  fakes.dialogs.QueueAnswer(platform::mrYes);
  w.PrintBtnClick();
  EXPECT_EQ(jobs.jobs.size(), 2u);
  EXPECT_EQ(w.CalcMode, 0);
  EXPECT_FALSE(w.Fc_Memo1->isVisible());

  // Without a printer: the offer of a PDF file (declined), and the window stays as it is.
  w.Mortgage1Click();
  TypeMortgage("1000", "12", "12");
  w.CalcBtnClick();
  jobs.installed = false;
  fakes.dialogs.Clear();
  w.PrintBtnClick();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, QString::fromUtf16(printing::kSavePdfQuestion));
  EXPECT_EQ(w.CalcMode, 14);
  w.PrintSetup1Click();
  // The setup dialog opens even while no printer is installed.
  EXPECT_EQ(jobs.setupDialogs, 1);
}

TEST_F(FinanceWindowTest, CancelClosesOnAnyMouseButton) {
  form->BitBtn2Click();
  tools::TFc_Form1& w = Window();
  w.Mortgage1Click();
  TypeMortgage("1000", "12", "12");
  w.CalcBtnClick();
  // A Qt button emits clicked for the left button only, so this passes only if the window handles
  // the mouse event itself. CancelBtnClick alone, as in the modes test, goes idle but leaves the
  // window open.
  toolstest::MouseClick(w.CancelBtn, Qt::RightButton, QPoint(5, 5));
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.CalcMode, 0);
  EXPECT_FALSE(w.Panel7->isVisible());
  EXPECT_FALSE(w.Fc_Memo1->isVisible());
}

TEST_F(FinanceWindowTest, HelpGoesToTheHelpAdapter) {
  RecordingHelp help;
  fakes.Services().help = &help;
  // The file's base name becomes the manual in the recorded topics, here LXMANUAL.
  form->HelpFile = InProgramFolder(QStringLiteral("LXMANUAL.HLP"));
  form->BitBtn2Click();
  tools::TFc_Form1& w = Window();
  w.HelpBtn1Click();
  // The contents switch the program's help file to the calculator's for good.
  w.Contents1->trigger();
  w.HelpBtn1Click();
  EXPECT_EQ(help.shown, (QStringList{"LXMANUAL/HDKConversions", "FIN_CALC/index", "FIN_CALC/HDKConversions"}));
  EXPECT_TRUE(form->HelpFile.endsWith(QStringLiteral("FIN_CALC.HLP")));
  EXPECT_TRUE(Messages().empty());

  // Takes away the pointer to the local object and sets up the case without a help service.
  fakes.Services().help = nullptr;
  delete form->Fc_Form1;
  // Without this BitBtn2Click would find the deleted window's address. From here on w is dangling
  // too, so the code goes through Window().
  form->Fc_Form1 = nullptr;
  form->BitBtn2Click();
  Window().HelpBtn1Click();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, QStringLiteral("The help topic could not be shown."));
}

// Renders the window; run by hand (--gtest_also_run_disabled_tests) with ORLENDA_PNG_DIR set.
// With ORLENDA_PDF set it also prints a 120-month schedule into that PDF file.
TEST_F(FinanceWindowTest, DISABLED_RenderPng) {
  const QString folder = qEnvironmentVariable("ORLENDA_PNG_DIR", QDir::tempPath());
  form->BitBtn2Click();
  tools::TFc_Form1& w = Window();
  const auto save = [&](const char* name) {
    // Lets pending layout and paint events run, so the grabbed picture shows the current state.
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/finance-") + QString::fromUtf8(name) + QStringLiteral(".png")));
  };
  Type({"10000", "6", "12", "12"});
  w.CalcBtnClick();
  save("mode5");
  w.EnterMode(1);  // the longest description, on two lines
  save("mode1");
  w.EnterMode(11);
  Type({"500", "5", "120", "12"});
  w.CalcBtnClick();
  save("mode11");
  w.CancelBtnClick();
  save("idle");
  w.FormActivate();
  w.Mortgage1Click();
  TypeMortgage("1000", "12", "12");
  save("mode14-entries");
  w.CalcBtnClick();
  save("mode14");
  const QString pdf = qEnvironmentVariable("ORLENDA_PDF");
  if (!pdf.isEmpty()) {
    // The printout as the print button makes it, without the print dialog.
    printing::QtPrinterBackend backend(pdf);
    printing::TPreviewPrinter printer(backend);
    const QStringList lines = tools::MortgageFileLines(tools::MakeMortgageSchedule({20000, 7.5, 120}));
    tools::DrawTextPrintout(printer, tools::MortgagePrintText(lines));
    // Pages count from 0 and the last one is included.
    printer.PrintRange(0, printer.PageCount() - 1);
  }
}

}  // namespace
