/*
 * Runs the preview window: clicks, menu actions and mouse gestures change the zoom box, the
 * checked buttons or view_, and ScrollBox1Resize turns that state into sheet sizes through
 * LayoutPreview. Painting runs the other way: a PageView asks the form, which replays the recorded
 * page scaled to the sheet's present size. The constructor must build the controls before it
 * selects or connects anything. Pages, metrics and dialogs come from the preview printer, which is
 * held by reference and has to outlive the window.
 */
#include "printing/PreviewForm.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusTipEvent>
#include <QToolButton>

#include "platform/Dialogs.h"
#include "printing/PageExport.h"
#include "printing/PageModel.h"
#include "printing/PageReplay.h"
#include "printing/PageSetupForm.h"
#include "printing/PreviewPrinter.h"

namespace printing {

// Defined in PreviewFormPage.cpp; a friend of the form, because it also fills the private
// rubberBand_.
void BuildPreviewFormPage(TPreviewForm& form);

namespace {

// The hourglass while pictures are made.
class BusyCursor {
 public:
  // Qt keeps override cursors on a stack, so each set needs one restore; leaving that to the
  // destructor restores the cursor even when the work throws.
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  // A copy would restore a second time and take away a cursor set elsewhere.
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

// ---- PageView ----

PageView::PageView(TPreviewForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  // Qt no longer clears the background before a paint, which avoids flicker but obliges PBPaint to
  // fill the whole box before any early return.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  form_.PBPaint(*this, painter);
}

// Both sheets are of this class, but only PB1 passes the mouse on: the gesture code works in PB1's
// coordinates.
void PageView::mousePressEvent(QMouseEvent* event) {
  if (this == form_.PB1) form_.PB1MouseDown(event->button(), event->buttons(), event->position().toPoint());
}

void PageView::mouseMoveEvent(QMouseEvent* event) {
  if (this == form_.PB1) form_.PB1MouseMove(event->position().toPoint());
}

void PageView::mouseReleaseEvent(QMouseEvent* event) {
  if (this == form_.PB1) form_.PB1MouseUp(event->button(), event->position().toPoint());
}

// ---- TPreviewForm ----

TPreviewForm::TPreviewForm(TPreviewPrinter& printer, QWidget* parent) : QDialog(parent), printer_(printer) {
  setObjectName(QStringLiteral("PreviewForm"));
  setWindowTitle(QStringLiteral("Print Preview"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);
  // Has to come first: the lines below use the controls it creates.
  BuildPreviewFormPage(*this);
  ZoomBox->setCurrentIndex(kZoomFitPage);
  setWindowState(Qt::WindowMaximized);
  FitToolRow();
  // The builder checks ZoomCursorBut with setChecked, which emits no clicked, so the matching
  // cursor is set by hand.
  ZoomCursorButClick();

  connect(PrintBut, &QToolButton::clicked, this, &TPreviewForm::PrintButClick);
  connect(spdMenu, &QToolButton::clicked, this, &TPreviewForm::spdMenuClick);
  connect(FitPageBut, &QToolButton::clicked, this, &TPreviewForm::FitPageButClick);
  connect(FitWidthBut, &QToolButton::clicked, this, &TPreviewForm::FitWidthButClick);
  // activated reports only the user's own choices; entries set by code do not come back through
  // this handler.
  connect(ZoomBox, &QComboBox::activated, this, &TPreviewForm::ZoomBoxChange);
  connect(ZoomCursorBut, &QToolButton::clicked, this, &TPreviewForm::ZoomCursorButClick);
  connect(HandCursorBut, &QToolButton::clicked, this, &TPreviewForm::HandCursorButClick);
  connect(OnePageBut, &QToolButton::released, this, &TPreviewForm::OnePageButMouseUp);
  connect(TwoPageBut, &QToolButton::clicked, this, &TPreviewForm::TwoPageButClick);
  connect(GridBut, &QToolButton::clicked, this, &TPreviewForm::GridButClick);
  connect(PrevPageBut, &QToolButton::clicked, this, &TPreviewForm::PrevPageButClick);
  connect(NextPageBut, &QToolButton::clicked, this, &TPreviewForm::NextPageButClick);
  connect(PrevPageSpeed, &QToolButton::clicked, this, &TPreviewForm::PrevPageButClick);
  connect(NextPageSpeed, &QToolButton::clicked, this, &TPreviewForm::NextPageButClick);
  connect(FirstPageSpeed, &QToolButton::clicked, this, &TPreviewForm::FirstPageSpeedClick);
  connect(LastPageSpeed, &QToolButton::clicked, this, &TPreviewForm::LastPageSpeedClick);
  connect(PageNumSpeed, &QToolButton::clicked, this, &TPreviewForm::PageNumSpeedClick);
  connect(AboutBut, &QToolButton::clicked, this, &TPreviewForm::AboutButClick);
  connect(CopyToClipboard, &QToolButton::clicked, this, &TPreviewForm::CopyToClipboardClick);
  connect(CopyToClipboard2, &QToolButton::clicked, this, &TPreviewForm::CopyToClipboard2Click);
  connect(CloseBut, &QToolButton::clicked, this, &TPreviewForm::CloseButClick);
  connect(lbXYLoc, &QToolButton::clicked, this, &TPreviewForm::lbXYLocClick);
  // EMF saving and the two copies share the tool buttons' handlers, so they stay reachable when
  // FitToolRow hides those buttons.
  connect(SaveasEMF1, &QAction::triggered, this, &TPreviewForm::AboutButClick);
  connect(SaveasJpeg1, &QAction::triggered, this, &TPreviewForm::SaveasJpeg1Click);
  connect(CopytoClipboardasEMF1, &QAction::triggered, this, &TPreviewForm::CopyToClipboardClick);
  connect(CopytoClipboardasJpeg1, &QAction::triggered, this, &TPreviewForm::CopyToClipboard2Click);
  connect(PageSetup1, &QAction::triggered, this, &TPreviewForm::PageSetup1Click);
  connect(Close1, &QAction::triggered, this, &TPreviewForm::CloseButClick);
  // The viewport is watched rather than the form because its size also changes when a scroll bar
  // appears or goes.
  ScrollBox1->viewport()->installEventFilter(this);
}

TPreviewForm::~TPreviewForm() = default;

void TPreviewForm::ApplyPrinterSettings() {
  GridBut->setChecked(printer_.ShowGrid);
  switch (printer_.ZoomOption) {
    case TZoomOption::zoFitToPage: ZoomBox->setCurrentIndex(kZoomFitPage); break;
    case TZoomOption::zoFitToWidth: ZoomBox->setCurrentIndex(kZoomFitWidth); break;
    // The button is enough here: the layout reads two-page mode from it, apart from the zoom
    // entry.
    case TZoomOption::zoTwoPages: TwoPageBut->setChecked(true); break;
    case TZoomOption::zoCustom:
      // The printer's own zoom in per cent, kept as the current zoom.
      ZoomBox->setCurrentIndex(kZoomCurrent);
      view_.zoom = ClampZoom(printer_.ZoomVal / 100.0);
      break;
  }
  // None of the settings above starts a layout by itself, hence the explicit call.
  ScrollBox1Resize();
}

void TPreviewForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored. Skipping them keeps the current page, since FormShow goes back to the first.
  if (!event->spontaneous()) FormShow();
}

void TPreviewForm::FitToolRow() {
  // The window opens maximised: the screen's width is its width.
  const QScreen* on = screen();
  const int width = on ? on->availableGeometry().width() : this->width();
  // The size hint must be read while the three buttons are still unhidden: a layout leaves hidden
  // widgets out, and the row would then seem to fit.
  const bool room = width >= ToolBarPanel->sizeHint().width();
  for (QToolButton* button : {AboutBut, CopyToClipboard, CopyToClipboard2}) button->setVisible(room);
}

void TPreviewForm::FormShow() {
  ShowPage(0);
  UpdatePageButtons();
  ScrollBox1Resize();
  // Optional, and called last, when page, buttons and layout are settled.
  if (printer_.Environment.previewShown) printer_.Environment.previewShown();
}

bool TPreviewForm::event(QEvent* event) {
  // The hint of the control under the mouse goes to the status bar.
  if (event->type() == QEvent::StatusTip) {
    HintLabel->setText(static_cast<QStatusTipEvent*>(event)->tip());
    // The tip counts as handled, so it does not travel on to a parent window.
    return true;
  }
  return QDialog::event(event);
}

bool TPreviewForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ScrollBox1->viewport() && event->type() == QEvent::Resize) ScrollBox1Resize();
  return QDialog::eventFilter(watched, event);
}

void TPreviewForm::CloseButClick() { reject(); }

// The blocker silences the combo box until the method returns, so an entry written by code, as in
// the middle of ScrollBox1Resize, starts no handler.
void TPreviewForm::SetZoomEntry(int entry) {
  const QSignalBlocker block(ZoomBox);
  ZoomBox->setCurrentIndex(entry);
}

// Collects the state, has LayoutPreview compute the geometry and applies it. The entry, zoom and
// page mode may come back changed, so they are written to the controls and view_; the next call
// starts from what is really shown.
void TPreviewForm::ScrollBox1Resize() {
  PreviewLayoutInput input;
  input.client = ScrollBox1->viewport()->size();
  input.zoomEntry = ZoomBox->currentIndex();
  input.zoom = view_.zoom;
  input.twoPages = TwoPageBut->isChecked();
  input.formPixelsPerInch = logicalDpiY();
  input.metrics = printer_.Metrics();
  const PreviewLayoutResult r = LayoutPreview(input);
  SetZoomEntry(r.zoomEntry);
  FitPageBut->setChecked(r.fitPageDown);
  FitWidthBut->setChecked(r.fitWidthDown);
  // The exclusive group unchecks TwoPageBut in turn. setChecked emits neither clicked nor
  // released, so no further layout starts from here.
  if (!r.twoPages) OnePageBut->setChecked(true);
  view_.viewAspect = r.viewAspect;
  view_.zoom = r.zoom;
  ContainPanel->resize(r.contain);
  PagePanel->setGeometry(r.pagePanel);
  // Each view fills its frame from (0, 0), so a mouse position in PB1 is also a position on
  // PagePanel.
  PB1->setGeometry(0, 0, r.pagePanel.width(), r.pagePanel.height());
  PagePanel2->setGeometry(r.pagePanel2);
  PB2->setGeometry(0, 0, r.pagePanel2.width(), r.pagePanel2.height());
  PagePanel2->setVisible(r.twoPages);
  ZoomLabel->setText(r.zoomLabel);
  PB1->update();
  PB2->update();
}

// Works out the box's pixels per inch from the page's share of it: a page 5100 pixels wide at 600
// per inch in a box 850 wide gives 850 * 600 / 5100 = 100. The lower bound of 1 avoids a division
// by zero for a page without size.
void TPreviewForm::DrawPage(PageView& box, QPainter& painter, int index) {
  const PageRecord& page = printer_.GetPage(index);
  const PageMetrics& m = page.Metrics;
  // The box shows the whole sheet: its pixels per inch on each axis.
  const double dpiX = box.width() * static_cast<double>(m.PixelsPerInchX) / std::max(1, m.PageWidth);
  const double dpiY = box.height() * static_cast<double>(m.PixelsPerInchY) / std::max(1, m.PageHeight);
  ReplayPage(painter, page, SheetPlacement(m, page.Orientation, dpiX, dpiY));
}

void TPreviewForm::PBPaint(PageView& box, QPainter& painter) {
  painter.fillRect(box.rect(), Qt::white);
  // The second sheet shows the following page. With three pages and currentPage 2 its index is 3,
  // past the end, and the sheet stays white.
  const int index = &box == PB1 ? view_.currentPage : view_.currentPage + 1;
  if (&box == PB2 && !TwoPageBut->isChecked()) return;
  if (index < 0 || index >= printer_.PageCount()) return;
  DrawPage(box, painter, index);
  if (GridBut->isChecked()) {
    const PageMetrics& m = printer_.GetPage(index).Metrics;
    painter.save();
    // From here the painter counts in page pixels: a box 850 wide for a page 5100 wide scales by
    // 1/6. The save and restore around it keep the scale from later drawing.
    painter.scale(box.width() / static_cast<double>(std::max(1, m.PageWidth)),
                  box.height() / static_cast<double>(std::max(1, m.PageHeight)));
    // Width 0 makes a cosmetic pen, one pixel wide at any scale; a width of 1 would shrink with
    // the page.
    painter.setPen(QPen(ToQColor(kSilver), 0));
    for (const QLine& line : InchGridLines(m)) painter.drawLine(line);
    painter.restore();
  }
}

// PBPaint reads the button's state itself, so a repaint is all it takes.
void TPreviewForm::GridButClick() {
  PB1->update();
  PB2->update();
}

// The first pass can show or hide scroll bars and so change the viewport; the second fits the page
// to the size that results.
void TPreviewForm::ZoomBoxChange() {
  ScrollBox1Resize();
  ScrollBox1Resize();
}

// When clicked arrives the button is already checked, so the layout reads two pages as chosen.
void TPreviewForm::TwoPageButClick() {
  SetZoomEntry(kZoomFitPage);
  ScrollBox1Resize();
}

void TPreviewForm::OnePageButMouseUp() {
  SetZoomEntry(kZoomFitPage);
  ScrollBox1Resize();
}

void TPreviewForm::FitPageButClick() {
  SetZoomEntry(kZoomFitPage);
  ScrollBox1Resize();
}

void TPreviewForm::FitWidthButClick() {
  SetZoomEntry(kZoomFitWidth);
  ScrollBox1Resize();
}

// Does not check the index: callers keep it in range, and painting and copying test it again. The
// page buttons are not refreshed here, so UpdatePageButtons has to follow.
void TPreviewForm::ShowPage(int index) {
  view_.currentPage = index;
  CurPageLabel->setText(PageCaption(index, printer_.PageCount()));
  PB1->update();
  PB2->update();
}

void TPreviewForm::UpdatePageButtons() {
  const PageButtonStates states = PageButtons(view_.currentPage, printer_.PageCount());
  NextPageBut->setEnabled(states.next);
  PrevPageBut->setEnabled(states.previous);
  NextPageSpeed->setEnabled(states.next);
  LastPageSpeed->setEnabled(states.next);
  PrevPageSpeed->setEnabled(states.previous);
  FirstPageSpeed->setEnabled(states.previous);
  PageNumSpeed->setEnabled(states.goToPage);
}

void TPreviewForm::NextPageButClick() {
  if (view_.currentPage + 1 < printer_.PageCount()) ShowPage(view_.currentPage + 1);
  UpdatePageButtons();
}

void TPreviewForm::PrevPageButClick() {
  if (view_.currentPage > 0) ShowPage(view_.currentPage - 1);
  UpdatePageButtons();
}

void TPreviewForm::FirstPageSpeedClick() {
  ShowPage(0);
  UpdatePageButtons();
}

void TPreviewForm::LastPageSpeedClick() {
  // An empty document gives max(0, -1) = 0, never a negative page.
  ShowPage(std::max(0, printer_.PageCount() - 1));
  UpdatePageButtons();
}

void TPreviewForm::PageNumSpeedClick() {
  TGoPageForm go(this);
  // The maximum goes in before the value, because a spin box starts with a limit of 99 and would
  // cut a higher page. The dialog counts from 1: index 4 shows as 5, and 5 returns to index 4.
  go.PageNum->setMaximum(std::max(1, printer_.PageCount()));
  go.PageNum->setValue(view_.currentPage + 1);
  if (printer_.RunModal(go) == QDialog::Accepted) {
    ShowPage(go.PageNum->value() - 1);
    UpdatePageButtons();
  }
}

void TPreviewForm::ZoomCursorButClick() {
  PB1->setCursor(ZoomCursor());
  PB2->setCursor(ZoomCursor());
}

void TPreviewForm::HandCursorButClick() {
  PB1->setCursor(Qt::PointingHandCursor);
  PB2->setCursor(Qt::PointingHandCursor);
}

// Scroll bars cut a value to their present range, so a position meant for a new zoom is set after
// the layout.
void TPreviewForm::ScrollTo(QPoint position) {
  ScrollBox1->horizontalScrollBar()->setValue(position.x());
  ScrollBox1->verticalScrollBar()->setValue(position.y());
}

void TPreviewForm::PB1MouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at) {
  if (ZoomCursorBut->isChecked()) {
    // Read before the layout resizes PagePanel; ClickZoomScroll needs the size before and after.
    const QSize oldSize = PagePanel->size();
    // A left click takes zoom 1.0 to 1.5 and a right click takes it back; with both buttons down
    // the factors cancel out.
    if (buttons & Qt::LeftButton) view_.zoom *= 1.5;
    if (buttons & Qt::RightButton) view_.zoom /= 1.5;
    SetZoomEntry(kZoomCurrent);
    ScrollBox1Resize();
    ScrollTo(ClickZoomScroll(at, oldSize, PagePanel->size(), ScrollBox1->size()));
  } else if (spdNewZoom->isChecked()) {
    if (button == Qt::LeftButton) {
      view_.rectangleZoom = true;
      view_.rectangleStart = view_.rectangleLast = view_.rectangleCentre = at;
      rubberBand_->setGeometry(QRect(at, QSize()));
      rubberBand_->show();
    } else if (button == Qt::RightButton) {
      // Back to the whole page.
      view_.rectangleZoom = false;
      rubberBand_->hide();
      view_.zoom = 1.0;
      SetZoomEntry(kZoomFitPage);
      ScrollTo(QPoint(0, 0));
      ScrollBox1Resize();
    }
  } else if (HandCursorBut->isChecked()) {
    view_.panning = true;
    view_.panFrom = at;
  }
}

void TPreviewForm::PB1MouseMove(QPoint at) {
  if (view_.rectangleZoom) {
    view_.rectangleLast = at;
    view_.rectangleCentre = (view_.rectangleStart + at) / 2;
    // Dragging up or left puts the end before the start; normalized swaps the edges so that the
    // size is not negative.
    rubberBand_->setGeometry(QRect(view_.rectangleStart, at).normalized());
  } else if (view_.panning) {
    QScrollBar* h = ScrollBox1->horizontalScrollBar();
    QScrollBar* v = ScrollBox1->verticalScrollBar();
    // panFrom stays put because the sheet moves under the mouse: pressed at x 100 and moved to 90,
    // the bar gains 10, the sheet shifts 10 left, and the mouse is over x 100 again.
    h->setValue(h->value() + view_.panFrom.x() - at.x());
    v->setValue(v->value() + view_.panFrom.y() - at.y());
  }
}

void TPreviewForm::PB1MouseUp(Qt::MouseButton button, QPoint at) {
  if (view_.panning) {
    view_.panning = false;
    return;
  }
  // Letting go of another button leaves the rectangle in progress.
  if (!view_.rectangleZoom || button != Qt::LeftButton) return;
  view_.rectangleZoom = false;
  rubberBand_->hide();
  RectangleZoomInput input;
  input.start = view_.rectangleStart;
  input.end = at;
  input.client = ScrollBox1->viewport()->size();
  input.viewAspect = view_.viewAspect;
  // Relative to the viewport, so it turns negative as the user scrolls: 200 pixels down gives y =
  // -200.
  input.containOrigin = ContainPanel->pos();
  const std::optional<RectangleZoomResult> zoom = RectangleZoom(input);
  if (!zoom) return;  // a click without a rectangle zooms nowhere
  view_.zoom = zoom->zoom;
  SetZoomEntry(kZoomCurrent);
  ScrollBox1Resize();
  ScrollTo(zoom->scrollTo);
  PB1->update();
}

void TPreviewForm::PrintButClick() {
  printer_.CurrentPage = view_.currentPage;
  // PrintError is caught here because exceptions must not pass through Qt's event handling.
  try {
    printer_.Print(this);
  } catch (const PrintError&) {
    if (printer_.Environment.dialogs)
      printer_.Environment.dialogs->MessageDlg(QString::fromUtf16(kNoPrinterMessage), platform::MsgType::Warning,
                                               platform::mbOK);
  }
  PB1->update();
  PB2->update();
}

void TPreviewForm::SavePagesAs(bool jpeg) {
  platform::Dialogs* dialogs = printer_.Environment.dialogs;
  if (!dialogs) return;
  const QString chosen = dialogs->SaveFileName(jpeg ? QStringLiteral("Save Pages as JPEG") : QStringLiteral("Save Pages as Metafiles"),
                                               QString(), QString::fromUtf16(jpeg ? kJpegFilter : kMetafileFilter));
  // An empty name means that no file was chosen, so nothing is saved or reported.
  if (chosen.isEmpty()) return;
  QString error;
  bool saved = false;
  if (jpeg) {
    BusyCursor busy;
    // Whenever SavePages calls back, waiting events are handled, so the window can repaint during
    // the work.
    saved = SavePages(printer_, chosen, PageFileFormat::Jpeg, &error, [] { QCoreApplication::processEvents(); });
  } else {
    saved = SavePages(printer_, chosen, PageFileFormat::Emf, &error);
  }
  if (!saved) dialogs->MessageDlg(error, platform::MsgType::Error, platform::mbOK);
}

void TPreviewForm::AboutButClick() { SavePagesAs(false); }

void TPreviewForm::SaveasJpeg1Click() { SavePagesAs(true); }

void TPreviewForm::CopyToClipboardClick() {
  // Also covers the empty document, where currentPage is 0 and PageCount is 0.
  if (view_.currentPage < 0 || view_.currentPage >= printer_.PageCount()) return;
  QString error;
  if (!CopyPageToClipboard(printer_.GetPage(view_.currentPage), PageFileFormat::Emf, &error) &&
      printer_.Environment.dialogs)
    printer_.Environment.dialogs->MessageDlg(error, platform::MsgType::Error, platform::mbOK);
}

void TPreviewForm::CopyToClipboard2Click() {
  if (view_.currentPage < 0 || view_.currentPage >= printer_.PageCount()) return;
  QString error;
  bool copied = false;
  {
    // The inner block ends the hourglass before a message box can open.
    BusyCursor busy;
    copied = CopyPageToClipboard(printer_.GetPage(view_.currentPage), PageFileFormat::Jpeg, &error);
  }
  if (!copied && printer_.Environment.dialogs)
    printer_.Environment.dialogs->MessageDlg(error, platform::MsgType::Error, platform::mbOK);
}

void TPreviewForm::PageSetup1Click() {
  TPageSetupForm setup(printer_, this);
  setup.FormShow();
  // The layout reads the printer's metrics afresh, so an accepted change of the page shows at
  // once.
  if (printer_.RunModal(setup) == QDialog::Accepted) ScrollBox1Resize();
}

// The text is a snapshot taken at the click; later scrolling does not update it.
void TPreviewForm::lbXYLocClick() {
  lbXYLoc->setText(ScrollPositionText(ScrollBox1->horizontalScrollBar()->value(), ScrollBox1->verticalScrollBar()->value()));
}

// popup returns at once; the chosen item arrives through its triggered connection.
void TPreviewForm::spdMenuClick() { PopupMenu1->popup(spdMenu->mapToGlobal(QPoint(0, spdMenu->height()))); }

}  // namespace printing
