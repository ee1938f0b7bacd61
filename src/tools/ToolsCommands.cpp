// The main window's commands of the conversions: the finance calculator, the conversion
// window, its two web links, printing the window's picture and the desktop's calculator.
#include <QFrame>
#include <QLineEdit>
#include <algorithm>
#include <array>

#include "core/ProgramPaths.h"
#include "platform/PlatformServices.h"
#include "printing/PreviewPrinter.h"
#include "settings/SettingsStore.h"
#include "shell/TForm1.h"
#include "tools/ConvertForm.h"
#include "tools/FinanceForm.h"
#include "tools/ToolsPart.h"
#include "tools/WindowPrint.h"

void ToolsPart::BitBtn4Click() {
  TForm1& form = Form();
  if (!ConvertForm1) {
    ConvertForm1 = new tools::TConvertForm1(Conversions, Currency, &form);
    ConversionFormFirstUse = false;
  }
  form.FileError(core::JoinPath(form.ProgramFolder, settings::kNewsFile));
  std::array<double, tools::kDownloadedRateCount> rates{};
  std::copy_n(Currency.CurrencyRates.begin(), rates.size(), rates.begin());
  settings::ReadCurrencyRates(form.ProgramFolder, rates, Currency.RatesDate);
  std::copy(rates.begin(), rates.end(), Currency.CurrencyRates.begin());
  if (ConvertForm1->isVisible())
    ConvertForm1->FormShow();  // shown again: rebuilt with the rates just read
  else
    ConvertForm1->show();
  ConvertForm1->raise();
}

void ToolsPart::BitBtn2Click() {
  TForm1& form = Form();
  if (!Fc_Form1) {
    tools::TFinanceEnvironment environment;
    environment.dialogs = &form.Services().dialogs;
    environment.help = form.Services().help;
    environment.helpFile = &form.HelpFile;
    environment.programFolder = &form.ProgramFolder;
    environment.printer = [&form]() -> printing::PrinterBackend& { return form.PreviewPrinter1->Backend(); };
    Fc_Form1 = new tools::TFc_Form1(std::move(environment), &form);
    FinanceFormFirstUse = false;
  }
  Fc_Form1->Panel6->hide();
  Fc_Form1->MortgageEdits[3]->hide();
  Fc_Form1->show();
  Fc_Form1->raise();
  Fc_Form1->FormActivate();
  Fc_Form1->Payment1Click();
}

void ToolsPart::BitBtn3Click() { Form().OpenWebSite(Form().Settings.News.WebLinks.value(QStringLiteral("Convert"))); }

void ToolsPart::BitBtn6Click() { Form().OpenWebSite(Form().Settings.News.WebLinks.value(QStringLiteral("Body"))); }

void ToolsPart::ToolButton30Click() {
  TForm1& form = Form();
  platform::Dialogs& dialogs = form.Services().dialogs;
  // A document of its own on the same printer: the preview printer keeps the last printed
  // calendar. It stays until the next print of the window.
  WindowPrinter = std::make_unique<printing::TPreviewPrinter>(form.PreviewPrinter1->Backend());
  printing::TPreviewPrinter& printer = *WindowPrinter;
  printer.Environment.dialogs = &dialogs;
  const QImage picture = form.grab().toImage();
  printer.Title = form.windowTitle();
  try {
    printer.BeginDoc();
    printing::PageCanvas& canvas = printer.Canvas();
    const QSize size =
        tools::WindowPictureUnits(picture.size(), printing::ScreenPixelsPerInch(), printing::FrameUnits(printer.Metrics()));
    canvas.StretchDraw(0, 0, size.width(), -size.height(), picture);
    printer.EndDoc();
    // Without a printer the picture can go into a PDF file.
    if (printer.Backend().HasPrinter())
      printer.PrintRange(0, 0);
    else
      (void)printer.SavePdfInstead(0, 0);  // declined or failed: it said so, nothing more to do
  } catch (const printing::PrintError& error) {
    dialogs.MessageDlg(QStringLiteral("The window could not be printed:\r") + error.message, platform::MsgType::Warning,
                       platform::mbOK);
  }
}

const QStringList& ToolsPart::CalculatorPrograms() {
  // The calculators of the common desktops, the desktop's own first.
  static const QStringList programs = {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                       QStringLiteral("mate-calc"),        QStringLiteral("galculator"),
                                       QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};
  return programs;
}

void ToolsPart::ToolButton32Click() {
  platform::PlatformServices& services = Form().Services();
  for (const QString& name : CalculatorPrograms()) {
    const QString path = services.launcher.FindProgram(name);
    if (path.isEmpty()) continue;
    if (!services.launcher.StartProgram(path, {}))
      services.dialogs.MessageDlg(QStringLiteral("The calculator could not be started:\r") + path,
                                  platform::MsgType::Warning, platform::mbOK);
    return;
  }
  services.dialogs.MessageDlg(QStringLiteral("No calculator was found. Orlenda starts the first of these that is "
                                             "installed:\r") +
                                  CalculatorPrograms().join(QStringLiteral(", ")),
                              platform::MsgType::Information, platform::mbOK);
}
