/*
 * Carries out print jobs in two ways: one backend logs them in memory, the other paints them
 * through a QPrinter. A job runs from BeginJob through PrintSheet to EndJob, and a sheet without
 * an open job raises PrintError. In the Qt backend, one lazily made QPrinter is shared by metrics,
 * dialogs and jobs, so settings made by one call remain for the next. A non-empty pdfPath_
 * switches that backend from the system's printers to a file.
 */
#include "printing/PrinterBackend.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <utility>

namespace printing {

namespace {

QPageLayout::Orientation QtOrientation(TPrinterOrientation orientation) {
  return orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

// ---- JobLogPrinter ----

PageMetrics JobLogPrinter::A4At300() {
  // 210 x 297 mm at 300 dpi; 50 pixels (1/6 inch) of unprintable edge all round.
  return PageMetrics{300, 300, 2480, 3508, 50, 50, 2380, 3408};
}

std::optional<PageMetrics> JobLogPrinter::Metrics(TPrinterOrientation orientation) {
  if (failMetrics) return std::nullopt;
  // Works on a copy so that `metrics` stays portrait. In landscape the default 2480 x 3508 page
  // becomes 3508 x 2480, and offsets and printable area swap with it.
  PageMetrics m = metrics;
  if (orientation == TPrinterOrientation::poLandscape) {
    std::swap(m.PixelsPerInchX, m.PixelsPerInchY);
    std::swap(m.PageWidth, m.PageHeight);
    std::swap(m.PageOffsetX, m.PageOffsetY);
    std::swap(m.PrintableWidth, m.PrintableHeight);
  }
  return m;
}

std::optional<PrintChoice> JobLogPrinter::AskPrint(const PrintDialogSetup& setup, QWidget*) {
  // Logged before the answer is given, so cancelled dialogs are recorded too.
  dialogs.push_back(setup);
  return answer;
}

void JobLogPrinter::BeginJob(const QString& title, TPrinterOrientation orientation) {
  if (!installed) throw PrintError{QStringLiteral("No printer is installed.")};
  jobs.push_back(Job{title, orientation, {}, false});
}

void JobLogPrinter::PrintSheet(const PageRecord& page, const PagePlacement& placement, int pageNumber) {
  if (jobs.empty() || jobs.back().ended) throw PrintError{QStringLiteral("No print job is open.")};
  // Only the page's address is kept: the PageRecord must outlive the log for its sheets to be read
  // later.
  jobs.back().sheets.push_back(Sheet{pageNumber, &page, placement});
}

void JobLogPrinter::EndJob() {
  // Does nothing without a job, and a repeated call changes nothing.
  if (!jobs.empty()) jobs.back().ended = true;
}

std::unique_ptr<PrinterBackend> JobLogPrinter::PdfFile(const QString& path) const {
  pdfFiles << path;
  return std::make_unique<QtPrinterBackend>(path);
}

// ---- QtPrinterBackend ----

PageMetrics MetricsOfPrinter(const QPrinter& printer) {
  // One resolution serves both axes. The paint rectangle's left and top are the unprintable edges,
  // measured from the corner of the full page.
  const int resolution = printer.resolution();
  const QPageLayout layout = printer.pageLayout();
  const QRect full = layout.fullRectPixels(resolution);
  const QRect paint = layout.paintRectPixels(resolution);
  return PageMetrics{resolution,   resolution,   full.width(),  full.height(),
                     paint.left(), paint.top(), paint.width(), paint.height()};
}

QtPrinterBackend::QtPrinterBackend() = default;

QtPrinterBackend::QtPrinterBackend(const QString& pdfPath, const QPageSize& pageSize)
    : pdfPath_(pdfPath), pageSize_(pageSize) {}

QPrinter& QtPrinterBackend::Printer() {
  // The file settings are applied only when the printer is made; BeginJob later changes the file
  // name for each job.
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!pdfPath_.isEmpty()) {
      printer_->setOutputFormat(QPrinter::PdfFormat);
      printer_->setOutputFileName(pdfPath_);
      printer_->setPageSize(pageSize_);
    }
  }
  return *printer_;
}

QtPrinterBackend::~QtPrinterBackend() {
  // Ends a job left open while its QPrinter still exists. painter_ is declared after printer_ and
  // so is destroyed before it; keep that order.
  if (painter_ && painter_->isActive()) painter_->end();
}

bool QtPrinterBackend::HasPrinter() const {
  // File output needs no installed printer, so the print system is not asked.
  if (!pdfPath_.isEmpty()) return true;
  return !QPrinterInfo::availablePrinterNames().isEmpty();
}

std::optional<PageMetrics> QtPrinterBackend::Metrics(TPrinterOrientation orientation) {
  if (!HasPrinter()) return std::nullopt;
  // The orientation must be set before measuring, and it stays set on the shared printer
  // afterwards.
  Printer().setPageOrientation(QtOrientation(orientation));
  const PageMetrics metrics = MetricsOfPrinter(Printer());
  if (metrics.PageWidth <= 0 || metrics.PageHeight <= 0) return std::nullopt;
  return metrics;
}

std::unique_ptr<QPrintDialog> QtPrinterBackend::MakePrintDialog(const PrintDialogSetup& setup, QWidget* parent) {
  // The printer outlives each dialog, so copies and page range are reset here, or the last
  // dialog's values would show up again. The dialog holds a pointer to this printer and must not
  // outlive the backend.
  Printer().setCopyCount(1);
  Printer().setFromTo(setup.FromPage, setup.ToPage);
  auto dialog = std::make_unique<QPrintDialog>(&Printer(), parent);
  // Every user can print into a PDF file, printers or not.
  dialog->setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog->setOption(QAbstractPrintDialog::PrintSelection, setup.SelectionEnabled);
  dialog->setOption(QAbstractPrintDialog::PrintPageRange, setup.PageNumbersEnabled);
  dialog->setMinMax(setup.MinPage, setup.MaxPage);
  return dialog;
}

std::optional<PrintChoice> QtPrinterBackend::AskPrint(const PrintDialogSetup& setup, QWidget* parent) {
  const std::unique_ptr<QPrintDialog> dialog = MakePrintDialog(setup, parent);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  PrintChoice choice;
  // A range other than selection or pages, such as the current page, counts as all pages.
  switch (dialog->printRange()) {
    case QAbstractPrintDialog::Selection: choice.Range = TPrintRange::prSelection; break;
    case QAbstractPrintDialog::PageRange: choice.Range = TPrintRange::prPageNums; break;
    default: choice.Range = TPrintRange::prAllPages; break;
  }
  choice.FromPage = Printer().fromPage();
  choice.ToPage = Printer().toPage();
  // A file is written once, whatever the copies.
  choice.Copies = Printer().outputFormat() == QPrinter::PdfFormat ? 1 : std::max(1, Printer().copyCount());
  // Every copy is a job of its own: the printer itself prints one.
  Printer().setCopyCount(1);
  // The copies and range now live in `choice`. A copy count left at 3 would turn three jobs into
  // nine copies.
  Printer().setPrintRange(QPrinter::AllPages);
  return choice;
}

bool QtPrinterBackend::PrinterSetup(QWidget* parent) {
  QPageSetupDialog dialog(&Printer(), parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Set only on acceptance; until then PdfFile keeps to pageSize_.
  pageSetUp_ = true;
  return true;
}

std::unique_ptr<PrinterBackend> QtPrinterBackend::PdfFile(const QString& path) const {
  // Reads printer_ directly, because this const method cannot call Printer(), which may create
  // one.
  const QPageSize paper = pageSetUp_ && printer_ ? printer_->pageLayout().pageSize() : pageSize_;
  return std::make_unique<QtPrinterBackend>(path, paper);
}

QString QtPrinterBackend::PdfPathOfJob(int job) const {
  // "month.pdf" gives "month.pdf" for job 1 and "month-3.pdf" for job 3. A path without the
  // extension is used as it stands for job 1 and gains "-2.pdf" for job 2.
  if (job <= 1) return pdfPath_;
  QString stem = pdfPath_;
  if (stem.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) stem.chop(4);
  // The number is filled into the literal before the two are joined, so a "%1" within the path
  // itself is left alone.
  return stem + QStringLiteral("-%1.pdf").arg(job);
}

void QtPrinterBackend::BeginJob(const QString& title, TPrinterOrientation orientation) {
  // An unfinished job is ended first, since QPrinter does not accept a new file name or document
  // name while it is printing.
  if (painter_ && painter_->isActive()) painter_->end();
  // Counted before the start is tried, so a job that fails to begin still uses up its number and
  // file name.
  ++jobs_;
  if (!pdfPath_.isEmpty()) Printer().setOutputFileName(PdfPathOfJob(jobs_));
  Printer().setDocName(title);
  Printer().setPageOrientation(QtOrientation(orientation));
  painter_ = std::make_unique<QPainter>();
  sheets_ = 0;
  if (!painter_->begin(&Printer())) {
    // Without a painter, a PrintSheet after the failure reports that no job is open instead of
    // painting on an inactive one.
    painter_.reset();
    throw PrintError{pdfPath_.isEmpty() ? QStringLiteral("The printer could not start the job.")
                                        : QStringLiteral("Cannot write %1.").arg(PdfPathOfJob(jobs_))};
  }
}

void QtPrinterBackend::PrintSheet(const PageRecord& page, const PagePlacement& placement, int) {
  if (!painter_) throw PrintError{QStringLiteral("No print job is open.")};
  // begin() already provides the first sheet, so newPage is called only from the second on: three
  // pages need two calls.
  if (sheets_ > 0 && !Printer().newPage()) throw PrintError{QStringLiteral("The printer could not start a new sheet.")};
  ReplayPage(*painter_, page, placement);
  ++sheets_;
}

void QtPrinterBackend::EndJob() {
  if (!painter_) return;
  const bool ended = painter_->end();
  // Cleared before the error is raised, so a failed end leaves no job open and a second EndJob
  // returns quietly.
  painter_.reset();
  if (!ended) throw PrintError{QStringLiteral("The printer could not finish the job.")};
}

}  // namespace printing
