// Orlenda: the application object, the platform services, the main window and the event loop.
#include <QApplication>
#include <QDir>

#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/PlatformServices.h"
#include "platform/ProcessExit.h"
#include "platform/QtDialogs.h"
#include "platform/Registry.h"
#include "shell/TForm1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orlenda"));
  QApplication::setOrganizationName(QStringLiteral("Orlenda"));

  platform::SystemClockTime clock;
  platform::QtDialogs dialogs(QStringLiteral("Orlenda"));
  platform::LinuxProcessExit exit;
  platform::StoreRegistry registry(platform::StoreRegistry::DefaultFilePath());
  platform::DesktopLauncher launcher;
  platform::PlatformServices services{clock, dialogs, exit, registry, launcher};

  TForm1 form(services);
  dialogs.SetOwner(&form);
  exit.SetShutdownHook([&form] { form.hide(); });
  form.FormCreate();
  form.show();
  return app.exec();
}
