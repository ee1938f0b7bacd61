// Storing a city among the favourites, making a favourite the home, the user's own cities:
// the ages, the keys, the editor's checks and the files, without a window.
#include <gtest/gtest.h>

#include <QFile>

#include "LocationFixtures.h"
#include "core/ProfileFile.h"
#include "support/ProgramFolderFixture.h"
#include "support/ReadOnlyFolder.h"
#include "worldclock/CityChoice.h"
#include "worldclock/NewCity.h"

using namespace worldclock;
using namespace worldclocktest;

namespace {

// The record is taken by value, so the caller's list keeps its length and can be given another
// age.
QStringList WithAge(QStringList record, int age) { return record << QString::number(age); }

// Eight favourites, "Aa" to "Hh" in city order, with the given ages.
TSlotFile EightWithAges(const std::array<int, 8>& ages) {
  // Cities are made in sorted order, so slot i + 1 holds the i-th name and a later change of slot
  // comes from the operation under test. The three-decimal coordinates make rounding to two
  // decimals visible.
  QList<QStringList> records;
  for (int i = 0; i < 8; ++i) {
    const QString city = QString(QChar(u'A' + i)) + QChar(u'a' + i);
    records << WithAge(City(city, "Land", "10.123", "N", "20.456", "W", 16, "No"), ages[std::size_t(i)]);
  }
  return Slots(records);
}

// Slot 1 lands at index 0. An age that is not a number reads as 0, which no sound file holds.
std::array<int, 8> Ages(const TSlotFile& file) {
  std::array<int, 8> ages{};
  for (int i = 1; i <= 8; ++i) ages[std::size_t(i - 1)] = file.Slots[i].Age.toInt();
  return ages;
}

// Stops at Count, so slots that are not filled do not appear as empty names.
QStringList Cities(const TSlotFile& file) {
  QStringList cities;
  for (int i = 1; i <= file.Count; ++i) cities << file.Slots[i].City;
  return cities;
}

// Fields beyond the end of the list keep the value a new record gives them.
TLocationRec Record(const QStringList& fields) {
  TLocationRec r;
  for (int f = 0; f < fields.size(); ++f) r.Field(f) = fields[f];
  return r;
}

// Not one of the cities made by EightWithAges, and sorted after "Hh", so storing it moves the
// cities behind the replaced slot up by one and puts it in slot 8.
const TLocationRec kZurich = Record(City("Zurich", "Switzerland", "47.37", "N", "8.54", "E", 17, "Yes 0 6 3 0 6 10"));

// ---- Store ----

TEST(Store, TakesOverTheReplacedSlotsAgeSoTwoStoresInARowReplaceTheSameSlot) {
  // Slot 3 is replaced, so Zurich inherits age 1. The sort carries each age along with its city:
  // Dd's 2 moves from slot 4 to slot 3, and Zurich's 1 ends in slot 8.
  TSlotFile file = EightWithAges({8, 3, 1, 2, 4, 5, 6, 7});  // home "Aa" is the newest; "Cc" is age 1
  const TLocationRec home = file.Slots[1];
  TLocationKeys keys{0, 10, 1, 10};
  ASSERT_EQ(StoreInFavourites(file, kZurich, 3, home, keys), TStoreOutcome::Stored);
  EXPECT_EQ(Cities(file), QStringList({"Aa", "Bb", "Dd", "Ee", "Ff", "Gg", "Hh", "Zurich"}));
  EXPECT_EQ(Ages(file), (std::array<int, 8>{8, 3, 2, 4, 5, 6, 7, 1}));
  // Every favourite is written with two decimals.
  EXPECT_EQ(file.Slots[1].Latitude, "10.12");
  EXPECT_EQ(file.Slots[1].Longitude, "20.46");
  // The home "Aa" sorts before the replaced slot and stays in slot 1, so the keys that point at it
  // keep their values.
  EXPECT_EQ(keys, (TLocationKeys{0, 10, 1, 10}));

  // The next store replaces the slot of age 1 again: Zurich goes, the others stay.
  TLocationRec york = kZurich;
  york.City = "York";
  york.Country = "United Kingdom";
  // The slot is looked up by age because the sort has moved it: age 1 was in slot 3 before the
  // first store and is in slot 8 now.
  ASSERT_EQ(StoreInFavourites(file, york, SlotOfAge(file, 1), home, keys), TStoreOutcome::Stored);
  EXPECT_EQ(Cities(file), QStringList({"Aa", "Bb", "Dd", "Ee", "Ff", "Gg", "Hh", "York"}));
  EXPECT_EQ(file.Slots[8].Age, "1");
}

// A duplicate is a match of city and country together. The record offered is a copy of slot 4
// while slot 3 is the one to be replaced, so the refusal comes from the match with another slot.
TEST(Store, RefusesTheSameCityAndCountryButNotANamesake) {
  TSlotFile file = EightWithAges({8, 3, 1, 2, 4, 5, 6, 7});
  TLocationKeys keys;
  TLocationRec same = file.Slots[4];
  const TSlotFile before = file;
  EXPECT_EQ(StoreInFavourites(file, same, 3, file.Slots[1], keys), TStoreOutcome::AlreadyFavourite);
  EXPECT_EQ(Cities(file), Cities(before));
  same.Country = "Elsewhere";  // Paris, Texas beside Paris, France
  EXPECT_EQ(StoreInFavourites(file, same, 3, file.Slots[1], keys), TStoreOutcome::Stored);
}

TEST(Store, NeverReplacesTheHomeAndFollowsItToItsNewSlot) {
  // The home "Bb" is not the newest and holds age 1: the oldest other slot is replaced.
  TSlotFile file = EightWithAges({8, 1, 3, 2, 4, 5, 6, 7});
  // The call below asks for slot 2, the home itself, so the store has to choose another. Among the
  // rest Dd has the lowest age, 2, and gives way. With "A" sorted in front, the order becomes A,
  // Aa, Bb, and the home moves from slot 2 to slot 3.
  const TLocationRec home = file.Slots[2];
  TLocationKeys keys{1, 10, 2, 10};
  TLocationRec aardvark = kZurich;
  aardvark.City = "A";  // sorts first, so the home moves down one slot
  ASSERT_EQ(StoreInFavourites(file, aardvark, 2, home, keys), TStoreOutcome::Stored);
  EXPECT_EQ(Cities(file), QStringList({"A", "Aa", "Bb", "Cc", "Ee", "Ff", "Gg", "Hh"}));
  EXPECT_EQ(file.Slots[1].Age, "2");  // took over Dd's age
  // MemLocation counts slots from 1 and LocationCode counts list items from 0, so slot 3 is
  // written as 3 and 2.
  EXPECT_EQ(keys.MemLocation, 3);
  EXPECT_EQ(keys.LocationCode, 2);  // the tab opens on the favourites (MemContinent = ContinentIndex)

  // Here the two continent values differ, 1 and 10, so the tab does not open on the favourites.
  // Its location code 5 refers to another list and must stay, while the home's slot still moves
  // from 2 to 3.
  TLocationKeys otherRegion{5, 1, 2, 10};
  TSlotFile again = EightWithAges({8, 1, 3, 2, 4, 5, 6, 7});
  ASSERT_EQ(StoreInFavourites(again, aardvark, 2, home, otherRegion), TStoreOutcome::Stored);
  EXPECT_EQ(otherRegion, (TLocationKeys{5, 1, 3, 10}));
}

// ---- Use ----

TEST(Use, SwapsAgesWithTheNewestAndTheHomeBecomesEight) {
  // "Ee" in slot 5 has age 4 and the newest, "Aa", has 8. They trade, so the ages remain a set of
  // 1 to 8 with no renumbering. The keys then name slot 5 as item 4, and the last key goes from 4
  // to 10, the favourites.
  TSlotFile file = EightWithAges({8, 3, 1, 2, 4, 5, 6, 7});
  const TLocationRec home = file.Slots[1];
  TLocationKeys keys{0, 10, 1, 4};
  ASSERT_EQ(UseFavourite(file, file.Slots[5], home, keys), TUseOutcome::MadeHome);
  EXPECT_EQ(Ages(file), (std::array<int, 8>{4, 3, 1, 2, 8, 5, 6, 7}));
  EXPECT_EQ(keys, (TLocationKeys{4, 10, 5, 10}));
}

TEST(Use, OfTheNewestChangesNoAgeAndTheAgesStayOneToEight) {
  // The newest is "Cc" but the home is "Aa" (the home was replaced by hand).
  TSlotFile file = EightWithAges({2, 3, 8, 1, 4, 5, 6, 7});
  // The old home holds age 2, not 8. The swap partner is the slot with age 8, and here that is the
  // chosen city itself, so nothing moves. Giving 8 away by the home's age instead would leave two
  // slots sharing a number.
  TLocationKeys keys{0, 3, 1, 3};
  ASSERT_EQ(UseFavourite(file, file.Slots[3], file.Slots[1], keys), TUseOutcome::MadeHome);
  EXPECT_EQ(Ages(file), (std::array<int, 8>{2, 3, 8, 1, 4, 5, 6, 7}));
  EXPECT_EQ(keys.MemLocation, 3);
  EXPECT_EQ(keys.LocationCode, 2);
}

TEST(Use, RefusesTheHomeAndACityThatIsNotAFavourite) {
  TSlotFile file = EightWithAges({8, 3, 1, 2, 4, 5, 6, 7});
  // Both refusals must leave these keys as they are, since a caller may go on using them after the
  // message.
  TLocationKeys keys{0, 10, 1, 10};
  EXPECT_EQ(UseFavourite(file, file.Slots[1], file.Slots[1], keys), TUseOutcome::AlreadyHome);
  EXPECT_EQ(UseFavourite(file, kZurich, file.Slots[1], keys), TUseOutcome::NotFavourite);
  EXPECT_EQ(keys, (TLocationKeys{0, 10, 1, 10}));
}

TEST(Ages, DamagedAgesAreNumberedOneToEightAgain) {
  // No age 1, a 5 twice, one not a number: the slot without an age is the oldest.
  TSlotFile file = EightWithAges({8, 3, 5, 2, 4, 5, 6, 7});
  // Sorted by age, with the unreadable one first, the slots run 7, 4, 2, 5, 3, 6, 8, 1 and are
  // numbered in that order. The two fives keep their slot order, so slot 3 stays 5 and slot 6
  // becomes 6.
  file.Slots[7].Age = "x";
  EXPECT_TRUE(RenumberAges(file));
  EXPECT_EQ(Ages(file), (std::array<int, 8>{8, 3, 5, 2, 4, 6, 1, 7}));
  // The result tells whether anything changed, so a second pass over sound ages reports false.
  EXPECT_FALSE(RenumberAges(file));
}

TEST(DaylightOption, ItemOneWorksAsItemZero) {
  EXPECT_EQ(DaylightTypeOfItem(0), 0);
  EXPECT_EQ(DaylightTypeOfItem(1), 0);
  EXPECT_EQ(DaylightTypeOfItem(2), 2);
}

TEST(ReplaceWindow, RowTextsAndTheRowChosenOnOpening) {
  const TLocationRec london = Record(City("London", "United Kingdom", "51.5074", "N", "0.1278", "W", 16, "No"));
  EXPECT_EQ(ReplaceRowName(london), "London, United Kingdom");
  EXPECT_EQ(ReplaceRowDetails(london, "+00.00", false), QStringLiteral("51.51\u00B0 N, 0.13\u00B0 W; TZ: +00.00"));
  // Minutes are cut off, not rounded: 0.1278 degrees is 7.67 minutes and shows as 7. The decimal
  // form does round, from 51.5074 to 51.51.
  EXPECT_EQ(ReplaceRowDetails(london, "+00.00", true), QStringLiteral("51\u00B030' N, 0\u00B007' W; TZ: +00.00"));

  // The three middle numbers are slots, not ages: ageOne is the slot holding age 1, or 0 when
  // there is none. The row returned must be neither the newest nor the home on the first opening,
  // and not the home later.
  struct Case {
    bool first;
    int ageOne, newest, home, row;
  };
  const Case cases[] = {
      {true, 5, 3, 3, 1},   // the first opening: row 1
      {true, 5, 1, 1, 2},   // row 1 the newest: row 2
      {true, 5, 3, 1, 2},   // row 1 the home (not the newest): row 2 as well
      {true, 5, 1, 2, 3},   // rows 1 and 2 out: row 3
      {false, 5, 3, 3, 5},  // later: the oldest, which the store replaces
      {false, 5, 3, 5, 1},  // the oldest is the home: the first that can be chosen
      {false, 0, 3, 3, 1},  // no age 1 in the file
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReplaceRowOnOpening(c.first, c.ageOne, c.newest, c.home), c.row)
        << c.first << " " << c.ageOne << " " << c.newest << " " << c.home;
}

// ---- The city editor ----

TNewCityEntry Entry(const char* city, const char* country, const char* lat, const char* lon) {
  // The hemisphere choices keep their defaults, which pass the checks, so a case about names or
  // numbers fails for that reason alone.
  TNewCityEntry e;
  e.City = city;
  e.Country = country;
  e.Latitude = lat;
  e.Longitude = lon;
  return e;
}

TEST(NewCityChecks, RunInOrderWithTheirMessages) {
  struct Case {
    TNewCityEntry entry;
    const char* message;
  };
  TNewCityEntry south = Entry("Perth", "Australia", "31.95", "115.86");
  // -1 stands for a list without a choice, and the 2 below lies past its two items, 0 and 1. Both
  // must be refused.
  south.NorthSouth = -1;
  TNewCityEntry east = Entry("Perth", "Australia", "31.95", "115.86");
  east.WestEast = 2;
  const auto dms = [](const char* latDeg, const char* latMin, const char* lonDeg, const char* lonMin) {
    TNewCityEntry e = Entry("Perth", "Australia", "", "");
    e.DegreesAndMinutes = true;
    e.LatDegrees = latDeg;
    e.LatMinutes = latMin;
    e.LonDegrees = lonDeg;
    e.LonMinutes = lonMin;
    // The checks read the folded coordinates as well as the typed minutes, so the fold has to come
    // first; without it both coordinates would still be empty and each case would stop at the
    // latitude range.
    FoldDegreesAndMinutes(e);
    return e;
  };
  // The order shows where an entry breaks two rules. Longitude minutes of -1 are outside 0 to 59,
  // yet the range message appears because the folded degrees are tested before the minutes.
  // Minutes of 60 fold to 52 degrees, pass the range and reach the minutes check. The limits 90
  // and 180 are themselves allowed, and names differing only in case count as different.
  const Case cases[] = {
      {Entry("", "Australia", "1", "1"), "You must enter a city name!"},
      {Entry("  ", "Australia", "1", "1"), "You must enter a city name!"},
      {Entry("Perth", "", "1", "1"), "You must enter a country name!"},
      {Entry("Singapore", "Singapore", "1.35", "103.82"), "Please ensure the name of your city and country differ!"},
      {Entry("Perth", "Australia", "", "1"), "Latitude must be between 0 and 90"},
      {Entry("Perth", "Australia", "1", "east"), "Longitude must be between 0 and 180"},
      {Entry("Perth", "Australia", "90.5", "1"), "Latitude must be between 0 and 90"},
      {Entry("Perth", "Australia", "1", "180.1"), "Longitude must be between 0 and 180"},
      {south, "Latitude must be North or South!"},
      {east, "Longitude must be West or East!"},
      {dms("51", "60", "0", "7"), "Latitude minutes must be in range 0 to 59!"},
      {dms("51", "30", "0", "60"), "Longitude minutes must be in range 0 to 59!"},
      {dms("51", "30", "0", "-1"), "Longitude must be between 0 and 180"},  // folds below 0
      {dms("90", "30", "0", "0"), "Latitude must be between 0 and 90"},  // folds to 90.5
      {dms("-1", "30", "0", "0"), "Latitude must be between 0 and 90"},
      {dms("1", "0", "181", "0"), "Longitude must be between 0 and 180"},
      {dms("1", "0", "1x", "0"), "Longitude must be between 0 and 180"},  // not a number: left empty
      {Entry("Singapore", "singapore", "1.35", "103.82"), ""},
      {Entry("Pole", "North", "90", "180"), ""},
      {dms("51", "30", "0", "7"), ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckNewCity(c.entry), QString::fromLatin1(c.message)) << c.entry.City.toStdString() << " "
                                                                     << c.entry.Latitude.toStdString();
}

TEST(NewCityChecks, DegreesAndMinutesFoldToFiveDecimals) {
  TNewCityEntry e = Entry("London", "United Kingdom", "", "");
  e.DegreesAndMinutes = true;
  e.LatDegrees = "51";
  e.LatMinutes = "30";
  // An empty part counts as 0, so the longitude is 7.5 / 60 = 0.125. Text that is not a number is
  // treated differently: it leaves the coordinate empty and fails the range check.
  e.LonDegrees = "";  // counts 0
  e.LonMinutes = "7.5";
  FoldDegreesAndMinutes(e);
  EXPECT_EQ(e.Latitude, "51.50000");
  EXPECT_EQ(e.Longitude, "0.12500");
}

TEST(NewCityChecks, ARuleNeedsRealMonthsAndDaysThatFitTheirWeekday) {
  TNewCityEntry e = Entry("Perth", "Australia", "31.95", "115.86");
  e.DaylightRule = true;
  const QString invalid = QString::fromUtf16(kInvalidRuleText);
  // Six list items: day, weekday and month of the start, then of the end. Days are stored as they
  // stand, months count from 0, so item 9 is October. The refused rows share the end 0, 6, 9, the
  // items behind London's stored "0 6 10", which leaves the start as the part at fault.
  const std::pair<std::array<int, 6>, bool> rules[] = {
      {kRulePresets[0].Items, true},
      {kRulePresets[1].Items, true},
      {kRulePresets[2].Items, true},
      {{31, 7, 11, 1, 7, 0}, true},    // fixed dates 31 December to 1 January
      {{-1, 6, 2, 0, 6, 9}, false},    // a list without a choice
      {{0, 6, 12, 0, 6, 9}, false},    // month "N/A"
      {{32, 6, 2, 0, 6, 9}, false},    // day "N/A"
      {{0, 7, 2, 0, 6, 9}, false},     // weekday "N/A" needs a date: day 0 is none
      {{31, 7, 1, 0, 6, 9}, false},    // 31 February
      {{5, 6, 2, 0, 6, 9}, false},     // a fifth Sunday
  };
  for (const auto& [items, ok] : rules) {
    e.Rule = items;
    EXPECT_EQ(CheckNewCity(e), ok ? QString() : invalid) << items[0] << " " << items[1] << " " << items[2];
  }
}

TEST(NewCityRecordTest, BuildsTheFieldsAndCleansTheTexts) {
  TNewCityEntry e = Entry("  New\nTown\x01 ", "Country", "12.5", "3.25");
  e.NorthSouth = 1;
  e.WestEast = 1;
  // Zone items count from 0 and zone numbers in the record from 1, so item 15 is stored as "16".
  e.Zone = 15;
  TLocationRec r = NewCityRecord(e);
  // The line break becomes a space, the control character disappears and the outer blanks are
  // trimmed. Each field takes one line in the city files, so a break left in a name would shift
  // the fields after it.
  EXPECT_EQ(r.City, "New Town");
  EXPECT_EQ(QStringList({r.NorthSouth, r.WestEast, r.ZoneNumber, r.DSTRule, r.DSTStartDay, r.DSTEndMonth}),
            QStringList({"S", "E", "16", "No", "0", "0"}));
  // Texts are cut at 255 characters.
  e.City = QString(300, u'x');
  EXPECT_EQ(NewCityRecord(e).City.size(), 255);

  e.DaylightRule = true;
  e.Rule = kRulePresets[1].Items;
  r = NewCityRecord(e);
  EXPECT_EQ(QStringList({r.DSTRule, r.DSTStartDay, r.DSTStartWeekday, r.DSTStartMonth, r.DSTEndDay, r.DSTEndWeekday,
                         r.DSTEndMonth}),
            QStringList({"Yes", "2", "6", "3", "1", "6", "11"}));
  // Reading the record back must give the same list items, or opening a city in the editor and
  // saving it would shift its rule, for instance by a month.
  EXPECT_EQ(EntryOfRecord(r).Rule, kRulePresets[1].Items);
}

// ---- Adding and amending a user city ----

TEST(UserCities, AddingGivesTheOldestSlotTheNewCityAsNewest) {
  TSlotFile file = EightWithAges({3, 1, 8, 2, 4, 5, 6, 7});
  // Starts at a value that is no valid index, so the test notices if adding does not set it. The
  // result counts from 0: slot 8 is index 7.
  int index = -1;
  ASSERT_EQ(AddUserCity(file, kZurich, index), TUserCityOutcome::Added);
  // Bb (age 1) is replaced; 3 8 2 4 5 6 7 become 2 7 1 3 4 5 6; then the sort.
  EXPECT_EQ(Cities(file), QStringList({"Aa", "Cc", "Dd", "Ee", "Ff", "Gg", "Hh", "Zurich"}));
  EXPECT_EQ(Ages(file), (std::array<int, 8>{2, 7, 1, 3, 4, 5, 6, 8}));
  EXPECT_EQ(index, 7);
  EXPECT_EQ(AddUserCity(file, kZurich, index), TUserCityOutcome::Duplicate);
}

TEST(UserCities, AddingWithoutAnAgeOneTakesTheLowestAge) {
  // Bb and Dd share the lowest age, and the earlier slot gives way. The remaining ages 3 8 2 4 5 6
  // 7 are then numbered afresh as 2 7 1 3 4 5 6, and Zurich gets 8.
  TSlotFile file = EightWithAges({3, 2, 8, 2, 4, 5, 6, 7});  // 1 missing, 2 twice
  int index = -1;
  ASSERT_EQ(AddUserCity(file, kZurich, index), TUserCityOutcome::Added);
  EXPECT_EQ(Cities(file), QStringList({"Aa", "Cc", "Dd", "Ee", "Ff", "Gg", "Hh", "Zurich"}));
  EXPECT_EQ(Ages(file), (std::array<int, 8>{2, 7, 1, 3, 4, 5, 6, 8}));
}

TEST(UserCities, AmendingKeepsAgeAndPlaceAndFindsTheRecordByIndex) {
  // Two namesakes: the second Paris is amended, not the first.
  TSlotFile file = Slots({WithAge(City("Paris", "France", "48.85", "N", "2.35", "E", 17, "No"), 4),
                          WithAge(City("Paris", "USA", "33.66", "N", "95.55", "W", 8, "No"), 6)});
  TLocationRec amended = file.Slots[2];
  amended.Latitude = "33.70";
  // The index counts from 0, so 1 means slot 2. The age and position come from the record being
  // amended, not from a new store.
  EXPECT_EQ(AmendUserCity(file, 1, file.Slots[2], amended), TUserCityOutcome::Amended);
  EXPECT_EQ(file.Slots[1].Latitude, "48.85");
  EXPECT_EQ(file.Slots[2].Latitude, "33.70");
  EXPECT_EQ(file.Slots[2].Age, "6");

  TLocationRec clash = amended;
  // With its country changed, slot 2 would become a second Paris, France beside slot 1.
  clash.Country = "France";
  EXPECT_EQ(AmendUserCity(file, 1, amended, clash), TUserCityOutcome::Duplicate);
  TLocationRec gone = amended;
  gone.City = "Lyon";
  EXPECT_EQ(AmendUserCity(file, 0, gone, gone), TUserCityOutcome::NotFound);
}

// ---- The files ----

class CityFilesChange : public testsupport::ProgramFolderTest {
 protected:
  void Write(const QString& name, const QByteArray& bytes) { WriteFile(InProgramFolder(name), bytes); }
  QString UserDefined() const { return InProgramFolder("Data/User Defined.TXT"); }
};

TEST_F(CityFilesChange, ADamagedUserFileOpensSavesSoundAndKeepsTheOldBytes) {
  // A record cut short in the middle, and a count that does not match.
  QStringList lines = CityFileLines("8", {WithAge(City("Leeds", "United Kingdom", "53.80", "N", "1.55", "W", 16, "No"), 8),
                                          WithAge(City("Oslo", "Norway", "59.91", "N", "10.75", "E", 17, "No"), 3)});
  // The extra line falls inside the first record and pushes its later fields down by one. Leeds is
  // lost, but reading finds its place again in time for Oslo.
  lines.insert(5, "garbage");
  const QByteArray damaged = Bytes(lines);
  Write("Data/User Defined.TXT", damaged);

  const TUserCityChange change = AddUserCityToFile(ProgramFolder(), kZurich);
  ASSERT_TRUE(change.Written) << change.Error.toStdString();
  // The file is rewritten without the unreadable record, so the copy named by KeptAs is the one
  // place where those bytes survive.
  EXPECT_EQ(ReadFile(change.KeptAs), damaged);
  const TSlotFile file = ReadSlotFile(UserDefined());
  EXPECT_EQ(Cities(file), QStringList({"Oslo", "Zurich"}));
  // The newest age equals the number of cities: with Oslo and Zurich in the file, Zurich gets 2
  // and not 8.
  EXPECT_EQ(file.Slots[2].Age, "2");
  // Written sound: it reads back as itself and is not damaged any more.
  EXPECT_FALSE(ReadSlotFileChecked(UserDefined()).Damaged);
}

TEST_F(CityFilesChange, AReadOnlyDataFolderReportsAndKeepsTheOldFiles) {
  const TSlotFile eight = EightWithAges({8, 3, 1, 2, 4, 5, 6, 7});
  QStringList lines;
  ASSERT_TRUE(SlotFileLines(eight, lines, nullptr));
  Write("Data/User Defined.TXT", Bytes(lines));
  Write("Data/Memorised Locations.TXT", Bytes(lines));
  Write("Data/SCHEMES.INI", "[Location]\r\nLocation Code: =0\r\n");
  const QByteArray before = ReadFile(UserDefined());
  // Passed by reference to the store below. They must change only if the files were written, or
  // the window would point at a slot that the file on disk does not have.
  TLocationKeys keys{0, 10, 1, 10};
  {
    // The inner scope limits the guard to the two write attempts; the files are compared after it
    // has gone.
    testsupport::ScopedReadOnlyFolder readOnly(InProgramFolder("Data"));
    const TUserCityChange add = AddUserCityToFile(ProgramFolder(), kZurich);
    EXPECT_FALSE(add.Written);
    EXPECT_FALSE(add.Error.isEmpty());
    const TFavouritesChange store = StoreFavourite(ProgramFolder(), kZurich, 3, eight.Slots[1], keys);
    EXPECT_FALSE(store.Written);
    EXPECT_FALSE(store.Error.isEmpty());
  }
  EXPECT_EQ(ReadFile(UserDefined()), before);
  EXPECT_EQ(ReadFile(InProgramFolder("Data/Memorised Locations.TXT")), before);
  EXPECT_EQ(keys, (TLocationKeys{0, 10, 1, 10}));
}

TEST_F(CityFilesChange, UseWritesTheFavouritesAndTheFourKeysInOrder) {
  const TSlotFile eight = EightWithAges({8, 3, 1, 2, 4, 5, 6, 7});
  QStringList lines;
  ASSERT_TRUE(SlotFileLines(eight, lines, nullptr));
  Write("Data/Memorised Locations.TXT", Bytes(lines));
  // A further section follows [Location], so the test can tell keys added at the end of their own
  // section from keys added at the end of the file.
  Write("Data/SCHEMES.INI", "[Location]\r\nScheme Count: =1\r\n[Events]\r\nScheme Name: 1=Great Britain\r\n");
  TLocationKeys keys{0, 10, 1, 10};
  const TFavouritesChange use = UseFavouriteAsHome(ProgramFolder(), eight.Slots[6], eight.Slots[1], keys);
  ASSERT_TRUE(use.Written) << use.Error.toStdString();
  // "Ff" had age 5 and takes the 8 from the old home "Aa" in slot 1.
  EXPECT_EQ(ReadSlotFile(InProgramFolder("Data/Memorised Locations.TXT")).Slots[6].Age, "8");
  // Compared byte for byte: the existing line stays first, the new keys follow before [Events],
  // and the line ends remain CR LF. Slot 6 is written as Mem Location 6 and Location Code 5.
  EXPECT_EQ(ReadFile(InProgramFolder("Data/SCHEMES.INI")),
            "[Location]\r\nScheme Count: =1\r\nLocation Code: =5\r\nContinent: =10\r\nMem Location: =6\r\n"
            "Mem Continent: =10\r\n[Events]\r\nScheme Name: 1=Great Britain\r\n");
}

}  // namespace
