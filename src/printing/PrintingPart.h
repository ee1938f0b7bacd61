#pragma once
// The printable calendars of the Catalog tab and the print preview.
#include <span>

class QComboBox;
class TForm1;

class PrintingPart {
 public:
  // The catalog's first month (January to December), number of months ("1" to "12") and
  // list colour (the colour table).
  QComboBox* ComboBox2 = nullptr;
  QComboBox* ComboBox5 = nullptr;
  QComboBox* ComboBox4 = nullptr;
  // The Shift key was held at Generate: lists print in navy.
  bool GenerateShift = false;

  // The catalog type selectors, one per printed report. Each will select its type, show its
  // sample and restore its print settings; the catalog page brings them.
  void SpeedButton28Click() {}
  void SpeedButton34Click() {}
  void SpeedButton52Click() {}
  void SpeedButton35Click() {}
  void SpeedButton36Click() {}
  void SpeedButton21Click() {}
  void SpeedButton61Click() {}
  void SpeedButton43Click() {}
  void SpeedButton62Click() {}
  void SpeedButton4Click() {}
  void SpeedButton63Click() {}
  void SpeedButton66Click() {}
  void SpeedButton3Click() {}
  void SpeedButton12Click() {}
  void SpeedButton10Click() {}
  void SpeedButton11Click() {}
  void SpeedButton64Click() {}
  void SpeedButton20Click() {}
  void SpeedButton55Click() {}
  void SpeedButton19Click() {}
  void SpeedButton22Click() {}
  void SpeedButton24Click() {}
  // Applies the catalog font picker's font to the sample.
  void dxfFontBoxChange() {}

  // The selector of each report number (the number a selector stores as the favourite).
  struct CatalogSelector {
    int report;
    const char* button;
    void (PrintingPart::*click)();
  };
  static std::span<const CatalogSelector> CatalogSelectors();
  // The selector of a favourite report; null for 0, 12 and numbers outside 1 to 23.
  static const CatalogSelector* CatalogSelectorOf(int favouriteReport);

 protected:
  PrintingPart() = default;
  void BuildPrintingPart();
  TForm1& Form();
};
