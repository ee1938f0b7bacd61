#pragma once
// The Conversion tab, the currency converter and the loan calculator.
class TForm1;

class ToolsPart {
 protected:
  ToolsPart() = default;
  void BuildToolsPart() {}
  TForm1& Form();
};
