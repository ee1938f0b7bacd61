// The main window's use of the clock synchronisation: the internet check sets the clock only
// when the "Synchro:" option is on, "-s" and "-d" start the timed mode, and the tray menu
// opens the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "FormFixture.h"
#include "support/LoopbackSntpServer.h"
#include "timesync/AtomicForm.h"
#include "timesync/SntpScript.h"

namespace {

class ClockSyncTest : public shelltest::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ASSERT_NE(server.Port(), 0);
    server.SetScript(timesynctest::ServerAhead(10));
    WriteFile(InProgramFolder(QStringLiteral("TIMESERVER.TXT")), "127.0.0.1\r\n");
    form->TimeServerPort = server.Port();
    form->Startup.AtomicFormFirstUse = true;
  }
  testsupport::LoopbackSntpServer server;
};

TEST_F(ClockSyncTest, TheInternetCheckSetsTheClockOnlyWhenTheOptionSaysSo) {
  form->Help19->setText(QStringLiteral("version line"));
  form->Settings.Lx2006.AtomicClockSync = false;
  form->InternetCheckClockSync();
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(fakes.systemClock.setCalls.empty());
  EXPECT_EQ(form->AtomicForm, nullptr);
  EXPECT_EQ(form->Help19->text(), QStringLiteral("version line"));

  form->Settings.Lx2006.AtomicClockSync = true;
  form->InternetCheckClockSync();
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(fakes.systemClock.setCalls.size(), 1u);
  ASSERT_NE(form->AtomicForm, nullptr);
  EXPECT_FALSE(form->Startup.AtomicFormFirstUse);
  EXPECT_FALSE(form->AtomicForm->isVisible());
  EXPECT_EQ(form->Help19->text(), QStringLiteral("PC Clock Synchronized: Thursday, 5 March 2026 at 14:02:11"));
  // Closing the window wrote its settings.
  EXPECT_TRUE(ReadFile(InProgramFolder(QStringLiteral("TIMEMEMO.INI"))).contains("NTPhost=127.0.0.1\r\n"));
  // The window is kept for the next check.
  timesync::TAtomicForm* window = form->AtomicForm;
  form->InternetCheckClockSync();
  EXPECT_EQ(form->AtomicForm, window);
  EXPECT_EQ(fakes.systemClock.setCalls.size(), 2u);
}

TEST_F(ClockSyncTest, TheSwitchesStartTheTimedModeAtTheEndOfStartUp) {
  form->StartClockSync();
  EXPECT_EQ(form->AtomicForm, nullptr);

  form->CommandLineArguments = {QStringLiteral("-d")};
  form->StartClockSync();
  ASSERT_NE(form->AtomicForm, nullptr);
  EXPECT_TRUE(form->AtomicForm->Timer1->isActive());
  EXPECT_FALSE(form->AtomicForm->isVisible());
  EXPECT_EQ(fakes.systemClock.setCalls.size(), 1u) << "the first check corrects 10 s";

  NewForm();
  form->TimeServerPort = server.Port();
  form->CommandLineArguments = {QStringLiteral("-s")};
  form->StartClockSync();
  ASSERT_NE(form->AtomicForm, nullptr);
  EXPECT_TRUE(form->AtomicForm->Timer1->isActive());
  EXPECT_TRUE(form->AtomicForm->isVisible());
}

TEST_F(ClockSyncTest, TheTrayMenuOpensTheWindow) {
  ASSERT_NE(form->ClockSync1, nullptr);
  EXPECT_TRUE(form->PopupMenu1->actions().contains(form->ClockSync1));
  form->ClockSync1->trigger();
  ASSERT_NE(form->AtomicForm, nullptr);
  EXPECT_TRUE(form->AtomicForm->isVisible());
  EXPECT_TRUE(server.Requests().empty()) << "opening the window asks nothing";
}

}  // namespace
