// The conversion registry, its standard families, the currency family and the result lines
// of the conversion window.
#include <gtest/gtest.h>
#include <ostream>

#include <cmath>
#include <limits>

#include "tools/ConversionRegistry.h"
#include "tools/ConversionTables.h"
#include "tools/ConvertResults.h"
#include "tools/Currencies.h"

// Texts in test failures as text, not as bytes.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using tools::EConversionError;
using tools::kNoConversion;
using tools::TConversionRegistry;
using tools::TConvType;

TConvType TypeNamed(const TConversionRegistry& registry, const QString& description) {
  for (const tools::TConvFamily family : registry.GetConvFamilies())
    for (const TConvType type : registry.GetConvTypes(family))
      if (registry.ConvTypeToDescription(type) == description) return type;
  ADD_FAILURE() << "no type " << description.toStdString();
  return kNoConversion;
}

TEST(ConversionRegistry, ConvertsWithinAFamilyAndRefusesWhatItCannot) {
  TConversionRegistry registry;
  const auto length = registry.RegisterConversionFamily(QStringLiteral("Length"));
  const auto time = registry.RegisterConversionFamily(QStringLiteral("Time"));
  const auto metre = registry.RegisterConversionType(length, QStringLiteral("Metres"), 1.0);
  const auto foot = registry.RegisterConversionType(length, QStringLiteral("Feet"), 0.3048);
  const auto second = registry.RegisterConversionType(time, QStringLiteral("Seconds"), 1.0);
  EXPECT_DOUBLE_EQ(registry.Convert(10, foot, metre), 3.048);
  EXPECT_DOUBLE_EQ(registry.Convert(3.048, metre, foot), 10);
  EXPECT_EQ(registry.GetConvTypes(length), (std::vector<TConvType>{metre, foot}));

  EXPECT_THROW(registry.Convert(1, foot, second), EConversionError);  // two families
  EXPECT_THROW(registry.Convert(1, foot, 99), EConversionError);      // unknown type
  EXPECT_THROW(registry.RegisterConversionFamily(QStringLiteral("length")), EConversionError);
  // A second type of one description is refused and freed; the family keeps its two.
  EXPECT_EQ(registry.RegisterConversionType(std::make_unique<tools::TConvTypeFactor>(length, "FEET", 1.0)),
            kNoConversion);
  EXPECT_THROW(registry.RegisterConversionType(length, QStringLiteral("Feet"), 2.0), EConversionError);
  EXPECT_EQ(registry.RegisterConversionType(std::make_unique<tools::TConvTypeFactor>(77, "Rods", 5.0292)),
            kNoConversion);
  EXPECT_EQ(registry.GetConvTypes(length).size(), 2u);

  // A result too large for its unit is an error, not "INF".
  const auto tiny = registry.RegisterConversionType(length, QStringLiteral("Tiny"), 1e-300);
  EXPECT_THROW(registry.Convert(std::numeric_limits<double>::max(), metre, tiny), EConversionError);

  // Unregistered, a family and its types are unknown, and their numbers are not reused.
  registry.UnregisterConversionFamily(length);
  EXPECT_EQ(registry.GetConvFamilies(), (std::vector<tools::TConvFamily>{time}));
  EXPECT_THROW(registry.Convert(1, foot, metre), EConversionError);
  EXPECT_THROW(registry.ConvFamilyToDescription(length), EConversionError);
  const auto again = registry.RegisterConversionFamily(QStringLiteral("Length"));
  EXPECT_NE(again, length);
  EXPECT_GT(registry.RegisterConversionType(again, QStringLiteral("Metres"), 1.0), tiny);
}

TEST(ConversionRegistry, StandardFamiliesAreTheTabsConverters) {
  TConversionRegistry registry;
  tools::RegisterStandardFamilies(registry);
  ASSERT_EQ(registry.GetConvFamilies().size(), static_cast<size_t>(tools::kConverterCount));
  for (const tools::TConverterTable& table : tools::ConverterTables()) {
    const auto family = registry.GetConvFamilies()[static_cast<int>(table.Kind)];
    EXPECT_EQ(registry.ConvFamilyToDescription(family), QLatin1String(table.Family));
    const auto types = registry.GetConvTypes(family);
    ASSERT_EQ(static_cast<int>(types.size()), table.UnitCount());
    for (int unit = 0; unit < table.UnitCount(); ++unit) {
      EXPECT_EQ(registry.ConvTypeToDescription(types[unit]), QLatin1String(table.Units[unit].Description));
      // Through the common unit and back gives the value again.
      EXPECT_NEAR(registry.Convert(registry.Convert(37.5, types[unit], types[table.CommonUnit]),
                                   types[table.CommonUnit], types[unit]),
                  37.5, 1e-9);
    }
  }
  EXPECT_NEAR(registry.Convert(100, TypeNamed(registry, "Celsius"), TypeNamed(registry, "Fahrenheit")), 212, 1e-9);
  EXPECT_NEAR(registry.Convert(-40, TypeNamed(registry, "Fahrenheit"), TypeNamed(registry, "Celsius")), -40, 1e-9);
  EXPECT_NEAR(registry.Convert(1, TypeNamed(registry, "Miles"), TypeNamed(registry, "Metres")), 1609.344, 1e-9);
  EXPECT_NEAR(registry.Convert(1, TypeNamed(registry, "Stones"), TypeNamed(registry, "Grams")), 6350.29318, 1e-9);
}

TEST(Currencies, RoundToRoundsHalvesAwayFromZeroWithoutOverflow) {
  struct Case {
    double x;
    int d;
    double rounded;
  } const cases[] = {
      {2.5, 0, 3},          {-2.5, 0, -3},        {-2.7, 0, -3},      {-2.2, 0, -2},
      {1.23456, -4, 1.2346}, {-1.23456, -4, -1.2346}, {0.000049, -4, 0}, {1250, 2, 1300},
      {1249, 2, 1200},       {0, -4, 0},
      // Far beyond a 64-bit integer of ten-thousandths.
      {1e15, -4, 1e15},      {-3e18, -4, -3e18},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(tools::RoundTo(c.x, c.d), c.rounded) << c.x << " to " << c.d;
}

// The currency family with rates chosen for the test; state outlives the registry's use.
class CurrencyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tools::RegisterStandardFamilies(registry);
    tools::RegisterCurrencies(registry, state);
    types = registry.GetConvTypes(state.CurrencyFamily);
  }
  TConvType Currency(int k) const { return state.CurrencyTypes[k - 1]; }
  double Convert(double value, TConvType from, TConvType to) const { return registry.Convert(value, from, to); }

  TConversionRegistry registry;
  tools::TCurrencyState state;
  std::vector<TConvType> types;
};

TEST_F(CurrencyTest, RegistersTheEuroAndTwentyTwoCurrenciesInOrder) {
  ASSERT_EQ(types.size(), 23u);
  EXPECT_EQ(types[0], state.CurrencyBaseType);
  const auto& euro = dynamic_cast<const tools::TConvTypeEuroFactor&>(registry.TypeInfo(state.CurrencyBaseType));
  EXPECT_EQ(euro.Factor(), 1.0);
  EXPECT_EQ(euro.RoundDigits(), -4);
  EXPECT_EQ(registry.ConvTypeToDescription(types[1]), QStringLiteral("US Dollar (USD)"));
  EXPECT_EQ(registry.ConvTypeToDescription(types[4]), QStringLiteral("German Mark (DEM)"));
  EXPECT_EQ(registry.ConvTypeToDescription(types[22]), QStringLiteral("Lithuanian Litas (LTL)"));
  for (int k = 1; k <= tools::kCurrencyCount; ++k) EXPECT_EQ(types[k], Currency(k));
  // The euro cannot be registered twice in the family.
  EXPECT_THROW(tools::RegisterRoundedFactorType(registry, state.CurrencyFamily, QStringLiteral("Euro (EUR)"), 1, -4),
               EConversionError);

  tools::UnregisterCurrencies(registry, state);
  EXPECT_EQ(registry.GetConvFamilies().size(), static_cast<size_t>(tools::kConverterCount));
  EXPECT_THROW(registry.TypeInfo(types[1]), EConversionError);
}

TEST_F(CurrencyTest, RoundsWhereTheRateTableSays) {
  state.CurrencyRates[0] = 0.92166;  // euros per US dollar
  state.CurrencyRates[2] = 0.0061;   // euros per yen
  const TConvType euro = state.CurrencyBaseType;
  // 10 USD -> EUR: Round(10 x R1, -4).
  EXPECT_DOUBLE_EQ(Convert(10, Currency(1), euro), tools::RoundTo(10 * 0.92166, -4));
  EXPECT_DOUBLE_EQ(Convert(10, Currency(1), euro), 9.2166);
  // EUR -> JPY: whole yen.
  EXPECT_DOUBLE_EQ(Convert(100, euro, Currency(3)), 16393);
  // EUR -> DEM: not rounded.
  EXPECT_DOUBLE_EQ(Convert(1, euro, Currency(4)), 1.95583);
  // DEM -> EUR: to the cent.
  EXPECT_DOUBLE_EQ(Convert(100, Currency(4), euro), 51.13);
  // A lira has no minor unit, but its euros keep their cents: 1000 ITL are 0.52 EUR, not 1.
  EXPECT_DOUBLE_EQ(Convert(1000, Currency(6), euro), 0.52);
  // A cross rate rounds twice: 1 DEM -> 0.51 EUR -> 5.10 USD at 0.1 EUR per dollar (once
  // rounded it would be 5.11).
  state.CurrencyRates[0] = 0.1;
  EXPECT_DOUBLE_EQ(Convert(1, Currency(4), Currency(1)), 5.1);
  // Negative amounts round away from zero too.
  EXPECT_DOUBLE_EQ(Convert(-100, Currency(4), euro), -51.13);
}

TEST_F(CurrencyTest, ARateOfZeroOrBelowCannotBeCalculated) {
  for (const double rate : {0.0, -1.0}) {
    state.CurrencyRates[1] = rate;
    EXPECT_THROW(Convert(1, Currency(2), state.CurrencyBaseType), EConversionError) << rate;
    EXPECT_THROW(Convert(1, state.CurrencyBaseType, Currency(2)), EConversionError) << rate;
    // The window lists the euro and the dollar, then says so.
    const QStringList lines = tools::ConversionResultLines(registry, types, state.CurrencyBaseType, u"1");
    ASSERT_EQ(lines.size(), 3) << rate;
    EXPECT_EQ(lines[0], QStringLiteral("1.0000 Euro (EUR)"));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" US Dollar (USD)"))) << lines[1].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("Cannot calculate value!"));
  }
}

TEST_F(CurrencyTest, ResultLinesOfTheWindow) {
  state.CurrencyRates[0] = 0.92166;
  // An empty value converts as 0 into every type.
  const QStringList empty = tools::ConversionResultLines(registry, types, Currency(1), u"");
  ASSERT_EQ(empty.size(), 23);
  for (int i = 0; i < 23; ++i)
    EXPECT_EQ(empty[i], QStringLiteral("0.0000 ") + registry.ConvTypeToDescription(types[i]));
  // One dollar: the euro line rounded to four decimals, every other currency through the euro.
  const QStringList dollar = tools::ConversionResultLines(registry, types, Currency(1), u"1");
  EXPECT_EQ(dollar[0], QStringLiteral("0.9217 Euro (EUR)"));
  EXPECT_EQ(dollar[1], QStringLiteral("1.0000 US Dollar (USD)"));
  EXPECT_EQ(dollar[4], QStringLiteral("1.8026 German Mark (DEM)"));  // 0.92166 x 1.95583, unrounded
  // Text that is not a number converts as 0; no selected type gives one line.
  EXPECT_EQ(tools::ConversionResultLines(registry, types, Currency(1), u"ten")[1],
            QStringLiteral("0.0000 US Dollar (USD)"));
  EXPECT_EQ(tools::ConversionResultLines(registry, types, kNoConversion, u"1"),
            QStringList{QStringLiteral("No base type!")});
  // An amount too large for a currency ends the list like any other failure.
  const QStringList huge = tools::ConversionResultLines(registry, types, state.CurrencyBaseType, u"1e306");
  EXPECT_EQ(huge.back(), QStringLiteral("Cannot calculate value!"));
}

TEST(ConvertResults, NumberOfALineIsEverythingUpToItsFirstBlank) {
  EXPECT_EQ(tools::ResultNumberText(u"9.2166 Euro (EUR)"), QStringLiteral("9.2166 "));
  EXPECT_EQ(tools::ResultNumberText(u"-1.5000 US Dollar (USD)"), QStringLiteral("-1.5000 "));
  EXPECT_EQ(tools::ResultNumberText(u"Cannot calculate value!"), QStringLiteral("Cannot "));
  EXPECT_EQ(tools::ResultNumberText(u"12.0000"), QString());
  EXPECT_EQ(tools::ResultNumberText(u""), QString());
}

TEST(ConvertResults, FamilyTabsAreSortedByDescription) {
  TConversionRegistry registry;
  tools::TCurrencyState state;
  tools::RegisterStandardFamilies(registry);
  tools::RegisterCurrencies(registry, state);
  QStringList shown;
  for (const tools::TFamilyTab& tab : tools::SortedFamilyTabs(registry)) shown << tab.Description;
  EXPECT_EQ(shown, (QStringList{"Area", "Distance", "Euro Currencies", "Temperature", "Velocity", "Volume", "Weight"}));
  EXPECT_EQ(tools::SortedFamilyTabs(registry)[2].Family, state.CurrencyFamily);
}

}  // namespace
