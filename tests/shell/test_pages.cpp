// The pages of the main window: every page by its tab and by its jump, the help topic of each
// page, the compact view's sizes, the tab highlight, the old-style view left on a change of
// page, the About picture's fade, the link labels and the small handlers.
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/ProfileFile.h"
#include "platform/HtmlHelp.h"
#include "shell/LatePictures.h"
#include "shell/PageRules.h"
#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"
#include "support/ShippedWindow.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"
#include "worldclock/LocationMap.h"

namespace {

// The help requests the window made.
class RecordingHelp final : public platform::Help {
 public:
  bool ShowTopic(const QString& manual, const QString& topic) override {
    shown.append(manual + u'/' + topic);
    return answer;
  }
  QStringList shown;
  bool answer = true;
};

class PagesTest : public testsupport::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    CopyFactoryFolder();
    window = std::make_unique<testsupport::ShippedWindow>(InProgramFolder(QStringLiteral("orlenda")),
                                                          QDateTime(QDate(2026, 3, 5), QTime(14, 2, 11)));
    form = window->form.get();
    form->Timer1->stop();
    window->fakes.Services().help = &help;
    tabs = form->PageControl1;
  }
  void TearDown() override {
    window.reset();
    ProgramFolderTest::TearDown();
  }

  testsupport::FakePlatform& fakes() { return window->fakes; }
  const std::vector<testsupport::ShownMessage>& Messages() { return fakes().dialogs.Messages(); }

  // The sheets whose tab is highlighted.
  QStringList HighlightedSheets() const {
    QStringList names;
    for (int page = 0; page < tabs->PageCount(); ++page)
      if (tabs->Sheet(page)->Highlighted()) names << tabs->Sheet(page)->objectName();
    return names;
  }

  std::unique_ptr<testsupport::ShippedWindow> window;
  TForm1* form = nullptr;
  widgets::TPageControl* tabs = nullptr;
  RecordingHelp help;
};

// Every page by its tab: the window's size, the one highlighted tab, the tab rows, and the
// topic the help button opens there.
TEST_F(PagesTest, EveryPageOpensByItsTabWithItsSizeHighlightAndHelpTopic) {
  struct Row {
    int page;
    const char* topic;
  };
  const Row kRows[] = {{0, "HDK3B9ACA1D"},  {1, "HDK3B9ACA1E"},  {2, "HDK3B9ACA1F"},  {3, "HDK3B9ACA20"},
                       {4, "HDK3B9ACA21"},  {5, "HDK3B9ACA22"},  {6, "HDK3B9ACA23"},  {7, "HDK3B9ACA24"},
                       {8, "HDK3B9ACA25"},  {9, "HDK3B9ACA26"},  {10, "HDK3B9ACA27"}, {11, "HDK3B9ACA2B"},
                       {12, "HDK3B9ACA28"}, {13, ""},            {14, "HDK3B9ACA28"}, {15, "HDK3B9ACA29"},
                       {16, "HDK3B9ACA2C"}, {17, "HDK3B9ACA2A"}, {18, "HDK3B9ACA2D"}};
  form->Settings.Lx600.AutoCentre = false;
  tabs->Sheet(TForm1::kNewsPage)->SetTabVisible(true);
  // From the last page to the first, so that every page is a change.
  tabs->SetActivePageIndex(TForm1::kAboutPage);
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.page);
    const QPoint place = form->pos();
    tabs->SelectByTab(row.page);
    ASSERT_EQ(tabs->ActivePageIndex(), row.page);
    EXPECT_EQ(form->pos(), place);  // no centring without "Auto Centre"
    if (row.page == TForm1::kCompactPage) {
      EXPECT_EQ(form->size(), QSize(260, 288));
      EXPECT_FALSE(tabs->MultiLine());
    } else {
      EXPECT_EQ(form->size(), QSize(576, 454));
      EXPECT_TRUE(tabs->MultiLine());
    }
    EXPECT_EQ(HighlightedSheets(), QStringList{tabs->Sheet(row.page)->objectName()});
    help.shown.clear();
    form->CaptionHelpClick();
    if (*row.topic)
      EXPECT_EQ(help.shown, QStringList{QStringLiteral("LXMANUAL/") + QLatin1String(row.topic)});
    else
      EXPECT_TRUE(help.shown.isEmpty());
    EXPECT_EQ(shell::HelpTopicOfPage(row.page), QLatin1String(row.topic));
  }
  EXPECT_TRUE(shell::HelpTopicOfPage(19).isEmpty());
  EXPECT_TRUE(shell::HelpTopicOfPage(-1).isEmpty());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(PagesTest, JumpHandlersSelectTheirPagesInTheirTabRows) {
  struct Jump {
    void (ShellPart::*handler)();
    int page;
    bool severalRows;
  };
  const Jump kJumps[] = {
      {&ShellPart::ToolButton2Click, 0, true},   {&ShellPart::ToolButton3Click, 1, true},
      {&ShellPart::ToolButton4Click, 2, true},   {&ShellPart::ToolButton5Click, 4, true},
      {&ShellPart::ToolButton6Click, 3, true},   {&ShellPart::ToolButton7Click, 5, true},
      {&ShellPart::ToolButton8Click, 7, true},
      {&ShellPart::ToolButton11Click, 13, true}, {&ShellPart::ToolButton12Click, 17, true},
      {&ShellPart::SpeedButton80Click, 1, true}, {&ShellPart::Label446Click, 3, true},
      {&ShellPart::Label523Click, 3, false},     {&ShellPart::Label524Click, 3, false},
  };
  for (const Jump& jump : kJumps) {
    // From the compact view, whose tabs are in one row.
    tabs->SelectByTab(TForm1::kCompactPage);
    ASSERT_FALSE(tabs->MultiLine());
    (form->*jump.handler)();
    EXPECT_EQ(tabs->ActivePageIndex(), jump.page);
    EXPECT_EQ(tabs->MultiLine(), jump.severalRows) << jump.page;
    EXPECT_EQ(HighlightedSheets(), QStringList{tabs->Sheet(jump.page)->objectName()});
  }
  // The catalog's button belongs to the printing part.
  tabs->SelectByTab(TForm1::kCompactPage);
  form->ToolButton10Click();
  EXPECT_EQ(tabs->ActivePageIndex(), TForm1::kCatalogPage);
  EXPECT_TRUE(tabs->MultiLine());
  form->Label448MouseDown(Qt::MiddleButton);  // any button
  EXPECT_EQ(tabs->ActivePageIndex(), TForm1::kSundialPage);
}

TEST_F(PagesTest, TheCompactViewsTopPanelSetsItsHeight) {
  tabs->SelectByTab(TForm1::kCompactPage);
  ASSERT_FALSE(form->Panel11->isHidden());
  EXPECT_EQ(form->GroupBox11->y(), 26);
  form->Label447MouseDown(Qt::LeftButton);
  EXPECT_TRUE(form->Panel11->isHidden());
  EXPECT_EQ(form->size(), QSize(260, 258));
  EXPECT_EQ(form->GroupBox11->y(), -4);
  // Shown again with the panel hidden, the page keeps the short height.
  tabs->SelectByTab(TForm1::kCalendarPage);
  tabs->SelectByTab(TForm1::kCompactPage);
  EXPECT_EQ(form->size(), QSize(260, 258));
  form->Label447MouseDown(Qt::MiddleButton);
  EXPECT_FALSE(form->Panel11->isHidden());
  EXPECT_EQ(form->size(), QSize(260, 288));
  EXPECT_EQ(form->GroupBox11->y(), 26);
  // The right button centres the small window and leaves the panel alone.
  form->Label447MouseDown(Qt::RightButton);
  EXPECT_FALSE(form->Panel11->isHidden());
  EXPECT_EQ(form->pos(), shell::CentredCompactOrigin(shell::PrimaryScreenSize(), 288));
  EXPECT_EQ(shell::CentredCompactOrigin(QSize(1024, 768), 288), QPoint(394, 240));
}

TEST_F(PagesTest, TheOldStyleViewIsLeftOnEveryChangeButFromTheCompactView) {
  form->Calendar.JulianMode = true;
  tabs->SelectByTab(TForm1::kCompactPage);  // leaving the calendar page clears it
  EXPECT_FALSE(form->Calendar.JulianMode);
  form->Calendar.JulianMode = true;
  form->PageControl1Changing();  // leaving the compact view keeps it ...
  EXPECT_TRUE(form->Calendar.JulianMode);
  tabs->SelectByTab(TForm1::kMoonPage);  // ... until the full-size page is shown
  EXPECT_FALSE(form->Calendar.JulianMode);
}

TEST_F(PagesTest, TheActiveTabIsDrawnWhiteOnNavyAndTabsHideAndComeBack) {
  tabs->SelectByTab(TForm1::kMoonPage);
  const QImage strip = tabs->grab().toImage();
  int active = -1;
  for (int t = 0; t < tabs->VisibleTabCount(); ++t)
    if (tabs->VisibleSheet(t) == form->MoonTabSheet) active = t;
  ASSERT_GE(active, 0);
  const QRect rect = tabs->TabRect(active);
  EXPECT_EQ(strip.pixelColor(rect.left() + 3, rect.top() + 3), QColor(0, 0, 0x80));
  const QRect other = tabs->TabRect(active == 0 ? 1 : 0);
  EXPECT_NE(strip.pixelColor(other.left() + 3, other.top() + 3), QColor(0, 0, 0x80));

  form->DisableTabs();
  QStringList left;
  for (int t = 0; t < tabs->VisibleTabCount(); ++t) left << tabs->VisibleSheet(t)->objectName();
  EXPECT_EQ(left, (QStringList{QStringLiteral("CatalogTabSheet"), QStringLiteral("ContactsTabSheet"),
                               QStringLiteral("PlanetsTabSheet")}));
  form->EnableTabs();
  EXPECT_EQ(tabs->VisibleTabCount(), 18);
  EXPECT_FALSE(form->RSSTabSheet->TabVisible());
}

TEST_F(PagesTest, TheAboutPictureFadesInAndItsLabelsComeBack) {
  shell::ShowLatePictures(*form, TForm1::kAboutPage);  // as the page first comes up
  const QImage source = form->Pictures.AboutFadeBitmap;
  ASSERT_FALSE(source.isNull());
  const QSize size(40, 30);
  EXPECT_EQ(shell::FadeStep(source, size, 0).pixelColor(5, 5), QColor(Qt::black));
  const QImage full = shell::FadeStep(source, size, 64);
  const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
  EXPECT_EQ(full.pixelColor(7, 9), rgb.pixelColor(7, 9));
  const QColor half = shell::FadeStep(source, size, 32).pixelColor(7, 9);
  EXPECT_EQ(half.red(), rgb.pixelColor(7, 9).red() * 32 >> 6);
  // A source smaller than the control is never read past.
  EXPECT_EQ(shell::FadeStep(source.copy(0, 0, 10, 10), size, 64).size(), QSize(10, 10));

  // The change of page returns at once with the fade begun: black, the labels away.
  form->About274->setText(QStringLiteral("x"));
  tabs->SelectByTab(TForm1::kAboutPage);
  EXPECT_TRUE(form->About274->text().isEmpty());
  ASSERT_TRUE(form->AboutFadeRunning());
  EXPECT_TRUE(form->Label645->isHidden());
  EXPECT_EQ(form->AboutImage->Picture().pixelColor(5, 5), QColor(Qt::black));
  // The steps go on by themselves and end with the picture whole and the labels back.
  QDeadlineTimer deadline(5000);
  while (form->AboutFadeRunning() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_FALSE(form->AboutFadeRunning());
  EXPECT_FALSE(form->Label645->isHidden());
  EXPECT_FALSE(form->About83->isHidden());
  EXPECT_EQ(form->AboutImage->Picture().cacheKey(), form->Views.AboutImg.cacheKey());
  // Leaving the page half-way ends the fade there and then.
  tabs->SelectByTab(TForm1::kCalendarPage);
  tabs->SelectByTab(TForm1::kAboutPage);
  ASSERT_TRUE(form->AboutFadeRunning());
  tabs->SelectByTab(TForm1::kCalendarPage);
  EXPECT_FALSE(form->AboutFadeRunning());
  EXPECT_FALSE(form->About209->isHidden());
  EXPECT_EQ(form->AboutImage->Picture().cacheKey(), form->Views.AboutImg.cacheKey());
  // A display of fewer than 8 bits shows the picture without the fade.
  form->About274->setText(QStringLiteral("x"));
  fakes().system.colourDepth = 4;
  tabs->SelectByTab(TForm1::kCalendarPage);
  tabs->SelectByTab(TForm1::kAboutPage);
  EXPECT_EQ(form->About274->text(), QStringLiteral("x"));
}

TEST_F(PagesTest, ShiftOnThePlanetsPageWarnsAndNowhereElse) {
  fakes().system.shift = true;
  tabs->SelectByTab(TForm1::kEventsPage);
  EXPECT_TRUE(Messages().empty());
  tabs->SelectByTab(TForm1::kPlanetsPage);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].type, platform::MsgType::Warning);
  EXPECT_EQ(Messages()[0].text.count(u'\r'), 1);
}

TEST_F(PagesTest, HelpButtonsAndTheSupportMail) {
  form->ToolButton34Click();
  form->ToolButton36Click();
  form->ToolButton42Click();
  EXPECT_EQ(help.shown, (QStringList{QStringLiteral("LXMANUAL/HDKEventEditor"), QStringLiteral("LXMANUAL/HDKReports"),
                                     QStringLiteral("LXMANUAL/HDK3B9ACA23")}));
  // A topic that cannot be shown is told, once.
  help.answer = false;
  form->Vista_HelpJump(QStringLiteral("HDK3B9ACA1D"));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].text.contains(QStringLiteral("HDK3B9ACA1D")));
  form->Button30Click();
  ASSERT_EQ(fakes().launcher.urls.size(), 1u);
  EXPECT_EQ(fakes().launcher.urls[0].scheme(), QStringLiteral("mailto"));
}

// The manual's buttons of the Help page: the contents; what is new and the known problems
// from the older manual while its page is there, else from the news file's link, which must
// be a web address.
TEST_F(PagesTest, TheManualButtonsShowTheirTopicOrTheirLink) {
  form->Button8->click();
  EXPECT_EQ(help.shown, QStringList{QStringLiteral("LXMANUAL/HDK3B9ACA1A")});
  const struct {
    QAbstractButton* button;
    const char* topic;
    const char* link;
  } rows[] = {{form->Button10, "New7", "Revisions"}, {form->Button11, "Bugs7", "Bugs"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.topic);
    const QString topic = QString::fromLatin1(row.topic);
    const QString link = QString::fromLatin1(row.link);
    help.shown.clear();
    fakes().launcher.urls.clear();
    fakes().dialogs.Clear();
    row.button->click();
    EXPECT_EQ(help.shown, QStringList{QStringLiteral("LX2003/") + topic});
    EXPECT_TRUE(fakes().launcher.urls.empty());

    ASSERT_TRUE(QFile::remove(platform::HelpTopicFile(ProgramFolder(), QStringLiteral("LX2003"), topic)));
    form->Settings.News.WebLinks[link] = QStringLiteral("https://www.example.org/") + topic;
    row.button->click();
    EXPECT_EQ(help.shown.size(), 1);
    ASSERT_EQ(fakes().launcher.urls.size(), 1u);
    EXPECT_EQ(fakes().launcher.urls[0].toString(), QStringLiteral("https://www.example.org/") + topic);

    form->Settings.News.WebLinks[link] = QStringLiteral("file:///etc/passwd");
    row.button->click();
    EXPECT_EQ(fakes().launcher.urls.size(), 1u);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].text.contains(QStringLiteral("only web addresses")));
  }
}

// The help window over the shipped folder: every topic of the pages is there, and a missing
// or strange topic is refused without a window.
TEST_F(PagesTest, TheShippedManualHasEveryTopicAndTheWindowShowsIt) {
  platform::HtmlHelp html([this] { return ProgramFolder(); });
  QStringList topics{QStringLiteral("HDKEventEditor"), QStringLiteral("HDKReports"), QStringLiteral("HDK3B9ACA1A")};
  for (int page = 0; page < TForm1::kPageCount; ++page)
    if (!shell::HelpTopicOfPage(page).isEmpty()) topics << shell::HelpTopicOfPage(page);
  for (const QString& topic : topics) {
    EXPECT_FALSE(platform::HelpTopicFile(ProgramFolder(), QStringLiteral("LXMANUAL"), topic).isEmpty()) << topic.toStdString();
    EXPECT_FALSE(platform::HelpTopicFile(ProgramFolder(), QStringLiteral("lxmanual"), topic.toLower()).isEmpty());
  }
  EXPECT_TRUE(html.ShowTopic(QStringLiteral("LXMANUAL"), QStringLiteral("HDK3B9ACA1D")));
  ASSERT_NE(html.Window(), nullptr);
  EXPECT_FALSE(html.Window()->toPlainText().isEmpty());
  for (const char* bad : {"NoSuchTopic", "../LX600", "HDK3B9ACA1D/..", ""})
    EXPECT_FALSE(html.ShowTopic(QStringLiteral("LXMANUAL"), QString::fromLatin1(bad))) << bad;
  EXPECT_FALSE(html.ShowTopic(QStringLiteral(".."), QStringLiteral("HDK3B9ACA1D")));
  // With the shell: a missing page is a message, never a crash.
  window->fakes.Services().help = &html;
  QFile::remove(platform::HelpTopicFile(ProgramFolder(), QStringLiteral("LXMANUAL"), QStringLiteral("HDK3B9ACA21")));
  tabs->SelectByTab(TForm1::kEventsPage);
  form->CaptionHelpClick();
  ASSERT_EQ(Messages().size(), 1u);
  window->fakes.Services().help = &help;
}

TEST_F(PagesTest, LinkLabelsTakeTheirHoverLookAndANeighbourTakesItOff) {
  auto move = [](QWidget* control) {
    QMouseEvent event(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &event);
  };
  auto press = [](QWidget* control, Qt::MouseButton button) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), button, button, Qt::NoModifier);
    QApplication::sendEvent(control, &event);
  };
  auto hovered = [](const QLabel* label) {
    return label->font().underline() && label->palette().color(QPalette::WindowText) == QColor(Qt::blue);
  };
  auto plain = [](const QLabel* label) {
    return !label->font().underline() && label->palette().color(QPalette::WindowText) == QColor(Qt::black);
  };
  auto named = [this](const char* name) { return form->findChild<QWidget*>(QString::fromLatin1(name)); };
  form->EnsureCatalogPage();  // its pictures are neighbours of two links
  // Each link with its frame and one other neighbour (none for the map caption).
  const struct {
    QLabel* link;
    const char* frame;
    const char* neighbour;
  } links[] = {{form->Label350, "Shape21", "Label374"},  {form->Label351, "Shape22", "MoonPhaseImage"},
               {form->Label356, "Shape24", nullptr},     {form->Label357, "Shape25", "PreviewImg"},
               {form->Label358, "Shape26", "BitBtnApply"}, {form->Label359, "Shape28", "CatalogImg"},
               {form->Label361, "Shape30", "AboutImg"}};
  for (const auto& l : links) {
    ASSERT_NE(l.link, nullptr);
    SCOPED_TRACE(l.link->objectName().toStdString());
    EXPECT_TRUE(plain(l.link));
    move(l.link);
    EXPECT_TRUE(hovered(l.link));
    move(form->Label645);  // not a neighbour
    EXPECT_TRUE(hovered(l.link));
    ASSERT_NE(named(l.frame), nullptr);
    move(named(l.frame));
    EXPECT_TRUE(plain(l.link));
    if (l.neighbour) {
      move(l.link);
      ASSERT_NE(named(l.neighbour), nullptr);
      move(named(l.neighbour));
      EXPECT_TRUE(plain(l.link));
    }
    // Only the left button opens the site, and the click takes the hover look off.
    move(l.link);
    press(l.link, Qt::RightButton);
    press(l.link, Qt::MiddleButton);
    EXPECT_TRUE(fakes().launcher.urls.empty());
    press(l.link, Qt::LeftButton);
    ASSERT_EQ(fakes().launcher.urls.size(), 1u);
    EXPECT_EQ(fakes().launcher.urls[0].toString(), QLatin1String(ShellPart::kMakerWebSite));
    EXPECT_TRUE(plain(l.link));
    fakes().launcher.urls.clear();
  }
  // Moving over the time-zone map takes the caption's hover look off too.
  move(form->Label356);
  form->Image7MouseMove(Qt::NoButton, 5, 5);
  EXPECT_TRUE(plain(form->Label356));
}

// The map caption's frame follows the caption wherever the map's layout puts it, stays in
// the strip above the zone map and lies under the caption.
TEST_F(PagesTest, TheMapCaptionsFrameKeepsToTheStripAboveTheMap) {
  QWidget* frame = form->findChild<QWidget*>(QStringLiteral("Shape24"));
  ASSERT_NE(frame, nullptr);
  form->show();
  tabs->SelectByTab(TForm1::kLocationPage);
  form->CityMapButton->setChecked(true);
  form->CityMapButtonClick();
  QWidget* strip = form->Label356->parentWidget();
  const struct {
    worldclock::TMapLayout layout;
    bool fullScreen;
  } layouts[] = {{worldclock::FullScreenMapLayout(QSize(1280, 1024), {0, QRect(0, 994, 1280, 30), false}, 84, 91, 0), true},
                 {worldclock::NormalMapLayout(QSize(1024, 768), false, 0), false}};
  for (const auto& l : layouts) {
    SCOPED_TRACE(l.fullScreen ? "full screen" : "normal");
    form->ApplyMapLayout(l.layout, l.fullScreen);
    ASSERT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->geometry().contains(form->Label356->geometry()));
    EXPECT_TRUE(strip->rect().contains(frame->geometry()));
    EXPECT_EQ(frame->geometry().right(), strip->rect().right());
    for (QWidget* other : strip->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (other != frame && other != form->Label356) {
        EXPECT_FALSE(frame->geometry().intersects(other->geometry())) << other->objectName().toStdString();
      }
    EXPECT_LT(strip->children().indexOf(frame), strip->children().indexOf(form->Label356));
  }
}

TEST_F(PagesTest, TheReferenceLinkOpensOnlyWebAddresses) {
  form->Settings.News.WebLinks[QStringLiteral("CIA")] = QStringLiteral("file:///etc/passwd");
  form->SpeedButton45Click();
  EXPECT_TRUE(fakes().launcher.urls.empty());
  ASSERT_EQ(Messages().size(), 1u);
  form->Settings.News.WebLinks[QStringLiteral("CIA")] = QStringLiteral("https://www.example.org/factbook/");
  form->SpeedButton45Click();
  ASSERT_EQ(fakes().launcher.urls.size(), 1u);
  EXPECT_EQ(fakes().launcher.urls[0].host(), QStringLiteral("www.example.org"));
}

TEST_F(PagesTest, TheSystemInformationProgramIsFoundOnPathOrTold) {
  form->Button45MouseDown(Qt::LeftButton);
  EXPECT_TRUE(Messages().empty());
  form->Button45MouseDown(Qt::RightButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, QStringLiteral("Sorry, Orlenda cannot locate the Microsoft Diagnostics program on your PC!"));
  EXPECT_TRUE(fakes().launcher.programs.empty());
  fakes().launcher.onPath[QStringLiteral("hardinfo")] = QStringLiteral("/usr/bin/hardinfo");
  form->Button45MouseDown(Qt::RightButton);
  ASSERT_EQ(fakes().launcher.programs.size(), 1u);
  EXPECT_EQ(fakes().launcher.programs[0].program, QStringLiteral("/usr/bin/hardinfo"));
  EXPECT_TRUE(fakes().launcher.programs[0].arguments.isEmpty());
  core::ProfileFile lx600(InProgramFolder(QStringLiteral("LX600.INI")));
  EXPECT_EQ(lx600.ReadString(QStringLiteral("MSINFO"), QStringLiteral("MSInfo Path "), QString()),
            QStringLiteral("/usr/bin/hardinfo"));
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(PagesTest, SmallHandlers) {
  form->SpeedButton999MouseDown(Qt::LeftButton);
  EXPECT_FALSE(form->Startup.TitleClock);
  form->dateButMouseDown(Qt::RightButton);
  EXPECT_TRUE(form->Startup.TitleClock);
  form->setWindowTitle(QStringLiteral("5 March 2026 14:02:11"));
  form->SpeedButton92MouseDown(Qt::RightButton);
  EXPECT_FALSE(form->Startup.TitleClock);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Orlenda"));
  form->Button12Click();
  EXPECT_EQ(form->height(), 172);
}

// The Help page's small tools answer the presses their handlers expect.
TEST_F(PagesTest, TheHelpPagesSmallToolsRunTheirHandlers) {
  const auto press = [](QWidget* control, Qt::MouseButton button) {
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(4, 4), button, button, Qt::NoModifier);
    QApplication::sendEvent(control, &down);
  };
  const struct {
    QWidget* control;
    Qt::MouseButton button;
    bool titleClock;
  } titleCases[] = {{form->SpeedButton999, Qt::LeftButton, false}, {form->SpeedButton999, Qt::RightButton, true},
                    {form->SpeedButton92, Qt::LeftButton, true},   {form->SpeedButton92, Qt::RightButton, false},
                    {form->dateBut, Qt::RightButton, true}};
  for (const auto& c : titleCases) {
    SCOPED_TRACE(c.control->objectName().toStdString() + (c.button == Qt::RightButton ? " right" : " left"));
    press(c.control, c.button);
    EXPECT_EQ(form->Startup.TitleClock, c.titleClock);
  }
  press(form->SpeedButton88, Qt::RightButton);  // the desktop's icons: nothing here, no failure

  form->SpeedButton80->click();
  EXPECT_EQ(form->PageControl1->ActivePageIndex(), TForm1::kMoonPage);
  press(form->Label523, Qt::LeftButton);
  QMouseEvent up(QEvent::MouseButtonRelease, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton, Qt::NoButton,
                 Qt::NoModifier);
  QApplication::sendEvent(form->Label523, &up);
  EXPECT_EQ(form->PageControl1->ActivePageIndex(), TForm1::kAstronomyPage);
  form->Button12->click();
  EXPECT_EQ(form->height(), 172);
}

}  // namespace
