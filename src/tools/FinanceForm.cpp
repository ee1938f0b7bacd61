/*
 * Runs the finance calculator window as a small state machine over CalcMode: idle, one of the
 * thirteen calculations, or the mortgage. EnterMode and Mortgage1Click set up a mode, CalcBtnClick
 * hands the entries to the formulas or the schedule maker, and CancelBtnClick returns to idle. The
 * modes share the description label, the result box and the buttons, so each change of mode has to
 * clear or hide what the previous one left. ClearMortgageInputs carries over between modes and
 * decides whether the mortgage entries are emptied.
 */
#include "tools/FinanceForm.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QToolButton>
#include <utility>

#include "core/AtomicFile.h"
#include "core/ProgramPaths.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "printing/PreviewPrinter.h"
#include "tools/FinanceFormulas.h"
#include "tools/TextPrintout.h"

namespace tools {

namespace {

const QString kIdleCaption = QStringLiteral("Financial Calculator");

}  // namespace

QString HelpManualOf(const QString& helpFile) {
  // Only the last suffix goes: "FIN_CALC.HLP" gives "FIN_CALC", "a.b.hlp" gives "a.b", and an
  // empty name stays empty.
  return QFileInfo(core::NormaliseSeparators(helpFile)).completeBaseName();
}

TFc_Form1::TFc_Form1(TFinanceEnvironment environment, QWidget* parent)
    : QWidget(parent, Qt::Dialog), environment_(std::move(environment)) {
  // Must come first, because the calls after it use the control pointers this fills in.
  BuildControls();
  // Starts idle: the inputs hidden, the idle panel shown.
  ResetForm();
  SetInputsVisible(false);
  setWindowTitle(kIdleCaption);
}

// The captions are not touched here; ResetForm blanks their texts instead.
void TFc_Form1::SetInputsVisible(bool visible) {
  for (QLineEdit* edit : Inputs) edit->setVisible(visible);
  ResultEdit->setVisible(visible);
}

void TFc_Form1::EmptyMortgageEdits() {
  for (QLineEdit* edit : MortgageEdits) edit->clear();
}

// Expects 1 to 13; the mortgage has its own entry in Mortgage1Click.
void TFc_Form1::EnterMode(int mode) {
  CalcMode = mode;
  // Reads CalcMode, so the mode is set first. It also blanks Label1, so it has to run before the
  // new description is written there.
  ClearResults();
  const TFinanceModeTexts& texts = FinanceModeTexts(mode);
  setWindowTitle(QString::fromUtf8(texts.Caption));
  Label1->setText(QString::fromUtf8(texts.Description));
  for (size_t k = 0; k < InputLabels.size(); ++k) InputLabels[k]->setText(QString::fromUtf8(texts.Inputs[k]));
  Label6->setText(QString::fromUtf8(texts.Result));
  PrepareInputs();
  Inputs[0]->setFocus();
}

void TFc_Form1::PrepareInputs() {
  Panel1->show();
  Panel5->hide();
  Fc_Memo1->hide();
  Label1->show();
  for (QToolButton* button : {CalcBtn, RptBtn, CancelBtn, HelpBtn1}) button->setEnabled(true);
  CancelBtn->show();
  ClearBtn2->hide();
  PrintBtn->hide();
  Panel2->clear();
  SetInputsVisible(true);
}

// Returns the shared controls to their idle look but leaves CalcMode and the mortgage entries
// alone; callers deal with those.
void TFc_Form1::ResetForm() {
  Label1->clear();
  for (QLabel* label : InputLabels) label->clear();
  Label6->clear();
  for (QLineEdit* edit : Inputs) edit->clear();
  ResultEdit->clear();
  Panel5->show();
  Label1->hide();
  for (QToolButton* button : {CalcBtn, RptBtn, CancelBtn}) button->setEnabled(false);
}

void TFc_Form1::ClearResults() {
  // In mortgage mode only the entries are emptied; the result box and the label keep what they
  // show.
  if (CalcMode == kMortgageMode) {
    EmptyMortgageEdits();
    return;
  }
  for (QLineEdit* edit : Inputs) edit->clear();
  ResultEdit->clear();
  Label1->clear();
}

void TFc_Form1::Mortgage1Click() {
  // Leaves whatever mode is active. It also sets CalcMode to 0, disables the buttons and puts back
  // the idle caption, so the mode, the buttons and the title have to be set after it.
  CancelBtnClick();
  CalcMode = kMortgageMode;
  Panel7->show();
  for (QLineEdit* edit : MortgageEdits) edit->setEnabled(true);
  for (QToolButton* button : {CalcBtn, RptBtn, CancelBtn}) button->setEnabled(true);
  setWindowTitle(QStringLiteral("Capital & Interest Mortgage Calculator"));
  if (ClearMortgageInputs) EmptyMortgageEdits();
  MortgageEdits[0]->setFocus();
}

void TFc_Form1::CalcBtnClick() {
  platform::Dialogs& dialogs = *environment_.dialogs;
  if (CalcMode >= 1 && CalcMode <= kFinanceModeCount) {
    const TFinanceOutcome outcome =
        CalculateFinance(CalcMode, {Inputs[0]->text(), Inputs[1]->text(), Inputs[2]->text(), Inputs[3]->text()});
    if (outcome.Calculated) {
      ResultEdit->setText(outcome.Result);
      // Only an outcome with totals replaces the mode's description.
      if (!outcome.Totals.isEmpty()) Label1->setText(outcome.Totals);
    }
    if (!outcome.Message.isEmpty()) dialogs.MessageDlg(outcome.Message, platform::MsgType::Error, platform::mbOK);
    return;
  }
  if (CalcMode != kMortgageMode) return;
  // Mortgage1Click empties the entries while this flag is set, and the refusal below calls it.
  ClearMortgageInputs = false;
  const TMortgageCheck check =
      CheckMortgageEntries(MortgageEdits[0]->text(), MortgageEdits[1]->text(), MortgageEdits[2]->text());
  if (check.Status != TMortgageEntry::Accepted) {
    const bool principal = check.Status == TMortgageEntry::InvalidPrincipal;
    dialogs.MessageDlg(MortgageRefusalText(check.Status),
                       principal ? platform::MsgType::Information : platform::MsgType::Error, platform::mbOK);
    Mortgage1Click();
    const int field = principal ? 0 : check.Status == TMortgageEntry::InvalidRate ? 1 : 2;
    // Mortgage1Click has just put the focus on the first entry, so the move to the refused one
    // must follow it. An invalid principal gives 0, an invalid rate 1 and any other refusal 2.
    MortgageEdits[static_cast<size_t>(field)]->setFocus();
    return;
  }
  // The entries have been used, so the next time the mortgage is chosen or cancelled it starts
  // with empty ones.
  ClearMortgageInputs = true;
  Panel6->show();
  ProcessMortgage(check.Inputs);
}

void TFc_Form1::ProcessMortgage(const TMortgageInputs& inputs) {
  Label1->hide();
  // Stays hidden while the schedule is shown; CancelBtnClick and ClearBtn2Click show it again.
  Panel1->hide();
  Panel2->clear();
  Fc_Memo1->clear();
  Label1->setText(QStringLiteral(" MORTGAGE - Analysis of Loan Repayments"));

  const TMortgageSchedule schedule = MakeMortgageSchedule(inputs);
  const QStringList lines = MortgageFileLines(schedule);
  const QString folder = environment_.programFolder ? *environment_.programFolder : QString();
  QString error;
  // A failed save does not stop the display. The result is kept, and the warning comes once the
  // schedule is on the screen.
  const bool saved = core::WriteFileAtomically(core::JoinPath(folder, kMortgageFileName), MortgageFileBytes(lines),
                                               &error, folder);

  Fc_Memo1->show();
  Fc_Memo1->raise();
  ClearBtn2->show();
  PrintBtn->show();
  Label1->show();
  Label6->setText(QStringLiteral("MORTGAGE - Payment per period"));
  Label6->show();
  ResultEdit->setText(MoneyText(schedule.LastPayment));
  ResultEdit->show();
  Fc_Memo1->setPlainText(lines.join(u'\n'));
  Fc_Memo1->document()->setModified(false);
  if (!saved)
    environment_.dialogs->MessageDlg(QStringLiteral("The schedule could not be saved as ") +
                                         QString::fromUtf16(kMortgageFileName) + QStringLiteral(":\r") + error,
                                     platform::MsgType::Warning, platform::mbOK);
}

void TFc_Form1::EditKeyDown(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
  CalcBtnClick();
  // Not done for the mortgage, where CalcBtnClick may just have put the focus on a refused entry.
  if (CalcMode >= 1 && CalcMode <= kFinanceModeCount) focusNextChild();
}

void TFc_Form1::RptBtnClick() {
  ClearResults();
  update();
  (CalcMode == kMortgageMode ? MortgageEdits[0] : Inputs[0])->setFocus();
}

// When idle, this only sets the caption again, so callers need not check the mode first.
void TFc_Form1::CancelBtnClick() {
  if (CalcMode >= 1 && CalcMode <= kFinanceModeCount) {
    ResetForm();
    SetInputsVisible(false);
  } else if (CalcMode == kMortgageMode) {
    // With the flag clear, the entries keep their text for the next time the mortgage is chosen.
    if (ClearMortgageInputs) EmptyMortgageEdits();
    ResetForm();
    Fc_Memo1->clear();
    Fc_Memo1->hide();
    ClearBtn2->hide();
    PrintBtn->hide();
    Panel1->show();
    Panel5->show();
    Panel6->hide();
    Panel7->hide();
    // The schedule showed the last payment; idle shows no result.
    ResultEdit->hide();
  }
  // Comes after the branches, which still need the old mode.
  CalcMode = 0;
  setWindowTitle(kIdleCaption);
}

void TFc_Form1::CancelBtnMouseDown(Qt::MouseButton) {
  // Cancelling before closing leaves the form idle for its next showing.
  CancelBtnClick();
  close();
}

void TFc_Form1::ClearBtn2Click() {
  Fc_Memo1->clear();
  Fc_Memo1->hide();
  setWindowTitle(kIdleCaption);
  Label1->hide();
  Label6->clear();
  ResultEdit->clear();
  ResultEdit->hide();
  Panel6->hide();
  ClearBtn2->hide();
  PrintBtn->hide();
  // Empties the entries whatever ClearMortgageInputs says, unlike CancelBtnClick.
  EmptyMortgageEdits();
  Panel7->hide();
  Panel1->show();
  Panel5->show();
  for (QToolButton* button : {CalcBtn, RptBtn, CancelBtn}) button->setEnabled(false);
  CalcMode = 0;
  close();
}

void TFc_Form1::PrintBtnClick() {
  const QString schedule = Fc_Memo1->toPlainText();
  // Calling an empty std::function would throw, so a missing printer ends here, as does an empty
  // schedule.
  if (schedule.isEmpty() || !environment_.printer) return;
  platform::Dialogs& dialogs = *environment_.dialogs;
  // A document of its own, kept until the next printout: a printer may still read its pages.
  printout_ = std::make_unique<printing::TPreviewPrinter>(environment_.printer());
  printing::TPreviewPrinter& printer = *printout_;
  // The window title is still the mortgage's caption while a schedule is shown, and becomes the
  // printout's title.
  printer.Title = windowTitle();
  // Without a printer, Print offers a PDF file.
  printer.Environment.dialogs = &dialogs;
  try {
    // Splitting at line feeds gives back the lines that ProcessMortgage joined for the memo.
    DrawTextPrintout(printer, MortgagePrintText(schedule.split(u'\n')));
    // A false return skips the message below, which says that data have been sent.
    if (!printer.Print(this)) return;
  } catch (const printing::PrintError& error) {
    dialogs.MessageDlg(QStringLiteral("The schedule could not be printed:\r") + error.message,
                       platform::MsgType::Warning, platform::mbOK);
    return;
  }
  // Yes returns the form to idle; the window itself stays open.
  if (dialogs.MessageDlg(
          QStringLiteral("Required data have been sent to printer.\rDo you want to close Mortgage-Calculation Form?"),
          platform::MsgType::Confirmation, platform::mbYes | platform::mbNo) == platform::mrYes)
    CancelBtnClick();
}

void TFc_Form1::PrintSetup1Click() {
  if (environment_.printer) environment_.printer().PrinterSetup(this);
}

void TFc_Form1::ShowHelp(const QString& topic) {
  const QString file = environment_.helpFile ? *environment_.helpFile : QString();
  // A missing help adapter and a topic that cannot be shown end in the same message.
  if (environment_.help && environment_.help->ShowTopic(HelpManualOf(file), topic)) return;
  environment_.dialogs->MessageDlg(QStringLiteral("The help topic could not be shown."), platform::MsgType::Information,
                                   platform::mbOK);
}

void TFc_Form1::Contents1Click() {
  // Writes through the pointer into the program's own help file name, so later calls,
  // HelpBtn1Click among them, use this manual too.
  if (environment_.helpFile) {
    const QString folder = environment_.programFolder ? *environment_.programFolder : QString();
    *environment_.helpFile = core::JoinPath(folder, u"FIN_CALC.HLP");
  }
  ShowHelp(QStringLiteral("index"));
}

void TFc_Form1::HelpBtn1Click() { ShowHelp(QStringLiteral("HDKConversions")); }

void TFc_Form1::FormActivate() {
  ClearMortgageInputs = true;
  Panel2->setText(QStringLiteral("Enter the amount borrowed, interest rate and term in months."));
}

bool TFc_Form1::event(QEvent* event) {
  // The activation that follows a showing has run already: the opening runs FormActivate
  // itself, before it enters its mode, as the window system would have done at once.
  if (event->type() == QEvent::Show) activationPending_ = true;
  // The exchange runs only for an activation and uses up the pending mark: the first activation
  // after a showing skips FormActivate, and later ones run it.
  if (event->type() == QEvent::WindowActivate && !std::exchange(activationPending_, false)) FormActivate();
  return QWidget::event(event);
}

bool TFc_Form1::eventFilter(QObject* watched, QEvent* event) {
  // Only the fourth box of each set is watched. Returning true consumes Enter, so the box does not
  // handle it as well.
  if (event->type() == QEvent::KeyPress && (watched == Inputs[3] || watched == MortgageEdits[3])) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      EditKeyDown(key);
      return true;
    }
  }
  // An event filter sees the press before the button's own disabled check, hence the isEnabled
  // test. Consuming the press keeps the button from also sending a click, which would cancel
  // twice.
  if (event->type() == QEvent::MouseButtonPress && watched == CancelBtn && CancelBtn->isEnabled()) {
    CancelBtnMouseDown(static_cast<QMouseEvent*>(event)->button());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Defined here because the header only forward-declares TPreviewPrinter, and the unique_ptr needs
// the complete type to delete it.
TFc_Form1::~TFc_Form1() = default;

}  // namespace tools
