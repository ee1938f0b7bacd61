#include "shell/TForm1.h"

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
  resize(kClientWidth, kClientHeight + 30);
}

// Nothing is written here: only the tray icon leaves with the window.
TForm1::~TForm1() {
  if (services_.tray && Tray.Main.Added) services_.tray->Hide(Tray.Main.Id);
}

void TForm1::showEvent(QShowEvent* event) {
  // The compact view has its own small width; every other page the full one.
  const bool compact = PageControl1->ActivePageIndex() == kCompactPage;
  resize(compact ? kCompactClientWidth : kClientWidth, height());
  QMainWindow::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!Exit.ClosingDown) RunGuarded([this] { (void)SaveOnThisDayEdit(); });
  QMainWindow::closeEvent(event);
}
