#pragma once
// The program's colour table: the colours of its colour lists (the clock faces and hands,
// the catalog's list colour), by item index, with the names the lists show.
#include <QRgb>
#include <QString>
#include <QStringList>
#include <initializer_list>

class QComboBox;

namespace shell {

inline constexpr int kColourTableSize = 22;

struct ColourTableEntry {
  QRgb colour;
  const char* name;
};

// The entries in list order.
const ColourTableEntry* ColourTable();
// The colour of a list item; black for an index outside the table.
QRgb ColourTableColour(int index);
// The names in list order.
QStringList ColourTableNames();
// An item index of a colour list as the table takes it: an index outside the table (a list
// without a choice, a damaged settings file) is the first colour.
int ColourIndexOrFirst(int index);
// Fills each colour list: each colour's name beside a swatch of it.
void AddColourItems(std::initializer_list<QComboBox*> lists);

}  // namespace shell
