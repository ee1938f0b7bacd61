// Orlenda: the application object, the platform services, the main window and the event loop.
#include <QDir>
#include <cstdio>

#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/FirstFrame.h"
#include "platform/HtmlHelp.h"
#include "platform/Launcher.h"
#include "platform/LinuxSystem.h"
#include "platform/LinuxSystemClock.h"
#include "platform/PlatformServices.h"
#include "platform/ProcessExit.h"
#include "platform/QtDialogs.h"
#include "platform/ModuleHttp.h"
#include "platform/QtSound.h"
#include "platform/QtTray.h"
#include "platform/Registry.h"
#include "platform/SingleInstance.h"
#include "platform/StartAhead.h"
#include "platform/XdgShell.h"
#include "shell/OrlendaApplication.h"
#include "shell/PicturesAhead.h"
#include "shell/ProgramIcon.h"
#include "shell/TForm1.h"

int main(int argc, char* argv[]) {
  // Before any thread: it may set the environment.
  platform::NoBusLaunchThatCannotRun();
  // The heap the window's making grows into, faulted in on another thread (see below).
  const platform::HeapAhead heap(5 << 20);
  // fontconfig starts on a thread of its own while the application connects to the display.
  platform::WorkAhead fontConfig = platform::FontConfigAhead();
  platform::QtEventLoopChoice eventLoop(argc, argv);
  OrlendaApplication app(argc, argv);
  eventLoop.Forget();
  // Anything from here on may measure a text.
  fontConfig.Wait();
  // The font list's thread then draws the program's icon.
  const platform::WorkAhead fontList = platform::FontListAhead(shell::ProgramIconDrawing());
  // The session bus is connected on a thread of its own while the window is made. Nothing
  // knows this program on the bus before its tray icon shows, so no call comes in that the
  // event loop should have held back. The heap is faulted in after the connection, which forks
  // to start a bus when the session has none: a fork write-protects every page there is.
  platform::WorkAhead sessionBus = platform::SessionBusAhead([&heap] { heap.Warm(); });
  QApplication::setApplicationName(QStringLiteral("Orlenda"));
  QApplication::setOrganizationName(QStringLiteral("Orlenda"));
  // The program lives on in the tray with no window shown; only its exits end it.
  QApplication::setQuitOnLastWindowClosed(false);

  platform::SystemClockTime clock;
  platform::QtDialogs dialogs(QStringLiteral("Orlenda"));
  platform::LinuxProcessExit exit;
  platform::StoreRegistry registry(platform::StoreRegistry::DefaultFilePath());
  // One running copy per program folder: a later start hands its command line to the copy
  // that runs (which comes to the front) and ends, before it makes a window or a tray icon.
  const QString programFile = QCoreApplication::applicationFilePath();
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  const QString programFolder = TForm1::ProgramFolderFor(registry, programFile);
  platform::SingleInstance instance(programFolder);
  QString claimError;
  switch (instance.ClaimFolder(arguments, &claimError)) {
    case platform::SingleInstance::Claim::HandedOver: return 0;
    case platform::SingleInstance::Claim::Failed:
      std::fprintf(stderr, "%s\n", qUtf8Printable(claimError));
      return 1;
    case platform::SingleInstance::Claim::Running: break;
  }
  platform::DesktopLauncher launcher;
  platform::LinuxSystem system;
  platform::LinuxSystemClock systemClock;
  platform::XdgShell shell;
  platform::QtTray tray;
  platform::QtSound sound;
  platform::ModuleHttp http;
  platform::TelDialer dialer(launcher);
  platform::NoAutomation automation;
  platform::PlatformServices services{clock, dialogs, exit, registry, launcher};
  services.system = &system;
  services.shell = &shell;
  services.tray = &tray;
  services.sound = &sound;
  services.dialer = &dialer;
  services.automation = &automation;
  services.systemClock = &systemClock;
  services.http = &http;
  // The help pages are in the program folder, which start-up settles.
  const TForm1* mainForm = nullptr;
  platform::HtmlHelp help([&mainForm] { return mainForm ? mainForm->ProgramFolder : QString(); });
  services.help = &help;

  // The pictures every start reads, and the shown month's picture, are read on other threads
  // while the window is made.
  shell::TPicturesAhead pictures(shell::AlwaysReadPictures(programFolder));
  shell::TMonthPicturesDecoding monthPicture =
      shell::ShownMonthPictureAhead(programFolder, clock.Now().date().month(), shell::kMonthPictureBox);
  TForm1 form(services);
  form.PicturesAhead = std::move(pictures);
  form.MonthPicturesDecoding = std::move(monthPicture);
  mainForm = &form;
  // The program folder is this program's folder unless the registry's "Path" names another.
  form.ProgramFile = programFile;
  form.CommandLineArguments = arguments;
  dialogs.SetOwner(&form);
  exit.SetShutdownHook([&form] {
    form.hide();
    form.StoreStartCount();
    form.FormDestroy();
  });
  // From here on no exception crosses the event loop: it ends the program through the
  // form's exception exit, start-up included.
  app.SetMainForm(&form);
  // Start-up shows the window or leaves the program in the tray, as the settings say. The
  // tray icon follows the window's first drawing.
  tray.Hold();
  form.RunGuarded([&form] { form.FormCreate(); });
  platform::AfterFirstFrame(form, [&tray] { tray.Release(); });
  // Later starts that came during start-up are taken from here on.
  instance.SetLaterStartHandler(
      [&form](const QStringList& later) { form.RunGuarded([&form, &later] { form.LaterStart(later); }); });
  return app.exec();
}
