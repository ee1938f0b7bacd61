#pragma once
// The printer behind the preview printer (PreviewPrinter.h): whether there is one, its page
// metrics, its print dialog and its jobs. Everything that prints goes through this interface:
//
//   if (!backend.HasPrinter()) ...                        // nothing installed
//   auto metrics = backend.Metrics(orientation);         // the page, or nullopt on failure
//   auto choice = backend.AskPrint({pageCount, ...});    // the dialog; nullopt: cancelled
//   backend.BeginJob(title, orientation);                // one job per copy
//   backend.PrintSheet(page, placement, 1); ...          // one sheet per page
//   backend.EndJob();
//
// Two implementations: QtPrinterBackend (the system's printers through QPrinter, or a PDF
// file) and JobLogPrinter (records the jobs in memory; tests and dry runs).
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "printing/PageRecord.h"
#include "printing/PageReplay.h"

class QPrinter;
class QPainter;
class QPrintDialog;
class QWidget;

namespace printing {

enum class TPrintRange { prAllPages, prSelection, prPageNums };

// What the print dialog offers: pages From..To within Min..Max (counted from 1).
struct PrintDialogSetup {
  int FromPage = 1;
  int ToPage = 1;
  int MinPage = 1;
  int MaxPage = 1;
  bool SelectionEnabled = true;
  bool PageNumbersEnabled = true;
};

// What the user chose in the print dialog.
struct PrintChoice {
  TPrintRange Range = TPrintRange::prAllPages;
  int FromPage = 1;
  int ToPage = 1;
  int Copies = 1;
};

// Raised by a backend (or the preview printer) when printing cannot go on; the message says
// why.
struct PrintError {
  QString message;
};

class PrinterBackend {
 public:
  virtual ~PrinterBackend() = default;
  // True when a printer can be used (one is installed and chosen, or the output is a file).
  virtual bool HasPrinter() const = 0;
  // The page of the chosen printer in that orientation; nullopt when the printer fails.
  virtual std::optional<PageMetrics> Metrics(TPrinterOrientation orientation) = 0;
  // The print dialog for the choices in `setup`; nullopt when cancelled. A backend prints
  // one copy per job: the copies asked for come back in the choice.
  virtual std::optional<PrintChoice> AskPrint(const PrintDialogSetup& setup, QWidget* parent) = 0;
  // The printer's own setup dialog; false when cancelled.
  virtual bool PrinterSetup(QWidget* parent) = 0;
  // A job; PrintSheet puts one page on a new sheet of it. Failures raise PrintError.
  virtual void BeginJob(const QString& title, TPrinterOrientation orientation) = 0;
  virtual void PrintSheet(const PageRecord& page, const PagePlacement& placement, int pageNumber) = 0;
  virtual void EndJob() = 0;
  // A printer that writes PDF into `path` on this printer's paper: A4, or the paper the
  // printer's setup chose.
  virtual std::unique_ptr<PrinterBackend> PdfFile(const QString& path) const = 0;
};

// Records every job in memory. The dialog answers with `answer` (nullopt: cancelled) and
// `metrics` stands for the printer's page (the portrait page; landscape swaps it).
class JobLogPrinter final : public PrinterBackend {
 public:
  struct Sheet {
    int pageNumber;              // counted from 1 in the document
    const PageRecord* page;      // the page as printed
    PagePlacement placement;
  };
  struct Job {
    QString title;
    TPrinterOrientation orientation;
    std::vector<Sheet> sheets;
    bool ended = false;
  };

  bool installed = true;
  bool failMetrics = false;  // the printer fails when asked for its page
  PageMetrics metrics = A4At300();
  std::optional<PrintChoice> answer = PrintChoice{};
  std::vector<PrintDialogSetup> dialogs;  // every dialog shown
  std::vector<Job> jobs;
  int setupDialogs = 0;

  // An A4 sheet at 300 dpi with a printable area 1/6 inch in from every edge.
  static PageMetrics A4At300();

  bool HasPrinter() const override { return installed; }
  std::optional<PageMetrics> Metrics(TPrinterOrientation orientation) override;
  std::optional<PrintChoice> AskPrint(const PrintDialogSetup& setup, QWidget* parent) override;
  bool PrinterSetup(QWidget*) override { ++setupDialogs; return true; }
  void BeginJob(const QString& title, TPrinterOrientation orientation) override;
  void PrintSheet(const PageRecord& page, const PagePlacement& placement, int pageNumber) override;
  void EndJob() override;
  // A real PDF file on A4; the path is recorded.
  std::unique_ptr<PrinterBackend> PdfFile(const QString& path) const override;
  mutable QStringList pdfFiles;
};

// The system's printers through QPrinter, or PDF output into a file.
class QtPrinterBackend final : public PrinterBackend {
 public:
  // The default system printer (none when CUPS lists no printer).
  QtPrinterBackend();
  // PDF output on paper of `pageSize` into
  // `pdfPath`; the n-th job after the first goes to "<path less .pdf>-<n>.pdf".
  explicit QtPrinterBackend(const QString& pdfPath, const QPageSize& pageSize = QPageSize(QPageSize::A4));
  ~QtPrinterBackend() override;

  bool HasPrinter() const override;
  std::optional<PageMetrics> Metrics(TPrinterOrientation orientation) override;
  std::optional<PrintChoice> AskPrint(const PrintDialogSetup& setup, QWidget* parent) override;
  bool PrinterSetup(QWidget* parent) override;
  void BeginJob(const QString& title, TPrinterOrientation orientation) override;
  void PrintSheet(const PageRecord& page, const PagePlacement& placement, int pageNumber) override;
  void EndJob() override;
  std::unique_ptr<PrinterBackend> PdfFile(const QString& path) const override;

  // The file the n-th job (from 1) of a PDF backend writes.
  QString PdfPathOfJob(int job) const;
  // The print dialog as AskPrint shows it: the printers, and "Print to File (PDF)" after them.
  std::unique_ptr<QPrintDialog> MakePrintDialog(const PrintDialogSetup& setup, QWidget* parent);

 private:
  // The printer is made when first needed: making one asks the print system for its printers.
  QPrinter& Printer();

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  QString pdfPath_;
  QPageSize pageSize_{QPageSize::A4};
  bool pageSetUp_ = false;  // the setup dialog chose the paper
  int jobs_ = 0;
  int sheets_ = 0;
};

// The metrics of a QPrinter's page as the preview printer reads them.
PageMetrics MetricsOfPrinter(const QPrinter& printer);

}  // namespace printing
