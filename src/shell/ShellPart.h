#pragma once
// The main window's own part: its page control and sheets, its two timers and the
// program-wide state of start-up, the tick and the services.
#include <QString>

class QMainWindow;
class QTimer;
class TForm1;

namespace widgets {
class TPageControl;
class TTabSheet;
}  // namespace widgets

class ShellPart {
 public:
  // Page indexes of PageControl1 that handlers select and test by number.
  enum Page {
    kCalendarPage = 0,
    kMoonPage = 1,
    kSundialPage = 2,
    kAstronomyPage = 3,
    kEventsPage = 4,
    kOnThisDayPage = 5,
    kLocationPage = 6,
    kClockFacesPage = 7,
    kConversionPage = 8,
    kCatalogPage = 9,
    kEventEditorPage = 10,
    kContactsPage = 11,
    kCompactPage = 12,
    kReportsPage = 13,
    kPreferencesPage = 14,
    kHelpPage = 15,
    kPlanetsPage = 16,
    kNewsPage = 17,
    kAboutPage = 18,
    kPageCount = 19
  };

  widgets::TPageControl* PageControl1 = nullptr;
  widgets::TTabSheet* CalendarTabSheet = nullptr;
  widgets::TTabSheet* MoonTabSheet = nullptr;
  widgets::TTabSheet* SunDialTabSheet = nullptr;
  widgets::TTabSheet* AstronomyTabSheet = nullptr;
  widgets::TTabSheet* EventsTabSheet = nullptr;
  widgets::TTabSheet* OnThisDayTabSheet = nullptr;
  widgets::TTabSheet* LocationTabSheet = nullptr;
  widgets::TTabSheet* ClockFacesTabSheet = nullptr;
  widgets::TTabSheet* ConversionTabSheet = nullptr;
  widgets::TTabSheet* CatalogTabSheet = nullptr;
  widgets::TTabSheet* EventEditorTabSheet = nullptr;
  widgets::TTabSheet* ContactsTabSheet = nullptr;
  widgets::TTabSheet* LXOriginalTabSheet = nullptr;
  widgets::TTabSheet* ReportsTabSheet = nullptr;
  widgets::TTabSheet* PreferencesTabSheet = nullptr;
  widgets::TTabSheet* HelpTabSheet = nullptr;
  widgets::TTabSheet* PlanetsTabSheet = nullptr;
  widgets::TTabSheet* RSSTabSheet = nullptr;
  widgets::TTabSheet* AboutTabSheet = nullptr;

  QTimer* Timer1 = nullptr;  // the one-second tick
  QTimer* Timer2 = nullptr;  // does nothing; only ever switched off by the exits

  // The folder every file name is built from, with a trailing '/'.
  QString ProgramFolder;
  // Set by every exit before anything else; the window is not shown again while it is set.
  bool ClosingDown = false;

 protected:
  ShellPart() = default;
  void BuildShellPart(QMainWindow& window);
  TForm1& Form();
};
