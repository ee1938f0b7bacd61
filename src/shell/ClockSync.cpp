// The PC clock synchronisation as the main window uses it: the tray menu's item that opens
// the window, the start with "-s" or "-d", and the internet check's setting of the clock,
// which happens only when the user's "Synchro:" option asks for it, and then more carefully
// than the window's own (TAtomicForm::UnattendedSync).
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "shell/TForm1.h"
#include "timesync/AtomicForm.h"
#include "timesync/TimeSyncFiles.h"

void ShellPart::BuildClockSyncControls() {
  TForm1& form = Form();
  ClockSync1 = new QAction(QStringLiteral("Synchronise PC Clock..."), PopupMenu1);
  ClockSync1->setObjectName(QStringLiteral("ClockSync1"));
  QAction* before = nullptr;
  for (QAction* item : PopupMenu1->actions())
    if (item->isSeparator()) {
      before = item;
      break;
    }
  PopupMenu1->insertAction(before, ClockSync1);
  // Without a clock to read and set there is nothing to synchronise.
  ClockSync1->setEnabled(Services().systemClock != nullptr);
  QObject::connect(ClockSync1, &QAction::triggered, &form, [&form] { form.RunGuarded([&form] { form.ClockSync1Click(); }); });
}

timesync::TAtomicForm& ShellPart::AtomicFormWindow() {
  if (!AtomicForm) {
    timesync::TAtomicEnvironment env;
    env.systemClock = Services().systemClock;
    env.clock = &Services().clock;
    env.dialogs = &Services().dialogs;
    env.programFolder = ProgramFolder;
    env.arguments = CommandLineArguments;
    env.serverPort = TimeServerPort;
    env.showLastSync = [this](const QString& text) {
      if (Help19) Help19->setText(text);
    };
    // A window of its own that lives as long as the main window.
    AtomicForm = new timesync::TAtomicForm(std::move(env), &Form());
    Startup.AtomicFormFirstUse = false;
  }
  return *AtomicForm;
}

void ShellPart::ClockSync1Click() {
  if (!Services().systemClock) return;
  AtomicFormWindow().ShowFromMenu();
}

void ShellPart::InternetCheckClockSync() {
  if (!Settings.Lx2006.AtomicClockSync || !Services().systemClock) return;
  // Nobody watches this setting: it takes two replies that agree and corrects no more than
  // the window's MaxSync; a larger difference is logged and left to the user.
  timesync::TAtomicForm& window = AtomicFormWindow();
  window.UnattendedSync([this, &window] {
    window.CloseWindow();
    if (Help19) Help19->setText(QStringLiteral("PC Clock Synchronized: ") + timesync::ReadLastSyncText(ProgramFolder));
  });
}

void ShellPart::LaterStart(const QStringList& arguments) {
  if (Exit.ClosingDown) return;
  const timesync::TSyncSwitches switches = timesync::SyncSwitchesOf(arguments);
  if (switches.SyncAtStart && Services().systemClock) {
    timesync::TAtomicForm& window = AtomicFormWindow();
    if (!window.Timer1->isActive()) window.BitBtn3Click();
    if (!switches.StartHidden) window.ShowFromMenu();
  }
  if (!switches.StartHidden) Details1Click();
}

void ShellPart::StartClockSync() {
  const timesync::TSyncSwitches switches = timesync::SyncSwitchesOf(CommandLineArguments);
  if (!switches.SyncAtStart || !Services().systemClock) return;
  timesync::TAtomicForm& window = AtomicFormWindow();
  if (!switches.StartHidden) window.show();
}
