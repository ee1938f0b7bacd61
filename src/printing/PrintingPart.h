#pragma once
// The printable calendars of the Catalog tab and the print preview.
#include <functional>
#include <memory>
#include <span>

#include "calendar/MonthGrid.h"
#include "printing/PageModel.h"

class QComboBox;
class TForm1;

namespace printing {
class PrinterBackend;
class TPreviewPrinter;
}  // namespace printing

class PrintingPart {
 public:
  // The catalog's first month (January to December), number of months ("1" to "12") and
  // list colour (the colour table).
  QComboBox* ComboBox2 = nullptr;
  QComboBox* ComboBox5 = nullptr;
  QComboBox* ComboBox4 = nullptr;
  // The Shift key was held at Generate: lists print in navy.
  bool GenerateShift = false;

  // ---- The printer and the page model of the printed calendars ----

  // The document every printed calendar draws into, on the system's printers.
  std::unique_ptr<printing::PrinterBackend> SystemPrinter;
  std::unique_ptr<printing::TPreviewPrinter> PreviewPrinter1;
  // What the last printed page read and how it ends.
  struct TPrintState {
    double PrintXOffset = printing::kDefaultMarginCm;  // the margins as last read, in centimetres
    double PrintYOffset = printing::kDefaultMarginCm;
    bool DirectPrint = false;  // print at once instead of previewing
  };
  TPrintState PrintState;

  // The font resolution of the printed calendars (the stored "DPI:", 300 unless 360).
  int PrintDPI() const;
  // The month grid of the printed calendars in the week start of the settings.
  void GenerateCalendar(int unused, int month, int year, calendar::TMonthGrid& grid, calendar::TWeekNumbers& weeks);
  // The page opening with the Catalog tab's title font and margins; keeps the margins read.
  printing::PageFrame OpenCatalogPage(const printing::CatalogTitleChoice& choice, int titleSize, int fontResolution);
  // A generator's drawing followed by the page closing (preview, or print when DirectPrint
  // is set and the generator may print); a failed drawing shows a message and what it drew.
  void RunPrintedPage(const std::function<void()>& draw, bool alwaysPreview = false);
  // The preview window is up: the main window stops staying on top, so the preview can come
  // to the front.
  void PreviewShown();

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
  PrintingPart();
  ~PrintingPart();
  void BuildPrintingPart();
  TForm1& Form();
  const TForm1& Form() const;
};
