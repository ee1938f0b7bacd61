#include "shell/TForm1.h"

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
  resize(576, 454 + 30);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {}
