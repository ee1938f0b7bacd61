#include "shell/TForm1.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QWindow>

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
  BuildScreenTools();
  WireDateSteppers();
  resize(kClientWidth, kClientHeight + 30);
}

// Nothing is written here: only the tray icons leave with the window.
TForm1::~TForm1() { FormDestroy(); }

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
  if (event->button() == Qt::LeftButton && windowHandle() && windowHandle()->startSystemMove()) {
    event->accept();
    return;
  }
  QMainWindow::mousePressEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
  // The compact view has its own small width; every other page the full one.
  const bool compact = PageControl1->ActivePageIndex() == kCompactPage;
  resize(compact ? kCompactClientWidth : kClientWidth, height());
  QMainWindow::showEvent(event);
}

