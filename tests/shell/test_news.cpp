// The internet check against a web server on the loopback interface: when it runs, the news
// file, the euro rates, the newsletter with its balloon, and what failed or hostile downloads
// leave behind (nothing).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>
#include <map>

#include "FormFixture.h"
#include "core/ProfileFile.h"
#include "news/NewsCheck.h"
#include "settings/FirstRunSettings.h"
#include "settings/SettingsStore.h"
#include "shell/ProgramIcon.h"
#include "support/LayoutCheck.h"
#include "support/LoopbackHttpServer.h"
#include "support/ReadOnlyFolder.h"
#include "widgets/TabSheets.h"

namespace {

using testsupport::LoopbackHttpServer;

// The recorded rates page and the file it gives, shared with the news readers' tests.
QByteArray NewsData(const char* name) {
  QFile file(QStringLiteral(ORLENDA_TEST_DATA_DIR "/../../news/data/") + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A whole news file as the server sends it: every link, the release, rates of its own (never
// taken) and the news date.
QByteArray NewsFile(int day, int month, int year, const QByteArray& version = "1.03") {
  core::ProfileFile file(QString(), settings::SettingsFileText(settings::kNewsFile, settings::FirstRunSettings()));
  file.WriteString(u"Latest", u"Version", QString::fromLatin1(version));
  file.WriteString(u"Latest", u"Build", QStringLiteral("1"));
  file.WriteString(u"Latest", u"Date", QStringLiteral("6th March 2026"));
  file.WriteFloat(u"Currencies", u"USDToEUR", 0.5);
  file.WriteInteger(u"News", u"Day: ", day);
  file.WriteInteger(u"News", u"Month: ", month);
  file.WriteInteger(u"News", u"Year: ", year);
  return file.Contents();
}

// The same with one value written as the server gives it (`value` null: the key left out).
QByteArray NewsFileWith(QStringView section, QStringView key, const char* value) {
  core::ProfileFile file(QString(), NewsFile(6, 3, 2026));
  if (value)
    file.WriteString(section, key, QString::fromLatin1(value));
  else
    file.DeleteKey(section, key);
  return file.Contents();
}

const QByteArray kNewsletter = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Orlenda Newsletter\\par New: faster clocks.\\par}";
const QByteArray kOldRates = "[EURORATES]\r\nUSD:=1.2000\r\nJPY:=150.00\r\nGBP:=0.9000\r\nSIT:=239.64\r\n";

class NewsTest : public shelltest::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ASSERT_NE(server.Port(), 0);
    Prepare();
    WriteFile(InProgramFolder(QStringLiteral("ruve2007.ini")),
              "[Web]\r\nCIA=https://orlenda.example/cia\r\n[Latest]\r\nVersion=1.03\r\nBuild=1\r\n"
              "[Currencies]\r\nUSDToEUR=0.8333\r\nGBPToEUR=1.1111\r\nJPYToEUR=0.0066\r\nDate=01/03/2026\r\n"
              "[News]\r\nDay: =1\r\nMonth: =3\r\nYear: =2026\r\n");
    WriteFile(InProgramFolder(QStringLiteral("OLDNEWS7.INI")), "[Updates]\r\nDay: =1\r\nMonth: =3\r\nYear: =2026\r\n");
    WriteFile(InProgramFolder(QStringLiteral("EURORATE.INI")), kOldRates);
    server.Serve(QStringLiteral("/ruve2007.ini"), NewsFile(1, 3, 2026));
    server.Serve(QStringLiteral("/euro.wml"), NewsData("euro.wml"));
    server.Serve(QStringLiteral("/ruve2007.rtf"), kNewsletter);
    fakes.http.connection = platform::ConnectionState::Lan;
  }

  // The form as start-up leaves it for the check: the servers on the loopback interface. The
  // tests tick by hand: the timer's own ticks, while a test waits for a download, would run
  // on a program folder that has only the files of the check.
  void Prepare() {
    form->Timer1->stop();
    form->Settings.Lx2006.NewsServer = server.Base();
    form->Settings.Lx2006.RatesServer = server.Base() + QStringLiteral("/");
    form->Settings.Lx2003.AutoDetectNews = true;
    form->Help526->setText(QStringLiteral("help line"));
    form->Help15->setText(QStringLiteral("rates line"));
  }

  // The check as a second 45 after the first runs it, and its downloads to their end.
  void RunCheck(const QDateTime& at = QDateTime(QDate(2026, 3, 5), QTime(14, 3, 45))) {
    fakes.clock.Set(at);
    form->NewsCheck.NewsCheckCount = std::max(form->NewsCheck.NewsCheckCount, 1);
    const double t = platform::ToDateTimeValue(at);
    form->InternetCheck(shell::TTickWindow{t - shell::kSecond, t});
    ASSERT_TRUE(testsupport::WaitFor([this] { return !form->NewsCheck.Busy; }));
  }

  std::map<QString, QByteArray> Files() const {
    std::map<QString, QByteArray> files;
    for (const char* name : {"ruve2007.ini", "OLDNEWS7.INI", "EURORATE.INI", "EURO.WML", "ruve2007.rtf"}) {
      const QString path = InProgramFolder(QLatin1String(name));
      files[QLatin1String(name)] = QFile::exists(path) ? ReadFile(path) : QByteArray("<none>");
    }
    return files;
  }

  double Currency(const char* key) const {
    return core::ProfileFile(InProgramFolder(QStringLiteral("ruve2007.ini"))).ReadFloat(u"Currencies", QString::fromLatin1(key), -1);
  }

  static LoopbackHttpServer::Answer RedirectToFile() {
    LoopbackHttpServer::Answer answer;
    answer.status = 302;
    answer.location = "file:///etc/passwd";
    return answer;
  }
  static LoopbackHttpServer::Answer Oversized() {
    LoopbackHttpServer::Answer answer;
    answer.body = QByteArray(news::kMaxDownloadBytes + 1, 'x');
    return answer;
  }
  static LoopbackHttpServer::Answer Truncated(const QByteArray& body) {
    LoopbackHttpServer::Answer answer;
    answer.body = body;
    answer.sendOnly = body.size() / 2;
    return answer;
  }

  LoopbackHttpServer server;
};

TEST_F(NewsTest, TheTickChecksFromItsSecondSecond45OncePerRun) {
  StartTicksAt(QDateTime(QDate(2026, 3, 5), QTime(14, 2, 44)));
  TickAt(QDateTime(QDate(2026, 3, 5), QTime(14, 2, 45)));
  EXPECT_TRUE(server.Requests().isEmpty()) << "the first second 45 downloads nothing";
  EXPECT_EQ(fakes.http.prepared, 1) << "what the downloads need is loaded ahead of the check";
  TickAt(QDateTime(QDate(2026, 3, 5), QTime(14, 3, 45)));
  ASSERT_TRUE(testsupport::WaitFor([this] { return !form->NewsCheck.Busy; }));
  EXPECT_EQ(server.Requests(), (QStringList{"/ruve2007.ini", "/euro.wml"}));
  EXPECT_TRUE(form->Startup.NewsCheckedThisRun);
  TickAt(QDateTime(QDate(2026, 3, 5), QTime(14, 4, 45)));
  EXPECT_EQ(server.Requests().size(), 2) << "once per run";
  EXPECT_EQ(fakes.http.prepared, 1);

  // With the clock synchronisation option on, again at 10:00, 15:00 and 20:00. (Without a
  // system clock the synchronisation itself does nothing: no test sets the machine's clock.)
  fakes.Services().systemClock = nullptr;
  NewForm();
  Prepare();
  form->SynchCheckBox->click();  // the Help page's option
  form->Startup.NewsCheckedThisRun = true;
  RunCheck(QDateTime(QDate(2026, 3, 5), QTime(15, 1, 45)));
  EXPECT_EQ(server.Requests().size(), 2);
  RunCheck(QDateTime(QDate(2026, 3, 5), QTime(15, 0, 45)));
  EXPECT_EQ(server.Requests().size(), 4);
}

TEST_F(NewsTest, OnlyAModemLanOrProxyConnectionIsChecked) {
  for (platform::ConnectionState state : {platform::ConnectionState::Offline, platform::ConnectionState::ModemBusy,
                                          platform::ConnectionState::Unknown}) {
    fakes.http.connection = state;
    form->NewsCheck.NewsCheckCount = 0;  // the run's first second 45
    const double first = platform::ToDateTimeValue(QDateTime(QDate(2026, 3, 5), QTime(14, 2, 45)));
    form->InternetCheck(shell::TTickWindow{first - shell::kSecond, first});
    EXPECT_EQ(fakes.http.prepared, 0) << "nothing loaded ahead for a check that will not go out";
    RunCheck();
    EXPECT_TRUE(server.Requests().isEmpty());
    EXPECT_FALSE(form->Startup.NewsCheckedThisRun) << "tried again at the next second 45";
  }
  QString text;
  fakes.http.connection = platform::ConnectionState::ModemBusy;
  EXPECT_TRUE(form->ConnectionTypeText(text));
  EXPECT_EQ(text, "Modem Busy");
  fakes.http.connection = platform::ConnectionState::Proxy;
  RunCheck();
  EXPECT_FALSE(server.Requests().isEmpty());
}

TEST_F(NewsTest, ARecordedRatesPageGivesEuroRateIniAndTheInverseRates) {
  RunCheck();
  // The page has no SIT: its old line stays.
  EXPECT_EQ(ReadFile(InProgramFolder(QStringLiteral("EURORATE.INI"))), NewsData("EURORATE.expected"));
  EXPECT_EQ(ReadFile(InProgramFolder(QStringLiteral("EURO.WML"))), NewsData("euro.wml"));
  // Written with 15 significant digits.
  EXPECT_NEAR(Currency("USDToEUR"), 1 / 1.085, 1e-14);
  EXPECT_NEAR(Currency("GBPToEUR"), 1 / 0.845, 1e-14);
  EXPECT_NEAR(Currency("JPYToEUR"), 1 / 162.5, 1e-16);
  EXPECT_EQ(core::ProfileFile(InProgramFolder(QStringLiteral("ruve2007.ini"))).ReadString(u"Currencies", u"Date", {}),
            "05/03/2026");
  EXPECT_DOUBLE_EQ(form->Currency.CurrencyRates[0], 1 / 1.085);
  EXPECT_DOUBLE_EQ(form->Settings.News.CurrencyRates[2], 1 / 162.5);
  EXPECT_EQ(form->Help15->text(), ">> European Exchange Rates Downloaded: 5/3/2026 at 2:03 pm <<");
  EXPECT_EQ(form->Help526->text(), "help line") << "no backup line was known";
}

TEST_F(NewsTest, APageMissingTwoCodesKeepsTheirOldRates) {
  QByteArray page = NewsData("euro.wml");
  page.replace("JPY: 162.50<br/>\r\n", "").replace("GBP: 0.8450<br/>\r\n", "");
  server.Serve(QStringLiteral("/euro.wml"), page);
  RunCheck();
  const QByteArray rates = ReadFile(InProgramFolder(QStringLiteral("EURORATE.INI")));
  EXPECT_TRUE(rates.contains("\r\nJPY:=150.00\r\n") && rates.contains("\r\nGBP:=0.9000\r\n")) << rates.toStdString();
  EXPECT_TRUE(rates.contains("\r\nUSD:=1.0850\r\n"));
  EXPECT_NEAR(Currency("USDToEUR"), 1 / 1.085, 1e-14);
  EXPECT_NEAR(Currency("GBPToEUR"), 1 / 0.9, 1e-14);
  EXPECT_NEAR(Currency("JPYToEUR"), 1 / 150.0, 1e-16);
}

TEST_F(NewsTest, AFailedRatesDownloadChangesNoRate) {
  const QByteArray page = NewsData("euro.wml");
  LoopbackHttpServer::Answer notAPage;
  notAPage.body = "<html><body>Service unavailable</body></html>";
  for (const LoopbackHttpServer::Answer& answer : {RedirectToFile(), Oversized(), Truncated(page), notAPage}) {
    server.Serve(QStringLiteral("/euro.wml"), answer);
    form->Startup.NewsCheckedThisRun = false;
    RunCheck();
    EXPECT_EQ(ReadFile(InProgramFolder(QStringLiteral("EURORATE.INI"))), kOldRates);
    EXPECT_FALSE(QFile::exists(InProgramFolder(QStringLiteral("EURO.WML"))));
    EXPECT_DOUBLE_EQ(Currency("USDToEUR"), 0.8333) << "the news file never brings rates";
    EXPECT_EQ(form->Help15->text(), "rates line");
  }
}

TEST_F(NewsTest, AFailedNewsDownloadLeavesEveryFileAndBlamesTheFirewall) {
  const std::map<QString, QByteArray> before = Files();
  LoopbackHttpServer::Answer garbage;
  garbage.body = QByteArray("\x89PNG\r\n\x1a\n\0\0[News]\r\n", 18) + QByteArray(3000, '\xfe');
  LoopbackHttpServer::Answer errorPage;
  errorPage.status = 503;
  errorPage.body = NewsFile(9, 9, 2027);
  const QByteArray later = NewsFile(9, 9, 2027);
  for (const LoopbackHttpServer::Answer& answer : {RedirectToFile(), Oversized(), Truncated(later), garbage, errorPage}) {
    server.Serve(QStringLiteral("/ruve2007.ini"), answer);
    form->Startup.NewsCheckedThisRun = false;
    form->Help526->setText(QStringLiteral("help line"));
    RunCheck();
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(form->Help526->text(), QString::fromUtf16(news::kFirewallText));
    EXPECT_TRUE(form->Startup.NewsCheckedThisRun) << "tried again only at the synchronisation hours";
  }
  // The warning shows whole on the Help page, over nothing else.
  const QString faults = testsupport::DescribeLayoutFaults(QStringLiteral("Help"), testsupport::LayoutFaults(form->HelpTabSheet));
  EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
  EXPECT_FALSE(server.Requests().contains("/euro.wml"));
  EXPECT_TRUE(fakes.tray.balloons.empty());
}

TEST_F(NewsTest, ADownloadThatCannotBeStoredIsToldOnceAndKeepsTheOldFile) {
  server.Serve(QStringLiteral("/ruve2007.ini"), NewsFile(6, 3, 2026));
  const std::map<QString, QByteArray> before = Files();
  {
    testsupport::ScopedReadOnlyFolder readOnly(ProgramFolder());
    RunCheck();
    form->Startup.NewsCheckedThisRun = false;
    RunCheck();
  }
  EXPECT_EQ(Files(), before);
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u) << "told once a run";
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.startsWith("Orlenda could not store the downloaded ruve2007.ini."))
      << fakes.dialogs.Messages()[0].text.toStdString();
  EXPECT_EQ(form->Help526->text(), "help line") << "not the firewall's fault";
  EXPECT_TRUE(fakes.tray.balloons.empty());
}

TEST_F(NewsTest, EqualNewsDatesShowNoNewsletter) {
  form->Startup.LastBackupText = QStringLiteral("Last Backup: 01/03/2026 - 09:00");
  const QByteArray oldNews = ReadFile(InProgramFolder(QStringLiteral("OLDNEWS7.INI")));
  RunCheck();
  EXPECT_FALSE(server.Requests().contains("/ruve2007.rtf"));
  EXPECT_FALSE(form->RichEdit1->isVisibleTo(form->RSSTabSheet));
  EXPECT_TRUE(fakes.tray.balloons.empty());
  EXPECT_EQ(ReadFile(InProgramFolder(QStringLiteral("OLDNEWS7.INI"))), oldNews);
  EXPECT_EQ(form->Help526->text(), ">> Last Backup: 01/03/2026 - 09:00 <<");
  EXPECT_TRUE(form->Startup.NewsUpToDate);
}

TEST_F(NewsTest, ANewerNewsletterIsShownAndAnnounced) {
  server.Serve(QStringLiteral("/ruve2007.ini"), NewsFile(6, 3, 2026));
  RunCheck();
  EXPECT_EQ(server.Requests().last(), "/ruve2007.rtf");
  EXPECT_EQ(ReadFile(InProgramFolder(QStringLiteral("ruve2007.rtf"))), kNewsletter);
  EXPECT_EQ(ReadFile(InProgramFolder(QStringLiteral("OLDNEWS7.INI"))), "[Updates]\r\nDay: =6\r\nMonth: =3\r\nYear: =2026\r\n");
  EXPECT_TRUE(form->RichEdit1->isVisibleTo(form->RSSTabSheet));
  EXPECT_EQ(form->RichEdit1->geometry(), QRect(4, 159, 560, 247));
  EXPECT_EQ(form->RichEdit1->toPlainText(), "Orlenda Newsletter\nNew: faster clocks.");
  EXPECT_TRUE(form->RichEditButton->isVisibleTo(form->RSSTabSheet));
  ASSERT_TRUE(fakes.tray.icons[1].shown);
  EXPECT_EQ(fakes.tray.icons[1].tip, "Orlenda update ready for download!");
  ASSERT_EQ(fakes.tray.balloons.size(), 1u);
  EXPECT_EQ(fakes.tray.balloons[0].id, 1);
  EXPECT_EQ(fakes.tray.balloons[0].title, "Orlenda Newsletter (6/3/2026) ready for viewing!");
  EXPECT_EQ(fakes.tray.balloons[0].text, "Click the balloon to read this latest Orlenda newsletter.");
  EXPECT_EQ(fakes.tray.balloons[0].msecs, 30000);

  // The balloon's time-out takes the icon away.
  ASSERT_TRUE(form->NewsCheck.BalloonTimer->isActive());
  form->NewsCheck.BalloonTimer->start(1);
  EXPECT_TRUE(testsupport::WaitFor([this] { return !fakes.tray.icons[1].shown; }));

  // A later release: its balloon tells of the download; a click on it opens the News page.
  server.Serve(QStringLiteral("/ruve2007.ini"), NewsFile(7, 3, 2026, "1.10"));
  form->Startup.NewsCheckedThisRun = false;
  RunCheck();
  ASSERT_EQ(fakes.tray.balloons.size(), 2u);
  EXPECT_EQ(fakes.tray.balloons[1].title, "Orlenda v1.10 (7/3/2026) ready for download!");
  EXPECT_EQ(fakes.tray.balloons[1].text, "Click the balloon for full details of the new features/changes.");
  // While the news icon stands, the window wears it; afterwards its own icon again.
  const auto iconImage = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
  EXPECT_NE(iconImage(form->windowIcon()), iconImage(shell::ProgramIcon()));
  form->TrayIconClick(1, platform::TrayClick::Balloon);
  EXPECT_FALSE(fakes.tray.icons[1].shown);
  EXPECT_FALSE(form->NewsCheck.BalloonTimer->isActive());
  EXPECT_EQ(form->PageControl1->ActivePageIndex(), int(ShellPart::kNewsPage));
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(iconImage(form->windowIcon()), iconImage(shell::ProgramIcon()));
}

// A news file is taken only whole: what falls short of one (hostile links, control bytes, a
// key missing, no date) would cost the links and the rates at the next start. The old file
// stays, the download counts as failed, and the log says why.
TEST_F(NewsTest, ANewsFileIsTakenOnlyWhole) {
  const std::map<QString, QByteArray> before = Files();
  QByteArray controlBytes(765 * 1024, '\x01');
  controlBytes.replace(1000, 8, "\r\n[News]\r\n");
  const QByteArray refused[] = {
      NewsFileWith(u"Web", u"Sky", "file:///bin/sh"),
      NewsFileWith(u"Web", u"Updates", "/usr/bin/xterm -e sh"),
      NewsFileWith(u"Web", u"Bugs", "javascript:alert(1)"),
      NewsFileWith(u"Web", u"Revisions", QByteArray("https://orlenda.example/" + QByteArray(3000, 'A')).constData()),
      NewsFileWith(u"Latest", u"Version", "9.\x01\x1b"),
      NewsFileWith(u"Web", u"Weather12", nullptr),
      NewsFileWith(u"Latest", u"Build", nullptr),
      NewsFileWith(u"News", u"Month: ", "13"),
      NewsFileWith(u"News", u"Year: ", "soon"),
      controlBytes,
  };
  int n = 0;
  for (const QByteArray& file : refused) {
    SCOPED_TRACE(n++);
    server.Serve(QStringLiteral("/ruve2007.ini"), file);
    form->Startup.NewsCheckedThisRun = false;
    form->Help526->setText(QStringLiteral("help line"));
    RunCheck();
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(form->Help526->text(), QString::fromUtf16(news::kFirewallText));
    const QList<QByteArray> log = ReadFile(ErrorLog()).split('\n');
    ASSERT_EQ(log.size(), n + 1) << "one line each";
    EXPECT_TRUE(log[n - 1].startsWith("Download refused: ") && log[n - 1].contains(", ruve2007.ini: "))
        << log[n - 1].toStdString();
  }
  EXPECT_TRUE(fakes.tray.balloons.empty());
  EXPECT_TRUE(fakes.dialogs.Messages().empty());

  // A whole one is taken, with this program's rates, and reads at the next start without a
  // problem.
  server.Serve(QStringLiteral("/ruve2007.ini"), NewsFile(6, 3, 2026));
  form->Startup.NewsCheckedThisRun = false;
  RunCheck();
  EXPECT_NE(ReadFile(InProgramFolder(QStringLiteral("ruve2007.ini"))), before.at(QStringLiteral("ruve2007.ini")));
  settings::TSettings s;
  settings::ReadProblems problems;
  settings::ReadNewsMapAndWorldSettings(ProgramFolder(), s, &problems);
  EXPECT_FALSE(problems.files.contains(QStringLiteral("ruve2007.ini"))) << problems.missing.join(u", ").toStdString();
  EXPECT_NEAR(Currency("USDToEUR"), 1 / 1.085, 1e-14) << "its rates are not taken";
}

// Rates outside the bounds of any currency are refused one by one: each keeps its last rate,
// and the log keeps what the page said.
TEST_F(NewsTest, ImplausibleRatesKeepTheirLastRateAndAreLogged) {
  QByteArray page = NewsData("euro.wml");
  page.replace("USD: 1.0850<br/>", "USD: 0.0000000000000000001<br/>").replace("GBP: 0.8450<br/>", "GBP: 99999999999999999999<br/>");
  server.Serve(QStringLiteral("/euro.wml"), page);
  RunCheck();
  const QByteArray rates = ReadFile(InProgramFolder(QStringLiteral("EURORATE.INI")));
  EXPECT_TRUE(rates.contains("\r\nUSD:=1.2000\r\n") && rates.contains("\r\nGBP:=0.9000\r\n")) << rates.toStdString();
  EXPECT_TRUE(rates.contains("\r\nJPY:=162.50\r\n"));
  EXPECT_NEAR(Currency("USDToEUR"), 1 / 1.2, 1e-14);
  EXPECT_NEAR(Currency("GBPToEUR"), 1 / 0.9, 1e-14);
  EXPECT_NEAR(Currency("JPYToEUR"), 1 / 162.5, 1e-16);
  const QByteArray log = ReadFile(ErrorLog());
  EXPECT_TRUE(log.startsWith("Exchange rate refused: ")) << log.toStdString();
  EXPECT_TRUE(log.contains(", USD: 0.0000000000000000001\r\n")) << log.toStdString();
  EXPECT_TRUE(log.contains(", GBP: 99999999999999999999\r\n")) << log.toStdString();
}

// A damaged newsletter shows what can be read of it; one that is not RTF shows nothing and is
// not stored, while its date is still taken.
TEST_F(NewsTest, ADamagedNewsletterShowsWhatCanBeRead) {
  server.Serve(QStringLiteral("/ruve2007.ini"), NewsFile(6, 3, 2026, "9.99"));
  server.Serve(QStringLiteral("/ruve2007.rtf"), "{\\rtf1 Cut short {\\b bold \\'e9\\u");
  RunCheck();
  ASSERT_EQ(fakes.tray.balloons.size(), 1u);
  EXPECT_EQ(form->RichEdit1->toPlainText(), "Cut short bold é");

  server.Serve(QStringLiteral("/ruve2007.ini"), NewsFile(8, 3, 2026));
  server.Serve(QStringLiteral("/ruve2007.rtf"), "<html>not a newsletter</html>");
  form->Startup.NewsCheckedThisRun = false;
  RunCheck();
  EXPECT_EQ(form->RichEdit1->toPlainText(), "Cut short bold é");
  EXPECT_EQ(ReadFile(InProgramFolder(QStringLiteral("ruve2007.rtf"))), "{\\rtf1 Cut short {\\b bold \\'e9\\u");
  EXPECT_TRUE(ReadFile(InProgramFolder(QStringLiteral("OLDNEWS7.INI"))).contains("Day: =8"));
  EXPECT_EQ(fakes.tray.balloons.size(), 1u);
}

}  // namespace

namespace {

// Renders the News page with a newsletter to a PNG file, to be looked at. Run on purpose only,
// with ORLENDA_PNG_DIR naming the folder: build/tests/shell/test_shell
// --gtest_also_run_disabled_tests --gtest_filter='NewsTest.DISABLED_*'
TEST_F(NewsTest, DISABLED_RenderTheNewsPage) {
  server.Serve(QStringLiteral("/ruve2007.ini"), NewsFile(6, 3, 2026));
  server.Serve(QStringLiteral("/ruve2007.rtf"),
               ReadFile(QStringLiteral(ORLENDA_TEST_DATA_DIR "/../../../fuzz/corpus/news_rtf/newsletter.rtf")));
  RunCheck();
  const QString folder = qEnvironmentVariable("ORLENDA_PNG_DIR", QStringLiteral("/tmp"));
  QDir().mkpath(folder);
  form->show();
  form->TrayIconClick(1, platform::TrayClick::Balloon);
  QApplication::processEvents();
  EXPECT_TRUE(form->grab().save(folder + QStringLiteral("/RSSTabSheet.png")));
}

}  // namespace
