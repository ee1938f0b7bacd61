#pragma once
// The catalog of printable calendars and reports: the types (ids 1 to 23, 12 unused), their
// buttons, sample pictures and settings slots, what choosing a type puts into the Catalog tab's
// controls, the rules of its Save button and the order in which Generate looks for the type
// whose button is down. Everything here is plain data and rules; the tab (CatalogPage.cpp) and
// its handlers (PrintingPart) apply them.
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

#include "settings/Settings.h"

namespace printing {

inline constexpr int kCatalogTypes = settings::kCatalogTypeCount;  // ids and slots 1 to 23

// The items of the count list a type shows.
enum class CountItems {
  UpToTwelve,      // "1" to "12"
  UpToThirtySix,   // "1" to "12", "24", "36" (the three-year types)
  None,            // empty (the gazettes)
};

// What a type's selector does with the month list.
enum class MonthList {
  FirstDisabled,  // January, disabled
  Unchanged,      // enabled, as it is
  ChosenMonth,    // the shown month, enabled
};

struct CatalogType {
  int id;
  const char* button;   // the speed button's object name
  const char* caption;  // the button's caption
  const char* hint;     // its tool tip: what the page holds
  const char* sample;   // the sample picture, relative to the program folder
  int slot;             // the settings slot
  CountItems countItems;
  int countPosition;    // the count list's item after selecting; -1: none
  MonthList monthList;
  bool gazette;         // leaves the italic and centred buttons as they are, enables the colour list
  bool countEnabled;    // the count list is enabled (the planner)
  bool marginDefaults;  // an empty margin becomes "0.75" and an empty font "Arial"
};

// The 22 types in id order.
std::span<const CatalogType> CatalogTypes();
// The type of an id; null for 12 and ids outside 1 to 23.
const CatalogType* CatalogTypeOf(int id);
// The type ids in the order Generate tests their buttons.
std::span<const int> GenerateOrder();
// The first type in Generate's order whose button is down; 0 when none is.
template <class IsDown>
int FirstTypeDown(IsDown&& isDown) {
  for (int id : GenerateOrder())
    if (isDown(id)) return id;
  return 0;
}
QStringList CountListItems(CountItems items);

// The controls as a selector leaves them.
struct CatalogSelection {
  int slot = 1;
  QString xOffset;
  QString yOffset;
  QString fontName;
  int fontSizePosition = -1;      // FontBit - 2; -1 when that is not an item of the size list
  std::optional<bool> italic;     // none: left as they are
  std::optional<bool> centred;
  QStringList countItems;
  int countPosition = -1;
  bool countEnabled = false;
  std::optional<int> monthPosition;  // none: left as it is
  bool monthEnabled = true;
  bool colourListEnabled = false;    // only ever switched on
};

// What choosing `type` shows, from its slot (which gets the defaults of types 16 and 18 when
// its texts are empty: those are stored by the next Save). `fontSizeCount` is the number of
// items of the size list.
CatalogSelection SelectCatalogType(const CatalogType& type, settings::TCatalogSettingsRec& slot, bool italic,
                                   bool centred, int chosenMonth, int fontSizeCount);

// The margin text Save stores: a text of one character gets ".00" ("1" becomes "1.00").
QString SavedMarginText(const QString& typed);
// Why Save refuses the two margin texts, or nothing when both are numbers of centimetres.
std::optional<QString> MarginProblem(const QString& xOffset, const QString& yOffset);
// FontBit of a position of the size list, and back (-1 when the position is not an item).
int FontBitOf(int fontSizePosition);
int FontSizePositionOf(int fontBit, int fontSizeCount);

// The items of the size list.
QStringList FontSizeItems();

// The picture sets of the picture calendars: position 0 to 2 of the set list.
QStringList PictureSetNames();

}  // namespace printing
