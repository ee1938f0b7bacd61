// The link labels and the small handlers of the pages.
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "platform/PlatformServices.h"
#include "settings/SaveBatch.h"
#include "shell/NamedControl.h"
#include "shell/PageBuilders.h"
#include "shell/ShellUtilities.h"
#include "shell/TForm1.h"
#include "widgets/MouseHook.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"

namespace shell {

// The programs that show what the computer is made of, by the names they have on PATH, in
// the order they are tried.
const QStringList& SystemInformationPrograms() {
  static const QStringList kNames = {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"),
                                     QStringLiteral("kinfocenter")};
  return kNames;
}

}  // namespace shell

// ---- Hover links ----

void ShellPart::SetLinkLook(QLabel* label, bool hover) {
  if (!label) return;
  QFont font = label->font();
  QPalette palette = label->palette();
  const QColor colour = hover ? QColor(Qt::blue) : QColor(Qt::black);
  if (font.underline() == hover && palette.color(QPalette::WindowText) == colour) return;
  font.setUnderline(hover);
  palette.setColor(QPalette::WindowText, colour);
  label->setFont(font);
  label->setPalette(palette);
}

void ShellPart::LinkMouseDown(QLabel* label, Qt::MouseButton button) {
  if (button != Qt::LeftButton) return;
  OpenWebSite(QString::fromLatin1(kMakerWebSite));
  SetLinkLook(label, false);
}

// ---- Right-click shortcuts ----

void ShellPart::SpeedButton999MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) Startup.TitleClock = true;
}

void ShellPart::dateButMouseDown(Qt::MouseButton button) { SpeedButton999MouseDown(button); }

void ShellPart::SpeedButton92MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  Startup.TitleClock = false;
  Form().setWindowTitle(QStringLiteral("Orlenda"));
}

void ShellPart::SpeedButton88MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) HideDesktopIconsInMenuClick();
}

void ShellPart::SpeedButton54MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton || !Panel21) return;
  if (!Panel21->isHidden()) {
    Panel21->hide();
    return;
  }
  Panel21->move(0, 355);
  Panel21Text->setText(FillDriveSpaceReport().join(u'\n'));
  Panel21->raise();
  Panel21->show();
}

void ShellPart::Button45MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  // Only programs of fixed names on PATH are started, never a path from a settings file.
  platform::Launcher& launcher = Services().launcher;
  for (const QString& name : shell::SystemInformationPrograms()) {
    const QString path = launcher.FindProgram(name);
    if (path.isEmpty()) continue;
    if (Settings.Lx600.MSInfoPath != path) {
      // The path found is kept where the program has always kept it; a failed write is
      // told by the batch and changes nothing else.
      Settings.Lx600.MSInfoPath = path;
      settings::detail::SaveBatch batch(ProgramFolder);
      batch.Update(u"LX600.INI", [this](auto& w) { settings::detail::VisitLx600MsInfo(w, Settings.Lx600); });
      (void)batch.Report(Services().dialogs);
    }
    if (launcher.StartProgram(path, {}, ProgramFolder)) return;
  }
  Services().dialogs.MessageDlg(QStringLiteral("Sorry, Orlenda cannot locate the Microsoft Diagnostics program on your PC!"),
                                platform::MsgType::Warning, platform::mbOK);
}

// ---- Other handlers ----

void ShellPart::Button23Click() {
  // The tip window comes with the tips; until then the first use is all there is to mark.
  Startup.TipFormFirstUse = false;
}

void ShellPart::SpeedButton45Click() { OpenWebSite(Settings.News.WebLinks.value(QStringLiteral("CIA"))); }

void ShellPart::Button12Click() {
  TForm1& form = Form();
  form.resize(form.width(), 172);
}

void ShellPart::RichEditButtonClick() {
  if (RichEdit1) RichEdit1->hide();
  if (RichEditButton) RichEditButton->hide();
}

void ShellPart::ChangeView() {
  TForm1& form = Form();
  const MonthPictureChoice theme{Settings.Lx600.WallpaperTheme, form.Locations.HomeLatitude, false, {}};
  LoadMonthPicture(form.ChosenMonth, theme);
  form.StarSignImage->SetPicture(Views.StarSignImage);
}

// ---- Building ----

namespace shell {

namespace {

// A link label on `page` with the frame around it whose mouse moves take the hover look off
// again; `neighbours` are the controls (by name, on any page) that do the same.
QLabel* NewLink(TForm1& form, QWidget* page, const char* name, const char* frameName, QRect place,
                std::initializer_list<const char*> neighbours) {
  // The label is as wide as its text; the frame round it is white, so the black link reads
  // on any page and picture.
  place.setWidth(QFontMetrics(page->font()).horizontalAdvance(QStringLiteral("www.orlenda.example")) + 6);
  auto* frame = NewControl<QFrame>(page, frameName, place.adjusted(-6, -4, 6, 4));
  frame->setFrameShape(QFrame::Box);
  QPalette white = frame->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
  frame->setPalette(white);
  frame->setAutoFillBackground(true);
  auto* label = NewControl<QLabel>(page, name, place, QStringLiteral("www.orlenda.example"));
  label->setCursor(Qt::PointingHandCursor);
  label->setToolTip(QStringLiteral("Orlenda on the web"));
  ShellPart::SetLinkLook(label, false);
  widgets::OnMouseMove(label, [&form, label] { form.LinkMouseMove(label); });
  widgets::OnMouseDown(label, [&form, label](Qt::MouseButton button) {
    form.RunGuarded([&form, label, button] { form.LinkMouseDown(label, button); });
  });
  widgets::OnMouseMove(frame, [&form, label] { form.LinkNeighbourMouseMove(label); });
  for (const char* neighbour : neighbours)
    if (auto* control = form.findChild<QWidget*>(QString::fromLatin1(neighbour)))
      widgets::OnMouseMove(control, [&form, label] { form.LinkNeighbourMouseMove(label); });
  return label;
}

}  // namespace

void BuildHoverLinks(TForm1& form) {
  // The right button on the diagnostics button of the About page starts the system
  // information program; its click stays the button's own.
  if (auto* button = form.findChild<QAbstractButton*>(QStringLiteral("Button45")))
    widgets::WatchMouseDown(button, [&form](Qt::MouseButton pressed) {
      form.RunGuarded([&form, pressed] { form.Button45MouseDown(pressed); });
    });
  form.Label350 = NewLink(form, form.EventsTabSheet, "Label350", "Shape21", QRect(440, 2, 126, 16),
                          {"Shape6", "Label102", "Label109", "Label279", "Label374"});
  form.Label351 = NewLink(form, form.MoonTabSheet, "Label351", "Shape22", QRect(440, 2, 126, 16),
                          {"MoonPhaseImage", "Label198"});
  form.Label357 = NewLink(form, form.CatalogTabSheet, "Label357", "Shape25", QRect(440, 2, 126, 16),
                          {"GroupBox17", "Label259", "PreviewImg"});
  form.Label358 = NewLink(form, form.PreferencesTabSheet, "Label358", "Shape26", QRect(440, 2, 126, 16),
                          {"Button3", "GroupBox4", "BitBtnApply"});
  form.Label359 = NewLink(form, form.ReportsTabSheet, "Label359", "Shape28", QRect(440, 2, 126, 16), {"CatalogImg"});
  form.Label361 = NewLink(form, form.AboutTabSheet, "Label361", "Shape30", QRect(440, 380, 126, 16), {"AboutImg"});
}

}  // namespace shell
