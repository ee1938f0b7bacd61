#pragma once
// The print preview window: the pages of a finished document as white sheets in a scroll box,
// one or two at a time, at a chosen zoom, with page navigation, zoom by clicking or by dragging
// a rectangle, panning, an inch grid, printing, export of every page as EMF or JPEG files and
// copying the shown page to the clipboard. The preview printer creates it
// (TPreviewPrinter::CreatePreviewForm) and shows it modally. The arithmetic is in
// PreviewLayout.h; the controls are made by PreviewFormPage.cpp.
#include <QDialog>
#include <QPoint>
#include <QWidget>

#include "printing/PreviewLayout.h"

class QAction;
class QCursor;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QRubberBand;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace printing {

class TPreviewPrinter;
class TPreviewForm;

// The cursor of the click zoom: a magnifying glass.
QCursor ZoomCursor();

// A sheet of the preview: paints one page and passes the mouse to the window.
class PageView : public QWidget {
  Q_OBJECT
 public:
  PageView(TPreviewForm& form, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TPreviewForm& form_;
};

class TPreviewForm : public QDialog {
  Q_OBJECT
 public:
  explicit TPreviewForm(TPreviewPrinter& printer, QWidget* parent = nullptr);
  ~TPreviewForm() override;

  // ---- Controls (PreviewFormPage.cpp) ----
  QFrame* ToolBarPanel = nullptr;
  QToolButton* PrintBut = nullptr;
  QToolButton* spdMenu = nullptr;
  QToolButton* FitPageBut = nullptr;
  QToolButton* FitWidthBut = nullptr;
  QComboBox* ZoomBox = nullptr;
  QToolButton* ZoomCursorBut = nullptr;
  QToolButton* HandCursorBut = nullptr;
  QToolButton* spdNewZoom = nullptr;
  QToolButton* OnePageBut = nullptr;
  QToolButton* TwoPageBut = nullptr;
  QToolButton* GridBut = nullptr;
  QToolButton* PrevPageBut = nullptr;
  QToolButton* NextPageBut = nullptr;
  QToolButton* AboutBut = nullptr;  // saves every page as EMF
  QToolButton* CopyToClipboard = nullptr;
  QToolButton* CopyToClipboard2 = nullptr;
  QToolButton* CloseBut = nullptr;
  QFrame* StatBarPanel = nullptr;
  QFrame* MoveButPanel = nullptr;
  QToolButton* FirstPageSpeed = nullptr;
  QToolButton* PrevPageSpeed = nullptr;
  QToolButton* NextPageSpeed = nullptr;
  QToolButton* LastPageSpeed = nullptr;
  QToolButton* PageNumSpeed = nullptr;
  QLabel* CurPageLabel = nullptr;
  QLabel* ZoomLabel = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* HintLabel = nullptr;
  QToolButton* lbXYLoc = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  QWidget* ContainPanel = nullptr;
  QFrame* PagePanel = nullptr;
  PageView* PB1 = nullptr;
  QFrame* PagePanel2 = nullptr;
  PageView* PB2 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* SaveasEMF1 = nullptr;
  QAction* SaveasJpeg1 = nullptr;
  QAction* CopytoClipboardasEMF1 = nullptr;
  QAction* CopytoClipboardasJpeg1 = nullptr;
  QAction* PageSetup1 = nullptr;
  QAction* Close1 = nullptr;

  // ---- Handlers ----
  void FormShow();
  void CloseButClick();
  void ScrollBox1Resize();  // the layout
  void PBPaint(PageView& box, QPainter& painter);
  void GridButClick();
  void ZoomBoxChange();
  void TwoPageButClick();
  void OnePageButMouseUp();
  void FitPageButClick();
  void FitWidthButClick();
  void NextPageButClick();
  void PrevPageButClick();
  void FirstPageSpeedClick();
  void LastPageSpeedClick();
  void PageNumSpeedClick();
  void ZoomCursorButClick();
  void HandCursorButClick();
  void PB1MouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at);
  void PB1MouseMove(QPoint at);
  void PB1MouseUp(Qt::MouseButton button, QPoint at);
  void PrintButClick();
  void AboutButClick();  // saves every page as EMF
  void SaveasJpeg1Click();
  void CopyToClipboardClick();
  void CopyToClipboard2Click();
  void PageSetup1Click();
  void lbXYLocClick();
  void spdMenuClick();

  // Applies the printer's grid and zoom settings and lays the window out.
  void ApplyPrinterSettings();
  // Shows page `index` (zero-based) in the first sheet.
  void ShowPage(int index);
  void UpdatePageButtons();

  int CurrentPage() const { return view_.currentPage; }
  double Zoom() const { return view_.zoom; }
  TPreviewPrinter& Printer() { return printer_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend void BuildPreviewFormPage(TPreviewForm& form);
  // The save and clipboard buttons repeat items of the Menu button: a screen too narrow for
  // the whole tool row leaves them to the menu, so that no caption of the row is cut.
  void FitToolRow();
  void DrawPage(PageView& box, QPainter& painter, int index);
  void SetZoomEntry(int entry);
  void ScrollTo(QPoint position);
  void SavePagesAs(bool jpeg);

  // The view: page, zoom and the mouse's gestures.
  struct ViewState {
    int currentPage = 0;
    double zoom = 1.0;
    float viewAspect = 1.0f;
    bool panning = false;
    QPoint panFrom;
    bool rectangleZoom = false;
    QPoint rectangleStart;
    QPoint rectangleLast;
    QPoint rectangleCentre;
  };

  TPreviewPrinter& printer_;
  ViewState view_;
  QRubberBand* rubberBand_ = nullptr;
};

// The go-to-page dialog.
class TGoPageForm : public QDialog {
  Q_OBJECT
 public:
  explicit TGoPageForm(QWidget* parent = nullptr);
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QFrame* Bevel1 = nullptr;
  QSpinBox* PageNum = nullptr;
};

}  // namespace printing
