// The Conversion tab's handlers and the part's making and ending.
#include "tools/ToolsPart.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "printing/PreviewPrinter.h"
#include "shell/TForm1.h"
#include "tools/ConvertForm.h"
#include "tools/FinanceForm.h"
#include "widgets/FittedText.h"
#include "widgets/TabSheets.h"
#include "widgets/UpDown.h"

namespace {

// A result edit holds a text whole.
bool FitsWhole(const QLineEdit& edit, const QString& text) {
  return edit.fontMetrics().horizontalAdvance(text) <= widgets::FieldTextRoom(edit);
}

}  // namespace

// Holds only for a part that is a base of a TForm1, since the cast is not checked at run time.
TForm1& ToolsPart::Form() { return static_cast<TForm1&>(*this); }

ToolsPart::ToolsPart() = default;

void ToolsPart::BuildToolsPart() {
  tools::RegisterStandardFamilies(Conversions);
  tools::RegisterCurrencies(Conversions, Currency);
  // The tab's controls wait for it to come up: a page seldom opened, and not the least of
  // the window's making.
  TForm1& form = Form();
  // The form is the connection's context object, so the connection ends with the form and the
  // handler cannot run after it.
  QObject::connect(form.PageControl1, &widgets::TPageControl::currentChanged, &form, [this, &form](int index) {
    if (index == ShellPart::kConversionPage) form.RunGuarded([this] { ConversionTabSheetShow(); });
  });
}

void ToolsPart::EnsureConversionPage() {
  // PrecisionEdit doubles as the mark that the page is made, so later calls return here.
  if (PrecisionEdit) return;
  BuildConversionPage();
}

ToolsPart::~ToolsPart() {
  // The window reads the registry: it goes before the registry does.
  delete ConvertForm1;
  ConvertForm1 = nullptr;
  delete Fc_Form1;
  Fc_Form1 = nullptr;
  // Conversions and Currency are members, so they still exist here and are destroyed only after
  // this body.
  tools::UnregisterCurrencies(Conversions, Currency);
}

// Needs the converter's controls to be made: Input is null until then, and Radios, Results and
// Labels are indexed by the table's units, so they need at least UnitCount() entries each.
void ToolsPart::RunConverter(tools::TConverter kind) {
  const tools::TConverterTable& table = tools::ConverterTableOf(kind);
  const TConverterControls& controls = Converters[static_cast<int>(kind)];
  const double input = tools::ReadConversionInput(controls.Input->text());
  // Stays -1 when no radio is checked, and SourceUnitOf then settles the source unit; otherwise
  // the first checked radio wins.
  int selected = -1;
  for (int unit = 0; unit < table.UnitCount() && selected < 0; ++unit)
    if (controls.Radios[unit]->isChecked()) selected = unit;
  const tools::TConversionResults results =
      tools::ConvertToAllUnits(table, tools::SourceUnitOf(table, selected), input);
  for (int unit = 0; unit < table.UnitCount(); ++unit) {
    QLineEdit* result = controls.Results[unit];
    // The fitting is measured against this unit's own edit, so the same value may be written
    // differently in edits of different widths.
    result->setText(tools::FittedConversionResultText(results[unit], ConversionPrecision,
                                                      [result](const QString& text) { return FitsWhole(*result, text); }));
    controls.Labels[unit]->setText(QString::fromUtf16(table.Units[unit].Label));
  }
}

void ToolsPart::ConverterSpinnerMouseDown(tools::TConverter kind, Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  const TConverterControls& controls = Converters[static_cast<int>(kind)];
  controls.Input->setText(QStringLiteral("0"));
  controls.Spinner->SetPosition(0);
}

void ToolsPart::UpDown11MouseDown(Qt::MouseButton) {
  // A change of precision leaves the shown results as they were; this run writes them again with
  // the ConversionPrecision held at the press.
  for (const tools::TConverterTable& table : tools::ConverterTables()) RunConverter(table.Kind);
}

void ToolsPart::PrecisionEditChange() { ConversionPrecision = tools::ReadConversionPrecision(PrecisionEdit->text()); }

void ToolsPart::ConversionTabSheetShow() { Form().ShowFullSizePage(Form().ConversionTabSheet); }
