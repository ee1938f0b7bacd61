/*
 * Converts colours to and from their stored numbers and keeps the ring of saved appearances.
 * Saving writes at the ring position and moves it on, while restoring copies a ring slot to the
 * current one and leaves the position alone. Both finish by rewriting the position slot, so the
 * ring record stays complete by itself. The functions work on the values passed in and touch no
 * widgets.
 */
#include "shell/Appearance.h"

#include <algorithm>

namespace shell {

using settings::kAppearanceRingSize;
using settings::kAppearanceSlotCount;

namespace {
constexpr int kCurrentSlot = kAppearanceSlotCount - 1;
constexpr int kPositionSlot = kAppearanceSlotCount;
const QString& PositionName() {
  static const QString name = QStringLiteral("CurrentPosition");
  return name;
}
}  // namespace

QColor ColourOfValue(int value) {
  // Clamped first, so negative or too large numbers still give a colour. Red is the lowest byte:
  // $FF8000 gives red 0, green 128 and blue 255.
  const int v = std::clamp(value, 0, settings::kMaxColourValue);
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

int ValueOfColour(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

QString RingEntryText(const settings::TAppearanceRec& slot) {
  return slot.FontName + QStringLiteral(" (") + QString::number(slot.FontSize) + u')';
}

QStringList RingEntries(const settings::TAppearanceSettings& ring) {
  QStringList entries;
  for (int n = 1; n <= kAppearanceRingSize; ++n) entries << RingEntryText(ring.AppearanceSlots[n]);
  return entries;
}

QList<int> FilledRingSlots(const settings::TAppearanceSettings& ring) {
  QList<int> filled;
  for (int n = 1; n <= kAppearanceRingSize; ++n)
    if (ring.AppearanceSlots[n].FontSize != 0) filled << n;
  return filled;
}

int SaveAppearance(settings::TAppearanceSettings& ring, const settings::TAppearanceRec& current) {
  // A position from a hand-edited file outside the ring writes slot 1.
  const int written = ring.AppearancePosition >= 1 && ring.AppearancePosition <= kAppearanceRingSize
                          ? ring.AppearancePosition
                          : 1;
  ring.AppearanceSlots[written] = current;
  ring.AppearanceSlots[kCurrentSlot] = current;
  // Slot 10 is followed by slot 1, so the eleventh save replaces the oldest entry when the ring
  // was filled in order.
  ring.AppearancePosition = written + 1 > kAppearanceRingSize ? 1 : written + 1;
  // The position slot reuses the appearance record: its name field holds a fixed label and its
  // font size field the position.
  ring.AppearanceSlots[kPositionSlot] = {PositionName(), ring.AppearancePosition, 0, 0, 0, 0};
  return written;
}

bool RestoreAppearance(settings::TAppearanceSettings& ring, int slot) {
  // The range is tested before the slot is read, so a bad number never indexes the array.
  if (slot < 1 || slot > kAppearanceRingSize || ring.AppearanceSlots[slot].FontSize == 0) return false;
  const settings::TAppearanceRec restored = ring.AppearanceSlots[slot];
  ring.AppearanceSlots[kCurrentSlot] = restored;
  ring.AppearanceSlots[kPositionSlot] = {PositionName(), ring.AppearancePosition, restored.TopText,
                                         restored.TopBack, restored.BottomText, restored.BottomBack};
  return true;
}

TFontSizeLayout FontSizeLayout(int pointSize) {
  // The order of the tests matters: 13 points fails the first and takes the second, with markers
  // 20 high but not the large font flag.
  if (pointSize >= 14) return {115, 116, 19, 20, 20, 1};
  if (pointSize >= 12) return {115, 116, 19, 20, 20, 0};
  if (pointSize == 11) return {115, 116, 18, 20, 18, 0};
  return {115, 113, 18, 16, 15, 0};
}

QString CalendarFontFamily(const QString& storedName, const QStringList& systemFamilies,
                           const QString& defaultFamily) {
  // The match ignores case and gives the system's own spelling of the name.
  for (const QString& family : systemFamilies)
    if (family.compare(storedName, Qt::CaseInsensitive) == 0) return family;
  return defaultFamily;
}

}  // namespace shell
