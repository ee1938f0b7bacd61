// The window shell: the tray icon's messages and menu, the close button that only hides the
// window, the About box, the real exit, the end of the desktop session and the last work of
// the window at any exit.
#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <cmath>

#include "platform/PlatformServices.h"
#include "shell/ProgramIcon.h"
#include "shell/StartupRules.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

void ShellPart::Details1Click() {
  if (Exit.ClosingDown) return;
  // The sundial redraws when the window comes back after some minutes away.
  const double now = platform::ToDateTimeValue(Services().clock.Now());
  if (std::fabs(now - Startup.SundialBaseTime) > 0.0027) Startup.SundialRefreshDue = true;
  TForm1& form = Form();
  form.showNormal();
  form.raise();
  form.activateWindow();
}

void ShellPart::TrayIconClick(int id, platform::TrayClick click) {
  if (id == Tray.News.Id) {
    if (click == platform::TrayClick::Balloon) WMNewsIcon(kBalloonUserClick);
    return;
  }
  if (id != Tray.Main.Id || click == platform::TrayClick::Balloon) return;
  TForm1& form = Form();
  // Whatever the tray icon reports brings an open desk clock back to view.
  if (form.DeskClockVisible) form.ShowDeskClockAgain();
  if (click == platform::TrayClick::Right) {
    if (!Exit.ClosingDown && PopupMenu1) {
      // While the window is away the tick leaves the menu's tools, and wakes only now and
      // then: the screen as it is now, for the menu and the windows it opens.
      if (Startup.WindowHidden) {
        TickScreen();
        TickToolsMenu();
      }
      form.activateWindow();
      PopupMenu1->popup(QCursor::pos());
    }
    return;
  }
  const platform::TrayClick shows =
      Settings.Lx600.TrayOneClick ? platform::TrayClick::Left : platform::TrayClick::Double;
  if (click == shows) Details1Click();
}

bool ShellPart::FormClose() {
  const platform::Tray* tray = Services().tray;
  if (tray && tray->Available() && Tray.Main.Added) {
    Form().hide();
    Startup.WindowHidden = true;
    return true;
  }
  // Without a notification area a hidden window could never be shown again.
  About1Click();
}

void ShellPart::Close1Click() {
  const QIcon icon = shell::ProgramIcon();
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::setWindowIcon(icon);
  Services().dialogs.MessageDlg(
      QStringLiteral("Orlenda - calendar, clock and astronomy companion\r") + shell::VersionLine(),
      platform::MsgType::Information, platform::mbOK, QStringLiteral("About Orlenda"));
}

void ShellPart::WriteFirstRunAutostart() {
  if (Settings.Lx600.StartCounter != 1 || !Settings.Lx600.RunAtStartup) return;
  // Nothing is told when it fails: the settings' Apply writes the entry again.
  if (platform::Shell* shell = Services().shell) (void)shell->SetAutostart(true, RunningProgramFile(), {});
}

void ShellPart::About1Click() {
  BeginClosingDown();
  WriteFirstRunAutostart();
  EndProcess(0);
}

void ShellPart::Button35Click() {
  // Closing hides the window (or, without a tray, ends the program).
  (void)FormClose();
  PageControl1->SetActivePageIndex(kCalendarPage);
}

void ShellPart::QueryEndSession() {
  WriteFirstRunAutostart();
  // The screen saver the program kept off may start again in the next session.
  if (PreventScreenSaver1 && PreventScreenSaver1->isChecked())
    if (platform::System* system = Services().system) (void)system->SetScreenSaverActive(true);
}

void ShellPart::FormDestroy() {
  // A stop during start-up ends the process: the workers reading pictures are done first.
  PicturesAhead = {};
  MonthPicturesDecoding = {};
  // Start-up may have stopped before the icons or the quotation file existed: each goes only
  // when it is there.
  if (platform::Tray* tray = Services().tray) {
    for (TTrayIconData* icon : {&Tray.News, &Tray.Main}) {
      if (!icon->Added) continue;
      tray->Hide(icon->Id);
      icon->Added = false;
    }
  }
  TForm1& form = Form();
  if (form.Quotes.QuoteFile.IsOpen()) form.Quotes.QuoteFile.Close();
}

int ShellPart::MessageDlgWithCaptions(const QString& text, platform::MsgType type, unsigned buttons,
                                      const QStringList& captions) {
  return Services().dialogs.MessageDlgWithCaptions(text, type, buttons, captions);
}

void ShellPart::SetWindowBoundArea() {
  TForm1& form = Form();
  const QScreen* screen = form.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  form.setGeometry(screen->availableGeometry());
}
