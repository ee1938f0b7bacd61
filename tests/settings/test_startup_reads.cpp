// Start-up's reads of hand-made settings files: overrides, forced values, number forms,
// key spellings and damaged files.
#include <gtest/gtest.h>

#include "core/DateTimeBase.h"
#include "core/ProfileFile.h"
#include "settings/SettingsStore.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"

using namespace settings;

namespace {

// Writes small settings files by hand, runs the start-up read on them and checks which values are
// taken and which stay as they were. Write puts a whole file into the temporary program folder,
// and ReadAll reads the folder into a new TSettings, so a later read in the same test starts from
// default values again. Tests that need values set beforehand call ReadAllStartupSettings on their
// own object. Some tests go on to ApplySettings to see what is written back; the last test runs
// once for each damaged LX600.INI in its table.
class StartupReads : public testsupport::ProgramFolderTest {
 protected:
  void Write(const QString& name, const QByteArray& text) { WriteFile(InProgramFolder(name), text); }
  TSettings ReadAll(ReadProblems* problems = nullptr) {
    TSettings s;
    ReadAllStartupSettings(ProgramFolder(), s, problems);
    return s;
  }
  testsupport::FakeDialogs dialogs;
};

// Each number differs from the one the test later puts under the same key in SCHEMES.INI, so every
// check shows which file its value came from.
const QByteArray kLx600Location =
    "[Settings]\r\nLocation Code: =5\r\nContinent: =3\r\nMem Location: =4\r\nMem Continent: =3\r\n"
    "Scheme Count: =4\r\nScheme Chosen: =2\r\n";

TEST_F(StartupReads, SchemesFileOverridesTheLocationAndSchemeKeysOnlyWhenItHasThem) {
  Write("LX600.INI", kLx600Location);
  // Has no [Location] section, so the six values of LX600.INI stand. The name is still taken, as
  // LX600.INI has none for scheme 1.
  Write("Data/SCHEMES.INI", "[Events]\r\nScheme Name: 1=Home\r\n");
  TSettings s = ReadAll();
  EXPECT_EQ(s.Lx600.LocationCode, 5);
  EXPECT_EQ(s.Lx600.ContinentIndex, 3);
  EXPECT_EQ(s.Lx600.MemLocation, 4);
  EXPECT_EQ(s.Lx600.MemContinent, 3);
  EXPECT_EQ(s.Lx600.SchemeCount, 4);
  EXPECT_EQ(s.Lx600.SchemeChosen, 2);
  EXPECT_EQ(s.Lx600.SchemeNames[1], "Home");

  Write("Data/SCHEMES.INI",
        "[Location]\r\nLocation Code: =1\r\nContinent: =10\r\nMem Location: =2\r\nMem Continent: =10\r\n"
        "Scheme Count: =3\r\nScheme Chosen: =3\r\n");
  s = ReadAll();
  EXPECT_EQ(s.Lx600.LocationCode, 1);
  EXPECT_EQ(s.Lx600.ContinentIndex, 10);
  EXPECT_EQ(s.Lx600.MemLocation, 2);
  EXPECT_EQ(s.Lx600.MemContinent, 10);
  EXPECT_EQ(s.Lx600.SchemeCount, 3);
  EXPECT_EQ(s.Lx600.SchemeChosen, 3);
}

// Names are settled slot by slot up to the scheme count, here 3. Slots 1 and 2 stand in both files
// and LX600.INI wins, slot 3 stands in SCHEMES.INI alone, and slot 4 lies past the count and stays
// empty.
TEST_F(StartupReads, SchemeNamesOfLx600WinButAMissingOneKeepsTheSchemesFileName) {
  Write("LX600.INI",
        "[Settings]\r\nScheme Count: =3\r\n[Events]\r\nScheme Name: 1=Mine\r\nScheme Name: 2=Ours\r\n"
        "Scheme Name: 4=Beyond the count\r\n");
  Write("Data/SCHEMES.INI",
        "[Events]\r\nScheme Name: 1=Great Britain\r\nScheme Name: 2=U.S.A.\r\nScheme Name: 3=Australasia\r\n");
  const TSettings s = ReadAll();
  EXPECT_EQ(s.Lx600.SchemeNames[1], "Mine");
  EXPECT_EQ(s.Lx600.SchemeNames[2], "Ours");
  EXPECT_EQ(s.Lx600.SchemeNames[3], "Australasia");
  EXPECT_EQ(s.Lx600.SchemeNames[4], "");
}

// Certain stored values are replaced on reading: daylight type 1 and page 9 become 0, and news
// detection is switched on even where the file says 0. The next Apply then writes the replaced
// values to disk.
TEST_F(StartupReads, ForcedValuesAreUsedAndWrittenBackByApply) {
  Write("LX600.INI", "[Settings]\r\nDaylight Type: =1\r\nPage Index: =9\r\n");
  Write("LX2003.INI", "[Prefs 2003]\r\nAuto-Detect News: =0\r\n");
  QDir().mkpath(InProgramFolder("Data"));
  TSettings s = ReadAll();
  EXPECT_EQ(s.Lx600.DaylightType, 0);
  EXPECT_EQ(s.Lx600.StartPageIndex, 0);
  EXPECT_TRUE(s.Lx2003.AutoDetectNews);

  ASSERT_TRUE(ApplySettings(ProgramFolder(), s, false, "/opt/Orlenda/orlenda", dialogs));
  const core::ProfileFile lx600(InProgramFolder("LX600.INI"));
  // The fallback "?" tells a key that was written as 0 from one that is missing.
  EXPECT_EQ(lx600.ReadString(u"Settings", u"Daylight Type: ", "?"), "0");
  EXPECT_EQ(lx600.ReadString(u"Settings", u"Page Index: ", "?"), "0");
  EXPECT_EQ(core::ProfileFile(InProgramFolder("LX2003.INI")).ReadString(u"Prefs 2003", u"Auto-Detect News: ", "?"),
            "1");

  // Other daylight types and pages are kept as they are.
  Write("LX600.INI", "[Settings]\r\nDaylight Type: =2\r\nPage Index: =14\r\n");
  s = ReadAll();
  EXPECT_EQ(s.Lx600.DaylightType, 2);
  EXPECT_EQ(s.Lx600.StartPageIndex, 14);
}

TEST_F(StartupReads, IntegersReadAsDecimalOrHexAndAnythingElseKeepsThePresentValue) {
  Write("LX600.INI",
        "[Settings]\r\nTimes LX Used: =0x1F\r\nSystem Clock: = -12 \r\nDistance Type: =abc\r\n"
        "Twilight Type: =0X2\r\nAuto Centre: =0x\r\n"
        "[Statistics]\r\nCurrent Date =7\r\nChosen Date =31/12/2010\r\n");
  // Filled in beforehand with values other than zero and false, so that a kept value can be told
  // from one reset by the read. ReadAll would start from defaults and could not show this.
  TSettings s;
  s.Lx600.DistanceUnit = 3;
  s.Lx600.AutoCentre = true;
  ReadAllStartupSettings(ProgramFolder(), s);
  // Hexadecimal 1F is 1 * 16 + 15 = 31. The prefix may be 0x or 0X, and blanks around a number, as
  // in " -12 ", do not matter.
  EXPECT_EQ(s.Lx600.StartCounter, 31);
  EXPECT_EQ(s.Lx600.SystemClockSetting, -12);
  EXPECT_EQ(s.Lx600.DistanceUnit, 3);
  EXPECT_EQ(s.Lx600.TwilightType, 2);
  EXPECT_TRUE(s.Lx600.AutoCentre);  // "0x" alone is not a number
  EXPECT_TRUE(s.Lx600.StatisticsUseToday);
  EXPECT_EQ(s.Lx600.StatisticsDate, core::EncodeDate(2010, 12, 31));

  // A date written month first is not a date and leaves the present one.
  Write("LX600.INI", "[Statistics]\r\nChosen Date =12/31/2010\r\n");
  ReadAllStartupSettings(ProgramFolder(), s);
  EXPECT_EQ(s.Lx600.StatisticsDate, core::EncodeDate(2010, 12, 31));
}

TEST_F(StartupReads, KeysMatchWithoutRegardToCaseAndTheirEndBlanks) {
  // Other writers spell the scheme keys without the trailing blank, and the rates download
  // writes "USD:=1.41".
  Write("LX600.INI", "[settings]\r\nScheme Count:=6\r\nscheme chosen:=2\r\n");
  // The array order is USD, GBP, JPY whatever the order in the file. "abc" is no number, so the
  // third rate keeps the 160.0 it had before the call.
  Write("EURORATE.INI", "[EURORATES]\r\nUSD:=1.41\r\nJPY:=abc\r\nGBP:=0.68\r\n");
  TSettings s = ReadAll();
  EXPECT_EQ(s.Lx600.SchemeCount, 6);
  EXPECT_EQ(s.Lx600.SchemeChosen, 2);
  std::array<double, 3> perEuro{1.0, 1.0, 160.0};
  ReadEuroRatesFile(ProgramFolder(), perEuro);
  EXPECT_DOUBLE_EQ(perEuro[0], 1.41);
  EXPECT_DOUBLE_EQ(perEuro[1], 0.68);
  EXPECT_DOUBLE_EQ(perEuro[2], 160.0);

  // Apply updates the entries as they are spelt instead of adding a second pair.
  QDir().mkpath(InProgramFolder("Data"));
  // A changed value makes Apply rewrite the file; with equal values its handling of the spelling
  // would not be put to the test.
  s.Lx600.SchemeCount = 7;
  ASSERT_TRUE(ApplySettings(ProgramFolder(), s, false, "/opt/Orlenda/orlenda", dialogs));
  const QByteArray text = ReadFile(InProgramFolder("LX600.INI"));
  EXPECT_TRUE(text.startsWith("[settings]\r\nScheme Count:=7\r\nscheme chosen:=2\r\n")) << text.constData();
  // Leaves out the first letter, so that a second entry spelt "scheme Count:" would be counted
  // too.
  EXPECT_EQ(text.count("cheme Count:"), 1);
}

// No file at all differs from a first run: here the scheme count is 0 and the start-up window is
// off, while the first-run files give 1 and on. News detection is on in both.
TEST_F(StartupReads, AFreshFolderKeepsEveryStartValue) {
  const TSettings s = ReadAll();
  const TSettings fresh;
  EXPECT_EQ(s.Ve2004.SundialBrightness, 128);
  EXPECT_EQ(s.Lx600.StartCounter, 0);
  EXPECT_EQ(s.Lx600.SchemeCount, 0);
  EXPECT_FALSE(s.Lx600.ShowAtStartup);
  EXPECT_EQ(s.Appearance.AppearancePosition, 1);
  EXPECT_EQ(s.News.CurrencyRates, fresh.News.CurrencyRates);
  EXPECT_TRUE(s.Lx2003.AutoDetectNews);
}

// Hand-damaged LX600.INI files: whatever is bad keeps its start value, whatever is good is read.
struct DamagedCase {
  // Becomes part of the test's name, so it has to be unique and may hold only letters, digits and
  // underscores.
  const char* name;
  QByteArray lx600;
  int wantSchemeCount;
  int wantSchemeChosen;
  int wantStartCounter;
  int wantAppearancePosition;
  bool wantAlwaysOnTop;
  QStringList wantUnusable;  // LX600.INI's keys whose text is no value of their kind
};

class DamagedLx600 : public StartupReads, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedLx600, StartsWithDefaultsWhereTheValuesAreBad) {
  const DamagedCase& c = GetParam();
  Write("LX600.INI", c.lx600);
  // Offers two scheme names. With a bad count in LX600.INI the count stays 0 and neither may
  // appear, which the loop over the remaining slots checks.
  Write("Data/SCHEMES.INI", "[Events]\r\nScheme Name: 1=Great Britain\r\nScheme Name: 2=U.S.A.\r\n");
  ReadProblems problems;
  TSettings s = ReadAll(&problems);
  EXPECT_EQ(s.Lx600.SchemeCount, c.wantSchemeCount);
  EXPECT_EQ(s.Lx600.SchemeChosen, c.wantSchemeChosen);
  EXPECT_EQ(s.Lx600.StartCounter, c.wantStartCounter);
  EXPECT_EQ(s.Appearance.AppearancePosition, c.wantAppearancePosition);
  EXPECT_EQ(s.Lx600.AlwaysOnTop, c.wantAlwaysOnTop);
  // These three stay 0 in each case: the files either lack the key or give a number out of range,
  // such as 9 or -3 for the distance type.
  EXPECT_EQ(s.Lx600.DistanceUnit, 0);
  EXPECT_EQ(s.Lx600.WallpaperTheme, 0);
  EXPECT_EQ(s.Lx600.MemLocation, 0);
  for (int n = c.wantSchemeCount + 1; n <= kSchemeSlots; ++n) EXPECT_EQ(s.Lx600.SchemeNames[n], "") << n;
  // Every bad value is reported as unusable, and the file as one with problems.
  QStringList unusable;
  for (const QString& key : c.wantUnusable) unusable << QStringLiteral("LX600.INI ") + key;
  // The order counts as well: problems come in the order start-up reads the keys, so [Fonts]
  // stands before [Settings] although the damaged file has it last. Missing keys are not part of
  // this list.
  EXPECT_EQ(problems.unusable, unusable);
  // Holds for the case without unusable values too: its LX600.INI lacks the expected keys, and
  // that alone makes it a file with problems.
  EXPECT_TRUE(problems.files.contains("LX600.INI"));
}

// In the first case "Always On Top: =1" stands before any section and is not read. In the second,
// 2147483647 fits an int but is no possible scheme count, and 99999999999 does not fit 32 bits;
// the valid "Always On Top: =1" between them is still taken. In the third, font size 10 for entry
// 12 moves AppearancePosition from 1 to 10.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedLx600,
    ::testing::Values(
        DamagedCase{"NoSettingsSection",
                    "garbage without a section\r\n=no key\r\n\x01\x02\xff\r\nAlways On Top: =1\r\n[Events]\r\n"
                    "Scheme Name: 1=Mine\r\n",
                    0, 0, 0, 1, false, {}},
        DamagedCase{"HugeCounts",
                    "[Settings]\r\nScheme Count: =2147483647\r\n### not an entry\r\nScheme Chosen: =11\r\n"
                    "Times LX Used: =99999999999\r\nAlways On Top: =1\r\nDistance Type: =9\r\n"
                    "Wallpapers By: =-1\r\nMem Location: =9\r\n[Fonts]\r\nFont Size: 12=1000000\r\n",
                    0, 0, 0, 1, true,
                    {"[Fonts] Font Size: 12", "[Settings] Distance Type: ", "[Settings] Wallpapers By: ",
                     "[Settings] Mem Location: ", "[Settings] Scheme Count: ", "[Settings] Scheme Chosen: ",
                     "[Settings] Times LX Used: "}},
        DamagedCase{"GoodValuesAmongGarbage",
                    "[Settings]\r\nScheme Count: =2\r\n}}}} garbage\r\nScheme Chosen: =2\r\nTimes LX Used: =41\r\n"
                    "Distance Type: =-3\r\n[Fonts]\r\nFont Size: 12=10\r\n",
                    2, 2, 41, 10, false, {"[Settings] Distance Type: "}}),
    [](const ::testing::TestParamInfo<DamagedCase>& test) { return std::string(test.param.name); });

}  // namespace
