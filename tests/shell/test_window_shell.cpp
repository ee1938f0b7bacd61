// The window shell: the tray icon's messages, closing that only hides, the About box, the
// real exit with its first-run autostart entry, the end of the session and the last work of
// a window whose start stopped half-way.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include "FormFixture.h"
#include "shell/AutoRunForm.h"
#include "shell/TForm5.h"
#include "shell/TipForm.h"
#include "platform/Dialogs.h"
#include "widgets/TabSheets.h"

namespace {

class WindowShellTest : public shelltest::FormTest {
 protected:
  // The main icon as start-up leaves it.
  void AddTrayIcon() {
    form->Tray.Main.Added = true;
    fakes.tray.Show(0, QIcon(), QStringLiteral("Orlenda"));
  }
  // Runs the real exit; its exit code.
  int ExitCode() {
    try {
      form->About1Click();
    } catch (const testsupport::ProcessExitCalled& exit) {
      return exit.code;
    }
    return -1;
  }
};

// The window goes with the pointer only when its title bar is hidden and the left button,
// held on its body, has moved past the drag distance: a click on the body moves nothing.
TEST_F(WindowShellTest, TheBodyMovesTheWindowOnlyByADragWithoutTheTitleBar) {
  int moves = 0;
  form->StartSystemMove = [&moves] {
    ++moves;
    return true;
  };
  form->resize(TForm1::kClientWidth, TForm1::kClientHeight);
  form->show();
  QWidget* body = form->PageControl1->currentWidget();
  const auto send = [body](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, body->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(body, &event);
  };
  const QPoint at(300, 380);
  const int far = QApplication::startDragDistance() + 1;
  // (title bar hidden, pointer moves while held) -> moves started
  const struct {
    bool frameless;
    QList<QPoint> path;
    int moves;
  } cases[] = {
      {false, {at + QPoint(far, 0), at + QPoint(4 * far, far)}, 0},
      {true, {}, 0},                                            // a click
      {true, {at + QPoint(1, 0)}, 0},                           // a twitch of the hand
      {true, {at + QPoint(far, 0), at + QPoint(4 * far, 0)}, 1},  // a drag: one move, handed over
  };
  for (const auto& c : cases) {
    form->CheckBox19->setChecked(c.frameless);
    form->CheckBox19Click();
    moves = 0;
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    for (const QPoint& to : c.path) send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, c.path.isEmpty() ? at : c.path.back(), Qt::NoButton);
    EXPECT_EQ(moves, c.moves) << c.frameless << " " << c.path.size();
  }
  // A move without the button held after the release moves nothing.
  moves = 0;
  send(QEvent::MouseMove, at + QPoint(5 * far, 0), Qt::NoButton);
  EXPECT_EQ(moves, 0);
}

// The Autorun Manager opens anew each time in place of its last window, and only of that: the
// tip window and the backup window beside it stay (a pointer to a deleted one would crash
// the next opening of either).
TEST_F(WindowShellTest, ReopeningTheAutorunManagerLeavesTheOtherWindowsAlone) {
  form->Button23Click();
  form->BackupRestore1Click();
  const QPointer<QWidget> tip(form->NewTipForm);
  const QPointer<QWidget> backup(form->Form5);
  QAction* manager = form->MainMenuItem(QStringLiteral("AutoRunManager1"));
  ASSERT_NE(manager, nullptr);
  manager->trigger();
  manager->trigger();
  EXPECT_FALSE(tip.isNull());
  EXPECT_FALSE(backup.isNull());
  EXPECT_EQ(form->findChildren<TNewAutoRunForm*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

// A separator of any menu is drawn as a line, never as a row with a text.
TEST_F(WindowShellTest, MenuSeparatorsCarryNoText) {
  int separators = 0;
  for (const QMenu* menu : form->findChildren<QMenu*>())
    for (const QAction* item : menu->actions())
      if (item->isSeparator()) {
        ++separators;
        EXPECT_TRUE(item->text().isEmpty()) << menu->objectName().toStdString() << ": " << item->objectName().toStdString();
      }
  EXPECT_GT(separators, 0);
  ASSERT_NE(form->MainMenuItem(QStringLiteral("N12")), nullptr);
  EXPECT_TRUE(form->MainMenuItem(QStringLiteral("N12"))->isSeparator());
}

TEST_F(WindowShellTest, TrayClicksShowTheWindowByTheOneClickSetting) {
  AddTrayIcon();
  for (const bool oneClick : {false, true}) {
    form->hide();
    form->Settings.Lx600.TrayOneClick = oneClick;
    form->TrayIconClick(0, oneClick ? platform::TrayClick::Double : platform::TrayClick::Left);
    EXPECT_FALSE(form->isVisible()) << oneClick;
    form->TrayIconClick(0, oneClick ? platform::TrayClick::Left : platform::TrayClick::Double);
    EXPECT_TRUE(form->isVisible()) << oneClick;
    EXPECT_FALSE(form->Startup.WindowHidden);
  }
}

TEST_F(WindowShellTest, TheTrayMenuHasItsItemsAndStaysShutWhileClosingDown) {
  const QList<QAction*> items = form->PopupMenu1->actions();
  QStringList names;
  for (const QAction* item : items)
    if (!item->isSeparator()) names << item->objectName();
  EXPECT_EQ(names, (QStringList{QStringLiteral("Details1"), QStringLiteral("Close1"), QStringLiteral("ClockSync1"),
                                QStringLiteral("SystemTools1"), QStringLiteral("About1")}));
  form->Exit.ClosingDown = true;
  form->TrayIconClick(0, platform::TrayClick::Right);
  EXPECT_FALSE(form->PopupMenu1->isVisible());
}

TEST_F(WindowShellTest, ClosingOnlyHidesTheWindow) {
  AddTrayIcon();
  form->show();
  EXPECT_FALSE(form->close());  // the close button, Alt+F4 and the window manager's close
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(form->Startup.WindowHidden);
  EXPECT_FALSE(fakes.exit.Called());
  // Button35 closes too, and goes back to the calendar.
  form->Details1Click();
  form->PageControl1->SetActivePageIndex(TForm1::kAboutPage);
  form->Button35Click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->PageControl1->ActivePageIndex(), TForm1::kCalendarPage);
}

TEST_F(WindowShellTest, WithoutATrayClosingEndsTheProgramWithZero) {
  fakes.tray.available = false;
  form->show();
  try {
    form->FormClose();
    FAIL() << "closing returned";
  } catch (const testsupport::ProcessExitCalled& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  EXPECT_TRUE(form->Exit.ClosingDown);
}

TEST_F(WindowShellTest, ExitEndsWithZeroAndWritesTheAutostartEntryOnlyOnTheFirstRun) {
  struct Case {
    int startCounter;
    bool runAtStartup;
    bool written;
  } cases[] = {{1, true, true}, {1, false, false}, {2, true, false}};
  for (const Case& c : cases) {
    NewForm();
    fakes.shell.autostart = false;
    form->Settings.Lx600.StartCounter = c.startCounter;
    form->Settings.Lx600.RunAtStartup = c.runAtStartup;
    form->Timer1->start();
    EXPECT_EQ(ExitCode(), 0);
    EXPECT_TRUE(form->Exit.ClosingDown);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->AstroLibLoaded());
    EXPECT_EQ(fakes.shell.autostart, c.written) << c.startCounter << c.runAtStartup;
    // Nothing else is saved, and no box comes up.
    EXPECT_TRUE(fakes.dialogs.Messages().empty());
  }
}

TEST_F(WindowShellTest, TheSessionEndWritesTheFirstRunEntryAndLetsTheScreenSaverGo) {
  form->Settings.Lx600.StartCounter = 1;
  form->Settings.Lx600.RunAtStartup = true;
  form->QueryEndSession();
  EXPECT_TRUE(fakes.shell.autostart);
  EXPECT_TRUE(fakes.system.screenSaverActive.empty());
  form->PreventScreenSaver1->setChecked(true);
  form->QueryEndSession();
  EXPECT_EQ(fakes.system.screenSaverActive, std::vector<bool>{true});
  // The program does not end itself.
  EXPECT_FALSE(fakes.exit.Called());
  EXPECT_FALSE(form->Exit.ClosingDown);
}

TEST_F(WindowShellTest, TheAboutBoxNamesTheProgramAndItsVersion) {
  form->Close1Click();
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_EQ(fakes.dialogs.Messages()[0].caption, u"About Orlenda");
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.contains(u"v1.03 (Build 1), 1st October 2007"));
}

// A start stopped before the tray icons or the quotation file existed.
TEST_F(WindowShellTest, FormDestroyToleratesAStartStoppedHalfWay) {
  form->FormDestroy();
  EXPECT_TRUE(fakes.tray.icons.empty());
  AddTrayIcon();
  form->FormDestroy();
  EXPECT_FALSE(fakes.tray.icons[0].shown);
  form->FormDestroy();  // twice: the destructor runs it again
  form.reset();
}

TEST_F(WindowShellTest, AlarmBoxesGetTheirOwnButtonCaptions) {
  fakes.dialogs.QueueAnswer(platform::mrRetry);
  const int answer = form->MessageDlgWithCaptions(
      QStringLiteral("Wake up"), platform::MsgType::Information, platform::mbAbort | platform::mbRetry | platform::mbIgnore,
      {QStringLiteral("Cancel"), QStringLiteral("Snooze 5"), QStringLiteral("Snooze 10")});
  EXPECT_EQ(answer, platform::mrRetry);
  EXPECT_EQ(fakes.dialogs.Messages().at(0).buttonCaptions.size(), 3);
}

TEST(ButtonCaptions, CaptionsGoToThePresentButtonsInTheirOrder) {
  using namespace platform;
  const QStringList three{QStringLiteral("Cancel"), QStringLiteral("Snooze 5"), QStringLiteral("Snooze 10")};
  EXPECT_EQ(ButtonCaptions(mbAbort | mbRetry | mbIgnore, three), three);
  // Fewer captions: the rest keep their own; more: the extra are ignored.
  EXPECT_EQ(ButtonCaptions(mbYes | mbNo | mbCancel, {QStringLiteral("Keep")}),
            (QStringList{QStringLiteral("Keep"), QString(), QString()}));
  EXPECT_EQ(ButtonCaptions(mbOK, three), QStringList{QStringLiteral("Cancel")});
  // The order is the buttons', not the order the set was written in.
  EXPECT_EQ(ButtonCaptions(mbIgnore | mbYes, {QStringLiteral("a"), QStringLiteral("b")}),
            (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(TabSheetColour, AColouredSheetPaintsItsColourAndAPlainOneTheStyles) {
  widgets::TTabSheet plain(QStringLiteral("Plain"), QStringLiteral("Plain"));
  widgets::TTabSheet coloured(QStringLiteral("Coloured"), QStringLiteral("Coloured"));
  for (widgets::TTabSheet* sheet : {&plain, &coloured}) sheet->resize(40, 30);
  coloured.SetColor(QColor(10, 200, 30));
  EXPECT_EQ(coloured.grab().toImage().pixelColor(20, 15), QColor(10, 200, 30));
  EXPECT_FALSE(plain.Color().isValid());
  EXPECT_NE(plain.grab().toImage().pixelColor(20, 15), QColor(10, 200, 30));
}

}  // namespace
