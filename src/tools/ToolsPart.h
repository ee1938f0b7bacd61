#pragma once
// The Conversion tab, the currency converter and the loan calculator.
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

#include "tools/ConversionRegistry.h"
#include "tools/ConversionTables.h"
#include "tools/Currencies.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class TForm1;

namespace widgets {
class TUpDown;
}

namespace printing {
class TPreviewPrinter;
}

namespace tools {
class TConvertForm1;
class TFc_Form1;
}

class ToolsPart {
 public:
  // ---- The Conversion tab (ConversionPage.cpp builds it as it first comes up; the handlers
  // are in ToolsPart.cpp) ----

  // Makes the tab's controls, with the results of the inputs it starts with, unless they
  // are made already. Until then Converters, PrecisionEdit and UpDown11 are empty.
  void EnsureConversionPage();

  // Decimals of every conversion result, from the precision edit.
  int ConversionPrecision = 8;

  // The controls of one converter, its units in the order of its result edits.
  struct TConverterControls {
    QLineEdit* Input = nullptr;
    widgets::TUpDown* Spinner = nullptr;
    std::vector<QRadioButton*> Radios;
    std::vector<QLineEdit*> Results;
    std::vector<QLabel*> Labels;
  };
  // In the order of tools::ConverterTables(): temperature, volume, distance, weight,
  // velocity, area.
  std::array<TConverterControls, tools::kConverterCount> Converters;
  QLineEdit* PrecisionEdit = nullptr;
  widgets::TUpDown* UpDown11 = nullptr;

  // One converter run: the input in every unit of the converter, at ConversionPrecision.
  void RunConverter(tools::TConverter kind);
  void TemperatureEditChange() { RunConverter(tools::TConverter::Temperature); }
  void VolumeEditChange() { RunConverter(tools::TConverter::Volume); }
  void DistanceEditChange() { RunConverter(tools::TConverter::Distance); }
  void WeightEditChange() { RunConverter(tools::TConverter::Weight); }
  void VelocityEditChange() { RunConverter(tools::TConverter::Velocity); }
  void AreaEditChange() { RunConverter(tools::TConverter::Area); }
  // The unit radios: each runs its converter.
  void CentigradeRadioButtonClick() { TemperatureEditChange(); }
  void FahrenheitRadioButtonClick() { TemperatureEditChange(); }
  void KelvinRadioButtonClick() { TemperatureEditChange(); }
  void PintsRadioButtonClick() { VolumeEditChange(); }
  void GallonsRadioButtonClick() { VolumeEditChange(); }
  void LitresRadioButtonClick() { VolumeEditChange(); }
  void MilesRadioButtonClick() { DistanceEditChange(); }
  void KilometresRadioButtonClick() { DistanceEditChange(); }
  void InchesRadioButtonClick() { DistanceEditChange(); }
  void FeetRadioButtonClick() { DistanceEditChange(); }
  void YardsRadioButtonClick() { DistanceEditChange(); }
  void MillimetresRadioButtonClick() { DistanceEditChange(); }
  void CentimetresRadioButtonClick() { DistanceEditChange(); }
  void MetresRadioButtonClick() { DistanceEditChange(); }
  void OuncesRadioButtonClick() { WeightEditChange(); }
  void GramsRadioButtonClick() { WeightEditChange(); }
  void PoundsRadioButtonClick() { WeightEditChange(); }
  void KilogramsRadioButtonClick() { WeightEditChange(); }
  void TonsradioButtonClick() { WeightEditChange(); }
  void TonnesRadioButtonClick() { WeightEditChange(); }  // no radio of its own
  void StonesRadioButtonClick() { WeightEditChange(); }
  void MphRadioButtonClick() { VelocityEditChange(); }
  void KmhRadioButtonClick() { VelocityEditChange(); }
  void FpsRadioButtonClick() { VelocityEditChange(); }
  void MpsRadioButtonClick() { VelocityEditChange(); }
  void KnotsRadioButtonClick() { VelocityEditChange(); }
  void SqMilesRadioButtonClick() { AreaEditChange(); }
  void SqKmRadioButtonClick() { AreaEditChange(); }
  void SqFtRadioButtonClick() { AreaEditChange(); }
  void SqMetresRadioButtonClick() { AreaEditChange(); }
  void SqInchesRadioButtonClick() { AreaEditChange(); }
  void SqCmRadioButtonClick() { AreaEditChange(); }  // no radio of its own
  void SqYdsRadioButtonClick() { AreaEditChange(); }
  void AcresRadioButtonClick() { AreaEditChange(); }
  void HectaresradioButtonClick() { AreaEditChange(); }
  // A press on a converter's spinner: the right button sets its input to "0" and the
  // spinner to 0 (the changed text runs the converter); other buttons reset nothing.
  void ConverterSpinnerMouseDown(tools::TConverter kind, Qt::MouseButton button);
  void UpDown1MouseDown(Qt::MouseButton button) { ConverterSpinnerMouseDown(tools::TConverter::Temperature, button); }
  void UpDown3MouseDown(Qt::MouseButton button) { ConverterSpinnerMouseDown(tools::TConverter::Volume, button); }
  void UpDown2MouseDown(Qt::MouseButton button) { ConverterSpinnerMouseDown(tools::TConverter::Distance, button); }
  void UpDown6MouseDown(Qt::MouseButton button) { ConverterSpinnerMouseDown(tools::TConverter::Weight, button); }
  void UpDown9MouseDown(Qt::MouseButton button) { ConverterSpinnerMouseDown(tools::TConverter::Velocity, button); }
  void UpDown8MouseDown(Qt::MouseButton button) { ConverterSpinnerMouseDown(tools::TConverter::Area, button); }
  // Any press on the precision spinner runs all six converters, temperature to area.
  void UpDown11MouseDown(Qt::MouseButton button);
  // The precision edit's text becomes ConversionPrecision; nothing is recomputed.
  void PrecisionEditChange();
  // The tab's layout when it is shown.
  void ConversionTabSheetShow();

  // ---- Currency conversion (ToolsCommands.cpp) ----

  // The conversion registry: the six standard families and the currency family, registered
  // when the window is made and unregistered when it goes.
  tools::TConversionRegistry Conversions;
  tools::TCurrencyState Currency;
  // The conversion window, made on first use and kept.
  tools::TConvertForm1* ConvertForm1 = nullptr;

  // Open the conversion window: made on first use; the rates of "ruve2007.ini" [Currencies]
  // read again (a missing file ends the program as a missing required file); shown.
  void BitBtn4Click();
  void ToolButton31Click() { BitBtn4Click(); }
  // The web links "Convert" and "Body" of "ruve2007.ini" [Web] (as start-up read them).
  void BitBtn3Click();
  void BitBtn6Click();
  // Prints the main window's picture on the printer, without a dialog: at its size on the
  // screen, or smaller to fit the page. Without a printer, or when printing fails, a message.
  void ToolButton30Click();
  std::unique_ptr<printing::TPreviewPrinter> WindowPrinter;  // the window's printed page
  // Starts the desktop's calculator: the first of CalculatorPrograms() found on PATH; a
  // message when there is none or it does not start.
  void ToolButton32Click();
  static const QStringList& CalculatorPrograms();

  // ---- The finance calculator (ToolsCommands.cpp) ----

  // The calculator, made on first use and kept.
  tools::TFc_Form1* Fc_Form1 = nullptr;
  // Shows the calculator (made on first use) in the loan payment calculation.
  void BitBtn2Click();

  // Windows made on first use: the finance calculator and the conversion window.
  bool FinanceFormFirstUse = false;
  bool ConversionFormFirstUse = false;

 protected:
  ToolsPart();
  ~ToolsPart();
  void BuildToolsPart();
  void BuildConversionPage();
  TForm1& Form();
};
