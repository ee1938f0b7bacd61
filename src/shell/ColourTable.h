#pragma once
// The program's colour table: the colours of its colour lists (the clock faces and hands,
// the catalog's list colour), by item index, with the names the lists show.
#include <QRgb>
#include <QString>
#include <QStringList>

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

}  // namespace shell
