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
#include "support/LoopbackHttpServer.h"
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
  // The internet check's setting, to its end.
  void RunInternetCheckSync() {
    form->InternetCheckClockSync();
    if (form->AtomicForm) {
      ASSERT_TRUE(testsupport::WaitFor([this] { return !form->AtomicForm->Asking(); }, 30000));
    }
  }
  QStringList LogLines() const {
    return QString::fromLatin1(ReadFile(InProgramFolder(QStringLiteral("TIMEMEMO.TXT"))))
        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }
  testsupport::LoopbackSntpServer server;
};

TEST_F(ClockSyncTest, TheInternetCheckSetsTheClockOnlyWhenTheOptionSaysSo) {
  form->Help19->setText(QStringLiteral("version line"));
  form->Settings.Lx2006.AtomicClockSync = false;
  RunInternetCheckSync();
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(fakes.systemClock.setCalls.empty());
  EXPECT_EQ(form->AtomicForm, nullptr);
  EXPECT_EQ(form->Help19->text(), QStringLiteral("version line"));

  form->Settings.Lx2006.AtomicClockSync = true;
  RunInternetCheckSync();
  EXPECT_EQ(server.Requests().size(), 2u) << "two replies that agree";
  EXPECT_EQ(fakes.systemClock.setCalls.size(), 1u);
  ASSERT_NE(form->AtomicForm, nullptr);
  EXPECT_FALSE(form->Startup.AtomicFormFirstUse);
  EXPECT_FALSE(form->AtomicForm->isVisible());
  EXPECT_EQ(form->Help19->text(), QStringLiteral("PC Clock Synchronized: Thursday, 5 March 2026 at 14:02:11"));
  // Closing the window wrote its settings.
  EXPECT_TRUE(ReadFile(InProgramFolder(QStringLiteral("TIMEMEMO.INI"))).contains("NTPhost=127.0.0.1\r\n"));
  // The window is kept for the next check.
  timesync::TAtomicForm* window = form->AtomicForm;
  RunInternetCheckSync();
  EXPECT_EQ(form->AtomicForm, window);
  EXPECT_EQ(fakes.systemClock.setCalls.size(), 2u);
}

// Nobody watches the internet check's setting: a server 5,000 s off (past MaxSync, 3,600 s
// as shipped) or two replies that disagree set nothing; the log says why and the window is
// left for the user, whose own setting there keeps its larger limit.
TEST_F(ClockSyncTest, TheInternetCheckCorrectsNoMoreThanMaxSyncAndOnlyOnRepliesThatAgree) {
  form->Settings.Lx2006.AtomicClockSync = true;
  form->Help19->setText(QStringLiteral("version line"));
  server.SetScript(timesynctest::ServerAhead(5000));
  RunInternetCheckSync();
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_TRUE(fakes.systemClock.setCalls.empty());
  EXPECT_TRUE(LogLines().last().contains(QStringLiteral("|  5000.0")) &&
              LogLines().last().endsWith(QStringLiteral("Not set: more than MaxSync (3600 s); set the clock in this window")))
      << LogLines().last().toStdString();
  EXPECT_EQ(form->Help19->text(), QStringLiteral("PC Clock Synchronized: Not known!"));

  int replies = 0;
  server.SetScript([&replies](const QByteArray& request) {
    const double ahead = ++replies % 2 ? 10 : 12.5;
    return std::vector<testsupport::LoopbackSntpServer::Answer>{{timesynctest::GoodReply(request, ahead)}};
  });
  RunInternetCheckSync();
  EXPECT_TRUE(fakes.systemClock.setCalls.empty());
  EXPECT_TRUE(LogLines().last().endsWith(QStringLiteral("Not set: two replies differ by 2.50 s"))) << LogLines().last().toStdString();

  // A silent server: no setting either.
  server.SetScript({});
  form->AtomicForm->SntpClient->ReplyTimeout = 200;
  RunInternetCheckSync();
  EXPECT_TRUE(fakes.systemClock.setCalls.empty());
  EXPECT_TRUE(LogLines().last().endsWith(QStringLiteral(" Server or connection error!")));

  // In the window the user sets 5,000 s as before (up to 7,200 s outside the timed mode).
  server.SetScript(timesynctest::ServerAhead(5000));
  form->AtomicForm->BitBtn2Click();
  ASSERT_TRUE(testsupport::WaitFor([this] { return !form->AtomicForm->Asking(); }, 30000));
  EXPECT_EQ(fakes.systemClock.setCalls.size(), 1u);
}

TEST_F(ClockSyncTest, TheSwitchesStartTheTimedModeAtTheEndOfStartUp) {
  form->StartClockSync();
  EXPECT_EQ(form->AtomicForm, nullptr);

  form->CommandLineArguments = {QStringLiteral("-d")};
  form->StartClockSync();
  ASSERT_NE(form->AtomicForm, nullptr);
  EXPECT_TRUE(form->AtomicForm->Timer1->isActive());
  EXPECT_FALSE(form->AtomicForm->isVisible());
  ASSERT_TRUE(testsupport::WaitFor([this] { return !form->AtomicForm->Asking(); }, 30000));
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
