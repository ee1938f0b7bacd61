// The shell utilities that need the platform services: registry strings, modifier keys,
// folders, the zone offset, the drive report and the one road to a web page.
#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include "platform/PlatformServices.h"
#include "platform/StandInFolders.h"
#include "shell/ShellPart.h"
#include "shell/PageRules.h"
#include "shell/ShellUtilities.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

platform::PlatformServices& ShellPart::Services() { return Form().Services(); }

void ShellPart::RegRead(const QString& key, const QString& name, QString& text, int& code) {
  shell::ReadMachineString(Services().registry, key, name, text, code);
}

void ShellPart::RegRead2(const QString& key, const QString& name, QString& text, int& code) {
  shell::ReadUserString(Services().registry, key, name, text, code);
}

bool ShellPart::CtrlKeyDown() { return Services().system && Services().system->CtrlDown(); }
bool ShellPart::ShiftKeyDown() { return Services().system && Services().system->ShiftDown(); }
bool ShellPart::AltKeyDown() { return Services().system && Services().system->AltDown(); }
platform::HeldKeys ShellPart::KeysHeld() {
  return Services().system ? Services().system->KeysHeld() : platform::HeldKeys{};
}

void ShellPart::WindowsFolderPath(QString& text) {
  text = Services().shell
             ? Services().shell->FolderPath(platform::SpecialFolder::Windows)
             : platform::StandInFolder({}, QString::fromUtf16(platform::kWindowsFolderStandIn));
  // No folder stays no folder: a lone '/' would put the program's files into the root.
  if (!text.isEmpty() && !text.endsWith(u'/')) text += u'/';
}

void ShellPart::LocalZoneOffsetHours(double& hours) {
  const platform::Clock& clock = Services().clock;
  hours = clock.StandardOffsetHours(clock.Now());
}

QStringList ShellPart::FillDriveSpaceReport() {
  const shell::DriveSpaceReport report = shell::BuildDriveSpaceReport(shell::FixedDrives());
  DriveUsagePercent = report.usedPercent;
  return report.lines;
}

void ShellPart::OpenWebSite(const QString& url) {
  platform::Dialogs& dialogs = Services().dialogs;
  QUrl address;
  // Links come from files and downloads: only web pages are opened, never a program,
  // a local file or a script.
  if (!shell::IsWebAddress(url, &address)) {
    dialogs.MessageDlg(QStringLiteral("Orlenda opens only web addresses (http: or https:).\r\r") + url,
                       platform::MsgType::Warning, platform::mbOK);
    return;
  }
  // Ctrl asks for the browser that could be driven from here, which this system does not have.
  if (CtrlKeyDown()) {
    dialogs.MessageDlg(QStringLiteral("Unable to access Internet Explorer.\rPlease try again later."),
                       platform::MsgType::Warning, platform::mbOK);
    return;
  }
  if (!Services().launcher.OpenUrl(address))
    dialogs.MessageDlg(QStringLiteral("Unable to access default Internet browser.\rPlease try again later."),
                       platform::MsgType::Warning, platform::mbOK);
}

void ShellPart::UnhighlightTabs() {
  for (int i = 0; i < PageControl1->PageCount(); ++i)
    if (widgets::TTabSheet* page = PageControl1->Sheet(i)) page->SetHighlighted(false);
  PageControl1->update();
}

void ShellPart::ShowFullSizePage(widgets::TTabSheet* sheet) {
  TForm1& form = Form();
  if (Settings.Lx600.AutoCentre) {
    form.move(shell::CentredFullSizeOrigin(shell::PrimaryScreenSize(), Startup.SmallScreenOffset));
  }
  form.resize(TForm1::kClientWidth, TForm1::kClientHeight);
  UnhighlightTabs();
  sheet->SetHighlighted(true);
  form.ClearJulianCalendar();
}

void ShellPart::AlwaysOnTopOff() {
  if (!Settings.Lx600.AlwaysOnTop) return;
  Settings.Lx600.AlwaysOnTop = false;
  // Changing a window's flags hides it; a shown main window is shown again.
  TForm1& form = Form();
  if (form.OnTopCheckBox) {
    form.OnTopCheckBox->setChecked(false);
    form.OnTopCheckBoxClick();
    return;
  }
  const bool shown = form.isVisible();
  form.setWindowFlag(Qt::WindowStaysOnTopHint, false);
  if (shown) form.show();
}
