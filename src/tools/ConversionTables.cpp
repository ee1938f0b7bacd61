#include "tools/ConversionTables.h"

#include <algorithm>

#include "core/DelphiFormat.h"
#include "core/ProfileFile.h"
#include "tools/ConversionRegistry.h"

namespace tools {

namespace {

// Cells that multiply (X) or divide (D) by a factor, or do both (R: x a / b); I is the source
// unit itself. Every unit here is defined exactly (the international yard and pound of 1959,
// the imperial gallon of 1985, Mach 1 as the table's fixed 331.46 m/s), so each cell is its
// exact factor, written as the decimals that define the units: a result is the input times
// that factor worked in extended precision, right in every digit a double holds.
constexpr TConversionStep X(long double factor) { return {0, factor, 1, 0}; }
constexpr TConversionStep D(long double factor) { return {0, 1, factor, 0}; }
constexpr TConversionStep R(long double multiply, long double divide) { return {0, multiply, divide, 0}; }
constexpr TConversionStep I{};

constexpr TConversionUnit kTemperatureUnits[] = {
    {"degC", "CentigradeRadioButton", "Centigrade", "CenEdit1", u"\u00BAC", "Celsius"},
    {"degF", "FahrenheitRadioButton", "Fahrenheit", "FahEdit1", u"\u00BAF", "Fahrenheit"},
    {"K", "KelvinRadioButton", "Kelvin", "KelEdit1", u"\u00BAK", "Kelvin"},
};
constexpr TConversionStep kTemperatureSteps[] = {
    // from Celsius
    I, {0, 1.8L, 1, 32}, {0, 1, 1, 273.15L},
    // from Fahrenheit: (input - 32) x 5 / 9 and (input + 459.67) / 1.8
    {-32, 5, 9, 0}, I, {459.67L, 1, 1.8L, 0},
    // from Kelvin
    {-273.15L, 1, 1, 0}, {-273.15L, 1.8L, 1, 32}, I,
};

// The pint and the gallon are the imperial ones: 4.54609 L to the gallon, 8 pints to it.
constexpr TConversionUnit kVolumeUnits[] = {
    {"pt", "PintsRadioButton", "Pints", "PintsEdit1", u"pt", "Imperial Pints"},
    {"gal", "GallonsRadioButton", "Gallons", "GallonsEdit1", u"gal", "Imperial Gallons"},
    {"L", "LitresRadioButton", "Litres", "LitresEdit1", u"L", "Litres"},
};
constexpr TConversionStep kVolumeSteps[] = {
    I,                 D(8),              X(0.56826125L),
    X(8),              I,                 X(4.54609L),
    D(0.56826125L),    D(4.54609L),       I,
};

constexpr TConversionUnit kDistanceUnits[] = {
    {"mi", "MilesRadioButton", "Miles", "MilesEdit1", u"mi", "Miles"},
    {"km", "KilometresRadioButton", "Kilometres", "KmEdit1", u"km", "Kilometres"},
    {"in", "InchesRadioButton", "Inches", "InEdit1", u"in", "Inches"},
    {"ft", "FeetRadioButton", "Feet", "FtEdit1", u"ft", "Feet"},
    {"yd", "YardsRadioButton", "Yards", "YdEdit1", u"yd", "Yards"},
    {"mm", "MillimetresRadioButton", "Millimetres", "MmEdit1", u"mm", "Millimetres"},
    {"m", "MetresRadioButton", "Metres", "MEdit1", u"m", "Metres"},
    {"cm", "CentimetresRadioButton", "Centimetres", "CmEdit1", u"cm", "Centimetres"},
};
// The inch is 25.4 mm, the foot 12 inches, the yard 3 feet, the mile 1760 yards.
constexpr TConversionStep kDistanceSteps[] = {
    // mi
    I, X(1.609344L), X(63360), X(5280), X(1760), X(1609344), X(1609.344L), X(160934.4L),
    // km
    D(1.609344L), I, R(1e6L, 25.4L), R(1e6L, 304.8L), R(1e6L, 914.4L), X(1e6L), X(1000), X(1e5L),
    // in
    D(63360), X(2.54e-5L), I, D(12), D(36), X(25.4L), X(0.0254L), X(2.54L),
    // ft
    D(5280), X(0.0003048L), X(12), I, D(3), X(304.8L), X(0.3048L), X(30.48L),
    // yd
    D(1760), X(0.0009144L), X(36), X(3), I, X(914.4L), X(0.9144L), X(91.44L),
    // mm
    D(1609344), X(1e-6L), D(25.4L), D(304.8L), D(914.4L), I, X(0.001L), X(0.1L),
    // m
    D(1609.344L), X(0.001L), D(0.0254L), D(0.3048L), D(0.9144L), X(1000), I, X(100),
    // cm
    D(160934.4L), X(1e-5L), D(2.54L), D(30.48L), D(91.44L), X(10), X(0.01L), I,
};

constexpr TConversionUnit kWeightUnits[] = {
    {"oz", "OuncesRadioButton", "Ounces", "OuncesEdit1", u"oz", "Ounces"},
    {"g", "GramsRadioButton", "Grams", "GramsEdit1", u"gr", "Grams"},
    {"lb", "PoundsRadioButton", "Pounds", "PoundsEdit1", u"lb", "Pounds"},
    {"kg", "KilogramsRadioButton", "Kilograms", "KgEdit1", u"kg", "Kilograms"},
    {"t", "TonsradioButton", "Tonnes", "TonsEdit1", u"t", "Tonnes"},
    {"st", "StonesRadioButton", "Stones", "StonesEdit1", u"st", "Stones"},
};
// The pound is 453.59237 g, the ounce a sixteenth of it, the stone 14 pounds.
constexpr TConversionStep kWeightSteps[] = {
    // oz
    I, X(28.349523125L), D(16), X(0.028349523125L), X(2.8349523125e-5L), D(224),
    // g
    D(28.349523125L), I, D(453.59237L), X(0.001L), X(1e-6L), D(6350.29318L),
    // lb
    X(16), X(453.59237L), I, X(0.45359237L), X(4.5359237e-4L), D(14),
    // kg
    D(0.028349523125L), X(1000), D(0.45359237L), I, X(0.001L), D(6.35029318L),
    // t
    D(2.8349523125e-5L), X(1e6L), D(4.5359237e-4L), X(1000), I, D(0.00635029318L),
    // st
    X(224), X(6350.29318L), X(14), X(6.35029318L), X(0.00635029318L), I,
};

// Mach 1 is the fixed speed 331.46 m/s.
constexpr TConversionUnit kVelocityUnits[] = {
    {"mph", "MphRadioButton", "Mph", "MphEdit1", u"mph", "Miles per Hour"},
    {"kph", "KmhRadioButton", "Km/h", "KmhEdit1", u"kph", "Kilometres per Hour"},
    {"fps", "FpsRadioButton", "Ft/s", "FtsEdit1", u"fps", "Feet per Second"},
    {"mps", "MpsRadioButton", "M/s", "MtsEdit1", u"mps", "Metres per Second"},
    {"kn", "KnotsRadioButton", "Knots", "KnsEdit1", u"kn", "Knots"},
    {"Ma", "MachRadioButton", "Mach", "MachEdit1", u"Ma", "Mach"},
};
// A mile an hour is 0.44704 m/s, a foot a second 0.3048 m/s, a knot 1852 m an hour.
constexpr TConversionStep kVelocitySteps[] = {
    // mph
    I, X(1.609344L), R(22, 15), X(0.44704L), R(1609.344L, 1852), R(0.44704L, 331.46L),
    // kph
    D(1.609344L), I, D(1.09728L), D(3.6L), R(1000, 1852), D(1193.256L),
    // fps
    R(15, 22), X(1.09728L), I, X(0.3048L), R(1097.28L, 1852), R(0.3048L, 331.46L),
    // mps
    D(0.44704L), X(3.6L), D(0.3048L), I, R(3600, 1852), D(331.46L),
    // kn
    R(1852, 1609.344L), X(1.852L), R(1852, 1097.28L), R(1852, 3600), I, R(1852, 1193256),
    // Ma
    R(331.46L, 0.44704L), X(1193.256L), R(331.46L, 0.3048L), X(331.46L), R(1193256, 1852), I,
};

constexpr TConversionUnit kAreaUnits[] = {
    {"mi2", "SqMilesRadioButton", "Sq Miles", "SqMilesEdit1", u"mi\u00B2", "Square Miles"},
    {"km2", "SqKmRadioButton", "Sq Km", "SqKmEdit1", u"km\u00B2", "Square Kilometres"},
    {"ft2", "SqFtRadioButton", "Sq Feet", "SqFtEdit1", u"ft\u00B2", "Square Feet"},
    {"m2", "SqMetresRadioButton", "Sq Metres", "SqMtEdit1", u"m\u00B2", "Square Metres"},
    {"in2", "SqInchesRadioButton", "Sq Inches", "SqInEdit1", u"in\u00B2", "Square Inches"},
    {"yd2", "SqYdsRadioButton", "Sq Yards", "SqYdEdit1", u"yd\u00B2", "Square Yards"},
    {"acr", "AcresRadioButton", "Acres", "AcresEdit1", u"acr", "Acres"},
    {"Ha", "HectaresradioButton", "Hectares", "HectaresEdit1", u"Ha", "Hectares"},
};
// The acre is 4840 square yards, 640 to the square mile; the hectare 10000 square metres.
constexpr TConversionStep kAreaSteps[] = {
    // mi2
    I, X(2.589988110336L), X(27878400), X(2589988.110336L), X(4014489600), X(3097600), X(640), X(258.9988110336L),
    // km2
    D(2.589988110336L), I, D(9.290304e-8L), X(1e6L), D(6.4516e-10L), D(8.3612736e-7L), D(4.0468564224e-3L), X(100),
    // ft2
    D(27878400), X(9.290304e-8L), I, X(0.09290304L), X(144), D(9), D(43560), X(9.290304e-6L),
    // m2
    D(2589988.110336L), X(1e-6L), D(0.09290304L), I, D(6.4516e-4L), D(0.83612736L), D(4046.8564224L), X(1e-4L),
    // in2
    D(4014489600), X(6.4516e-10L), D(144), X(6.4516e-4L), I, D(1296), D(6272640), X(6.4516e-8L),
    // yd2
    D(3097600), X(8.3612736e-7L), X(9), X(0.83612736L), X(1296), I, D(4840), X(8.3612736e-5L),
    // acr
    D(640), X(4.0468564224e-3L), X(43560), X(4046.8564224L), X(6272640), X(4840), I, X(0.40468564224L),
    // Ha
    D(258.9988110336L), X(0.01L), D(9.290304e-6L), X(1e4L), D(6.4516e-8L), D(8.3612736e-5L), D(0.40468564224L), I,
};

template <std::size_t N, std::size_t M>
constexpr bool Square(const TConversionUnit (&)[N], const TConversionStep (&)[M]) {
  return M == N * N && N <= kMaxConversionUnits;
}
static_assert(Square(kTemperatureUnits, kTemperatureSteps) && Square(kVolumeUnits, kVolumeSteps) &&
              Square(kDistanceUnits, kDistanceSteps) && Square(kWeightUnits, kWeightSteps) &&
              Square(kVelocityUnits, kVelocitySteps) && Square(kAreaUnits, kAreaSteps));

// The fall-back units are those the tab takes when no radio is selected (Kelvin, gallons,
// centimetres; the last unit for the others). The common units are the SI ones.
constexpr std::array<TConverterTable, kConverterCount> kTables = {{
    {TConverter::Temperature, "temperature", "Temperature", "Temperature", "TemperatureEdit", "UpDown1",
     kTemperatureUnits, kTemperatureSteps, 2, 2},
    {TConverter::Volume, "volume", "Volume", "Volume", "VolumeEdit", "UpDown3", kVolumeUnits, kVolumeSteps, 1, 2},
    {TConverter::Distance, "distance", "Distance", "Distance", "DistanceEdit", "UpDown2", kDistanceUnits,
     kDistanceSteps, 7, 6},
    {TConverter::Weight, "weight", "Weight", "Weight", "WeightEdit", "UpDown6", kWeightUnits, kWeightSteps, 5, 3},
    {TConverter::Velocity, "velocity", "Velocity", "Velocity", "VelocityEdit", "UpDown9", kVelocityUnits,
     kVelocitySteps, 5, 3},
    {TConverter::Area, "area", "Area", "Area", "AreaEdit", "UpDown8", kAreaUnits, kAreaSteps, 7, 3},
}};

}  // namespace

std::span<const TConverterTable, kConverterCount> ConverterTables() { return kTables; }

const TConverterTable& ConverterTableOf(TConverter kind) { return kTables[static_cast<int>(kind)]; }

TConversionResults ConvertToAllUnits(const TConverterTable& table, int sourceUnit, double input) {
  TConversionResults results{};
  for (int target = 0; target < table.UnitCount(); ++target)
    results[target] = target == sourceUnit ? input : table.Step(sourceUnit, target).Apply(input);
  return results;
}

double ReadConversionInput(QStringView text) {
  double value = 0;
  return core::ParseProfileFloat(text, value) ? value : 0;
}

int ReadConversionPrecision(QStringView text) {
  bool ok = false;
  const long long digits = text.trimmed().toLongLong(&ok);
  if (!ok) return 0;
  return static_cast<int>(std::clamp<long long>(digits, 0, kMaxConversionPrecision));
}

QString ConversionResultText(double value, int precision) {
  return core::Str(value, 3, std::clamp(precision, 0, kMaxConversionPrecision));
}

void RegisterStandardFamilies(TConversionRegistry& registry) {
  for (const TConverterTable& table : kTables) {
    const TConvFamily family = registry.RegisterConversionFamily(QString::fromLatin1(table.Family));
    for (int unit = 0; unit < table.UnitCount(); ++unit) {
      const TConversionStep toCommon = table.Step(unit, table.CommonUnit);
      registry.RegisterConversionType(
          family, QString::fromLatin1(table.Units[unit].Description),
          [toCommon](double value) { return toCommon.Apply(value); },
          [toCommon](double value) { return toCommon.Invert(value); });
    }
  }
}

}  // namespace tools
