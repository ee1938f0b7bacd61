/*
 * Sorts the registered families for the tabs, turns a typed value into result lines, and cuts the
 * number back out of such a line.
 */
#include "tools/ConvertResults.h"

#include <algorithm>

#include "core/DelphiFormat.h"
#include "tools/ConversionTables.h"

namespace tools {

std::vector<TFamilyTab> SortedFamilyTabs(const TConversionRegistry& registry) {
  std::vector<TFamilyTab> tabs;
  for (const TConvFamily family : registry.GetConvFamilies())
    tabs.push_back({registry.ConvFamilyToDescription(family), family});
  std::stable_sort(tabs.begin(), tabs.end(), [](const TFamilyTab& a, const TFamilyTab& b) {
    return a.Description.compare(b.Description, Qt::CaseInsensitive) < 0;
  });
  return tabs;
}

QStringList ConversionResultLines(const TConversionRegistry& registry, std::span<const TConvType> types,
                                  TConvType selected, QStringView valueText) {
  if (selected == kNoConversion) return {QStringLiteral("No base type!")};
  const double value = ReadConversionInput(valueText);
  QStringList lines;
  try {
    // Four decimals take at least six characters ("0.5000"), so the width 3 never pads a finite
    // number with a leading blank, which ResultNumberText would take for the number's end.
    for (const TConvType type : types)
      lines.append(core::Format(u"%3.4f %s", {registry.Convert(value, selected, type),
                                              registry.ConvTypeToDescription(type)}));
  } catch (const EConversionError&) {
    lines.append(QStringLiteral("Cannot calculate value!"));
  }
  return lines;
}

QString ResultNumberText(QStringView line) {
  const qsizetype blank = line.indexOf(u' ');
  // For "0.5113 Euro (EUR)" the blank is at index 6, and the 7 characters "0.5113 " are returned.
  return blank < 0 ? QString() : line.left(blank + 1).toString();
}

}  // namespace tools
