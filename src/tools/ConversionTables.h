#pragma once
// The six unit converters of the Conversion tab (temperature, volume, distance, weight,
// velocity, area): their units, the factor of every source and target unit, and the texts
// the tab shows. The same tables give the conversion registry its standard families, so the
// tab and the conversion window can never disagree on a factor.
#include <functional>
#include <QString>
#include <QStringView>
#include <array>
#include <span>

namespace tools {

class TConversionRegistry;

// The most units a converter has (distance and area).
inline constexpr int kMaxConversionUnits = 8;

// One cell of a table: result = (input + AddBefore) x Multiply / Divide + AddAfter, worked
// in extended precision and stored as a double. A factor cell only multiplies or divides;
// the temperature cells add their offsets too.
struct TConversionStep {
  long double AddBefore = 0;
  long double Multiply = 1;
  long double Divide = 1;
  long double AddAfter = 0;
  double Apply(double input) const {
    return static_cast<double>((static_cast<long double>(input) + AddBefore) * Multiply / Divide + AddAfter);
  }
  // The input that Apply takes to `result`.
  double Invert(double result) const {
    return static_cast<double>((static_cast<long double>(result) - AddAfter) * Divide / Multiply - AddBefore);
  }
};

// One unit of a converter and its controls.
struct TConversionUnit {
  const char* Key;            // a short ASCII name (the reference tables of the tests use it)
  const char* RadioName;      // the radio button that selects it as the input's unit
  const char* RadioCaption;
  const char* ResultName;     // the edit that shows the input in this unit
  const char16_t* Label;      // the unit label beside that edit
  const char* Description;    // the unit's name in the conversion registry
};

enum class TConverter { Temperature, Volume, Distance, Weight, Velocity, Area };
inline constexpr int kConverterCount = 6;

struct TConverterTable {
  TConverter Kind;
  const char* Name;           // "temperature" ... (the reference tables of the tests use it)
  const char* Family;         // the family's description in the conversion registry
  const char* Caption;        // the group's caption on the tab
  const char* InputName;      // the input edit
  const char* UpDownName;     // its spinner
  std::span<const TConversionUnit> Units;
  // Units x Units cells, row = source unit, column = target unit.
  std::span<const TConversionStep> Steps;
  // The unit taken when no radio of the group is selected.
  int FallbackUnit;
  // The registry's common unit of the family: every type converts to it and from it.
  int CommonUnit;

  int UnitCount() const { return static_cast<int>(Units.size()); }
  const TConversionStep& Step(int source, int target) const { return Steps[source * UnitCount() + target]; }
};

// The six converters in the order the precision spinner runs them.
std::span<const TConverterTable, kConverterCount> ConverterTables();
const TConverterTable& ConverterTableOf(TConverter kind);

// The input in every unit of the converter, in the order of its result edits; the source
// unit's result is the input itself.
using TConversionResults = std::array<double, kMaxConversionUnits>;
TConversionResults ConvertToAllUnits(const TConverterTable& table, int sourceUnit, double input);

// An input edit's text as a number: "." is the decimal point; an empty text, and one that is
// not a finite number, reads as 0.
double ReadConversionInput(QStringView text);

// The precision edit's text: a whole number of decimals, kept to 0..15 (more digits than a
// double holds would only show noise); a text that is not a whole number reads as 0.
inline constexpr int kMaxConversionPrecision = 15;
int ReadConversionPrecision(QStringView text);

// A result as the result edits show it: fixed-point with `precision` decimals, right-aligned
// in at least 3 characters (5 at precision 0 is "  5").
QString ConversionResultText(double value, int precision);
// The same for an edit that holds only the texts `fits` accepts: a large value gives up
// decimals, one by one, until it fits (its whole digits are never cut), and one still too long
// at no decimals is shown in exponent form.
QString FittedConversionResultText(double value, int precision, const std::function<bool(const QString&)>& fits);

// The unit taken from a group whose radio `selected` is selected (-1: none of them).
inline int SourceUnitOf(const TConverterTable& table, int selected) {
  return selected >= 0 && selected < table.UnitCount() ? selected : table.FallbackUnit;
}

// Registers the six converters as the registry's standard families, one type per unit in
// the order of the result edits. A type converts to its family's common unit by its table
// cell and back by the inverse of that same cell, so a value converted there and back is
// the value again.
void RegisterStandardFamilies(TConversionRegistry& registry);

}  // namespace tools
