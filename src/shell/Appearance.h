#pragma once
// The appearance of the calendar labels and of the window's two bars, and the ring of ten
// saved appearances kept in LX600.INI (settings::TAppearanceSettings: slots 1 to 10 the ring,
// 11 the current appearance, 12 the ring position).
#include <QColor>
#include <QString>
#include <QStringList>

#include "settings/Settings.h"

namespace shell {

// Colours as the settings files keep them ($00BBGGRR), held to 0 .. $FFFFFF.
QColor ColourOfValue(int value);
int ValueOfColour(const QColor& colour);

// A ring entry as the ring's list shows it: "<font name> (<size>)".
QString RingEntryText(const settings::TAppearanceRec& slot);
// The ring's list after a save or a restore: slots 1 to 10, empty ones too.
QStringList RingEntries(const settings::TAppearanceSettings& ring);
// The slots start-up lists: those of 1 to 10 whose font size is not 0, in order.
QList<int> FilledRingSlots(const settings::TAppearanceSettings& ring);

// Save: `current` goes into the slot at the ring position and into slot 11; the position
// moves on (after 10 comes 1) and slot 12 records it. Returns the slot written.
int SaveAppearance(settings::TAppearanceSettings& ring, const settings::TAppearanceRec& current);
// Restore of ring slot `slot` (1 to 10): slot 11 takes it, and slot 12 records the ring
// position (unchanged) with the restored colours. False, changing nothing, for a slot
// outside the ring or an empty one (font size 0).
[[nodiscard]] bool RestoreAppearance(settings::TAppearanceSettings& ring, int slot);

// The calendar panels' layout for a calendar font size: the tops of three bevels, the
// heights of the day markers of the main grid (Shape9, Shape10) and of the compact page's
// grid (Shape44, Shape46), and whether the font counts as large (14 points or more).
struct TFontSizeLayout {
  int Bevel8Top = 0;
  int Bevel7Top = 0;
  int Bevel2Top = 0;
  int MainMarkerHeight = 0;
  int SecondMarkerHeight = 0;
  int LargeCalendarFont = 0;
  bool operator==(const TFontSizeLayout&) const = default;
};
TFontSizeLayout FontSizeLayout(int pointSize);

// The font family the calendar labels take for a stored name: the name itself when the
// system has it, else the default font's family (an empty name too).
QString CalendarFontFamily(const QString& storedName, const QStringList& systemFamilies,
                           const QString& defaultFamily);

}  // namespace shell
