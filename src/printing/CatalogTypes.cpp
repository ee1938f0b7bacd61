/*
 * Holds the fixed table of calendar types and turns a chosen type, together with its stored
 * settings, into the values the tab's controls should show. A caller finds the type with
 * CatalogTypeOf and passes it with its slot to SelectCatalogType, which builds the count list and
 * converts the font size on the way. The margin and font size functions serve the way back, from
 * the controls to the slot. The tables are constant; the only thing changed here is the slot
 * handed to SelectCatalogType.
 */
#include "printing/CatalogTypes.h"

#include <algorithm>

#include "printing/PageModel.h"

namespace printing {

namespace {

using enum CountItems;
using enum MonthList;

// Types 6, 15, 17, 19, 21, 22 and 23 take the free sample pictures and their own slots, but
// type 6 takes slot 9, its own number's slot being type 3's.
constexpr CatalogType kTypes[] = {
    {1, "SpeedButton28", "One Year", "One year: twelve months with their week numbers",
     "Backgrounds\\Type-01.bmp", 1, UpToTwelve, 11, FirstDisabled, false, false, false},
    {2, "SpeedButton34", "Month && Events", "One month with its moon phases, and the year's events",
     "Backgrounds\\Type-11.bmp", 2, UpToTwelve, 0, ChosenMonth, false, false, false},
    {3, "SpeedButton52", "Picture && Events", "One month over its picture, and the year's events",
     "Backgrounds\\Type-14.bmp", 12, UpToTwelve, 0, ChosenMonth, false, false, false},
    {4, "SpeedButton35", "Moon Phases", "The moon phases of the year (Shift: with the home's daylight saving)",
     "Backgrounds\\Type-06.bmp", 3, UpToTwelve, 11, FirstDisabled, false, false, false},
    {5, "SpeedButton36", "Astronomy Month", "One month with the sun and moon times of every day",
     "Backgrounds\\Type-10.bmp", 4, UpToTwelve, 0, ChosenMonth, false, false, false},
    {6, "SpeedButton21", "Three Months View", "Three months: the month over its picture and the mini calendars",
     "Backgrounds\\Type-08.bmp", 9, UpToTwelve, 0, ChosenMonth, false, false, false},
    {7, "SpeedButton61", "Month Picture", "One month under its picture, in large type",
     "Backgrounds\\Type-03.bmp", 5, UpToTwelve, 0, ChosenMonth, false, false, false},
    {8, "SpeedButton43", "Three Months", "Three months: the month and the two mini calendars",
     "Backgrounds\\Type-05.bmp", 6, UpToTwelve, 0, ChosenMonth, false, false, false},
    {9, "SpeedButton62", "Three Months Picture", "Three months: the month over its picture and the mini calendars",
     "Backgrounds\\Type-04.bmp", 7, UpToTwelve, 0, ChosenMonth, false, false, false},
    {10, "SpeedButton4", "Two Years", "Two years of month blocks", "Backgrounds\\Type-02.bmp", 10, UpToTwelve, 11,
     FirstDisabled, false, false, false},
    {11, "SpeedButton63", "Three Years Vertical", "Three years side by side", "Backgrounds\\Type-07.bmp", 8,
     UpToThirtySix, 13, FirstDisabled, false, false, false},
    {13, "SpeedButton66", "Year Planner", "A planner of one to twelve months", "Backgrounds\\Type-13.bmp", 11,
     UpToTwelve, 11, Unchanged, false, true, false},
    {14, "SpeedButton3", "Diary", "A month of the diary", "Backgrounds\\Type-16.bmp", 14, UpToTwelve, 0, ChosenMonth,
     false, false, false},
    {15, "SpeedButton12", "Year && Events", "One year of month blocks, and the year's events",
     "Backgrounds\\Type-09.bmp", 15, UpToTwelve, 11, FirstDisabled, false, false, false},
    {16, "SpeedButton10", "Year Picture", "One year of month blocks under the month's picture",
     "Backgrounds\\Type-18.bmp", 16, UpToTwelve, 0, ChosenMonth, false, false, true},
    {17, "SpeedButton11", "Perpetual", "A perpetual calendar", "Backgrounds\\Type-12.bmp", 17, UpToTwelve, 11,
     FirstDisabled, false, false, false},
    {18, "SpeedButton64", "Three Years", "Three years of month blocks", "Backgrounds\\Type-20.bmp", 18,
     UpToThirtySix, 13, FirstDisabled, false, false, true},
    {19, "SpeedButton20", "Astronomy Planets", "One month with its moon phases and the planets' rise, transit and set",
     "Backgrounds\\Type-15.bmp", 19, UpToTwelve, 0, ChosenMonth, false, false, false},
    {20, "SpeedButton55", "Gazette", "A month gazette", "Backgrounds\\Type-22.bmp", 20, None, -1, ChosenMonth, true,
     false, false},
    {21, "SpeedButton19", "Picture Above", "One month under its picture, with its moon phases",
     "Backgrounds\\Type-17.bmp", 21, UpToTwelve, 0, ChosenMonth, false, false, false},
    {22, "SpeedButton22", "Gazette B", "A month gazette", "Backgrounds\\Type-19.bmp", 22, None, -1, ChosenMonth, true,
     false, false},
    {23, "SpeedButton24", "Gazette E", "A month gazette", "Backgrounds\\Type-21.bmp", 23, None, -1, ChosenMonth, true,
     false, false},
};

// Speed buttons 28, 55, 3, 22, 24, 34, 20, 21, 52, 19, 35, 36, 61, 62, 43, 63, 64, 4, 66, 12,
// 10 and 11, by their types.
constexpr int kGenerateOrder[] = {1, 20, 14, 22, 23, 2, 19, 6, 3, 21, 4, 5, 7, 9, 8, 11, 18, 10, 13, 15, 16, 17};

}  // namespace

// The view stays valid for the whole run. Because id 12 is missing, an index is not always the id
// less one: type 13 is at index 11.
std::span<const CatalogType> CatalogTypes() { return kTypes; }

// Searches by id rather than indexing, which the gap at 12 would upset. The pointer leads into the
// constant table, so callers must not delete it.
const CatalogType* CatalogTypeOf(int id) {
  for (const CatalogType& type : kTypes)
    if (type.id == id) return &type;
  return nullptr;
}

// The order decides when several buttons are down: with 2 and 14 both down, FirstTypeDown returns
// 14. A type left out of this list would not be found at all.
std::span<const int> GenerateOrder() { return kGenerateOrder; }

QStringList CountListItems(CountItems items) {
  QStringList list;
  if (items == None) return list;
  for (int count = 1; count <= 12; ++count) list.append(QString::number(count));
  // These land at positions 12 and 13, so the 13 in the three-year types' rows selects "36", as 11
  // selects "12" elsewhere. Adding or moving items means changing those positions as well.
  if (items == UpToThirtySix) list << QStringLiteral("24") << QStringLiteral("36");
  return list;
}

// The caller must pass the slot that type.slot names, which is not always the id: type 3 uses slot
// 12 and type 6 slot 9. Nothing here checks the match.
CatalogSelection SelectCatalogType(const CatalogType& type, settings::TCatalogSettingsRec& slot, bool italic,
                                   bool centred, int chosenMonth, int fontSizeCount) {
  // The defaults go into the slot itself and must do so before its texts are copied below, or the
  // controls would show empty fields. Only empty texts are replaced; a typed "0" stays.
  if (type.marginDefaults) {
    if (slot.XOffset.isEmpty()) slot.XOffset = QStringLiteral("0.75");
    if (slot.YOffset.isEmpty()) slot.YOffset = QStringLiteral("0.75");
    if (slot.FontName.isEmpty()) slot.FontName = QStringLiteral("Arial");
  }
  CatalogSelection s;
  s.slot = type.slot;
  s.xOffset = slot.XOffset;
  s.yOffset = slot.YOffset;
  s.fontName = slot.FontName;
  s.fontSizePosition = FontSizePositionOf(slot.FontBit, fontSizeCount);
  // For a gazette both optionals stay empty, which is not the same as false: the caller must test
  // them before touching the buttons.
  if (!type.gazette) {
    s.italic = italic;
    s.centred = centred;
  }
  s.countItems = CountListItems(type.countItems);
  // A position beyond the list becomes -1, no item. Type 11 has 13 < 14 and keeps 13; a gazette
  // has -1 with an empty list and keeps -1.
  s.countPosition = type.countPosition < s.countItems.size() ? type.countPosition : -1;
  s.countEnabled = type.countEnabled;
  switch (type.monthList) {
    case FirstDisabled:
      s.monthPosition = 0;
      s.monthEnabled = false;
      break;
    // The position stays empty, but monthEnabled keeps its default of true, so the list is still
    // enabled.
    case Unchanged: break;
    // The month is clamped before it becomes a position: 8 gives 7, 0 gives 0 and 15 gives 11.
    case ChosenMonth: s.monthPosition = std::clamp(chosenMonth, 1, 12) - 1; break;
  }
  s.colourListEnabled = type.gazette;
  return s;
}

// Goes by length alone: "10" and an empty text come back unchanged, and a single letter would get
// ".00" too. Judging the text is left to MarginProblem.
QString SavedMarginText(const QString& typed) { return typed.size() == 1 ? typed + QStringLiteral(".00") : typed; }

// Tests the left margin first and stops at the first bad text, so two bad margins report only the
// left one. Both parts go into the message in one arg call, so a "%1" typed into a margin is shown
// as it is, not replaced.
std::optional<QString> MarginProblem(const QString& xOffset, const QString& yOffset) {
  for (const auto& [text, name] : {std::pair{xOffset, "left"}, std::pair{yOffset, "top"}})
    if (!MarginValue(text))
      return QStringLiteral("The %1 margin \"%2\" is not a number of centimetres from 0 to 21.\r"
                            "Please correct it; the print settings were not saved.")
          .arg(QLatin1String(name), text);
  return std::nullopt;
}

// Position 0 becomes 2. No selection, -1, becomes 1, which FontSizePositionOf turns back into -1.
int FontBitOf(int fontSizePosition) { return fontSizePosition + 2; }

// With the 16 sizes, a bit of 17 gives position 15, the last; 18 gives 16, which is past the end,
// and 0 gives -2, so both return -1.
int FontSizePositionOf(int fontBit, int fontSizeCount) {
  const int position = fontBit - 2;
  return position >= 0 && position < fontSizeCount ? position : -1;
}

QStringList FontSizeItems() {
  QStringList items;
  // The order is part of the stored settings, since FontBit holds a position: 4 means position 2,
  // "10". Inserting or reordering sizes would change what existing slots mean.
  for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) items.append(QString::number(size));
  return items;
}

QStringList PictureSetNames() {
  return {QStringLiteral("Nature 1"), QStringLiteral("Nature 2"), QStringLiteral("Nature 3")};
}

}  // namespace printing
