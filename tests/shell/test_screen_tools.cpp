// The magnifier's geometry and window, the snapshot keys and the diagnostics report.
#include <QApplication>
#include <QFile>
#include <QSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/Jpeg.h"
#include "shell/Diagnostics.h"
#include "shell/Magnifier.h"
#include "support/ReadOnlyFolder.h"
#include "FormFixture.h"
#include "widgets/TabSheets.h"

namespace {

using shelltest::FormTest;

// ---- The magnifier ----

struct SourceCase {
  QPoint pointer;
  QSize picture;
  // The slider's position, not the magnification: the cases below pair position 1 with 2x, 3 with
  // 6x and 4 with 8x, so the magnification is twice the position.
  int position;
  // Half the area's width is the picture's width / (2 * magnification), rounded, and the full
  // width is twice that. 300 / 4 = 75 gives 150. After rounding, the enlarged area need not match
  // the picture exactly: 38 * 8 = 304 for a picture 300 wide.
  QRect expected;
};

// Near an edge the area is shifted, not shrunk, so the magnification holds right into the corners.
// With the pointer at x = 1023 and 75 pixels either side, the area would start at 948 and run past
// 1024, so it is moved back to 1024 - 150 = 874.
TEST(MagnifierSource, KeepsTheAreaOnTheScreenAtEveryCorner) {
  const QRect screen(0, 0, 1024, 768);
  const SourceCase cases[] = {
      // Magnification 2: 75 pixels either side.
      {{500, 400}, {300, 300}, 1, {425, 325, 150, 150}},
      {{0, 0}, {300, 300}, 1, {0, 0, 150, 150}},
      {{1023, 0}, {300, 300}, 1, {874, 0, 150, 150}},
      {{0, 767}, {300, 300}, 1, {0, 618, 150, 150}},
      {{1023, 767}, {300, 300}, 1, {874, 618, 150, 150}},
      // Magnification 8: round(18.75) = 19 either side.
      {{500, 400}, {300, 300}, 4, {481, 381, 38, 38}},
      {{0, 0}, {300, 300}, 4, {0, 0, 38, 38}},
      {{1023, 0}, {300, 300}, 4, {986, 0, 38, 38}},
      {{0, 767}, {300, 300}, 4, {0, 730, 38, 38}},
      {{1023, 767}, {300, 300}, 4, {986, 730, 38, 38}},
      // 30 / 12 = 2.5 goes to the even 2, not up to 3.
      {{100, 100}, {30, 30}, 3, {98, 98, 4, 4}},
      // Width and height count on their own.
      {{100, 100}, {200, 120}, 1, {50, 70, 100, 60}},
  };
  for (const SourceCase& c : cases)
    EXPECT_EQ(shell::MagnifierSource(c.pointer, c.picture, c.position, screen), c.expected)
        << c.pointer.x() << "," << c.pointer.y() << " at " << c.position;
  // A second screen to the right of the first: its own left edge holds.
  EXPECT_EQ(shell::MagnifierSource({1030, 5}, {300, 300}, 1, QRect(1024, 0, 1280, 1024)), QRect(1024, 0, 150, 150));
}

// The cross-hair's centre is the pointer's offset inside the source area times the magnification:
// (500 - 425) * 2 = 150. Each arm is a quarter of the picture, 300 / 4 = 75. In the screen's
// corner the area has been shifted but the pointer has not, so the centre is (0, 0) and half of
// each line runs off the picture to -75.
TEST(MagnifierSource, CrossHairSitsAtThePointerNotTheCentre) {
  const QSize picture(300, 300);
  const QRect corner = shell::MagnifierSource({0, 0}, picture, 1, QRect(0, 0, 1024, 768));
  shell::MagnifierCrossHairLines lines = shell::MagnifierCrossHair({0, 0}, corner, picture, 1);
  EXPECT_EQ(lines.horizontal, QLine(-75, 0, 75, 0));
  EXPECT_EQ(lines.vertical, QLine(0, -75, 0, 75));
  const QRect middle = shell::MagnifierSource({500, 400}, picture, 1, QRect(0, 0, 1024, 768));
  lines = shell::MagnifierCrossHair({500, 400}, middle, picture, 1);
  EXPECT_EQ(lines.horizontal, QLine(75, 150, 225, 150));
  EXPECT_EQ(lines.vertical, QLine(150, 75, 150, 225));
}

// The window on a fake screen: a 1024 x 768 picture whose pixel colours say where they are.
class MagnifierWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = QImage(1024, 768, QImage::Format_RGB32);
    // Red counts columns in steps of four and green counts rows in steps of three, so 1023 / 4 and
    // 767 / 3 both end at 255 and fit a colour byte. The constant blue of 200 keeps every screen
    // pixel different from the black cross-hair.
    for (int y = 0; y < screen.height(); ++y)
      for (int x = 0; x < screen.width(); ++x) screen.setPixel(x, y, qRgb(x / 4, y / 3, 200));
    // The window reaches the pointer, the screen's bounds and the screen's pixels through these
    // three hooks, so a test moves the pointer by assigning `pointer` and sees each read of the
    // screen in `grabs`.
    window.PointerPosition = [this] { return pointer; };
    window.ScreenArea = [](QPoint) { return QRect(0, 0, 1024, 768); };
    window.GrabArea = [this](const QRect& area) {
      grabs.push_back(area);
      return screen.copy(area);
    };
    // Away from the starting pointer at (100, 100), because the window stops reading the screen
    // while the pointer is over it.
    window.move(600, 300);
    window.resize(300, 350);  // a 300 x 286 picture above the zoom controls
  }

  QImage screen;
  QPoint pointer{100, 100};
  std::vector<QRect> grabs;
  // Declared last so that it is destroyed first: its hooks use the members above, which must
  // outlive it.
  TForm11 window;
};

// Follows three ticks of the timer, each called by hand: pointer beside the window, over it, and
// away again. The count of grabs tells whether a tick read the screen, and the two controls tell
// which face the window shows.
TEST_F(MagnifierWindow, EnlargesAroundThePointerAndGivesWayWhileOverIt) {
  window.Slider->setValue(1);
  window.cbSrediste->setChecked(true);
  window.show();
  window.Timer11Timer();
  // A 300 x 286 picture: 75 pixels either side, and round(71.5) = 72 up and down.
  ASSERT_EQ(grabs.size(), 1u);
  // The top left corner is the pointer less the half sizes: 100 - 75 = 25 across and 100 - 72 = 28
  // down.
  EXPECT_EQ(grabs.back(), QRect(25, 28, 150, 144));
  const QImage& picture = window.Picture();
  ASSERT_EQ(picture.size(), QSize(300, 286));
  // Twice the screen across: picture column 20 shows screen column 35.
  EXPECT_EQ(qRed(picture.pixel(20, 0)), 35 / 4);
  // Row 0 of the picture is the area's top row, screen row 28, whose green is 28 / 3 = 9.
  EXPECT_EQ(qGreen(picture.pixel(0, 0)), 28 / 3);
  // The cross-hair at the pointer: (150, 144) in the picture.
  EXPECT_EQ(picture.pixel(100, 144), qRgb(0, 0, 0));
  EXPECT_EQ(picture.pixel(150, 100), qRgb(0, 0, 0));
  // Off both lines: only the row through 144 and the column through 150 are drawn black, so the
  // cross-hair has not covered the rest of the picture.
  EXPECT_NE(picture.pixel(100, 100), qRgb(0, 0, 0));
  EXPECT_FALSE(window.Panel11->isVisible());

  // The centre of the window's own frame, so the next tick must show the panel in place of the
  // picture.
  pointer = window.frameGeometry().center();
  window.Timer11Timer();
  EXPECT_TRUE(window.Panel11->isVisible());
  EXPECT_FALSE(window.Image11->isVisible());
  EXPECT_EQ(grabs.size(), 1u);  // nothing read while the pointer is over the window

  // Back off the window, in the screen's corner: the picture returns on the next tick, from an
  // area held at (0, 0) instead of starting at -75, -72.
  pointer = {0, 0};
  window.Timer11Timer();
  EXPECT_FALSE(window.Panel11->isVisible());
  EXPECT_TRUE(window.Image11->isVisible());
  EXPECT_EQ(grabs.back(), QRect(0, 0, 150, 144));
}

// Sizes beyond either limit are clamped, not refused. The timer runs only while the window is
// shown, so a hidden magnifier does not go on reading the screen.
TEST_F(MagnifierWindow, KeepsItsSizeLimitsAndStopsItsTimer) {
  window.show();
  EXPECT_TRUE(window.Timer11->isActive());
  window.resize(1000, 1000);
  EXPECT_EQ(window.size(), shell::kMagnifierMaxSize);
  window.resize(10, 10);
  EXPECT_EQ(window.size(), shell::kMagnifierMinSize);
  // Fills the picture first; without this tick the check for an empty picture after the resize
  // would prove nothing.
  window.Timer11Timer();
  window.resize(200, 200);
  EXPECT_TRUE(window.Picture().isNull());  // a new size clears the picture
  window.hide();
  EXPECT_FALSE(window.Timer11->isActive());
}

// Run on purpose only (see test_render_pages.cpp): the magnifier as the user sees it.
TEST_F(MagnifierWindow, DISABLED_Render) {
  window.cbSrediste->setChecked(true);
  window.show();
  window.Timer11Timer();
  QApplication::processEvents();
  const QString folder = qEnvironmentVariable("ORLENDA_PNG_DIR", QStringLiteral("/tmp"));
  EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/magnifier.png")));
  window.resize(shell::kMagnifierMinSize);
  // The resize has cleared the picture, so another tick is needed before the window is grabbed
  // again.
  window.Timer11Timer();
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/magnifier-small.png")));
}

// ---- Snapshots ----

class ScreenTools : public FormTest {
 protected:
  QString Snapshot(const char* name) const { return InProgramFolder(QStringLiteral("Snapshots/") + name); }
};

// The name is the clock's day, month, two-digit year and time: 2 March 2008, 14:05:09 becomes
// 020308_140509. The clock is fixed first so that the file can be found by name, and moved on a
// second before the next snapshot, which then gets the name ending in 10.
TEST_F(ScreenTools, SnapshotsAreNamedByTheClockAndReadBack) {
  fakes.clock.Set(QDateTime(QDate(2008, 3, 2), QTime(14, 5, 9)));
  fakes.system.screen = QImage(1200, 900, QImage::Format_RGB32);
  fakes.system.screen.fill(qRgb(30, 120, 210));
  WriteFile(InProgramFolder(QStringLiteral("Sounds/SNAP.WAV")), "RIFF");
  EXPECT_EQ(shell::SnapshotFileName(platform::ToDateTimeValue(fakes.clock.Now()), true),
            QStringLiteral("LXSNAP_020308_140509.JPG"));

  // Answers the message that follows the first snapshot, which makes the program open the picture.
  // Nothing is queued for the second snapshot, so its message counts as cancelled.
  fakes.dialogs.QueueAnswer(platform::mrOk);
  form->FormKeyDown(Qt::Key_F1, true);
  const QString jpeg = Snapshot("LXSNAP_020308_140509.JPG");
  QImage picture;
  ASSERT_TRUE(core::LoadJpeg(jpeg, picture));
  // The picture is as large as the window with its frame, not as the 1200 x 900 screen: only the
  // window's part is kept.
  EXPECT_EQ(picture.size(), form->frameGeometry().size());
  // JPEG does not keep colours exactly, hence the tolerance of 2; the bitmap further down is
  // compared without one.
  EXPECT_NEAR(qBlue(picture.pixel(3, 3)), 210, 2);  // quality 100
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_EQ(fakes.dialogs.Messages()[0].text,
            QStringLiteral("Snapshot successfully taken in JPEG format!\r\rImage can be found at the following "
                           "location: \r") +
                jpeg + QStringLiteral("\r\rClick the OK button below to view the snapshot."));
  EXPECT_EQ(fakes.launcher.files, QStringList{jpeg});
  ASSERT_EQ(fakes.sound.played.size(), 1u);
  EXPECT_TRUE(fakes.sound.played[0].path.endsWith(QStringLiteral("Sounds/SNAP.WAV")));

  // Shift+Esc a second later: a bitmap; Cancel opens nothing.
  fakes.clock.Advance(1000);
  form->FormKeyDown(Qt::Key_Escape, true);
  const QImage bitmap(Snapshot("LXSNAP_020308_140510.BMP"), "BMP");
  ASSERT_FALSE(bitmap.isNull());
  EXPECT_EQ(bitmap.pixel(5, 5), qRgb(30, 120, 210));
  EXPECT_TRUE(fakes.dialogs.Messages().back().text.startsWith(
      QStringLiteral("Snapshot successfully taken in BITMAP format!")));
  // Still the one entry from the JPEG: the cancelled message added no second file.
  EXPECT_EQ(fakes.launcher.files.size(), 1);
}

TEST_F(ScreenTools, WithoutTheScreenASnapshotShowsOurOwnWindowAndSaysSoOnce) {
  fakes.system.screen = QImage();  // a desktop that does not let programs read it
  form->FormKeyDown(Qt::Key_Escape, true);
  form->FormKeyDown(Qt::Key_F1, true);
  // Two snapshots make three messages: the notice about the unreadable screen, given the first
  // time only, and one report for each snapshot.
  ASSERT_EQ(fakes.dialogs.Messages().size(), 3u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.contains(QStringLiteral("snapshots show Orlenda's own window")));
  const QImage bitmap(Snapshot("LXSNAP_050326_140211.BMP"), "BMP");
  // The window draws itself here, so the picture has the size of its inside; a snapshot cut from
  // the screen includes the frame.
  EXPECT_EQ(bitmap.size(), form->size());

  // Esc alone hides the window to the tray.
  form->Tray.Main.Added = true;
  form->show();
  // The second argument is the Shift key: the same Esc that took a bitmap above now puts the
  // window away, and the program must not end.
  form->FormKeyDown(Qt::Key_Escape, false);
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(fakes.exit.Called());
}

// Esc with a drop-down list open closes the list and nothing else, also on a desktop without
// a notification area (where closing the window ends the program); an Esc that no control
// takes then closes the window.
TEST_F(ScreenTools, EscWithAListOpenClosesOnlyTheList) {
  fakes.tray.available = false;
  form->resize(TForm1::kClientWidth, TForm1::kClientHeight);
  form->show();
  QComboBox* list = form->DistanceBox;
  form->PageControl1->SetActivePageIndex(TForm1::kPreferencesPage);
  list->showPopup();
  // Makes sure that the list did open; otherwise the check that it is closed after Esc would pass
  // without testing anything.
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  form->FormKeyDown(Qt::Key_Escape, false);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(fakes.exit.Called());

  // A key the focused control ignores reaches the window.
  form->Tray.Main.Added = true;
  fakes.tray.available = true;
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Sent through Qt's own event delivery instead of calling FormKeyDown: an ignored key press
  // passes from the button to its parents until the window gets it. The tray is available again by
  // now, so closing hides the window and does not end the program.
  QApplication::sendEvent(form->BitBtnApply, &esc);
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(fakes.exit.Called());
}

// ---- The diagnostics report ----

// Sets a file's or folder's modification time.
void SetTime(const QString& path, const QDateTime& when) {
  struct timespec times[2];
  times[0].tv_sec = times[1].tv_sec = when.toSecsSinceEpoch();
  times[0].tv_nsec = times[1].tv_nsec = 0;
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << path.toStdString();
}

// Fixed answers about the machine, so that the report does not change with the computer the tests
// run on. Sizes are widened to qint64 before the shift, since 2048 << 20 is 2^31 and would
// overflow an int. The {B} in the registry path is filled in by the test.
shell::DiagnosticFacts FakeFacts() {
  shell::DiagnosticFacts facts;
  facts.systemName = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
  facts.totalMemoryBytes = qint64(2048) << 20;
  facts.windowsFolder = QStringLiteral("/home/user/.local/share/Orlenda/Windows/");
  facts.tempFolder = QStringLiteral("/tmp/");
  facts.registryPath = QStringLiteral("{B}Orlenda");
  facts.drives = {{QStringLiteral("/"), qint64(1500) << 20, qint64(40000) << 20},
                  {QStringLiteral("/home"), (qint64(2) << 30) + 5, qint64(100) << 30}};
  facts.browserVersion = QString();
  facts.hasMouse = true;
  facts.hasSoundCard = false;
  facts.defaultPrinter = QStringLiteral("Office_Laser");
  facts.bitsPerPixel = 24;
  facts.screenWidth = 1920;
  facts.screenHeight = 1080;
  facts.languageName = QStringLiteral("English");
  facts.currencyString = QStringLiteral("£");
  return facts;
}

// The fixture has the same name as the function it tests, so the function must be called with its
// shell:: prefix.
class DiagnosticsReport : public testsupport::ProgramFolderTest {
 protected:
  // A program folder with some files present, some missing, one empty, folders with fixed times.
  void WriteReportFixture(const QString& b);
};

// `b` must end in a slash, as the names are appended to it directly.
void DiagnosticsReport::WriteReportFixture(const QString& b) {
  const QDateTime when(QDate(2006, 3, 5), QTime(8, 9));
  auto write = [&](const QString& name, const QByteArray& bytes) {
    WriteFile(b + name, bytes);
  };
  write(QStringLiteral("LX2002.INI"), "[Options]\r\nTitle: =Orlenda\r\n");
  write(QStringLiteral("LX2003.INI"), "");  // 0 bytes
  write(QStringLiteral("VE2004.INI"), "[V]\r\nA: =1\r\n");
  write(QStringLiteral("Data/User Defined.TXT"), "1\r\n\r\nBrest\r\n");
  write(QStringLiteral("Data/SCHEMES.INI"), "[Schemes]\r\nScheme Count: =1");  // no line end at the end
  write(QStringLiteral("Data/Scheme601.TXT"), QByteArray(1234, 'x'));
  write(QStringLiteral("TIMESERVER.TXT"), "pool.ntp.org\r\n");
  write(QStringLiteral("orlenda"), QByteArray(99, '\x7f'));
  write(QStringLiteral("Backups/Data/CONTACTS.TXT"), "0\r\n");
  write(QStringLiteral("On This Day/061 - 091 March/061MAR01.TXT"), "A day\r\n");
  write(QStringLiteral("DIAGNOSTICS/LXERRLOG.TXT"), "Last Program Termination: 05/03/2009 14:02:11, Data\\X.TXT\r\n");
  QDir().mkpath(b + QStringLiteral("Moons"));      // an empty folder: a heading only
  QDir().mkpath(b + QStringLiteral("Data/.cache"));  // a hidden folder is listed
  QDir().mkpath(b + QStringLiteral("Data/Plain"));   // a plain one is not
  // Times are set only after everything is written, because writing would change them again. Each
  // entry gets 08:09 plus one minute for each character of its relative name: LX2002.INI, ten
  // characters, gets 08:19.
  for (const QString& name :
       {QStringLiteral("LX2002.INI"), QStringLiteral("LX2003.INI"), QStringLiteral("VE2004.INI"),
        QStringLiteral("Data/User Defined.TXT"), QStringLiteral("Data/SCHEMES.INI"), QStringLiteral("Data/Scheme601.TXT"),
        QStringLiteral("TIMESERVER.TXT"), QStringLiteral("orlenda"), QStringLiteral("Backups/Data/CONTACTS.TXT"),
        QStringLiteral("On This Day/061 - 091 March/061MAR01.TXT"), QStringLiteral("Data/.cache"),
        QStringLiteral("DIAGNOSTICS/LXERRLOG.TXT")})
    SetTime(b + name, when.addSecs(60 * name.size()));
  // Overrides the 08:27 from the loop, so that the report's line for this file can be checked
  // against a plain 08:09.
  SetTime(b + QStringLiteral("Data/Scheme601.TXT"), when);
}

TEST_F(DiagnosticsReport, MatchesTheGoldenReport) {
  const QString b = ProgramFolder();
  WriteReportFixture(b);
  shell::DiagnosticFacts facts = FakeFacts();
  facts.registryPath.replace(QStringLiteral("{B}"), b);
  QByteArray report = shell::DiagnosticsReport(facts, b, b);

  // The edge cases as the report must show them.
  EXPECT_TRUE(report.contains("\r\n>>> LX600.INI MISSING <<<\r\n=========================\r\n\r\n"));
  // The rule is as long as the heading above it: the 23 characters of the file name and 16 for the
  // arrows, the spaces and MISSING make 39.
  EXPECT_TRUE(report.contains("\r\n>>> MEMORISED LOCATIONS.TXT MISSING <<<\r\n" + QByteArray(39, '=') + "\r\n"));
  // The empty file: its heading and a blank line; VE2004.INI runs on from the section before.
  EXPECT_TRUE(report.contains((">>> " + b + "LX2003.INI <<<\r\n\r\n\r\n>>> LX2003UP.INI MISSING <<<").toLatin1()));
  EXPECT_TRUE(report.contains(("=\r\n\r\n>>> " + b + "VE2004.INI <<<\r\n").toLatin1()));
  EXPECT_TRUE(report.contains("\r\n05/03/2006 08:09" + QByteArray(27, ' ') + "Scheme601.TXT - 1234\r\n"));
  EXPECT_TRUE(report.contains("CurrencyString    = \xA3\r\n"));  // Windows-1252
  EXPECT_FALSE(report.contains("Plain"));
  EXPECT_TRUE(report.contains(".cache - 0\r\n"));

  // The program folder's path differs between runs, so it is replaced by {B} before the
  // comparison. This has to come after the checks above, which look for the real path.
  report.replace(b.toLatin1(), "{B}");
  const QString golden = QStringLiteral(ORLENDA_TEST_DATA_DIR "/diagnose.txt");
  // With the variable set the expected file is overwritten by this very report, so the comparison
  // below then passes whatever the report says.
  if (qEnvironmentVariableIsSet("ORLENDA_WRITE_GOLDEN")) WriteFile(golden, report);
  // Latin-1 gives each byte a character of its own, so the comparison misses no differing byte,
  // even though the report is written in Windows-1252.
  EXPECT_EQ(QString::fromLatin1(report), QString::fromLatin1(ReadFile(golden)))
      << "make it again with ORLENDA_WRITE_GOLDEN=1 and look at the difference";
}

TEST_F(ScreenTools, ReportGoesToTheRegisteredFolderOrWithShiftToTheProgramsOwn) {
  // The registered folder: its report folder is made, the report offered and opened.
  ASSERT_EQ(fakes.registry.WriteString(core::RegistryRoot::LocalMachine, QStringLiteral("Software\\Orlenda\\"),
                                       QStringLiteral("Path"), ProgramFolder() + QStringLiteral("orlenda")),
            core::kRegDone);
  QTemporaryDir own;
  // A folder other than the registered one, so that the place where a report turns up shows which
  // of the two was used.
  form->ProgramFile = own.path() + QStringLiteral("/orlenda");
  fakes.dialogs.QueueAnswer(platform::mrOk);
  form->Button45Click();
  const QString report = InProgramFolder(QStringLiteral("DIAGNOSTICS/DIAGNOSE.TXT"));
  const QByteArray text = ReadFile(report);
  EXPECT_TRUE(text.contains((ProgramFolder() + QStringLiteral("orlenda\r\n")).toLatin1()));
  EXPECT_TRUE(text.contains(">>> LX600.INI MISSING <<<"));
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_EQ(fakes.dialogs.Messages()[0].text,
            QStringLiteral("Orlenda diagnostics successfully saved!\r\rData file DIAGNOSE.TXT can be found in the "
                           "following location: \r") +
                ProgramFolder() + QStringLiteral("DIAGNOSTICS\r\rClick the OK button below to view the diagnostics file."));
  EXPECT_EQ(fakes.launcher.files, QStringList{report});

  // Shift: the running program's own folder.
  fakes.system.shift = true;
  form->Button45Click();
  EXPECT_TRUE(QFileInfo::exists(own.path() + QStringLiteral("/DIAGNOSTICS/DIAGNOSE.TXT")));
  EXPECT_EQ(fakes.launcher.files.size(), 1);  // Cancel

  // RegRead3: a per-user integer as text; a missing value leaves the text alone.
  ASSERT_EQ(fakes.registry.WriteInteger(core::RegistryRoot::CurrentUser, QStringLiteral("Software\\Orlenda\\"),
                                        QStringLiteral("Count"), 42),
            core::kRegDone);
  QString value = QStringLiteral("old");
  // A start value that is neither of the statuses expected below, so the first check proves that
  // the call sets it.
  int status = -1;
  form->RegRead3(QStringLiteral("Software\\Orlenda\\"), QStringLiteral("Missing"), value, status);
  EXPECT_EQ(value, QStringLiteral("old"));
  EXPECT_EQ(status, core::kRegValueMissing);
  // Uses the same variables again: the earlier failure must not linger in the status, and the old
  // text is now replaced.
  form->RegRead3(QStringLiteral("Software\\Orlenda\\"), QStringLiteral("Count"), value, status);
  EXPECT_EQ(value, QStringLiteral("42"));
  EXPECT_EQ(status, core::kRegDone);
}

// Tries a report and a snapshot while neither can be written. Each failure must give one error
// message, leave what was there before, open nothing and not end the program.
TEST_F(ScreenTools, AReadOnlyFolderIsToldAndKeepsTheOldReport) {
  ASSERT_EQ(fakes.registry.WriteString(core::RegistryRoot::LocalMachine, QStringLiteral("Software\\Orlenda\\"),
                                       QStringLiteral("Path"), ProgramFolder() + QStringLiteral("orlenda")),
            core::kRegDone);
  const QString report = InProgramFolder(QStringLiteral("DIAGNOSTICS/DIAGNOSE.TXT"));
  WriteFile(report, "the old report\r\n");
  // A readable screen keeps the notice about Orlenda's own window away, so that exactly two
  // messages are expected.
  fakes.system.screen = QImage(800, 600, QImage::Format_RGB32);
  {
    testsupport::ScopedReadOnlyFolder folder(ProgramFolder());
    // Needs a guard of its own: write protection on a folder covers its direct entries only, so
    // the report inside DIAGNOSTICS could otherwise still be replaced.
    testsupport::ScopedReadOnlyFolder diagnostics(InProgramFolder(QStringLiteral("DIAGNOSTICS")));
    form->Button45Click();
    form->FormKeyDown(Qt::Key_F1, true);
  }
  ASSERT_EQ(fakes.dialogs.Messages().size(), 2u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.startsWith(QStringLiteral("Orlenda could not save the diagnostics report.")));
  EXPECT_EQ(fakes.dialogs.Messages()[0].type, platform::MsgType::Error);
  EXPECT_TRUE(fakes.dialogs.Messages()[1].text.startsWith(QStringLiteral("Orlenda could not save the snapshot.")));
  EXPECT_EQ(ReadFile(report), QByteArray("the old report\r\n"));
  // The Snapshots folder would have to be made inside the protected program folder, so not even an
  // empty one may be left.
  EXPECT_FALSE(QFileInfo::exists(InProgramFolder(QStringLiteral("Snapshots"))));
  EXPECT_TRUE(fakes.launcher.files.isEmpty());
  EXPECT_FALSE(fakes.exit.Called());
}

}  // namespace
