#pragma once
// The printable calendars of the Catalog tab and the print preview.
class TForm1;

class PrintingPart {
 protected:
  PrintingPart() = default;
  void BuildPrintingPart() {}
  TForm1& Form();
};
