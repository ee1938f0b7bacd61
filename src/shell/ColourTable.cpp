#include "shell/ColourTable.h"

#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <vector>

namespace shell {
namespace {

const ColourTableEntry kColours[kColourTableSize] = {
    {qRgb(0, 0, 0), "Black"},          {qRgb(128, 0, 0), "Maroon"},      {qRgb(0, 128, 0), "Green"},
    {qRgb(128, 128, 0), "Olive"},      {qRgb(0, 0, 128), "Navy"},        {qRgb(128, 0, 128), "Purple"},
    {qRgb(0, 128, 128), "Teal"},       {qRgb(128, 128, 128), "Grey"},    {qRgb(192, 192, 192), "Silver"},
    {qRgb(255, 0, 0), "Red"},          {qRgb(0, 255, 0), "Lime"},        {qRgb(255, 255, 0), "Yellow"},
    {qRgb(0, 0, 255), "Blue"},         {qRgb(255, 0, 255), "Fuchsia"},   {qRgb(0, 255, 255), "Aqua"},
    {qRgb(255, 255, 255), "White"},    {qRgb(192, 220, 192), "Money Green"}, {qRgb(166, 202, 240), "Sky Blue"},
    {qRgb(255, 251, 240), "Cream"},    {qRgb(160, 160, 164), "Medium Grey"}, {qRgb(255, 128, 0), "Orange"},
    {qRgb(128, 64, 0), "Brown"},
};

}  // namespace

const ColourTableEntry* ColourTable() { return kColours; }

QRgb ColourTableColour(int index) {
  return index >= 0 && index < kColourTableSize ? kColours[index].colour : qRgb(0, 0, 0);
}

QStringList ColourTableNames() {
  QStringList names;
  names.reserve(kColourTableSize);
  for (const ColourTableEntry& entry : kColours) names.append(QString::fromLatin1(entry.name));
  return names;
}

int ColourIndexOrFirst(int index) { return index >= 0 && index < kColourTableSize ? index : 0; }

void AddColourItems(std::initializer_list<QComboBox*> lists) {
  // The swatch: the colour in a black frame, 16 x 11 pixels, with the name to its right. The
  // swatches are drawn once for all the lists.
  const QSize swatch(16, 11);
  std::vector<QIcon> icons;
  icons.reserve(std::size(kColours));
  for (const ColourTableEntry& entry : kColours) {
    QPixmap picture(swatch);
    picture.fill(QColor::fromRgb(entry.colour));
    QPainter p(&picture);
    p.setPen(Qt::black);
    p.drawRect(0, 0, swatch.width() - 1, swatch.height() - 1);
    p.end();
    icons.emplace_back(picture);
  }
  for (QComboBox* list : lists) {
    list->setIconSize(swatch);
    for (std::size_t i = 0; i < icons.size(); ++i) list->addItem(icons[i], QString::fromLatin1(kColours[i].name));
  }
}

}  // namespace shell
