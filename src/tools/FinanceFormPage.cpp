// The finance calculator's controls: the menu and the tool buttons across the top, the work
// area (the inputs of a calculation, the idle panel, the mortgage entries or the schedule)
// under the description line, the result below it and the hint line at the bottom.
#include <QDoubleValidator>
#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "tools/FinanceForm.h"
#include "tools/FinanceFormulas.h"
#include "widgets/NamedControl.h"

namespace tools {

namespace {

using widgets::NewControl;

// The window is cut up by fixed numbers: the work area runs from 60 to 60 + 186 = 246, the result
// panel starts there and is 50 high, and the hint line starts 2 pixels below it at 298 and ends at
// 322, inside the window's 324. Changing either constant moves everything below the work area, so
// the fixed height must follow.
constexpr int kWorkTop = 60;      // the work area's panels, under the description line
constexpr int kWorkHeight = 186;

// Without a text the label starts empty, as Label1, Label6 and Panel2 do here.
QLabel* NewCaption(QWidget* parent, const char* name, const QRect& geometry, const QString& text = {}) {
  auto* label = NewControl<QLabel>(parent, name, geometry);
  label->setText(text);
  return label;
}

// Children of a panel are placed relative to its corner, so positions inside one are not window
// positions.
QFrame* NewPanel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* panel = NewControl<QFrame>(parent, name, geometry);
  panel->setFrameShape(QFrame::NoFrame);
  return panel;
}

// An edit for numbers: right-aligned, taking only what can become a real number ('.' as the
// decimal point), in black at `points`.
QLineEdit* NewNumberEdit(QWidget* parent, const char* name, const QRect& geometry, int points) {
  auto* edit = NewControl<QLineEdit>(parent, name, geometry);
  edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The edit is the validator's parent and deletes it. The C locale keeps '.' as the decimal point
  // whatever the system uses, which agrees with how ReadFinanceReal parses. The validator also
  // lets half-typed numbers stand and serves inputs that must be whole: 12.5 can be typed there
  // and is refused only when ReadFinanceWhole reads it.
  auto* validator = new QDoubleValidator(edit);
  validator->setLocale(QLocale::c());
  edit->setValidator(validator);
  QFont font = edit->font();
  font.setPointSize(points);
  edit->setFont(font);
  return edit;
}

// Buttons stand in slots 64 wide with a gap of 2. Index 4 gives x = 4 + 4 * 64 = 260 and a right
// edge of 322, just short of Panel6 at 330; a sixth button would run into that panel.
QToolButton* NewToolButton(QWidget* parent, const char* name, int index, const QString& text) {
  auto* button = NewControl<QToolButton>(parent, name, QRect(4 + index * 64, 24, 62, 26));
  button->setText(text);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return button;
}

}  // namespace

// Order matters here: a control made later lies above its earlier siblings where they overlap, and
// the connections and event filters at the end need their controls to exist. It is meant to run
// once per form, since a second run would build a second set of controls.
void TFc_Form1::BuildControls() {
  setObjectName(QStringLiteral("Fc_Form1"));
  setFixedSize(484, 324);

  // The work area: the three panels share one place, the later on top.
  // The entries' panel begins under the description line (Label1), which stands above it.
  constexpr int kEntriesTop = 86;
  // Starting at 86 instead of 60, this panel is 246 - 86 = 160 high, so its lower edge still meets
  // the result panel.
  Panel1 = NewPanel(this, "Panel1", QRect(0, kEntriesTop, 484, kWorkTop + kWorkHeight - kEntriesTop));
  static constexpr const char* kInputNames[] = {"Fc_Edit1", "Fc_Edit2", "Fc_Edit3", "Fc_Edit4"};
  static constexpr const char* kLabelNames[] = {"Label2", "Label3", "Label4", "Label5"};
  for (int k = 0; k < 4; ++k) {
    // Rows are planned in window positions and then shifted into the panel: the first is 60 + 28 -
    // 86 = 2, which is 88 in the window, and the fourth is 86.
    const int top = kWorkTop + 28 + 28 * k - kEntriesTop;
    InputLabels[k] = NewCaption(Panel1, kLabelNames[k], QRect(8, top, 292, 23));
    InputLabels[k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Inputs[k] = NewNumberEdit(Panel1, kInputNames[k], QRect(308, top, 121, 23), 9);
  }

  Panel5 = NewPanel(this, "Panel5", QRect(0, kWorkTop, 484, kWorkHeight));
  QLabel* idleTitle = NewCaption(Panel5, "Label10", QRect(8, 28, 468, 30), QStringLiteral("Financial Calculator"));
  QFont titleFont = idleTitle->font();
  titleFont.setPointSize(titleFont.pointSize() + 6);
  titleFont.setBold(true);
  idleTitle->setFont(titleFont);
  idleTitle->setAlignment(Qt::AlignCenter);
  QLabel* idleHint = NewCaption(Panel5, "Label11", QRect(24, 68, 436, 60),
                                QStringLiteral("Choose a calculation from the Investment, Loan or Annuity menu. "
                                               "The Loan menu also makes a mortgage repayment schedule."));
  idleHint->setWordWrap(true);
  idleHint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  Panel7 = NewPanel(this, "Panel7", QRect(0, kWorkTop, 484, kWorkHeight));
  // Filled with the background colour, so that Panel1 and Panel5 beneath it do not show through.
  Panel7->setAutoFillBackground(true);
  QLabel* mortgageTitle = NewCaption(Panel7, "Label7", QRect(8, 4, 468, 24),
                                     QStringLiteral("Capital & Interest Mortgage: a repayment each month"));
  // Label1 and Label6 reuse this font below.
  QFont boldFont = mortgageTitle->font();
  boldFont.setBold(true);
  mortgageTitle->setFont(boldFont);
  static constexpr const char* kMortgageCaptions[] = {"Amount Borrowed", "Annual Interest Rate (%)",
                                                      "Term of Loan (Months)"};
  static constexpr const char* kMortgageLabelNames[] = {"Label12", "Label13", "Label14"};
  static constexpr const char* kMortgageNames[] = {"MortgageEdit1", "MortgageEdit2", "MortgageEdit3"};
  for (int k = 0; k < 3; ++k) {
    const int top = 40 + 28 * k;
    NewCaption(Panel7, kMortgageLabelNames[k], QRect(8, top, 256, 23), QString::fromUtf8(kMortgageCaptions[k]))
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    MortgageEdits[k] = NewNumberEdit(Panel7, kMortgageNames[k], QRect(272, top, 97, 23), 9);
  }
  // The fourth entry calculates on Enter; it is never shown and its text is never read.
  MortgageEdits[3] = NewNumberEdit(Panel7, "MortgageEdit4", QRect(272, 100, 97, 23), 9);
  // An explicit hide outlasts the showing of the parent: when Panel7 appears, this edit stays out
  // of sight, although it overlaps the third entry's place.
  MortgageEdits[3]->hide();
  Panel7->hide();

  // Opaque: in the schedule it lies over the mortgage panel's own title.
  Label1 = NewCaption(this, "Label1", QRect(0, 52, 484, 34));
  // The label spans 52 to 86 and so overlaps the top 26 pixels of Panel5 and Panel7, which start
  // at 60. It covers them because it is made after them.
  Label1->setAutoFillBackground(true);
  Label1->setIndent(8);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QPalette navy = Label1->palette();
  // Given without a colour group, the role is set for active, inactive and disabled alike.
  navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
  Label1->setPalette(navy);
  Label1->setFont(boldFont);

  Panel3 = NewPanel(this, "Panel3", QRect(0, kWorkTop + kWorkHeight, 484, 50));
  Panel3->setFrameShape(QFrame::StyledPanel);
  Label6 = NewCaption(Panel3, "Label6", QRect(8, 10, 292, 29));
  Label6->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label6->setFont(boldFont);
  ResultEdit = NewControl<QLineEdit>(Panel3, "Fc_Result", QRect(308, 10, 121, 29));
  ResultEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The result is set by code only. Without focus it is also skipped by the Tab key, which goes on
  // between the inputs and buttons.
  ResultEdit->setReadOnly(true);
  ResultEdit->setFocusPolicy(Qt::NoFocus);
  QFont resultFont = ResultEdit->font();
  resultFont.setPointSize(10);
  resultFont.setBold(true);
  ResultEdit->setFont(resultFont);
  QPalette lime = ResultEdit->palette();
  // Setting each group keeps the green on black when the window is inactive or the edit disabled.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    lime.setColor(group, QPalette::Base, Qt::black);
    lime.setColor(group, QPalette::Text, QColor(0x00, 0xFF, 0x00));
    // The selection is not shown: it looks like the rest of the text.
    lime.setColor(group, QPalette::Highlight, Qt::black);
    lime.setColor(group, QPalette::HighlightedText, QColor(0x00, 0xFF, 0x00));
  }
  ResultEdit->setPalette(lime);

  // Despite its name this is a label, so it can hold the hint text itself; the sunken border works
  // because QLabel is a QFrame.
  Panel2 = NewCaption(this, "Panel2", QRect(2, kWorkTop + kWorkHeight + 52, 480, 24));
  Panel2->setFrameShape(QFrame::Panel);
  Panel2->setFrameShadow(QFrame::Sunken);
  Panel2->setIndent(6);

  // The schedule covers the work area below its title, down to the result.
  Fc_Memo1 = NewControl<QPlainTextEdit>(this, "Fc_Memo1", QRect(4, 88, 476, kWorkTop + kWorkHeight - 90));
  Fc_Memo1->setReadOnly(true);
  // Schedule rows are columns padded with blanks, so a wrapped line or a proportional font would
  // break their alignment.
  Fc_Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setFamily(QStringLiteral("Courier New"));
  // If the named family is not installed, the hint steers the font matching to another fixed-width
  // one.
  fixed.setStyleHint(QFont::Monospace);
  fixed.setPointSize(8);
  Fc_Memo1->setFont(fixed);
  Fc_Memo1->hide();

  CalcBtn = NewToolButton(this, "CalcBtn", 0, QStringLiteral("Calculate"));
  RptBtn = NewToolButton(this, "RptBtn", 1, QStringLiteral("Clear"));
  CancelBtn = NewToolButton(this, "CancelBtn", 2, QStringLiteral("Cancel"));
  HelpBtn1 = NewToolButton(this, "HelpBtn1", 3, QStringLiteral("Help"));
  ExitBtn = NewToolButton(this, "ExitBtn", 4, QStringLiteral("Exit"));
  // Two buttons of 72 with a gap of 6 fill the 150 pixels. They are hidden one by one, so showing
  // Panel6 alone would not bring them back.
  Panel6 = NewPanel(this, "Panel6", QRect(330, 24, 150, 26));
  ClearBtn2 = NewControl<QPushButton>(Panel6, "ClearBtn2", QRect(0, 0, 72, 26));
  ClearBtn2->setText(QStringLiteral("Close"));
  PrintBtn = NewControl<QPushButton>(Panel6, "PrintBtn", QRect(78, 0, 72, 26));
  PrintBtn->setText(QStringLiteral("Print"));
  ClearBtn2->hide();
  PrintBtn->hide();

  MainMenu1 = NewControl<QMenuBar>(this, "MainMenu1", QRect(0, 0, 484, 22));
  QMenu* file = MainMenu1->addMenu(QStringLiteral("&File"));
  Print1 = file->addAction(QStringLiteral("&Print Schedule"));
  PrintSetup1 = file->addAction(QStringLiteral("Print &Setup..."));
  file->addSeparator();
  Exit1 = file->addAction(QStringLiteral("E&xit"));
  // Items follow the order of TFinanceMode, because the loop takes the item of a mode from index
  // mode - 1. The same words can stand for two modes: "&Final Value" is mode 1 under Investment
  // and mode 8 under Annuity.
  static constexpr const char* kItems[kFinanceModeCount] = {
      "&Final Value",        "&Initial Principal", "Interest &Rate", "Investment &Term",      "&Payment",
      "P&rincipal",          "Loan &Term",         "&Final Value",   "Regular &Deposit",      "Annuity &Term",
      "&Principal",          "&Withdrawal Amount", "&Number of Withdrawals"};
  QMenu* investment = MainMenu1->addMenu(QStringLiteral("&Investment"));
  QMenu* loan = MainMenu1->addMenu(QStringLiteral("&Loan"));
  QMenu* annuity = MainMenu1->addMenu(QStringLiteral("&Annuity"));
  for (int mode = 1; mode <= kFinanceModeCount; ++mode) {
    // Modes 1 to 4 go to Investment, 5 to 7 to Loan and 8 to 13 to Annuity. A mode added in
    // between shifts these limits as well as the tables indexed by mode.
    QMenu* menu = mode <= 4 ? investment : mode <= 7 ? loan : annuity;
    ModeItems[mode - 1] = menu->addAction(QString::fromUtf8(kItems[mode - 1]));
    // The mode is captured by value, so each action keeps its own number after the loop has ended.
    connect(ModeItems[mode - 1], &QAction::triggered, this, [this, mode] { EnterMode(mode); });
  }
  // Added after the loop, the schedule's item comes below the three loan calculations; it has its
  // own handler because its mode, 14, lies outside the loop.
  loan->addSeparator();
  Mortgage1 = loan->addAction(QStringLiteral("&Mortgage Schedule"));
  QMenu* help = MainMenu1->addMenu(QStringLiteral("&Help"));
  Contents1 = help->addAction(QStringLiteral("&Contents"));

  connect(Print1, &QAction::triggered, this, [this] { Print1Click(); });
  connect(PrintSetup1, &QAction::triggered, this, [this] { PrintSetup1Click(); });
  connect(Exit1, &QAction::triggered, this, [this] { Exit1Click(); });
  connect(Mortgage1, &QAction::triggered, this, [this] { Mortgage1Click(); });
  connect(Contents1, &QAction::triggered, this, [this] { Contents1Click(); });
  connect(CalcBtn, &QToolButton::clicked, this, [this] { CalcBtnClick(); });
  connect(RptBtn, &QToolButton::clicked, this, [this] { RptBtnClick(); });
  connect(CancelBtn, &QToolButton::clicked, this, [this] { CancelBtnClick(); });
  connect(HelpBtn1, &QToolButton::clicked, this, [this] { HelpBtn1Click(); });
  connect(ExitBtn, &QToolButton::clicked, this, [this] { ExitBtnClick(); });
  connect(ClearBtn2, &QPushButton::clicked, this, [this] { ClearBtn2Click(); });
  connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
  // From here on the form's eventFilter gets the events of these three controls before they do.
  // The fourth mortgage entry depends on it for its Enter key.
  Inputs[3]->installEventFilter(this);
  MortgageEdits[3]->installEventFilter(this);
  CancelBtn->installEventFilter(this);
}

}  // namespace tools
