// The favourite slots, the home location and its texts, and start-up's reading of them.
#include <QFile>
#include <gtest/gtest.h>

#include "LocationFixtures.h"
#include "core/ProgramPaths.h"
#include "settings/FirstRunSettings.h"
#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"
#include "worldclock/LocationState.h"

using namespace worldclock;
using namespace worldclocktest;
using testsupport::ProcessExitCalled;

namespace {

const QDateTime kJune(QDate(2026, 6, 15), QTime(12, 0));
const QDateTime kJanuary(QDate(2026, 1, 15), QTime(12, 0));

TEST(FavouriteNames, ShortenTheCountryPastNineteenCharacters) {
  struct Case {
    const char* city;
    const char* country;
    const char* name;
  };
  const Case cases[] = {
      {"Paris", "France", "Paris, France"},
      {"Johannesburg", "Kenya", "Johannesburg, Kenya"},  // 19 characters
      {"Johannesburg", "Uganda", "Johannesburg, U"},     // 20
      {"Rio de Janeiro", "Brazil", "Rio de Janeiro, B"},
      {"New York", "United States of America", "New York, USoA"},
      {"London", "United Kingdom", "London, UK"},
      // Only the first 20 characters of the country are looked at.
      {"Ulm", "Abcd Efgh Ijkl Mnop Qrst", "Ulm, AEIM"},
      {"Ulm", "Abcdefghijklmnopqrstuvwxyz", "Ulm, Abc"},
  };
  for (const Case& c : cases) EXPECT_EQ(FavouriteDisplayName(c.city, c.country), c.name);
}

class Favourites : public ::testing::Test {
 protected:
  void SetUp() override {
    state.TimeZones = ZoneLines({"+00.00", "+10.00", "+09.00", "-05.00"});
    favourites = Slots({City("London", "United Kingdom", "51.5074", "N", "0.1278", "W", 1, "Yes 0 6 3 0 6 10", "8"),
                        City("New York", "United States of America", "40.71", "N", "74.01", "W", 4,
                             "Yes 2 6 3 1 6 11", "1"),
                        City("Sydney", "Australia", "33.87", "S", "151.21", "E", 2, "Yes 1 6 10 1 6 4", "5"),
                        City("Tokyo", "Japan", "35.69", "N", "139.69", "E", 3, "No", "2")});
  }

  TLocationState state;
  TSlotFile favourites;
};

TEST_F(Favourites, LoadFillsEverySlotArray) {
  LoadFavourites(state, favourites, 1, 0, kJune);
  EXPECT_EQ(state.FavouriteCount, 4);
  EXPECT_EQ(state.FavouriteNames[1], "London, UK");
  EXPECT_EQ(state.FavouriteNames[2], "New York, USoA");
  EXPECT_EQ(state.FavouriteNames[3], "Sydney, Australia");
  EXPECT_EQ(state.FavouriteCities[2], "New York");
  EXPECT_EQ(state.FavouriteKeys[1], "LondonUnited Kingdom");

  EXPECT_DOUBLE_EQ(state.FavouriteLatitudes[3], -33.87);
  EXPECT_DOUBLE_EQ(state.FavouriteLongitudes[3], -151.21);
  EXPECT_DOUBLE_EQ(state.FavouriteLongitudes[1], 0.1278);
  EXPECT_EQ(state.FavouriteCoordinates[1], "51.51\u00B0 N, 0.13\u00B0 W");
  EXPECT_EQ(state.FavouriteCoordinates[3], "33.87\u00B0 S, 151.21\u00B0 E");
  EXPECT_EQ(state.FavouriteDegMinCoordinates[1], "51\u00B030' N, 0\u00B007' W");
  EXPECT_EQ(state.FavouriteDegMinCoordinates[3], "33\u00B052' S, 151\u00B012' E");

  EXPECT_EQ(state.FavouriteZoneTexts[2], "-05.00");
  EXPECT_DOUBLE_EQ(state.FavouriteZoneOffsets[2], -5);
  EXPECT_DOUBLE_EQ(state.FavouriteZoneOffsets[3], 10);

  // Days of 2026: London 29 March to 25 October, New York 8 March to 1 November, Sydney
  // 4 October to 5 April; Tokyo keeps no daylight saving.
  const std::array<int, 5> starts{0, 88, 67, 277, 0}, ends{0, 298, 305, 95, 0};
  const std::array<bool, 5> active{false, true, true, false, false};
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(state.FavouriteDSTStart[i], starts[i]);
    EXPECT_EQ(state.FavouriteDSTEnd[i], ends[i]);
    EXPECT_EQ(state.FavouriteDSTActive[i], active[i]);
  }

  EXPECT_EQ(state.SelectedClockSlot, 1);
  EXPECT_EQ(state.NewestFavouriteSlot, 1);
  EXPECT_EQ(state.ReplaceSlot, 2);

  // The home is slot MemLocation, its coordinates kept with two decimals.
  EXPECT_EQ(state.HomeLocation.City, "London");
  EXPECT_EQ(state.HomeLocation.Latitude, "51.51");
  EXPECT_EQ(state.HomeLocation.Longitude, "0.13");
  EXPECT_EQ(state.HomeLocation.DSTEndMonth, "10");
  EXPECT_EQ(state.HomeLocation.Age, "8");
  EXPECT_EQ(state.HomeZoneLine, "(+00.00) Zone");
}

TEST_F(Favourites, ASlotIndexKeepsItsValueWhenNoSlotCarriesItsAge) {
  LoadFavourites(state, favourites, 1, 0, kJune);
  favourites.Slots[2].Age = "7";
  favourites.Slots[1].Age = "6";
  favourites.Slots[4].Age = "8";
  LoadFavourites(state, favourites, 1, 0, kJune);
  EXPECT_EQ(state.ReplaceSlot, 2);
  EXPECT_EQ(state.SelectedClockSlot, 4);
  EXPECT_EQ(state.NewestFavouriteSlot, 4);
}

TEST_F(Favourites, TheModeDecidesForEverySlotWithARule) {
  // All year: a rule counts in January too, but a place without a rule never does.
  LoadFavourites(state, favourites, 1, 1, kJanuary);
  EXPECT_TRUE(state.FavouriteDSTActive[1]);
  EXPECT_FALSE(state.FavouriteDSTActive[4]);
  // Never: not even inside the period, whose days are still known.
  LoadFavourites(state, favourites, 1, 2, kJune);
  EXPECT_FALSE(state.FavouriteDSTActive[1]);
  EXPECT_EQ(state.FavouriteDSTStart[1], 88);
  EXPECT_EQ(state.FavouriteDSTEnd[1], 298);
}

TEST_F(Favourites, TheHomeTextsDescribeTheHomeSlot) {
  LoadFavourites(state, favourites, 1, 0, kJune);
  SetHomeFromFavourite(state, 1, 0, false, kJune);
  EXPECT_EQ(state.HomeDescription, "London, UK [51.51\u00B0 N, 0.13\u00B0 W], TZ: +00.00, DST: Active");
  EXPECT_EQ(state.HomeZoneDescription, "London, UK [51.51\u00B0 N, 0.13\u00B0 W], TZ: +00.00");
  EXPECT_EQ(state.HomeCaptionText, "London, United Kingdom");
  EXPECT_EQ(state.HomeCityName, "London");
  EXPECT_DOUBLE_EQ(state.HomeLatitude, 51.51);
  EXPECT_DOUBLE_EQ(state.HomeLongitude, 0.13);
  EXPECT_DOUBLE_EQ(state.GlobeMarkLatitude, 51.51);
  EXPECT_DOUBLE_EQ(state.GlobeMarkLongitude, 0.13);
  EXPECT_DOUBLE_EQ(state.HomeTimeZone, 0);
  EXPECT_EQ(state.HomeDSTRule, (TDSTRule{0, 6, 3, 0, 6, 10}));
  EXPECT_EQ(state.HomeDSTStartDay, 88);
  EXPECT_EQ(state.HomeDSTStartDayNow, 88);
  EXPECT_EQ(state.HomeDSTEndDay, 298);
  EXPECT_EQ(state.HomeDSTEndDayNow, 298);
  EXPECT_TRUE(state.HomeDSTActive);

  SetHomeFromFavourite(state, 1, 0, true, kJune);
  EXPECT_EQ(state.HomeDescription, "London, UK [51\u00B030' N, 0\u00B007' W], TZ: +00.00, DST: Active");

  // A southern home in January: in daylight saving across the turn of the year, and with
  // south and east negative.
  LoadFavourites(state, favourites, 3, 0, kJanuary);
  SetHomeFromFavourite(state, 3, 0, false, kJanuary);
  EXPECT_EQ(state.HomeDescription, "Sydney, Australia [33.87\u00B0 S, 151.21\u00B0 E], TZ: +10.00, DST: Active");
  EXPECT_DOUBLE_EQ(state.HomeLatitude, -33.87);
  EXPECT_DOUBLE_EQ(state.HomeLongitude, -151.21);
  EXPECT_DOUBLE_EQ(state.GlobeMarkLongitude, -151.21);
  EXPECT_DOUBLE_EQ(state.HomeTimeZone, 10);
  EXPECT_EQ(state.HomeDSTStartDayNow, 277);
  EXPECT_EQ(state.HomeDSTEndDayNow, 95);

  // A home without daylight saving leaves nothing of the previous home's period.
  LoadFavourites(state, favourites, 4, 0, kJune);
  SetHomeFromFavourite(state, 4, 0, false, kJune);
  EXPECT_EQ(state.HomeDescription, "Tokyo, Japan [35.69\u00B0 N, 139.69\u00B0 E], TZ: +09.00, DST: Inactive");
  EXPECT_EQ(state.HomeDSTRule, TDSTRule());
  EXPECT_EQ(state.HomeDSTStartDay, 0);
  EXPECT_EQ(state.HomeDSTEndDayNow, 0);
  EXPECT_FALSE(state.HomeDSTActive);
}

TEST_F(Favourites, AnEmptyFileChangesNothing) {
  LoadFavourites(state, favourites, 1, 0, kJune);
  const TLocationState before = state;
  LoadFavourites(state, TSlotFile(), 1, 0, kJune);
  EXPECT_EQ(state.FavouriteCount, 0);
  EXPECT_EQ(state.FavouriteNames, before.FavouriteNames);
  EXPECT_EQ(state.HomeLocation, before.HomeLocation);
  // With no slot loaded there is nothing to describe.
  SetHomeFromFavourite(state, 1, 0, false, kJune);
  EXPECT_EQ(state.HomeDescription, "");
  EXPECT_EQ(SlotDescription(state, 9, false, true), "");
}

// ---- Start-up on the shipped program folder ----

class ReadHomeLocation : public testsupport::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The shipped zone list and city files (the rest of the program folder is not read here).
    const QString shipped = QStringLiteral(ORLENDA_FACTORY_DIR "/");
    QStringList files{core::JoinPath(shipped, kTimeZonesFile)};
    for (int region = kFirstRegion; region <= kFavouritesRegion; ++region)
      files << ContinentFileName(shipped, region);
    for (const QString& file : files) WriteFile(InProgramFolder(file.mid(shipped.size())), ReadFile(file));
    form = std::make_unique<TForm1>(fakes.Services());
    form->ProgramFolder = ProgramFolder();
    settings = settings::FirstRunSettings();
  }
  int ExitCodeOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const ProcessExitCalled& e) {
      return e.code;
    }
    return -1;
  }

  testsupport::FakePlatform fakes;  // now: 15 June 2026, noon
  std::unique_ptr<TForm1> form;
  settings::TSettings settings;
};

TEST_F(ReadHomeLocation, MakesTheFirstRunsFavouriteTheHome) {
  form->ReadHomeLocation(settings);
  const TLocationState& s = form->Locations;
  EXPECT_EQ(s.TimeZones.size(), 39);
  EXPECT_EQ(s.FavouriteCount, 8);
  EXPECT_EQ(s.SelectedClockSlot, settings::kFirstRunHomeSlot);
  EXPECT_EQ(s.HomeLocation.City, "London");
  EXPECT_EQ(s.HomeDescription, "London, UK [51.51\u00B0 N, 0.13\u00B0 W], TZ: +00.00, DST: Active");
  EXPECT_EQ(s.HomeZoneLine, s.TimeZones[15]);
  EXPECT_EQ(s.ChosenLocation, s.HomeLocation);
  EXPECT_DOUBLE_EQ(s.ChosenLongitude, 0.13);
  EXPECT_TRUE(s.HomeDSTActive);
  EXPECT_FALSE(fakes.exit.Called());

  // Degrees and minutes when the settings ask for them.
  settings.Lx2005.ShowDms = true;
  form->ReadHomeLocation(settings);
  EXPECT_EQ(form->Locations.HomeDescription, "London, UK [51\u00B030' N, 0\u00B007' W], TZ: +00.00, DST: Active");
}

TEST_F(ReadHomeLocation, EndsTheProgramWhenARequiredFileIsMissing) {
  settings.Lx600.ContinentIndex = 3;
  for (const char* name : {"Data/South America.TXT", "Data/Memorised Locations.TXT", "Data/TimeZones.TXT"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(QFile::remove(InProgramFolder(name)));
    EXPECT_EQ(ExitCodeOf([&] { form->ReadHomeLocation(settings); }), 1);
    ASSERT_FALSE(fakes.dialogs.Messages().empty());
    EXPECT_TRUE(fakes.dialogs.Messages().back().text.contains(QString::fromLatin1(name).mid(5)));
    form = std::make_unique<TForm1>(fakes.Services());  // a fresh window for the next exit
    form->ProgramFolder = ProgramFolder();
  }
}

}  // namespace
