// The controls of the Catalog tab: the type buttons in two columns on the left, the chosen
// type's sample picture with the picture set and the resolution on the right, and under them
// the type's print settings, the lists the generators read, the report year, Save and Generate.
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "core/DelphiFormat.h"
#include "printing/PrintingPart.h"
#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

namespace {

using shell::NewControl;

QLabel* Caption(QWidget* sheet, const QString& text, const QRect& geometry) {
  auto* label = NewControl<QLabel>(sheet, "", geometry);
  label->setText(text);
  return label;
}

}  // namespace

// Creates the controls and keeps their pointers in members, so it has to run before any code that
// reads those members. Apart from the year box, the signals connected here come from user actions
// only: setting a button or list from code runs no handler.
void PrintingPart::BuildCatalogPage() {
  TForm1& form = Form();
  QWidget* sheet = form.CatalogTabSheet;
  // Every handler runs guarded: whatever escapes one ends the program through its error exit.
  auto on = [&form](auto body) { return [&form, body] { form.RunGuarded(body); }; };

  // Counts the buttons placed, not the lines of one column; the column and the line are both
  // derived from it.
  int row = 0;
  for (const CatalogSelector& selector : CatalogSelectors()) {
    // The result is used without a null test, so each selector must name an id that is in the type
    // table; 12 is not.
    const printing::CatalogType* type = printing::CatalogTypeOf(selector.report);
    const QRect place(6 + 148 * (row / 11), 6 + 23 * (row % 11), 144, 21);
    auto* button = NewControl<QToolButton>(sheet, selector.button, place);
    // The captions write "&&" because Qt takes a single "&" as the mark of a shortcut key.
    button->setText(QString::fromLatin1(type->caption));
    button->setToolTip(QString::fromLatin1(type->hint));
    // A click toggles the button before its handler runs, so clicking a button that is down
    // reaches the handler with it up.
    button->setCheckable(true);
    // Indexed by type id, not by row, so entries 0 and 12 get no button here.
    CatalogButtons[static_cast<size_t>(selector.report)] = button;
    // The member pointer is copied into the lambda, which therefore does not depend on the loop's
    // selector. The form is the connection's context, so this object must live as long as clicks
    // can arrive.
    QObject::connect(button, &QToolButton::clicked, &form, on([this, click = selector.click] { (this->*click)(); }));
    ++row;
  }

  PreviewImg = NewControl<QLabel>(sheet, "PreviewImg", QRect(306, 6, 120, 150));
  // The sample is stretched to the label's full size, whatever its proportions.
  PreviewImg->setScaledContents(true);
  PreviewImg->setFrameShape(QFrame::Box);
  CatalogImg = NewControl<QLabel>(sheet, "CatalogImg", QRect(434, 6, 98, 74));
  CatalogImg->setScaledContents(true);
  dxfLabel14 = NewControl<QLabel>(sheet, "dxfLabel14", QRect(434, 82, 98, 18));
  dxfLabel14->setAlignment(Qt::AlignCenter);
  ComboBox6 = NewControl<QComboBox>(sheet, "ComboBox6", QRect(434, 102, 98, 22));
  ComboBox6->addItems(printing::PictureSetNames());
  ComboBox6->setToolTip(QStringLiteral("The pictures of the picture calendars"));
  QObject::connect(ComboBox6, &QComboBox::activated, &form, on([this] { ComboBox6Change(); }));
  DPIBut1 = NewControl<QRadioButton>(sheet, "DPIBut1", QRect(438, 132, 94, 20));
  DPIBut1->setText(QStringLiteral("300 dpi"));
  // Radio buttons with the same parent exclude each other, so checking this one makes 300 dpi the
  // starting choice. DPIBut1Click does not run for it.
  DPIBut1->setChecked(true);
  QObject::connect(DPIBut1, &QRadioButton::clicked, &form, on([this] { DPIBut1Click(); }));
  DPIBut2 = NewControl<QRadioButton>(sheet, "DPIBut2", QRect(438, 154, 94, 20));
  DPIBut2->setText(QStringLiteral("360 dpi"));
  QObject::connect(DPIBut2, &QRadioButton::clicked, &form, on([this] { DPIBut2Click(); }));

  Caption(sheet, QStringLiteral("Report year:"), QRect(306, 186, 80, 22));
  UpDown12 = NewControl<QSpinBox>(sheet, "UpDown12", QRect(388, 186, 70, 22));
  // The range comes before the connection on purpose: it lifts the box's initial 0 to 1753, which
  // would otherwise already call UpDown12Click. Once connected, a year set from code calls the
  // handler too.
  UpDown12->setRange(1753, 2150);
  // This is the spin box's own inner editor, which the spin box owns; it is not a separate
  // control.
  ReportYearEdit = UpDown12->findChild<QLineEdit*>();
  ReportYearEdit->setObjectName(QStringLiteral("ReportYearEdit"));
  QObject::connect(UpDown12, &QSpinBox::valueChanged, &form, on([this] { UpDown12Click(); }));
  BitBtn1 = NewControl<QPushButton>(sheet, "BitBtn1", QRect(306, 226, 108, 28));
  BitBtn1->setText(QStringLiteral("Save Settings"));
  BitBtn1->setToolTip(QStringLiteral("Keep these margins and this font for the chosen calendar"));
  QObject::connect(BitBtn1, &QPushButton::clicked, &form, on([this] { BitBtn1Click(); }));
  SpeedButton37 = NewControl<QPushButton>(sheet, "SpeedButton37", QRect(424, 226, 108, 28));
  SpeedButton37->setText(QStringLiteral("Generate"));
  SpeedButton37->setToolTip(QStringLiteral("Show the chosen calendar in the print preview"));
  QObject::connect(SpeedButton37, &QPushButton::clicked, &form, on([this] { SpeedButton37Click(); }));

  Caption(sheet, QStringLiteral("Left margin (cm):"), QRect(6, 268, 108, 22));
  // No validator is set on the margin fields, so they accept any text; MarginProblem holds the
  // rule for it.
  XOffset = NewControl<QLineEdit>(sheet, "XOffset", QRect(116, 268, 46, 22));
  Caption(sheet, QStringLiteral("Top margin (cm):"), QRect(172, 268, 104, 22));
  YOffset = NewControl<QLineEdit>(sheet, "YOffset", QRect(278, 268, 46, 22));
  ToolButton17 = NewControl<QToolButton>(sheet, "ToolButton17", QRect(336, 268, 58, 22));
  ToolButton17->setText(QStringLiteral("Italic"));
  ToolButton17->setCheckable(true);
  ToolButton17->setToolTip(QStringLiteral("An italic title"));
  QObject::connect(ToolButton17, &QToolButton::clicked, &form, on([this] { ToolButton17Click(); }));
  ToolButton18 = NewControl<QToolButton>(sheet, "ToolButton18", QRect(398, 268, 64, 22));
  ToolButton18->setText(QStringLiteral("Centred"));
  ToolButton18->setCheckable(true);
  ToolButton18->setToolTip(QStringLiteral("A centred title"));
  QObject::connect(ToolButton18, &QToolButton::clicked, &form, on([this] { ToolButton18Click(); }));

  Caption(sheet, QStringLiteral("Title font:"), QRect(6, 296, 100, 22));
  ComboBox7 = NewControl<QComboBox>(sheet, "ComboBox7", QRect(108, 296, 150, 22));
  ComboBox7->addItems(QFontDatabase::families());
  QObject::connect(ComboBox7, &QComboBox::activated, &form, on([this] { ComboBox7Change(); }));
  dxfFontBox2 = NewControl<QComboBox>(sheet, "dxfFontBox2", QRect(262, 296, 150, 22));
  dxfFontBox2->setEditable(true);
  // A typed name is not added to the list, which keeps to the installed families.
  dxfFontBox2->setInsertPolicy(QComboBox::NoInsert);
  dxfFontBox2->addItems(QFontDatabase::families());
  QObject::connect(dxfFontBox2, &QComboBox::textActivated, &form, on([this] { dxfFontBoxChange(); }));
  FontCombo = NewControl<QComboBox>(sheet, "FontCombo", QRect(416, 296, 54, 22));
  // The slots keep a size as a position in this list, so its items must come from FontSizeItems
  // unaltered.
  FontCombo->addItems(printing::FontSizeItems());
  Label260 = NewControl<QLabel>(sheet, "Label260", QRect(108, 322, 270, 26));

  Caption(sheet, QStringLiteral("First month:"), QRect(6, 356, 100, 22));
  ComboBox2 = NewControl<QComboBox>(sheet, "ComboBox2", QRect(108, 356, 110, 22));
  // January is at position 0, so a position is the month less one, as SelectCatalogType counts it.
  for (int month = 1; month <= 12; ++month) ComboBox2->addItem(core::LocaleMonthName(month, true));
  Caption(sheet, QStringLiteral("Months:"), QRect(228, 356, 50, 22));
  ComboBox5 = NewControl<QComboBox>(sheet, "ComboBox5", QRect(280, 356, 50, 22));
  ComboBox5->addItems(printing::CountListItems(printing::CountItems::UpToTwelve));
  Caption(sheet, QStringLiteral("List colour:"), QRect(342, 356, 70, 22));
  ComboBox4 = NewControl<QComboBox>(sheet, "ComboBox4", QRect(414, 356, 118, 22));
  ComboBox12 = NewControl<QComboBox>(sheet, "ComboBox12", QRect(6, 384, 100, 22));
  ComboBox12->hide();
}
