// The system tools menu: desktop programs in place of the Windows accessories and applets,
// the screen saver, power, the disc tray and the display facts.
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <cmath>

#include "platform/PlatformServices.h"
#include "platform/DesktopIcons.h"
#include "shell/AutoRun.h"
#include "shell/AutoRunForm.h"
#include "shell/DesktopIcons.h"
#include "shell/ShellPart.h"
#include "shell/ShellUtilities.h"
#include "shell/SystemTools.h"
#include "shell/TForm1.h"

namespace {

// A null `before` appends to the menu. The menu owns the action, and the object name is what the
// later lookups and ToolItemClick go by.
QAction* AddItem(QMenu* menu, QAction* before, const char* name, const QString& caption) {
  auto* item = new QAction(caption, menu);
  item->setObjectName(QString::fromLatin1(name));
  menu->insertAction(before, item);
  return item;
}

// The text of a failed power request, by what was asked.
QString PowerFailedText(const QString& what) {
  // `what` completes the sentence, so it has to be a verb phrase such as "restart the computer".
  return QStringLiteral("Orlenda could not ") + what +
         QStringLiteral(":\rthe system's power service (org.freedesktop.login1) is not available or does not "
                        "allow it.");
}

}  // namespace

// Needs MainMenu1 to exist, so the constructor calls it after the other parts are built. Items
// looked up by MainMenuItem may be absent and are then passed over.
void ShellPart::BuildSystemTools() {
  TForm1& form = Form();
  MainMenu1->setTitle(QStringLiteral("System Tools"));
  // `form` refers to the window itself, not to a local object, so the slots may use it long after
  // this function has returned. The window is also the context object, which ends the connections
  // when it goes.
  const auto connect = [&form](QAction* item, void (ShellPart::*handler)()) {
    QObject::connect(item, &QAction::triggered, &form, [&form, handler] { form.RunGuarded([&form, handler] {
                       (form.*handler)();
                     }); });
  };

  // The programs go first, above the items start-up shows by version.
  QAction* first = MainMenu1->actions().value(0);
  // Each item goes in before the same action, which keeps the list's order: Calculator lands above
  // `first`, Text Editor between the two, and so on. In an empty menu `first` is null and the
  // items are appended, in the same order.
  for (const shell::ToolMenuItem& entry : shell::ToolMenuItems()) {
    QAction* item = AddItem(MainMenu1, first, entry.name, QString::fromLatin1(entry.caption));
    // Captured by value, since the slot outlives this pass of the loop.
    const QString name = item->objectName();
    QObject::connect(item, &QAction::triggered, &form,
                     [&form, name] { form.RunGuarded([&form, name] { form.ToolItemClick(name); }); });
  }
  // Also put before `first`, so it falls between the programs and the items that were there
  // already.
  AddItem(MainMenu1, first, "N13", QString())->setSeparator(true);

  // The items of the version rules that run something here.
  for (const char* name : {"VolumeControl1", "Test2"}) {
    // These two are not in ToolMenuItems, so they get their click here. UpdateToolItems adds the
    // same two names by hand; a further item of this kind has to go in both places.
    if (QAction* item = MainMenuItem(QString::fromLatin1(name))) {
      const QString itemName = item->objectName();
      QObject::connect(item, &QAction::triggered, &form,
                       [&form, itemName] { form.RunGuarded([&form, itemName] { form.ToolItemClick(itemName); }); });
    }
  }
  if (QAction* item = MainMenuItem(QStringLiteral("RestartWindows3"))) connect(item, &ShellPart::RestartWindows3Click);
  if (QAction* item = MainMenuItem(QStringLiteral("TurnOffComputer3"))) connect(item, &ShellPart::TurnOffComputer1Click);
  for (const char* name : {"AutorunMenu", "DeactivateAutorunCD1"})
    if (QAction* item = MainMenuItem(QString::fromLatin1(name))) connect(item, &ShellPart::AutorunMenuClick);
  // This desktop offers no way to hide its icons: the item stays, greyed; its copy for the
  // second menu is not needed here.
  if (QAction* item = MainMenuItem(QStringLiteral("HideDesktopIconsInMenu"))) {
    item->setEnabled(false);
    item->setToolTip(QStringLiteral("This desktop does not let programs hide its icons."));
  }
  if (QAction* item = MainMenuItem(QStringLiteral("HideDesktopIcons1"))) item->setVisible(false);
  // The handler copies the resulting state to PreventScreenSaver2 as well.
  if (PreventScreenSaver1) connect(PreventScreenSaver1, &ShellPart::PreventScreenSaver1Click);

  // The screen saver, power and the disc tray, after the items above.
  MainMenu1->addSeparator();
  connect(AddItem(MainMenu1, nullptr, "ActivateScreenSaver", QStringLiteral("Start Screen Saver")),
          &ShellPart::ActivateScreenSaverClick);
  connect(AddItem(MainMenu1, nullptr, "GoToStandbyMode1", QStringLiteral("Stand By")),
          &ShellPart::GoToStandbyMode1Click);
  connect(AddItem(MainMenu1, nullptr, "HibernateComputer1", QStringLiteral("Hibernate")),
          &ShellPart::HibernateComputer1Click);
  connect(AddItem(MainMenu1, nullptr, "EjectCD", QStringLiteral("Eject CD")), &ShellPart::EjectCDClick);
  // The autorun manager: made anew at each opening, so the list shows what starts now.
  QObject::connect(AddItem(MainMenu1, nullptr, "AutoRunManager1", QStringLiteral("Autorun Manager...")),
                   &QAction::triggered, &form, [&form] {
                     form.RunGuarded([&form] {
                       // A window from an earlier opening is a direct child of the form, so it is
                       // found here and removed before the new one is made. When there is none,
                       // deleting null does nothing.
                       delete form.findChild<TNewAutoRunForm*>(QString(), Qt::FindDirectChildrenOnly);
                       auto* window = new TNewAutoRunForm(form.Services(), shell::UserAutostartFolder(),
                                                          shell::SystemAutostartFolders(), &form);
                       window->show();
                       window->raise();
                     });
                   });
  // Desktop icon positions (the items are hidden on current versions): this desktop shares no
  // list of its icons.
  if (QAction* item = MainMenuItem(QStringLiteral("SaveDesktop1")))
    QObject::connect(item, &QAction::triggered, &form, [&form] {
      // The screen size is read from Tick at the click, not when the menu is built, so a change of
      // resolution in between is taken into account.
      form.RunGuarded([&form] {
        platform::NoDesktopIcons desktop;
        form.PlaySnapSound();
        shell::SaveDesktop1Click(desktop, form.Services().registry, form.Services().dialogs,
                                 QSize(form.Tick.ScreenWidth, form.Tick.ScreenHeight));
      });
    });
  if (QAction* item = MainMenuItem(QStringLiteral("RestoreDesktop1")))
    QObject::connect(item, &QAction::triggered, &form, [&form] {
      form.RunGuarded([&form] {
        platform::NoDesktopIcons desktop;
        shell::RestoreDesktop1Click(desktop, form.Services().registry, form.Services().dialogs,
                                    QSize(form.Tick.ScreenWidth, form.Tick.ScreenHeight));
      });
    });

  // The items are only ever seen in this menu: they are matched with the installed programs
  // as it opens (a search of the whole PATH that start-up need not wait for).
  QObject::connect(MainMenu1, &QMenu::aboutToShow, &form, [&form] { form.RunGuarded([&form] { form.UpdateToolItems(); }); });

  // The tools are reached from the tray menu, above its Exit.
  if (PopupMenu1) {
    const QList<QAction*> trayItems = PopupMenu1->actions();
    qsizetype at = trayItems.indexOf(About1);
    // With items [A, separator, About1, Exit], About1 is at 1 + 1 = 2 and the step back gives 1,
    // so the tools go above the separator and About1 stays in its group. If About1 is not in the
    // menu, `at` is -1 and the tools are appended.
    if (at > 0 && trayItems.at(at - 1)->isSeparator()) --at;
    // This hangs in the same menu object, not a copy, so opening it from the tray also emits
    // aboutToShow and refreshes the items.
    QAction* tools = PopupMenu1->insertMenu(at >= 0 ? trayItems.at(at) : nullptr, MainMenu1);
    tools->setObjectName(QStringLiteral("SystemTools1"));
  }
}

// ---- Programs ----

void ShellPart::UpdateToolItems() {
  // Runs at each opening of the menu, so a program installed or removed meanwhile is noticed
  // without a restart.
  const int v = shell::OsVersionCode();
  const platform::Launcher& launcher = Services().launcher;
  QStringList names;
  for (const shell::ToolMenuItem& entry : shell::ToolMenuItems()) names << QString::fromLatin1(entry.name);
  // Not part of the list, but started through ToolItemClick too, so they are matched in the same
  // way.
  names << QStringLiteral("VolumeControl1") << QStringLiteral("Test2");
  for (const QString& name : names) {
    QAction* item = MainMenuItem(name);
    if (!item) continue;
    // The drive may be empty because the lookup ignores a command's folder. Shift is taken as not
    // held, so the state of the item follows a plain click.
    const QString command = shell::ToolCommandOf(name, v, QString(), /*shift=*/false);
    shell::FoundProgram found;
    const bool installed =
        !command.isEmpty() && shell::FindDesktopProgram(launcher, shell::DesktopProgramsFor(command), found);
    item->setEnabled(installed);
    // Cleared when nothing is found, so the path of a program since removed does not linger.
    item->setToolTip(installed ? found.path : QString());
  }
}

// Searches again instead of relying on the menu's last state, as a program may have gone since the
// menu opened. An item with no command does nothing; one with no program found, or one that fails
// to start, gets a message.
void ShellPart::ToolItemClick(const QString& item) {
  platform::PlatformServices& services = Services();
  const int v = shell::OsVersionCode();
  QString command = shell::ToolCommandOf(item, v, QString(), ShiftKeyDown());
  // With Shift, Windows made shortcuts to its management consoles; there are none here, so
  // the item starts what it starts without Shift.
  if (command.isEmpty() && item == QLatin1String("DateTimeSettings1"))
    command = shell::ToolCommandOf(item, v, QString(), /*shift=*/false);
  if (command.isEmpty()) return;
  const std::vector<shell::DesktopProgram> candidates = shell::DesktopProgramsFor(command);
  shell::FoundProgram found;
  if (!shell::FindDesktopProgram(services.launcher, candidates, found)) {
    services.dialogs.MessageDlg(
        candidates.empty()
            ? QStringLiteral("This desktop has no program for this item.")
            : QStringLiteral("None of these programs is installed:\r") + shell::ProgramNamesText(candidates),
        platform::MsgType::Information, platform::mbOK);
    return;
  }
  // Starts the full path that was found, so no second search of the PATH can pick another program.
  if (!services.launcher.StartProgram(found.path, found.arguments))
    services.dialogs.MessageDlg(QStringLiteral("The program could not be started:\r") + found.path,
                                platform::MsgType::Warning, platform::mbOK);
}

// ---- The screen saver ----

void ShellPart::PreventScreenSaver1Click() {
  platform::PlatformServices& services = Services();
  // Qt toggles a checkable action before it emits triggered, so this is the state the user has
  // just asked for.
  const bool keepOff = PreventScreenSaver1->isChecked();
  const bool done = services.system && services.system->SetScreenSaverActive(!keepOff);
  // On failure the old state comes back: asked to keep the saver off and refused, keepOff is true
  // and keptOff false, so both items end up unchecked.
  const bool keptOff = done ? keepOff : !keepOff;
  // setChecked emits toggled, not triggered, so this does not run the handler again.
  for (QAction* item : {PreventScreenSaver1, PreventScreenSaver2})
    if (item) item->setChecked(keptOff);
  Startup.ScreenSaverAllowed = !keptOff;
  if (!done)
    services.dialogs.MessageDlg(QStringLiteral("The desktop's screen saver service (org.freedesktop.ScreenSaver) is "
                                               "not available, so Orlenda cannot switch the screen saver."),
                                platform::MsgType::Warning, platform::mbOK);
}

void ShellPart::ActivateScreenSaverClick() {
  platform::PlatformServices& services = Services();
  // Starting the saver while it is being held off would contradict the checked item, so the hold
  // is lifted first. The check marks and ScreenSaverAllowed change even if the service then
  // refuses.
  if (PreventScreenSaver1 && PreventScreenSaver1->isChecked()) {
    for (QAction* item : {PreventScreenSaver1, PreventScreenSaver2})
      if (item) item->setChecked(false);
    Startup.ScreenSaverAllowed = true;
    if (services.system) (void)services.system->SetScreenSaverActive(true);  // told below when it fails too
  }
  if (!services.system || !services.system->StartScreenSaver())
    services.dialogs.MessageDlg(QStringLiteral("The desktop's screen saver service (org.freedesktop.ScreenSaver) is "
                                               "not available, so Orlenda cannot start the screen saver."),
                                platform::MsgType::Warning, platform::mbOK);
}

// ---- Power ----

namespace {

// The one road for the four power items. Any answer but Yes, closing the question included, ends
// it before the service is touched.
void AskAndPower(platform::PlatformServices& services, const QString& question, platform::PowerAction action,
                 const QString& what) {
  if (services.dialogs.MessageDlg(question, platform::MsgType::Confirmation, platform::mbYes | platform::mbNo) !=
      platform::mrYes)
    return;
  // A missing service and a refused request get the same message, and the null test has to come
  // first.
  if (!services.system || !services.system->Power(action))
    services.dialogs.MessageDlg(PowerFailedText(what), platform::MsgType::Warning, platform::mbOK);
}

}  // namespace

void ShellPart::GoToStandbyMode1Click() {
  AskAndPower(Services(), QStringLiteral("Are you sure you want to put your computer on stand-by?"),
              platform::PowerAction::Suspend, QStringLiteral("put the computer on stand-by"));
}

void ShellPart::HibernateComputer1Click() {
  AskAndPower(Services(), QStringLiteral("Are you sure you want to hibernate your computer?"),
              platform::PowerAction::Hibernate, QStringLiteral("hibernate the computer"));
}

void ShellPart::TurnOffComputer1Click() {
  // Asked always, whatever the restart prompt option says: nothing is turned off unasked.
  AskAndPower(Services(), QStringLiteral("Are you sure you want to turn off your computer?"),
              platform::PowerAction::Shutdown, QStringLiteral("turn off the computer"));
}

void ShellPart::RestartWindows3Click() {
  AskAndPower(Services(), QStringLiteral("Are you sure you want to restart your computer?"),
              platform::PowerAction::Restart, QStringLiteral("restart the computer"));
}

// ---- The disc tray ----

void ShellPart::EjectCDClick() {
  platform::PlatformServices& services = Services();
  // Without the system service the list is empty and so is the chosen drive. The function then
  // returns before EjectDisc, which is why that call needs no null test of its own.
  const QStringList drives = services.system ? services.system->DiscDrives() : QStringList();
  const platform::HeldKeys held = KeysHeld();
  const QString drive = shell::ChosenDiscDrive(drives, held.Shift, held.Ctrl);
  if (drive.isEmpty()) {
    services.dialogs.MessageDlg(QStringLiteral("No CD drive was found."), platform::MsgType::Information,
                                platform::mbOK);
    return;
  }
  if (!services.system->EjectDisc(drive))
    services.dialogs.MessageDlg(QStringLiteral("The CD drive ") + drive + QStringLiteral(" could not be opened."),
                                platform::MsgType::Warning, platform::mbOK);
}

// ---- The CD autorun policy ----

void ShellPart::AutorunMenuClick() {
  platform::PlatformServices& services = Services();
  // The stored policy decides the direction, not the caption, so a change made elsewhere is
  // respected.
  const bool enabled = shell::IsCdAutorunEnabled(services.registry);
  // The caption names what the next click will do: autorun is on now and about to be turned off,
  // so the item will offer to activate it.
  const QString caption = enabled ? QStringLiteral("Activate Autorun CD") : QStringLiteral("Deactivate Autorun CD");
  // Stored before any caption changes; on failure the items keep their text, which still fits the
  // old setting.
  if (!shell::SetCdAutorun(services.registry, !enabled)) {
    services.dialogs.MessageDlg(QStringLiteral("The autorun setting could not be stored."), platform::MsgType::Warning,
                                platform::mbOK);
    return;
  }
  for (const char* name : {"AutorunMenu", "DeactivateAutorunCD1"})
    if (QAction* item = MainMenuItem(QString::fromLatin1(name))) item->setText(caption);
  // The setting is already stored by now, so answering No just puts off the restart. Power is
  // called after a Yes alone, through the order of the && terms, and a failure there leaves the
  // new setting in place.
  if (services.dialogs.MessageDlg(QStringLiteral("Windows must restart for this function to be actioned! Restart now?"),
                                  platform::MsgType::Confirmation, platform::mbYes | platform::mbNo,
                                  QStringLiteral("Restart Windows")) == platform::mrYes &&
      (!services.system || !services.system->Power(platform::PowerAction::Restart)))
    services.dialogs.MessageDlg(PowerFailedText(QStringLiteral("restart the computer")), platform::MsgType::Warning,
                                platform::mbOK);
}

// ---- The display ----

int ShellPart::GetResolution(int& width, int& height, int& bitsPerPixel) {
  // Prefers the screen the window is on, which on a desktop with several screens need not be the
  // primary one.
  const QScreen* screen = Form().screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) {
    // With no screen at all the three outputs are still set, so the caller does not read stale
    // values.
    width = height = bitsPerPixel = 0;
    return 0;
  }
  // Device pixels, as the display counts them.
  const qreal ratio = screen->devicePixelRatio();
  // Qt's geometry is in logical pixels: 1536 by 864 at a ratio of 1.25 gives 1920 by 1080.
  // Rounding keeps a product just under a whole number from losing a pixel.
  width = static_cast<int>(std::lround(screen->geometry().width() * ratio));
  height = static_cast<int>(std::lround(screen->geometry().height() * ratio));
  bitsPerPixel = screen->depth();
  // The return value is the refresh rate in whole hertz, so 59.94 comes back as 60; 0 stands for
  // no screen.
  return static_cast<int>(std::lround(screen->refreshRate()));
}
