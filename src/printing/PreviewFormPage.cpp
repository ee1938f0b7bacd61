// The controls of the preview window: a tool bar, the scroll box with the two sheets, and a
// status bar. The window lays itself out (it opens maximised), so the controls sit in layouts.
#include <QActionGroup>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRubberBand>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>

#include "printing/PreviewForm.h"
#include "widgets/NamedControl.h"

namespace printing {

namespace {

// Control appears only in the return type and cannot be deduced, so each call spells it out, as in
// Named<QLabel>.
template <class Control>
Control* Named(QWidget* parent, const char* name) {
  return widgets::NewControl<Control>(parent, name);
}

// Makes a flat tool button and appends it, so the order of calls is the order in the row. The hint
// is used twice: as the tool tip beside the mouse and as the status tip, which TPreviewForm::event
// writes into HintLabel.
QToolButton* Button(QWidget* parent, QBoxLayout* row, const char* name, const QString& caption, const QString& hint,
                    bool checkable = false) {
  auto* button = Named<QToolButton>(parent, name);
  button->setText(caption);
  button->setToolTip(hint);
  button->setStatusTip(hint);
  button->setCheckable(checkable);
  button->setAutoRaise(true);
  row->addWidget(button);
  return button;
}

// The line needs no name or member, as nothing refers to it later; its parent deletes it.
void Separator(QWidget* parent, QBoxLayout* row) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  row->addWidget(line);
}

}  // namespace

// The zoom cursor: a magnifying glass with a plus, hot spot in the glass's centre.
QCursor ZoomCursor() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The shape is drawn twice, a wide white stroke and then a narrow black one. That leaves (5 -
  // 2.5) / 2 = 1.25 pixels of white on each side, so the glass shows on dark ground as well as on
  // the white page.
  painter.setPen(QPen(Qt::white, 5));
  painter.drawEllipse(QPointF(12, 12), 8, 8);
  painter.drawLine(QPointF(18, 18), QPointF(28, 28));
  painter.setPen(QPen(Qt::black, 2.5));
  painter.drawEllipse(QPointF(12, 12), 8, 8);
  painter.drawLine(QPointF(18, 18), QPointF(28, 28));
  painter.setPen(QPen(Qt::black, 1.5));
  // The plus runs from 8 to 16 on both axes, crossing at the glass's centre (12, 12) and staying
  // inside its radius of 8.
  painter.drawLine(QPointF(8, 12), QPointF(16, 12));
  painter.drawLine(QPointF(12, 8), QPointF(12, 16));
  // Painting has to be finished before the pixmap is handed to the cursor, while the painter
  // object itself lives until the function returns.
  painter.end();
  return QCursor(pixmap, 12, 12);
}

// Creates the controls, stores them in the form's members and sets their first states, but
// connects none of the form's handlers: the constructor does that afterwards, so the setChecked
// calls here trigger nothing. The members are plain pointers; the widgets belong to their Qt
// parents and go with the window.
void BuildPreviewFormPage(TPreviewForm& form) {
  auto* outer = new QVBoxLayout(&form);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  form.ToolBarPanel = Named<QFrame>(&form, "ToolBarPanel");
  form.ToolBarPanel->setFrameShape(QFrame::StyledPanel);
  auto* bar = new QHBoxLayout(form.ToolBarPanel);
  bar->setContentsMargins(4, 2, 4, 2);
  bar->setSpacing(2);
  QWidget* tools = form.ToolBarPanel;
  form.PrintBut = Button(tools, bar, "PrintBut", QStringLiteral("Print..."), QStringLiteral("Print the document"));
  form.spdMenu = Button(tools, bar, "spdMenu", QStringLiteral("Menu"), QStringLiteral("Save, copy and page setup"));
  Separator(tools, bar);
  // These two are checkable but in no group: ScrollBox1Resize sets both after each layout from two
  // separate results, which also corrects the toggle made by the click itself.
  form.FitPageBut = Button(tools, bar, "FitPageBut", QStringLiteral("Fit Page"), QStringLiteral("Show the whole page"), true);
  form.FitWidthBut = Button(tools, bar, "FitWidthBut", QStringLiteral("Fit Width"), QStringLiteral("Fit the page's width"), true);
  form.ZoomBox = Named<QComboBox>(tools, "ZoomBox");
  // The form selects entries by index through the kZoom constants, so the order of these captions
  // must agree with them.
  form.ZoomBox->addItems(ZoomEntryCaptions());
  form.ZoomBox->setToolTip(QStringLiteral("Zoom"));
  form.ZoomBox->setStatusTip(QStringLiteral("Choose the zoom"));
  bar->addWidget(form.ZoomBox);
  Separator(tools, bar);
  form.ZoomCursorBut = Button(tools, bar, "ZoomCursorBut", QStringLiteral("Zoom"),
                              QStringLiteral("Click to zoom in, right-click to zoom out"), true);
  form.HandCursorBut = Button(tools, bar, "HandCursorBut", QStringLiteral("Hand"), QStringLiteral("Drag to move the page"), true);
  form.spdNewZoom = Button(tools, bar, "spdNewZoom", QStringLiteral("Area"),
                           QStringLiteral("Drag a rectangle to zoom into it; right-click for the whole page"), true);
  // A button group is exclusive by default: checking one mouse mode releases the others.
  // PB1MouseDown relies on this when it tests the three in turn.
  auto* mouseModes = new QButtonGroup(&form);
  for (QToolButton* button : {form.ZoomCursorBut, form.HandCursorBut, form.spdNewZoom}) mouseModes->addButton(button);
  // An exclusive group starts with nothing checked, and without this a press on the page would do
  // nothing.
  form.ZoomCursorBut->setChecked(true);
  Separator(tools, bar);
  form.OnePageBut = Button(tools, bar, "OnePageBut", QStringLiteral("1 Page"), QStringLiteral("Show one page"), true);
  form.TwoPageBut = Button(tools, bar, "TwoPageBut", QStringLiteral("2 Pages"), QStringLiteral("Show two pages"), true);
  // A group of its own, so that choosing one or two pages leaves the mouse mode alone. Checking
  // either button releases the other, which is how ScrollBox1Resize leaves two-page mode.
  auto* pageModes = new QButtonGroup(&form);
  pageModes->addButton(form.OnePageBut);
  pageModes->addButton(form.TwoPageBut);
  form.OnePageBut->setChecked(true);
  form.GridBut = Button(tools, bar, "GridBut", QStringLiteral("Grid"), QStringLiteral("Show an inch grid"), true);
  Separator(tools, bar);
  form.PrevPageBut = Button(tools, bar, "PrevPageBut", QStringLiteral("<"), QStringLiteral("The previous page"));
  form.NextPageBut = Button(tools, bar, "NextPageBut", QStringLiteral(">"), QStringLiteral("The next page"));
  Separator(tools, bar);
  form.AboutBut = Button(tools, bar, "AboutBut", QStringLiteral("Save EMF..."), QStringLiteral("Save every page as a metafile"));
  form.CopyToClipboard = Button(tools, bar, "CopyToClipboard", QStringLiteral("Copy"),
                                QStringLiteral("Copy the page to the clipboard as a metafile"));
  form.CopyToClipboard2 = Button(tools, bar, "CopyToClipboard2", QStringLiteral("Copy JPEG"),
                                 QStringLiteral("Copy the page to the clipboard as a JPEG picture"));
  // Takes up the spare width and so pushes Close to the far end of the bar.
  bar->addStretch(1);
  form.CloseBut = Button(tools, bar, "CloseBut", QStringLiteral("Close"), QStringLiteral("Close the preview"));
  outer->addWidget(form.ToolBarPanel);

  form.ScrollBox1 = Named<QScrollArea>(&form, "ScrollBox1");
  // The panel keeps the size ScrollBox1Resize gives it; a resizable widget would be stretched with
  // the viewport, and the zoom could not set the scroll range.
  form.ScrollBox1->setWidgetResizable(false);
  form.ScrollBox1->setBackgroundRole(QPalette::Dark);
  // Made without a parent because setWidget below takes it over; from then on the scroll area owns
  // it, with both sheets inside.
  form.ContainPanel = Named<QWidget>(nullptr, "ContainPanel");
  form.PagePanel = Named<QFrame>(form.ContainPanel, "PagePanel");
  form.PagePanel2 = Named<QFrame>(form.ContainPanel, "PagePanel2");
  // Made directly rather than through Named, since the constructor also wants the form; the object
  // name is therefore set by hand.
  form.PB1 = new PageView(form, form.PagePanel);
  form.PB1->setObjectName(QStringLiteral("PB1"));
  form.PB2 = new PageView(form, form.PagePanel2);
  form.PB2->setObjectName(QStringLiteral("PB2"));
  // A child hidden explicitly stays hidden when the window is shown, which suits the one-page
  // start; ScrollBox1Resize reveals it.
  form.PagePanel2->hide();
  form.ScrollBox1->setWidget(form.ContainPanel);
  // With the only stretch factor in the column, the scroll box gets the height that the two bars
  // leave.
  outer->addWidget(form.ScrollBox1, 1);

  form.StatBarPanel = Named<QFrame>(&form, "StatBarPanel");
  form.StatBarPanel->setFrameShape(QFrame::StyledPanel);
  auto* status = new QHBoxLayout(form.StatBarPanel);
  status->setContentsMargins(4, 1, 4, 1);
  form.MoveButPanel = Named<QFrame>(form.StatBarPanel, "MoveButPanel");
  auto* moves = new QHBoxLayout(form.MoveButPanel);
  moves->setContentsMargins(0, 0, 0, 0);
  moves->setSpacing(1);
  QWidget* movePanel = form.MoveButPanel;
  form.FirstPageSpeed = Button(movePanel, moves, "FirstPageSpeed", QStringLiteral("|<"), QStringLiteral("The first page"));
  form.PrevPageSpeed = Button(movePanel, moves, "PrevPageSpeed", QStringLiteral("<"), QStringLiteral("The previous page"));
  form.NextPageSpeed = Button(movePanel, moves, "NextPageSpeed", QStringLiteral(">"), QStringLiteral("The next page"));
  form.LastPageSpeed = Button(movePanel, moves, "LastPageSpeed", QStringLiteral(">|"), QStringLiteral("The last page"));
  form.PageNumSpeed = Button(movePanel, moves, "PageNumSpeed", QStringLiteral("Go to..."), QStringLiteral("Go to a page"));
  status->addWidget(form.MoveButPanel);
  form.CurPageLabel = Named<QLabel>(form.StatBarPanel, "CurPageLabel");
  // A minimum width keeps the neighbours from shifting as the caption changes from page to page.
  form.CurPageLabel->setMinimumWidth(110);
  status->addWidget(form.CurPageLabel);
  form.ZoomLabel = Named<QLabel>(form.StatBarPanel, "ZoomLabel");
  form.ZoomLabel->setMinimumWidth(60);
  status->addWidget(form.ZoomLabel);
  form.Panel1 = Named<QFrame>(form.StatBarPanel, "Panel1");
  form.Panel1->setFrameShape(QFrame::StyledPanel);
  auto* hints = new QHBoxLayout(form.Panel1);
  hints->setContentsMargins(4, 0, 4, 0);
  form.HintLabel = Named<QLabel>(form.Panel1, "HintLabel");
  hints->addWidget(form.HintLabel);
  // The hint takes the spare width of the status bar, which keeps lbXYLoc at the far end.
  status->addWidget(form.Panel1, 1);
  form.lbXYLoc = Named<QToolButton>(form.StatBarPanel, "lbXYLoc");
  form.lbXYLoc->setAutoRaise(true);
  form.lbXYLoc->setText(ScrollPositionText(0, 0));
  form.lbXYLoc->setStatusTip(QStringLiteral("Click for the scroll position"));
  status->addWidget(form.lbXYLoc);
  outer->addWidget(form.StatBarPanel);

  form.PopupMenu1 = Named<QMenu>(&form, "PopupMenu1");
  // The menu owns the actions it adds. Each also gets an object name, as the buttons do, since
  // addAction sets only the caption.
  auto action = [&](const char* name, const QString& caption) {
    QAction* a = form.PopupMenu1->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  form.SaveasEMF1 = action("SaveasEMF1", QStringLiteral("Save as EMF..."));
  form.SaveasJpeg1 = action("SaveasJpeg1", QStringLiteral("Save as JPEG..."));
  form.CopytoClipboardasEMF1 = action("CopytoClipboardasEMF1", QStringLiteral("Copy to Clipboard as EMF"));
  form.CopytoClipboardasJpeg1 = action("CopytoClipboardasJpeg1", QStringLiteral("Copy to Clipboard as JPEG"));
  form.PopupMenu1->addSeparator();
  form.PageSetup1 = action("PageSetup1", QStringLiteral("Page Setup..."));
  form.PopupMenu1->addSeparator();
  form.Close1 = action("Close1", QStringLiteral("Close"));

  // As a child of PB1 the band takes its geometry in the sheet's coordinates, the same ones in
  // which the mouse positions arrive, so no conversion is needed. It stays hidden until
  // PB1MouseDown shows it.
  form.rubberBand_ = new QRubberBand(QRubberBand::Rectangle, form.PB1);
}

// Uses fixed positions in a fixed size instead of layouts, so a change of one number affects the
// rest: the frame spans 8 to 8 + 224 = 232, leaving a margin of 8 in the width of 240, and Cancel
// ends at 156 + 76 = 232 too.
TGoPageForm::TGoPageForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("GoPageForm"));
  setWindowTitle(QStringLiteral("Go to Page"));
  setFixedSize(240, 112);
  Bevel1 = Named<QFrame>(this, "Bevel1");
  Bevel1->setFrameShape(QFrame::Box);
  Bevel1->setFrameShadow(QFrame::Sunken);
  Bevel1->setGeometry(8, 8, 224, 56);
  // Made after Bevel1, as is the spin box: later siblings lie on top, and the frame covers the
  // same area.
  auto* label = widgets::NewControl<QLabel>(this, "PageNumberLabel", QRect(20, 24, 100, 24));
  label->setText(QStringLiteral("Page number:"));
  PageNum = Named<QSpinBox>(this, "PageNum");
  PageNum->setGeometry(124, 22, 96, 28);
  // Pages count from 1 here; the caller sets the upper limit and converts to the zero-based index.
  PageNum->setMinimum(1);
  label->setBuddy(PageNum);
  OKBtn = Named<QPushButton>(this, "OKBtn");
  OKBtn->setText(QStringLiteral("OK"));
  // Enter accepts the number without a click on the button.
  OKBtn->setDefault(true);
  OKBtn->setGeometry(72, 74, 76, 28);
  CancelBtn = Named<QPushButton>(this, "CancelBtn");
  CancelBtn->setText(QStringLiteral("Cancel"));
  CancelBtn->setGeometry(156, 74, 76, 28);
  // accept and reject close the dialog and set the result that PageNumSpeedClick compares with
  // Accepted.
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace printing
