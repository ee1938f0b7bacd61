// The controls start-up fills, the tray menu and the tools menu.
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QFrame>
#include <QGuiApplication>
#include <QSessionManager>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <cmath>

#include "platform/PlatformServices.h"
#include "shell/NamedControl.h"
#include "shell/ShellPart.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

namespace {

using shell::NewControl;

QLabel* NewLabel(QWidget* page, const char* name, QRect geometry) { return NewControl<QLabel>(page, name, geometry); }

QComboBox* NewComboBox(QWidget* page, const char* name, QRect geometry, const QStringList& items = {}) {
  auto* box = NewControl<QComboBox>(page, name, geometry);
  box->addItems(items);
  return box;
}

QAction* NewMenuItem(QMenu* menu, const char* name, const QString& caption) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

}  // namespace

void ShellPart::BuildShellControls() {
  TForm1& form = Form();

  // The tray menu.
  PopupMenu1 = new QMenu(&form);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // The item names do not follow their actions: Close1 opens the About box, About1 exits.
  Details1 = NewMenuItem(PopupMenu1, "Details1", QStringLiteral("Show Orlenda"));
  Close1 = NewMenuItem(PopupMenu1, "Close1", QStringLiteral("About Orlenda"));
  PopupMenu1->addSeparator();
  About1 = NewMenuItem(PopupMenu1, "About1", QStringLiteral("Exit"));
  QObject::connect(Details1, &QAction::triggered, &form, [&form] { form.RunGuarded([&form] { form.Details1Click(); }); });
  QObject::connect(Close1, &QAction::triggered, &form, [&form] { form.RunGuarded([&form] { form.Close1Click(); }); });
  QObject::connect(About1, &QAction::triggered, &form, [&form] { form.RunGuarded([&form] { form.About1Click(); }); });

  // The month menu of the calendar's title; start-up gives its items the locale's names.
  MonthSelector = new QMenu(&form);
  MonthSelector->setObjectName(QStringLiteral("MonthSelector"));
  static const char* const kMonthItems[12] = {"January1", "February1", "March1",     "April1",   "May1",      "June1",
                                              "July1",    "August1",   "September1", "October1", "November1", "December1"};
  for (int month = 1; month <= 12; ++month)
    MonthSelectorItems[month] = NewMenuItem(MonthSelector, kMonthItems[month - 1], QString());

  // The tools menu: the items whose presence depends on the system's version.
  MainMenu1 = new QMenu(&form);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  struct Item {
    const char* name;
    const char* caption;
  };
  static const Item kToolsItems[] = {
      {"Scandisk1", "Check Disk"},           {"ScanDisk2", "Check Disk"},
      {"MSConfig321", "System Configuration"}, {"MicrosoftConfig321", "System Configuration"},
      {"SystemRestore1", "System Restore"},  {"Backup1", "Backup"},
      {"SaveDesktop1", "Save Desktop Icons"}, {"RestoreDesktop1", "Restore Desktop Icons"},
      {"N12", "-"},                          {"VolumeControl1", "Volume Control"},
      {"Test2", "Test Sound"},               {"AutorunMenu", "Deactivate Autorun CD"},
      {"DeactivateAutorunCD1", "Deactivate Autorun CD"}, {"HideDesktopIconsInMenu", "Hide Desktop Icons"},
      {"HideDesktopIcons1", "Hide Desktop Icons"}, {"RestartWindows3", "Restart Computer"},
      {"TurnOffComputer3", "Turn Off Computer"},
  };
  for (const Item& item : kToolsItems) {
    // A separator's caption "-" only names it: with a text the menu would draw it as a row.
    const bool separator = QByteArrayView(item.caption) == "-";
    QAction* action = NewMenuItem(MainMenu1, item.name, separator ? QString() : QString::fromLatin1(item.caption));
    action->setSeparator(separator);
  }
  // Checked while the program keeps the screen saver off.
  PreventScreenSaver1 = NewMenuItem(MainMenu1, "PreventScreenSaver1", QStringLiteral("Prevent Screen Saver"));
  PreventScreenSaver2 = NewMenuItem(MainMenu1, "PreventScreenSaver2", QStringLiteral("Prevent Screen Saver"));
  for (QAction* item : {PreventScreenSaver1, PreventScreenSaver2}) item->setCheckable(true);
  PreventScreenSaver2->setVisible(false);  // the copy of the item for the tray's tools

  // The Help and About pages: version, backup and start-count lines. The start count has its
  // caption beside it. The compact view carries the product line (in two lines, as it is
  // narrow); the About page shows it once.
  Help19 = NewLabel(HelpTabSheet, "Help19", QRect(8, 8, 560, 18));
  Help15 = NewLabel(HelpTabSheet, "Help15", QRect(8, 30, 560, 18));
  // The backup line, or the firewall warning, which takes two lines.
  Help526 = NewLabel(HelpTabSheet, "Help526", QRect(8, 52, 560, 34));
  Help526->setWordWrap(true);
  Help526->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QLabel* startCountCaption = NewLabel(HelpTabSheet, "StartCountCaption", QRect(8, 90, 200, 18));
  startCountCaption->setText(QStringLiteral("Times Orlenda has started:"));
  startCountCaption->resize(startCountCaption->sizeHint().width(), 18);
  Label371 = NewLabel(HelpTabSheet, "Label371", QRect(startCountCaption->geometry().right() + 7, 90, 120, 18));
  BuildBackupControls();
  About83 = NewLabel(AboutTabSheet, "About83", QRect(300, 8, 265, 18));
  About651 = NewLabel(AboutTabSheet, "About651", QRect(8, 30, 560, 18));
  // One line under the compact page's arrows, in a smaller type.
  dxfLabel11 = NewLabel(LXOriginalTabSheet, "dxfLabel11", QRect(8, 60, 244, 16));
  QFont productFont = dxfLabel11->font();
  productFont.setPointSizeF(productFont.pointSizeF() * 0.75);
  dxfLabel11->setFont(productFont);

  // The new-version notice of the calendar page, shown only when a later release is out. It
  // takes the quotation's place under the grid (every other line there is one the user reads).
  Shape31 = NewControl<QFrame>(CalendarTabSheet, "Shape31", QRect(4, 333, 568, 28));
  Shape31->setFrameShape(QFrame::Box);
  Shape31->hide();
  Label369 = NewLabel(CalendarTabSheet, "Label369", QRect(10, 338, 556, 18));
  Label369->hide();

  // The Preferences page's lists that start-up sets.
  DaylightCombo = NewComboBox(PreferencesTabSheet, "DaylightCombo", QRect(8, 8, 260, 24),
                              {QStringLiteral("Daylight Saving By Location"), QStringLiteral("Daylight Saving All Year"),
                               QStringLiteral("No Daylight Saving")});
  QStringList pages;
  for (int page = 0; page < PageControl1->PageCount(); ++page) pages << PageControl1->Sheet(page)->Caption();
  PageSelector = NewComboBox(PreferencesTabSheet, "PageSelector", QRect(8, 40, 260, 24), pages);
  ChimeComboBox = NewComboBox(PreferencesTabSheet, "ChimeComboBox", QRect(8, 72, 260, 24),
                              {QStringLiteral("Chime"), QStringLiteral("Cuckoo"), QStringLiteral("None"),
                               QStringLiteral("Your Own Sound File"), QStringLiteral("Random")});
  ComboBox9 = NewComboBox(PreferencesTabSheet, "ComboBox9", QRect(8, 104, 260, 24),
                          {QStringLiteral("Notify"), QStringLiteral("Drum"), QStringLiteral("Your Own Sound File"),
                           QStringLiteral("None")});
  BuildAlarmControls();
  BuildClockSyncControls();
  BuildNewsControls();
  // The chime and the alarms ring from the tick.
  Tick.Steps.HourlyChime = [](TForm1& f, const shell::TTickWindow& window) { f.HourlyChime(window); };
  Tick.Steps.Alarms = [](TForm1& f, const shell::TTickWindow& window) { f.AlarmStep(window); };

  // The daylight-saving option takes effect at the next load or change of home.
  QObject::connect(DaylightCombo, &QComboBox::activated, &form,
                   [&form](int) { form.RunGuarded([&form] { form.DaylightComboChange(); }); });

  QObject::connect(PageSelector, &QComboBox::activated, &form,
                   [&form](int) { form.RunGuarded([&form] { form.PageSelectorChange(); }); });

  BuildClockLabels();

  // The end of the desktop session.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QObject::connect(app, &QGuiApplication::commitDataRequest, &form,
                     [&form](QSessionManager&) { form.RunGuarded([&form] { form.QueryEndSession(); }); });

  // The tick runs from the first turn of the event loop on.
  QObject::connect(Timer1, &QTimer::timeout, &form, [&form] { form.RunGuarded([&form] { form.Timer1Timer(); }); });
  Timer1->start();
  ClockWatch = std::make_unique<platform::ClockChangeWatch>([&form] { form.RunGuarded([&form] { form.ClockWasSet(); }); });
}

QAction* ShellPart::MainMenuItem(const QString& name) const {
  return MainMenu1 ? MainMenu1->findChild<QAction*>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

void ShellPart::PageSelectorChange() { Settings.Lx600.StartPageIndex = PageSelector->currentIndex(); }
