#pragma once
// The one main window, assembled from one part per subsystem.
#include <QMainWindow>
#include <QPoint>
#include <functional>
#include <optional>

#include "calendarview/CalendarViewPart.h"
#include "organiser/OrganiserPart.h"
#include "platform/PlatformServices.h"
#include "printing/PrintingPart.h"
#include "settings/SettingsStore.h"
#include "shell/AstronomyPart.h"
#include "shell/PreferencesPart.h"
#include "shell/ShellPart.h"
#include "tools/ToolsPart.h"
#include "worldclock/WorldClockPart.h"

class TForm1 : public QMainWindow,
               public ShellPart,
               public AstronomyPart,
               public CalendarViewPart,
               public OrganiserPart,
               public WorldClockPart,
               public PrintingPart,
               public ToolsPart,
               public PreferencesPart {
  Q_OBJECT
 public:
  explicit TForm1(platform::PlatformServices& services, QWidget* parent = nullptr);
  ~TForm1() override;

  platform::PlatformServices& Services() { return services_; }

  // Start-up: everything the window needs before it is first shown, ending with the first
  // date shown and the window shown or left in the tray. A missing required file, a system
  // date before 2000 or missing fonts end the program from inside it.
  void FormCreate();
  // The program folder a start of `programFile` works on: the registry's "Path", else the
  // program's own folder (main asks before the window is made, for the one running copy).
  static QString ProgramFolderFor(platform::Registry& registry, const QString& programFile);
  // The start's count, when start-up left it to be stored after the window's first drawing: a
  // start that ends before that drawing is counted all the same.
  void StoreStartCount();

  // Hands the window to the window manager's move (tests count the calls instead).
  std::function<bool()> StartSystemMove;

  // The full-size client area of the pages, and the compact view's width.
  static constexpr int kClientWidth = 576;
  static constexpr int kClientHeight = 454;
  static constexpr int kCompactClientWidth = 260;

 protected:
  void showEvent(QShowEvent* event) override;
  // The close button hides the window (FormClose).
  void closeEvent(QCloseEvent* event) override;
  // Without its title bar the window is dragged by any point of its body that no control
  // takes: once the left button, held, has moved past the drag distance (a click moves
  // nothing).
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // A double click on the body: FormDblClick.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Esc that no control took hides the window (FormKeyDown).
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The steps of FormCreate, in their order; each ends at a run-log checkpoint.
  void StartPickersAndLists();
  void StartDiagnosticsAndFolder();
  void StartFirstUseState();
  void StartWindowAndMenus();
  void StartTrayAndLibrary();
  void StartToday();
  void StartSettings();
  void StartFontsAndCount();
  void StartOptionControls();
  void StartPicturesAndSounds();
  void StartLocationsAndPrefs();
  void StartQuotationsAndScheme();
  void StartFirstTick();
  void StartEventsDiaryAndDate();
  void StartNoticesAndMessages();
  void StartGlobeAndBackup();

  // The program folder by its rule (the registry's "Path", else the program's own folder).
  QString WorkOutProgramFolder();
  // After the last settings read: damaged settings files are written again with the values
  // in use and the user is told once.
  void ReportDamagedSettings();

  platform::PlatformServices& services_;
  std::optional<QPoint> bodyPress_;  // where the left button went down on the body, while held
  bool upgradeDone_ = false;  // the upgrade steps ran on this start
  settings::ReadProblems settingsProblems_;  // what start-up's settings reads could not use
  bool startCountToStore_ = false;  // the start's count waits for the window's first drawing
};
