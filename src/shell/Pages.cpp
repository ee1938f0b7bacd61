// The page control around the pages: the tabs' faces and which tabs are shown, the show
// handlers of the pages, the change of page, the page jumps, the compact view and the
// About picture's fade.
#include <QAbstractButton>
#include <QEvent>
#include <functional>
#include <QDateEdit>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include "platform/PlatformServices.h"
#include "shell/NamedControl.h"
#include "shell/LatePictures.h"
#include "shell/PageBuilders.h"
#include "shell/PageRules.h"
#include "shell/ShellUtilities.h"
#include "shell/ShellPart.h"
#include "shell/TForm1.h"
#include "widgets/MouseHook.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"

// ---- Tabs ----

void ShellPart::PageControl1DrawTab(QPainter& canvas, int tabIndex, const QRect& rect, bool active) {
  if (active) {
    QFont bold = canvas.font();
    bold.setBold(true);
    canvas.setFont(bold);
    canvas.setBrush(QColor(0x00, 0x00, 0x80));
    canvas.setPen(Qt::white);
  }
  canvas.fillRect(rect, canvas.brush());
  const widgets::TTabSheet* sheet = PageControl1->VisibleSheet(tabIndex);
  if (!sheet) return;
  // Centred by whole pixels; a caption wider than its tab is cut at the tab's edges. A tab
  // not active is drawn in the tab font, whose caption widths the control has measured.
  const QFontMetrics metrics = canvas.fontMetrics();
  const int textWidth = active ? metrics.horizontalAdvance(sheet->Caption())
                               : PageControl1->CaptionWidth(PageControl1->indexOf(sheet));
  const int x = rect.left() + rect.width() / 2 - textWidth / 2;
  const int y = rect.top() + rect.height() / 2 - metrics.height() / 2;
  canvas.save();
  canvas.setClipRect(rect, Qt::IntersectClip);
  canvas.drawText(QPoint(x, y + metrics.ascent()), sheet->Caption());
  canvas.restore();
}

namespace {

// The pages whose tabs DisableTabs hides, in its order; EnableTabs shows all but the last.
widgets::TTabSheet* ShellPart::*const kSwitchedTabs[] = {
    &ShellPart::CalendarTabSheet,   &ShellPart::AstronomyTabSheet,   &ShellPart::MoonTabSheet,
    &ShellPart::EventsTabSheet,     &ShellPart::OnThisDayTabSheet,   &ShellPart::PreferencesTabSheet,
    &ShellPart::AboutTabSheet,      &ShellPart::LocationTabSheet,    &ShellPart::SunDialTabSheet,
    &ShellPart::ClockFacesTabSheet, &ShellPart::ReportsTabSheet,     &ShellPart::ConversionTabSheet,
    &ShellPart::HelpTabSheet,       &ShellPart::EventEditorTabSheet, &ShellPart::LXOriginalTabSheet,
    &ShellPart::RSSTabSheet};

}  // namespace

void ShellPart::DisableTabs() {
  for (widgets::TTabSheet* ShellPart::*sheet : kSwitchedTabs) (this->*sheet)->SetTabVisible(false);
}

void ShellPart::EnableTabs() {
  for (widgets::TTabSheet* ShellPart::*sheet : kSwitchedTabs)
    if (sheet != &ShellPart::RSSTabSheet) (this->*sheet)->SetTabVisible(true);
}

// ---- Show handlers ----

void ShellPart::PreferencesTabSheetShow() {
  ShowFullSizePage(PreferencesTabSheet);
  PageControl1->SetMultiLine(true);
}

void ShellPart::AboutTabSheetShow() { ShowFullSizePage(AboutTabSheet); }

void ShellPart::ReportsTabSheetShow() { ShowFullSizePage(ReportsTabSheet); }

void ShellPart::HelpTabSheetShow() {
  ShowFullSizePage(HelpTabSheet);
  if (ProgressBar1) {
    QPalette palette = ProgressBar1->palette();
    palette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    ProgressBar1->setPalette(palette);
  }
  PageControl1->SetMultiLine(true);
}

// Two pages with no step of their own: shown from the compact view they need the full size too.
void ShellPart::PlanetsTabSheetShow() { ShowFullSizePage(PlanetsTabSheet); }

void ShellPart::RSSTabSheetShow() { ShowFullSizePage(RSSTabSheet); }

void ShellPart::LXOriginalTabSheetShow() {
  TForm1& form = Form();
  const QSize screen = shell::PrimaryScreenSize();
  const bool autoCentre = Settings.Lx600.AutoCentre;
  const bool panelShown = Panel11 && !Panel11->isHidden();
  const int clientHeight = shell::CompactClientHeight(panelShown);
  if (GroupBox11) GroupBox11->move(GroupBox11->x(), shell::CompactBoxTop(panelShown));
  form.resize(shell::kCompactClientWidth, clientHeight);
  if (autoCentre) form.move(shell::CentredCompactOrigin(screen, clientHeight));
  PageControl1->ScrollTabs(2);
  UnhighlightTabs();
  LXOriginalTabSheet->SetHighlighted(true);
  form.DateTimePicker3Change();
}

// ---- The compact view and the window ----

void ShellPart::Label447MouseDown(Qt::MouseButton button) {
  TForm1& form = Form();
  if (button == Qt::RightButton) {
    form.move(shell::CentredCompactOrigin(shell::PrimaryScreenSize(), form.height()));
    return;
  }
  if (!Panel11 || !GroupBox11) return;
  const bool show = Panel11->isHidden();
  Panel11->setVisible(show);
  GroupBox11->move(GroupBox11->x(), shell::CompactBoxTop(show));
  form.resize(form.width(), shell::CompactClientHeight(show));
}

void ShellPart::StarSignImageMouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  TForm1& form = Form();
  const QSize screen = shell::PrimaryScreenSize();
  form.move((screen.width() - form.width()) / 2, shell::CentredFullSizeOrigin(screen, Startup.SmallScreenOffset).y());
}

void ShellPart::FormDblClick() {
  TForm1& form = Form();
  form.move(form.width() / 2, form.height() / 2);
}

// ---- Changing pages ----

void ShellPart::PageControl1Changing() {
  if (PageControl1->ActivePageIndex() != kCompactPage) Form().ClearJulianCalendar();
}

void ShellPart::PageControl1Change() {
  const int page = PageControl1->ActivePageIndex();
  // The picture brightness sliders go away (a change of page by code hides them too). The
  // map menu of the location page follows every change of page from the location part.
  Form().HideBrightnessSliders();
  PageControl1->SetMultiLine(page != kCompactPage);
  // Leaving the About page while its picture fades in shows the page whole for the next visit.
  if (page != kAboutPage) EndAboutFade();
  if (page == kAboutPage) {
    const int depth = Services().system ? Services().system->ColourDepth() : 24;
    if (depth >= 8) FadeOut();
  }
  if (page == kPlanetsPage && ShiftKeyDown())
    Services().dialogs.MessageDlg(
        QStringLiteral("Planet positions are worked out for the home location and its clock.\r"
                       "Rising, transit and setting are local times of the date shown."),
        platform::MsgType::Warning, platform::mbOK);
}

// ---- The About picture ----

void ShellPart::FadeOut() {
  if (!AboutImage) return;
  shell::ShowLatePictures(Form(), kAboutPage);  // the picture faded in
  // A fade still running from an earlier visit ends first.
  EndAboutFade();
  for (QLabel* label : AboutFadeLabels())
    if (label) label->hide();
  if (About274) About274->clear();
  // The steps follow each other on a timer, so the change of page returns at once and the
  // window stays live while the picture comes up.
  aboutFade_.Step = 0;
  AboutImage->SetPicture(shell::FadeStep(Pictures.AboutFadeBitmap, AboutImage->size(), 0));
  if (!aboutFade_.Timer) {
    aboutFade_.Timer = new QTimer(&Form());
    aboutFade_.Timer->setInterval(shell::kFadeStepMilliseconds);
    QObject::connect(aboutFade_.Timer, &QTimer::timeout, &Form(), [this] {
      Form().RunGuarded([this] { AboutFadeStep(); });
    });
  }
  aboutFade_.Running = true;
  aboutFade_.Timer->start();
}

void ShellPart::AboutFadeStep() {
  if (!aboutFade_.Running || !AboutImage) return;
  if (++aboutFade_.Step >= shell::kFadeSteps) {
    EndAboutFade();
    return;
  }
  AboutImage->SetPicture(shell::FadeStep(Pictures.AboutFadeBitmap, AboutImage->size(), aboutFade_.Step));
}

void ShellPart::EndAboutFade() {
  if (!aboutFade_.Running) return;
  aboutFade_.Running = false;
  if (aboutFade_.Timer) aboutFade_.Timer->stop();
  // The last step is the picture itself; the labels come back over it.
  if (AboutImage) AboutImage->SetPicture(Views.AboutImg);
  for (QLabel* label : AboutFadeLabels())
    if (label) label->show();
}

std::array<QLabel*, 6> ShellPart::AboutFadeLabels() const {
  return {Label645, About651, About273, About83, About348, About209};
}

// ---- Page jumps ----

void ShellPart::JumpToPage(int page, bool multiLine) {
  if (multiLine) PageControl1->SetMultiLine(true);
  PageControl1->SetActivePageIndex(page);
}

void ShellPart::ToolButton2Click() { JumpToPage(kCalendarPage, true); }
void ShellPart::ToolButton3Click() { JumpToPage(kMoonPage, true); }
void ShellPart::ToolButton4Click() { JumpToPage(kSundialPage, true); }
void ShellPart::ToolButton5Click() { JumpToPage(kEventsPage, true); }
void ShellPart::ToolButton6Click() { JumpToPage(kAstronomyPage, true); }
void ShellPart::ToolButton7Click() { JumpToPage(kOnThisDayPage, true); }
void ShellPart::ToolButton8Click() { JumpToPage(kClockFacesPage, true); }

void ShellPart::ToolButton11Click() { JumpToPage(kReportsPage, true); }
void ShellPart::ToolButton12Click() { JumpToPage(kNewsPage, true); }
void ShellPart::SpeedButton80Click() { JumpToPage(kMoonPage, true); }
void ShellPart::Label448MouseDown(Qt::MouseButton) { JumpToPage(kSundialPage, true); }
void ShellPart::Label446Click() { JumpToPage(kAstronomyPage, true); }
void ShellPart::Label523Click() { JumpToPage(kAstronomyPage, false); }
void ShellPart::Label524Click() { JumpToPage(kAstronomyPage, false); }

// ---- Building ----

namespace {

using shell::NewControl;

template <class Handler>
auto Guarded(TForm1& form, Handler handler) {
  return [&form, handler] { form.RunGuarded([&form, handler] { (form.*handler)(); }); };
}

// Moves every control of the compact page but the top panel into the box under it.
void FillCompactBox(TForm1& form) {
  QWidget* page = form.LXOriginalTabSheet;
  const QList<QWidget*> children = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* child : children) {
    if (child == form.Panel11 || child == form.GroupBox11) continue;
    const QRect place = child->geometry();
    const bool hidden = child->isHidden();
    child->setParent(form.GroupBox11);
    // The box starts under the top panel; the controls keep their order and spacing.
    // The controls under the date picker close up a little, so that the grid stays whole
    // in the small window with the top panel shown.
    const int shift = shell::kCompactBoxShift + (place.top() >= 40 ? 4 : 0);
    child->setGeometry(place.translated(0, -shift));
    child->setHidden(hidden);
  }
}

}  // namespace

namespace shell {

void BuildPageControls(TForm1& form) {
  widgets::TPageControl* tabs = form.PageControl1;

  // The change of page by the user: before, the show handlers (connected by each page),
  // after.
  QObject::connect(tabs, &widgets::TPageControl::pageChanging, &form,
                   [&form](int) { form.RunGuarded([&form] { form.PageControl1Changing(); }); });
  QObject::connect(tabs, &widgets::TPageControl::pageChanged, &form,
                   [&form](int) { form.RunGuarded([&form] { form.PageControl1Change(); }); });
  QObject::connect(tabs, &widgets::TPageControl::pageAboutToShow, &form, [&form](int page) {
    form.RunGuarded([&form, page] { shell::BuildLatePage(form, page); });
  });
  // The pictures start-up left are read as their page first comes up, by its tab or by code,
  // and what the ticks left for a page not in view is made; the quotation buttons get their
  // icons as the On This Day page does.
  QObject::connect(tabs, &widgets::TPageControl::currentChanged, &form, [&form](int page) {
    form.RunGuarded([&form, page] {
      shell::ShowLatePictures(form, page);
      form.CatchUpClockTexts();
      form.CatchUpSkyPage(page);
      form.CatchUpGrids(page);
      if (form.WorldLocationsSeen()) form.CatchUpWorldLocations();
    });
    if (page == TForm1::kOnThisDayPage) form.ShowQuoteMoveIcons();
  });
  struct ShowHandler {
    int page;
    void (ShellPart::*handler)();
  };
  static constexpr ShowHandler kShows[] = {
      {ShellPart::kPreferencesPage, &ShellPart::PreferencesTabSheetShow},
      {ShellPart::kAboutPage, &ShellPart::AboutTabSheetShow},
      {ShellPart::kReportsPage, &ShellPart::ReportsTabSheetShow},
      {ShellPart::kHelpPage, &ShellPart::HelpTabSheetShow},
      {ShellPart::kPlanetsPage, &ShellPart::PlanetsTabSheetShow},
      {ShellPart::kNewsPage, &ShellPart::RSSTabSheetShow},
      {ShellPart::kCompactPage, &ShellPart::LXOriginalTabSheetShow},
  };
  // A page's show handler runs when its page comes into view in the shown window; start-up
  // fills the hidden window first, and the window's own show gives the compact view its size.
  QObject::connect(tabs, &widgets::TPageControl::currentChanged, &form, [&form](int index) {
    if (!form.isVisible()) return;
    for (const ShowHandler& show : kShows)
      if (show.page == index) form.RunGuarded([&form, &show] { (form.*show.handler)(); });
  });

  // The help button at the tabs' right end, and F1.
  form.HelpButton = NewControl<QToolButton>(&form, "HelpButton", QRect(0, 0, 18, 18), QStringLiteral("?"));
  form.HelpButton->setToolTip(QStringLiteral("Help on this page (F1)"));
  form.HelpButton->setAutoRaise(true);
  tabs->SetCornerWidget(form.HelpButton);
  QObject::connect(form.HelpButton, &QToolButton::clicked, &form, Guarded(form, &ShellPart::CaptionHelpClick));
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &form);
  f1->setContext(Qt::WindowShortcut);
  QObject::connect(f1, &QShortcut::activated, &form, Guarded(form, &ShellPart::CaptionHelpClick));

  // The compact view: the top panel with the page buttons, the box with the rest.
  QWidget* compact = form.LXOriginalTabSheet;
  form.Panel11 = NewControl<QFrame>(compact, "Panel11", QRect(0, 0, kCompactClientWidth - 4, 26));
  form.GroupBox11 = NewControl<QWidget>(compact, "GroupBox11",
                                        QRect(0, CompactBoxTop(true), kCompactClientWidth - 4, 400));
  FillCompactBox(form);
  struct PageButton {
    QToolButton* ShellPart::*button;
    const char* name;
    const char* caption;
    const char* hint;
    void (ShellPart::*click)();
  };
  static constexpr PageButton kButtons[] = {
      {&ShellPart::ToolButton2, "ToolButton2", "Ca", "Calendar", &ShellPart::ToolButton2Click},
      {&ShellPart::ToolButton3, "ToolButton3", "Mo", "Moon phases", &ShellPart::ToolButton3Click},
      {&ShellPart::ToolButton4, "ToolButton4", "Sd", "Sundial", &ShellPart::ToolButton4Click},
      {&ShellPart::ToolButton6, "ToolButton6", "SM", "Sun and moon", &ShellPart::ToolButton6Click},
      {&ShellPart::ToolButton5, "ToolButton5", "Ev", "Events", &ShellPart::ToolButton5Click},
      {&ShellPart::ToolButton7, "ToolButton7", "OD", "On This Day", &ShellPart::ToolButton7Click},
      {&ShellPart::ToolButton8, "ToolButton8", "Cl", "World clocks", &ShellPart::ToolButton8Click},
      {&ShellPart::ToolButton10, "ToolButton10", "Pr", "Catalog of printed calendars", nullptr},
      {&ShellPart::ToolButton11, "ToolButton11", "Rp", "Reports", &ShellPart::ToolButton11Click},
      {&ShellPart::ToolButton12, "ToolButton12", "Nw", "News", &ShellPart::ToolButton12Click},
  };
  QFont small = form.Panel11->font();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  int x = 1;
  for (const PageButton& def : kButtons) {
    auto* button = NewControl<QToolButton>(form.Panel11, def.name, QRect(x, 2, 25, 22), QString::fromLatin1(def.caption));
    button->setFont(small);
    button->setAutoRaise(true);
    button->setToolTip(QString::fromLatin1(def.hint));
    form.*def.button = button;
    if (def.click)
      QObject::connect(button, &QToolButton::clicked, &form, Guarded(form, def.click));
    else  // the catalog: the printing part's handler
      QObject::connect(button, &QToolButton::clicked, &form,
                       [&form] { form.RunGuarded([&form] { form.ToolButton10Click(); }); });
    x += 25;
  }
  widgets::OnMouseDown(form.Label447, [&form](Qt::MouseButton button) {
    form.RunGuarded([&form, button] { form.Label447MouseDown(button); });
  });

  // The calendar page: the month picture's right button, and the sky lines that open their
  // pages.
  form.StarSignImage->OnMouseDown = [&form](QPoint, Qt::MouseButton button, Qt::MouseButtons) {
    form.RunGuarded([&form, button] { form.StarSignImageMouseDown(button); });
  };
  if (form.Label448)
    widgets::OnMouseDown(form.Label448, [&form](Qt::MouseButton button) {
      form.RunGuarded([&form, button] { form.Label448MouseDown(button); });
    });
  if (form.Label446) widgets::OnClick(form.Label446, Guarded(form, &ShellPart::Label446Click));

  // The About page: its picture behind the labels, which are white on it.
  QWidget* about = form.AboutTabSheet;
  form.AboutImage = NewControl<widgets::TPictureBox>(about, "AboutImg", QRect(0, 0, 572, 420));
  form.AboutImage->SetPicture(form.Views.AboutImg);
  form.AboutImage->lower();
  // The labels stand on the picture's calm lower part.
  form.Label645 = NewControl<QLabel>(about, "Label645", QRect(300, 250, 265, 18));
  form.About273 = NewControl<QLabel>(about, "About273", QRect(300, 272, 265, 18));
  form.About209 = NewControl<QLabel>(about, "About209", QRect(300, 294, 265, 18));
  form.About274 = NewControl<QLabel>(about, "About274", QRect(300, 316, 265, 18));
  form.Label645->setText(QStringLiteral("Thank you for using Orlenda"));
  form.About273->setText(QStringLiteral("Free software for the desktop"));
  form.About209->setText(QStringLiteral("Made with Qt"));
  form.About274->setText(QStringLiteral("Clear skies!"));
  if (form.About83) form.About83->move(300, 206);
  if (form.About348) form.About348->move(form.About348->x(), 228);
  if (form.About651) form.About651->move(8, 338);
  for (QLabel* label : about->findChildren<QLabel*>()) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
  }

  // The Help page: its bar, the tip of the day, the support mail and the disk-space panel.
  QWidget* helpPage = form.HelpTabSheet;
  form.ProgressBar1 = NewControl<QProgressBar>(helpPage, "ProgressBar1", QRect(8, 100, 260, 16));
  form.ProgressBar1->setTextVisible(false);
  form.ProgressBar1->hide();
  // The tip of the day button (Button23) beside it comes with the tip window.
  form.Button30 = NewControl<QPushButton>(helpPage, "Button30", QRect(146, 126, 130, 25), QStringLiteral("E-mail Support"));
  form.Button30->setToolTip(QString::fromLatin1(ShellPart::kSupportAddress));
  QObject::connect(form.Button30, &QAbstractButton::clicked, &form, Guarded(form, &ShellPart::Button30Click));
  form.SpeedButton54 = NewControl<QToolButton>(helpPage, "SpeedButton54", QRect(284, 126, 130, 25), QStringLiteral("Disk Space"));
  form.SpeedButton54->setToolTip(QStringLiteral("Right-click to show or hide the disk space of each drive"));
  widgets::WatchMouseDown(form.SpeedButton54, [&form](Qt::MouseButton button) {
    form.RunGuarded([&form, button] { form.SpeedButton54MouseDown(button); });
  });
  // The manual's contents, what is new and the known problems, under the rows of tools.
  const struct {
    QAbstractButton* ShellPart::*button;
    const char* name;
    int left;
    const char* caption;
    const char* tip;
    void (ShellPart::*click)();
  } kManualButtons[] = {
      {&ShellPart::Button8, "Button8", 8, "Help Contents", "The contents of Orlenda's manual", &ShellPart::Button8Click},
      {&ShellPart::Button10, "Button10", 146, "What's New", "What is new in this version", &ShellPart::Button10Click},
      {&ShellPart::Button11, "Button11", 284, "Known Problems", "The problems known in this version", &ShellPart::Button11Click},
  };
  for (const auto& b : kManualButtons) {
    auto* button = NewControl<QPushButton>(helpPage, b.name, QRect(b.left, 308, 130, 25), QString::fromLatin1(b.caption));
    button->setToolTip(QString::fromLatin1(b.tip));
    QObject::connect(button, &QAbstractButton::clicked, &form, Guarded(form, b.click));
    form.*b.button = button;
  }
  form.Panel21 = NewControl<QFrame>(helpPage, "Panel21", QRect(0, 355, 568, 48));
  form.Panel21->setFrameShape(QFrame::Panel);
  form.Panel21Text = NewControl<QLabel>(form.Panel21, "Panel21Text", QRect(4, 2, 560, 44));
  form.Panel21Text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  form.Panel21->hide();

  // The page help buttons of the event editor, the reports and the location page.
  struct PageHelp {
    QToolButton* ShellPart::*button;
    QWidget* page;
    const char* name;
    void (ShellPart::*click)();
  };
  const PageHelp kPageHelp[] = {
      {&ShellPart::ToolButton34, form.EventEditorTabSheet, "ToolButton34", &ShellPart::ToolButton34Click},
      {&ShellPart::ToolButton36, form.ReportsTabSheet, "ToolButton36", &ShellPart::ToolButton36Click},
      {&ShellPart::ToolButton42, form.LocationTabSheet, "ToolButton42", &ShellPart::ToolButton42Click},
  };
  // The location page's help button stands at the end of its tool row.
  const QPoint kPageHelpPlace[] = {{548, 2}, {548, 2}, {550, 66}};
  for (int i = 0; i < 3; ++i) {
    const PageHelp& def = kPageHelp[i];
    auto* button = NewControl<QToolButton>(def.page, def.name, QRect(kPageHelpPlace[i], QSize(20, 20)), QStringLiteral("?"));
    button->setToolTip(QStringLiteral("Help on this page"));
    form.*def.button = button;
    QObject::connect(button, &QToolButton::clicked, &form, Guarded(form, def.click));
  }

  QObject::connect(form.Timer2, &QTimer::timeout, &form, Guarded(form, &ShellPart::Timer2Timer));
}

void BuildLatePage(TForm1& form, int page) {
  switch (page) {
    case ShellPart::kMoonPage: form.EnsureMoonSlots(); break;
    case ShellPart::kConversionPage: form.EnsureConversionPage(); break;
    case ShellPart::kPlanetsPage: form.EnsurePlanetsPage(); break;
    case ShellPart::kClockFacesPage: form.EnsureClockFacesPage(); break;
    case ShellPart::kContactsPage: form.EnsureContactsPage(); break;
    case ShellPart::kCatalogPage: form.EnsureCatalogPage(); break;
    default: break;
  }
}

void BuildLatePages(TForm1& form) {
  for (int page = 0; page < ShellPart::kPageCount; ++page) BuildLatePage(form, page);
}

}  // namespace shell
