#pragma once
// The one main window, assembled from one part per subsystem.
#include <QMainWindow>

#include "calendarview/CalendarViewPart.h"
#include "organiser/OrganiserPart.h"
#include "platform/PlatformServices.h"
#include "printing/PrintingPart.h"
#include "shell/AstronomyPart.h"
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
               public ToolsPart {
  Q_OBJECT
 public:
  explicit TForm1(platform::PlatformServices& services, QWidget* parent = nullptr);
  ~TForm1() override;

  platform::PlatformServices& Services() { return services_; }

  // Start-up: everything the window needs before it is first shown.
  void FormCreate();

 private:
  platform::PlatformServices& services_;
};
