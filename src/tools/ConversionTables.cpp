#include "tools/ConversionTables.h"

#include <algorithm>

#include "core/DelphiFormat.h"
#include "core/ProfileFile.h"
#include "tools/ConversionRegistry.h"

namespace tools {

namespace {

// Cells that multiply (X) or divide (D) by a factor; I is the source unit itself.
constexpr TConversionStep X(long double factor) { return {0, factor, 1, 0}; }
constexpr TConversionStep D(long double factor) { return {0, 1, factor, 0}; }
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

// The pint and the gallon are the imperial ones, at 0.568 L and 4.546 L.
constexpr TConversionUnit kVolumeUnits[] = {
    {"pt", "PintsRadioButton", "Pints", "PintsEdit1", u"pt", "Imperial Pints"},
    {"gal", "GallonsRadioButton", "Gallons", "GallonsEdit1", u"gal", "Imperial Gallons"},
    {"L", "LitresRadioButton", "Litres", "LitresEdit1", u"L", "Litres"},
};
constexpr TConversionStep kVolumeSteps[] = {
    I,           D(8.000008451L), X(0.568L),
    X(8.000008451L), I,           X(4.546L),
    D(0.568L),   D(4.546L),       I,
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
// A mile shows as 160934 cm (not 160934.4): the table's own value. An inch is 1/12 foot.
constexpr TConversionStep kDistanceSteps[] = {
    // mi
    I, X(1.609344L), X(63360), X(5280), X(1760), X(1609344), X(1609.344L), X(160934),
    // km
    D(1.609344L), I, X(39370.1L), X(3280.84L), X(1093.61L), X(1e6L), X(1000), X(1e5L),
    // in
    D(63360), X(2.54e-5L), I, D(12), X(0.0277777L), X(25.4L), X(0.0254L), X(2.54L),
    // ft
    X(0.0001893939L), X(0.0003048L), X(12), I, X(0.33333333L), X(304.8L), X(0.3048L), X(30.48L),
    // yd
    X(0.0005681818L), X(0.0009144L), X(36), X(3), I, X(914.4L), X(0.9144L), X(91.44L),
    // mm
    X(6.2137003e-7L), X(1e-6L), X(0.039370079L), X(0.0032808399L), X(0.0010936133L), I, X(0.001L), X(0.1L),
    // m
    X(0.00062137003L), X(0.001L), X(39.3701L), X(3.28084L), X(1.09361L), X(1000), I, X(100),
    // cm
    X(6.2137e-6L), X(1e-5L), X(0.393701L), X(0.0328084L), X(0.0109361L), X(10), X(0.01L), I,
};

constexpr TConversionUnit kWeightUnits[] = {
    {"oz", "OuncesRadioButton", "Ounces", "OuncesEdit1", u"oz", "Ounces"},
    {"g", "GramsRadioButton", "Grams", "GramsEdit1", u"gr", "Grams"},
    {"lb", "PoundsRadioButton", "Pounds", "PoundsEdit1", u"lb", "Pounds"},
    {"kg", "KilogramsRadioButton", "Kilograms", "KgEdit1", u"kg", "Kilograms"},
    {"t", "TonsradioButton", "Tonnes", "TonsEdit1", u"t", "Tonnes"},
    {"st", "StonesRadioButton", "Stones", "StonesEdit1", u"st", "Stones"},
};
// The stone is 14 x 0.4536 = 6.3504 kg, and a pound 16.0000018 ounces: the table's values.
constexpr TConversionStep kWeightSteps[] = {
    // oz
    I, X(28.349519998L), X(0.0624999931L), X(0.02834952L), X(2.834952e-5L), D(224),
    // g
    X(0.0352739658L), I, X(0.00220462262L), X(0.001L), X(1e-6L), D(6350.4L),
    // lb
    X(16.0000018L), X(453.59237L), I, X(0.45359237L), X(4.5359237e-4L), D(14),
    // kg
    X(35.2739658L), X(1000), X(2.20462262L), I, X(0.001L), D(6.3504L),
    // t
    X(35273.96584L), X(1e6L), X(2204.622622L), X(1000), I, D(0.0063504L),
    // st
    X(224), X(6350.4L), X(14), X(6.3504L), X(0.0063504L), I,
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
constexpr TConversionStep kVelocitySteps[] = {
    I,            X(1.60934L),  X(1.46667L),  X(0.44704L),  X(0.868976L), X(0.0013487L),
    X(0.621371L), I,            X(0.911344L), X(0.277778L), X(0.539957L), X(0.000838043L),
    X(0.681818L), X(1.09728L),  I,            X(0.3048L),   X(0.592484L), X(0.000919568L),
    X(2.23694L),  X(3.6L),      X(3.28084L),  I,            X(1.94384L),  X(0.00301696L),
    X(1.15078L),  X(1.852L),    X(1.68781L),  X(0.514444L), I,            X(0.00155206L),
    X(741.455L),  X(1193.26L),  X(1087.47L),  X(331.46L),   X(644.307L),  I,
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
// The acre is 43560.5 square feet here (4840.05 square yards): the table's own values.
constexpr TConversionStep kAreaSteps[] = {
    // mi2
    I, X(2.58999L), X(2.78784e7L), X(2.58999e6L), X(4.01449e9L), X(3.0976e6L), X(639.993L), X(258.999L),
    // km2
    X(0.386102L), I, X(1.07639e7L), X(1e6L), X(1.55e9L), X(1.19599e6L), X(247.103L), X(100),
    // ft2
    X(3.58701e-8L), X(9.2903e-8L), I, X(0.092903L), X(144), X(0.111111L), X(2.29566e-5L), X(9.2903e-6L),
    // m2
    X(3.86102e-7L), X(1e-6L), X(10.7639L), I, X(1550), X(1.19599L), X(2.47103e-4L), X(1e-4L),
    // in2
    X(2.49098e-10L), X(6.4516e-10L), X(0.00694444L), X(6.4516e-4L), I, X(7.71605e-4L), X(1.59421e-7L),
    X(6.4516e-8L),
    // yd2
    X(3.22831e-7L), X(8.36127e-7L), X(9), X(0.836127L), X(1296), I, X(2.06609e-4L), X(8.36127e-5L),
    // acr
    X(0.00156252L), X(0.0040469L), X(43560.5L), X(4046.9L), X(6.27271e6L), X(4840.05L), I, X(0.40469L),
    // Ha
    X(0.00386102L), X(0.01L), X(107639), X(1e4L), X(1.55e7L), X(11959.9L), X(2.47103L), I,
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

QString FittedConversionResultText(double value, int precision, const std::function<bool(const QString&)>& fits) {
  for (int decimals = std::clamp(precision, 0, kMaxConversionPrecision); decimals >= 0; --decimals) {
    const QString text = ConversionResultText(value, decimals);
    if (fits(text)) return text;
  }
  // "1.6e+17": the mantissa keeps what room is left.
  for (int digits = kMaxConversionPrecision; digits > 0; --digits) {
    const QString text = QString::number(value, 'e', digits);
    if (fits(text)) return text;
  }
  return QString::number(value, 'e', 0);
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
