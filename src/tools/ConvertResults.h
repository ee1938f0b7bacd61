#pragma once
// What the conversion window lists: its family tabs, its result lines and the number part
// of a result line.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>
#include <vector>

#include "tools/ConversionRegistry.h"

namespace tools {

// One tab of the window: a registered family and its description.
struct TFamilyTab {
  QString Description;
  TConvFamily Family;
};
// The registry's families sorted by description (case-blind, the registration order where
// two compare equal).
std::vector<TFamilyTab> SortedFamilyTabs(const TConversionRegistry& registry);

// The results list for the value text (read with "." as the decimal point; 0 when it is not
// a number) given in type `selected`: one line "%3.4f %s" of the value in each of `types`
// and that type's description. With no type selected (kNoConversion) the one line
// "No base type!". A conversion that fails ends the list with "Cannot calculate value!"
// after the lines made so far.
QStringList ConversionResultLines(const TConversionRegistry& registry, std::span<const TConvType> types,
                                  TConvType selected, QStringView valueText);

// A result line's characters up to and including its first blank (the number and the blank
// after it); empty for a line without a blank.
QString ResultNumberText(QStringView line);

}  // namespace tools
