// The preview printer: documents and pages, page metrics with and without a printer, progress
// texts, and what Print and PrintRange send to the printer (the job log): ranges, the
// selection, copies, one job per page, and the scale of a page on paper.
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "PrintingTestSupport.h"
#include "printing/PageReplay.h"

using namespace printing;
using printingtest::PrinterRig;

namespace {

// A document of `pages` pages, each with its number drawn on it.
void DrawDocument(TPreviewPrinter& printer, int pages) {
  // BeginDoc opens the first page itself, so four pages need three NewPage calls. Each page gets
  // some text because EndDoc drops a last page whose canvas was never asked for.
  printer.BeginDoc();
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) printer.NewPage();
    printer.Canvas().TextOut(75, -75, QString::number(page));
  }
  printer.EndDoc();
}

// The result keeps the order of printing and counts pages from 1, so a test can compare order,
// gaps and repeats in one step.
std::vector<int> SheetsOf(const JobLogPrinter::Job& job) {
  std::vector<int> pages;
  for (const auto& sheet : job.sheets) pages.push_back(sheet.pageNumber);
  return pages;
}

TEST(PreviewPrinter, APageNobodyDrewOnIsDroppedAtTheEnd) {
  PrinterRig rig;
  rig.printer.BeginDoc();
  // The page that BeginDoc opened was never asked for its canvas, so the document ends with 0
  // pages and not with one blank page.
  rig.printer.EndDoc();
  EXPECT_EQ(rig.printer.PageCount(), 0);

  rig.printer.BeginDoc();
  // Asking for the canvas is enough to keep a page, even with nothing drawn on it. Of the three
  // pages below, the first two are kept and the third is dropped.
  rig.printer.Canvas();
  rig.printer.NewPage();
  rig.printer.Canvas();
  rig.printer.NewPage();  // never asked for
  rig.printer.EndDoc();
  EXPECT_EQ(rig.printer.PageCount(), 2);
  EXPECT_FALSE(rig.printer.DocumentOpen());

  // The next document starts afresh.
  DrawDocument(rig.printer, 1);
  // A count of 1 instead of 3 shows that BeginDoc threw away the two pages of the document before.
  EXPECT_EQ(rig.printer.PageCount(), 1);
}

TEST(PreviewPrinter, ANewCanvasStartsInArialTenWithAClearBrushAndLaterPagesCarryTheState) {
  PrinterRig rig;
  rig.printer.BeginDoc();
  PageCanvas& first = rig.printer.Canvas();
  EXPECT_EQ(first.Font.Name, QStringLiteral("Arial"));
  EXPECT_EQ(first.Font.Size(), 10);
  EXPECT_EQ(first.Font.PixelsPerInch, 300);  // the printer's resolution
  EXPECT_EQ(first.Brush.Style, TBrushStyle::bsClear);
  // The resolution has to be set before the size, because the height is worked out from both: 18
  // points * 360 / 72 = 90 pixels. At the printer's 300 it would be 75.
  first.Font.PixelsPerInch = 360;
  first.Font.SetSize(18);
  first.SetBrushColor(kSilver);
  first.Pen.Width = 3;
  // The next page's canvas takes over font, brush and pen as they stand now, not the starting
  // values checked above.
  rig.printer.NewPage();
  const PageCanvas& second = rig.printer.Canvas();
  EXPECT_EQ(second.Font.Height, 90);
  EXPECT_EQ(second.Brush.Color, kSilver);
  EXPECT_EQ(second.Pen.Width, 3);
  rig.printer.EndDoc();
}

TEST(PreviewPrinter, StatusTextsFollowTheDocument) {
  PrinterRig rig;
  std::vector<std::pair<QString, int>> statuses;
  // The handler is set before the document begins, so the list also holds the texts sent while the
  // pages are being drawn.
  rig.printer.OnStatus = [&](const QString& text, int page, TStatusType) { statuses.emplace_back(text, page); };
  DrawDocument(rig.printer, 2);
  rig.printer.PrintRange(0, 1);
  // Page numbers in the reports count from 1, although PrintRange takes indexes from 0. The two
  // closing texts belong to no page and carry -1.
  const std::vector<std::pair<QString, int>> expected = {
      {QStringLiteral("Paginating page 1"), 1}, {QStringLiteral("Paginating page 2"), 2},
      {QStringLiteral("Pagination Complete"), -1}, {QStringLiteral("Printing page 1"), 1},
      {QStringLiteral("Printing page 2"), 2}, {QStringLiteral("Print Job Complete"), -1}};
  EXPECT_EQ(statuses, expected);
}

TEST(PreviewPrinter, WithoutAPrinterPagesAreRecordedAgainstTheScreenAsLetterPages) {
  PrinterRig rig;
  // The printer is taken away before drawing, because a page's metrics are settled when it is
  // recorded and not when it is printed.
  rig.jobs.installed = false;
  DrawDocument(rig.printer, 1);
  // The screen's resolution differs between machines, so the expected sizes are worked out from
  // it. At 96 dpi the page is 816 x 1056 pixels.
  const int ppi = ScreenPixelsPerInch();
  const PageMetrics& m = rig.printer.GetPage(0).Metrics;
  EXPECT_EQ(m.PixelsPerInchX, ppi);
  EXPECT_EQ(m.PageWidth, static_cast<int>(std::nearbyint(8.5 * ppi)));
  EXPECT_EQ(m.PageHeight, 11 * ppi);
  EXPECT_EQ(QPoint(m.PageOffsetX, m.PageOffsetY), QPoint(0, 0));

  // A printer that fails when asked for its page is replaced by the screen, silently.
  PrinterRig failing;
  // This printer counts as installed and fails only when asked for its metrics, so the fallback
  // has to catch the failure and not just test for a printer.
  failing.jobs.failMetrics = true;
  DrawDocument(failing.printer, 1);
  EXPECT_EQ(failing.printer.GetPage(0).Metrics, ScreenPageMetrics(ppi));
  EXPECT_TRUE(failing.dialogs.Messages().empty());
}

TEST(PreviewPrinter, MetricsThatADeviceLeavesEmptyFallBackToTheScreen) {
  // With every field at 0 both the resolution and the page size have to be supplied: at 120 dpi a
  // Letter page is 8.5 * 120 = 1020 by 11 * 120 = 1320 pixels.
  const PageMetrics read{0, 0, 0, 0, 0, 0, 0, 0};
  const PageMetrics m = NormalisePageMetrics(read, 120);
  EXPECT_EQ(m.PixelsPerInchX, 120);
  EXPECT_EQ(m.PixelsPerInchY, 120);
  EXPECT_EQ(m.PageWidth, 1020);
  EXPECT_EQ(m.PageHeight, 1320);
  // Complete metrics come back unchanged, and the 96 passed beside them is not used.
  EXPECT_EQ(NormalisePageMetrics(JobLogPrinter::A4At300(), 96), JobLogPrinter::A4At300());
}

TEST(PreviewPrinter, PrintWithoutAPrinterOrAWayToAskRaisesAndACancelledDialogPrintsNothing) {
  PrinterRig rig;
  DrawDocument(rig.printer, 2);
  rig.jobs.installed = false;
  // Without dialogs there is no way to offer a PDF file, so Print has to throw. With dialogs the
  // same missing printer leads to a question instead.
  rig.printer.Environment.dialogs = nullptr;
  try {
    rig.printer.Print();
    // Without this line a Print that simply returned would slip past the checks in the catch
    // block.
    FAIL() << "printed without a printer";
  } catch (const PrintError& error) {
    EXPECT_EQ(error.message, QStringLiteral("NO PRINTERS AVAILABLE"));
  }
  rig.printer.Environment.dialogs = &rig.dialogs;
  rig.jobs.installed = true;
  // An empty answer stands for a cancelled dialog: Print returns false and no job is started.
  rig.jobs.answer.reset();
  EXPECT_FALSE(rig.printer.Print());
  EXPECT_TRUE(rig.jobs.jobs.empty());
  ASSERT_EQ(rig.jobs.dialogs.size(), 1u);
  const PrintDialogSetup& setup = rig.jobs.dialogs[0];
  // The dialog opens with the whole document as its range, counted from 1: from 1 to 2, within the
  // limits 1 and 2.
  EXPECT_EQ(std::vector<int>({setup.FromPage, setup.ToPage, setup.MinPage, setup.MaxPage}), std::vector<int>({1, 2, 1, 2}));
  EXPECT_TRUE(setup.SelectionEnabled && setup.PageNumbersEnabled);
}

// currentPage counts from 0, while the range in choice and the expected pages count from 1.
struct RangeCase {
  const char* name;
  PrintChoice choice;
  int currentPage;
  std::vector<int> pages;
};

TEST(PreviewPrinter, TheDialogsChoiceDecidesThePagesOfEveryCopy) {
  // Each case prints a document of four pages. A shown page of 2 is sheet 3, an index of 9 is held
  // to the last page, and a range of 3 to 9 is cut to 3 and 4. The shown page matters for the
  // selection alone.
  const RangeCase cases[] = {
      {"all", {TPrintRange::prAllPages, 1, 4, 1}, 2, {1, 2, 3, 4}},
      {"from 2 to 3", {TPrintRange::prPageNums, 2, 3, 1}, 0, {2, 3}},
      {"the shown page", {TPrintRange::prSelection, 1, 4, 1}, 2, {3}},
      // A document printed without a shown page prints its first page as the selection.
      {"no shown page", {TPrintRange::prSelection, 1, 4, 1}, -1, {1}},
      {"a stale shown page", {TPrintRange::prSelection, 1, 4, 1}, 9, {4}},
      {"pages beyond the document", {TPrintRange::prPageNums, 3, 9, 1}, 0, {3, 4}},
  };
  for (const RangeCase& c : cases) {
    // A new rig for each case keeps earlier jobs out of the log, so the check for exactly one job
    // holds every time.
    PrinterRig rig;
    DrawDocument(rig.printer, 4);
    rig.jobs.answer = c.choice;
    rig.printer.CurrentPage = c.currentPage;
    EXPECT_TRUE(rig.printer.Print()) << c.name;
    ASSERT_EQ(rig.jobs.jobs.size(), 1u) << c.name;
    EXPECT_EQ(SheetsOf(rig.jobs.jobs[0]), c.pages) << c.name;
    EXPECT_TRUE(rig.jobs.jobs[0].ended) << c.name;
  }
}

TEST(PreviewPrinter, EachCopyIsAJobOfItsOwn) {
  PrinterRig rig;
  DrawDocument(rig.printer, 2);
  rig.printer.Title = QStringLiteral("Calendar 2008");
  // The last number is the count of copies. Three copies of two pages give three jobs of pages 1
  // and 2, so the copies come out collated.
  rig.jobs.answer = PrintChoice{TPrintRange::prAllPages, 1, 2, 3};
  ASSERT_TRUE(rig.printer.Print());
  ASSERT_EQ(rig.jobs.jobs.size(), 3u);
  for (const auto& job : rig.jobs.jobs) {
    EXPECT_EQ(job.title, QStringLiteral("Calendar 2008"));
    EXPECT_EQ(SheetsOf(job), std::vector<int>({1, 2}));
  }
}

TEST(PreviewPrinter, WithoutBundlingEveryPageIsAJobWithItsOwnTitleAndOrientation) {
  PrinterRig rig;
  DrawDocument(rig.printer, 3);
  rig.printer.BundlePrint = false;
  rig.printer.Title = QStringLiteral("Document");
  // The list of titles may be shorter than the document: page 1 takes "First" and the later pages
  // fall back to the printer's Title.
  rig.printer.PageTitles = {QStringLiteral("First")};
  // Two orientations are given for three pages. The third page prints in portrait, the printer's
  // own orientation, and does not carry on the landscape of page 2.
  rig.printer.PageOrientations = {TPrinterOrientation::poPortrait, TPrinterOrientation::poLandscape};
  rig.printer.PrintRange(0, 2);
  ASSERT_EQ(rig.jobs.jobs.size(), 3u);
  EXPECT_EQ(rig.jobs.jobs[0].title, QStringLiteral("First"));
  EXPECT_EQ(rig.jobs.jobs[1].title, QStringLiteral("Document"));
  EXPECT_EQ(rig.jobs.jobs[1].orientation, TPrinterOrientation::poLandscape);
  EXPECT_EQ(rig.jobs.jobs[2].orientation, TPrinterOrientation::poPortrait);
  // A sheet keeps its number from the document, so the single sheet of the third job is page 3 and
  // not page 1.
  EXPECT_EQ(SheetsOf(rig.jobs.jobs[2]), std::vector<int>({3}));
}

TEST(PreviewPrinter, APageIsFittedIntoSevenAndThreeQuarterByTenAndAQuarterInchesWithoutDistortion) {
  const PageMetrics a4 = JobLogPrinter::A4At300();  // printable 2380 x 3408 px
  // At 300 dpi, 7.75 inches are 2325 pixels and 10.25 inches are 3075. Landscape swaps the two.
  // Across, the page would need a factor of 2325 / 2380, about 0.98, and down 3075 / 3408, about
  // 0.90, so the height decides.
  EXPECT_EQ(PrintStretchRect(a4, TPrinterOrientation::poPortrait), QRect(0, 0, 2325, 3075));
  EXPECT_EQ(PrintStretchRect(a4, TPrinterOrientation::poLandscape), QRect(0, 0, 3075, 2325));
  // The tighter of the two factors (height: 3075 / 3408) on both axes.
  EXPECT_DOUBLE_EQ(PageShrink(a4, TPrinterOrientation::poPortrait), 3075.0 / 3408.0);

  PrinterRig rig;
  DrawDocument(rig.printer, 1);
  rig.printer.PrintRange(0, 0);
  const PagePlacement& at = rig.jobs.jobs.at(0).sheets.at(0).placement;
  EXPECT_DOUBLE_EQ(at.PixelsPerUnitX, at.PixelsPerUnitY);
  // A canvas unit is 1/254 inch, or 300 / 254 pixels, about 1.18. Shrunk by 0.90 this gives about
  // 1.07 pixels a unit.
  EXPECT_DOUBLE_EQ(at.PixelsPerUnitX, 3075.0 / 3408.0 * 300 / 254);
  EXPECT_EQ(QPointF(at.OriginX, at.OriginY), QPointF(0, 0));  // the printable area's corner
  // The printable area's height fills the 10.25 inches.
  EXPECT_NEAR(FrameUnits(a4).height() * at.PixelsPerUnitY, 10.25 * 300, 1.0);
}

TEST(PreviewPrinter, ThePreviewShowsThePageWhereAndAsLargeAsItPrints) {
  const PageMetrics a4 = JobLogPrinter::A4At300();
  const PagePlacement print = PrintPlacement(a4, TPrinterOrientation::poPortrait);
  // The preview's sheet at 96 dpi: the printable area's offset, then the same scale.
  const PagePlacement sheet = SheetPlacement(a4, TPrinterOrientation::poPortrait, 96, 96);
  // The sheet in the preview is the whole paper, so its origin includes the unprintable border: 50
  // pixels at 300 dpi are 16 at 96. In print the origin is the corner of the printable area and
  // the offset is left out.
  EXPECT_DOUBLE_EQ(sheet.OriginX, 50 * 96.0 / 300);
  // Taking the preview's scale from 96 to 300 dpi has to give the printing scale, or text would
  // look larger or smaller in the preview than on paper.
  EXPECT_DOUBLE_EQ(sheet.PixelsPerUnitX * 300 / 96, print.PixelsPerUnitX);
  EXPECT_DOUBLE_EQ(sheet.PixelsPerUnitY, sheet.PixelsPerUnitX);
}

// No printer: Print offers a PDF file instead. Declined, or no name chosen, nothing is written;
// a name without a suffix gets ".pdf"; a file that cannot be written is told.
TEST(PreviewPrinter, WithoutAPrinterPrintOffersAPdfFileOnA4) {
  QTemporaryDir folder;
  PrinterRig rig;
  rig.jobs.installed = false;
  DrawDocument(rig.printer, 3);
  EXPECT_FALSE(rig.printer.Print());  // declined
  // The question is answered with yes but no file name is queued, which counts as a cancelled file
  // dialog. The earlier, declined call never got that far, so there is one file request for two
  // questions.
  rig.dialogs.QueueAnswer(platform::mrYes);
  EXPECT_FALSE(rig.printer.Print());  // no file chosen
  EXPECT_EQ(rig.dialogs.MessageTexts(), QStringList(2, QString::fromUtf16(kSavePdfQuestion)));
  ASSERT_EQ(rig.dialogs.FileRequests().size(), 1u);
  EXPECT_EQ(rig.dialogs.FileRequests()[0].title, QStringLiteral("Save Pages as PDF"));
  EXPECT_EQ(rig.dialogs.FileRequests()[0].filter, QStringLiteral("PDF Files|*.pdf|All Files|*.*"));

  // Both answers are queued before the call because Print uses them in turn, first for the
  // question and then for the file name.
  rig.dialogs.QueueAnswer(platform::mrYes);
  rig.dialogs.QueueFileName(QDir(folder.path()).filePath(QStringLiteral("year")));
  EXPECT_TRUE(rig.printer.Print());
  const QString path = QDir(folder.path()).filePath(QStringLiteral("year.pdf"));
  EXPECT_EQ(rig.jobs.pdfFiles, QStringList{path});
  EXPECT_TRUE(rig.jobs.jobs.empty());  // nothing went to the (absent) printer
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString pdfText = QString::fromLatin1(file.readAll());
  // The pattern matches single page objects and leaves out the /Pages node that lists them, so
  // three matches mean three pages.
  EXPECT_EQ(pdfText.count(QRegularExpression(QStringLiteral("/Type /Page\\b(?!s)"))), 3);
  // A4 is 210 x 297 mm, about 595 x 842 points. Zeros after a decimal point are accepted because
  // they do not change the size.
  EXPECT_TRUE(pdfText.contains(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 595(\\.0*)? 842(\\.0*)?\\]"))));
  EXPECT_EQ(rig.dialogs.Messages().size(), 3u);  // the question only

  rig.dialogs.QueueAnswer(platform::mrYes);
  rig.dialogs.QueueFileName(QDir(folder.path()).filePath(QStringLiteral("no such folder/year.pdf")));
  EXPECT_FALSE(rig.printer.Print());
  // The failed save adds two messages to the three before it: the question again and then the
  // error, which is why the error stands at index 4.
  ASSERT_EQ(rig.dialogs.Messages().size(), 5u);
  EXPECT_TRUE(rig.dialogs.Messages()[4].text.startsWith(QStringLiteral("The pages could not be saved as PDF:")));
  EXPECT_EQ(rig.dialogs.Messages()[4].type, platform::MsgType::Error);
  // The printer is the absent one again.
  EXPECT_EQ(&rig.printer.Backend(), &rig.jobs);
}

TEST(PreviewPrinter, ThePrintDialogListsPrintToFileBesideThePrinters) {
  QtPrinterBackend system;
  const std::unique_ptr<QPrintDialog> dialog = system.MakePrintDialog({1, 3, 1, 3, true, true}, nullptr);
  dialog->show();  // the dialog lists the printers when it is shown
  QCoreApplication::processEvents();
  // The box is looked up by the name Qt gives it inside its own dialog. The check for null comes
  // before the loop, which would otherwise use a missing box.
  const QComboBox* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
  ASSERT_NE(printers, nullptr);
  QStringList items;
  for (int i = 0; i < printers->count(); ++i) items << printers->itemText(i);
  EXPECT_TRUE(items.contains(QStringLiteral("Print to File (PDF)"))) << items.join(u'|').toStdString();
  dialog->reject();
}

TEST(PreviewPrinter, APdfPrinterWritesAFourPageA4Document) {
  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath(QStringLiteral("calendar.pdf"));
  // The backend is declared before the rig and so outlives the printer that is told to use it.
  QtPrinterBackend pdf(path);
  PrinterRig rig;
  // The PDF backend has to be set before drawing, because the pages take their metrics from it:
  // 595 points * 1200 / 72 is 9917 pixels when rounded.
  rig.printer.SetBackend(pdf);
  DrawDocument(rig.printer, 4);
  EXPECT_EQ(rig.printer.GetPage(0).Metrics.PageWidth, 9917);  // A4's 595 points at 1200 dpi
  rig.printer.PrintRange(0, 3);
  // The second job must not write over the first. If it did, the file read below would hold one
  // page instead of four.
  rig.printer.PrintRange(1, 1);  // a second job: a file of its own

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdfText = file.readAll();
  EXPECT_TRUE(pdfText.startsWith("%PDF-"));
  EXPECT_EQ(QString::fromLatin1(pdfText).count(QRegularExpression(QStringLiteral("/Type /Page\\b(?!s)"))), 4);
  EXPECT_TRUE(QString::fromLatin1(pdfText).contains(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 595(\\.0*)? 842(\\.0*)?\\]"))));
  EXPECT_TRUE(QFile::exists(pdf.PdfPathOfJob(2)));
  // From the second job on, the job's number goes between the chosen name and its suffix:
  // calendar.pdf is followed by calendar-2.pdf.
  EXPECT_TRUE(pdf.PdfPathOfJob(2).endsWith(QStringLiteral("calendar-2.pdf")));
}

}  // namespace
