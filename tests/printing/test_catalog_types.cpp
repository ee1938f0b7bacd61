// The catalog's rules without its tab: the type table, what a selector shows, Save's margin
// and size-list rules and Generate's order.
#include <gtest/gtest.h>

#include <QDir>
#include <set>

#include "printing/CatalogTypes.h"

using namespace printing;

namespace {

// CatalogTypeOf has to return the address of the table's own entry, not of a copy, because the
// loop compares it with the reference it is visiting. The sets drop duplicates, so a size of 22
// proves that ids, slots and samples are each distinct.
TEST(CatalogTypes, TwentyTwoTypesEachWithItsOwnSlotAndAShippedSample) {
  std::set<int> ids, slotNumbers;
  std::set<std::string> samples;
  for (const CatalogType& type : CatalogTypes()) {
    ids.insert(type.id);
    slotNumbers.insert(type.slot);
    samples.insert(type.sample);
    EXPECT_EQ(CatalogTypeOf(type.id), &type);
    QString sample = QString::fromLatin1(type.sample);
    // The table's path may hold backslashes, which are turned into slashes before the lookup. The
    // replace changes the local string in place, so the table keeps its own spelling.
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(ORLENDA_FACTORY_DIR "/") + sample.replace(u'\\', u'/'))) << type.id;
  }
  EXPECT_EQ(ids.size(), 22u);
  EXPECT_EQ(ids.count(12), 0u);
  EXPECT_EQ(slotNumbers.size(), 22u);
  // A std::set is sorted, so its first and last elements are the smallest and largest slot. 22
  // distinct slots within 1 to 23 leave one number unused.
  EXPECT_TRUE(*slotNumbers.begin() >= 1 && *slotNumbers.rbegin() <= 23);
  EXPECT_EQ(samples.size(), 22u);
  // An id without a type gives null: the gap at 12, both ends of the range and a negative number.
  // Code that starts from an unchecked id must test the pointer before using it.
  for (const int id : {0, 12, 24, -3}) EXPECT_EQ(CatalogTypeOf(id), nullptr) << id;
  // The types whose slot is not their own number.
  const std::pair<int, int> moved[] = {{3, 12}, {4, 3}, {5, 4}, {6, 9}, {7, 5}, {8, 6}, {9, 7}, {11, 8}, {13, 11}};
  for (const auto& [id, slot] : moved) EXPECT_EQ(CatalogTypeOf(id)->slot, slot) << id;
}

TEST(CatalogTypes, ASelectorSetsTheListsOfItsTypeAndLoadsItsSlot) {
  struct Case {
    int id;
    int countItems;
    // A zero-based index into the count list: 11 is the last of 12 items, 13 the last of 14, and
    // -1 goes with the empty list of type 20.
    int countPosition;
    // The position counts from zero, so May gives 4. Types with the month list disabled get 0
    // here, and type 13 gets no position although its list is enabled.
    std::optional<int> monthPosition;  // for a shown month of May
    bool monthEnabled;
    bool buttonsSet;
    bool countEnabled;
    bool colourList;
  };
  const Case cases[] = {
      {1, 12, 11, 0, false, true, false, false}, {4, 12, 11, 0, false, true, false, false},
      {11, 14, 13, 0, false, true, false, false}, {18, 14, 13, 0, false, true, false, false},
      {13, 12, 11, std::nullopt, true, true, true, false}, {2, 12, 0, 4, true, true, false, false},
      {9, 12, 0, 4, true, true, false, false},    {20, 0, -1, 4, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // A fresh slot is built for each case because SelectCatalogType can write into the slot it is
    // given. The stored size 8 comes back below as list position 6.
    settings::TCatalogSettingsRec slot{QStringLiteral("1.5"), QStringLiteral("2"), QStringLiteral("Courier New"), 8};
    const CatalogSelection s = SelectCatalogType(*CatalogTypeOf(c.id), slot, true, false, 5, 16);
    EXPECT_EQ(s.slot, CatalogTypeOf(c.id)->slot);
    EXPECT_EQ((std::tuple{s.xOffset, s.yOffset, s.fontName, s.fontSizePosition}),
              (std::tuple{QStringLiteral("1.5"), QStringLiteral("2"), QStringLiteral("Courier New"), 6}));
    EXPECT_EQ(s.countItems.size(), c.countItems);
    EXPECT_EQ(s.countPosition, c.countPosition);
    if (c.countItems == 14) {
      EXPECT_EQ(s.countItems.at(13), QStringLiteral("36"));
    }
    EXPECT_EQ(s.countEnabled, c.countEnabled);
    EXPECT_EQ(s.monthPosition, c.monthPosition);
    EXPECT_EQ(s.monthEnabled, c.monthEnabled);
    EXPECT_EQ(s.italic.has_value(), c.buttonsSet);
    if (c.buttonsSet) {
      // The two flags passed to the call, true and false, must come back in that order. The guard
      // matters, since dereferencing an empty optional is undefined.
      EXPECT_EQ((std::pair{*s.italic, *s.centred}), (std::pair{true, false}));
    }
    EXPECT_EQ(s.colourListEnabled, c.colourList);
  }
}

// Type 1 is the control: its empty slot must stay empty, which shows that the defaults depend on
// the type and not merely on the slot being blank.
TEST(CatalogTypes, TypesSixteenAndEighteenFillAnEmptySlotWithTheUsualMarginsAndFont) {
  for (const int id : {16, 18, 1}) {
    settings::TCatalogSettingsRec empty;
    const CatalogSelection s = SelectCatalogType(*CatalogTypeOf(id), empty, false, false, 1, 16);
    const bool filled = id != 1;
    EXPECT_EQ(s.xOffset, filled ? QStringLiteral("0.75") : QString()) << id;
    EXPECT_EQ(s.yOffset, filled ? QStringLiteral("0.75") : QString()) << id;
    EXPECT_EQ(s.fontName, filled ? QStringLiteral("Arial") : QString()) << id;
    // The slot itself holds them now, so Save stores them.
    EXPECT_EQ(empty.FontName, s.fontName) << id;
  }
}

// One character gets two decimals, so "1" becomes "1.00", while "10" and "0.75" pass unchanged. As
// a margin 21 is accepted and 22 refused. "nan" is among the bad texts because Qt's number parser
// accepts it, so a parse check alone would let it through.
TEST(CatalogTypes, SaveWritesOneCharacterMarginsWithDecimalsAndRefusesNonNumbers) {
  EXPECT_EQ(SavedMarginText(QStringLiteral("1")), QStringLiteral("1.00"));
  EXPECT_EQ(SavedMarginText(QStringLiteral("10")), QStringLiteral("10"));
  EXPECT_EQ(SavedMarginText(QStringLiteral("0.75")), QStringLiteral("0.75"));
  EXPECT_FALSE(MarginProblem(QStringLiteral("0.75"), QStringLiteral("21")));
  for (const char* bad : {"", "abc", "1,5", "-1", "22", "nan"}) {
    const auto left = MarginProblem(QString::fromLatin1(bad), QStringLiteral("1"));
    // An empty result means that the margin is fine. The assertion has to stop the test here
    // because the next line dereferences the message.
    ASSERT_TRUE(left) << bad;
    EXPECT_TRUE(left->startsWith(QStringLiteral("The left margin \"") + QString::fromLatin1(bad) + u'"')) << bad;
    const auto top = MarginProblem(QStringLiteral("1"), QString::fromLatin1(bad));
    ASSERT_TRUE(top) << bad;
    EXPECT_TRUE(top->startsWith(QStringLiteral("The top margin"))) << bad;
  }
}

TEST(CatalogTypes, TheSizeListPositionSurvivesAnyNumberOfSavesAndSelections) {
  const int count = static_cast<int>(FontSizeItems().size());
  // The values cover nothing stored, both ends of the list, numbers beyond it and a negative one.
  // For these the loop asks only that the position stays put; the exact positions for 8 and 0 are
  // checked at the end.
  for (const int stored : {0, 1, 2, 8, count + 1, count + 2, 100, -5}) {
    int bit = stored;
    const int position = FontSizePositionOf(bit, count);
    // Each round saves the position and reads it back from the saved value. An offset that
    // differed between the two functions would move the size a little further with each save.
    for (int round = 0; round < 3; ++round) {
      bit = FontBitOf(FontSizePositionOf(bit, count));
      EXPECT_EQ(FontSizePositionOf(bit, count), position) << stored;
    }
  }
  EXPECT_EQ(FontSizePositionOf(8, count), 6);
  EXPECT_EQ(FontSizePositionOf(0, count), -1);
}

TEST(CatalogTypes, GenerateRunsTheFirstTypeDownInTheButtonsOrder) {
  // The begin and end come from two separate calls, so GenerateOrder must return a reference to
  // one lasting list. Returned by value, they would belong to different containers.
  std::set<int> all(GenerateOrder().begin(), GenerateOrder().end());
  EXPECT_EQ(all.size(), 22u);
  EXPECT_EQ(GenerateOrder().size(), 22u);
  // FirstTypeDown asks the predicate about ids and returns the first one that is down, so the
  // result follows the buttons' order and not the numbers: with 8 and 9 down it is 9.
  const auto down = [](std::set<int> ids) { return FirstTypeDown([&](int id) { return ids.count(id) > 0; }); };
  EXPECT_EQ(down({7, 1}), 1);
  EXPECT_EQ(down({8, 9}), 9);   // speed button 62 comes before 43
  EXPECT_EQ(down({2, 20}), 20); // 55 before 34
  EXPECT_EQ(down({17}), 17);
  // With no button down the result is 0, which is no type's id, so it cannot be mistaken for a
  // selection.
  EXPECT_EQ(down({}), 0);
}

}  // namespace
