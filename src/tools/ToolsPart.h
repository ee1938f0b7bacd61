#pragma once
// The Conversion tab, the currency converter and the loan calculator.
class TForm1;

class ToolsPart {
 public:
  // Significant digits of the conversion results.
  int ConversionPrecision = 0;
  // Windows made on first use: the finance calculator and the conversion window.
  bool FinanceFormFirstUse = false;
  bool ConversionFormFirstUse = false;

 protected:
  ToolsPart() = default;
  void BuildToolsPart() {}
  TForm1& Form();
};
