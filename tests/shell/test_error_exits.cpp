#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QTimer>
#include <QTimerEvent>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

#include "shell/TForm1.h"
#include "support/ExitCode.h"
#include "support/Fakes.h"
#include "support/MonthPictures.h"
#include "support/ProgramFolderFixture.h"

using testsupport::ExitCodeOf;

using testsupport::ProcessExitCalled;

namespace {

class ErrorExitsTest : public testsupport::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    fakes.clock.Set(QDateTime(QDate(2026, 3, 5), QTime(14, 2, 11)));
    form = NewForm();
  }

  // A form as start-up leaves it: program folder known, a picture set with its month pictures,
  // both timers running, library loaded.
  std::unique_ptr<TForm1> NewForm() {
    auto f = std::make_unique<TForm1>(fakes.Services());
    f->ProgramFolder = ProgramFolder();
    f->EventFileName = WriteEventScheme();
    f->Settings.Lx600.WallpaperTheme = 1;
    testsupport::WriteMonthPictures(ProgramFolder(), 1);
    f->Timer1->start();
    f->Timer2->start();
    f->AstroLibHandle = std::make_unique<QLibrary>(ProgramFolder() + QStringLiteral("KELMIRA_32B.DLL"));
    return f;
  }


  QString ErrorLog() const { return InProgramFolder(QStringLiteral("DIAGNOSTICS/LXERRLOG.TXT")); }

  // The state at the two moments that fix the order of an exit.
  struct Moment {
    bool closingDown, timer1, timer2, logExists, libraryLoaded;
  };
  Moment Now() const {
    return {form->Exit.ClosingDown, form->Timer1->isActive(), form->Timer2->isActive(), QFile::exists(ErrorLog()),
            form->AstroLibLoaded()};
  }
  void RecordMoments() {
    fakes.dialogs.onMessage = [this](const testsupport::ShownMessage&) { atMessage = Now(); };
    fakes.exit.onExit = [this](int) { atExit = Now(); };
  }

  testsupport::FakePlatform fakes;
  std::unique_ptr<TForm1> form;
  Moment atMessage{}, atExit{};
};

TEST_F(ErrorExitsTest, MissingFileStopsInTheOneOrderAndLogsTheFile) {
  RecordMoments();
  const QString missing = InProgramFolder(QStringLiteral("Data/TimeZones.TXT"));
  ASSERT_FALSE(QDir(InProgramFolder(QStringLiteral("DIAGNOSTICS"))).exists());

  EXPECT_EQ(ExitCodeOf([&] { form->FileError(missing); }), 1);

  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  const testsupport::ShownMessage& box = fakes.dialogs.Messages()[0];
  EXPECT_EQ(box.text, QStringLiteral("Orlenda file missing! \r\r") + missing + QStringLiteral("\r\rPlease re-install Orlenda."));
  EXPECT_EQ(box.type, platform::MsgType::Error);
  EXPECT_EQ(box.buttons, unsigned(platform::mbOK));
  // While the box is open: closing, timers off, nothing logged or released yet.
  EXPECT_TRUE(atMessage.closingDown);
  EXPECT_FALSE(atMessage.timer1);
  EXPECT_FALSE(atMessage.timer2);
  EXPECT_FALSE(atMessage.logExists);
  EXPECT_TRUE(atMessage.libraryLoaded);
  // At the end: the line logged (its folder made), the library released.
  EXPECT_TRUE(atExit.logExists);
  EXPECT_FALSE(atExit.libraryLoaded);
  EXPECT_EQ(form->AstroLibHandle, nullptr);
  EXPECT_EQ(ReadFile(ErrorLog()),
            QByteArray("Last Program Termination: 05/03/2026 14:02:11, ") + missing.toLocal8Bit() + "\r\n");
  EXPECT_EQ(fakes.exit.Codes(), std::vector<int>{1});
}

TEST_F(ErrorExitsTest, ExistingFileHasNoEffect) {
  const QString present = InProgramFolder(QStringLiteral("Data/QUOTES.DAT"));
  WriteFile(present, "x");
  // Asked for in other letter cases and with Windows separators, as the program spells it.
  form->FileError(ProgramFolder() + QStringLiteral("DATA\\quotes.dat"));
  EXPECT_FALSE(form->Exit.ClosingDown);
  EXPECT_TRUE(form->Timer1->isActive());
  EXPECT_TRUE(form->Timer2->isActive());
  EXPECT_TRUE(form->AstroLibLoaded());
  EXPECT_TRUE(fakes.dialogs.Messages().empty());
  EXPECT_FALSE(fakes.exit.Called());
  EXPECT_FALSE(QFile::exists(ErrorLog()));
}

TEST_F(ErrorExitsTest, StopsOfTwoRunsLeaveTwoLinesOldestFirst) {
  // First run: an empty name (a folder is not a file either) stops at midnight, where the
  // time part is left off.
  fakes.clock.Set(QDateTime(QDate(2026, 3, 6), QTime(0, 0, 0)));
  EXPECT_EQ(ExitCodeOf([&] { form->FileError(QString()); }), 1);
  EXPECT_EQ(fakes.dialogs.Messages().back().text,
            QStringLiteral("Orlenda file missing! \r\r\r\rPlease re-install Orlenda."));

  fakes.clock.Set(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 1)));
  form = NewForm();
  const QString folder = ProgramFolder() + QStringLiteral("Data\\");
  QDir().mkpath(InProgramFolder(QStringLiteral("Data")));
  EXPECT_EQ(ExitCodeOf([&] { form->FileError(folder); }), 1);

  EXPECT_EQ(ReadFile(ErrorLog()), QByteArray("Last Program Termination: 06/03/2026, \r\n"
                                             "Last Program Termination: 07/03/2026 09:05:01, ") +
                                      folder.toLocal8Bit() + "\r\n");
}

TEST_F(ErrorExitsTest, MissingPicturesFallBackInMemoryUntilAFallBackIsMissingToo) {
  WriteFile(InProgramFolder(QStringLiteral("Backgrounds/Lunar Surface.JPG")), "jpg");
  WriteFile(InProgramFolder(QStringLiteral("Backgrounds/Mars.JPG")), "jpg");
  const QString mine = InProgramFolder(QStringLiteral("My Pictures/events.jpg"));
  WriteFile(mine, "jpg");

  // The user's moon picture is gone and its fall-back exists: replaced, and the program goes on.
  QString moon = QStringLiteral("/gone/moon.jpg"), astronomy = QStringLiteral("/gone/mars.jpg"), events = mine;
  form->FileError2(moon, astronomy, events);
  EXPECT_EQ(moon, InProgramFolder(QStringLiteral("Backgrounds/Lunar Surface.JPG")));
  EXPECT_EQ(astronomy, InProgramFolder(QStringLiteral("Backgrounds/Mars.JPG")));
  EXPECT_EQ(events, mine);
  EXPECT_FALSE(fakes.exit.Called());

  // The events picture and its fall-back are both missing: the stop names the user's picture.
  const QString goneEvents = QStringLiteral("/gone/events.jpg");
  events = goneEvents;
  EXPECT_EQ(ExitCodeOf([&] { form->FileError2(moon, astronomy, events); }), 1);
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.startsWith(QStringLiteral("Orlenda file missing! \r") + goneEvents +
                                                          QStringLiteral("\r\r")));
  EXPECT_EQ(ReadFile(ErrorLog()), QByteArray("Last Program Termination: 05/03/2026 14:02:11, /gone/events.jpg\r\n"));
  EXPECT_FALSE(form->AstroLibLoaded());
}

// Delivers one tick of Timer1 as the event loop would.
void FireTimer(QTimer* timer) {
  QTimerEvent event(timer->timerId());
  QCoreApplication::sendEvent(timer, &event);
}

TEST_F(ErrorExitsTest, ExceptionInATimerSlotEndsThroughAppException) {
  RecordMoments();
  QObject::connect(form->Timer1, &QTimer::timeout, form.get(),
                   [this] { form->RunGuarded([] { throw std::runtime_error("Tick failed"); }); });

  EXPECT_EQ(ExitCodeOf([&] { FireTimer(form->Timer1); }), 1);

  EXPECT_EQ(fakes.dialogs.Exceptions(), QStringList{QStringLiteral("Tick failed")});
  EXPECT_TRUE(atMessage.closingDown);
  EXPECT_FALSE(atMessage.timer1);
  EXPECT_FALSE(atMessage.timer2);
  EXPECT_TRUE(atMessage.libraryLoaded);
  EXPECT_FALSE(atExit.libraryLoaded);
  // No log line for an exception.
  EXPECT_FALSE(atExit.logExists);
  EXPECT_EQ(fakes.exit.Codes(), std::vector<int>{1});
}

TEST_F(ErrorExitsTest, GuardLetsAnExitUnderWayPassAndNamesUnknownErrors) {
  // A missing file inside a slot: one stop, no exception box on top of it.
  const QString missing = InProgramFolder(QStringLiteral("Data/Scheme602.TXT"));
  EXPECT_EQ(ExitCodeOf([&] { form->RunGuarded([&] { form->FileError(missing); }); }), 1);
  EXPECT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(fakes.dialogs.Exceptions().isEmpty());
  EXPECT_EQ(fakes.exit.Codes(), std::vector<int>{1});

  // Something thrown that is not an exception object still gets a message.
  form = NewForm();
  EXPECT_EQ(ExitCodeOf([&] { form->RunGuarded([] { throw 42; }); }), 1);
  EXPECT_EQ(fakes.dialogs.Exceptions(), QStringList{QStringLiteral("An unexpected error occurred.")});
}

TEST_F(ErrorExitsTest, RunLogHoldsTheCheckpointsOfOneStart) {
  const QString log = InProgramFolder(QStringLiteral("Diagnostics/LXRUNLOG.TXT"));
  form->WriteRunLog(0);
  EXPECT_FALSE(QFile::exists(log)) << "written with the switch off";

  form->DiagnosticsOn = true;
  form->WriteRunLog(0);
  form->WriteRunLog(10);
  form->WriteRunLog(20);
  EXPECT_EQ(ReadFile(log), QByteArray("05/03/2026 14:02:11\r\n\r\n0\r\n10\r\n20\r\n"));

  // Checkpoint 0 starts the log again.
  fakes.clock.Set(QDateTime(QDate(2026, 3, 6), QTime(8, 0, 0)));
  form->WriteRunLog(0);
  EXPECT_EQ(ReadFile(log), QByteArray("06/03/2026 08:00:00\r\n\r\n0\r\n"));

  // A later checkpoint without a log starts one too.
  QFile::remove(log);
  form->WriteRunLog(30);
  EXPECT_EQ(ReadFile(log), QByteArray("06/03/2026 08:00:00\r\n\r\n30\r\n"));
}

TEST_F(ErrorExitsTest, OpenWebSiteOpensOnlyWebAddresses) {
  const char* const kRefused[] = {"file:///etc/passwd", "notepad.exe", "calc", "javascript:alert(1)",
                                  "ftp://example.com/file", "http://", ""};
  for (const char* text : kRefused) {
    fakes.dialogs.Clear();
    form->OpenWebSite(QString::fromLatin1(text));
    ASSERT_EQ(fakes.dialogs.Messages().size(), 1u) << text;
    EXPECT_EQ(fakes.dialogs.Messages()[0].type, platform::MsgType::Warning) << text;
    EXPECT_TRUE(fakes.dialogs.Messages()[0].text.endsWith(QString::fromLatin1(text))) << text;
  }
  EXPECT_TRUE(fakes.launcher.urls.empty());

  fakes.dialogs.Clear();
  form->OpenWebSite(QStringLiteral(" HTTPS://www.example.com/news?page=2 "));
  ASSERT_EQ(fakes.launcher.urls.size(), 1u);
  EXPECT_EQ(fakes.launcher.urls[0], QUrl(QStringLiteral("https://www.example.com/news?page=2")));
  EXPECT_TRUE(fakes.dialogs.Messages().empty());
}

TEST_F(ErrorExitsTest, OpenWebSiteTellsWhenNoBrowserOpensIt) {
  const QString page = QStringLiteral("http://www.example.com/");
  // Ctrl asks for Internet Explorer, which is never there: its warning, nothing opened.
  fakes.system.ctrl = true;
  form->OpenWebSite(page);
  EXPECT_TRUE(fakes.launcher.urls.empty());
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_EQ(fakes.dialogs.Messages()[0].text, QStringLiteral("Unable to access Internet Explorer.\rPlease try again later."));

  fakes.system.ctrl = false;
  fakes.launcher.answer = false;
  form->OpenWebSite(page);
  ASSERT_EQ(fakes.dialogs.Messages().size(), 2u);
  EXPECT_EQ(fakes.dialogs.Messages()[1].text,
            QStringLiteral("Unable to access default Internet browser.\rPlease try again later."));
  EXPECT_EQ(fakes.launcher.urls.size(), 1u);
}

}  // namespace
