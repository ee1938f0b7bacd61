#pragma once
// A main window after its start-up on a copy of the factory folder, on services a benchmark
// steers: a clock it sets, boxes that answer OK at once (and are counted), an exit that
// ends only the start.
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "FolderCopy.h"
#include "SilentDialogs.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/PlatformServices.h"
#include "platform/ProcessExit.h"
#include "platform/Registry.h"
#include "platform/XdgShell.h"
#include "shell/TForm1.h"

namespace benchwindow {

using benchdialogs::SilentDialogs;

// The time the benchmark says.
class StepClock final : public platform::Clock {
 public:
  QDateTime Now() const override { return now; }
  double StandardOffsetHours(const QDateTime&) const override { return 0; }
  bool IsDaylightTime(const QDateTime&) const override { return false; }
  QDateTime now{QDate(2026, 3, 5), QTime(14, 2, 1)};
};

struct StartEnded {};
class ThrowingExit final : public platform::ProcessExit {
 public:
  [[noreturn]] void Exit(int) override { throw StartEnded{}; }
};

// The main window, shown or not; `form` is null when the start failed.
struct StartedWindow {
  explicit StartedWindow(bool shown)
      : registry(temp.path() + QStringLiteral("/registry.ini")), shell(temp.path() + QStringLiteral("/Windows")) {
    folder = temp.path() + QStringLiteral("/Orlenda/");
    services.shell = &shell;
    if (!CopyFolder(QStringLiteral(ORLENDA_FACTORY_DIR), folder) || !PastFirstStarts(folder)) return;
    form = std::make_unique<TForm1>(services);
    form->ProgramFile = folder + QStringLiteral("orlenda");
    try {
      form->FormCreate();
    } catch (const StartEnded&) {
      form.reset();
      return;
    }
    form->Timer1->stop();  // the benchmark ticks
    form->setVisible(shown);
    QApplication::processEvents();
    // Start-up's own boxes (the first run's greeting on a fresh copy) are not the benchmark's.
    dialogs.count = 0;
  }
  QTemporaryDir temp;
  QString folder;
  StepClock clock;
  SilentDialogs dialogs;
  ThrowingExit exit;
  platform::StoreRegistry registry;
  platform::DesktopLauncher launcher;
  platform::XdgShell shell;
  platform::PlatformServices services{clock, dialogs, exit, registry, launcher};
  std::unique_ptr<TForm1> form;
};

}  // namespace benchwindow
