#pragma once
// The finance calculator: thirteen calculations over compound interest, loans and annuities
// (FinanceFormulas.h), and the mortgage schedule (Mortgage.h), which it saves as
// "MORTGAGE.TXT" in the program folder, shows and prints.
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "tools/Mortgage.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace platform {
class Dialogs;
class Help;
}  // namespace platform

namespace printing {
class PrinterBackend;
class TPreviewPrinter;
}  // namespace printing

namespace tools {

// What the calculator needs from the program around it.
struct TFinanceEnvironment {
  platform::Dialogs* dialogs = nullptr;  // required
  platform::Help* help = nullptr;        // none: help is not available
  QString* helpFile = nullptr;           // the program's help file; the contents command changes it
  const QString* programFolder = nullptr;
  std::function<printing::PrinterBackend&()> printer;  // the printer of the moment
};

// The manual the help adapter shows for a help file: its name without folder and suffix.
QString HelpManualOf(const QString& helpFile);

class TFc_Form1 : public QWidget {
  Q_OBJECT
 public:
  explicit TFc_Form1(TFinanceEnvironment environment, QWidget* parent = nullptr);
  ~TFc_Form1() override;

  // 0 idle, 1..13 a calculation (FinanceFormulas.h), 14 the mortgage.
  int CalcMode = 0;
  // Set when the window is activated and after a mortgage has been accepted: while set, the
  // mortgage entries are emptied when the mortgage is chosen or cancelled.
  bool ClearMortgageInputs = false;

  // ---- Controls (FinanceFormPage.cpp) ----
  QMenuBar* MainMenu1 = nullptr;
  QToolButton* CalcBtn = nullptr;
  QToolButton* RptBtn = nullptr;
  QToolButton* CancelBtn = nullptr;
  QToolButton* HelpBtn1 = nullptr;
  QToolButton* ExitBtn = nullptr;
  QFrame* Panel6 = nullptr;  // shown while a schedule is shown, with its two buttons
  QPushButton* ClearBtn2 = nullptr;
  QPushButton* PrintBtn = nullptr;
  // Label1: the mode's description, mode 5's totals or the schedule's title.
  QLabel* Label1 = nullptr;
  QFrame* Panel1 = nullptr;  // the four inputs of modes 1..13 and their captions Label2..Label5
  std::array<QLabel*, 4> InputLabels{};
  std::array<QLineEdit*, 4> Inputs{};
  QFrame* Panel5 = nullptr;  // shown while idle
  QFrame* Panel7 = nullptr;  // the mortgage entries: amount, rate, term, and a fourth never shown
  std::array<QLineEdit*, 4> MortgageEdits{};
  QFrame* Panel3 = nullptr;  // the result and its caption Label6
  QLabel* Label6 = nullptr;
  QLineEdit* ResultEdit = nullptr;
  QLabel* Panel2 = nullptr;  // the hint line
  QPlainTextEdit* Fc_Memo1 = nullptr;  // the schedule
  QAction* Print1 = nullptr;
  QAction* PrintSetup1 = nullptr;
  QAction* Exit1 = nullptr;
  QAction* Mortgage1 = nullptr;
  QAction* Contents1 = nullptr;
  // The thirteen calculations' menu items, mode 1 first.
  std::array<QAction*, 13> ModeItems{};

  // ---- Handlers ----
  void FinalValue1Click() { EnterMode(1); }
  void InitialPrincipal1Click() { EnterMode(2); }
  void InterestRate1Click() { EnterMode(3); }
  void Investmentterm1Click() { EnterMode(4); }
  void Payment1Click() { EnterMode(5); }
  void Principal1Click() { EnterMode(6); }
  void LoanTerm1Click() { EnterMode(7); }
  void FinalValue2Click() { EnterMode(8); }
  void RegularDeposit1Click() { EnterMode(9); }
  void AnnuityTerm1Click() { EnterMode(10); }
  void Principal2Click() { EnterMode(11); }
  void WithdrawalAmount1Click() { EnterMode(12); }
  void NumberofWithdrawals1Click() { EnterMode(13); }
  void Mortgage1Click();
  void CalcBtnClick();
  // A key pressed in input 4 or the fourth mortgage entry: Enter calculates, then in modes
  // 1..13 the focus moves on as Tab moves it.
  void EditKeyDown(int key);
  void RptBtnClick();
  void CancelBtnClick();
  // Any mouse button on Cancel closes the window; the window hides at the press, so no click
  // follows, and the press cancels the mode as the click would.
  void CancelBtnMouseDown(Qt::MouseButton button);
  void ClearBtn2Click();
  void PrintBtnClick();
  void Print1Click() { PrintBtnClick(); }
  void PrintSetup1Click();
  void Contents1Click();
  void HelpBtn1Click();
  void Exit1Click() { close(); }
  void ExitBtnClick() { close(); }
  void FormActivate();

  // Entering mode 1..13.
  void EnterMode(int mode);
  void PrepareInputs();
  void ResetForm();
  void ClearResults();
  // Makes the schedule of accepted entries, saves it as "MORTGAGE.TXT" and shows it.
  void ProcessMortgage(const TMortgageInputs& inputs);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();  // FinanceFormPage.cpp
  void SetInputsVisible(bool visible);
  void EmptyMortgageEdits();
  void ShowHelp(const QString& topic);

  TFinanceEnvironment environment_;
  std::unique_ptr<printing::TPreviewPrinter> printout_;  // the last printout of the schedule
  bool activationPending_ = false;                       // shown, not yet activated
};

}  // namespace tools
