// Every type of the catalog generated as the user generates it, on a fresh program folder (a
// copy of the shipped one) with an A4 printer, and saved as JPEG at 300 and at 360 dpi, to be
// looked at; each page also passes the overlap check (PageOverlap.h). Run on purpose only,
// with ORLENDA_PNG_DIR naming the folder for the pictures:
//   build/tests/printing/test_printing --gtest_also_run_disabled_tests --gtest_filter='RenderCatalog.*'
#include <gtest/gtest.h>

#include <QDateTime>

#include "PageOverlap.h"
#include "PrintedPageSupport.h"
#include "printing/CatalogTypes.h"
#include "printing/PageExport.h"
#include "printing/PreviewPrinter.h"
#include "printing/PrinterBackend.h"
#include "shell/TForm1.h"
#include "support/ProgramFolderFixture.h"
#include "support/ShippedWindow.h"
#include "widgets/TabSheets.h"

using namespace printing;

namespace {

class RenderCatalog : public testsupport::ProgramFolderTest {};

TEST_F(RenderCatalog, DISABLED_EveryTypeAsJpegFromAFreshFolder) {
  CopyFactoryFolder();
  // March 2026: 31 days from a Sunday.
  testsupport::ShippedWindow started(InProgramFolder(QStringLiteral("orlenda")),
                                     QDateTime(QDate(2026, 3, 5), QTime(14, 2, 11)));
  TForm1& form = *started.form;
  JobLogPrinter printer;
  form.PreviewPrinter1->SetBackend(printer);
  form.PreviewPrinter1->Environment.runModal = [](QDialog&) { return 0; };
  form.PageControl1->SetActivePageIndex(ShellPart::kCatalogPage);  // the tab, as the user opens it
  for (const int dpi : {300, 360}) {
    printer.metrics = printingtest::A4At(dpi);
    dpi == 300 ? form.DPIBut1Click() : form.DPIBut2Click();
    for (const CatalogType& type : CatalogTypes()) {
      (form.*(PrintingPart::CatalogSelectorOf(type.id)->click))();
      form.SpeedButton37Click();
      ASSERT_EQ(form.PreviewPrinter1->PageCount(), 1) << type.id;
      const QString stem = QStringLiteral("%1/catalog-%2-%3.jpg").arg(started.PngFolder).arg(dpi).arg(type.id, 2, 10, QLatin1Char('0'));
      QString error;
      EXPECT_TRUE(SavePages(*form.PreviewPrinter1, stem, PageFileFormat::Jpeg, &error)) << error.toStdString();
      const QStringList faults = printingtest::PageFaults(form.PreviewPrinter1->GetPage(0));
      EXPECT_TRUE(faults.isEmpty()) << "type " << type.id << " \"" << type.caption << "\" at " << dpi << " dpi: "
                                    << faults.size() << " faults\n  "
                                    << QStringList(faults.mid(0, 8)).join(QStringLiteral("\n  ")).toStdString();
    }
  }
  EXPECT_TRUE(started.fakes.dialogs.Messages().empty());
}

}  // namespace
