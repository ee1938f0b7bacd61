#include "printing/PrintingPart.h"

#include <QComboBox>

#include "core/DelphiFormat.h"
#include "printing/PreviewPrinter.h"
#include "printing/PrinterBackend.h"
#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

TForm1& PrintingPart::Form() { return static_cast<TForm1&>(*this); }
const TForm1& PrintingPart::Form() const { return static_cast<const TForm1&>(*this); }

PrintingPart::PrintingPart() = default;
PrintingPart::~PrintingPart() = default;

namespace {

using P = PrintingPart;
// Report 12 has no selector of its own.
constexpr P::CatalogSelector kSelectors[] = {
    {1, "SpeedButton28", &P::SpeedButton28Click},  {2, "SpeedButton34", &P::SpeedButton34Click},
    {3, "SpeedButton52", &P::SpeedButton52Click},  {4, "SpeedButton35", &P::SpeedButton35Click},
    {5, "SpeedButton36", &P::SpeedButton36Click},  {6, "SpeedButton21", &P::SpeedButton21Click},
    {7, "SpeedButton61", &P::SpeedButton61Click},  {8, "SpeedButton43", &P::SpeedButton43Click},
    {9, "SpeedButton62", &P::SpeedButton62Click},  {10, "SpeedButton4", &P::SpeedButton4Click},
    {11, "SpeedButton63", &P::SpeedButton63Click}, {13, "SpeedButton66", &P::SpeedButton66Click},
    {14, "SpeedButton3", &P::SpeedButton3Click},   {15, "SpeedButton12", &P::SpeedButton12Click},
    {16, "SpeedButton10", &P::SpeedButton10Click}, {17, "SpeedButton11", &P::SpeedButton11Click},
    {18, "SpeedButton64", &P::SpeedButton64Click}, {19, "SpeedButton20", &P::SpeedButton20Click},
    {20, "SpeedButton55", &P::SpeedButton55Click}, {21, "SpeedButton19", &P::SpeedButton19Click},
    {22, "SpeedButton22", &P::SpeedButton22Click}, {23, "SpeedButton24", &P::SpeedButton24Click},
};

}  // namespace

std::span<const PrintingPart::CatalogSelector> PrintingPart::CatalogSelectors() { return kSelectors; }

const PrintingPart::CatalogSelector* PrintingPart::CatalogSelectorOf(int favouriteReport) {
  for (const CatalogSelector& selector : kSelectors)
    if (selector.report == favouriteReport) return &selector;
  return nullptr;
}

void PrintingPart::BuildPrintingPart() {
  TForm1& form = Form();
  auto combo = [&](const char* name, int left) {
    return shell::NewControl<QComboBox>(form.CatalogTabSheet, name, QRect(left, 8, 120, 24));
  };
  ComboBox2 = combo("ComboBox2", 8);
  for (int month = 1; month <= 12; ++month) ComboBox2->addItem(core::LocaleMonthName(month, true));
  ComboBox5 = combo("ComboBox5", 136);
  for (int count = 1; count <= 12; ++count) ComboBox5->addItem(QString::number(count));
  ComboBox4 = combo("ComboBox4", 264);

  SystemPrinter = std::make_unique<printing::QtPrinterBackend>();
  PreviewPrinter1 = std::make_unique<printing::TPreviewPrinter>(*SystemPrinter);
  printing::PreviewEnvironment& environment = PreviewPrinter1->Environment;
  environment.dialogs = &form.Services().dialogs;
  environment.registry = &form.Services().registry;
  environment.previewShown = [this] { PreviewShown(); };
  PreviewPrinter1->Loaded();
}

int PrintingPart::PrintDPI() const { return printing::EffectivePrintDpi(Form().Settings.Lx2003.PrintDPI); }

void PrintingPart::GenerateCalendar(int, int month, int year, calendar::TMonthGrid& grid, calendar::TWeekNumbers& weeks) {
  printing::GenerateCalendar(Form().Calendar, month, year, Form().Settings.Lx600.SundayFirst, grid, weeks);
}

printing::PageFrame PrintingPart::OpenCatalogPage(const printing::CatalogTitleChoice& choice, int titleSize,
                                                  int fontResolution) {
  const printing::PageFrame frame = printing::OpenPage(*PreviewPrinter1, choice, titleSize, fontResolution);
  PrintState.PrintXOffset = frame.xOffsetCm;
  PrintState.PrintYOffset = frame.yOffsetCm;
  return frame;
}

void PrintingPart::RunPrintedPage(const std::function<void()>& draw, bool alwaysPreview) {
  printing::RunGenerator(*PreviewPrinter1, {PrintState.DirectPrint, alwaysPreview, &Form().Services().dialogs}, draw);
}

void PrintingPart::PreviewShown() { Form().AlwaysOnTopOff(); }
