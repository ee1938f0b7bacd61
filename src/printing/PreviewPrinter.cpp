/*
 * Records a document page by page, then previews it or sends it to a PrinterBackend. While a
 * document is open, canvas_ draws on the last entry of pages_, and pageUsed_ tells EndDoc whether
 * that page was wanted. Print picks the pages and passes them through PrintRange to
 * PrintPagesAsJob, the one place that talks to the backend about jobs. Saving as PDF takes the
 * same path with backend_ pointed at a file for a while. Recording and printing both overwrite
 * metrics_.
 */
#include "printing/PreviewPrinter.h"

#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Dialogs.h"
#include "printing/PageSetupForm.h"
#include "printing/PreviewForm.h"

namespace printing {

namespace {

// The hourglass for the duration of a print, restored however the print ends.
class WaitCursor {
 public:
  // Without a QGuiApplication there is no cursor to change. The answer is kept in active_ so that
  // the destructor restores exactly what was set here.
  WaitCursor() : active_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (active_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~WaitCursor() {
    if (active_) QGuiApplication::restoreOverrideCursor();
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  bool active_;
};

}  // namespace

// At 96 pixels per inch the sheet is 816 x 1056. Only the width needs rounding, as 11 times a
// whole number is whole.
PageMetrics ScreenPageMetrics(int pixelsPerInch) {
  const int width = static_cast<int>(std::nearbyint(8.5 * pixelsPerInch));
  const int height = 11 * pixelsPerInch;
  return PageMetrics{pixelsPerInch, pixelsPerInch, width, height, 0, 0, width, height};
}

// The order matters: the printable area is worked out from the page size, so the page size has to
// be settled first.
PageMetrics NormalisePageMetrics(const PageMetrics& read, int screenPixelsPerInch) {
  PageMetrics m = read;
  if (m.PixelsPerInchX <= 0) m.PixelsPerInchX = screenPixelsPerInch;
  if (m.PixelsPerInchY <= 0) m.PixelsPerInchY = screenPixelsPerInch;
  // The width alone decides, and both sides are then replaced together so that they belong to the
  // same sheet.
  if (m.PageWidth <= 0) {
    const PageMetrics letter = ScreenPageMetrics(screenPixelsPerInch);
    m.PageWidth = letter.PageWidth;
    m.PageHeight = letter.PageHeight;
  }
  // If either side is missing both are derived again: a page 2550 wide with an offset of 50 gets a
  // printable width of 2500.
  if (m.PrintableWidth <= 0 || m.PrintableHeight <= 0) {
    m.PrintableWidth = m.PageWidth - m.PageOffsetX;
    m.PrintableHeight = m.PageHeight - m.PageOffsetY;
  }
  return m;
}

// QGuiApplication is asked for a screen only when the running application is one, so this also
// works in a program without a window system.
int ScreenPixelsPerInch() {
  const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  const QScreen* screen = app ? QGuiApplication::primaryScreen() : nullptr;
  const int ppi = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
  return ppi > 0 ? ppi : 96;
}

// Neither the backend nor the measurer is owned, so both must outlive this object. The metrics
// start as the screen's, and the backend isn't asked for anything yet.
TPreviewPrinter::TPreviewPrinter(PrinterBackend& backend, const TextMeasurer& measurer)
    : backend_(&backend), measurer_(measurer), metrics_(ScreenPageMetrics(ScreenPixelsPerInch())) {}

TPreviewPrinter::~TPreviewPrinter() = default;

void TPreviewPrinter::SetUnits(TUnits units) {
  units_ = units;
  unitFactor_ = units == TUnits::unCentimeters ? 2.54 : 1.0;
}

void TPreviewPrinter::Loaded() {
  // The dialog, forty controls, is made only to read stored defaults: without them it would
  // give the built-in options back as they are.
  if (!TPageSetupForm::HasStoredDefaults(Environment)) return;
  TPageSetupForm setup(*this);
  setup.LoadDefaults();
}

void TPreviewPrinter::Status(const QString& message, int pageNumber, TStatusType type) {
  if (OnStatus) OnStatus(message, pageNumber, type);
}

// The reference returned is to metrics_, so its contents change with the next read or print.
const PageMetrics& TPreviewPrinter::ReadPageMetrics(TPrinterOrientation orientation) {
  const int screenPpi = ScreenPixelsPerInch();
  std::optional<PageMetrics> read;
  if (backend_->HasPrinter()) read = backend_->Metrics(orientation);
  // A printer that fails is replaced by the screen, without a message: previewing still works.
  metrics_ = read ? NormalisePageMetrics(*read, screenPpi) : ScreenPageMetrics(screenPpi);
  return metrics_;
}

// Clear also empties PageOrientations and PageTitles, so entries for the new document must be
// added after this call. Until EndDoc, documentOpen_ keeps CreatePreviewForm from making a window.
void TPreviewPrinter::BeginDoc() {
  documentOpen_ = true;
  Clear();
  NewPage();
}

void TPreviewPrinter::NewPage() {
  // The last orientation listed is the one for the page about to start, so a caller adds it before
  // NewPage. The first page takes Orientation, because BeginDoc has just emptied the list.
  const TPrinterOrientation orientation =
      (!BundlePrint && !PageOrientations.empty()) ? PageOrientations.back() : Orientation;
  auto page = std::make_unique<PageRecord>();
  page->Metrics = ReadPageMetrics(orientation);
  page->Orientation = orientation;
  // Each record sits behind its own pointer, so its address holds when the vector grows.
  pages_.push_back(std::move(page));

  auto canvas = std::make_unique<PageCanvas>(*pages_.back(), measurer_);
  canvas->ReferencePixelsPerInch = metrics_.PixelsPerInchY;
  if (canvas_) {
    // A later page goes on in the font, brush and pen the previous one ended with.
    canvas->Font = canvas_->Font;
    canvas->Brush = canvas_->Brush;
    canvas->Pen = canvas_->Pen;
  } else {
    canvas->Font = PageFont{};
    canvas->Font.PixelsPerInch = metrics_.PixelsPerInchY;
    canvas->Font.SetSize(10);
    canvas->SetBrushClear();
  }
  // The old canvas is replaced only now, after its font, brush and pen have been copied.
  canvas_ = std::move(canvas);
  pageUsed_ = false;
  Status(QStringLiteral("Paginating page %1").arg(PageCount()), PageCount(), TStatusType::stPaginating);
}

// Merely asking for the canvas marks the page as used, even if nothing is drawn. After EndDoc or
// Clear there is no canvas and this throws.
PageCanvas& TPreviewPrinter::Canvas() {
  if (!canvas_) throw std::logic_error("no document is open to draw on");
  pageUsed_ = true;
  return *canvas_;
}

void TPreviewPrinter::EndDoc() {
  documentOpen_ = false;
  // A second EndDoc finds no canvas and so can't drop another page. Only the last page is ever
  // dropped; an unused one before it stays.
  const bool wasOpen = canvas_ != nullptr;
  canvas_.reset();
  if (wasOpen && !pageUsed_ && !pages_.empty()) pages_.pop_back();
  Status(QStringLiteral("Pagination Complete"), -1, TStatusType::stPaginationFinished);
}

void TPreviewPrinter::Clear() {
  // The canvas was built on a page record, so it goes before the pages do.
  canvas_.reset();
  pages_.clear();
  PageOrientations.clear();
  PageTitles.clear();
}

std::unique_ptr<TPreviewForm> TPreviewPrinter::CreatePreviewForm() {
  if (documentOpen_) return nullptr;
  auto form = std::make_unique<TPreviewForm>(*this);
  form->ApplyPrinterSettings();
  return form;
}

int TPreviewPrinter::RunModal(QDialog& dialog) {
  if (Environment.runModal) return Environment.runModal(dialog);
  return dialog.exec();
}

void TPreviewPrinter::Preview() {
  std::unique_ptr<TPreviewForm> form = CreatePreviewForm();
  if (!form) {
    if (Environment.dialogs)
      Environment.dialogs->MessageDlg(QStringLiteral("Error on getting preview form"), platform::MsgType::Custom,
                                      platform::mbOK, QStringLiteral("Error"));
    return;
  }
  RunModal(*form);
}

bool TPreviewPrinter::Print(QWidget* parent) {
  // This comes before the page count, so the error is raised even for an empty document.
  if (!backend_->HasPrinter() && !Environment.dialogs) throw PrintError{QStringLiteral("NO PRINTERS AVAILABLE")};
  const int count = PageCount();
  if (count == 0) return false;
  if (!backend_->HasPrinter()) return SavePdfInstead(0, count - 1);
  // The dialog counts pages from 1, while pages_ counts from 0; the cases below convert.
  const std::optional<PrintChoice> choice = backend_->AskPrint(PrintDialogSetup{1, count, 1, count, true, true}, parent);
  if (!choice) return false;
  int first = 0;
  int last = count - 1;
  switch (choice->Range) {
    case TPrintRange::prAllPages: break;
    case TPrintRange::prSelection:
      // The page shown in the preview; a document printed without one prints its first page.
      first = last = std::clamp(CurrentPage, 0, count - 1);
      break;
    case TPrintRange::prPageNums:
      // Limits the range to the document and keeps it from running backwards. With five pages, 2
      // to 9 prints pages 2 to 5, and 4 to 2 prints page 4 alone.
      first = std::clamp(choice->FromPage - 1, 0, count - 1);
      last = std::clamp(choice->ToPage - 1, first, count - 1);
      break;
  }
  // A copy count of 0 or less still prints once. Whole ranges are repeated, so two copies of three
  // pages come out as 1, 2, 3, 1, 2, 3.
  for (int copy = 0; copy < std::max(1, choice->Copies); ++copy) PrintRange(first, last);
  return true;
}

// Expects indexes already limited to the document, as PrintRange does. The metrics are read before
// BeginJob, so a printer that doesn't give them leaves no job begun.
void TPreviewPrinter::PrintPagesAsJob(int first, int last, const QString& title, TPrinterOrientation orientation) {
  const std::optional<PageMetrics> read = backend_->Metrics(orientation);
  if (!read) throw PrintError{QStringLiteral("The printer did not give its page size.")};
  metrics_ = NormalisePageMetrics(*read, ScreenPixelsPerInch());
  const PagePlacement placement = PrintPlacement(metrics_, orientation);
  backend_->BeginJob(title, orientation);
  try {
    for (int i = first; i <= last; ++i) {
      Status(QStringLiteral("Printing page %1").arg(i + 1), i + 1, TStatusType::stPrinting);
      backend_->PrintSheet(*pages_[static_cast<size_t>(i)], placement, i + 1);
    }
  } catch (...) {
    // A job that was begun is ended even when a sheet fails.
    try {
      backend_->EndJob();
    } catch (const PrintError&) {
      // The first failure is the one to report.
    }
    throw;
  }
  // Stands outside the try block, so a failure here reaches the caller without a second EndJob.
  backend_->EndJob();
}

// False covers no dialogs, a refusal, a cancelled file chooser and a failed write, so a caller
// can't tell them apart.
bool TPreviewPrinter::SavePdfInstead(int first, int last) {
  platform::Dialogs* dialogs = Environment.dialogs;
  if (!dialogs) return false;
  if (dialogs->MessageDlg(QString::fromUtf16(kSavePdfQuestion), platform::MsgType::Confirmation,
                          platform::mbYes | platform::mbNo) != platform::mrYes)
    return false;
  QString path = dialogs->SaveFileName(QStringLiteral("Save Pages as PDF"), QString(), QString::fromUtf16(kPdfFilter));
  if (path.isEmpty()) return false;
  // A name such as "report" becomes "report.pdf"; one that already has a suffix is kept as typed.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  const std::unique_ptr<PrinterBackend> file = backend_->PdfFile(path);
  // PrintPagesAsJob prints through backend_, so pointing that at the file is enough to redirect
  // the pages. The file backend lives only until this method returns, so the printer has to be put
  // back.
  PrinterBackend* const printer = backend_;
  backend_ = file.get();
  try {
    PrintRange(first, last);
  } catch (const PrintError& error) {
    // Put back before the message opens, so Backend() already gives the printer while it shows.
    backend_ = printer;
    dialogs->MessageDlg(QStringLiteral("The pages could not be saved as PDF:\r") + error.message, platform::MsgType::Error,
                        platform::mbOK);
    return false;
  }
  backend_ = printer;
  return true;
}

bool TPreviewPrinter::PrintRange(int first, int last) {
  WaitCursor wait;
  first = std::max(first, 0);
  // An empty document makes last -1, so nothing is printed, yet the finished status is still sent
  // and the result is true.
  last = std::min(last, PageCount() - 1);
  if (first <= last) {
    if (BundlePrint) {
      PrintPagesAsJob(first, last, Title, Orientation);
    } else {
      // Pages beyond the end of a list fall back to the common setting: with one title for three
      // pages, the second and third jobs are named Title. A PrintError ends the loop, and the jobs
      // before it have already gone out.
      for (int i = first; i <= last; ++i) {
        const QString title = i < PageTitles.size() ? PageTitles[i] : Title;
        const TPrinterOrientation orientation =
            i < static_cast<int>(PageOrientations.size()) ? PageOrientations[static_cast<size_t>(i)] : Orientation;
        PrintPagesAsJob(i, i, title, orientation);
      }
    }
  }
  Status(QStringLiteral("Print Job Complete"), -1, TStatusType::stPrintFinished);
  return true;
}

}  // namespace printing
