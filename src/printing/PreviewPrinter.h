#pragma once
// The preview printer: the document every printed calendar and report is drawn into, page by
// page, and then previewed, printed or exported.
//
//   printer.BeginDoc();                        // a fresh document with one page
//   PageCanvas& canvas = printer.Canvas();     // draw in 0.1 mm, y up (PageRecord.h)
//   printer.NewPage(); ...                     // more pages when needed
//   printer.EndDoc();                          // a page nobody asked the canvas of is dropped
//   printer.Preview();  or  printer.Print();   // the preview window, or the print dialog
//
// Pages are recorded against the printer's page (PrinterBackend.h): its resolution, sheet and
// printable area; with no printer, against the screen with an 8.5 x 11 inch page. They stay
// until the next BeginDoc or Clear, so the preview can repaint, print and export them.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "printing/PageCanvas.h"
#include "printing/PageRecord.h"
#include "printing/PrinterBackend.h"
#include "printing/TextMeasurer.h"

class QDialog;
class QWidget;

namespace platform {
class Dialogs;
class Registry;
}  // namespace platform

namespace printing {

class TPreviewForm;

// A font as the page-setup dialog edits it.
struct FontSpec {
  QString Name;
  int Size = 10;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  TColor Color = kBlack;
  bool operator==(const FontSpec&) const = default;
};

enum class TDrawStyle { dsStandard, dsOwnerDrawFixed, dsOwnerDrawVariable };
// Numbered as the platform numbers them: the page-setup radio buttons carry these values.
enum class TAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
enum class TPrintPageNumber { pnBottom = 0, pnTop = 1, pnNone = 2 };
enum class TUnits { unInches = 0, unCentimeters = 1 };
enum class TZoomOption { zoFitToPage, zoFitToWidth, zoTwoPages, zoCustom };
enum class TStatusType { stPaginating, stPrinting, stPaginationFinished, stPrintFinished };

// Header, footer and page-number settings. They are kept and edited by the page-setup dialog;
// no page draws them.
struct TTextOptions {
  TDrawStyle DrawStyle = TDrawStyle::dsStandard;
  double MarginLeft = 0;  // in the printer's Units
  double MarginTop = 0;
  double MarginRight = 0;
  double MarginBottom = 0;
  FontSpec BodyFont{QStringLiteral("Arial"), 10};
  FontSpec HeaderFont{QStringLiteral("Times New Roman"), 18, true};
  FontSpec FooterFont{QStringLiteral("Times New Roman"), 10, false, true};
  FontSpec PageNumFont = FooterFont;
  QString Header;
  QString Footer;
  double HeaderMargin = 0.5;
  double FooterMargin = 0.75;
  TAlignment HeaderAlign = TAlignment::taCenter;
  TAlignment FooterAlign = TAlignment::taCenter;
  TPrintPageNumber PrintPageNumber = TPrintPageNumber::pnBottom;
  TAlignment PageNumAlign = TAlignment::taRightJustify;
  QString PageNumText = QStringLiteral("Page %d");

  bool operator==(const TTextOptions&) const = default;
};

// What the preview window and the page-setup defaults need from the program around them.
struct PreviewEnvironment {
  platform::Dialogs* dialogs = nullptr;    // messages and file choosers (required to preview)
  platform::Registry* registry = nullptr;  // the page-setup defaults; none: built-in values
  QString applicationTitle = QStringLiteral("Orlenda");
  // Runs when the preview window is shown (the main window leaves always-on-top, so the
  // preview can come to the front).
  std::function<void()> previewShown;
  // Shows a modal window and gives its result; empty: QDialog::exec. Tests answer here.
  std::function<int(QDialog&)> runModal;
};

// What printing offers when no printer is installed, and the file dialog's filter for it.
inline constexpr char16_t kSavePdfQuestion[] =
    u"There is no printer installed.\rDo you want to save the pages as a PDF file instead?";
inline constexpr char16_t kPdfFilter[] = u"PDF Files|*.pdf|All Files|*.*";

// The page of the screen at `pixelsPerInch`: a US Letter sheet, all of it printable.
PageMetrics ScreenPageMetrics(int pixelsPerInch);
// Metrics as read from a device, with the fall-backs for a device that reports nothing: a
// resolution of 0 is the screen's, a width of 0 gives the screen's Letter page.
PageMetrics NormalisePageMetrics(const PageMetrics& read, int screenPixelsPerInch);
// The screen's pixels per inch (96 without a screen).
int ScreenPixelsPerInch();

class TPreviewPrinter {
 public:
  explicit TPreviewPrinter(PrinterBackend& backend, const TextMeasurer& measurer = DefaultTextMeasurer());
  ~TPreviewPrinter();
  TPreviewPrinter(const TPreviewPrinter&) = delete;
  TPreviewPrinter& operator=(const TPreviewPrinter&) = delete;

  TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
  QString Title;  // the print job's title
  TTextOptions TextOptions;
  bool ShowGrid = false;
  TZoomOption ZoomOption = TZoomOption::zoFitToPage;
  int ZoomVal = 100;
  // Zero-based page shown by the preview window; it sets it before printing.
  int CurrentPage = -1;
  // One print job for a whole range; else one job per page, with the page's own title and
  // orientation from the two lists when they have an entry for it.
  bool BundlePrint = true;
  std::vector<TPrinterOrientation> PageOrientations;
  QStringList PageTitles;
  // Progress: "Paginating page %d", "Pagination Complete", "Printing page %d", "Print Job
  // Complete".
  std::function<void(const QString& message, int pageNumber, TStatusType type)> OnStatus;
  PreviewEnvironment Environment;

  TUnits Units() const { return units_; }
  void SetUnits(TUnits units);
  double UnitFactor() const { return unitFactor_; }

  // Loads the page-setup defaults stored through the page-setup dialog (Environment.registry).
  void Loaded();

  void BeginDoc();
  void NewPage();
  // The canvas of the current page; marks the page as used. Only while a document is open.
  PageCanvas& Canvas();
  void EndDoc();
  void Clear();

  bool DocumentOpen() const { return documentOpen_; }
  bool PageUsed() const { return pageUsed_; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  const PageRecord& GetPage(int index) const { return *pages_.at(static_cast<size_t>(index)); }
  // The page metrics last read (PixelsPerInchX/Y, PageWidth/Height, PageOffsetX/Y).
  const PageMetrics& Metrics() const { return metrics_; }
  // Reads the metrics of the printer in `orientation`, or of the screen when there is no
  // printer or it fails; they become Metrics().
  const PageMetrics& ReadPageMetrics(TPrinterOrientation orientation);

  // The preview window for the finished document; null while a document is open.
  std::unique_ptr<TPreviewForm> CreatePreviewForm();
  // Shows the preview window modally, or "Error on getting preview form".
  void Preview();
  // The print dialog, then PrintRange once for every copy (each copy its own job). False when
  // the dialog is cancelled or there is nothing to print. Without a printer, offers to save
  // the pages as a PDF file instead (SavePdfInstead); with no dialogs to ask it raises
  // PrintError("NO PRINTERS AVAILABLE"). Raises PrintError when the printer fails.
  bool Print(QWidget* parent = nullptr);
  // Asks whether to save pages first..last as a PDF file, and where, then prints them into it
  // on A4 or the paper the printer's setup chose, placed as on a printer's page. True when
  // saved; a failed write is told (Environment.dialogs) and gives false.
  bool SavePdfInstead(int first, int last);
  // Prints pages first..last (zero-based, limited to the document).
  bool PrintRange(int first, int last);

  PrinterBackend& Backend() { return *backend_; }
  // Another printer from now on (a test's job log, a PDF file).
  void SetBackend(PrinterBackend& backend) { backend_ = &backend; }
  const TextMeasurer& Measurer() const { return measurer_; }
  // Runs a modal window through Environment.runModal.
  int RunModal(QDialog& dialog);

 private:
  void Status(const QString& message, int pageNumber, TStatusType type);
  void PrintPagesAsJob(int first, int last, const QString& title, TPrinterOrientation orientation);

  PrinterBackend* backend_;
  const TextMeasurer& measurer_;
  std::vector<std::unique_ptr<PageRecord>> pages_;
  std::unique_ptr<PageCanvas> canvas_;
  PageMetrics metrics_ = ScreenPageMetrics(96);
  TUnits units_ = TUnits::unInches;
  double unitFactor_ = 1.0;
  bool documentOpen_ = false;
  bool pageUsed_ = false;
};

}  // namespace printing
