#include "shell/TForm1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QWindow>

#include "shell/PageBuilders.h"
#include "shell/PageRules.h"
#include "widgets/TabSheets.h"

TForm1::TForm1(platform::PlatformServices& services, QWidget* parent) : QMainWindow(parent), services_(services) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Orlenda"));
  BuildShellPart(*this);
  BuildAstronomyPart();
  BuildCalendarViewPart();
  BuildOrganiserPart();
  BuildWorldClockPart();
  BuildPrintingPart();
  BuildToolsPart();
  BuildShellControls();
  WireDateSteppers();
  BuildPreferencesPart();
  BuildScreenTools();
  BuildSystemTools();
  shell::BuildPageControls(*this);
  shell::BuildHoverLinks(*this);
  resize(kClientWidth, kClientHeight + 30);
  // The window opens with the keyboard on the page tabs (Ctrl+Tab, then Tab into the page), not
  // in the date box, whose caret would blink, and repaint, for as long as the window is up.
  PageControl1->setFocus();
  StartSystemMove = [this] { return windowHandle() && windowHandle()->startSystemMove(); };
}

// Nothing is written here: only the tray icons leave with the window. The parts go before the
// window itself, so no control may reach them from here on (closing a shown window moves the
// focus, and a date picker losing it would run the date road on parts already gone).
TForm1::~TForm1() {
  FormDestroy();
  for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

void TForm1::closeEvent(QCloseEvent* event) {
  event->ignore();
  RunGuarded([this] {
    // An edit of the On This Day notes is saved before the window goes.
    if (!Exit.ClosingDown) (void)SaveOnThisDayEdit();
    (void)FormClose();
  });
}

void TForm1::mousePressEvent(QMouseEvent* event) {
  // The right button on the window's own background (not on a page's) shows today.
  if (event->button() == Qt::RightButton) {
    const QWidget* page = PageControl1->currentWidget();
    const bool onPage = page && page->rect().contains(page->mapFrom(this, event->position().toPoint()));
    if (!onPage) RunGuarded([this] { FormMouseDown(Qt::RightButton); });
    event->accept();
    return;
  }
  if (event->button() == Qt::LeftButton && windowFlags().testFlag(Qt::FramelessWindowHint)) {
    bodyPress_ = event->globalPosition().toPoint();
    event->accept();
    return;
  }
  QMainWindow::mousePressEvent(event);
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
  if (bodyPress_ && (event->buttons() & Qt::LeftButton) &&
      (event->globalPosition().toPoint() - *bodyPress_).manhattanLength() >= QApplication::startDragDistance()) {
    bodyPress_.reset();
    if (StartSystemMove) StartSystemMove();
    event->accept();
    return;
  }
  QMainWindow::mouseMoveEvent(event);
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
  bodyPress_.reset();
  QMainWindow::mouseReleaseEvent(event);
}

void TForm1::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    RunGuarded([this] { FormDblClick(); });
    event->accept();
    return;
  }
  QMainWindow::mouseDoubleClickEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    RunGuarded([this] { FormKeyDown(Qt::Key_Escape, false); });
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
  if (Startup.WindowHidden) RunGuarded([this] { WindowBackFromTray(); });
  // The compact view has its own small width; every other page the full one.
  const bool compact = PageControl1->ActivePageIndex() == kCompactPage;
  if (compact)  // its height by its top panel
    resize(kCompactClientWidth, shell::CompactClientHeight(Panel11 && !Panel11->isHidden()));
  else
    resize(kClientWidth, height());
  QMainWindow::showEvent(event);
}

