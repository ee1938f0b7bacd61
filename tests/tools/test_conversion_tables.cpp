// The Conversion tab's factor tables against GNU units, and the texts the tab shows.
#include <QFile>
#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <set>

#include "tools/ConversionTables.h"

// Texts in test failures as text, not as bytes.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using tools::ConverterTables;
using tools::TConverterTable;

const TConverterTable* TableNamed(const QString& name) {
  for (const TConverterTable& table : ConverterTables())
    if (name == QLatin1String(table.Name)) return &table;
  return nullptr;
}

int UnitKeyed(const TConverterTable& table, const QString& key) {
  for (int unit = 0; unit < table.UnitCount(); ++unit)
    if (key == QLatin1String(table.Units[unit].Key)) return unit;
  return -1;
}

// The fixture holds GNU units' 15 significant figures. Every cell is the exact factor of
// units that are defined exactly, worked in extended precision and kept as a double, so a cell
// agrees with units to its last figures: the limit allows the fixture's rounding and units'
// own noise (1.4e-14 degrees where it converts 0 °F to itself). The labels keep the tab's own
// texts: "ºC", "ºF" and "ºK" (the masculine ordinal sign, and a degree on kelvin).
constexpr double kAgreement = 2e-14;

// The gap relative to the reference. Temperatures pass through zero (where units leaves
// noise like 1.4e-14 degrees), so there a gap is relative to at least one degree.
double RelativeGap(const TConverterTable& table, double ours, double reference) {
  const double scale = table.Kind == tools::TConverter::Temperature ? std::max(std::fabs(reference), 1.0)
                                                                     : std::fabs(reference);
  return std::fabs(ours - reference) / scale;
}

// Every cell of every table, converted as the tab converts it, against the reference that
// generate_units_reference.py wrote from GNU units.
TEST(ConversionTables, EveryCellAgreesWithGnuUnitsToItsLastFigures) {
  QFile file(QStringLiteral(ORLENDA_TEST_DATA_DIR "/units_reference.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  std::set<std::pair<QString, int>> cellsSeen;

  int rows = 0;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QStringList f = line.split(u' ');
    ASSERT_EQ(f.size(), 5) << line.toStdString();
    const TConverterTable* table = TableNamed(f[0]);
    ASSERT_NE(table, nullptr) << line.toStdString();
    const int source = UnitKeyed(*table, f[1]);
    const int target = UnitKeyed(*table, f[2]);
    ASSERT_GE(source, 0) << line.toStdString();
    ASSERT_GE(target, 0) << line.toStdString();
    const double ours = tools::ConvertToAllUnits(*table, source, f[3].toDouble())[target];
    const double gap = RelativeGap(*table, ours, f[4].toDouble());
    cellsSeen.insert({f[0], source * tools::kMaxConversionUnits + target});
    ++rows;
    EXPECT_LE(gap, kAgreement) << line.toStdString() << " gives " << QString::number(ours, 'g', 17).toStdString();
  }
  EXPECT_EQ(rows, 251);  // the whole reference was read
  int cells = 0;
  for (const TConverterTable& table : ConverterTables()) cells += table.UnitCount() * table.UnitCount();
  EXPECT_EQ(static_cast<int>(cellsSeen.size()), cells);  // every cell of every table
}

// What the tab shows, at the given precision, for an input in one unit.
struct ShownCase {
  const char* converter;
  const char* source;
  double input;
  const char* target;
  int precision;
  const char* shown;
};

TEST(ConversionTables, ShowsTheTablesOwnValues) {
  const ShownCase cases[] = {
      {"temperature", "degC", 100, "degF", 8, "212.00000000"},
      {"temperature", "degC", 100, "K", 8, "373.15000000"},
      {"temperature", "degF", -40, "degC", 8, "-40.00000000"},
      {"temperature", "K", 0, "degC", 8, "-273.15000000"},
      {"temperature", "K", 0, "degF", 8, "-459.67000000"},
      {"temperature", "degC", 0, "degF", 2, "32.00"},
      {"distance", "mi", 1, "cm", 8, "160934.40000000"},
      {"distance", "mi", 1, "mm", 8, "1609344.00000000"},
      // Every figure shown is right: 5 km is 196850.3937007874... inches.
      {"distance", "km", 5, "in", 8, "196850.39370079"},
      {"distance", "km", 5, "in", 10, "196850.3937007874"},
      {"distance", "m", 1, "yd", 15, "1.093613298337708"},
      // An inch is a twelfth of a foot.
      {"distance", "in", 1, "ft", 8, "0.08333333"},
      {"distance", "in", 12, "ft", 8, "1.00000000"},
      {"weight", "lb", 1, "g", 8, "453.59237000"},
      {"weight", "lb", 1, "kg", 8, "0.45359237"},
      {"weight", "lb", 1, "t", 11, "0.00045359237"},
      {"weight", "st", 1, "g", 8, "6350.29318000"},
      {"weight", "lb", 1, "oz", 15, "16.000000000000000"},
      {"weight", "oz", 1, "g", 9, "28.349523125"},
      {"volume", "gal", 1, "pt", 15, "8.000000000000000"},
      {"volume", "pt", 1, "L", 8, "0.56826125"},
      {"area", "mi2", 1, "ft2", 2, "27878400.00"},
      {"area", "mi2", 1, "yd2", 2, "3097600.00"},
      {"area", "m2", 1, "acr", 12, "0.000247105381"},
      {"area", "ft2", 1, "km2", 12, "0.000000092903"},
      {"area", "acr", 1, "ft2", 1, "43560.0"},
      {"area", "acr", 1, "m2", 7, "4046.8564224"},
      {"area", "Ha", 1, "acr", 8, "2.47105381"},
      {"velocity", "kn", 1, "kph", 3, "1.852"},
      {"velocity", "mph", 3, "fps", 8, "4.40000000"},
      {"velocity", "Ma", 1, "mps", 2, "331.46"},
      // The source unit shows the input itself; an empty input is 0.
      {"volume", "gal", 2.5, "gal", 3, "2.500"},
      {"volume", "pt", 0, "L", 8, "0.00000000"},
  };
  for (const ShownCase& c : cases) {
    const TConverterTable& table = *TableNamed(QLatin1String(c.converter));
    const int source = UnitKeyed(table, QLatin1String(c.source));
    const int target = UnitKeyed(table, QLatin1String(c.target));
    ASSERT_GE(source, 0);
    ASSERT_GE(target, 0);
    const double value = tools::ConvertToAllUnits(table, source, c.input)[target];
    EXPECT_EQ(tools::ConversionResultText(value, c.precision), QLatin1String(c.shown))
        << c.converter << ' ' << c.input << ' ' << c.source << " -> " << c.target;
  }
}

TEST(ConversionTables, ResultTextsAreAtLeastThreeCharactersWide) {
  EXPECT_EQ(tools::ConversionResultText(5, 0), QStringLiteral("  5"));
  EXPECT_EQ(tools::ConversionResultText(5, 2), QStringLiteral("5.00"));
  EXPECT_EQ(tools::ConversionResultText(-5, 0), QStringLiteral(" -5"));
  EXPECT_EQ(tools::ConversionResultText(12345, 0), QStringLiteral("12345"));
  // A precision outside 0..15 is kept inside it.
  EXPECT_EQ(tools::ConversionResultText(0.5, -3), QStringLiteral("  1"));
  EXPECT_EQ(tools::ConversionResultText(1, 40), QStringLiteral("1.000000000000000"));
}

TEST(ConversionTables, ReadsInputsAndPrecisions) {
  const std::pair<const char*, double> inputs[] = {
      {"", 0}, {"  ", 0}, {"1.5", 1.5}, {" -40 ", -40}, {"2e3", 2000},
      {"1,5", 0}, {"abc", 0}, {"12abc", 0}, {"inf", 0}, {"nan", 0}, {"1e999", 0},
  };
  for (const auto& [text, value] : inputs)
    EXPECT_EQ(tools::ReadConversionInput(QString::fromLatin1(text)), value) << '"' << text << '"';

  const std::pair<const char*, int> precisions[] = {
      {"8", 8}, {" 4 ", 4}, {"0", 0}, {"15", 15}, {"16", 15}, {"99999999999", 15},
      {"-1", 0}, {"", 0}, {"abc", 0}, {"2.5", 0},
  };
  for (const auto& [text, precision] : precisions)
    EXPECT_EQ(tools::ReadConversionPrecision(QString::fromLatin1(text)), precision) << '"' << text << '"';
}

TEST(ConversionTables, NoSelectedRadioFallsBackToTheTablesFallbackUnit) {
  const auto unitKey = [](tools::TConverter kind, int selected) {
    const TConverterTable& table = tools::ConverterTableOf(kind);
    return QLatin1String(table.Units[tools::SourceUnitOf(table, selected)].Key);
  };
  EXPECT_EQ(unitKey(tools::TConverter::Temperature, -1), QLatin1String("K"));
  EXPECT_EQ(unitKey(tools::TConverter::Volume, -1), QLatin1String("gal"));
  EXPECT_EQ(unitKey(tools::TConverter::Distance, -1), QLatin1String("cm"));
  EXPECT_EQ(unitKey(tools::TConverter::Volume, 0), QLatin1String("pt"));
}

}  // namespace
