// The conversion window's controls: the family tabs across the top, the types on the left
// with the value under them, the results on the right, and the chosen result with its copy
// buttons at the bottom.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include "tools/ConvertForm.h"
#include "widgets/NamedControl.h"
#include "widgets/UpDown.h"

namespace tools {

using widgets::NewControl;

// Every control is a child of the form at a fixed position. The signals are connected last, so
// filling in the starting text and position here runs no handler.
void TConvertForm1::BuildControls() {
  setObjectName(QStringLiteral("ConvertForm1"));
  setWindowTitle(QStringLiteral("Convert It"));
  // No layout moves the controls, so their rectangles hold only for this size. The tab bar, for
  // example, ends at 8 + 624 = 632 and leaves the same margin of 8 on the right as on the left.
  setFixedSize(640, 384);

  ConvFamilies = NewControl<QTabBar>(this, "ConvFamilies", QRect(8, 8, 624, 28));
  ConvFamilies->setExpanding(false);
  ConvFamilies->setUsesScrollButtons(true);

  NewControl<QLabel>(this, "TypesCaption", QRect(8, 44, 200, 18), QStringLiteral("Convert from:"));
  ConvTypes = NewControl<QListWidget>(this, "ConvTypes", QRect(8, 64, 200, 222));
  NewControl<QLabel>(this, "ValueCaption", QRect(8, 294, 60, 22), QStringLiteral("Value:"));
  ConvValue = NewControl<QLineEdit>(this, "ConvValue", QRect(68, 294, 123, 22));
  ConvValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ConvValue->setText(QStringLiteral("1"));
  // Sits flush against the value box (68 + 123 = 191) and ends where the types list ends (191 + 17
  // = 208 = 8 + 200), so a change to one width means changing the others.
  ConvValueIncDec = NewControl<widgets::TUpDown>(this, "ConvValueIncDec", QRect(191, 294, 17, 22));
  ConvValueIncDec->SetRange(0, 1000000);
  // Matches the "1" already put in the value box.
  ConvValueIncDec->SetPosition(1);
  ConvValueIncDec->SetAssociate(ConvValue);

  NewControl<QLabel>(this, "ResultsCaption", QRect(216, 44, 416, 18), QStringLiteral("Results (click one to take it):"));
  ConvResults = NewControl<QListWidget>(this, "ConvResults", QRect(216, 64, 416, 252));

  NewControl<QLabel>(this, "LineCaption", QRect(8, 326, 60, 22), QStringLiteral("Result:"));
  MaskEdit1 = NewControl<QLineEdit>(this, "MaskEdit1", QRect(68, 326, 452, 22));
  // The user cannot type here, but setText from code still works. The number box below stays
  // editable.
  MaskEdit1->setReadOnly(true);
  BitBtn2 = NewControl<QPushButton>(this, "BitBtn2", QRect(528, 325, 104, 24));
  BitBtn2->setText(QStringLiteral("Copy Line"));
  NewControl<QLabel>(this, "NumberCaption", QRect(8, 354, 60, 22), QStringLiteral("Number:"));
  RxCalcEdit1 = NewControl<QLineEdit>(this, "RxCalcEdit1", QRect(68, 354, 140, 22));
  RxCalcEdit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  BitBtn1 = NewControl<QPushButton>(this, "BitBtn1", QRect(216, 353, 104, 24));
  BitBtn1->setText(QStringLiteral("Copy Number"));
  Label1 = NewControl<QLabel>(this, "Label1", QRect(332, 354, 300, 22), QString());
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  connect(ConvFamilies, &QTabBar::currentChanged, this, [this] { ConvFamiliesChange(); });
  // The row is dropped, so the handler has to read the current row from the list itself.
  connect(ConvTypes, &QListWidget::currentRowChanged, this, [this] { ConvTypesClick(); });
  connect(ConvValue, &QLineEdit::textChanged, this, [this] { ConvValueChange(); });
  connect(ConvValueIncDec, &widgets::TUpDown::MouseDown, this,
          [this](Qt::MouseButton button) { ConvValueIncDecMouseDown(button); });
  // Also fires with row -1 when the list loses its current row, for example when it is cleared.
  connect(ConvResults, &QListWidget::currentRowChanged, this, [this](int row) { ConvResultsClick(row); });
  // Covers a click on the row that is already current, for which currentRowChanged stays silent. A
  // click on another row reaches ConvResultsClick through both signals, with the same row.
  connect(ConvResults, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ConvResultsClick(ConvResults->row(item)); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

}  // namespace tools
