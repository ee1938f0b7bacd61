// The clock synchronisation window against the loopback time server, on the fake clocks:
// setting the clock now, the largest correction in and out of the timed mode, the timed
// mode's checks and settings, its log and record files, errors that leave the window usable,
// the on-screen log's trim and the command-line switches.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include "SntpScript.h"
#include "TextPrint.h"
#include "support/Fakes.h"
#include "support/LoopbackHttpServer.h"
#include "support/LoopbackSntpServer.h"
#include "support/ProgramFolderFixture.h"
#include "timesync/AtomicForm.h"
#include "timesync/SntpSend.h"
#include "timesync/TimeLogLines.h"
#include "timesync/TimeSyncFiles.h"

namespace {

using timesync::TAtomicForm;
using timesynctest::ServerAhead;

class AtomicFormTest : public testsupport::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ASSERT_NE(server.Port(), 0);
    WriteFile(InProgramFolder("TIMESERVER.TXT"), "127.0.0.1\r\nbackup.example\r\n");
    systemClock.utc = QDateTime(QDate(2026, 12, 13), QTime(8, 15, 42), Qt::UTC);
    systemClock.stepMsecs = 100;
    clock.Set(QDateTime(QDate(2026, 12, 13), QTime(9, 15, 42)));
  }

  std::unique_ptr<TAtomicForm> MakeForm(const QStringList& arguments = {}) {
    timesync::TAtomicEnvironment env;
    env.systemClock = &systemClock;
    env.clock = &clock;
    env.dialogs = &dialogs;
    env.programFolder = ProgramFolder();
    env.arguments = arguments;
    env.serverPort = server.Port();
    env.showLastSync = [this](const QString& text) { help19 = text; };
    return std::make_unique<TAtomicForm>(env);
  }

  // The form's question to its end: the window never waits for the server itself.
  static void Settle(const TAtomicForm& form) {
    ASSERT_TRUE(testsupport::WaitFor([&form] { return !form.Asking(); }, 30000));
  }

  QStringList LogLines() const {
    return QString::fromLatin1(ReadFile(InProgramFolder("TIMEMEMO.TXT"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }
  QStringList MemoLines(const TAtomicForm& form) const {
    return form.Memo1->toPlainText().split(u'\n', Qt::SkipEmptyParts);
  }

  testsupport::FakeSystemClock systemClock;
  testsupport::FakeClock clock;
  testsupport::FakeDialogs dialogs;
  testsupport::LoopbackSntpServer server;
  QString help19;
};

// A result line of the log: the UTC stamps of now and of the server to the second, the
// offset and the delay, then `ending`.
QRegularExpression ResultLine(const QString& now, const QString& server, const QString& offset,
                              const QString& ending) {
  return QRegularExpression(QStringLiteral("^%1\\.\\d{3} \\| %2\\.\\d{3} \\| %3 \\|  0\\.06 \\| %4$")
                                .arg(now, server, QRegularExpression::escape(offset),
                                     QRegularExpression::escape(ending)));
}

TEST_F(AtomicFormTest, SettingNowCorrectsTenSecondsAndRecordsIt) {
  server.SetScript(ServerAhead(10));
  auto form = MakeForm();
  EXPECT_EQ(form->ComboBox1->count(), 2);
  EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(form->Label1->text(), QStringLiteral("Synchronized: Not known!"));

  form->BitBtn2Click();
  Settle(*form);
  ASSERT_EQ(systemClock.setCalls.size(), 1u);
  EXPECT_EQ(systemClock.setCalls[0], QDateTime(QDate(2026, 12, 13), QTime(8, 15, 52, 100), Qt::UTC));
  const QStringList log = LogLines();
  ASSERT_EQ(log.size(), 2);
  EXPECT_EQ(log[0], QStringLiteral("NTP Server : 127.0.0.1"));
  EXPECT_TRUE(ResultLine(QStringLiteral("13-12-2026 08:15:52"), QStringLiteral("13-12-2026 08:15:52"), QStringLiteral("   10.00"), QStringLiteral("OK!"))
                  .match(log[1]).hasMatch()) << log[1].toStdString();
  EXPECT_EQ(MemoLines(*form), log);
  EXPECT_EQ(ReadFile(InProgramFolder("TIMESTAMP.TXT")), QByteArray("Sunday, 13 December 2026 at 9:15:42\r\n"));
  EXPECT_EQ(form->Label1->text(), QStringLiteral("Synchronized: Sunday, 13 December 2026 at 9:15:42"));
  EXPECT_EQ(help19, QStringLiteral("PC Clock Synchronized: Sunday, 13 December 2026 at 9:15:42"));
  EXPECT_EQ(form->Label3->text(), QStringLiteral("PC Time: 13-12-2026 09:15:42.000"));
  EXPECT_TRUE(form->Label4->text().startsWith(QStringLiteral("NT Time: 13-12-2026 09:15:52.0"))) << form->Label4->text().toStdString();
}

TEST_F(AtomicFormTest, ThreeHoursAreTooMuchOutsideTheTimedMode) {
  server.SetScript(ServerAhead(3 * 3600));
  auto form = MakeForm();
  form->BitBtn2Click();
  Settle(*form);
  EXPECT_TRUE(systemClock.setCalls.empty());
  ASSERT_EQ(LogLines().size(), 2);
  EXPECT_TRUE(ResultLine(QStringLiteral("13-12-2026 08:15:42"), QStringLiteral("13-12-2026 11:15:42"), QStringLiteral("10800.00"), QStringLiteral("Failed!"))
                  .match(LogLines()[1]).hasMatch()) << LogLines()[1].toStdString();
  EXPECT_TRUE(form->Label4->text().endsWith(QStringLiteral(", Difference: 10800.000"))) << form->Label4->text().toStdString();
  EXPECT_FALSE(QFile::exists(InProgramFolder("TIMESTAMP.TXT")));
  EXPECT_EQ(form->Label1->text(), QStringLiteral("Synchronized: Not known!"));
  EXPECT_TRUE(help19.isEmpty());
}

TEST_F(AtomicFormTest, TheTimedModeCorrectsUpToMaxSync) {
  struct Case {
    const char* ini;
    bool set;
  } cases[] = {{"", false}, {"[Default]\r\nMaxSync=10801\r\n", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    systemClock.setCalls.clear();
    WriteFile(InProgramFolder("TIMEMEMO.INI"), c.ini);
    server.SetScript(ServerAhead(3 * 3600));
    auto form = MakeForm();
    EXPECT_DOUBLE_EQ(form->SntpClient->MaxSetDifference, 7200);
    form->BitBtn3Click();
    Settle(*form);
    EXPECT_EQ(systemClock.setCalls.size(), c.set ? 1u : 0u);
    EXPECT_TRUE(LogLines().last().endsWith(c.set ? QStringLiteral("OK!") : QStringLiteral("Failed!")));
    form->BitBtn3Click();
  }
}

TEST_F(AtomicFormTest, TheTimedModeChecksAndSetsAtMostOncePerSyncEvery) {
  server.SetScript(ServerAhead(0.5));
  auto form = MakeForm();
  form->BitBtn3Click();
  Settle(*form);
  EXPECT_TRUE(form->Timer1->isActive());
  EXPECT_EQ(form->Timer1->interval(), 15000);
  EXPECT_EQ(form->BitBtn3->text(), QStringLiteral("Stop"));
  EXPECT_DOUBLE_EQ(form->SntpClient->MaxSetDifference, 3600);
  QStringList log = LogLines();
  ASSERT_EQ(log.size(), 7);
  EXPECT_EQ(log.mid(0, 5), timesync::TimedModeStartLines(QStringLiteral("127.0.0.1"), form->Label8->text()));
  EXPECT_TRUE(log[5].endsWith(QStringLiteral("|     0.50 |  0.06 | "))) << log[5].toStdString();
  EXPECT_TRUE(log[6].endsWith(QStringLiteral("OK!")));
  EXPECT_EQ(systemClock.setCalls.size(), 1u);

  form->Timer1Timer();  // soon after: a check only
  Settle(*form);
  EXPECT_EQ(systemClock.setCalls.size(), 1u);
  systemClock.utc = systemClock.utc.addSecs(61);
  form->Timer1Timer();
  Settle(*form);
  EXPECT_EQ(systemClock.setCalls.size(), 2u);

  form->BitBtn3Click();
  EXPECT_FALSE(form->Timer1->isActive());
  EXPECT_EQ(form->BitBtn3->text(), QStringLiteral("Start"));
  EXPECT_TRUE(LogLines().last().endsWith(QStringLiteral(" Stop")));
  EXPECT_TRUE(MemoLines(*form).last().endsWith(QStringLiteral(" Stop")));
  // The start lines went to the file only.
  EXPECT_FALSE(MemoLines(*form).contains(QStringLiteral("NTP Server : 127.0.0.1")));
}

TEST_F(AtomicFormTest, ASmallOffsetIsOnlyChecked) {
  server.SetScript(ServerAhead(0.05));
  auto form = MakeForm();
  form->BitBtn3Click();
  Settle(*form);
  systemClock.utc = systemClock.utc.addSecs(120);
  form->Timer1Timer();
  Settle(*form);
  EXPECT_TRUE(systemClock.setCalls.empty());
  EXPECT_EQ(LogLines().size(), 7);
}

TEST_F(AtomicFormTest, NoAnswerIsAConnectionErrorAndTheWindowStaysUsable) {
  auto form = MakeForm();
  form->SntpClient->ReplyTimeout = 200;
  form->BitBtn1Click();  // the server is silent; the request was sent at 08:15:42.000
  Settle(*form);
  EXPECT_EQ(LogLines().last(), QStringLiteral("13-12-2026 08:15:42.100 Server or connection error!"));
  EXPECT_EQ(MemoLines(*form).last(), LogLines().last());
  form->ComboBox1->setCurrentText(QStringLiteral("no-such-host.invalid"));
  form->BitBtn2Click();
  Settle(*form);
  EXPECT_EQ(LogLines().at(LogLines().size() - 2), QStringLiteral("NTP Server : no-such-host.invalid"));
  EXPECT_TRUE(LogLines().last().endsWith(QStringLiteral(" Server or connection error!")));
  EXPECT_TRUE(form->Label3->text().isEmpty());
  EXPECT_TRUE(systemClock.setCalls.empty());

  form->ComboBox1->setCurrentText(QStringLiteral("127.0.0.1"));
  server.SetScript(ServerAhead(1));
  form->BitBtn1Click();
  Settle(*form);
  EXPECT_TRUE(LogLines().last().endsWith(QStringLiteral("|     1.00 |  0.06 | ")));
  EXPECT_TRUE(form->Label4->text().endsWith(QStringLiteral(", Difference: 1.000s")));
}

// A silent server (or name server) never freezes the window: the click returns at once, the
// window repaints while the question waits, and the answer comes at the time-out.
TEST_F(AtomicFormTest, TheWindowRepaintsWhileASilentServerIsAsked) {
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  auto form = MakeForm();
  form->SntpClient->ReplyTimeout = 3000;
  form->show();
  QCoreApplication::processEvents();
  form->installEventFilter(&counter);
  for (const char* host : {"127.0.0.1", "no-such-host.invalid"}) {
    SCOPED_TRACE(host);
    form->ComboBox1->setCurrentText(QString::fromLatin1(host));
    counter.paints = 0;
    QElapsedTimer waited;
    waited.start();
    form->BitBtn1Click();
    EXPECT_LT(waited.elapsed(), 100) << "the click returns at once";
    EXPECT_TRUE(form->Asking());
    EXPECT_FALSE(form->BitBtn1->isEnabled());
    EXPECT_FALSE(form->BitBtn2->isEnabled());
    form->Timer1Timer();  // a tick of the timed mode meanwhile asks nothing more
    form->update();
    EXPECT_TRUE(testsupport::WaitFor([&] { return counter.paints > 0; }, 1000));
    if (QLatin1String(host) == "127.0.0.1") {
      EXPECT_TRUE(form->Asking()) << "still waiting for the server";
    }
    Settle(*form);
    EXPECT_TRUE(LogLines().last().endsWith(QStringLiteral(" Server or connection error!")));
    EXPECT_TRUE(form->BitBtn1->isEnabled());
  }
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(AtomicFormTest, TheOnScreenLogKeepsItsLast50LinesFrom100On) {
  server.SetScript(ServerAhead(1));
  auto form = MakeForm();
  for (int start : {98, 99}) {
    SCOPED_TRACE(start);
    form->Memo1->clear();
    for (int i = 1; i <= start; ++i) form->Memo1->appendPlainText(QString::number(i));
    form->BitBtn1Click();  // adds the server line and the check line
    Settle(*form);
    EXPECT_EQ(form->MemoLineCount(), 50);
    EXPECT_TRUE(MemoLines(*form).last().endsWith(QStringLiteral(" | ")));
  }
}

TEST_F(AtomicFormTest, SettingsAreReadAtCreationAndWrittenAtClose) {
  WriteFile(InProgramFolder("TIMEMEMO.INI"), "[Default]\r\nRefRate=5\r\nNTPhost=backup.example\r\nMinSync=x\r\n");
  auto form = MakeForm();
  EXPECT_EQ(form->Rates.RefRate, 5);
  EXPECT_DOUBLE_EQ(form->Rates.MinSync, 0.1);
  EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("backup.example"));
  form->Label3->setText(QStringLiteral("x"));
  form->ComboBox1->setCurrentText(QStringLiteral("127.0.0.1"));
  form->CloseWindow();
  EXPECT_TRUE(form->Label3->text().isEmpty());
  EXPECT_EQ(ReadFile(InProgramFolder("TIMEMEMO.INI")),
            QByteArray("[Default]\r\nRefRate=5\r\nNTPhost=127.0.0.1\r\nMinSync=0.1\r\nSyncEvery=60\r\nMaxSync=3600\r\n"
                       "FileName=TIMEMEMO.TXT\r\nRecFile=1\r\nAutoSync=1\r\n"));
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(AtomicFormTest, TheSwitchesStartTheTimedModeAndDKeepsTheWindowHidden) {
  server.SetScript(ServerAhead(0.05));
  auto shown = MakeForm({"-s"});
  EXPECT_TRUE(shown->Timer1->isActive());
  EXPECT_FALSE(shown->StartHidden);
  shown->show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->height(), 127);
  shown->BitBtn3Click();

  auto hidden = MakeForm({"-d"});
  EXPECT_TRUE(hidden->Timer1->isActive());
  EXPECT_TRUE(hidden->StartHidden);
  hidden->show();
  QCoreApplication::processEvents();
  EXPECT_FALSE(hidden->isVisible());
  // Asked for from the menu, it shows.
  hidden->ShowFromMenu();
  QCoreApplication::processEvents();
  EXPECT_TRUE(hidden->isVisible());

  auto none = MakeForm({"-S", "/s"});
  EXPECT_FALSE(none->Timer1->isActive());
}

}  // namespace

namespace {

// Renders the window to PNG files to be looked at. Run on purpose only, with ORLENDA_PNG_DIR
// naming the folder for the pictures:
//   build/tests/timesync/test_timesync --gtest_also_run_disabled_tests --gtest_filter='AtomicFormTest.DISABLED_*'
TEST_F(AtomicFormTest, DISABLED_RenderWindow) {
  const QString folder = qEnvironmentVariable("ORLENDA_PNG_DIR");
  ASSERT_FALSE(folder.isEmpty()) << "ORLENDA_PNG_DIR names the folder for the pictures";
  server.SetScript(ServerAhead(0.5));
  auto form = MakeForm();
  form->BitBtn2Click();
  Settle(*form);
  server.SetScript(ServerAhead(3 * 3600));
  form->BitBtn2Click();  // refused: a "Failed!" line
  Settle(*form);
  server.SetScript(ServerAhead(0.5));
  form->BitBtn3Click();
  Settle(*form);
  form->Timer1Timer();
  Settle(*form);
  form->show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(form->grab().save(folder + QStringLiteral("/atomic-form.png")));
  form->resize(form->width(), 400);
  QCoreApplication::processEvents();
  EXPECT_TRUE(form->grab().save(folder + QStringLiteral("/atomic-form-log.png")));
}

}  // namespace
