// The first-run files, start-up's reads of them and Apply's write-back, end to end.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>

#include "core/DateTimeBase.h"
#include "core/ProfileFile.h"
#include "platform/Autostart.h"
#include "settings/FirstRunSettings.h"
#include "settings/SettingsStore.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"
#include "support/ReadOnlyFolder.h"

using namespace settings;

namespace {

// Runs the first-run writer, the start-up read and Apply on a temporary program folder and checks
// the bytes that end up on disk. Apart from the key-order test, each test calls WriteFirstRun,
// fills a TSettings through ReadAllStartupSettings, changes what it needs and hands the result to
// ApplySettings or WriteStartCounter. Failures come back as a false result, with Apply's text
// caught by the fake dialogs. The key-order test leaves out the first-run files, so what it finds
// on disk is Apply's own output.
const QStringList kFirstRunFiles = {
    "LX600.INI",   "LX2002.INI",   "LX2003.INI",   "LX2003UP.INI", "VE2004.INI",   "LX2005.INI",
    "LX2006.INI",  "Data/SCHEMES.INI", "CONTRAST.INI", "LXCLOCK.INI", "ruve2007.ini", "OLDNEWS7.INI",
    "TIMEMEMO.INI", "EURORATE.INI"};

// Every entry of a profile file as "[Section] key", in file order.
QStringList EntriesOf(const QString& path) {
  const core::ProfileFile file(path);
  QStringList out;
  for (const QString& section : file.ReadSections())
    for (const QString& key : file.ReadSection(section)) out.append(QStringLiteral("[%1] %2").arg(section, key));
  return out;
}

// Builds the expected side for a comparison with EntriesOf. The keys are passed as the program
// spells them, many with a trailing blank, and trimmed here because the entries are compared
// without it: "Day: " in section "Alarm Clock" becomes "[Alarm Clock] Day:".
QStringList Entries(const QString& section, const QStringList& keys) {
  QStringList out;
  for (const QString& k : keys) out.append(QStringLiteral("[%1] %2").arg(section, k.trimmed()));
  return out;
}

QStringList AlarmKeys() {
  return {"Day: ", "Month: ", "Year: ", "Hours: ", "Minutes: ", "Seconds: ",
          "Sound: ", "Path: ", "Note: ", "Alarm On: ", "Alarm Date: ", "Alarm Time: "};
}

class FirstRunAndApply : public testsupport::ProgramFolderTest {
 protected:
  // Returns void because ASSERT_TRUE leaves the function with a plain return. A failure marks the
  // test as failed but ends this helper only, not the test body that called it.
  void WriteFirstRun() {
    QString error;
    ASSERT_TRUE(WriteFirstRunSettingsFiles(ProgramFolder(), &error)) << error.toStdString();
  }
  // Takes the raw bytes rather than parsed values, so a comparison also notices changed line ends,
  // reordered keys and lost sections that Apply does not write itself.
  std::map<QString, QByteArray> Snapshot() const {
    std::map<QString, QByteArray> bytes;
    for (const QString& f : kFirstRunFiles) bytes[f] = ReadFile(InProgramFolder(f));
    return bytes;
  }
  testsupport::FakeDialogs dialogs;
  const QString programFile = QStringLiteral("/opt/Orlenda/orlenda");
};

TEST_F(FirstRunAndApply, StartUpFindsEveryKeyAndApplyWritesTheFilesBackByteForByte) {
  WriteFirstRun();
  const auto before = Snapshot();
  // Two empty files would compare equal later on, so the byte-for-byte checks mean something only
  // once each file is known to have content.
  for (const auto& [name, bytes] : before) EXPECT_FALSE(bytes.isEmpty()) << name.toStdString();

  TSettings s;
  ReadProblems problems;
  ReadAllStartupSettings(ProgramFolder(), s, &problems);
  EXPECT_TRUE(problems.Empty()) << (problems.missing + problems.unusable).join(u'\n').toStdString();

  // A new user's program: London from the favourites, Great Britain's scheme, a first run.
  EXPECT_EQ(s.Lx600.StartCounter, 0);
  EXPECT_EQ(s.Lx600.MemLocation, kFirstRunHomeSlot);
  EXPECT_EQ(s.Lx600.ContinentIndex, kFirstRunHomeRegion);
  // The same place is held in two ways: MemLocation is the slot number and LocationCode is one
  // lower.
  EXPECT_EQ(s.Lx600.LocationCode, kFirstRunHomeSlot - 1);
  EXPECT_EQ(s.Lx600.SchemeCount, 1);  // the one scheme the program folder ships
  EXPECT_EQ(s.Lx600.SchemeChosen, 1);
  EXPECT_EQ(s.Lx600.SchemeNames[1], "Great Britain");
  EXPECT_TRUE(s.Lx600.ShowAtStartup);
  EXPECT_EQ(s.Lx600.WallpaperTheme, 1);
  EXPECT_TRUE(s.Lx600.EventsPicturePath.isEmpty());  // start-up shows the folder's own
  EXPECT_EQ(s.Lx600.StatisticsDate, core::EncodeDate(2000, 1, 1));
  EXPECT_EQ(s.Appearance.AppearancePosition, 1);
  EXPECT_EQ(s.Appearance.AppearanceSlots[11].FontSize, 10);
  EXPECT_EQ(s.Ve2004.SundialBrightness, 128);
  EXPECT_TRUE(s.Ve2004.Reform1752);
  EXPECT_EQ(s.Ve2004.AlarmTimes[4].Year, 2000);
  EXPECT_TRUE(s.Lx2003.AutoDetectNews);
  EXPECT_EQ(s.Lx2003.CatalogTypeSettings[23].XOffset, "0.75");
  // The printed pages are laid out for Arial, in every slot of the catalog.
  for (int n = 1; n <= settings::kCatalogTypeCount; ++n)
    EXPECT_EQ(s.Lx2003.CatalogTypeSettings[static_cast<size_t>(n)].FontName, "Arial") << n;
  EXPECT_TRUE(s.Lx2006.CatalogCentre[23]);
  EXPECT_TRUE(s.Lx2006.NewsServer.startsWith("https://"));
  EXPECT_TRUE(s.News.WebLinks.value("CIA").startsWith("https://"));
  EXPECT_EQ(s.News.LatestVersion, "1.03");
  // The two reads hold opposite views of a rate. EURORATE.INI gives 1.0850 units for one euro,
  // which ReadEuroRatesFile returns as it stands, while CurrencyRates keeps the reciprocal, about
  // 0.9217.
  EXPECT_DOUBLE_EQ(s.News.CurrencyRates[0], 1 / 1.0850);
  // Zeros cannot pass for rates: if the file were not read, the first comparison would see 0
  // instead of 1.0850 and the second would divide by zero and get infinity.
  std::array<double, 3> perEuro{0, 0, 0};
  ReadEuroRatesFile(ProgramFolder(), perEuro);
  EXPECT_DOUBLE_EQ(perEuro[0], 1.0850);
  // Compared with a tolerance, since a reciprocal computed in floating point need not match to the
  // last bit.
  EXPECT_NEAR(1 / perEuro[1], s.News.CurrencyRates[1], 1e-14);

  ASSERT_TRUE(ApplySettings(ProgramFolder(), s, s.Lx600.RunAtStartup, programFile, dialogs));
  EXPECT_TRUE(dialogs.Messages().empty());
  // Values equal to those in the files must leave the bytes alone, including the six files that
  // are not among Apply's eight.
  EXPECT_TRUE(Snapshot() == before);
  EXPECT_FALSE(platform::AutostartEntryExists());

  // Another Apply with a value changed in every file it writes, then one with the values read:
  // the rewritten files come back byte for byte.
  TSettings changed = s;
  changed.Lx600.StatisticsDate += 400;
  changed.Lx2002.ShowSaints = true;
  changed.Lx2003.SingleAlarmNote = "Wake up";
  // The one change here that reaches Data/SCHEMES.INI. The chosen scheme is stored there and in
  // LX600.INI, so both files must differ afterwards.
  changed.Lx600.SchemeChosen = 3;
  changed.Ve2004.AlarmTimes[4].Minutes = 45;
  changed.Lx2005.UserMonthPicturePath = "/home/me/Pictures/x.jpg";
  changed.Contrast.AstronomyContrast = 12;
  changed.Lx2006.AutoBackups = false;
  ASSERT_TRUE(ApplySettings(ProgramFolder(), changed, false, programFile, dialogs));
  const auto between = Snapshot();
  // Proves that the second Apply really wrote. Without this check, an Apply that did nothing would
  // also satisfy the comparison of the first and last snapshots.
  for (const char* f : {"LX600.INI", "LX2002.INI", "LX2003.INI", "Data/SCHEMES.INI", "VE2004.INI", "LX2005.INI",
                        "CONTRAST.INI", "LX2006.INI"})
    EXPECT_NE(between.at(QString::fromLatin1(f)), before.at(QString::fromLatin1(f))) << f;
  ASSERT_TRUE(ApplySettings(ProgramFolder(), s, false, programFile, dialogs));
  const auto after = Snapshot();
  // Goes file by file so that a failure names the file that did not come back.
  for (const QString& f : kFirstRunFiles) EXPECT_EQ(after.at(f), before.at(f)) << f.toStdString();
}

// Starts from a folder without settings files, so the order of the entries found is the order in
// which Apply adds them. Values play no part, as EntriesOf lists sections and keys alone; a
// default TSettings is enough.
TEST_F(FirstRunAndApply, ApplyWritesEachFileInItsFixedKeyOrder) {
  // Data/SCHEMES.INI lies in a subfolder, which has to be made here because this test does not run
  // WriteFirstRun.
  QDir().mkpath(InProgramFolder("Data"));
  TSettings s;
  ASSERT_TRUE(ApplySettings(ProgramFolder(), s, false, programFile, dialogs));

  QStringList lx600 = Entries("Settings", {"Distance Type: ", "Twilight Type: ", "24 Hour Clock: ", "Wallpapers By: ",
                                           "Location Code: ", "Continent: ", "Daylight Type: ", "Mem Location: ",
                                           "Mem Continent: ", "Sunday Monday: ", "Page Index: ", "Scheme Count: ",
                                           "Scheme Chosen: ", "System Clock: ", "Always On Top: ", "Hide Icons: ",
                                           "Hide Title Bar: ", "Run At Startup: ", "Times LX Used: ",
                                           "Show At Startup: ", "Disable Sundial: ", "One Click: ", "Auto Centre: "});
  // "Wallpapers By: " once more, as the text of [Pictures]: a separate entry.
  lx600 += Entries("Pictures", {"Wallpapers By: ", "Events Image ", "Astronomy Image ", "Moon Phase Image "});
  lx600 += Entries("Statistics", {"Current Date ", "Chosen Date "});
  lx600 += Entries("Chimes", {"Chime ", "Chime Path "});
  EXPECT_EQ(EntriesOf(InProgramFolder("LX600.INI")), lx600);

  EXPECT_EQ(EntriesOf(InProgramFolder("LX2002.INI")),
            Entries("Horoscope", {"Starsign: "}) + Entries("Saints", {"Show Saints: "}));

  EXPECT_EQ(EntriesOf(InProgramFolder("LX2003.INI")),
            Entries("Prefs 2003", {"Big Sundial: ", "Solar Event: ", "Win 95 Compatibility: ", "Auto-Detect News: ",
                                   "Night-Day Icon: ", "Mini Calendar: ", "Clock Face: ", "Clock Hands: ",
                                   "Clock Digits: ", "Clock Text: ", "Restart Prompt: ", "Show Quotes: ",
                                   "Hide Quote Editor: ", "Real Time Astronomy: ", "Favourite Contact: ",
                                   "Favourite Report: "}) +
                Entries("Alarm Clock", AlarmKeys()));

  // These six keys also stand in [Settings] of LX600.INI. At start-up the copies in this file win,
  // so Apply has to keep both files in step.
  EXPECT_EQ(EntriesOf(InProgramFolder("Data/SCHEMES.INI")),
            Entries("Location", {"Location Code: ", "Continent: ", "Mem Location: ", "Mem Continent: ",
                                 "Scheme Count: ", "Scheme Chosen: "}));

  // Six sections of one key each, then four alarm sections of twelve keys: 54 entries in all. The
  // alarms are numbered from 1, as in AlarmTimes.
  QStringList ve2004 = Entries("Zone", {"Zone Map: "}) + Entries("Cursor", {"Cursor Position: "}) +
                       Entries("Labels", {"City Labels: "}) + Entries("Contrast", {"Sundial Brightness: "}) +
                       Entries("Location", {"Holiday: "}) + Entries("Julian Calendar", {"AD1752: "});
  for (int k = 1; k <= 4; ++k) ve2004 += Entries(QStringLiteral("Alarm Clock %1").arg(k), AlarmKeys());
  EXPECT_EQ(EntriesOf(InProgramFolder("VE2004.INI")), ve2004);

  // "3D:" occurs in two sections of this file. The section name in front of each entry keeps the
  // two apart in the comparison.
  EXPECT_EQ(EntriesOf(InProgramFolder("LX2005.INI")),
            Entries("Location", {"3D:", "Locked Zoom:", "Show Time Zone Map:", "X:", "Y:", "DMS:", "Outlook:"}) +
                Entries("Sundial", {"3D:", "Chosen Map:"}) + Entries("Image", {"User:", "Report Path:"}));
  EXPECT_EQ(EntriesOf(InProgramFolder("CONTRAST.INI")),
            Entries("Contrast", {"AutoBrightness: ", "Moon Contrast: ", "Events Contrast: ", "Astronomy Contrast: "}));
  EXPECT_EQ(EntriesOf(InProgramFolder("LX2006.INI")),
            Entries("Atomic Clock", {"Synchro:"}) + Entries("Auto Backups", {"Automatic:"}));

  // Nothing else: the catalog settings, the ring, the scheme names and the news files have
  // their own writers.
  QStringList written = QDir(ProgramFolder()).entryList(QDir::Files);
  written.sort();
  // Plain character order, in which "LX2006.INI" comes before "LX600.INI" because '2' sorts before
  // '6'.
  EXPECT_EQ(written, QStringList({"CONTRAST.INI", "LX2002.INI", "LX2003.INI", "LX2005.INI", "LX2006.INI",
                                  "LX600.INI", "VE2004.INI"}));
}

TEST_F(FirstRunAndApply, ApplyIntoAReadOnlyFolderReportsTheFailureAndKeepsTheOldFiles) {
  WriteFirstRun();
  const auto before = Snapshot();
  TSettings s;
  ReadAllStartupSettings(ProgramFolder(), s);
  s.Lx600.AlwaysOnTop = true;
  // Stored in LX600.INI, which cannot be written below, and in Data/SCHEMES.INI, which can. One
  // changed value thus shows both outcomes within a single Apply.
  s.Lx600.LocationCode = 4;
  s.Lx2003.ShowQuotes = false;
  s.Contrast.MoonContrast = -20;
  s.Lx2005.ZoneMapX = -150;
  {
    // The block limits the read-only state to the Apply call. It covers the program folder itself,
    // not the Data folder inside it.
    testsupport::ScopedReadOnlyFolder readOnly(ProgramFolder());
    EXPECT_FALSE(ApplySettings(ProgramFolder(), s, false, programFile, dialogs));
  }
  // Four files fail but one message appears: Apply gathers the failures of a batch and shows them
  // together.
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  const testsupport::ShownMessage& shown = dialogs.Messages()[0];
  EXPECT_EQ(shown.type, platform::MsgType::Error);
  // The files with changed values; unchanged files are not rewritten at all.
  for (const char* name : {"LX600.INI", "LX2003.INI", "LX2005.INI", "CONTRAST.INI"})
    EXPECT_TRUE(shown.text.contains(QString::fromLatin1(name))) << name;
  // The first three hold no changed value, so no write of them is tried. SCHEMES.INI did change,
  // but its write succeeded.
  for (const char* name : {"LX2002.INI", "VE2004.INI", "LX2006.INI", "SCHEMES.INI"})
    EXPECT_FALSE(shown.text.contains(QString::fromLatin1(name))) << name;

  const auto after = Snapshot();
  for (const QString& f : kFirstRunFiles) {
    // The one file whose bytes are meant to differ; its new value is checked separately below.
    if (f == "Data/SCHEMES.INI") continue;
    EXPECT_EQ(after.at(f), before.at(f)) << f.toStdString();
  }
  // Data\ could still be written, so the rest of the batch went ahead.
  EXPECT_EQ(core::ProfileFile(InProgramFolder("Data/SCHEMES.INI")).ReadInteger(u"Location", u"Location Code: ", -1), 4);
  // No half-written temporary file was left behind, and the program goes on with its values.
  EXPECT_EQ(QDir(ProgramFolder()).entryList(QDir::Files | QDir::Hidden).size(), kFirstRunFiles.size() - 1);
  // Apply itself sets ZoneMapSavedX in the caller's settings, and does so although the write of
  // LX2005.INI failed. This is why it needs a TSettings it can change.
  EXPECT_EQ(s.Lx2005.ZoneMapSavedX, -150);
}

TEST_F(FirstRunAndApply, AFileThatCannotBeReadIsNotReplacedByApplysKeysAlone) {
  WriteFirstRun();
  TSettings s;
  ReadAllStartupSettings(ProgramFolder(), s);
  const QString lx2002 = InProgramFolder("LX2002.INI");
  const QByteArray before = ReadFile(lx2002);
  // One change goes to the file that will be unreadable and one to a readable file, to show that
  // the first failure does not stop the second write.
  s.Lx2002.ShowSaints = true;
  s.Lx2003.ShowQuotes = false;
  // With no permissions left the old content cannot be loaded, yet the writable folder would still
  // allow the file to be replaced. Apply must refuse, or the entries it does not own would be
  // lost.
  ASSERT_TRUE(QFile::setPermissions(lx2002, QFileDevice::Permissions()));
  {
    // Gives up the right to read any file (also as root); the folder itself stays writable.
    QTemporaryDir elsewhere;
    testsupport::ScopedReadOnlyFolder noOverride(elsewhere.path());
    EXPECT_FALSE(ApplySettings(ProgramFolder(), s, false, programFile, dialogs));
  }
  // Reading has to be allowed again before the test can compare the content.
  QFile::setPermissions(lx2002, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(ReadFile(lx2002), before);  // its [Upgrade] flag is still there
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_TRUE(dialogs.Messages()[0].text.contains("Cannot read " + lx2002));
  // The fallback is true, so the check passes only if a false value was really written to
  // LX2003.INI.
  EXPECT_FALSE(core::ProfileFile(InProgramFolder("LX2003.INI")).ReadBool(u"Prefs 2003", u"Show Quotes: ", true));
}

TEST_F(FirstRunAndApply, StartCounterWriteKeepsTheRestOfTheFileAndReportsAFailure) {
  WriteFirstRun();
  TSettings s;
  ReadAllStartupSettings(ProgramFolder(), s);
  const QByteArray before = ReadFile(InProgramFolder("LX600.INI"));
  s.Lx600.StartCounter = 1;
  QString error;
  ASSERT_TRUE(WriteStartCounter(ProgramFolder(), s, &error));
  // The expected text is the old file with one line exchanged, so a change to any other byte shows
  // up as well. The line ends are part of the pattern and keep "=0" from matching the start of a
  // longer value.
  QByteArray expected = before;
  expected.replace("Times LX Used: =0\r\n", "Times LX Used: =1\r\n");
  EXPECT_EQ(ReadFile(InProgramFolder("LX600.INI")), expected);

  s.Lx600.StartCounter = 2;
  {
    testsupport::ScopedReadOnlyFolder readOnly(ProgramFolder());
    EXPECT_FALSE(WriteStartCounter(ProgramFolder(), s, &error));
  }
  // The failed write of 2 must leave the file at 1, as the successful write before it did.
  EXPECT_EQ(ReadFile(InProgramFolder("LX600.INI")), expected);
  EXPECT_TRUE(error.contains("LX600.INI")) << error.toStdString();
}

TEST_F(FirstRunAndApply, ApplyWritesOrRemovesTheAutostartEntry) {
  WriteFirstRun();
  TSettings s;
  ReadAllStartupSettings(ProgramFolder(), s);
  s.Lx600.RunAtStartup = true;
  ASSERT_TRUE(ApplySettings(ProgramFolder(), s, true, programFile, dialogs));
  ASSERT_TRUE(platform::AutostartEntryExists());
  // The line break in front ties the match to the start of a line, so a key that merely ends in
  // "Exec" does not count. The program path is expected in double quotes.
  EXPECT_TRUE(ReadFile(platform::AutostartEntryPath()).contains("\nExec=\"/opt/Orlenda/orlenda\"\n"));
  EXPECT_TRUE(core::ProfileFile(InProgramFolder("LX600.INI")).ReadBool(u"Settings", u"Run At Startup: ", false));

  // Switched off, the entry goes to the trash, from where the user can take it back.
  const QByteArray entry = ReadFile(platform::AutostartEntryPath());
  s.Lx600.RunAtStartup = false;
  ASSERT_TRUE(ApplySettings(ProgramFolder(), s, false, programFile, dialogs));
  EXPECT_FALSE(platform::AutostartEntryExists());
  EXPECT_TRUE(dialogs.Messages().empty());
  // Follows the XDG trash layout, where a trashed file lies under Trash/files in the user's data
  // folder.
  const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files/orlenda.desktop";
  EXPECT_EQ(ReadFile(trash), entry);
}

// An entry that cannot be taken away is reported with the other failures, never as done.
TEST_F(FirstRunAndApply, ApplyReportsAnAutostartEntryItCannotRemove) {
  WriteFirstRun();
  TSettings s;
  ReadAllStartupSettings(ProgramFolder(), s);
  // Written directly, not through Apply, so that the one Apply below has an entry to remove and
  // nothing else to change.
  ASSERT_TRUE(platform::WriteAutostartEntry(programFile, {}));
  const QString folder = QFileInfo(platform::AutostartEntryPath()).path();
  {
    // Removing a file needs write access to its folder, so it is the autostart folder that is
    // locked. The program folder stays writable, which leaves the entry as the sole cause of the
    // failure.
    testsupport::ScopedReadOnlyFolder readOnly(folder);
    EXPECT_FALSE(ApplySettings(ProgramFolder(), s, false, programFile, dialogs));
  }
  EXPECT_TRUE(platform::AutostartEntryExists());
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_TRUE(dialogs.Messages()[0].text.contains(platform::AutostartEntryPath())) << dialogs.Messages()[0].text.toStdString();
}

// A settings file of the program folder that was linked to another of the user's files is
// not written through: Apply says why and the other file keeps what it holds.
TEST_F(FirstRunAndApply, ApplyNeverWritesThroughALinkOutOfTheProgramFolder) {
  WriteFirstRun();
  // ProgramFolder() has to end in a slash for this path to name a file in the parent folder.
  const QString other = ProgramFolder() + "../my notes.txt";
  WriteFile(other, "[Settings]\r\nmine=1\r\n");
  // QFile::link does not replace an existing file, so the first-run LX600.INI has to go first.
  QFile::remove(InProgramFolder("LX600.INI"));
  ASSERT_TRUE(QFile::link(other, InProgramFolder("LX600.INI")));
  TSettings s;
  // Start-up reads through the link and finds none of its own keys there. Apply therefore has
  // entries to add to LX600.INI and cannot pass it over as unchanged.
  ReadAllStartupSettings(ProgramFolder(), s);
  EXPECT_FALSE(ApplySettings(ProgramFolder(), s, false, programFile, dialogs));
  EXPECT_EQ(ReadFile(other), "[Settings]\r\nmine=1\r\n");
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_TRUE(dialogs.Messages()[0].text.contains("outside the program folder")) << dialogs.Messages()[0].text.toStdString();
  // Apply must not swap the link for a regular file either: the link stays in place.
  EXPECT_TRUE(QFileInfo(InProgramFolder("LX600.INI")).isSymLink());
}

}  // namespace
